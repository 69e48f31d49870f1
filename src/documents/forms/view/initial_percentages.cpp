/*
 * Asks by what percentage a correction should first lower or raise the prices of labour, outside
 * services and parts. The three changes are kept as a percentage and a direction, which
 * percentages() joins into signed reductions. Cancelling the form yields default percentages, so
 * the caller always gets a value.
 */
#include "documents/forms/view/initial_percentages.h"

#include "screens/screen.h"

namespace vuk::documents {

namespace {

class InitialPercentagesForm : public Screen {
public:
    explicit InitialPercentagesForm(Context& ctx) : Screen(ctx, "fak_korp", "KOREKTA SPRZEDAŻY") {
        without_close_box();
        layout(Column{
            Group{"Możesz wstępnie skorygować wszystkie ceny o:",
                  Fields{
                      {"&Usługi", percent("pole_u", labour_).on_edit([this] { parts_.percent = labour_.percent; }),
                       direction("opc_u", labour_).on_change([this] { parts_.sign = labour_.sign; })},
                      {"Usługi &obce", percent("pole_o", outside_), direction("opc_o", outside_)},
                      {"&Części", percent("pole_c", parts_), direction("opc_c", parts_)},
                  }},
            label("lab_info",
                  "pamiętaj, że za chwilę i tak możesz skorygować każdą pozycję niezależnie, więc korekta wstępna nie "
                  "jest konieczna")
                .wrapped(),
            Buttons{button("bt_ok", "&Dalej", [this] { accept(); }).primary(), cancel_button()},
        });
    }

    InitialPercentages percentages() const { return {labour_.reduction(), outside_.reduction(), parts_.reduction()}; }

private:
    struct Change {
        Decimal percent;
        int sign = 1;
        // A positive result lowers the price: 10 with "w dół" gives 10, and 10 with "w górę" gives
        // -10. abs() leaves the direction to sign alone.
        Decimal reduction() const { return percent.abs() * sign; }
    };

    ui::Field& percent(const QString& name, Change& change) {
        return field(name, change.percent).width(8, 2).range(0, 99999.99_d).unit("%");
    }
    ui::Radios& direction(const QString& name, Change& change) {
        return radios(name, change.sign).options({{1, "w dół"}, {-1, "w górę"}});
    }

    // Editing labour_ overwrites the same part of parts_, but not the other way round, so a
    // different value for parts has to be entered after labour.
    Change labour_, outside_, parts_;
};

}  // namespace

InitialPercentages fak_korp(Context& ctx) {
    InitialPercentagesForm form(ctx);
    return form.run() ? form.percentages() : InitialPercentages();
}

}  // namespace vuk::documents
