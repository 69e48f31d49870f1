/*
 * Opens four service lists over the same five tasks and compares the colour painted for a row with
 * the one expected for its state. The first line of a row's text is its status and system, and
 * that text is also the key of the colour map, so the screen itself tells which colour to look up.
 */
#include "crm/rules/records.h"
#include "kit/site/screen_test.h"
#include "lib/parties.h"
#include "lib/settings/settings.h"
#include "schema/vuk/kody.h"
#include "screens/crm.h"

#include <QMap>

namespace vuk::test {

namespace {

struct ServiceRowColours : ScreenTest {
    ServiceRowColours() {
        ctx.clock.set(DateTime(today, 10));
        ctx.user.has_user = "EWA", ctx.user.has_imie = "Ewa", ctx.user.has_nazwisko = "Lis", ctx.user.has_prac = 7;
        add<Kody>([](auto& user) { user.kod = "EWA", user.imie = "Ewa", user.nazwisko = "Lis"; });
        add<Odbiorcy>([](auto& client) { client.kod = 5, client.nazwa_1 = "Nowak", client.nazwa_2 = "Jan"; });
    }
    void task(const QString& status, Date due, const QString& system) {
        add<Crm>([&](Crm& row) {
            // The text doubles as the lookup key, for example "OLD CRM"; changing its form means
            // changing the keys of the colour map as well.
            row.status = status, row.termin = due, row.termin_g = "09:00", row.tresc = status + " " + system;
            row.kategoria = CrmCategory::Contact, row.kat_opis = "kontakt", row.kontrahent = 5, row.typ_kontr = "O";
            row.user_rej = "EWA", row.time_rej = DateTime(today - 1, 8), row.pracownik = 7, row.system = system;
            row.przeznacz = "VUK", row.prac_opis = "Ewa Lis", row.ktr_opis = "Nowak Jan";
        });
    }
    // Member initialisers run before the constructor's body, so the clock can be set from this day
    // there.
    const Date today = Date(2026, 5, 12);
};

}  // namespace

// Each service list paints a task's row in the colour of its state as it is, without softening it.
TEST_F(ServiceRowColours, EveryServiceListPaintsTheStateColoursExactly) {
    task("NEW", today - 1, "VUK");
    task("AKT", today, "VUK");
    task("DEL", today, "VUK");
    // The two OLD tasks differ only in their system, which alone decides between light grey and
    // white.
    task("OLD", today, "CRM");
    task("OLD", today, "JAQ");
    const QMap<QString, QColor> colours{{"NEW VUK", QColor(255, 0, 0)},
                                        {"AKT VUK", QColor(0, 255, 255)},
                                        {"DEL VUK", QColor(192, 192, 192)},
                                        {"OLD CRM", QColor(240, 240, 240)},
                                        {"OLD JAQ", QColor(255, 255, 255)}};
    struct List {
        const char* name;  // the window's
        bool older;
        std::function<void(Context&)> open;
    };
    const std::vector<List> lists{
        {"crm2", false, [this](Context& c) { screens::crm_proc(c, today); }},
        {"crm", true, [this](Context& c) { screens::crm_proc(c, today); }},
        {"crm_flt", false, [](Context& c) { screens::crm_flt(c, 5); }},
        {"crm_k_kl", false, [](Context& c) { screens::crm_k_kl(c, 5); }},
    };
    for (const List& list : lists) {
        SCOPED_TRACE(list.name);
        // The setting chooses between the windows "crm" and "crm2" for the same call, so it must
        // be set before the list opens.
        ctx.settings.grf.grf_old = list.older ? "T" : "N";
        user.start([&] { list.open(ctx); });
        ASSERT_EQ(user.window(), list.name);
        const auto& grid = user.find<ui::GridView>("Grid1");
        int checked = 0;
        for (int row = 0; row < grid.row_count(); ++row) {
            // The current row is left out because its highlight may cover the colour of its state.
            if (row == grid.current_row()) continue;
            const QString text = user.cell("Grid1", row, "zadanie").section('\n', 0, 0).trimmed();
            // Looking up a missing key in a const QMap yields a default colour, so an unknown text
            // has to stop the test here.
            ASSERT_TRUE(colours.contains(text)) << text.toStdString();
            EXPECT_EQ(user.painted("Grid1", row), colours[text]) << text.toStdString();
            ++checked;
        }
        // Without this count a list that showed no rows, or only its current one, would pass
        // unnoticed.
        EXPECT_GE(checked, 2);
        user.close();
    }
}

}  // namespace vuk::test
