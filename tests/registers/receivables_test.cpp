/*
 * Checks the receivables window that screens::pok_roz opens for client 7. The tests store
 * documents of this program (Faktury) and of the warehouse program (hox::Faktury), some with
 * lines, and the window merges them into one list with days overdue, colours, totals and turnover
 * by year. The selected document decides which lines stand in grid_lines. Further tests take away
 * a store or the whole warehouse, and fill the window with amounts and names at full width.
 */
#include "registers/forms/party_controls.h"
#include "registers_test.h"
#include "schema/hox/cennik.h"
#include "schema/hox/faktury.h"
#include "schema/mag/obroty.h"
#include "schema/vuk/faktury.h"
#include "schema/vuk/obroty.h"

namespace vuk::test {

namespace {

struct Receivables : RegistersTest {
    /// 1230 gross, of which 1000 net.
    template <class Document>
    Document add_document(int number, Date date, const std::function<void(Document&)>& more) {
        // more runs last, so it can override any default and can read those already set, such as
        // data. It is called without a check, so a test with nothing to add passes an empty
        // lambda. rok keeps two digits: 2025 gives 25.
        return add<Document>([&](Document& document) {
            document.nabywca = 7;
            document.rodzaj = "V";
            document.faktura = document.num_ewid = number;
            document.rok = date.year() % 100;
            document.opis = "S-P";
            document.data = date;
            document.time_rej = DateTime(date, 9, 30);
            document.wartosc = 1230;
            document.vat = 230;
            more(document);
        });
    }
    template <class Line, class Document>
    void add_line(const Document& document, const std::function<void(Line&)>& fill) {
        // A line belongs to its document by date, number and registration time together, so all
        // three are copied from the document as it was stored.
        add<Line>([&](Line& line) {
            line.data = document.data;
            line.num_ewid = document.num_ewid;
            line.time_rej = document.time_rej;
            fill(line);
        });
    }
    hox::Faktury add_warehouse_document(int store_number) {
        // The buyer is client 8 but the payer is client 7, and it is the payer who sees the
        // document in his list. Of 1230 gross 1000 is paid, which leaves 230.
        return add_document<hox::Faktury>(90, Date(2025, 3, 2), [&](auto& document) {
            document.nabywca = 8;
            document.platnik = 7;
            document.rodzaj = "PA";
            document.magazyn = store_number;
            document.zaplacono = 1000;
        });
    }
    void open() {
        user.start([this] { screens::pok_roz(ctx, 7); });
    }

    const Date today = ctx.today();
};

}  // namespace

TEST_F(Receivables, AddsUpTheDocumentsOfBothPrograms) {
    add_client(7, "Transbud");
    const auto correction = add_document<Faktury>(4, today - 2, [&](auto& d) { d.termin = today + 12; });
    add_document<Faktury>(3, today - 7, [&](auto& d) {
        d.rodzaj = "R";
        d.termin = today;
        d.zal_kwt = 230;
    });
    // Paid in two parts, 615 + 615 = 1230, so nothing is left and the days column stays empty.
    add_document<Faktury>(2, Date(2022, 3, 9), [](auto& d) { d.zaplacono = d.doplata = 615; });
    // Neither this document, because of its rodzaj, nor the next, which is another client's, may
    // show in the list or the turnover.
    add_document<Faktury>(5, today, [](auto& d) { d.rodzaj = "G"; });
    add_document<Faktury>(6, today, [](auto& d) { d.nabywca = 8; });
    // One stored line of a correction gives two rows in the grid: the old quantity at 200 and the
    // new one at 180.
    add_line<Obroty>(correction, [](auto& line) {
        line.kod = "00-1150";
        line.to_mb = "T";
        line.opis = "Przegląd okresowy";
        line.ilosc = -2;
        line.cenar = 200;
        line.n_ilosc = 2;
        line.n_cenar = 180;
    });
    add<hox::Cennik>([](auto& item) {
        item.indeks = 33;
        item.kod_prod = "F-2210";
        item.nazwa = "Filtr oleju";
    });
    add_line<mag::Obroty>(add_warehouse_document(1), [](auto& line) { line.indeks = 33; });
    open();

    EXPECT_EQ(user.column("Grid1", "Dokument"),
              (QStringList{"000004/26/S-P", "000003/26/S-P", "000090/25/S-P", "000002/22/S-P"}));
    // Days are counted from termin, and for the warehouse document, which was given none, from its
    // own date: one year and 14 days make 379. The figures hold only for the fixed day that
    // ctx.today() has to give.
    EXPECT_EQ(user.column("Grid1", "Dni"), (QStringList{"-12", "0", "379", ""}));
    // Not yet due, due today, overdue, paid in full.
    const QColor colours[] = {registers::signal_colour::green, registers::signal_colour::yellow,
                              registers::signal_colour::red, registers::signal_colour::light_grey};
    for (int row = 0; row < 4; ++row) EXPECT_EQ(user.find<ui::GridView>("Grid1").row_colour(row), colours[row]) << row;
    EXPECT_EQ(user.cell("Grid1", 2, "Uwagi"), " 1-2025.03.02-000090-2025.03.02 09:30:00");
    // 1230 for document 4, 1000 for document 3 after its zal_kwt of 230, and 230 for the warehouse
    // document make 2460.
    EXPECT_EQ(user.text("pole_nal") + " " + user.text("pole_zal"), "2 460.00 230.00")
        << "the totals group their thousands as the grid above them does";
    // Row 2 is March, counted from 0, and row 12 the whole year. Turnover is net, so two documents
    // of 1230 give 2000.
    for (const int row : {2, 12}) {
        EXPECT_EQ(user.cell("grid_turnover", row, "2026"), "2 000.00");
        EXPECT_EQ(user.cell("grid_turnover", row, "2025"), "1 000.00");
        EXPECT_EQ(user.cell("grid_turnover", row, "2023"), "0.00");
    }
    EXPECT_EQ(user.column("grid_lines", "Cena"), (QStringList{"200.00", "180.00"}));
    EXPECT_EQ(user.cell("grid_lines", 0, "Oznaczenie"), ">00-1150<");
    user.photograph();
    // Until this click the lines were those of the first row, the correction. The warehouse line
    // stores just indeks 33, and its product code comes from the price list.
    user.click_row("Grid1", 2);
    EXPECT_EQ(user.column("grid_lines", "Oznaczenie"), QStringList{"[33] F-2210"});
}

TEST_F(Receivables, GoesOnWithoutAStoreOrTheWarehouse) {
    add_document<Faktury>(1, Date(2020, 1, 2), [](auto&) {});
    // Store 9 does not exist here, yet its document stays in the list; what is reported is the
    // missing store.
    add_warehouse_document(9);
    open();
    EXPECT_TRUE(user.message().text.endsWith("HOX_09"));
    EXPECT_EQ(user.rows("Grid1"), 2);
    EXPECT_TRUE(user.title().endsWith("nieznany kontrahent"));
    user.press("Esc");

    // A folder without the warehouse, or none at all: only the missing store is reported, once.
    const QString nowhere = ctx.path("nowhere").native();
    // With an empty folder the reported path starts at MAG_01, without a leading slash.
    for (const auto& [folder, store] :
         {std::pair(nowhere, nowhere + "/MAG_01/HOX_01"), std::pair(QString(), QString("MAG_01/HOX_01"))}) {
        ctx.settings.hox.hox_p[1] = folder;
        open();
        const Message said = user.message();
        EXPECT_EQ(said.text, "Brak " + store);
        EXPECT_EQ(said.title, "");
        // message() has taken the one message, so an empty list here proves that there was no
        // second.
        EXPECT_EQ(user.messages(), QStringList());
        EXPECT_EQ(user.column("Grid1", "System"), QStringList{"VUK"});
        EXPECT_TRUE(user.checked("ch_vuk") && !user.checked("ch_hox"));
        user.press("Esc");
    }
}

// A large site: thirty documents of seven-digit amounts, a client named at full width, a line described at full width.
TEST_F(Receivables, ShowsALargeClientWhole) {
    const QString name = QString("WIŚNIEWSKA-ZAWADZKA MAŁGORZATA PRZEDSIĘBIORSTWO HANDLOWE ").repeated(3);
    add_client(7, name.left(60), [&](Odbiorcy& c) {
        c.nazwa_2 = name.left(60), c.nazwa_3 = "00-950 " + name.left(53), c.nazwa_4 = name.left(60);
    });
    Faktury last;
    for (int n = 1; n <= 30; ++n) {
        // Steps of 12 days back from the end of December keep all thirty documents in one year.
        // The list runs from the newest, so the last one added stands in row 29. Every third is
        // paid, which leaves 20 * 9 999 999.99 = 199 999 999.80.
        last = add_document<Faktury>(99960 + n, Date(today.year(), 12, 31) - n * 12, [&](auto& d) {
            d.wartosc = 9999999.99_d, d.vat = 1869918.70_d, d.termin = Date(today.year(), 12, 31);
            d.zaplacono = n % 3 == 0 ? 9999999.99_d : 0_d;
        });
    }
    add_line<Obroty>(last, [&](auto& line) {
        line.kod = QString(20, u'W'), line.opis = name.left(50), line.opis_2 = name.left(50);
        line.ilosc = 9999999.99_d, line.cenar = 9999999.99_d;
    });
    open();
    user.click_row("Grid1", 29);
    user.photograph("large");
    expect_whole(user.front_form());
    EXPECT_EQ(user.text("pole_nal"), "199 999 999.80");
}

// Thirty corrections of -12 299 999.99 each: the totals run to nine digits and a minus, in bold, and stand whole.
TEST_F(Receivables, ShowsNegativeTotalsOfALargeSiteWhole) {
    add_client(7, "Transbud");
    for (int n = 1; n <= 30; ++n) {
        // The net value is a round -10 000 000.00, and termin can copy data because the defaults
        // are set before this runs.
        add_document<Faktury>(99900 + n, Date(today.year(), 12, 31) - n * 12,
                              [&](auto& d) { d.wartosc = -12299999.99_d, d.vat = -2299999.99_d, d.termin = d.data; });
    }
    open();
    EXPECT_EQ(user.text("pole_nal"), "-368 999 999.70");
    expect_whole(user.front_form());
}

}  // namespace vuk::test
