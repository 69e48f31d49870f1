#include "documents/archive/archive_fixture.h"
#include "kit/site/rows.h"
#include "platform/ui/grid_view.h"
#include "schema/vuk/lista_zl.h"
#include "schema/vuk/prac.h"

namespace vuk::test {
namespace {

TEST_F(ArchiveTest, ListsSearchesAndSorts) {
    issue("V", insurer);
    issue("G");
    issue("D");
    issue("R");
    set_flag(40);
    open();
    EXPECT_EQ(user.column("Grid1", "Rodzaj"), (QStringList{"V", "G", "R"}));
    // The book at 5 % has no field in the header.
    EXPECT_EQ(user.text("pole_czesci"), "220.00");
    EXPECT_EQ(user.text("pole_vat"), "105.50");
    user.photograph();

    user.type("pole_zlc", "125");
    EXPECT_EQ(user.current("Grid1", "Uwagi"), "nierozliczone");
    user.type("pole_ktr", "40");
    EXPECT_EQ(user.text("pole_zlc"), "124");
    user.type("pole_ktr", "41");
    EXPECT_EQ(user.current("Grid1", "Rodzaj"), "V");
    EXPECT_EQ(user.column("Grid1", "Rodzaj"), (QStringList{"G", "R", "V"}));
    // A header sorts by its own column (an obvious fault otherwise: "Kontrahent" sorting by the order).
    user.click_header("Grid1", "Data");
    EXPECT_EQ(user.cell("Grid1", 0, "Rodzaj"), "V");

    add<Prac>([](Prac& row) { row.kod = 712, row.imie = "Marek", row.nazwisko = "Zieliński"; });
    add<ListaZl>([](ListaZl& row) {
        row.zlecenie = 124;
        row.mechanik = 712;
        row.dnia = Date(2026, 3, 13);
        row.czynnosc = 1;
        row.start = "08:00:00";
        row.stop = "08:45:00";
    });
    user.click("bt_time");
    user.answer(true);
    EXPECT_TRUE(prints.last().text.contains("Zlecenie: [P-124]"));
    EXPECT_TRUE(prints.last().text.contains("[712] - Zieliński Marek 1 2026.03.13 08:00:00 08:45:00 45.0"))
        << prints.last().text;
    user.double_click_row("Grid1", 0);
    EXPECT_EQ(user.window(), "fakt_pok");
}

TEST_F(ArchiveTest, PaintsEachKindInItsOwnColour) {
    issue("V");
    issue("R");
    change(issue("V"), [](Faktury& row) { row.rejestr = "N"; });
    issue("G");
    open();
    user.click_row("Grid1", 3);
    // The colours that are given exactly are painted as they are given.
    EXPECT_EQ(user.painted("Grid1", 0), QColor(255, 127, 0));
    EXPECT_EQ(user.painted("Grid1", 1), QColor(255, 127, 0));
    EXPECT_EQ(user.painted("Grid1", 2), QColor(192, 192, 192));
}

// Documents of one a day from 2 March; more than 25 make a long archive.
struct ArchiveStart : ArchiveTest {
    void add_documents(int count) {
        ctx.write([&](db::Tx&) {
            for (int number = 1; number <= count; ++number) {
                add<Faktury>([&](Faktury& row) {
                    row.rodzaj = DocumentKind::Invoice, row.data = Date(2026, 3, 1) + number, row.faktura = number;
                });
            }
        });
    }
    static QString day(int number) { return (Date(2026, 3, 1) + number).text(); }
};

TEST_F(ArchiveStart, AShortArchiveOpensOnItsFirstDocument) {
    add_documents(25);
    open();
    EXPECT_EQ(user.current("Grid1", "Data"), day(1));
}

TEST_F(ArchiveStart, ALongArchiveOpensTwentyBeforeItsLastDocument) {
    add_documents(26);
    open();
    EXPECT_EQ(user.current("Grid1", "Data"), day(6));
}

TEST_F(ArchiveTest, ARepairBelongsToTheDocumentOnWhichItWasOpened) {
    const Faktury first = issue("V"), second = issue("V");
    open();
    user.click_row("Grid1", 1);
    user.right_click("pole_data");
    confirm_with_phrase();
    user.type("pole_data", "2026.03.20");
    user.click_row("Grid1", 0);
    EXPECT_EQ(fresh(first).data, first.data);
    EXPECT_EQ(fresh(second).data, Date(2026, 3, 20));
    EXPECT_EQ(lines_of(fresh(second)).size(), 3);
    EXPECT_FALSE(user.usable("pole_data"));

    user.right_click("pole_serwis");
    confirm_with_phrase();
    user.fill("pole_serwis", "9");
    EXPECT_EQ(user.message().text, "Niedozwolony numer serwisu...");
    user.click_row("Grid1", 1);
    user.right_click("pole_serwis");
    confirm_with_phrase();
    user.fill("pole_serwis", "2");
    EXPECT_EQ(fresh(request.order).serwis, 2);
    EXPECT_EQ(fresh(first).serwis, 1);

    set_rights("DS");
    user.right_click("pole_numer");
    EXPECT_FALSE(user.usable("pole_numer"));
    user.right_click("pole_forma");
    user.answer(true);
    EXPECT_EQ(fresh(second).platnosc, PaymentForm::Card);
}

// The correction's reason opens as the other repairs do, takes a reason at its stored width and is written when the
// user leaves it; a line break typed into it is stored as a blank. Only an administrator's Yes opens it.
TEST_F(ArchiveTest, AnAdministratorRepairsTheCorrectionsReason) {
    const Faktury invoice = issue("V");
    open();
    user.click("pg_uwagi");
    EXPECT_FALSE(user.usable("pole_info"));
    user.right_click("pole_info");
    confirm_with_phrase();
    const QString reason = QString("Błędnie naliczony rabat na części zamienne, ").repeated(3);
    user.fill("pole_info", reason.left(60) + "\n" + reason.mid(60));
    EXPECT_EQ(fresh(invoice).info, (reason.left(60) + " " + reason.mid(60)).left(120));
    EXPECT_FALSE(user.usable("pole_info"));
    // A No, and a user who is no administrator, leave it locked.
    user.right_click("pole_info");
    user.answer(false);
    EXPECT_FALSE(user.usable("pole_info"));
    set_rights("DS");
    user.right_click("pole_info");
    EXPECT_FALSE(user.usable("pole_info"));
}

TEST_F(ArchiveTest, SettlementAmountsBelongToTheDocumentOnWhichTheyWereOpened) {
    const Faktury first = issue("G"), second = issue("G");
    open();
    user.click("pg_rozliczenie");
    user.click("bt_kor");
    user.fill("pr_a", "10");
    user.click_row("Grid1", 0);
    EXPECT_EQ(user.text("bt_kor"), "koryguj");
    EXPECT_FALSE(user.usable("pr_a"));
    EXPECT_EQ(fresh(first).wart_gw_a, 0);
    EXPECT_EQ(fresh(second).wart_gw_a, 0);
}

TEST_F(ArchiveTest, DeletesAndRestoresADocumentWithItsLines) {
    issue("V");
    const Faktury mistake = issue("V");
    MainPage& page = open();
    user.right_click_row("Grid1", 1);
    confirm_with_phrase();
    EXPECT_EQ(user.message().title, "STAŁO SIĘ...");
    EXPECT_EQ(user.rows("Grid1"), 1);
    EXPECT_EQ(ctx.table<Obroty>().count(), 3);

    user.start([&] { page.toggle_deleted_documents(); });
    user.click_row("Grid1", 1);
    user.click("bt_rek");
    user.answer(true);
    EXPECT_EQ(user.message().text, "Przywrócone...");
    EXPECT_EQ(lines_of(mistake).size(), 3);
}

TEST_F(ArchiveTest, TheVatStructureKeepsEveryRateInTheGross) {
    request.lines.push_back(labour("Myjnia", 1, 100, 19));
    const Faktury invoice = issue("V");
    open();
    user.click("bt_vat");
    EXPECT_FALSE(has_close_box("vat_stru"));
    EXPECT_FALSE(user.visible("pole_suma"));
    EXPECT_FALSE(user.usable("pole_r23"));
    QStringList captions;
    for (const QString rate : {"23", "22", "8", "7", "0", "zw", "np", "19"}) captions << user.text("lab_s" + rate);
    EXPECT_EQ(captions, (QStringList{"23 %", "22 %", " 8%", " 7%", " 0 %", " zw", " np", "19%"}));
    user.right_click("bt_cancel");
    user.fill("pole_r8", "33.33");
    user.photograph();
    user.click("bt_save");
    EXPECT_EQ(fresh(invoice).vat_8, 2.67_d);
    EXPECT_EQ(fresh(invoice).wartosc, invoice.wartosc + 36);
}

// A large site's row is shown whole: a client's name and address at their full width, a seven-digit total in euro
// and a document of the year's last day.
TEST_F(ArchiveTest, ShowsALargeSitesRowWhole) {
    add_full_width_client(*this, 999998);
    change(issue("V", 999998), [](Faktury& row) {
        row.data = row.termin = Date(2026, 12, 31);
        row.faktura = 99999;
        row.zlecenie = row.pozycja = row.num_ewid = 999999;
        row.wartosc = 9999999.99_d;
        std::tie(row.waluta, row.wart_t) = std::tuple("EUR", 2345678.91_d);
        row.wns_nr = "WN-2026/99";
        row.num_dcap = "SPEC/2026/12/31/00001 zbiorcza gwarancyjna";
        row.kontr_kat = "WWWWWWW";
        row.info = QString(
                       "Korekta z powodu błędnie naliczonego rabatu na części zamienne i materiały "
                       "eksploatacyjne wg umowy ramowej nr 2026/12/31/WIELKOPOLSKA")
                       .left(120);
    });
    open();
    const auto& grid = user.find<ui::GridView>("Grid1");
    EXPECT_EQ(user.current("Grid1", "Wart.dew."), "2 345 678.91");
    for (int column = 0; column < grid.column_count(); ++column)
        EXPECT_EQ(grid.cell_tooltip(0, column), "") << grid.captions()[column].toStdString() << " is cut";
    // The repairable texts of the detail at their full width: seven wide capitals and a reason of 120 characters.
    EXPECT_EQ(user.text("pole_info").size(), 120);
    user.click("pg_uwagi");
    EXPECT_EQ(cut_texts(user.front_form()).filter(QRegularExpression("^pole_(kontr|info) ")), QStringList());
    user.photograph("large");
}

// The rates of 24 % and 9 % have no rows, but what a document holds of them counts and is written back.
TEST_F(ArchiveTest, TheVatStructureKeepsTheRatesThatItNoLongerShows) {
    const Faktury invoice = change(issue("V"), [](Faktury& row) {
        std::tie(row.wart_r_24, row.vat_24, row.wart_m_9, row.vat_9) = std::tuple(10, 2.4_d, 100, 9);
        row.wartosc += 121.4_d;
    });
    open();
    user.click("bt_vat");
    EXPECT_FALSE(user.controls().join("\n").contains("pole_r24"));
    EXPECT_FALSE(user.controls().join("\n").contains("pole_m9"));
    EXPECT_FALSE(user.visible("pole_suma"));
    user.right_click("bt_cancel");
    // Eight digits before the point, and no more.
    user.fill("pole_r22", "123456789");
    EXPECT_EQ(user.text("pole_r22"), "12345678.00");
    user.fill("pole_r22", "0");
    user.click("bt_save");
    EXPECT_EQ(fresh(invoice).vat_24, 2.4_d);
    EXPECT_EQ(fresh(invoice).wart_m_9, 100);
    EXPECT_EQ(fresh(invoice).wartosc, invoice.wartosc);
}

}  // namespace
}  // namespace vuk::test
