#include "schedule/rules/calendar_page.h"

#include "kit/site/screen_test.h"
#include "schedule/forms/calendar_view.h"
#include "schedule/rules/working_days.h"
#include "schema/jaq/crm.h"
#include "schema/jaq/odbiorcy.h"
#include "schema/jaq/prac.h"
#include "schema/vuk/crm.h"
#include "schema/vuk/grafik.h"
#include "schema/vuk/lista_zl.h"
#include "schema/vuk/schedul.h"
#include "screens/jaq.h"
#include "screens/schedule.h"

namespace vuk::test {

namespace {

using schedule::CalendarPage;

struct CalendarTest : ScreenTest {
    CalendarPage page(Date from, int days = 90, const QString& kind = "P", int owner = 7) {
        return schedule::calendar_page(ctx, {from, days, kind, owner});
    }
    const schedule::CalendarCell& cell(const CalendarPage& shown, Date day) {
        for (const auto& cell : shown.cells) {
            if (cell.day == day) return cell;
        }
        throw std::runtime_error("no such day");
    }
    std::optional<FreeDay> month(int year, int number, const QString& kind, int owner) {
        return ctx.table<FreeDay>().match(FreeDay::by::free_day, {year, number, kind, owner}).first();
    }
    /// What the schedule takes as its month: the first row, whatever its owner.
    FreeDay schedule_month(int year, int number) {
        return ctx.table<FreeDay>().match(FreeDay::by::free_day, {year, number}).first().value();
    }
    Crm task(Date day, const QString& time, int minutes, const QString& status = "NEW") {
        return add<Crm>([&](Crm& row) {
            row.pracownik = 7;
            row.termin = day;
            row.termin_g = time;
            row.czas = minutes;
            row.status = status;
            row.tresc = "Telefon do klienta";
            row.time_rej = test_moment;
            row.user_rej = admin_login;
        });
    }
    std::optional<Date> picked;
    void open(const screens::CalendarWanted& wanted) {
        user.start([=, this] { picked = screens::kalend(ctx, wanted); });
    }
    void click_day(Date day, Qt::MouseButton button = Qt::LeftButton, bool twice = false) {
        user.click_at("kalendarz", user.find<schedule::CalendarView>("kalendarz").point_of(day), button, twice);
    }
};

}  // namespace

TEST(CalendarRules, MonthsAndWeeks) {
    struct Case {
        Date from;
        int days;
        int months;
    };
    for (const Case& c : {Case{{2026, 3, 15}, 90, 4}, Case{{2026, 3, 1}, 90, 3}, Case{{2026, 3, 15}, 0, 1},
                          Case{{2026, 12, 20}, 20, 2}}) {
        EXPECT_EQ(schedule::calendar_months(c.from, c.days).size(), size_t(c.months)) << c.from.text().toStdString();
    }
    EXPECT_EQ(schedule::calendar_week(Date(2026, 1, 1)), 1);  // a Thursday
    EXPECT_EQ(schedule::calendar_week(Date(2026, 1, 4)), 1);
    EXPECT_EQ(schedule::calendar_week(Date(2026, 1, 5)), 2);
    EXPECT_EQ(schedule::day_caption({"R", "08:00", "16:00"}), "08:00 - 16:00");
    EXPECT_EQ(schedule::day_caption({"S", "00:00", "00:00"}), "święto");
    EXPECT_EQ(schedule::day_caption({"W", "10:00", "14:00"}), "dzień wolny");
}

TEST_F(CalendarTest, LaysOutWholeMonthsAndMakesTheOwnersMonths) {
    const CalendarPage shown = page(Date(2026, 3, 1), 0);
    ASSERT_EQ(shown.months.size(), 1U);
    // 1 March 2026 is a Sunday: it stands alone in the first row, which carries no week number.
    EXPECT_EQ(cell(shown, Date(2026, 3, 1)).box.left(), 10 + 6 * schedule::calendar_column_pitch);
    EXPECT_EQ(cell(shown, Date(2026, 3, 2)).box.top(), cell(shown, Date(2026, 3, 1)).box.top() + 110);
    EXPECT_EQ(shown.months[0].week_numbers.front().second, "10");
    // A week number takes two characters: 1 January 2028 is a Saturday, and the second row is week 2.
    EXPECT_EQ(page(Date(2028, 1, 1), 0).months[0].week_numbers.front().second, " 2");
    EXPECT_EQ(shown.cells.size(), 31U);
    EXPECT_EQ(cell(shown, Date(2026, 3, 7)).stored, (CalendarDay{"W", "10:00", "14:00"}));
    EXPECT_EQ(cell(shown, Date(2026, 3, 9)).stored, (CalendarDay{"R", "08:00", "16:00"}));

    // A fixed holiday on a Saturday is a holiday; a leap February has 29 days.
    page(Date(2025, 5, 1), 0, "F", 0);
    EXPECT_EQ(day_of(*month(2025, 5, "F", 0), 3), (CalendarDay{"S", "00:00", "00:00"}));
    EXPECT_EQ(page(Date(2028, 2, 1), 0).cells.size(), 29U);
    EXPECT_EQ(day_of(*month(2028, 2, "P", 7), 29).kind, "R");

    // The employee's month is a copy of the firm's as it was; later changes of the firm's stay there.
    const FreeDay firm = *month(2028, 2, "F", 0);
    change(firm, [](FreeDay& row) { set_day(row, 2, {"W", "00:00", "00:00"}); });
    page(Date(2028, 2, 1), 0);
    EXPECT_EQ(day_of(*month(2028, 2, "P", 7), 2).kind, "R");
    page(Date(2028, 2, 1), 0, "P", 8);
    EXPECT_EQ(day_of(*month(2028, 2, "P", 8), 2).kind, "W");
}

TEST_F(CalendarTest, LeavesTheSchedulesFreeDaysAsTheScheduleShowsThem) {
    // The schedule keeps its free days in a month row without an owner. Drawing the calendar leaves that row alone:
    // deleting it, day by day, would lose the free days that the schedule's month view was given (an obvious fault).
    FreeDay own = schedule_month_defaults(2026, 4);
    set_day(own, 8, {"W", "00:00", "00:00"});
    insert(own);
    page(Date(2026, 4, 1), 30);
    EXPECT_EQ(ctx.table<FreeDay>().match(FreeDay::by::free_day, {2026, 4, ""}).count(), 1);
    EXPECT_EQ(day_of(schedule_month(2026, 4), 8).kind, "W");

    // A month that had no row at all gets the schedule's own first, so the firm's row does not take its place: the
    // schedule writes its free days into the first row of the month, which would change the firm's calendar
    // (corrupted data, an obvious fault).
    EXPECT_EQ(schedule_month(2026, 5).typ_graf, "");
    EXPECT_EQ(day_of(schedule_month(2026, 5), 3), (CalendarDay{"W", "00:00", "00:00"}));
    EXPECT_EQ(day_of(schedule_month(2026, 5), 2), (CalendarDay{"R", "10:00", "14:00"}));
    EXPECT_EQ(day_of(*month(2026, 5, "F", 0), 3).kind, "S");
}

TEST_F(CalendarTest, DrawsTheEmployeesWorkingHoursAndTasks) {
    const Date monday = test_moment.date();
    const Date saturday = monday + 5;
    add<Grafik>([&](Grafik& row) {
        row.data = monday;
        row.pracownik = 3;  // the work place whose mechanic he is
        row.godzina = "08:00";
        row.czas = 480;
    });
    add<Grafik>([&](Grafik& row) {
        row.data = monday;
        row.pracownik = 7;  // an unrelated place that bears his number
        row.godzina = "06:00";
        row.czas = 60;
    });
    task(monday, "05:30", 60);
    task(monday, "12:00", 30, "OLD");
    const Crm deleted = task(monday, "13:00", 30, "DEL");
    change(deleted, [](Crm& row) { row.time_del = test_moment; });
    task(saturday, "10:00", 60, "AKT");
    add<Grafik>([&](Grafik& row) {
        row.data = saturday;
        row.pracownik = 3;
        row.godzina = "10:00";
        row.czas = 60;
    });

    EXPECT_TRUE(page(monday, 0).cells[monday.day() - 1].bars.size() == 2);  // not yet mapped: no working hours
    ctx.settings.grf.grf_nrp[3] = 7;
    const CalendarPage shown = page(monday, 0);
    const auto& bars = cell(shown, monday).bars;
    ASSERT_EQ(bars.size(), 3U);
    const QRect box = cell(shown, monday).box;
    EXPECT_EQ(bars[0].colour, QColor(255, 255, 0));
    EXPECT_EQ(bars[0].box.left(), box.left() + 15);  // 08:00 in a day of 06:00 to 22:00
    EXPECT_EQ(bars[0].box.width(), 60);
    EXPECT_EQ(bars[1].box.left(), box.left());  // a task before the day starts at the cell's edge, whole
    EXPECT_EQ(bars[1].box.width(), 8);
    EXPECT_EQ(bars[1].colour, QColor(0, 255, 0));
    EXPECT_EQ(bars[2].colour, QColor(255, 255, 255));
    EXPECT_TRUE(bars[1].tooltip.startsWith("2026.03.16\n05:30   Planowany czas: 60 min  tj.do: 06:30\n"));
    EXPECT_TRUE(bars[1].tooltip.contains("Telefon do klienta\n---\n"));
    EXPECT_TRUE(bars[1].tooltip.contains("Zarejestrowano: 2026.03.16 10:00:00  "));

    // A free day shows no working hours, but its tasks.
    const auto& free = cell(shown, saturday);
    ASSERT_EQ(free.stored.kind, "W");
    ASSERT_EQ(free.bars.size(), 1U);
    EXPECT_EQ(free.bars[0].colour, QColor(0, 255, 255));
}

TEST_F(CalendarTest, UnderTheShowroomsCodeTheTasksComeFromItsOwnTable) {
    insert([] {
        jaq::Odbiorcy client;
        client.kod = 5, client.nazwisko = "Lis", client.imie = "Ewa";
        return client;
    }());
    jaq::Crm own;
    own.status = "NEW", own.pracownik = 7, own.termin = test_moment.date(), own.termin_g = "12:00", own.czas = 30;
    own.kontrahent = 5;
    insert(own);
    task(test_moment.date(), "09:00", 30);  // the workshop's, which the showroom's calendar leaves out
    ctx.glob_sys = "JAQ";
    const auto shown = page(test_moment.date(), 0);
    const auto& bars = cell(shown, test_moment.date()).bars;
    ASSERT_EQ(bars.size(), 1U);
    EXPECT_TRUE(bars[0].tooltip.contains("\nLis Ewa\n"));
    ctx.glob_sys = "HOX";
    EXPECT_TRUE(cell(page(test_moment.date(), 0), test_moment.date()).bars.empty());
}

TEST_F(CalendarTest, AWorkstationAndTheProgramCodeDuqTakeTheWorkingHoursFromTheCalendar) {
    const Date monday = test_moment.date();
    add<Grafik>([&](Grafik& row) {
        row.data = monday;
        row.pracownik = 3;
        row.godzina = "12:00";
        row.czas = 60;
    });
    ctx.settings.grf.grf_nrp[3] = 7;
    task(monday, "14:00", 60);
    const auto bars_of = [this](Date day, const QString& kind) {
        user.start([=, this] { screens::kalend(ctx, {.from = day, .days = 0, .owner_kind = kind, .owner = 7}); });
        const auto& shown = user.find<schedule::CalendarView>("kalendarz").page();
        std::vector<schedule::CalendarBar> bars = cell(shown, day).bars;
        const QRect box = cell(shown, day).box;
        for (auto& bar : bars) bar.box.translate(-box.topLeft());
        user.press("Esc");
        return bars;
    };
    // 08:00 to 16:00 of the calendar's day, in a day of 06:00 to 22:00.
    const QRect from_calendar(15, 25, 60, 75);
    const auto workstation = bars_of(monday, "M");
    ASSERT_FALSE(workstation.empty());
    EXPECT_EQ(workstation[0].box, from_calendar);

    ctx.glob_sys = "DUQ";
    const auto duq = bars_of(monday, "P");
    ASSERT_EQ(duq.size(), 1U);  // no task bars
    EXPECT_EQ(duq[0].box, from_calendar);
    EXPECT_EQ(duq[0].colour, QColor(255, 255, 0));
    user.start([=, this] { screens::kalend(ctx, {.from = monday, .days = 0, .owner_kind = "P", .owner = 7}); });
    EXPECT_TRUE(cell(user.find<schedule::CalendarView>("kalendarz").page(), monday).ticks.empty());
}

TEST_F(CalendarTest, UnderTheTimeClocksCodeTheBarsAreTheEmployeesDaysAtTheClock) {
    const Date monday = test_moment.date();
    const auto clocked = [&](Date day, int employee, int order, const QString& start, const QString& stop) {
        add<ListaZl>([&](ListaZl& row) {
            std::tie(row.dnia, row.mechanik, row.zlecenie, row.start, row.stop) =
                std::tuple(day, employee, order, start, stop);
        });
    };
    clocked(monday, 7, WorkTimeCode::Attendance, "06:00:00", "08:00:00");
    clocked(monday, 7, 4567, "06:30:00", "07:30:00");  // time on an order is no clocking in
    clocked(monday, 8, WorkTimeCode::Attendance, "12:00:00", "14:00:00");
    clocked(monday, 7, WorkTimeCode::Attendance, "09:00:00", "");              // still in at ten o'clock
    clocked(monday + 1, 7, WorkTimeCode::Attendance, "05:00:00", "05:30:00");  // before the schedule's day
    task(monday, "14:00", 60);
    ctx.glob_sys = "YEQ";
    user.start([=, this] { screens::kalend(ctx, {.from = monday, .days = 0, .owner_kind = "P", .owner = 7}); });
    const auto& shown = user.find<schedule::CalendarView>("kalendarz").page();
    const auto& day = cell(shown, monday);
    // After the calendar's working hours, 08:00 to 16:00 of a day of 06:00 to 22:00, one minute an eighth of a unit.
    ASSERT_EQ(day.bars.size(), 3U);
    EXPECT_EQ(day.bars[0].colour, QColor(255, 255, 0));
    EXPECT_EQ(day.bars[1].box, QRect(day.box.left(), day.box.top() + 40, 15, 50));
    EXPECT_EQ(day.bars[2].box, QRect(day.box.left() + 23, day.box.top() + 40, 8, 50));
    EXPECT_NE(day.bars[1].colour, day.bars[0].colour);
    EXPECT_EQ(day.ticks.size(), 17U);
    EXPECT_EQ(cell(shown, monday + 1).bars.size(), 1U);
    user.photograph("zegar");
}

TEST_F(CalendarTest, UnderAnotherProgramCodeTheBarsAreTheBookingsWithHourTicks) {
    const Date monday = test_moment.date();
    ctx.settings.grf.grf_nrp[3] = 7;
    const auto book = [&](const QString& time, int minutes, const QString& type, int order) {
        add<Schedul>([&](Schedul& row) {
            row.data = monday;
            row.godzina = time;
            row.czas = minutes;
            row.pracownik = 3;
            row.typ = type;
            row.zlecenie = order;
            row.kln_opis = "Jan Nowak";
            row.opis = "Przegląd";
        });
    };
    book("08:00", 60, "1", 12);
    book("14:00", 120, "4", 0);
    task(monday, "10:00", 30);  // a CRM task is no booking
    ctx.glob_sys = "XYZ";
    user.start([=, this] { screens::kalend(ctx, {.from = monday, .days = 0, .owner_kind = "P", .owner = 7}); });
    const auto& shown = user.find<schedule::CalendarView>("kalendarz").page();
    const auto& day = cell(shown, monday);
    ASSERT_EQ(day.bars.size(), 2U);
    EXPECT_EQ(day.bars[0].box, QRect(day.box.left() + 15, day.box.top() + 40, 8, 50));
    EXPECT_EQ(day.bars[0].colour, QColor(250, 128, 114));
    EXPECT_TRUE(day.bars[0].rounded);  // linked to a work order
    EXPECT_EQ(day.bars[1].colour, QColor(127, 127, 0));
    EXPECT_FALSE(day.bars[1].rounded);
    EXPECT_TRUE(day.bars[0].tooltip.contains("08:00 - 09:00"));
    EXPECT_TRUE(day.bars[0].tooltip.contains("Jan Nowak"));
    // A working day gets a mark at each full hour of 06:00 to 22:00, longer at 12, 15 and 18 o'clock.
    ASSERT_EQ(day.ticks.size(), 17U);
    EXPECT_EQ(day.ticks[0].left(), day.box.left());
    EXPECT_GT(day.ticks[6].height(), day.ticks[5].height());
    EXPECT_EQ(day.ticks[6].bottom(), day.box.bottom());
    EXPECT_TRUE(cell(shown, monday + 6).ticks.empty());  // a Sunday
    user.photograph("rezerwacje");
}

TEST_F(CalendarTest, PicksADayOrOpensItsAgenda) {
    open({.from = test_moment.date(), .days = 30, .owner_kind = "P", .owner = 7, .pick_day = true});
    EXPECT_EQ(user.title(), "Kalendarz - pracownik: (7)     -");  // not in the employee file: no name
    user.photograph();
    click_day(Date(2026, 3, 20));
    EXPECT_EQ(picked, Date(2026, 3, 20));
    EXPECT_FALSE(user.is_open("kalend"));

    open({.from = test_moment.date(), .days = 30, .owner_kind = "P", .owner = 7});
    click_day(Date(2026, 3, 19));
    EXPECT_TRUE(user.is_open("crm_old"));
    user.switch_to("kalend");
    click_day(Date(2026, 3, 18), Qt::LeftButton, true);
    EXPECT_EQ(picked, Date(2026, 3, 18));
    EXPECT_FALSE(user.is_open("kalend"));
}

TEST_F(CalendarTest, UnderTheProgramCodeDuqAClickOnADayDoesNothing) {
    ctx.glob_sys = "DUQ";
    for (const bool pick_day : {true, false}) {
        open({.from = test_moment.date(), .days = 30, .owner_kind = "P", .owner = 7, .pick_day = pick_day});
        click_day(Date(2026, 3, 20));
        EXPECT_EQ(user.window(), "kalend");
        EXPECT_FALSE(user.is_open("crm_old"));
        user.press("Esc");
        EXPECT_FALSE(picked);
    }
}

TEST_F(CalendarTest, TheAgendasCalendarOpensTheAgendaOfTheClickedDay) {
    user.start([this] { screens::crm_old(ctx, test_moment.date(), 7); });
    user.click("bt_kal");
    ASSERT_EQ(user.window(), "kalend");
    click_day(Date(2026, 4, 2));
    EXPECT_EQ(user.window(), "crm_old");  // the day's agenda, beside the calendar
    user.switch_to("kalend");
    user.press("Esc");
    EXPECT_FALSE(user.is_open("kalend"));
    EXPECT_TRUE(user.is_open("crm_old"));
}

TEST_F(CalendarTest, DefinesARunOfDaysFromARightClick) {
    open({.from = test_moment.date(), .days = 30, .owner_kind = "P", .owner = 7, .pick_day = true});
    click_day(Date(2026, 3, 18), Qt::RightButton);  // a Wednesday
    EXPECT_EQ(user.window(), "graf_dnia");
    EXPECT_EQ(user.title(), "GRAFIK - pracownik: (7)      -");
    EXPECT_EQ(user.text("lab_data"), "2026.03.18 - środa");
    EXPECT_EQ(user.text("Spinner1"), "30");
    EXPECT_EQ(user.text("pole_godzina1"), "08:00");
    EXPECT_TRUE(user.checked("Check3"));
    user.photograph("kalendarz");
    user.fill("pole_godzina1", "7.30");  // the hours take the clock's form as they are typed
    EXPECT_EQ(user.text("pole_godzina1"), "07:30");
    user.fill("pole_godzina2", "25:10");  // lowered to the day's last minute
    user.focus("Spinner1");
    user.press("Down");
    user.press("Up");
    user.click("bt_zapisz");
    EXPECT_FALSE(user.is_open("kalend"));
    EXPECT_FALSE(picked);
    for (const Date day : {Date(2026, 3, 18), Date(2026, 3, 25), Date(2026, 4, 15)})
        EXPECT_EQ(day_of(*month(day.year(), day.month(), "P", 7), day.day()), (CalendarDay{"R", "07:30", "23:59"}));
    EXPECT_EQ(day_of(*month(2026, 3, "P", 7), 19).to, "16:00");
}

TEST_F(CalendarTest, CaptionsNameTheEmployeeWithTheirOwnSeparators) {
    add<jaq::Prac>([](jaq::Prac& p) { p.kod = 56, p.imie = "Ewa ", p.nazwisko = "Lis", p.stanowisko = "doradca "; });
    EXPECT_EQ(schedule::calendar_caption(ctx, "P", 56), "Kalendarz - pracownik: (56)  Ewa Lis  -  doradca");
    EXPECT_EQ(schedule::working_days_caption(ctx, "P", 56), "GRAFIK - pracownik: (56)   Ewa  Lis - doradca");
    EXPECT_EQ(schedule::calendar_caption(ctx, "P", 57), "Kalendarz - pracownik: (57)     -  ");
}

TEST_F(CalendarTest, EscLeavesTheRunOfDaysUnwritten) {
    open({.from = test_moment.date(), .days = 30, .owner_kind = "P", .owner = 9, .pick_day = true});
    click_day(Date(2026, 3, 18), Qt::RightButton);
    ASSERT_EQ(user.window(), "graf_dnia");
    EXPECT_FALSE(user.find<QWidget>("Spinner1").window()->windowFlags() & Qt::WindowCloseButtonHint);
    user.type("pole_godzina1", "07:30");
    user.press("Esc");
    EXPECT_FALSE(user.is_open("graf_dnia"));
    EXPECT_EQ(day_of(*month(2026, 3, "P", 9), 18).from, "08:00");  // as the calendar made it
}

TEST_F(CalendarTest, TheRunTakesTheTickedWeekdaysAndKeepsTheHoursInBounds) {
    schedule::WorkingDays sunday = schedule::proposed_working_days(ctx, Date(2026, 3, 22), "P", 7);
    EXPECT_EQ(sunday.kind, "S");
    EXPECT_EQ(sunday.days, 1);
    EXPECT_EQ(sunday.from, "00:00");
    schedule::save_working_days(ctx, "P", 7, sunday);
    EXPECT_EQ(day_of(*month(2026, 3, "P", 7), 22), (CalendarDay{"S", "00:00", "00:00"}));

    schedule::WorkingDays weekdays{Date(2026, 3, 16), "R", "", "", 14, {true, true, true, true, true, false, false}};
    schedule::save_working_days(ctx, "P", 8, weekdays);
    const FreeDay written = *month(2026, 3, "P", 8);
    int changed = 0;
    for (int day = 16; day <= 29; ++day) changed += day_of(written, day) == CalendarDay{"R", "00:00", "00:01"};
    EXPECT_EQ(changed, 10);
    EXPECT_EQ(day_of(written, 21).kind, "W");
    EXPECT_EQ(day_of(written, 2), (CalendarDay{"R", "08:00", "16:00"}));  // the rest of a new month is whole

    schedule::WorkingDays free{Date(2026, 3, 17), "W", "09:00", "17:00", 1, {false, true}};
    schedule::save_working_days(ctx, "P", 8, free);
    EXPECT_EQ(day_of(*month(2026, 3, "P", 8), 17), (CalendarDay{"W", "00:00", "00:00"}));

    // An hour that is no time of day is refused rather than stored, where the calendar would show it and the
    // schedule could not read it (an obvious fault).
    schedule::WorkingDays wrong{Date(2026, 3, 18), "R", "09:75", "17:00", 1, {false, false, true}};
    EXPECT_THROW(schedule::save_working_days(ctx, "P", 8, wrong), Refusal);
    EXPECT_EQ(day_of(*month(2026, 3, "P", 8), 18), (CalendarDay{"R", "00:00", "00:01"}));
}

}  // namespace vuk::test

#include "kit/sample/sample_site.h"

namespace vuk::test {

using SampleCalendar = WithUser<SampleSiteTest>;

TEST_F(SampleCalendar, AMechanicsMonthWithHisHours) {
    const int mechanic = sample::mechanics[0];
    const CalendarPage shown = schedule::calendar_page(ctx, {test_moment.date(), 30, "P", mechanic});
    int bars = 0;
    for (const auto& cell : shown.cells) bars += static_cast<int>(cell.bars.size());
    EXPECT_GT(bars, 0);
    user.start([&] { screens::kalend(ctx, {.from = test_moment.date(), .days = 30, .owner = mechanic}); });
    EXPECT_TRUE(user.title().contains(" - "));  // the employee's name and position
    user.photograph("przyklad");
}

}  // namespace vuk::test
