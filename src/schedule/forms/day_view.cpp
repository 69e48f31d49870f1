/*
 * Shows one day of a schedule as a timeline, beside it either the mechanics' bars or the
 * salesmen's tasks, under rows of buttons for days, actions and workstation groups. Buttons change
 * a little state (day_, schedule_, group_, workstations_view_ and the shown flags in list_), and
 * repaint() then brings the plan in line with it. Captions, colours and visibility are lambdas
 * that read the same state. set_day() loads the day's note but does not redraw the plan, so its
 * callers usually follow it with repaint(). Timers watch for changed rows, a changed size and the
 * moving "now" line.
 */
#include "schedule/forms/day_view.h"

#include <QBoxLayout>
#include <QEvent>

#include "lib/dates.h"
#include "schedule/forms/main_program.h"
#include "schedule/rules/day_actions.h"
#include "schedule/rules/salesmen_day.h"
#include "screens/crm.h"
#include "screens/jaq.h"
#include "screens/mainwin.h"
#include "screens/schedule.h"

namespace vuk::schedule {

namespace {

constexpr int most_columns = 22;
const QColor chosen_green{0, 255, 0};
const QColor plain_grey{224, 223, 227};

QString day_caption(Date day) { return day.text() + " - " + dzien(day).trimmed(); }

}  // namespace

DayView::DayView(Context& ctx, Date day, int schedule, bool view_only)
    : Screen(ctx, "pok_rez", "Grafik"), schedule_(schedule), view_only_(view_only) {
    set_title([this] { return caption_; });
    window_ = day_window(ctx.settings.grf);
    list_ = used_workstations(ctx.settings.grf, schedule);
    // The view opens on workstations when the settings say "MECH" or the schedule has no advisers.
    // Under "JAQ" it also does so for a user with neither the Reception nor the Dispatcher right.
    workstations_view_ = ctx.settings.grf.grf_graf.trimmed() == "MECH" || adviser_count(ctx.settings.grf, schedule) < 1;
    if (ctx.glob_sys == "JAQ" && !ctx.user.has_any({Right::Reception, Right::Dispatcher})) workstations_view_ = true;
    // The bars must exist before layout(), because body() dereferences all of them; names count
    // from 1, so mechanics_[0] is sh_mech1.
    for (int row = 1; row <= most_columns; ++row) {
        mechanics_.push_back(std::make_unique<ui::TimeBar>(QString("sh_mech%1").arg(row)));
        mechanics_.back()->compact();
        // The shown workstations' rows share the plan's height between them, however many there are.
        mechanics_.back()->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    }

    layout(Column{
        day_buttons(),
        Row{action_buttons(), Stretch(), group_buttons()},
        grow(body()),
    });
    // The day's note stands in front of the plan, at its top left corner, and hides nothing else.
    QWidget* note = memo("pole_info", note_)
                        .lines(12, true)
                        .read_only()
                        .tooltip("podwójny klik żeby zgasić")
                        .on_double_click([this] { note_shown_ = false; })
                        .visible_when([this] { return note_shown_; })
                        .widget();
    // As a child of timeline_ the note is placed in the timeline's coordinates and takes no room
    // in the layout; (0, 0) is the timeline's corner, not the window's.
    note->setParent(&timeline_);
    note->setFixedSize(690, 430);
    note->move(0, 0);
    set_size(1340, 740);
    // The button is looked up by name, so this works only after layout() has created it. The
    // filter lets eventFilter() show the note when the mouse enters the button.
    if (auto* info = findChild<QWidget*>("bt_info")) info->installEventFilter(this);

    every(std::chrono::seconds(1), [this] { tick(); });
    // A day with a note blinks its button by its height.
    every(std::chrono::milliseconds(400), [this] {
        // With a note the flag alternates true, false, true; without one it stays false and the
        // button keeps its lower height.
        blink_ = has_note_ && !blink_;
        show_blink();
    });
    every(std::chrono::seconds(5), [this] { check_size(); });
    note_hide_ = &timer([this] { note_shown_ = false; });
    // set_day() also finds the day buttons by name, so it too has to wait for layout().
    set_day(day);
    repaint();
}

// All 31 buttons are created once and then shown or hidden to suit the month, so changing the
// month needs no new layout. In a 30-day month bt31 is hidden.
ui::Item DayView::day_buttons() {
    std::vector<Item> row{
        button(
            "bt_pop", [this] { return mies(day_.add_months(-1).month()); }, [this] { step_month(-1); })
            .small()};
    for (int number = 1; number <= 31; ++number) {
        row.push_back(button(QString("bt%1").arg(number), QString::number(number),
                             [this, number] {
                                 // The number is combined with the year and month on display at
                                 // the time of the click, not with those in force when the button
                                 // was made.
                                 set_day(Date(day_.year(), day_.month(), number));
                                 repaint();
                             })
                          .small()
                          .visible_when([this, number] { return number <= day_.days_in_month(); })
                          .enabled_when([this, number] { return !free_days_.contains(number); })
                          .background([this, number] { return number == day_.day() ? chosen_green : plain_grey; })
                          .exact_colours()
                          .colour([this, number] {
                              const bool sunday = Date(day_.year(), day_.month(), number).weekday() == 7;
                              return sunday ? QColor(255, 0, 0) : ui::colours::usual;
                          }));
    }
    row.push_back(button(
                      "bt_next", [this] { return mies(day_.add_months(1).month()); }, [this] { step_month(1); })
                      .small());
    return Row(row);
}

ui::Item DayView::action_buttons() {
    const bool sales = ctx.glob_sys == "JAQ";
    const auto allowed = [this] { return !read_only(); };
    return Row{
        label("lab_day", [this] { return day_caption(day_); })
            .bold()
            .colour([this] {
                // Today has the usual colour, later days are grey and past days red.
                return day_ == ctx.today()  ? ui::colours::usual
                       : day_ > ctx.today() ? QColor(127, 127, 127)
                                            : QColor(255, 0, 0);
            })
            .tooltip("kliknij dwukrotnie żeby przejść do \"dziś\"")
            .on_click([this] {
                set_day(ctx.today());
                // set_day() writes glob_data_sc only; glob_data is written here, by step_month()
                // and by closed().
                ctx.glob_data = day_;
                repaint();
            })
            .on_right_click([this] {
                screens::get_all_day(ctx, day_);
                repaint();
            }),
        button(
            "bt_dodaj",
            [this, sales] {
                if (sales) return workstations_view_ ? "&Dodaj jazdę" : "&Dodaj zadanie";
                return "&Dodaj wizytę";
            },
            [this] { add_visit(); })
            .enabled_when(allowed),
        button("bt_lista", "&Lista wizyt", [this] { screens::lista_wizyt(ctx, day_, letter_of(schedule_)); })
            .enabled_when(allowed),
        button(
            "bt_dor",
            [this, sales] {
                // The caption names the view that the button leads to, not the one on display:
                // while workstations are shown it offers the advisers or salesmen.
                if (sales) return workstations_view_ ? "Grafik sprzedawców" : "Pojazdy testowe";
                return workstations_view_ ? "Grafik doradców" : "Grafik mechaników";
            },
            [this] { switch_view(); })
            .enabled_when([this] { return adviser_count(ctx.settings.grf, schedule_) > 0; }),
        button("bt_info", "&Info", [this] { edit_note(); })
            .enabled_when(allowed)
            .background([this] { return has_note_ ? QColor(255, 0, 0) : plain_grey; })
            .exact_colours()
            .on_right_click([this] { free_note(); }),
        button("bt_crm", "CRM", [this] { screens::crm_new(ctx, 0); }).enabled_when(allowed),
        button("bt_vuk", ctx.glob_sys,
               [this, sales] {
                   if (sales) return screens::main_window(ctx);
                   open_main_program(ctx);
               })
            .enabled_when(allowed),
    };
}

ui::Item DayView::group_buttons() {
    std::vector<Item> row;
    for (int group = 1; group <= workstation_groups; ++group) {
        row.push_back(button(QString("bg%1").arg(group), QString::number(group), [this, group] { choose_group(group); })
                          .small()
                          .tooltip([this, group] { return ctx.settings.grf.grf_o[schedule_][group]; })
                          .enabled_when([this, group] { return group_usable(ctx.settings.grf, schedule_, group); })
                          .background([this, group] { return group == group_ ? chosen_green : plain_grey; })
                          .exact_colours());
    }
    // Group 0 stands for no group: choose_group(0) marks every workstation as shown.
    row.push_back(button("bg5", "", [this] { choose_group(0); }).small().tooltip("wszystkie dostępne stanowiska"));
    row.push_back(
        button("bt_pl", "+", [this] { show_selected(); }).small().visible_when([this] { return workstations_view_; }));
    row.push_back(label("lab_use", [this] { return load_; })
                      .visible_when([this] { return workstations_view_; })
                      .bold()
                      .width(14)
                      .right()
                      .colour([this] { return load_alarm_ ? QColor(255, 0, 0) : ui::colours::usual; })
                      .tooltip("nominalne i planowane obciążenie wszystkich stanowisk"));
    row.push_back(button("Command1", "&Koniec", [this] { close(); }));
    return Row(row);
}

ui::Item DayView::body() {
    std::vector<Item> bars;
    // All the bars are put into the column up front, and mechanics_shown_ decides how many of them
    // are visible: with 5, rows 0 to 4.
    for (int row = 0; row < most_columns; ++row) {
        bars.push_back(grow(box(*mechanics_[row]).visible_when([this, row] { return row < mechanics_shown_; })));
    }
    tasks_.column("Status", &Crm::status);
    tasks_.column("Dla", &Crm::przeznacz);
    tasks_.column("Godzina", &Crm::termin_g);
    // czas is divided by 60.0, not 60, to keep the fraction: 90 is shown as 1.5.
    tasks_.column("Czas godz.", [](const Crm& task) { return QString::number(task.czas / 60.0, 'f', 1); }).right();
    tasks_.column("Osoba odpowiedzialna", &Crm::prac_opis);
    tasks_.column("Kontrahent", [](const Crm& task) {
        return QString::number(task.kontrahent).rightJustified(6) + " (" + task.typ_kontr + ")";
    });
    // The names and the task run past the grid: it scrolls sideways rather than cut them.
    tasks_.column("Opis", &Crm::ktr_opis).whole();
    tasks_.column("Osoba kontakt.", &Crm::osoba).whole();
    tasks_.column("Telefon kontakt.", &Crm::tel_osoba);
    tasks_.column("Zadanie", [](const Crm& task) { return task_summary(task); }).stretch().whole();
    // The two right-hand panels exclude each other through shows_salesmen(). When both are hidden
    // the timeline has the row to itself; otherwise the stretch starts at 6 to 4.
    return Row{
        grow(timeline_, 6),
        grow(box(Column(bars), "box_mech").visible_when([this] { return !workstations_view_ && !shows_salesmen(); }),
             4),
        grow(box(Column{check("ch_crm", "pokaż również centralny CRM", central_crm_).read_only(), grow(tasks_)})
                 .visible_when([this] { return shows_salesmen(); }),
             4),
    };
}

namespace {

// indexOf() sees only a layout's direct items, so nested layouts are searched in turn. An item
// that holds a widget or a spacer has no layout, which the null check ends. The result is also
// null when the layout found is not a box layout.
QBoxLayout* layout_holding(QLayout* layout, QWidget* widget) {
    if (layout == nullptr) return nullptr;
    if (layout->indexOf(widget) >= 0) return qobject_cast<QBoxLayout*>(layout);
    for (int index = 0; index < layout->count(); ++index) {
        if (QBoxLayout* found = layout_holding(layout->itemAt(index)->layout(), widget)) return found;
    }
    return nullptr;
}

}  // namespace

// The two factors add up to 10, so a share of 7 gives the timeline 7 parts and the mechanics 3.
// Nothing changes unless both stand in the same row.
void DayView::share_width(int columns_share) {
    QWidget* mechanics = findChild<QWidget*>("box_mech");
    QBoxLayout* row =
        timeline_.parentWidget() ? layout_holding(timeline_.parentWidget()->layout(), &timeline_) : nullptr;
    if (!mechanics || !row || row->indexOf(mechanics) < 0) return;
    row->setStretchFactor(&timeline_, columns_share);
    row->setStretchFactor(mechanics, 10 - columns_share);
}

void DayView::show(Date day, int schedule) {
    // Groups and workstations belong to a schedule, so a new one reloads the list and drops the
    // chosen group. With the same schedule the current selection survives a change of day.
    if (schedule != schedule_) {
        schedule_ = schedule;
        list_ = used_workstations(ctx.settings.grf, schedule);
        group_ = 0;
        if (adviser_count(ctx.settings.grf, schedule) < 1) workstations_view_ = true;
    }
    set_day(day);
    repaint();
}

void DayView::come_forward(Date day, int schedule) {
    bring_forward();
    show(day, schedule);
    // In read-only mode bt_dodaj is disabled, so it is not given the focus.
    if (!read_only()) focus("bt_dodaj");
}

// An empty day means today. The old note is hidden and the blink reset before the new day is
// shown, so nothing of the previous day's note lingers.
void DayView::set_day(Date day) {
    day_ = day.empty() ? ctx.today() : day;
    note_shown_ = false;
    const auto note = day_note(ctx, day_);
    has_note_ = note.has_value();
    note_ = note ? note->info : QString();
    blink_ = false;
    show_blink();
    ctx.glob_data_sc = day_;
    // Sundays are named in bold red, whatever month is shown.
    for (int number = 1; number <= 31; ++number) {
        auto* button = findChild<QWidget*>(QString("bt%1").arg(number));
        // Numbers past the end of the month are skipped before a Date is built from them.
        if (!button || number > day_.days_in_month()) continue;
        QFont font = button->font();
        font.setBold(Date(day_.year(), day_.month(), number).weekday() == Qt::Sunday);
        button->setFont(font);
    }
}

void DayView::show_blink() {
    if (auto* info = findChild<QWidget*>("bt_info")) info->setFixedHeight(blink_ ? 30 : 25);
}

void DayView::step_month(int months) {
    set_day(day_.add_months(months));
    ctx.glob_data = day_;
    repaint();
}

void DayView::closed() { ctx.glob_data = day_; }

void DayView::switch_view() {
    workstations_view_ = !workstations_view_;
    repaint();
}

// Choosing a group also switches to the workstations view, where the shown flags matter. Flags are
// set for the whole list, so an earlier selection is replaced, not narrowed.
void DayView::choose_group(int group) {
    group_ = group;
    const QString list = group == 0 ? QString() : group_list(ctx.settings.grf, schedule_, group);
    for (Workstation& place : list_) place.shown = group == 0 || group_names(list, place.number);
    workstations_view_ = true;
    set_day(day_);
    repaint();
}

void DayView::show_selected() {
    // An empty selection shows every workstation rather than none.
    for (Workstation& place : list_) place.shown = selected_.empty() || selected_.contains(place.number);
    set_day(day_);
    repaint();
}

void DayView::add_visit() {
    // The rights check stands before every branch, so it covers each way of adding.
    require_booking_rights(ctx.user);
    if (ctx.glob_sys == "JAQ") {
        if (workstations_view_)
            screens::new_jazd(ctx, day_);
        else
            screens::crm_newo(ctx, day_);
    } else if (screens::BookingWindow* booking = screens::open_booking(ctx)) {
        // A booking window that is already open receives the day instead of a second one being
        // started, and the plan is not redrawn on this path.
        return booking->take_day(day_);
    } else {
        screens::new_wizyt(ctx, {.day = day_, .kind = workstations_view_ ? "M" : "D", .group = letter_of(schedule_)});
    }
    set_day(day_);
    repaint();
}

void DayView::edit_note() {
    note_shown_ = false;
    // The lock is taken before the note opens and given back on both ways out, normal and by
    // exception. Only a lock reported as Taken is released; any other result that lets the editing
    // go on leaves the lock alone.
    const NoteLock lock = take_note_lock(ctx, day_);
    if (lock == NoteLock::Busy) {
        return ui::say("Ktoś w tej chwili edytuje informacje dnia, poczekaj moment...", "Spróbuj za chwilę...");
    }
    try {
        screens::day_inf(ctx, day_);
    } catch (...) {
        if (lock == NoteLock::Taken) release_note_lock(ctx, day_);
        throw;
    }
    if (lock == NoteLock::Taken) release_note_lock(ctx, day_);
    // Reads the note again, so that the button's colour and the blinking follow what was saved.
    set_day(day_);
}

// Releases the lock on the day's note whoever holds it, hence the question first; a day without a
// note is left alone.
void DayView::free_note() {
    if (!has_note_) return;
    if (ui::ask("Czy na pewno zdjąć blokadę zapisu?", "Jesteś pewien?!")) release_note_lock(ctx, day_);
}

void DayView::show_note() {
    // While the note is up, entering the button again returns here and does not restart the 15
    // seconds.
    if (!has_note_ || note_shown_) return;
    note_shown_ = true;
    if (auto* note = findChild<QWidget*>("pole_info")) note->raise();
    note_hide_->once(std::chrono::seconds(15));
    refresh();
}

void DayView::tick() {
    // A changed row count calls for a full repaint, and the "now" line is left for a later tick.
    if (watched_rows() != row_count_) return repaint();
    // The line moves once the clock differs by more than 10 from its last placing: 10 leaves it,
    // 11 moves it. The absolute value also catches a clock set back.
    if (std::abs(ctx.now() - line_placed_) > 10) {
        line_placed_ = ctx.now();
        const auto now = now_line(frame());
        timeline_.set_now(now);
        // The timeline and the bars get the same value, so their lines stay level.
        for (const auto& bar : mechanics_) bar->set_now(now);
    }
}

// Resizing is noticed by this periodic comparison, so a window being dragged does not cause a
// repaint at each step.
void DayView::check_size() {
    if (timeline_.size() == painted_size_) return;
    repaint();
}

bool DayView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Enter && watched->objectName() == "bt_info") show_note();
    // The event goes on to the base class even after showing the note, so the button's own hover
    // handling is not cut off here.
    return Screen::eventFilter(watched, event);
}

}  // namespace vuk::schedule
