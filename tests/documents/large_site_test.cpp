// The sales documents' side forms at a large site's values: an advance and a contract category whose every text
// fills its field, at the largest amount and the year's last day.
#include "documents/sale_fixture.h"
#include "kit/site/screen_test.h"
#include "schema/hox/kontrakt.h"
#include "screens/documents.h"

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
    for (const auto& [form, open] : forms) {
        user.start(open);
        ASSERT_EQ(user.window(), form);
        // The widest row is the last one, and a column widens to the rows it has shown.
        if (form == "zal_odb" || form == "get_knot") user.click_row("Grid1", user.rows("Grid1") - 1);
        EXPECT_EQ(cut_texts(user.front_form()), QStringList()) << form;
        EXPECT_LE(user.front_form().width(), 1350) << form;
        EXPECT_LE(user.front_form().height(), 700) << form;
        user.photograph("full-width");
        user.close();
    }
}

// A free receipt's line at its full width and an amount that makes a seven-digit total show whole.
TEST_F(LargeDocumentForms, AFreeReceiptShowsAFullWidthLineWhole) {
    ctx.settings.fisk.fisk_opc = "T";
    user.start([&] { screens::fisk_dod(ctx); });
    user.fill("pole_opis", QString("SPRZEDAŻ USŁUG MYJNI I PRZECHOWALNI OPON SEZONOWYCH").left(40));
    user.fill("pole_op1", QString("MYCIE PODWOZIA I KONSERWACJA PROFILI ZAMKNIĘTYCH").left(40));
    user.fill("pole_kw1", "8130081,29");
    user.fill("pole_il1", "1");
    user.fill("pole_vat1", "23");
    user.fill("pole_linia", QString("PRÓBA WYDRUKU LINII O PEŁNEJ SZEROKOŚCI ZNAKÓW").left(40));
    user.click("bt_go");
    EXPECT_EQ(user.text("lab_razem"), "9,999,999.99");
    EXPECT_EQ(cut_texts(user.front_form()), QStringList());
    user.photograph("full-width");
}

}  // namespace vuk::test
