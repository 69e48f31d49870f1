// The sales documents' side forms at a large site's values: an advance and a contract category whose every text
// fills its field, at the largest amount and the year's last day.
#include "kit/site/large_site.h"
#include "documents/archive/archive_fixture.h"
#include "documents/sale_fixture.h"
#include "kit/site/rows.h"
#include "kit/site/screen_test.h"
#include "schema/hox/kontrakt.h"
#include "screens/documents.h"

#include <QPlainTextEdit>
#include <QScrollBar>

namespace vuk::test {

namespace {

struct LargeDocumentForms : WithUser<SaleTest> {
    LargeDocumentForms() {
        for (int i = 0; i < 100; ++i) add_advance(buyer, 100 + i);
        const auto wide = add_advance(buyer, 9999999.99_d, "BLK");
        change(wide, [](hox::Wplaty& row) {
            row.data = row.f_zal_dt = Date(2026, 12, 31), row.f_zal_nr = 999999, row.f_zal_op = "ZAL";
            row.opis = QString(
                           "Zaliczka na samochód dostawczy z zabudową chłodniczą, rejestracja i przegląd "
                           "zerowy przed wydaniem klientowi")
                           .left(100);
        });
        add<hox::Kontrakt>([](hox::Kontrakt& row) {
            row.kontr_kat = "FLOTAWW", row.kontr_nr = 999999, row.kontr_dt = Date(2026, 12, 31);
            row.kontr_opis = QString("Samochody flotowe - umowa ramowa na serwis i naprawy gwarancyjne").left(50);
            row.kontrahent = buyer;
            row.ktr_opis = QString("PRZEDSIĘBIORSTWO HANDLOWO-USŁUGOWE AUTO-SERWIS WIELKOPOLSKA").left(50);
            row.nasz_kod = "KONTR-9999", row.konto_k = "201-01-9999-999";
        });
    }
};

}  // namespace

// Each form shows the widest row whole and stays within the screen.
TEST_F(LargeDocumentForms, EachFormShowsAFullWidthRowWhole) {
    const std::vector<std::pair<QString, ui::Action>> forms{
        {"zal_odb", [this] { screens::zal_odb(ctx, buyer); }},
        {"get_knot", [this] { screens::get_knot(ctx, "O", buyer, "PRZEDSIĘBIORSTWO HANDLOWO-USŁUGOWE AUTO"); }},
        {"plat2_ask", [this] { screens::plat2_ask(ctx); }},
        {"fisk_dod", [this] { screens::fisk_dod(ctx); }},
    };
    // The widest row is the last one, and a column widens to the rows it has shown.
    shows_whole(user, forms, "full-width", [this](const QString& form) {
        if (form == "zal_odb" || form == "get_knot") user.click_row("Grid1", user.rows("Grid1") - 1);
    });
}

// A free receipt's lines and notes at their full width in capitals, and an amount that makes a seven-digit total,
// show whole, in queue mode and in driver mode.
TEST_F(LargeDocumentForms, AFreeReceiptShowsAFullWidthLineWhole) {
    const QString capitals = "WYMIANA OLEJU SILNIKOWEGO MOTUL 5W30 4WD";
    for (const QString mode : {"T", "HD"}) {
        ctx.settings.fisk.fisk_opc = mode;
        user.start([&] { screens::fisk_dod(ctx); });
        user.fill("pole_opis", capitals);
        for (const QString line : {"1", "2", "3"}) user.fill("pole_op" + line, capitals);
        user.fill("pole_kw1", "8130081,29");
        user.fill("pole_il1", "1");
        user.fill("pole_vat1", "23");
        if (mode == "HD") user.fill({{"pole_uw1", capitals}, {"pole_uw2", capitals}});
        user.fill("pole_linia", capitals);
        user.click("bt_go");
        EXPECT_EQ(user.text("pole_wynik"), capitals + "84");
        EXPECT_EQ(user.text("lab_razem"), "9,999,999.99");
        EXPECT_EQ(cut_texts(user.front_form()), QStringList()) << mode;
        EXPECT_LE(user.front_form().width(), 1350) << mode;
        user.photograph("full-width-" + mode);
        user.close();
    }
}

namespace {

/// Two warranty repairs and an invoice of a hundred lines at full widths, each of a seven-digit gross, of a client
/// named to his columns' widths on the year's last day.
struct LargeArchive : ArchiveTest {
    LargeArchive() {
        add_full_width_client(*this, 999998);
        // Each document is issued a day later: the last on the year's last day.
        ctx.clock.set(DateTime(Date(2026, 12, 28), 10));
        request.lines.clear();
        for (int line = 1; line <= 100; ++line) {
            OrderLine labour_line =
                labour(QString("Naprawa zespołu %1 z wymianą uszczelnień i regulacją luzów zaworów").arg(line).left(60),
                       1, 81300.81_d);
            labour_line.opis_2 = QString("wraz z materiałami pomocniczymi, czyszczeniem i próbą drogową").left(60);
            labour_line.licz_porz = line;
            request.lines.push_back(labour_line);
        }
        for (const QString kind : {"G", "G", "V"}) {
            change(issue(kind, 999998), [](Faktury& row) {
                row.termin = Date(2026, 12, 31);
                row.wns_nr = "WN-2026/99", row.nr_nadwoz = "WDB9066331S123456";
                row.info = QString("Naprawa gwarancyjna po akcji serwisowej producenta. ").repeated(3).left(120);
                // The summary line's two texts, in capitals at their full width.
                row.opis_1 = row.opis_2 = QString(
                                              "ZA NAPRAWY POJAZDÓW FLOTY WEDŁUG ZAŁĄCZNIKA NR 12/2026 DO UMOWY "
                                              "SERWISOWEJ Z DNIA 2026.01.02, OKRES XII")
                                              .left(100);
            });
        }
    }
};

}  // namespace

// The archive's pages, the VAT structure, the collective invoice, the document and its correction by percentage show
// a large site's warranty repair whole.
TEST_F(LargeArchive, EachArchiveFormShowsAFullWidthDocumentWhole) {
    ctx.change_settings(&Settings::zbi, [](ZbiSettings& settings) { settings.zbi_odb_g = 999998; });
    const Faktury document = *ctx.table<Faktury>().last();
    open();
    for (const char* page : {"pg_kontrahent", "pg_uwagi", "pg_rozliczenie"}) {
        user.click(page);
        EXPECT_EQ(cut_texts(user.front_form()), QStringList()) << page;
        for (const auto* box : user.front_form().findChildren<QPlainTextEdit*>()) {
            if (box->isVisible()) {
                EXPECT_EQ(box->verticalScrollBar()->maximum(), 0) << page << " " << box->objectName();
            }
        }
        user.photograph(QString("full-width-") + page);
    }
    for (int row = 0; row < user.rows("Grid1") && !user.visible("bt_vat"); ++row) user.click_row("Grid1", row);
    user.click("bt_vat");
    ASSERT_EQ(user.window(), "vat_stru");
    EXPECT_EQ(cut_texts(user.front_form()), QStringList()) << "vat_stru";
    EXPECT_LE(user.front_form().width(), 1350) << "vat_stru";
    user.photograph("full-width");
    user.close();
    user.click_row("Grid1", 0);
    gather_first_two();
    for (const char* page : {"pg_pozycja", "pg_nabywca", "pg_wydruk", "pg_uwagi"}) {
        user.click(page);
        EXPECT_EQ(cut_texts(user.front_form()), QStringList()) << "zbior_fak " << page;
    }
    user.photograph("full-width");
    user.click("bt_cancel");
    user.start([&] { screens::fakt_pok(ctx, document, true); });
    ASSERT_EQ(user.window(), "fakt_pok");
    EXPECT_EQ(cut_texts(user.front_form()), QStringList()) << "fakt_pok";
    user.photograph("full-width");
    user.click("bt_kor");
    ASSERT_EQ(user.window(), "fak_korp");
    EXPECT_EQ(cut_texts(user.front_form()), QStringList()) << "fak_korp";
    user.photograph("full-width");
}

// The registration shows whole a hundred-line sale of a seven-digit gross to a full-width buyer, and his hundred
// advances of seven digits described in capitals.
TEST_F(LargeArchive, TheRegistrationShowsAHundredLineSaleWhole) {
    Zlecenia order = request.order;
    ++order.zlecenie;
    request.order = insert(order);
    request.kind = "V", request.category = 100, request.buyer = request.payer = 999998;
    for (int i = 0; i < 100; ++i) {
        change(add_advance(999998, 9999999.99_d - i), [i](hox::Wplaty& row) {
            row.data = row.f_zal_dt = Date(2026, 12, 31), row.f_zal_nr = 999999 - i, row.f_zal_op = "ZAL";
            row.opis = QString(
                           "Zaliczka na samochód dostawczy z zabudową chłodniczą, rejestracja i przegląd "
                           "zerowy przed wydaniem klientowi")
                           .toUpper()
                           .left(100);
        });
    }
    user.start([this] { screens::zaliczki(ctx, request); });
    ASSERT_EQ(user.window(), "zaliczki");
    EXPECT_EQ(cut_texts(user.front_form()), QStringList());
    EXPECT_LE(user.front_form().width(), 1350);
    EXPECT_LE(user.front_form().height(), 700);
    user.photograph("full-width");
}

}  // namespace vuk::test
