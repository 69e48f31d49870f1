// `get_sam` of the vehicle-sales program: its vehicles for sale, from which the user picks one by its number.
#include "schema/jaq/pojazdy.h"
#include "screens/jaq.h"
#include "screens/screen.h"

namespace vuk::crm {

namespace {

// The search moves the current row of the list and hides nothing, so the user can still scroll to
// the vehicles around a hit. The OK button, Enter in the search field and activating a row lead to
// the same accept(), and the caller then reads chosen() for the row that the list stands on.
class ShowroomVehicles : public Screen {
public:
    ShowroomVehicles(Context& ctx, db::Table<jaq::Pojazdy> vehicles, int vehicle)
        : Screen(ctx, "get_sam", "Pojazdy salonu - wybór") {
        list_.column("Pozycja", &jaq::Pojazdy::pozycja);
        list_.column("Marka", &jaq::Pojazdy::marka);
        list_.column("Model", &jaq::Pojazdy::model);
        list_.column("Wersja", &jaq::Pojazdy::wersja).stretch().whole();
        list_.column("Num.VIN", &jaq::Pojazdy::nr_podw);
        list_.column("Num.rej.", &jaq::Pojazdy::nr_rej_pl);
        list_.column("Status", &jaq::Pojazdy::status);
        list_.on_activate([this] { accept(); });
        list_.set_query(vehicles.order_by(jaq::Pojazdy::by::pojazdy1));
        layout(Column{
            Row{"&Szukaj",
                field("pole_seek", sought_)
                    .shown_width(30)
                    .upper()
                    .placeholder("numer, marka, VIN lub nr rejestracyjny")
                    .steers(list_)
                    .on_edit([this] { seek(); })
                    .on_enter([this] { accept(); }),
                Stretch()},
            ui::grow(list_),
            Buttons{Stretch(), button("bt_ok", "&OK", [this] { accept(); }).primary(), cancel_button()},
        });
        set_size(1200, 520);
        // The list opens on the vehicle passed in. When no row has that number, it opens on the
        // first row instead.
        if (!list_.select_where([vehicle](const jaq::Pojazdy& row) { return row.pozycja == vehicle; })) {
            list_.select_first();
        }
    }

    std::optional<jaq::Pojazdy> chosen() const { return list_.current(); }

private:
    /// The first vehicle of that number, or whose make, VIN or registration begins with the typed text.
    void seek() {
        // A search of blanks alone counts as empty and leaves the current row where it is.
        const QString typed = sought_.trimmed();
        if (typed.isEmpty()) return;
        bool is_number = false;
        const int number = typed.toInt(&is_number);
        list_.select_where([&](const jaq::Pojazdy& row) {
            // Both tests run on a row before the next row is looked at, so the first row in list
            // order that fits either one wins: a typed 12 stops at vehicle 12, or at an earlier
            // row whose VIN begins with 12.
            if (is_number && row.pozycja == number) return true;
            // The typed text is in capitals already, so the stored make, VIN and registration are
            // raised too; otherwise "AUD" would miss a make stored as "Audi".
            return row.marka.trimmed().toUpper().startsWith(typed) ||
                   row.nr_podw.trimmed().toUpper().startsWith(typed) ||
                   row.nr_rej_pl.trimmed().toUpper().startsWith(typed);
        });
    }

    QString sought_;
    ui::Grid<jaq::Pojazdy> list_{"Grid1"};
};

}  // namespace

}  // namespace vuk::crm

int vuk::screens::get_sam_showroom(Context& ctx, int vehicle) {
    const auto showroom = ctx.jaq();
    // Without the showroom's database or its vehicle table the caller gets its own number back,
    // just as after a cancelled form.
    if (!showroom || !showroom->has_table("pojazdy")) return vehicle;
    crm::ShowroomVehicles form(ctx, showroom->table<jaq::Pojazdy>(), vehicle);
    if (!form.run()) return vehicle;
    const auto chosen = form.chosen();
    return chosen ? chosen->pozycja : vehicle;
}
