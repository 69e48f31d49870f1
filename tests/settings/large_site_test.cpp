// The options forms at a large site's values: folders of a network share, names and texts at their full widths, six
// digits in every counter and a hundred order categories.
#include <QPlainTextEdit>
#include <QScrollBar>

#include "kit/site/large_site.h"
#include "schema/vuk/deks.h"
#include "schema/vuk/num_par.h"
#include "screens/settings.h"

namespace vuk::test {

namespace {

/// A folder of a large site's share, of a hundred characters.
QString share_folder(const QString& last) {
    // The text before `last` takes 73 characters and the text after it 23. A name of four, such as
    // "logo", gives exactly 100; a longer one loses the end of the tail, and names of up to 27
    // characters stay whole themselves.
    const QString folder = "\\\\serwer-glowny\\udzialy\\Warsztat_Wschod\\dokumenty_klientow\\archiwum_2026\\" + last +
                           "\\poznan_franowo\\biezace";
    return folder.left(100);
}

// Fills the settings in its constructor, so each test starts from the full values. A test that
// needs another layout changes that one setting afterwards, as the letterhead test does with
// mb_logo_db.
struct LargeSettingsSite : LargeSite {
    LargeSettingsSite() {
        ctx.change_settings(&Settings::installation, [](InstallationSettings& firm) {
            firm.line_adr1 = "PRZEDSIĘBIORSTWO HANDLOWO-USŁUGOWE MOTOR-SERWIS Wiśniewski i Wspólnicy Sp. j.";
            firm.line_adr2 = "61-248 Poznań-Franowo";
            firm.line_adr3 = "ul. Generała Władysława Andersa 101/103";
        });
        ctx.change_settings(&Settings::kart_cen, [](KartCenSettings& places) {
            // A register of the local type has its folder field locked, so other types are set
            // here to keep the three folders in use.
            places.cent_typ = places.cent_dtyp = "HOX";
            places.cent_ptyp = "XOL";
            places.cent_pth = share_folder("kartoteka_odbiorcow");
            places.cent_dpth = share_folder("kartoteka_dostawcow");
            places.cent_ppth = share_folder("kartoteka_pracownikow");
        });
        ctx.change_settings(&Settings::hox, [](HoxSettings& hox) {
            for (int slot = 1; slot <= slot_count; ++slot) {
                hox.hox_n[slot] = "MAGAZYN CZĘŚCI NR " + str(slot);
                hox.hox_p[slot] = share_folder("win_hox_magazyn_" + str(slot));
                hox.hox_s[slot] = 9, hox.hox_m[slot] = 99;
            }
            hox.hox_zpth = share_folder("cennik_zewnetrzny");
            hox.hox_zfrm = "M";
        });
        const QString line = "ul. Generała Władysława Andersa 101/103, 61-248 Poznań";
        // Four lines, from which the blocks below are put together: 4 + 4 + 2 = 10 for mb_logo2, 3
        // for mb_logo4 without the first line, and 4 + 2 = 6 for mb_logo5.
        const QStringList address{"61-248 Poznań-Franowo", "ul. Generała Władysława Andersa 101/103",
                                  "tel. +48 61 123 45 67, fax +48 61 123 45 68",
                                  "Konto bankowe: 12 3456 7890 1234 5678 9012 3456"};
        ctx.change_settings(&Settings::logo, [&](LogoSettings& logo) {
            logo.mb_logo2 = (address + address + address.mid(0, 2)).join("\n");
            logo.mb_logo4 = address.mid(1).join("\n");
            logo.mb_logo5 = (address + address.mid(0, 2)).join("\n");
            logo.mb_logo_pth = share_folder("logo");
            // Unlike the slots and stations, the logo folders start at row 0, so there is one more
            // of them than there are stations.
            for (int row = 0; row <= station_count; ++row)
                logo.mb_logo_p[row] = share_folder("logo_serwis_" + str(row));
            // With "T" the form shows the back-page picture's field and hides mb_logo2. The ten
            // lines of mb_logo2 are therefore looked at in the other test, which sets "N".
            logo.mb_logo_db = "T";
            // 81 characters of the folder and 19 of the file name make 100 again; cutting the
            // joined text instead would lose the file name.
            logo.mb_logo_graf = share_folder("grafika_faktur").left(81) + "\\odwrot_faktury.jpg";
        });
        // The two lines are parted by a carriage return, not by the line feed that the letterhead
        // blocks use.
        ctx.change_settings(&Settings::grf, [&](GrfSettings& schedule) { schedule.grf_inf = line + "\r" + line; });
        ctx.change_settings(&Settings::wis, [](WisSettings& wis) { wis.wis_pth = share_folder("EPC-WIS"); });
        ctx.change_settings(&Settings::std_, [&](StdSettings& firm) {
            // The inner call's result goes into the outer one, so the text ends up with both
            // places, 3 and 13, set.
            firm.std_param = with_flags(with_flags(firm.std_param, 3, "1"), 13, "1");
            firm.std_nip = "777-000-12-34", firm.std_nip2 = "PL7770001234";
            firm.std_konto = firm.std_konto2 = "12 3456 7890 1234 5678 9012 3456";
            firm.std_stel = "+48 61 123 45 67 w12";
            firm.std_ile = 99;
            firm.std_uwagi = QStringList(3, line).join("\r");
            firm.std_paki_pth = share_folder("operacje_pakietowe");
            firm.std_slican = share_folder("centrala_telefoniczna");
        });
        ctx.change_settings(&Settings::vuk, [](VukSettings& vuk) {
            for (int station = 1; station <= station_count; ++station) {
                vuk.vuk_n[station] = "SERWIS SAMOCHODÓW DOSTAWCZYCH " + str(station);
                vuk.vuk_m[station] = "01,02,03,04,05,06,07,08";
                vuk.vuk_rd[station] = "S";
            }
            vuk.vuk_kat_p = vuk.vuk_kat_b = vuk.vuk_kat_g = vuk.vuk_kat_c = 9999;
        });
        for (int station = 1; station <= station_count; ++station) {
            add<NumPar>([&](NumPar& row) {
                // Going through the definition fills each field of the table without naming it.
                // That includes serwis, so the station's number has to be put in after the loop.
                for (const db::FieldDef& counter : NumPar::definition().fields) counter.set(row, 999999);
                row.serwis = station;
            });
        }
        // Codes 9000 to 9099, a hundred categories; even codes get gwr_aks and odd ones do not, so
        // the list holds both kinds.
        for (int code = 9000; code < 9100; ++code) {
            add<Deks>([&](Deks& row) {
                row.kod = code, row.kod_rw = 9999, row.to_koszt = "T", row.archiw = "T";
                row.gwr_aks = code % 2 == 0 ? "T" : "", row.sys_kst = "JAQ";
                // The text has 50 characters and is cut to 47, so it ends in "IMPOR".
                row.opis = QString("NAPRAWY GWARANCYJNE POJAZDÓW UŻYTKOWYCH - IMPORTER").left(47);
                std::tie(row.typy_zl, row.lista_sr) = std::tuple("PSGCB", "12345678");
            });
        }
    }
};

}  // namespace

// Each options form, on each of its pages, shows the large site's settings whole.
TEST_F(LargeSettingsSite, EachOptionsFormShowsItsSettingsWhole) {
    // `pages` holds what to click before looking. An empty name stands for the form as it opens,
    // so a form without pages still gets one round.
    struct Case {
        const char* form;
        ui::Action open;
        QStringList pages;
    };
    QStringList station_pages;
    for (int station = 1; station <= station_count; ++station) station_pages << "page_" + str(station);
    const Case cases[] = {
        {"par_cent", [this] { screens::par_cent(ctx); }, {""}},
        {"hox_opc", [this] { screens::hox_opc(ctx); }, {""}},
        {"def_pap", [this] { screens::def_pap(ctx); }, {""}},
        {"wis_pth", [this] { screens::wis_pth(ctx); }, {""}},
        {"xol_help", [this] { screens::xol_help(ctx, "MERVOK1"); }, {""}},  // the longest heading
        {"vuk_opc", [this] { screens::vuk_opc(ctx); },
         station_pages + QStringList{"page_kategorie", "page_rw", "page_firma"}},
    };
    for (const Case& one : cases) {
        user.start(one.open);
        ASSERT_EQ(user.window(), one.form);
        for (const QString& page : one.pages) {
            if (!page.isEmpty()) user.click(page);
            // Compared with an empty list instead of asking whether it is empty, so that a failure
            // prints the texts that are cut.
            EXPECT_EQ(cut_texts(user.front_form()), QStringList()) << one.form << " " << page;
            user.photograph("large" + (page.isEmpty() ? QString() : "-" + page));
        }
        while (!user.window().isEmpty()) user.close();
    }
}

// In the standard layout each letterhead block shows as many lines as it prints: ten under the firm's name, three
// under it again, and six; the showroom's program has the schedule's notice beside them.
TEST_F(LargeSettingsSite, EachLetterheadBlockShowsItsLinesWhole) {
    ctx.change_settings(&Settings::logo, [](LogoSettings& logo) { logo.mb_logo_db = "N"; });
    for (const QString system : {"VUK", "JAQ"}) {
        // Set before the form is opened, so that each round looks at a form opened under that
        // system.
        ctx.glob_sys = system;
        user.start([this] { screens::def_pap(ctx); });
        // A scroll bar whose maximum is 0 has nowhere to go, which means that all lines of the
        // block are in view at once.
        for (const char* block : {"mb_logo2", "mb_logo4", "mb_logo5"})
            EXPECT_EQ(user.find<QPlainTextEdit>(block).verticalScrollBar()->maximum(), 0) << block << " " << system;
        EXPECT_EQ(cut_texts(user.front_form()), QStringList()) << system;
        user.photograph("large-" + system.toLower());
        user.close();
    }
}

}  // namespace vuk::test
