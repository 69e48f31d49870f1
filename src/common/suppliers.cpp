#include "common/suppliers.h"

#include "platform/base/text.h"
#include "platform/ui/form.h"
#include "platform/ui/grid.h"
#include "schema/vuk/dostawcy.h"

namespace vuk {

namespace {

/// `nazwa_3` holds the postal code, a blank and the town.
constexpr int postal_code_width = 6;
/// Of the window, in pixels: as wide as the smallest screen allows, for the list's columns at their fields' full
/// widths.
constexpr int full_width = 1350;
/// Capitals are wider than mixed-case text: a detail field has a tenth more room than it holds.
int capitals_width(int width) { return width + (width + 9) / 10; }

class SupplierList : public ui::Form {
public:
    explicit SupplierList(Context& ctx) : Form("dostawcy", " Kartoteka dostawców"), ctx_(ctx) {
        stay_on_top();
        // Wide enough for every column at the full width of its field; two name lines in capitals at their full width
        // are wider than the smallest screen, and the list then scrolls sideways to the tax number.
        set_size(full_width, 0);
        list_.column("ID.", &Dostawcy::kod);
        list_.column("Nazwa-1", &Dostawcy::nazwa_1).whole();
        list_.column("Nazwa-2", &Dostawcy::nazwa_2).whole().stretch();
        list_.column("Skrót", &Dostawcy::nazwa).whole();
        list_.column("NIP", &Dostawcy::nip);
        list_.text_colour([](const Dostawcy& row) { return row.deleted ? QColor(Qt::gray) : QColor(); });
        list_.on_current([this] { show_short_dst(); });
        list_.set_query(ctx.table<Dostawcy>().with_deleted().order_by(Dostawcy::by::dostaw1));
        show_short_dst();

        const auto caption = [this] { return shown_.deleted ? "Przywróć" : "Usuń"; };
        layout(Column{
            list_,
            Group{"Dostawca", details()},
            Buttons{button("bt_del", caption, [this] { delete_or_restore(); }).enabled_when([this] {
                        return shown_.recno != 0;
                    }),
                    Stretch{}, cancel_button("Koniec")},
        });
    }

private:
    Item details() {
        const auto detail = [this](const char* name, QString Odbiorcy::*member) -> Item {
            return field(name, shown_, member)
                .shown_width(capitals_width(db::field_of(member).width))
                .whole()
                .read_only();
        };
        const auto postal_code = [this] { return shown_.nazwa_3.left(postal_code_width); };
        const auto town = [this] { return shown_.nazwa_3.mid(postal_code_width + 1); };
        return Fields{
            {"ID.", label("lab_kod", [this] { return shown_.recno ? str(shown_.kod).rightJustified(4) : QString(); }),
             "Kod pocztowy", field("pole_kod_poczt", postal_code).shown_width(postal_code_width)},
            {"Skrót", detail("pole_nazwa", &Odbiorcy::nazwa), "Miasto",
             field("pole_miasto", town).like(&Odbiorcy::nazwa_3).whole()},
            {"Nazwa-1", detail("pole_nazwa_1", &Odbiorcy::nazwa_1), "Adres", detail("pole_adres", &Odbiorcy::nazwa_4)},
            {"Nazwa-2", detail("pole_nazwa_2", &Odbiorcy::nazwa_2), "Telefon", detail("pole_tel", &Odbiorcy::tel_2)},
            {"NIP", detail("pole_nip", &Odbiorcy::nip), "Faks", detail("pole_fax", &Odbiorcy::fax_2)},
            {"Informacje", field("pole_info", shown_, &Odbiorcy::info).whole().read_only()},
        };
    }

    void show_short_dst() { shown_ = list_.current().value_or(Dostawcy()); }

    void delete_or_restore() {
        ctx_.write([this](db::Tx& tx) { shown_.deleted ? tx.restore(shown_) : tx.remove(shown_); });
        list_.reload();
        show_short_dst();
    }

    Context& ctx_;
    Dostawcy shown_;
    ui::Grid<Dostawcy> list_{"grid1"};
};

}  // namespace

void dostawcy(Context& ctx) { SupplierList(ctx).run(); }

}  // namespace vuk
