/*
 * Checks crm::filtered and the crm_flt window against a handful of tasks, with the clock held at
 * 12 May 2026, 10:00. The fixture seeds client 5 and gives each task a text made of its status and
 * due date, such as "NEW 2026.05.19", so an expected list can be spelled out. One test calls the
 * rule directly; the others open the window through the simulated user and read its title, grid
 * and fields.
 */
#include <QApplication>

#include "crm/rules/lists.h"
#include "kit/site/screen_test.h"
#include "lib/codes.h"
#include "lib/parties.h"
#include "screens/crm.h"

namespace vuk::test {

namespace {

struct FilteredView : ScreenTest {
    FilteredView() {
        ctx.clock.set(DateTime(Date(2026, 5, 12), 10));
        ctx.user.has_user = "EWA", ctx.user.has_prac = 7;
        add<Odbiorcy>([](auto& client) { client.kod = 5, client.nazwa_1 = "Nowak", client.nazwa_2 = "Jan"; });
    }
    Crm task(const QString& status, Date due, int client = 5, int category = CrmCategory::Contact) {
        return add<Crm>([&](Crm& row) {
            row.status = status, row.termin = due, row.termin_g = "09:00", row.kontrahent = client;
            row.kategoria = category, row.typ_kontr = "O", row.tresc = status + " " + due.text();
            row.przeznacz = "VUK", row.prac_opis = "Ewa Lis", row.ktr_opis = "Nowak Jan", row.kat_opis = "kontakt - ";
            row.osoba = "Jan Nowak", row.tel_osoba = "601 200 300", row.time_rej = DateTime(due - 1, 8);
        });
    }
    QStringList listed(const crm::Filter& filter) {
        QStringList texts;
        for (const Crm& row : crm::filtered(ctx, filter)) texts << row.tresc;
        return texts;
    }
};

}  // namespace

TEST_F(FilteredView, TheUrgentAreTheTasksToDoFromTenDaysAgoToAWeekAhead) {
    // With today at 12 May the range runs from 2 to 19 May, both ends included, so 1 and 20 May
    // fall just outside. The AKT task is due today and still stays out, although in_progress is
    // set.
    task("NEW", Date(2026, 5, 2));
    task("NEW", Date(2026, 5, 1));
    task("NEW", Date(2026, 5, 19));
    task("NEW", Date(2026, 5, 20));
    task("AKT", Date(2026, 5, 12));
    EXPECT_EQ(listed({crm::FilterKind::Urgent, {}, {.in_progress = true}}),
              (QStringList{"NEW 2026.05.19", "NEW 2026.05.02"}));
}

TEST_F(FilteredView, ADayShowsEveryStatusUnlessABoxLimitsIt) {
    for (const QString status : {"NEW", "AKT", "OLD", "DEL"}) task(status, Date(2026, 5, 12));
    task("NEW", Date(2026, 5, 13));
    user.start([this] { screens::crm_flt(ctx, crm::Filter{crm::FilterKind::Day, "2026.05.12", {}}); });
    EXPECT_EQ(user.title(), "CRM - filtr: dzień:  2026.05.12");
    EXPECT_EQ(user.rows("Grid1"), 4);
    user.click("ch_akt");
    EXPECT_EQ(user.column("Grid1", "Status"), QStringList{"AKT"});
    user.click("ch_akt");
    EXPECT_EQ(user.rows("Grid1"), 4);
    user.photograph();

    // Done elsewhere meanwhile: coming back to the view shows it.
    change(task("NEW", Date(2026, 5, 13)), [](Crm& row) { row.termin = Date(2026, 5, 12); });
    // Qt does nothing when the window to activate is already the active one. Taking activation
    // away first gives the view a real change to react to.
    QApplication::setActiveWindow(nullptr);
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == "crm_flt") QApplication::setActiveWindow(window);
    }
    EXPECT_EQ(user.rows("Grid1"), 5);
    user.press("Esc");  // closes the view as "Zamknij" does
    EXPECT_FALSE(user.is_open("crm_flt"));
}

TEST_F(FilteredView, AClientsViewOpensAnewAndEntersTasksForHim) {
    task("OLD", Date(2026, 5, 1));
    task("NEW", Date(2026, 5, 3), 8);
    user.start([this] { screens::crm_flt(ctx, 5); });
    EXPECT_EQ(user.title(), "CRM - filtr: kontrahent 5 - Nowak Jan");
    EXPECT_EQ(user.rows("Grid1"), 1);
    user.start([this] { screens::crm_flt(ctx, crm::Filter{crm::FilterKind::Category, str(2, 6), {}}); });
    EXPECT_EQ(user.rows("Grid1"), 2);
    // The later date comes first: client 8's task is due on 3 May, client 5's on 1 May.
    user.click_row("Grid1", 0);  // the other client's task
    EXPECT_EQ(user.text("pole_kl"), "8");
    user.click("bt_new");  // a category's view enters the task for the selected record's client
    EXPECT_EQ(user.text("pole_ktr"), "8");
    user.click("bt_cancel");
    user.start([this] { screens::crm_flt(ctx, 5); });
    user.click("bt_new");
    EXPECT_EQ(user.text("pole_ktr"), "5");
    user.click("bt_cancel");
    // No step here closes the view by name; it must be gone once the entry is cancelled.
    EXPECT_FALSE(user.is_open("crm_flt"));
}

}  // namespace vuk::test
