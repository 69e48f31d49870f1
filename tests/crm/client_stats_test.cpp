/*
 * Counts a client's tasks by category, year and month, and fills a mailing list with clients,
 * suppliers and contact persons. The statistics run from counted_records() to category_counts()
 * and month_counts(), and the pok_stat screen is then checked against the same tasks. The mailing
 * list belongs to the context and outlives the dod_list screens that add to it, so its size
 * carries over from one step to the next.
 */
#include "crm/rules/client_stats.h"

#include <QLineEdit>

#include "crm/rules/mailing_list.h"
#include "kit/site/screen_test.h"
#include "lib/crm_texts.h"
#include "platform/ui/grid_view.h"
#include "schema/vuk/dostawcy.h"
#include "schema/vuk/kontakty.h"
#include "schema/vuk/odbiorcy.h"
#include "screens/crm.h"

namespace vuk::test {

namespace {

struct ClientStats : ScreenTest {
    ClientStats() {
        // The clock stands at nine on New Year's Day, the moment when a task one day old already
        // belongs to the previous year.
        ctx.clock.set(DateTime(Date(2026, 1, 1), 9));
        // The blank after "Jan" is deliberate: the screen's title must end without it.
        add<Odbiorcy>([](auto& client) { client.kod = 5, client.nazwa_1 = "Nowak", client.nazwa_2 = "Jan "; });
    }
    void task(const QString& status, int category, Date due, int client = 5) {
        add<Crm>([&](Crm& row) {
            row.status = status, row.kategoria = category, row.termin = due, row.kontrahent = client;
        });
    }
};

}  // namespace

TEST_F(ClientStats, CountsFourYearsByCategoryAndMonth) {
    // NEW, OLD and AKT tasks are counted, the DEL one is not. The last task belongs to client 6
    // and must not reach the figures of client 5.
    task("NEW", 2, Date(2026, 1, 1));
    task("OLD", 2, Date(2025, 12, 31));  // on New Year's Day last year's tasks are a year back
    task("AKT", 2, Date(2023, 12, 5));
    task("DEL", 2, Date(2025, 3, 5));
    task("OLD", 7, Date(2022, 6, 1));  // too old to be counted at all
    task("OLD", 13, Date(2024, 6, 1));
    task("OLD", 2, Date(2025, 12, 1), 6);
    const auto records = crm::counted_records(ctx, 5, 2026);
    const auto categories = crm::category_counts(records, 2026);
    // Categories 2 and 13 remain. Category 7 gets no row, since its only task lies in 2022 and the
    // four years run from 2023 to 2026.
    ASSERT_EQ(categories.size(), 2u);
    EXPECT_EQ(categories[0].category, 2);
    // Years run from the oldest to the current one: one task in 2023, none in 2024, one in 2025
    // because the deleted one is left out, and one in 2026.
    EXPECT_EQ(categories[0].years, (crm::YearCounts{1, 0, 1, 1}));
    EXPECT_EQ(categories[1].name, def_kat(13));
    EXPECT_EQ(crm::category_counts({records[0]}, 2030)[0].years, (crm::YearCounts{}));  // its row, but no count

    const auto months = crm::month_counts(records, 2, 2026);
    ASSERT_EQ(months.size(), 12u);
    EXPECT_EQ(months[0].name, "STYCZEŃ");
    // December holds the tasks of 2023 and 2025, and January below holds that of 2026. Together
    // they make up the {1, 0, 1, 1} of category 2.
    EXPECT_EQ(months[11].years, (crm::YearCounts{1, 0, 1, 0}));
    EXPECT_EQ(months[0].years, (crm::YearCounts{0, 0, 0, 1}));

    user.start([this] { screens::pok_stat(ctx, 5); });
    EXPECT_EQ(user.title(), "Statystyka CRM - [5]  -  Nowak Jan");
    EXPECT_EQ(user.cell("Grid2", 11, "2023"), "1");
    // The second grid follows the row chosen in the first. Row 1 is category 13, whose only task
    // falls in June 2024, hence row 5.
    user.click_row("Grid1", 1);
    EXPECT_EQ(user.cell("Grid2", 5, "2024"), "1");
    const auto& month_grid = user.find<ui::GridView>("Grid2");
    // Three pixels in from the corner, the point lies within the cell, so its background is
    // sampled and not its edge. Row 11 is December.
    const QPoint this_year = month_grid.cell_rect(11, 5).topLeft() + QPoint(3, 3);
    EXPECT_EQ(month_grid.viewport()->grab().toImage().pixelColor(this_year), QColor(255, 255, 0));
    user.photograph();
    user.press("Esc");
    EXPECT_EQ(crm::stats_caption(ctx, 9), "Statystyka CRM - [9]  -  nieznany kontrahent");
}

TEST_F(ClientStats, AContactPersonGoesOnTheMailingListUnderHisOwner) {
    const Kontakty person = add<Kontakty>([](auto& row) {
        row.rodzaj = "O", row.kod = 5, row.imie = "Anna", row.nazwisko = "Nowak", row.e_mail = "anna@x.pl";
    });
    const Odbiorcy firm = add<Odbiorcy>([](auto& row) {
        row.kod = 8, row.nazwa_1 = QString(60, 'F'), row.nazwa_2 = "sp. z o.o.", row.e_mail = "biuro@f.pl";
    });
    // The same person is added twice, and both entries stay: the list does not remove duplicates.
    // The firm opened next is cancelled and adds nothing, so the size is 2.
    for (int i = 0; i < 2; ++i) {
        user.start([&] { screens::dod_list(ctx, "K", person.recno); });
        EXPECT_EQ(user.text("pole_email") + "|" + user.text("pole_nazwisko") + "|" + user.text("pole_kod"),
                  "anna@x.pl|Nowak|5");
        if (i == 0) user.photograph();
        user.click("bt_dodaj");
    }
    user.start([&] { screens::dod_list(ctx, "O", firm.recno); });
    user.focus("bt_dodaj");
    user.press("Tab");
    EXPECT_NE(user.focused(), "bt_cancel");
    user.click("bt_cancel");
    EXPECT_EQ(crm::mailing_list(ctx).size(), 2u);
    crm::add_to_mailing_list(ctx, crm::mailing_entry(ctx, "O", firm.recno));
    const auto& list = crm::mailing_list(ctx);
    ASSERT_EQ(list.size(), 3u);
    // A contact person is listed with the code of his owner, 5, and not with his own record
    // number.
    EXPECT_EQ(list[1].typ + QString::number(list[1].kod) + list[1].imie, "K5Anna");
    // The firm's name of 60 letters is cut to 50 in the entry.
    EXPECT_EQ(list[2].nazwisko.size(), 50);
    // An unknown kind gives an entry with code 0, even though the record number exists.
    EXPECT_EQ(crm::mailing_entry(ctx, "X", firm.recno).kod, 0);
}

TEST_F(ClientStats, TheMailingEntryShowsAnAddressAndANameLineWhole) {
    const Odbiorcy firm = add<Odbiorcy>([](auto& row) {
        row.kod = 8, row.nazwa_1 = "Przedsiębiorstwo Handlowo-Usługowe MOTOR-POL Sp.J.";
        row.e_mail = "biuro.obslugi.klienta.serwisu@przedsiebiorstwo-motorpol.com.pl";
    });
    // Of the widest letters, too.
    const Dostawcy widest = add<Dostawcy>([](auto& row) {
        row.kod = 999999, row.nazwa_1 = QString(50, 'W'), row.nazwa_2 = QString(50, 'M');
        row.e_mail = QString(64, 'm');
    });
    for (const auto& [kind, record] : {std::pair("O", firm.recno), {"D", widest.recno}}) {
        user.start([&] { screens::dod_list(ctx, kind, record); });
        for (const QString name : {"pole_email", "pole_nazwisko", "pole_imie"}) {
            const auto& edit = user.find<QLineEdit>(name);
            // The text must fit inside the frame and text margins with 4 pixels to spare;
            // otherwise the end of an address would be hidden.
            const int room = edit.contentsRect().marginsRemoved(edit.textMargins()).width() - 4;
            EXPECT_LE(edit.fontMetrics().horizontalAdvance(edit.text()), room) << name.toStdString();
        }
        // The loop above measures three edit fields; this covers the texts of the form as a whole.
        EXPECT_EQ(cut_texts(user.front_form()), QStringList());
        user.click("bt_cancel");
    }
}

}  // namespace vuk::test
