/*
 * Checks the month calendar of the schedule: which days its grid spans, how bookings and working
 * hours become a count, a load and colours, and how free days and badly shaped times are stored.
 * The tests write rows through the fixture's helpers and then ask for one day's cell, for which
 * the whole month is worked out anew from the tables. A cell is therefore a snapshot: rows added
 * later show up only after another request. Free days are also read straight from the stored month
 * row, to see what was saved and not just what is drawn.
 */
#include "schedule/rules/month_schedule.h"

#include "kit/site/screen_test.h"
#include "lib/login.h"
#include "lib/work_calendar.h"
#include "schedule/forms/month/month_grid.h"
#include "schema/vuk/crm.h"
#include "schema/vuk/day_inf.h"
#include "schema/vuk/grafik.h"
#include "schema/vuk/schedul.h"
#include "screens/schedule.h"

namespace vuk::test {

namespace {

const Date today = test_moment.date();  // a Monday

struct MonthSchedule : ScreenTest {
    // Plate and client are the same on each row, so bookings differ just by the arguments. Rows
    // meant as one visit must be given the same start and the same registration moment.
    Schedul book(Date day, int number, const QString& start, int minutes, DateTime registered = test_moment,
                 const QString& kind = "") {
        return add<Schedul>([&](Schedul& row) {
            row.data = day;
            row.pracownik = number;
            row.godzina = start;
            row.czas = minutes;
            row.time_rej = registered;
            row.typ_zap = kind;
            row.oznaczenie = "WA 1";
            row.klient = 7;
            row.kln_opis = "Nowak Jan";
        });
    }
    void hours(Date day, int number, int minutes, const QString& start = "08:00") {
        add<Grafik>([&](Grafik& row) {
            row.data = day;
            row.pracownik = number;
            row.godzina = start;
            row.czas = minutes;
        });
    }
    // Asks for the month the day itself lies in, so neighbouring months' cells are not searched
    // for it. A day that is missing fails the test and yields a default cell, so the checks after
    // it still run.
    schedule::MonthDay day_of(Date day, schedule::MonthMode mode = schedule::MonthMode::Schedule, int group = 1) {
        for (const auto& cell : schedule::month_schedule(ctx, day.year(), day.month(), mode, group).days) {
            if (cell.day == day) return cell;
        }
        ADD_FAILURE() << "not in the grid";
        return {};
    }
    // Needs a stored row for the month, since the first match is dereferenced unchecked. The vuk::
    // prefix is required because the fixture's own day_of hides the free function of that name.
    QString kind_of(Date day) {
        return vuk::day_of(*ctx.table<FreeDay>().match(FreeDay::by::free_day, {day.year(), day.month()}).first(),
                           day.day())
            .kind;
    }
    // The row stays in the table and just gets a cancellation time, so the calendar has to leave
    // it out by itself.
    void cancel(const Schedul& row) {
        change(row, [](Schedul& cancelled) { cancelled.time_sks = test_moment; });
    }
};

}  // namespace

TEST_F(MonthSchedule, TheGridRunsFromSundayToSaturdayOverSixWeeks) {
    const auto march = schedule::month_schedule(ctx, 2023, 3, schedule::MonthMode::Schedule, 1);
    // Six weeks of seven days. Five weeks from 26 February would already reach 1 April, so the
    // sixth is there although March does not need it.
    ASSERT_EQ(march.days.size(), 42u);
    EXPECT_EQ(march.days.front().day, Date(2023, 2, 26));
    EXPECT_EQ(march.days.back().day, Date(2023, 4, 8));
    EXPECT_FALSE(march.days.front().in_month);
    EXPECT_EQ(schedule::grid_start(2026, 3), Date(2026, 3, 1));  // the 1st is a Sunday
}

TEST_F(MonthSchedule, AVisitOnSeveralWorkstationsCountsOnceWithItsMinutesOnce) {
    const DateTime saved = test_moment - 3600;
    // One visit on three workstations: the same start, registration moment and client.
    for (int number : {1, 2, 3}) book(today, number, "08:00", 120, saved);
    for (int number = 1; number <= 5; ++number) hours(today, number, 480);
    hours(today, 23, 480);    // another schedule's workstation
    hours(today, 1001, 480);  // an adviser
    book(today, 1001, "08:00", 30, test_moment, "P");
    const auto cell = day_of(today);
    EXPECT_EQ(cell.count, 1);
    // 120 booked minutes of 5 * 480 = 2400 give 5%. Counting each workstation's row would give 360
    // of 2400, 15%, and taking in the hours of 23 and 1001 would give 120 of 3360, 4%.
    EXPECT_EQ(cell.load_text(), "5%");
    EXPECT_EQ(cell.counter(), "  1 ");
    // A day of one digit is padded with a space to two characters.
    EXPECT_EQ(day_of(today - 11).day_label(), " 5");
    EXPECT_EQ(cell.day_label(), "16");
    EXPECT_EQ(cell.counter_colour(), QColor(255, 0, 0));
    EXPECT_TRUE(cell.tooltip.startsWith("-> 08:00 , czas: 120, WA 1, [7] - Nowak Jan"));
    EXPECT_EQ(day_of(today, schedule::MonthMode::Schedule, 2).count, 0);
}

TEST_F(MonthSchedule, LoadFiguresAndTheirColours) {
    struct Case {
        int booked, working;
        QString text;
        bool red;
    };
    // The figure turns red above 80%, not at it. 1000 of 90 minutes is over 1100%, which is shown
    // as a mark instead of a number.
    const Case cases[] = {{1000, 90, "q...!", true},
                          {80, 100, "80%", false},
                          {81, 100, "81%", true},
                          {1, 200, "1%", false}};  // 0.5 % rounds up
    Date day = today + 1;
    for (const Case& c : cases) {
        book(day, 4, "09:00", c.booked);
        hours(day, 4, c.working);
        const auto cell = day_of(day);
        EXPECT_EQ(cell.load_text(), c.text) << c.booked;
        EXPECT_EQ(cell.load_colour() == QColor(255, 0, 0), c.red) << c.booked;
        // Each case gets a day of its own, otherwise its minutes would add to those of the case
        // before.
        day = day + 1;
    }
    book(day, 4, "09:00", 60);
    EXPECT_EQ(day_of(day).load_text(), "");  // bookings without working hours
    // The reverse case: working hours without a booking leave the counter empty, not zero.
    hours(day + 1, 4, 480);
    EXPECT_EQ(day_of(day + 1).counter(), "");
}

TEST_F(MonthSchedule, CancelledRowsAndPastDays) {
    cancel(book(today, 1, "08:00", 60));
    EXPECT_EQ(day_of(today).count, 0);
    // The first row of the run is cancelled, another is not: a visit, but without minutes.
    const DateTime saved = test_moment - 60;
    // The minutes come from the run's first row, here the cancelled one, so the load is 0 of 480.
    // Had the second row's 90 minutes counted, it would be 19%.
    cancel(book(today, 2, "10:00", 90, saved));
    book(today, 3, "10:00", 90, saved);
    hours(today, 2, 480);
    const auto cell = day_of(today);
    EXPECT_EQ(cell.count, 1);
    EXPECT_EQ(cell.load_text(), "0%");
    book(today - 1, 1, "08:00", 60);
    // A visit on a past day is counted in black, while today's counter is red.
    EXPECT_EQ(day_of(today - 1).counter_colour(), QColor(Qt::black));
}

TEST_F(MonthSchedule, TheCrmCalendarCountsEveryTaskAndMarksThoseToDo) {
    // Both tasks count towards the day but neither is open, so the counter stays black. This mode
    // has no load figure.
    for (const QString status : {"OLD", "DEL"}) {
        add<Crm>([&](Crm& task) {
            task.termin = today;
            task.termin_g = "09:00";
            task.status = status;
        });
    }
    auto cell = day_of(today, schedule::MonthMode::Crm);
    EXPECT_EQ(cell.count, 2);
    EXPECT_EQ(cell.counter_colour(), QColor(Qt::black));
    EXPECT_FALSE(cell.load);
    add<Crm>([&](Crm& task) {
        task.termin = today;
        task.status = "AKT";
        task.kontrahent = 5;
        task.ktr_opis = "Kowal";
    });
    cell = day_of(today, schedule::MonthMode::Crm);
    EXPECT_EQ(cell.open, 1);
    EXPECT_TRUE(cell.tooltip.contains(" AKT, [5] - Kowal"));
}

TEST_F(MonthSchedule, MonthsGetTheScheduleCalendarAndADayTurnsFreeAndBack) {
    const Date christmas(2026, 12, 25);
    EXPECT_TRUE(day_of(christmas).free);
    EXPECT_TRUE(day_of(christmas + 1).free);
    EXPECT_FALSE(day_of(Date(2026, 12, 24)).free);
    // 26 December 2026 is a Saturday too and is free, so it is the holiday that frees it: an
    // ordinary Saturday keeps the kind "R".
    EXPECT_EQ(kind_of(Date(2026, 12, 19)), "R");  // a Saturday

    // A month row that was made before, holding only the year and the month, is not filled in.
    add<FreeDay>([](FreeDay& row) {
        row.rok = 2027;
        row.miesiac = 2;
    });
    EXPECT_FALSE(day_of(Date(2027, 2, 7)).free);  // a Sunday

    const Date holiday(2026, 4, 5);
    add<FreeDay>([&](FreeDay& row) {
        row.rok = 2026;
        row.miesiac = 4;
        set_day(row, 5, {"S", "00:00", "00:00"});
    });
    schedule::toggle_free_day(ctx, holiday);
    // A day of any kind but "W" is expected to turn into "W", and "W" into "R". The "S" it began
    // with does not come back after two turns.
    EXPECT_EQ(kind_of(holiday), "W");
    schedule::toggle_free_day(ctx, holiday);
    EXPECT_EQ(kind_of(holiday), "R");
    // Both turns changed the month's existing row; a second row for April would make the lookup by
    // year and month ambiguous.
    EXPECT_EQ(ctx.table<FreeDay>().match(FreeDay::by::free_day, {2026, 4}).count(), 1);
}

TEST_F(MonthSchedule, TodayIsGreenUnlessFreeAndANoteFramesTheDay) {
    add<DayInf>([](DayInf& note) {
        note.data = today;
        note.info = "Szkolenie";
    });
    auto cell = day_of(today);
    EXPECT_TRUE(cell.noted);
    EXPECT_EQ(cell.background(), QColor(0, 255, 0));
    schedule::toggle_free_day(ctx, today);
    // Being free outranks being today: grey replaces the green.
    EXPECT_EQ(day_of(today).background(), QColor(128, 128, 128));
}

TEST_F(MonthSchedule, TheCalendarCheckPutsTimesIntoShape) {
    struct Case {
        QString start;
        int minutes;
        QString booking;
        int booking_minutes;
        QString hours;
    };
    // Bookings may start up to 22:00: 22:30 is moved to 21:50 and cut to 5 minutes, though as
    // working hours it stands. 23:45 is too late for both. 05:00 is raised to 06:00, and a
    // negative length becomes 5 minutes.
    const Case cases[] = {
        {" 8:00", 30, "08:00", 30, "08:00"}, {"08.30", 30, "08:30", 30, "08:30"}, {"22:30", 60, "21:50", 5, "22:30"},
        {"22:00", 60, "22:00", 60, "22:00"}, {"23:45", 60, "21:50", 5, "21:50"},  {"05:00", -10, "06:00", 5, "06:00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(schedule::repaired_booking_time(c.start, c.minutes), std::pair(c.booking, c.booking_minutes))
            << c.start;
        EXPECT_EQ(schedule::repaired_working_time(c.start, c.minutes).first, c.hours) << c.start;
    }
    const Schedul late = book(today, 1, "22:30", 60);
    // An obvious fault kept out: the hours dialog sets working hours as late as 23:30, and the check would cut such
    // a valid shift to five minutes at 21:50, so for working hours the latest start is 23:30, not 22:00.
    hours(today, 1, 60, "23:00");
    // Day 4 has an unpadded opening and a closing that is too late, while day 5 is in order and
    // must come through unchanged.
    add<FreeDay>([](FreeDay& row) {
        row.rok = 2026;
        row.miesiac = 5;
        set_day(row, 4, {"R", " 7:00", "23:00"});
        set_day(row, 5, {"R", "08:00", "16:00"});
    });
    const auto repair = schedule::check_calendar(ctx);
    EXPECT_EQ(repair.bookings, 1);
    EXPECT_EQ(repair.hours, 0);
    EXPECT_EQ(repair.months, 1);
    // The copy in late was taken before the check and still says 22:30, so the row is read again.
    EXPECT_EQ(fresh(late).godzina, "21:50");
    const FreeDay may = *ctx.table<FreeDay>().match(FreeDay::by::free_day, {2026, 5}).first();
    EXPECT_EQ(vuk::day_of(may, 4), (CalendarDay{"R", "07:00", "21:00"}));
    EXPECT_EQ(vuk::day_of(may, 5), (CalendarDay{"R", "08:00", "16:00"}));
}

}  // namespace vuk::test
