// "LISTA WIZYT": the bookings of one day at the chosen work places of a schedule, with the history of each, and the
// print of that day's schedule.
#include <array>

#include "lib/letterhead.h"
#include "platform/base/text.h"
#include "platform/report/blocks.h"
#include "platform/report/print_service.h"
#include "schedule/rules/schedule_settings.h"
#include "schedule/rules/visit_lists.h"
#include "screens/schedule.h"
#include "screens/screen.h"

namespace vuk::schedule {

namespace {

const QColor marked_colour(0, 255, 0);
const QColor unmarked_colour(224, 223, 227);

// The marks on the place buttons are the state that matters: toggle(), choose_group() and
// choose_all() change them and call rebuild(), which turns them into a filter, reads the day and
// refills list and history. Printing uses what the last rebuild read.
class VisitList : public Screen {
public:
    VisitList(Context& ctx, Date day, const QString& group)
        : Screen(ctx, "lista_wizyt", "LISTA WIZYT w dniu: " + day.text()),
          day_(day),
          schedule_(schedule_of_letter(group)) {
        set_up_list();
        layout(Column{
            Row{label("lab_grupa", "Grupa " + letter_of(schedule_)).bold(), place_buttons(), Stretch()},
            Row{group_buttons(),
                button("bt_all", "&Wszystkie stanowiska", [this] { choose_all(); })
                    .tooltip("wszystkie dostępne stanowiska"),
                Stretch()},
            grow(list_),
            memo("pole_hist", list_text_).read_only().lines(8).monospaced(),
            Buttons{
                button("bt_dr", "&Drukuj grafik", [this] { print(); }).enabled_when([this] { return list_data_.any; }),
                cancel_button("&Koniec")},
        });
        set_size(1200, 700);
        rebuild();
    }

private:
    void set_up_list() {
        list_.column("Data rej", &Schedul::time_rej);
        list_.column("GODZINA", &Schedul::godzina);
        list_.column("CZAS", &Schedul::czas);
        list_.column("Stanow.", &Schedul::pracownik);
        list_.column("Nr.VIN", &Schedul::oznaczenie);
        list_.column("Klient", &Schedul::kln_opis).whole();
        // The longest description runs past the window: the list scrolls sideways rather than cut it.
        list_.column("Opis operacji", &Schedul::opis).whole();
    }

    // Caps the configured count at the number of buttons. With grf_ile at 3, buttons 01 to 03 can
    // be pressed and the later ones are disabled.
    int in_use() const { return std::min(ctx.settings.grf.grf_ile[schedule_], workstations_per_schedule); }

    Item place_buttons() {
        std::vector<Item> items;
        for (int index = 1; index <= workstations_per_schedule; ++index) {
            const QString caption = QString::number(index).rightJustified(2, u'0');
            items.push_back(button("bt_s" + str(index), caption, [=, this] { toggle(index); })
                                .small()
                                .enabled_when([=, this] { return index <= in_use(); })
                                .background([=, this] { return marked_[index - 1] ? marked_colour : unmarked_colour; })
                                .exact_colours());
        }
        return Row(items);
    }

    Item group_buttons() {
        std::vector<Item> items{"Grupy stanowisk:"};
        const GrfSettings& settings = ctx.settings.grf;
        for (int group = 1; group <= workstation_groups; ++group) {
            // Worked out once, while the buttons are built, unlike in_use(), which the place
            // buttons ask through their lambdas. A change of the group settings shows when the
            // list is opened again.
            const bool usable = group_usable(settings, schedule_, group);
            items.push_back(
                button("bt_g" + str(group), str(group), [=, this] { choose_group(group); })
                    .small()
                    .tooltip(settings.grf_o[schedule_][group])
                    .enabled_when([usable] { return usable; })
                    .background([=, this] { return group_marked_[group - 1] ? marked_colour : unmarked_colour; })
                    .exact_colours());
        }
        return Row(items);
    }

    // The group mark stays as it is, so a lit group button tells which group was chosen last, not
    // that the marked places still match it.
    void toggle(int index) {
        marked_[index - 1] = !marked_[index - 1];
        rebuild();
    }

    // A group replaces the places marked before instead of adding to them, and at most one group
    // is marked at a time.
    void choose_group(int group) {
        group_marked_.fill(false);
        group_marked_[group - 1] = true;
        const QString list = group_list(ctx.settings.grf, schedule_, group);
        // Buttons count from 1 within this schedule, while the group's list is searched by numbers
        // with the schedule's offset added: with an offset of 20, button 3 would be looked up as
        // 23.
        for (int index = 1; index <= workstations_per_schedule; ++index)
            marked_[index - 1] = group_names(list, index + workstation_offset(schedule_));
        rebuild();
    }

    // Choosing all clears the marks instead of setting them, because filter() reads no marks as
    // the whole schedule.
    void choose_all() {
        group_marked_.fill(false);
        marked_.fill(false);
        rebuild();
    }

    QString filter() const {
        std::vector<int> places;
        for (int index = 1; index <= workstations_per_schedule; ++index)
            if (marked_[index - 1]) places.push_back(index + workstation_offset(schedule_));
        // Unmarking the last place by hand therefore also brings back all places, not an empty
        // list.
        return place_filter(places.empty() ? all_places(schedule_) : places);
    }

    void rebuild() {
        // Read first: the history, the rows and the print button's state all come from list_data_.
        list_data_ = day_list(ctx, day_, filter());
        list_text_ = list_data_.history;
        list_.set_rows(list_data_.bookings);
        list_.select_first();
    }

    // Prints the bookings already read, so the paper matches the list even if the schedule has
    // changed since. The shared glob_data is set to this day and is not put back here.
    void print() {
        ctx.glob_data = day_;
        report::Data data = letterhead_data(ctx);
        report::set_title(data, {.title = "Grafik dnia " + day_.text(),
                                 .subtitle = "Grupa " + letter_of(schedule_),
                                 .note = ctx.today().text()});
        data.set_list("rows", list_data_.bookings, [this](const Schedul& row) {
            return report::Data(row).set("place", opis_stan(ctx.settings.grf, row.pracownik).trimmed());
        });
        ctx.prints().print({.parts = {{"graf_drk", data}}, .destination = report::Destination::Ask});
    }

    const Date day_;
    const int schedule_;
    std::array<bool, workstations_per_schedule> marked_{};
    std::array<bool, workstation_groups> group_marked_{};
    DayList list_data_;
    QString list_text_;
    ui::Grid<Schedul> list_{"Grid1"};
};

}  // namespace

}  // namespace vuk::schedule

void vuk::screens::lista_wizyt(Context& ctx, Date day, const QString& group) {
    ui::show_modeless(std::make_unique<schedule::VisitList>(ctx, day, group));
}
