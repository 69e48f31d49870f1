/*
 * Checks the rules of the time clock without its form: how a scan is read, what each scan writes
 * and what the terminal answers. One Terminal value carries the state from scan to scan, and every
 * answer is a Step with the prompt, the texts to show and the delay until the reset. A working day
 * has its own row under code 999000, and orders and breaks are further rows beside it. An empty
 * stop time means that the row is still running, and most of the tests turn on which rows get
 * closed and with what time.
 */
#include "worktime/rules/terminal.h"

#include "kit/site/rows.h"
#include "kit/site/site.h"
#include "schema/vuk/lista_zl.h"
#include "schema/vuk/prac.h"
#include "schema/vuk/zlecenia.h"

namespace vuk::test {

namespace {

using worktime::Step;
using worktime::Terminal;

// Worker 12 is a mechanic and worker 30 belongs to the car wash, for whom other rules hold. The
// tables start without any clock rows, so each test has to clock its workers in.
struct ClockTerminal : SiteTest {
    ClockTerminal() {
        add_employee(*this, 12, "Tomasz", "Mazur", "M");
        add_employee(*this, 30, "Olek", "Myjek", "J");
        order = add<Zlecenia>([](Zlecenia& row) {
            row.pozycja = 123;
            row.zlecenie = 9991;
            row.status = "N";
            row.data = Date(2026, 3, 14);
        });
    }

    void at(int hour, int minute, int second = 0, Date day = test_moment.date()) {
        ctx.clock.set(DateTime(day, hour, minute, second));
    }
    /// One scan after another, each as the terminal sees it.
    Step scan(const QString& input) { return worktime::enter(ctx, terminal, input); }
    // Starts from a reset, so nothing left from an earlier scan matters, and returns the answer to
    // the second scan alone. Worker 12 becomes 00000125: three zeros, four digits of the number
    // and a last digit that is not checked. The number must therefore fit in four digits.
    Step scan_as(int worker, const QString& input) {
        worktime::reset(ctx, terminal);
        scan(QString("000%1").arg(worker, 4, 10, QChar('0')) + "5");
        return scan(input);
    }
    std::vector<ListaZl> rows() const { return ctx.table<ListaZl>().order_by(ListaZl::by::lista_z3).all(); }
    // Writes a row past the terminal's rules, for states that scanning would not produce, such as
    // a day left open. Without a stop time the row is still running.
    ListaZl add_row(int number, Date day, const QString& start, const QString& stop = {}, int worker = 12) {
        return add<ListaZl>([&](ListaZl& row) {
            row.zlecenie = number;
            row.mechanik = worker;
            row.dnia = day;
            row.start = start;
            row.stop = stop;
        });
    }

    Terminal terminal;
    Zlecenia order;
};

}  // namespace

// What a card means depends on what the terminal expects. An eight-digit card gives its number
// without the last digit: 10099913 as an order is 009991 after the first digit, thus 9991. No
// number at all comes back for a card of the wrong sort.
TEST(ClockCards, AreReadByPositionAndNeverChecked) {
    using worktime::Expecting;
    using worktime::read_scan;
    struct Case {
        Expecting state;
        QString input;
        std::optional<qint64> number;
    };
    const Case cases[] = {
        {Expecting::Worker, "00000127", 12},     // a worker card; the check digit is not looked at
        {Expecting::Worker, "12", 12},           // typed by hand
        {Expecting::Order, "10099913", 9991},    // an order card of station 1
        {Expecting::Order, "99990054", 999005},  // a code card
        {Expecting::Order, "999005", 999005},
        {Expecting::Order, "01234567", 1234567},  // begins with 0: taken whole
        {Expecting::Operation, "91000031", 3},
        {Expecting::Operation, "91000999", 99},
        {Expecting::Operation, "", 0},
        {Expecting::Operation, "150", 150},
        {Expecting::Worker, "90000003", std::nullopt},
        {Expecting::Operation, "00000000", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(read_scan(c.state, c.input), c.number) << c.input;
}

TEST_F(ClockTerminal, ADayOfOneMechanic) {
    at(7, 0);
    EXPECT_EQ(scan("00000127").prompt, "podaj numer zlecenia lub wciśnij esc...");
    // An order needs a running day, so it is refused before the clock-in, and the worker has to
    // start again from his own card.
    EXPECT_EQ(scan("10099913").prompt, "nie jesteś zalogowany w systemie, użyj kodu 999000");

    const Step clocked_in = scan_as(12, "99990004");
    EXPECT_EQ(clocked_in.prompt, "zapis...");
    EXPECT_EQ(clocked_in.reset, 500ms);
    EXPECT_TRUE(clocked_in.info->endsWith("\npoczątek pracy"));

    at(7, 10);
    const Step asked = scan_as(12, "10099913");
    EXPECT_EQ(asked.prompt, "podaj numer czynności lub wciśnij esc...");
    EXPECT_TRUE(asked.info->contains("Zlecenie nr: [9991] z dnia: 2026.03.14")) << *asked.info;
    EXPECT_TRUE(asked.info->endsWith("B R A K"));
    // The operation is the third scan of the same chain, so it goes through scan: scan_as would
    // reset the terminal and lose the order.
    EXPECT_EQ(scan("91000021").prompt, "zapis...");
    // The first work on an order also changes the order itself: its state, its starting hour and
    // its date.
    EXPECT_EQ(fresh(order).stat_obs, "O");
    EXPECT_EQ(fresh(order).godz_start, "07:10");
    EXPECT_EQ(fresh(order).termin, Date(2026, 3, 16));

    at(8, 0);
    // A break cannot begin while an order is running. The answer names the order that has to be
    // stopped, and it stays on the screen for 4 seconds instead of half a second.
    const Step refused = scan_as(12, "99990054");
    EXPECT_EQ(refused.prompt, "najpierw zakończ inne zlecenia...");
    EXPECT_EQ(refused.reset, 4s);
    EXPECT_EQ(*refused.info, "  9991");

    at(9, 30);
    EXPECT_EQ(scan_as(12, "10099913").prompt, "zapis...");  // the same order again stops it, whatever operation
    EXPECT_EQ(scan_as(12, "99990054").prompt, "zapis...");
    at(15, 0);
    EXPECT_EQ(scan_as(12, "99990004").prompt, "zapis...");  // clock-out stops the breakfast too

    // The breakfast begins at 09:30 when the order has been stopped, and the clock-out at 15:00
    // closes both the breakfast and the day, so no row stays open.
    const auto day = rows();
    ASSERT_EQ(day.size(), 3u);
    EXPECT_EQ((std::tuple(day[0].zlecenie, day[0].start, day[0].stop)), std::tuple(999000, "07:00:00", "15:00:00"));
    EXPECT_EQ((std::tuple(day[1].zlecenie, day[1].czynnosc, day[1].stop)), std::tuple(9991, 2, "09:30:00"));
    EXPECT_EQ((std::tuple(day[2].zlecenie, day[2].start, day[2].stop)), std::tuple(999005, "09:30:00", "15:00:00"));
    EXPECT_EQ(day[1].kod_zlec, 9991);
    EXPECT_EQ(day[1].kod_mech, 12);
}

TEST_F(ClockTerminal, RefusesWhatItCannotRegister) {
    at(7, 0);
    // The worker is clocked in first, so that each refusal below comes from the input and not from
    // a missing clock-in.
    scan_as(12, "999000");
    struct Case {
        QString input;
        QString message;
    };
    change(order, [](Zlecenia& row) { row.stat_obs = "Z"; });
    add<Zlecenia>([](Zlecenia& row) {
        row.zlecenie = 999050;
        row.status = "N";
    });
    const Case cases[] = {
        {"00000000", ""},  // the reset card
        {"4567", "nieznany numer zlecenia"},
        {"999011", "nieznany numer zlecenia"},
        {"999050", "nieobsługiwany kod czasu nieproduktywnego (999050)"},  // an order cannot have a code's number
        {"9991", "nic z tego, obsługa tego zlecenia została już zakończona..."},
    };
    for (const Case& c : cases) EXPECT_EQ(scan_as(12, c.input).prompt, c.message) << c.input;
    worktime::reset(ctx, terminal);
    EXPECT_EQ(scan("99").prompt, "nieznany kod pracownika");
    // The single row is the clock-in: none of the refused scans has written anything.
    EXPECT_EQ(rows().size(), 1u);
}

TEST_F(ClockTerminal, TheCarWashOnlyWashes) {
    at(7, 0);
    scan_as(30, "999000");
    // The order is finished on purpose. A car-wash worker may still register on it, while the
    // mechanic at the end of the test is turned away.
    change(order, [](Zlecenia& row) { row.stat_obs = "Z"; });
    scan_as(30, "9991");
    const Step refused = scan("5");
    EXPECT_EQ(refused.prompt, "reset...");
    EXPECT_EQ(refused.box, (Message{"Dopuszczalny dla myjni kod czynności to '99'", "Nic z tego...", 2s}));
    at(7, 5);
    scan_as(30, "9991");
    EXPECT_EQ(scan("91000999").prompt, "zapis...");
    const ListaZl washed = rows().back();
    // A wash is a moment and not an interval: its row starts and stops at the same time, and the
    // order keeps who washed and when.
    EXPECT_EQ((std::tuple(washed.czynnosc, washed.start, washed.stop)), std::tuple(99, "07:05:00", "07:05:00"));
    EXPECT_EQ(fresh(order).prac_myj, 30);
    EXPECT_EQ(fresh(order).time_myj, DateTime(test_moment.date(), 7, 5));

    scan_as(12, "999000");
    // Finished, and he is no car-wash worker.
    EXPECT_EQ(scan_as(12, "9991").prompt, "nic z tego, obsługa tego zlecenia została już zakończona...");
}

TEST_F(ClockTerminal, ShowsTheTurnoverEvenToOneWhoIsNotIn) {
    // The card holds code 999101. There was no clock-in, and the answer sets no delay, since it
    // stays until a key is pressed.
    const Step turnover = scan_as(12, "99991012");
    EXPECT_TRUE(turnover.waits_for_key);
    EXPECT_FALSE(turnover.reset);
    EXPECT_TRUE(turnover.registrations->startsWith("Pracownik: [12]")) << *turnover.registrations;
    EXPECT_TRUE(turnover.registrations->contains("Analiza obrotów w okresie:\n - od: 2026.03.16"));
    EXPECT_TRUE(rows().empty());
}

TEST_F(ClockTerminal, AnOperationAbove99IsNoWash) {
    at(7, 0);
    scan_as(12, "999000");
    scan_as(12, "9991");
    scan("150");
    // The 150 is stored as 99, the number of the wash, yet the row stays open and the order gets
    // no washer, unlike after a real 99.
    EXPECT_EQ(rows().back().czynnosc, 99);
    EXPECT_EQ(rows().back().stop, "");
    EXPECT_EQ(fresh(order).prac_myj, 0);
}

// The start-up on Tuesday closes the open rows of Monday and Saturday at the end of their own day,
// and leaves Friday's row and today's as they are.
TEST_F(ClockTerminal, ClosesEarlierDaysAtStartAndTodayAtTheDayClose) {
    const Date tuesday = Date(2026, 3, 17);
    add_row(999000, tuesday - 1, "07:00:00");  // Monday
    add_row(9991, tuesday - 3, "08:00:00");    // Saturday
    add_row(999000, tuesday - 4, "07:00:00");  // Friday stays
    add_row(999000, tuesday, "06:00:00");
    at(6, 30, 0, tuesday);
    EXPECT_EQ(worktime::close_earlier_days(ctx), 2);
    QStringList stops;
    for (const ListaZl& row : rows()) stops << row.stop;
    // The rows come back by date, so the stops stand for Friday, Saturday, Monday and Tuesday.
    EXPECT_EQ(stops, (QStringList{"", "23:59:59", "23:59:59", ""}));

    at(23, 59, 0, tuesday);
    // The close of the day takes today's row only. Friday's is still open and is not counted,
    // hence 1.
    EXPECT_EQ(worktime::close_day(ctx), 1);
    EXPECT_EQ(rows().back().stop, "23:59:00");
}

// A row left open on an earlier day must not be closed with today's time, nor take a morning clock-in for a
// clock-out: a row holds one date, so today's time would give it an interval that ends before it began, or one of
// several days on one date (a plainly wrong record of the worker's time). It is closed at the end of its own day, as
// the start-up closes such rows.
TEST_F(ClockTerminal, ARowOfAnEarlierDayIsClosedAsOfItsOwnDay) {
    const ListaZl yesterday = add_row(999000, test_moment.date() - 1, "07:00:00");
    const ListaZl on_order = add_row(9991, test_moment.date() - 1, "08:00:00");
    at(7, 0);
    EXPECT_EQ(scan_as(12, "999000").prompt, "zapis...");
    EXPECT_EQ(fresh(yesterday).stop, "23:59:59");
    // The two old rows and a new one: the scan of 999000 was taken as a clock-in, although
    // yesterday's day row was still open.
    ASSERT_EQ(rows().size(), 3u);
    EXPECT_EQ(rows().back().stop, "");  // today's day row runs

    at(7, 30);
    // Had yesterday's row counted as running, the same order scanned again would have stopped it.
    // The question for the operation shows that new work is being started.
    EXPECT_EQ(scan_as(12, "9991").prompt, "podaj numer czynności lub wciśnij esc...");
    EXPECT_EQ(fresh(on_order).stop, "23:59:59");
}

TEST_F(ClockTerminal, ShowsWhoIsPresentAndTheNewestFirst) {
    at(7, 0);
    scan_as(12, "999000");
    at(7, 10);
    scan_as(12, "999002");
    const Step idle = worktime::reset(ctx, terminal);
    // The list of those present gives the start of the day, 07:00, and not that of the break begun
    // at 07:10, which comes first among the registrations.
    EXPECT_EQ(*idle.info, "2026.03.16 - obecni w pracy:\n\n[12]  Mazur Tomasz  od: 07:00:00");
    EXPECT_TRUE(
        idle.registrations->startsWith("Mechanik: [0012]  Mazur Tomasz\nKod czynności: [999002]  "
                                       "(przerwa na papierosa)\nDnia: 2026.03.16 czas rozpoczęcia: 07:10:00\n"))
        << *idle.registrations;

    // Without a row of today, the last eleven of a table of more than ten.
    at(7, 0, 0, test_moment.date() + 1);
    // The clock now stands on the next day, so neither these rows nor those scanned above are of
    // today, and there are more of them than the terminal shows.
    for (int n = 0; n < 23; ++n) add_row(999001, test_moment.date() - 1, "12:00:00", "12:01:00");
    EXPECT_EQ(worktime::reset(ctx, terminal).registrations->count("Mechanik:"), 11);
}

}  // namespace vuk::test
