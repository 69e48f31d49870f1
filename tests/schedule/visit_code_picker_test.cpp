/*
 * Checks which existing visits a new booking may join, first at the rule that gathers them and
 * then through the window that offers them. Rows sharing a code make up one visit, so its
 * reception, its release and its workstation bookings are separate rows. The window test opens the
 * picker three times and reads each answer from one variable.
 */
#include "kit/site/screen_test.h"
#include "schedule/rules/visit_codes.h"
#include "schema/vuk/schedul.h"
#include "screens/schedule.h"

namespace vuk::test {

namespace {

const Date today = test_moment.date();

struct VisitCodes : ScreenTest {
    // Days are set relative to today, because a visit's age decides whether it is offered. A
    // cancelled row stays in the table and is told by its time_sks.
    void row(const QString& code, int number, const QString& kind, Date day, const QString& start = "08:00",
             bool cancelled = false, const QString& mark = "WA 1", const QString& client = "Jan Kowalski",
             bool with_task = false) {
        add<Schedul>([&](Schedul& one) {
            one.wizyta = code;
            one.pracownik = number;
            one.typ_zap = kind;
            one.data = day;
            one.godzina = start;
            one.oznaczenie = mark;
            one.kln_opis = client;
            if (cancelled) one.time_sks = DateTime(today, 9);
            if (with_task) one.crm = "T";
        });
    }
    QStringList codes(const QString& kind, const QString& group = "A") {
        QStringList seen;
        for (const auto& visit : schedule::recent_visits(ctx, kind, today, group)) seen << visit.kod;
        return seen;
    }
};

}  // namespace

TEST_F(VisitCodes, GathersTheRecentVisitsThatABookingMayJoin) {
    row("2026031600001", 1001, "P", today);
    row("2026031600001", 1001, "W", today + 2);  // released: not for a second release
    row("2026031600002", 1002, "P", today - 3);
    row("2026031600003", 3, "", today, "08:00", true);  // cancelled first, so the next row opens it
    row("2026031600003", 30, "", today);                // beyond schedule A
    row("2026031600004", 1001, "P", today - 5);
    // A cancelled row supplies no date: an obvious fault otherwise, as a cancelled release would count
    // the vehicle as released, and its release could never be booked.
    row("2026031600004", 1001, "W", today - 1, "10:00", true);
    row("2026031600005", 5, "", today - 2);
    row("2026031600005", 1002, "W", today - 1);  // released yesterday
    row("20260114000099", 2, "", today + 3);     // made 61 days ago
    EXPECT_EQ(codes("D"), (QStringList{"2026031600002", "2026031600004"}));
    // M keeps visit 1, whose release is still two days ahead, but drops visit 5 as D does, since
    // that vehicle left yesterday.
    EXPECT_EQ(codes("M"), (QStringList{"2026031600001", "2026031600002", "2026031600004"}));
    // B reaches A's workstations, but not A's advisers.
    EXPECT_EQ(codes("D", "B"), QStringList{"2026031600003"});

    const auto visits = schedule::recent_visits(ctx, "M", today, "A");
    EXPECT_TRUE(schedule::received_lately(visits[0], today));
    EXPECT_FALSE(schedule::received_lately(visits[1], today));
    // The cancelled W row was visit 4's one release, so no release date is left.
    EXPECT_EQ(visits[2].data_out, Date());
    // The search text is trimmed and its case ignored: the stored mark is "WA 1".
    EXPECT_TRUE(schedule::mentions(visits[0], " wa 1 "));
}

TEST_F(VisitCodes, ThePickerShowsRecentReceptionsAndHandsBackTheChosenVisit) {
    row("2026031600001", 1001, "P", today - 1, "09:30", false, "WGR 30840", "Elektroserwis Sp. z o.o.", true);
    row("2026031600001", 4, "", today, "10:00", false, "WGR 30840", "Elektroserwis Sp. z o.o.", true);
    row("2026031600002", 1002, "P", today - 2, "08:00", false, "KR 55120", "Ostrowska Monika");
    row("2026031600003", 6, "", today, "12:00", false, "PO 9K311", "Duda Barbara");
    // The outer optional is filled when ask_wiz returns, the inner one when a visit was chosen.
    std::optional<std::optional<schedule::PickedVisit>> picked;
    user.start([&] { picked = screens::ask_wiz(ctx, "M", today, "A"); });
    // Visit 1 came in yesterday. Visit 2 came in two days ago and visit 3 has no reception row, so
    // both wait for bt_all.
    EXPECT_EQ(user.column("Grid1", "Kod wizyty"), QStringList{"2026031600001"});
    user.click("bt_all");
    EXPECT_EQ(user.rows("Grid1"), 3);
    EXPECT_EQ(user.text("bt_all"), "Pokaż ostat.dwa dni");
    user.photograph();
    user.type("pole_seek", "kr 5");
    EXPECT_EQ(user.column("Grid1", "Nr.rej."), QStringList{"KR 55120"});
    user.type("pole_seek", "");
    EXPECT_EQ(user.rows("Grid1"), 3);
    user.click_row("Grid1", 0);
    user.click("bt_ok");
    ASSERT_TRUE(picked && *picked);
    EXPECT_EQ((*picked)->code, "2026031600001");
    // Day and hour come from yesterday's P row, not from the same visit's row at place 4 today.
    EXPECT_EQ((*picked)->reception_day, today - 1);
    EXPECT_EQ((*picked)->reception_start, "09:30");
    EXPECT_TRUE((*picked)->has_crm_task);

    user.start([&] { picked = screens::ask_wiz(ctx, "M", today, "A"); });
    user.press("Esc");
    // picked still held the first choice, so an empty inner value proves that Esc returned and
    // replaced it.
    EXPECT_FALSE(*picked);

    user.start([&] { picked = screens::ask_wiz(ctx, "M", today, "A"); });
    // A newly opened window starts with the short list again, so row 2 exists only after this
    // click.
    user.click("bt_all");
    user.click_row("Grid1", 2);
    user.press("Return");  // Enter in the list chooses, as a double click does
    ASSERT_TRUE(picked && *picked);
    EXPECT_EQ((*picked)->code, "2026031600003");
}

}  // namespace vuk::test
