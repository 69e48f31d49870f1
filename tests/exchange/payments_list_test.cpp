/*
 * Checks how the payments of one sale or purchase are picked out of the invoicing books, captioned
 * and listed in a form, and how a service's name is looked up by catalogue. The books are filled
 * in memory and handed to the code under test, while the user who registered a payment is a stored
 * record that the form has to find by code. The tests open the form inside user.start, read its
 * title and grid while it is in front, and close it with Esc.
 */
#include "kit/site/screen_test.h"
#include "schema/vuk/kody.h"
#include "screens/exchange.h"

namespace vuk::exchange {
namespace {

class PaymentsList : public test::ScreenTest {};

TEST_F(PaymentsList, ShowsADocumentsPaymentsAndWhoRegisteredThem) {
    add<Kody>([](auto& user) { user.kod = "AN", user.imie = "Anna", user.nazwisko = "Żak"; });
    InvoicingBooks books;
    books.odb = {{.kod = 5, .nazwa_1 = "Auto-Serwis", .nazwa_2 = "Sp. z o.o."}};
    books.dst = {{.kod = 9, .nazwa_1 = "Hurt"}};
    books.prac = {{.kod = 9, .nazwa_1 = "Nowak"}};
    const Date day(2026, 3, 14);
    // The first two rows belong to the sale with key 1, 12, day, "10:00"; the second has a
    // trailing blank in its time, which the match must ignore. The third differs in its time and
    // the fourth in its first number, so two rows remain.
    books.wpl = {{1, 12, day, "10:00", 100, day, day, "10:05", "P", "gotówka", "AN"},
                 {1, 12, day, "10:00 ", 23.5_d, day + 1, day + 1, "09:00", "P", "przelew", "XY"},
                 {1, 12, day, "11:00", 7, day, day, "11:00", "P", "inny dokument", "AN"},
                 {2, 12, day, "10:00", 7, day, day, "11:00", "P", "inny magazyn", "AN"}};
    SaleDocument sold;
    sold.faktura = 12, sold.rok = 26, sold.opis = "S-P", sold.platnik = 5;
    // The sale is passed by address, so it must outlive the form opened with it below.
    const PaymentsOf sale{"FAKT", 1, 12, day, "10:00", &sold};
    EXPECT_EQ(payments_caption(books, sale), "12/26/S-P z dnia: 2026.03.14  dla: Auto-Serwis Sp. z o.o.  ");
    Purchase bought;
    // Code 9 stands in both dst and prac. With typ_zak 5 the name comes from prac, so "Nowak" is
    // expected and not "Hurt"; the blanks around the document's number are dropped.
    bought.dokument = " F/7 ", bought.kontrahent = 9, bought.typ_zak = 5;
    EXPECT_EQ(payments_caption(books, {"KST", 1, 12, day, "10:00", nullptr, &bought}),
              "F/7 z dnia: 2026.03.14  od: Nowak   ");

    user.start([&] { screens::pok_wpl(ctx, books, sale); });
    EXPECT_TRUE(user.front_form().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    const auto& grid = user.find<ui::GridView>("grid1");
    std::vector<int> widths;
    for (int column = 0; column < 7; ++column) widths.push_back(grid.columnWidth(column));
    // The kind's 20 pixels widen for the "P" they could not hold whole.
    EXPECT_EQ(widths, (std::vector<int>{80, 80, 80, 80, 22, 200, 200}));
    EXPECT_EQ(user.rows("grid1"), 2);
    EXPECT_EQ(user.cell("grid1", 0, "Rejestrował"), "Anna Żak");
    EXPECT_EQ(user.cell("grid1", 1, "Rejestrował"), "???");
    user.photograph();
    user.press("Esc");

    // In the program's catalogue, 0 unless something sets it.
    books.usl = {{0, "MYC", "Mycie"}, {1, "OPN", "Opony"}};
    EXPECT_EQ(fun_usl(ctx, books, "MYC") + fun_usl(ctx, books, "OPN"), "Mycie???");
    ctx.glob_katalog = 1;
    EXPECT_EQ(fun_usl(ctx, books, "MYC") + fun_usl(ctx, books, "OPN"), "???Opony");
}

// A hundred payments of a large site at the year's end: an amount of seven digits, negative too, and the dates and
// times are shown whole; a ground or a name longer than its column's 200 pixels is cut short there, and only there.
TEST_F(PaymentsList, ALargeSitesPaymentsKeepTheColumnsWidths) {
    InvoicingBooks books;
    const Date day(2026, 12, 31);
    add<Kody>([](auto& user) {
        std::tie(user.kod, user.imie, user.nazwisko) = std::tuple("MWBN", "PRZEMYSŁAWA", "BRZĘCZYSZCZYKIEWICZ-NOWAK");
    });
    books.odb = {{.kod = 999999, .nazwa_1 = "PRZEDSIĘBIORSTWO HANDLOWO-USŁUGOWE", .nazwa_2 = "AUTO-SERWIS"}};
    // The last of the hundred rows, index 99, is the negative one: its minus sign makes it the
    // longest amount, so the checks below read that row.
    for (int line = 1; line <= 100; ++line) {
        books.wpl.push_back({999, 999999, day, "23:59", line == 100 ? -9999999.99_d : 9999999.99_d, day, day,
                             "23:59:59", "W", "PRZELEW BANKOWY Z RACHUNKU FIRMY - ZALICZKA NA NAPRAWĘ", "MWBN"});
    }
    SaleDocument sold;
    sold.faktura = 99999, sold.rok = 26, sold.opis = "KOR", sold.platnik = 999999;
    user.start([&] { screens::pok_wpl(ctx, books, {"FAKT", 999, 999999, day, "23:59", &sold}); });
    EXPECT_EQ(user.front_form().windowTitle(),
              "99999/26/KOR z dnia: 2026.12.31  dla: PRZEDSIĘBIORSTWO HANDLOWO-USŁUGOWE AUTO-SERWIS");
    const auto& grid = user.find<ui::GridView>("grid1");
    user.click_row("grid1", 99);
    std::vector<int> widths;
    for (int column = 1; column < 7; ++column) widths.push_back(grid.columnWidth(column));
    // The fifth column widens to 25 here for "W", where "P" needed 22, so its width follows the
    // text.
    EXPECT_EQ(widths, (std::vector<int>{80, 80, 80, 25, 200, 200}));
    EXPECT_EQ(user.cell("grid1", 99, "Kwota"), "-9999999.99");
    // Columns 5 and 6 are left out, as their texts may be cut.
    for (int column = 0; column < 5; ++column) {
        const QString text = grid.model()->index(99, column).data().toString();
        EXPECT_LE(grid.fontMetrics().horizontalAdvance(text) + 8, grid.columnWidth(column)) << text;
    }
    const QStringList cut_short = test::cut_texts(user.front_form());
    // Without this check the loop below would pass on an empty list and prove nothing.
    EXPECT_FALSE(cut_short.isEmpty());
    for (const QString& cut : cut_short) {
        EXPECT_TRUE(cut.contains("PRZELEW") || cut.contains("PRZEMYSŁAWA")) << cut;
    }
    user.press("Esc");
}

}  // namespace
}  // namespace vuk::exchange
