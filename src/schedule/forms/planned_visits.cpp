// "Planowane wizyty": the bookings of the vehicles whose registration begins with what the user types, coloured by
// their day.
#include "lib/letterhead.h"
#include "platform/report/blocks.h"
#include "platform/report/print_service.h"
#include "platform/ui/theme.h"
#include "schedule/rules/visit_lists.h"
#include "screens/schedule.h"
#include "screens/screen.h"

namespace vuk::schedule {

namespace {

/// A registration mark's ten characters, even all of the widest capitals.
constexpr int mark_shown = 15;

class PlannedVisits : public Screen {
public:
    explicit PlannedVisits(Context& ctx) : Screen(ctx, "pok_zaps", "Planowane wizyty") {
        set_up_list();
        layout(Column{
            Row{"&Numer rejestracyjny",
                field("pole_seek", sought_).upper().width(10).shown_width(mark_shown).steers(list_).on_edit([this] {
                    search();
                }),
                Stretch()},
            list_,
            // Esc closes the window: it has no button of its own for that.
            Buttons{button("bt_drk", "&drukuj listę", [this] { print(); })},
        });
        set_size(1100, 560);
    }

private:
    void set_up_list() {
        list_.column("Oznaczenie", &Schedul::oznaczenie);
        list_.column("Data", &Schedul::data);
        list_.column("Godzina", &Schedul::godzina);
        list_.column("Czas min", &Schedul::czas);
        list_.column("Pozycja", &Schedul::pozycja).blank_zero();
        list_.column("Poj.opis", &Schedul::poj_opis).whole();
        // The work and the remarks run past the window: the list scrolls sideways rather than cut them.
        list_.column("Opis", &Schedul::opis).whole();
        list_.column("Uwagi", &Schedul::uwagi).whole();
        list_.column("Zlecenie", &Schedul::zlecenie).blank_zero();
        list_.column("Info", &Schedul::znak);
        list_.colour([this](const Schedul& row) { return day_colour(row.data, ctx.today()); });
        list_.exact_colours();
        ui::set_colour(&list_, QPalette::Base, QColor::fromRgb(ctx.settings.std_.std_bcol));
        show_rows();
    }

    void search() {
        found_ = planned_visits(ctx, sought_);
        show_rows();
        list_.select_first();
    }

    /// A search that finds nothing leaves the table without its columns.
    void show_rows() {
        for (int column = 0; column < list_.column_count(); ++column) list_.column_at(column).visible(!found_.empty());
        list_.set_rows(found_);
    }

    void print() {
        report::Data data = letterhead_data(ctx);
        report::set_title(data, {.title = "Planowane wizyty", .note = ctx.today().text()});
        data.set("grf_klucz", sought_).set_list("rows", found_, [](const Schedul& row) { return report::Data(row); });
        ctx.prints().print({.parts = {{"zaps_drk", data}}, .destination = report::Destination::Ask});
    }

    ui::Grid<Schedul> list_{"Grid1"};
    std::vector<Schedul> found_;
    QString sought_;
};

}  // namespace

}  // namespace vuk::schedule

void vuk::screens::pok_zaps(Context& ctx) {
    schedule::PlannedVisits form(ctx);
    form.run();
}
