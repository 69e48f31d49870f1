/*
 * Checks the rules that turn a day's rows into a drawable schedule, by comparing the colours,
 * captions, percentages and minutes they return, without opening a window. Small builders make
 * rows with plain defaults, and the tests then alter the fields they are about. The fixture holds
 * the settings and the day frame, which draw passes to workstation_view together with the columns.
 * A change to either one affects every later draw in that test, so the order of statements
 * matters. The adviser view, the day window, the opening hours and the current-time line are
 * called directly.
 */
#include "schedule/rules/day_layout.h"

#include "kit/base/testing.h"

namespace vuk::test {

using namespace schedule;

namespace {

// The day of the month matters: the opening-hours test fills od_16 and do_16, which working_day
// reads for this date.
const Date day{2026, 3, 16};

// The status goes into typ, not into row.status, which the stripe test sets by itself.
DayBooking booking(const QString& start, int minutes, const QString& status = "0") {
    static int next = 0;
    DayBooking one;
    // The counter runs on through the whole test process, so bookings in one plan never share a
    // recno, but no test can count on a particular number.
    one.row.recno = ++next;
    one.row.data = day;
    one.row.godzina = start;
    one.row.czas = minutes;
    one.row.typ = status;
    one.row.oznaczenie = "WA 12345";
    one.row.klient = 17;
    one.row.kln_opis = "Nowak Jan";
    one.row.opis = "Przegląd";
    // The adviser test lowers this to 2 to get the red shadow of an incomplete visit.
    one.visit_rows = 3;
    return one;
}

Grafik hours(const QString& start, int minutes) {
    Grafik row;
    row.data = day;
    row.godzina = start;
    row.czas = minutes;
    return row;
}

Zlecenia order(const QString& status, const QString& handling = {}) {
    Zlecenia one;
    one.status = status;
    one.stat_obs = handling;
    return one;
}

// GoogleTest builds a new fixture for each test, so changed settings never leak into the next one.
// The start state is two workstations in schedule 1, a 06:00-22:00 axis, 10:00 as the present
// time, and opening hours of 480 minutes from 08:00.
struct DayLayout : testing::Test {
    DayLayout() {
        settings.grf_ile[1] = 2;
        frame.day = day;
        frame.axis = {6 * 60, 22 * 60};
        frame.now = DateTime(day, 10);
        frame.opening = {8 * 60, 480};
    }
    // Columns are taken by value because their numbers are overwritten with those of the
    // workstations in use, by position. The constructor sets up two workstations, so pass at most
    // two columns: beyond that, resize would add default-made workstations.
    WorkstationView draw(std::vector<ColumnDay> columns) {
        std::vector<Workstation> shown = used_workstations(settings, 1);
        shown.resize(columns.size());
        for (std::size_t index = 0; index < columns.size(); ++index) columns[index].number = shown[index].number;
        return workstation_view(settings, frame, shown, columns);
    }
    // Puts a 07:00-07:30 booking first and returns the colour of the one under test, at index 1. A
    // booking that starts at 07:10 therefore overlaps, and one at 12:00 does not.
    QColor colour_of(const DayBooking& one, int at = 0) {
        return draw({{.bookings = {booking("07:00", 30), one}}}).plan.columns[0].frames[at == 0 ? 1 : at].colour;
    }

    GrfSettings settings;
    DayFrame frame;
};

}  // namespace

TEST_F(DayLayout, ABookingOverlapsWhenItsTopLiesAboveTheBarBeforeByMoreThanTheTolerance) {
    // The bar before ends at 10:00. A start at 09:58 lies two minutes above that end and is
    // tolerated; 09:57 lies three above and turns red. The earlier bar of the two keeps its
    // colour.
    const std::vector<std::pair<QString, bool>> cases{{"09:58", false}, {"09:57", true}, {"10:30", false}};
    for (const auto& [start, red] : cases) {
        const auto view = draw({{.bookings = {booking("09:00", 60), booking(start, 30)}}});
        EXPECT_EQ(view.plan.columns[0].frames[1].colour == QColor(255, 0, 0), red) << start;
        EXPECT_NE(view.plan.columns[0].frames[0].colour, QColor(255, 0, 0));
    }
    frame.pixels_per_minute = 0.5;  // two minutes make one pixel
    // The tolerance is in pixels, not minutes: 09:56 is four minutes above the end, yet only two
    // pixels at this scale, so it is not red, although three minutes were too many before.
    const auto scaled = draw({{.bookings = {booking("09:00", 60), booking("09:56", 30)}}});
    EXPECT_NE(scaled.plan.columns[0].frames[1].colour, QColor(255, 0, 0));
}

TEST_F(DayLayout, TheWorkOrderDecidesTheColourAfterTheStatus) {
    // The overlap is deliberate: it shows that the colours taken from the order win over the red
    // of an overlap.
    DayBooking closed = booking("07:10", 30, "2");  // overlapping too
    closed.row.zlecenie = 1005;
    closed.row.pozycja = 7;
    closed.order = order("Z");
    EXPECT_EQ(colour_of(closed), QColor(240, 240, 240));

    DayBooking working = closed;
    working.order = order("N", "O");
    EXPECT_EQ(colour_of(working), QColor(255, 255, 0));
    // The row keeps its order number 1005, so this is a booking whose order is missing, not one
    // without an order.
    working.order.reset();  // an order that is not found counts as not started
    EXPECT_EQ(colour_of(working), QColor(255, 128, 0));

    // From here on the order's state no longer decides: the same "N" and "O" that gave yellow
    // above now leave the colour of status "2". The cases above need the setting untouched, so
    // they must stay before this line.
    settings.grf_aut[1] = "N";
    DayBooking plain = booking("12:00", 30, "2");
    plain.row.zlecenie = 1005;
    plain.row.pozycja = 7;
    plain.order = order("N", "O");
    EXPECT_EQ(colour_of(plain), QColor(143, 188, 143));
    plain.open_order = order("N");
    // This time stamp on the open order changes the colour even with the setting at "N", and also
    // rounds the frame.
    plain.open_order->time_myj = DateTime(day, 9);
    EXPECT_EQ(colour_of(plain), QColor(0, 255, 255));
    EXPECT_TRUE(draw({{.bookings = {plain}}}).plan.columns[0].frames[0].rounded);
}

TEST_F(DayLayout, LoadsCountWorkingAndBookedMinutes) {
    // Both columns work 480 minutes, 960 in all, against two openings of 480, hence 100%. Bookings
    // take 240 of the 960, hence 25%, while the first column alone has 240 of 480, or 50%.
    const auto half = draw({{.hours = {hours("08:00", 480)}, .bookings = {booking("08:00", 240)}},
                            {.hours = {hours("08:00", 480)}, .bookings = {}}});
    EXPECT_EQ(half.plan.columns[0].footer, "50%");
    EXPECT_FALSE(half.plan.columns[0].footer_alarm);
    EXPECT_EQ(half.plan.columns[1].footer, "0%");
    EXPECT_EQ(half.load, "100%  /  25%");

    // 390 of 480 minutes is 81.25%, shown as 81%, and enough to raise the alarm both in the column
    // and for the whole day.
    const auto busy = draw({{.hours = {hours("08:00", 480)}, .bookings = {booking("08:00", 390)}}});
    EXPECT_EQ(busy.plan.columns[0].footer, "81%");
    EXPECT_TRUE(busy.plan.columns[0].footer_alarm);
    EXPECT_TRUE(busy.load_alarm);
    EXPECT_EQ(busy.plan.columns[0].note, "100 %");

    // With no opening minutes there is nothing to divide the working time by, so the first
    // percentage is dropped and only the booked share, 240 of 480, remains.
    frame.opening.minutes = 0;
    EXPECT_EQ(draw({{.hours = {hours("08:00", 480)}, .bookings = {booking("08:00", 240)}}}).load, "50%");
}

TEST_F(DayLayout, LongerBookingsShowMoreCaptionLines) {
    DayBooking marked = booking("12:00", 90);
    marked.row.znak = "AB";
    // 45 and 46 minutes stand on either side of the limit: up to 45 the start is part of the
    // single line, from 46 the times get a second line. Both lengths round to 0.8 h.
    const auto view = draw({{.bookings = {booking("06:00", 45), booking("07:00", 46), booking("09:00", 60), marked}}});
    const auto& frames = view.plan.columns[0].frames;
    EXPECT_EQ(frames[0].lines, QStringList{"WA 12345 06:00  =0.8 h   (17-Nowak Jan) Przegląd"});
    // The extra parentheses keep the comma between the two strings from splitting the macro's
    // arguments.
    EXPECT_EQ(frames[1].lines, (QStringList{"WA 12345  =0.8 h   (17-Nowak Jan) Przegląd", "07:00 - 07:46"}));
    EXPECT_EQ(frames[2].lines.size(), 3);
    EXPECT_EQ(frames[3].lines.size(), 3);
    EXPECT_EQ(frames[3].marks, "AB");
    EXPECT_EQ(frames[0].marks, "");
}

TEST_F(DayLayout, TheDueFlagWarnsAsTheReleaseComesNear) {
    const auto flag_of = [&](const QString& due) {
        DayBooking one = booking("09:00", 30);
        one.row.zlecenie = 1005;
        one.open_order = order("N");
        one.open_order->termin = day;
        one.open_order->termin_g = due;
        // This local frame hides the fixture's, but draw still reads the fixture's, so moving the
        // present time further down takes effect here.
        const PlanFrame frame = draw({{.bookings = {one}}}).plan.columns[0].frames[0];
        return std::pair{frame.flag, frame.flag_colour};
    };
    // At 10:00 these are 90, 40 and 20 minutes ahead, and two hours overdue: white, yellow, red
    // and red again.
    EXPECT_EQ(flag_of("11:30"), std::pair(QString(" 11:30"), QColor(255, 255, 255)));
    EXPECT_EQ(flag_of("10:40").second, QColor(255, 255, 0));
    EXPECT_EQ(flag_of("10:20").second, QColor(255, 0, 0));
    EXPECT_EQ(flag_of("08:00").second, QColor(255, 0, 0));
    // Half a minute past a bound is past it.
    frame.now = DateTime(day, 10, 0, 30);
    // The seconds count: 60.5 minutes are left here, then 30.5 and 29.5, which places the limits
    // at 60 and 30 minutes.
    EXPECT_EQ(flag_of("11:01").second, QColor(255, 255, 255));
    EXPECT_EQ(flag_of("10:31").second, QColor(255, 255, 0));
    EXPECT_EQ(flag_of("10:30").second, QColor(255, 0, 0));
}

TEST_F(DayLayout, TheDueFlagAndTheConfirmedStripeHaveTheirOwnSizes) {
    DayBooking due = booking("09:00", 30);
    due.row.zlecenie = 1005;
    due.open_order = order("N");
    due.open_order->termin = day;
    due.open_order->termin_g = "11:30";
    EXPECT_EQ(draw({{.bookings = {due}}}).plan.columns[0].frames[0].flag_place, QRectF(-32, -7, 27, 11));

    // Half a pixel a planned minute, within 5 and 500; a fortieth of the pitch wide, one pixel at an adviser.
    frame.columns_width = 800;
    // Half of 3 is raised to 5, half of 61 is 30.5 and rounds to 31, and half of 1200 is cut to
    // 500.
    const std::vector<std::pair<int, double>> cases{{3, 5}, {61, 31}, {90, 45}, {1200, 500}};
    for (const auto& [minutes, height] : cases) {
        DayBooking confirmed = booking("08:00", minutes);
        confirmed.row.status = "P";
        // The empty second column is needed for the width: 800 pixels over two columns give a
        // pitch of 400, a fortieth of which is 10.
        const auto view = draw({{.bookings = {confirmed}}, {}});
        EXPECT_EQ(view.plan.columns[0].frames[0].stripe, QSizeF(10, height)) << minutes;
        EXPECT_EQ(adviser_view(settings, frame, {{.bookings = {confirmed}}}, {}, {}).plan.columns[0].frames[0].stripe,
                  QSizeF(1, height))
            << minutes;
    }
    EXPECT_TRUE(draw({{.bookings = {booking("08:00", 60)}}}).plan.columns[0].frames[0].stripe.isEmpty());
}

TEST_F(DayLayout, TheTooltipTellsTheVisitItsOrderAndItsStamps) {
    DayBooking one = booking("09:00", 90);
    one.row.wizyta = "2026031600042";
    one.row.uwagi = "klient czeka";
    one.row.osoba = "Anna";
    one.row.tel_osoba = "600100200";
    one.row.time_rej = DateTime(day, 8, 1, 2);
    one.registered_by = "  Ewa Kruk";
    one.client = "Jan Nowak";
    const QString tip = draw({{.bookings = {one}}}).plan.columns[0].frames[0].tooltip;
    // The client line uses the looked-up name, not the row's kln_opis. With no open order the
    // release date reads as undefined, and 09:00 plus 90 minutes gives the 10:30 end.
    EXPECT_EQ(tip,
              "Kod wizyty: 2026031600042\n\n"
              "09:00   WA 12345     Planowany czas: 1.5 godz.  tj.do: 10:30\n"
              "Przegląd\n---\nklient czeka\n"
              "Termin wydania: niezdefiniowany\n"
              "Klient: [17]   Jan Nowak\n"
              "Osoba do kontaktów: Anna  tel: 600100200\n\n" +
                  QString(30, u'~') + "\nZarejestrowano: 2026.03.16 08:01:02  Ewa Kruk");
}

TEST_F(DayLayout, TestVehiclesNameTheCarAndLeaveOutTheWorkshopsLines) {
    frame.sales = true;
    DayBooking one = booking("09:00", 30);
    one.row.pozycja = 7;
    one.vehicle = "Opel Astra";
    // The column's test vehicle takes precedence over the booking's own, so "Opel" must not turn
    // up anywhere in the tooltip.
    const auto view = draw({{.bookings = {one}, .test_vehicle = "Skoda Octavia RS"}});
    const QStringList tip = view.plan.columns[0].frames[0].tooltip.split(u'\n');
    EXPECT_EQ(tip[1], "Skoda Octavia RS");
    EXPECT_FALSE(tip.join(u'\n').contains("Termin wydania"));
    EXPECT_FALSE(tip.join(u'\n').contains("Opel"));
    EXPECT_EQ(view.caption, "Grafik [A] - rezerwacje - pojazdy testowe");
    EXPECT_EQ(view.plan.columns[0].footer, "");
    EXPECT_EQ(view.plan.columns[0].note, "");
}

TEST_F(DayLayout, TheWindowAndTheOpeningHoursFallBackToTheWholeDay) {
    // Three unusable windows: exactly four hours long, ending before it starts, and with an
    // unreadable time. Each gives 06:00-22:00, while 11:01 below, one minute over four hours, is
    // accepted.
    for (const auto& [from, to] :
         std::vector<std::pair<QString, QString>>{{"07:00", "11:00"}, {"15:00", "08:00"}, {"7:xx", "20:00"}}) {
        settings.grf_od = from;
        settings.grf_do = to;
        EXPECT_EQ(day_window(settings).from, 6 * 60) << from;
        EXPECT_EQ(day_window(settings).to, 22 * 60) << to;
    }
    settings.grf_od = "07:00";
    settings.grf_do = "11:01";
    EXPECT_EQ(day_window(settings).to, 11 * 60 + 1);
    // The window's last minute has a row of its own: 06:00-22:00 is 961 rows.
    settings.grf_od = "06:00";
    settings.grf_do = "22:00";
    EXPECT_EQ(day_window(settings).rows(), 961);
    EXPECT_DOUBLE_EQ(day_window(settings).share(22 * 60), 960.0 / 961);
    EXPECT_EQ(day_window(settings).minute_at(960.0 / 961), 22 * 60);

    const TimeAxis window{7 * 60, 20 * 60};
    EXPECT_EQ(working_day(std::nullopt, day, window).start, 7 * 60);
    EXPECT_EQ(working_day(std::nullopt, day, window).minutes, 13 * 60);
    FreeDay month;
    month.od_16 = "05:00";  // outside 06:00-22:00
    month.do_16 = "16:00";
    // Only the start is replaced; the end stays 16:00, so ten hours remain.
    EXPECT_EQ(working_day(month, day, {6 * 60, 22 * 60}).start, 6 * 60);
    EXPECT_EQ(working_day(month, day, {6 * 60, 22 * 60}).minutes, 10 * 60);
}

TEST_F(DayLayout, TheTimeLineStandsOnlyOnTodayWithinTheWindow) {
    EXPECT_EQ(now_line(frame), 10 * 60);
    // Before or after the window the line stays at the nearer edge instead of vanishing; only
    // another date removes it.
    frame.now = DateTime(day, 5, 30);
    EXPECT_EQ(now_line(frame), 6 * 60);
    frame.now = DateTime(day, 23);
    EXPECT_EQ(now_line(frame), 22 * 60);
    frame.now = DateTime(day + 1, 10);
    EXPECT_FALSE(now_line(frame));
}

TEST_F(DayLayout, AdvisersShowIncompleteVisitsAndTheMechanicsHours) {
    settings.grf_prc[1] = 80;
    settings.grf_naz[1] = "Kanał";
    DayBooking reception = booking("08:00", 30);
    reception.row.typ_zap = "P";
    reception.visit_rows = 2;
    DayBooking vip = booking("09:00", 30);
    vip.row.vip = 1;
    // Built without draw, since advisers have their own numbers, from 1001, which draw would
    // overwrite.
    const std::vector<ColumnDay> advisers{{.number = 1001, .bookings = {reception, vip}}, {.number = 1002}};
    const std::vector<ColumnDay> places{
        {.number = 1, .hours = {hours("08:00", 480)}, .bookings = {booking("08:00", 420)}},
        {.number = 2, .hours = {hours("08:00", 480)}}};
    const std::vector<Workstation> used = used_workstations(settings, 1);
    const AdviserView view = adviser_view(settings, frame, advisers, {used[0], used[1]}, places);

    EXPECT_EQ(view.caption, "Grafik [A] - rezerwacje - doradcy serwisowi");
    ASSERT_EQ(view.plan.columns.size(), 2);
    EXPECT_EQ(view.plan.columns[1].title, "Jan Sowa");
    const auto& frames = view.plan.columns[0].frames;
    EXPECT_EQ(frames[0].shadow, QColor(255, 0, 0));
    EXPECT_EQ(frames[0].letter, "P");
    EXPECT_TRUE(frames[0].tooltip.startsWith("Przyjęcie pojazdu, kod wizyty: "));
    EXPECT_EQ(frames[1].shadow, QColor(0, 0, 255));
    EXPECT_EQ(frames[1].lines, QStringList{"WA 12345 09:00  =30 min.   (17-Nowak Jan) Przegląd"});

    ASSERT_EQ(view.mechanics.size(), 2);
    const DayBar& bar = view.mechanics[0];
    EXPECT_EQ(bar.title, "[1]   Kanał");
    // 480 minutes at 80 % are 384, or 6.4 h. The 420 booked minutes are 7 h, so the rest is
    // negative and is shown as such.
    EXPECT_EQ(bar.note, "dostępne: 6.4 h,  pozostało: -0.6 h");
    // 614.4 minutes round to 614, and the band ends with the window, so it starts at 11:46.
    EXPECT_EQ(bar.bands[1].minutes, qRound(16 * 60 * 0.64));
    EXPECT_EQ(bar.bands[1].end(), 22 * 60);
    EXPECT_EQ(bar.bands[2].minutes, 0);
    EXPECT_EQ(bar.spans.size(), 1);
    EXPECT_TRUE(bar.hour_marks);
    // A row without bookings shows its working hours but no tick scale.
    EXPECT_FALSE(view.mechanics[1].hour_marks);
    EXPECT_EQ(view.mechanics[1].working.size(), 1);
}

}  // namespace vuk::test
