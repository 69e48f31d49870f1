// The exchange's forms at a large site's values: a hundred requests whose texts fill their columns,
// seven-digit amounts, folders of a network share and the year's last day.
#include <QPlainTextEdit>
#include <QScrollBar>

#include "exchange/rules/handover_requests.h"
#include "kit/base/ftp_server.h"
#include "kit/site/large_site.h"
#include "kit/site/rows.h"
#include "schema/jaq/prac.h"
#include "schema/vuk/kody.h"
#include "screens/exchange.h"

namespace vuk::test {

namespace {

/// `text` cut or padded to `width` characters.
QString full(const QString& text, int width) { return text.leftJustified(width).left(width); }

// Every text here is sized to its column, so a form that clips or wraps badly shows it. The tests
// only open forms over this data, and the settings must be in place before a form starts.
struct LargeExchangeSite : LargeSite {
    LargeExchangeSite() {
        add<Kody>([](Kody& user) {
            std::tie(user.kod, user.imie, user.nazwisko) =
                std::tuple("MWBN", "Przemysława", "Brzęczyszczykiewicz-Nowak");
        });
        add<jaq::Prac>([](jaq::Prac& p) {
            p.kod = 999999, p.imie = "Maria Magdalena Aleksandra", p.nazwisko = "Brzęczyszczykiewicz-Wiśniewska";
        });
        ctx.user.has_imie = "Przemysława", ctx.user.has_nazwisko = "Brzęczyszczykiewicz-Nowak";
        add_vehicle(*this, 999999, full("MERCEDES-BENZ", 20), full("SPRINTER 519 CDI", 20), "PO 12345",
                    "WDB9066331S777888", [](Main& card) { card.nr_silnika = "OM651955A1234567890"; });
        const QString task = "Przegląd zerowy, montaż dywaników, tablic rejestracyjnych i haka holowniczego.";
        for (int line = 1; line <= 100; ++line) {
            add<exchange::HandoverRequest>([&](exchange::HandoverRequest& r) {
                r.status = "NEW", r.pozycja = 900000 + line, r.poz_vuk = 999999;
                // The make has 13 characters and gets 7 trailing blanks, so the columns are full
                // even where the words are short.
                r.marka = full("MERCEDES-BENZ", 20), r.model = full("SPRINTER 519 CDI", 20);
                // The text has 46 characters and is cut to 40, ending in "AUTOM".
                r.wersja = full("FURGON WYSOKI DŁUGI 3.0 V6 BLUETEC AUTOMAT 4X4", 40);
                r.nr_podw = "WDB9066331S777888", r.nr_siln = "OM651955A1234567890";
                r.zamowienie = 999900 + line % 100, r.typ_zam = "E", r.platne = "P";
                // Five copies of the sentence joined by carriage returns make a text of five
                // paragraphs.
                r.zadanie = QStringList(5, task).join("\r");
                r.koment = QStringList(5, task).join("\r");
                r.prac_vuk = r.prac_hox = 999999;
                r.time_rej = r.time_vuk = r.time_hox = DateTime(year_end, 23, 59, 59);
            });
        }
        ctx.change_settings(&Settings::con_par, [](ConParSettings& link) {
            link.con_on = 1;
            link.con_name = "ftp.serwis-poznan-franowo.motor-serwis.com.pl";
            link.con_uid = "tablet_przyjecia_serwis_franowo";
            link.con_pwd = {"Przyjęcie-Tablet-2026!"};
            link.con_fol =
                "przyjecia/tablet/serwis_poznan_franowo/aktywne_zlecenia/archiwum_2026/grudzien/stanowisko_przyjec_02/";
            link.con_pth =
                "\\\\serwer-glowny\\udzialy\\Warsztat_Wschod\\tablet\\aktywne_zlecenia\\archiwum_2026\\stanowisko_przyjec_02";
        });
    }
};

}  // namespace

// Each form shows the large site's records and settings whole.
TEST_F(LargeExchangeSite, EachFormShowsItsRecordsWhole) {
    const QString folder =
        "\\\\serwer-glowny\\udzialy\\Warsztat_Wschod\\programy\\win_jaq\\dane\\archiwum_2026\\kartoteki_dostawcow_poznan";
    // Each entry holds the window name expected, the action that opens the form, and an optional
    // step that fills a field the settings do not supply.
    const std::vector<std::tuple<QString, ui::Action, std::function<void()>>> forms{
        {"zam_sa", [this] { screens::zam_sa(ctx); }, {}},
        {"vuk_opct", [this] { screens::vuk_opct(ctx); }, {}},
        {"imp_ktr", [this] { screens::imp_ktr(ctx, "D"); }, [&] { user.fill("pole_folder", folder); }},
        {"get_godz", [this] { screens::get_godz(ctx, 2026, 12, 31, "23:59", "23:59"); }, {}},
        {"def_rbl", [this] { screens::def_rbl(ctx); }, {}},
    };
    for (const auto& [form, open, then] : forms) {
        user.start(open);
        // Stops the test at once if another window came up, since the later checks would measure
        // the wrong form.
        ASSERT_EQ(user.window(), form);
        // An empty std::function tests false, so forms without a step go straight to the check.
        if (then) then();
        EXPECT_EQ(cut_texts(user.front_form()), QStringList()) << form;
        // The picture is taken before the loop below closes every window, which leaves the next
        // form a clean start.
        user.photograph("large");
        while (!user.window().isEmpty()) user.close();
    }
}

// The connection test names a missing server folder of a large site whole.
TEST_F(LargeExchangeSite, TheTabletsConnectionTestNamesALongFolderWhole) {
    // Declared before the form starts, so the server lives through the whole test.
    const FtpTestServer server;
    user.start([this] { screens::vuk_opct(ctx); });
    // Only host, user and password are replaced. The folder stays the long one from the settings;
    // the login works and the folder is what fails.
    user.fill("pole_name", server.account().host);
    user.fill("pole_uid", server.account().user);
    user.fill("pole_pwd", server.account().password);
    user.click("bt_test");
    const QString status = user.text("pole_status");
    EXPECT_TRUE(status.startsWith("Na serwerze nie ma foldera: przyjecia/tablet/")) << status;
    EXPECT_EQ(cut_texts(user.front_form()), QStringList());
    // A text box scrolls instead of clipping, so the check above could miss an overflow. A scroll
    // range of 0 means that the whole message is in view.
    EXPECT_EQ(user.find<QPlainTextEdit>("pole_status").verticalScrollBar()->maximum(), 0);
    user.photograph("large-status");
}

}  // namespace vuk::test
