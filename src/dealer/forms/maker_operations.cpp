// Picking an operation of the maker's labour-time catalogue, and the model codes that stand in for others in it.
#include "lib/texts.h"
#include "platform/base/text.h"
#include "screens/dealer.h"
#include "screens/screen.h"
#include "settings/rules/settings_draft.h"

namespace vuk::dealer {

namespace {

using screens::MakerOperation;

class MakerOperationsForm : public Screen {
public:
    MakerOperationsForm(Context& ctx, const QString& group, const QString& model,
                        std::vector<MakerOperation> operations)
        : Screen(ctx, "dod_usl_mb", "Katalog MB - grupa konstrukcyjna: " + group + "   Baumuster: " + model),
          operations_(std::move(operations)) {
        without_close_box();
        list_.column("Kod", &MakerOperation::kod);
        list_.column("Opis", &MakerOperation::opis).stretch().whole();
        list_.column("Czas", &MakerOperation::czas).decimals(1).blank_zero();
        list_.colour([](const MakerOperation& row) {
            return row.czas.is_zero() ? QColor(230, 230, 230) : QColor(200, 240, 205);
        });
        list_.on_current([this] { show_current(); });
        list_.on_activate([this](const MakerOperation&) { accept(); });
        layout(Column{
            list_,
            Group{Row{"Kod", field("pole_kod", shown.kod).width(10).read_only(), "Czas",
                      field("pole_czas", shown.czas).width(6, 1).unit("rbg")},
                  memo("pole_opis", shown.opis).lines(2, true).read_only()},
            Buttons{button(
                        "bt_filter", [this] { return timed_only_ ? "wszystkie operacje" : "operacje niezerowe"; },
                        [this] { switch_filter(); }),
                    Stretch{}, button("bt_ok", "&OK", [this] { accept(); }).primary().enabled_when([this] {
                        return list_.has_current();
                    }),
                    cancel_button()},
        });
        set_size(1000, 580);  // room for a text of 120 characters beside its code and time
        fill_list();
    }

    MakerOperation shown;

private:
    void opened() override { focus("Grid1"); }

    void switch_filter() {
        timed_only_ = !timed_only_;
        fill_list();
        focus("Grid1");
    }

    void fill_list() {
        std::vector<MakerOperation> rows = operations_;
        if (timed_only_) std::erase_if(rows, [](const MakerOperation& row) { return row.czas.is_zero(); });
        list_.set_rows(std::move(rows));
        list_.select_first();
        show_current();
    }

    void show_current() { shown = list_.current().value_or(MakerOperation()); }

    std::vector<MakerOperation> operations_;
    bool timed_only_ = false;
    ui::Grid<MakerOperation> list_{"Grid1"};
};

class ModelSubstitutionsForm : public Screen {
public:
    explicit ModelSubstitutionsForm(Context& ctx)
        : Screen(ctx, "bm_def", "Przedefiniowanie baumusterów"), draft_(ctx, &Settings::tab_baum) {
        without_close_box();
        TabBaumSettings& pairs = draft_.edited;
        std::vector<Fields::Line> lines{{Item{}, label("", "Szukany"), label("", "Użyj zamiast niego")}};
        for (int pair = 1; pair <= pairs.bmz_.last; ++pair) {
            lines.push_back({str(pair) + ".", model_code("bmz_" + strzero(pair, 2), pairs.bmz_[pair]),
                             model_code("bmn_" + strzero(pair, 2), pairs.bmn_[pair])});
        }
        layout(Column{
            Group{Fields(lines)},
            Buttons{button("bt_save", "&Gotowe", [this] { save(); }).primary(), cancel_button()},
        });
    }

private:
    Item model_code(const QString& name, QString& code) {
        return field(name, code, [&code](const QString& typed) { code = only_dig(typed); }).width(6);
    }

    /// Only the pairs that were changed are written, so what another workstation saved meanwhile survives.
    void save() {
        draft_.save();
        accept();
    }

    settings::SettingsDraft<TabBaumSettings> draft_;
};

}  // namespace

}  // namespace vuk::dealer

std::optional<vuk::screens::MakerOperation> vuk::screens::dod_usl_mb(Context& ctx, const QString& group,
                                                                     const QString& model,
                                                                     const std::vector<MakerOperation>& operations) {
    dealer::MakerOperationsForm form(ctx, group, model, operations);
    if (!form.run()) return std::nullopt;
    const MakerOperation& row = form.shown;
    return MakerOperation{group + substr(row.kod, 1, 4) + substr(row.kod, 6, 2), row.opis.trimmed(), row.czas,
                          row.licznik};
}

void vuk::screens::bm_def(Context& ctx) { open_once<dealer::ModelSubstitutionsForm>(ctx); }
