// The common dialogs at a large site's values: a user and a firm whose names fill their fields, long messages and
// lists.
#include "kit/site/large_site.h"
#include "common/tools.h"
#include "lib/attendance.h"
#include "schema/vuk/kody.h"
#include "screens/common.h"

namespace vuk::test {

namespace {

struct LargeCommonSite : LargeSite {
    LargeCommonSite() {
        wide = add<Kody>([](Kody& account) {
            account.kod = "MKBN";
            account.imie = "Maksymiliana";                   // twelve
            account.nazwisko = "Brzęczyszczykiewicz-Nowak";  // twenty-five
            account.acc_mod = "A,D,S,Z,K,B,M,R";
            account.folder = filled("\\\\serwer-warsztatu\\Dane użytkowników\\Serwis Główny Poznań\\", 200);
            account.lang = "PL";
            account.katalog = filled("000,001,002,003,004,005,006,007,008,009,010,011", 40);
            account.info = filled(
                "Kierownik serwisu blacharsko-lakierniczego, zastępca dyrektora do spraw obsługi "
                "klientów flotowych; w soboty dyżur w salonie przy ulicy Głogowskiej. ",
                200);
        });
        full_width_firm();
    }
    Kody wide;
};

}  // namespace

// The small dialogs with long texts and a hundred rows, and the firm's forms with its lines at full width.
TEST_F(LargeCommonSite, EachDialogShowsFullWidthTextsWhole) {
    const QString sentence = "Dokument został zapisany, ale wydruk faktury nie powiódł się na drukarce sieciowej. ";
    std::vector<QStringList> rows;
    for (int line = 1; line <= 100; ++line) {
        rows.push_back({year_end.text(), filled("Klocki hamulcowe przednie, komplet z czujnikami zużycia", 50),
                        "9 999 999.99", str(line)});
    }
    shows_whole({
        {"short_info", [&] { screens::short_info(ctx, sentence + sentence); }},
        {"hist_zam",
         [&] {
             screens::hist_zam(ctx, "Zamówienia części", rows, {"Data", "Opis", "Wartość", "Lp."});
         }},
        {"tak_nie", [&] { screens::tak_nie(ctx, filled("Kasowanie dokumentu sprzedaży " + sentence, 80), "bim"); }},
        {"has_og", [&] { screens::has_og(ctx); }},
        {"games1", [&] { common::game1(ctx); }},  // on the year's last day
        {"games2", [&] { common::game2(ctx); }},
        {"info_prg", [&] { common::sys_info(ctx); }},
        {"instalacja", [&] { common::ask_installation_data(ctx); }},
        {"get_sys_dir",
         [&] {
             common::get_sys_dir(ctx.desktop(), ctx.program_folder,
                                 filled("\\\\serwer-warsztatu\\Dane programów warsztatowych\\Serwis Główny Poznań\\"
                                        "Archiwum bieżące\\2026",
                                        120));
         }},
    });
}

// The login greets, the user administration lists and the attendance register names a user at full width.
TEST_F(LargeCommonSite, EachUsersFormShowsAFullWidthNameWhole) {
    user.start([this] { screens::get_user(ctx); });
    user.enter("pole_ident", "MKBN");
    EXPECT_EQ(user.text("lab_nazwisko"), "Maksymiliana Brzęczyszczykiewicz-Nowak");
    EXPECT_EQ(cut_texts(user.front_form()), QStringList());
    user.photograph("large");
    user.close();

    user.start([this] { common::sys_kody(ctx); });
    user.enter("pole_haslo", general_password);
    user.click_row("Grid1", 1);
    ASSERT_EQ(user.text("pole_nazwisko"), wide.nazwisko);
    // The base folder's column keeps its fixed 120 pixels, so only a folder's start shows there.
    QStringList cut = cut_texts(user.front_form());
    cut.removeIf([](const QString& text) { return text.startsWith("Grid1 [") && text.contains("Dane użytkowników"); });
    EXPECT_EQ(cut, QStringList());
    user.photograph("large");
    user.close();

    for (int day = 0; day < 100; ++day) {
        Lob row;
        std::tie(row.user, row.time_rej, row.dir) = std::tuple("MKBN", DateTime(year_end - day, 7, 59), Passage::In);
        insert(attendance_table(ctx), row);
    }
    user.start([this] { screens::rej_czas(ctx); });
    EXPECT_EQ(cut_texts(user.front_form()), QStringList());
    user.photograph("large");
    user.right_click("bt_end");
    EXPECT_EQ(user.window(), "admin_opc");
    EXPECT_EQ(cut_texts(user.front_form()), QStringList());
    user.photograph("large");
    user.press("Esc");
    user.close();
}

// A blocked user whose names fill their fields in capitals keeps the list's blocked mark in sight.
TEST_F(LargeCommonSite, ABlockedUserInCapitalsShowsTheMarkWhole) {
    change(wide, [](Kody& account) {
        account.imie = "MAKSYMILIANA";
        account.nazwisko = "BRZĘCZYSZCZYKIEWICZ-NOWAK";
        account.acc_mod = "BLOKADA";
    });
    user.start([this] { common::sys_kody(ctx); });
    user.enter("pole_haslo", general_password);
    ASSERT_EQ(user.column("Grid1", "Nazwisko").last(), "BRZĘCZYSZCZYKIEWICZ-NOWAK  -  blokada");
    QStringList cut = cut_texts(user.front_form());
    cut.removeIf([](const QString& text) { return text.startsWith("Grid1 [") && text.contains("Dane użytkowników"); });
    EXPECT_EQ(cut, QStringList());
    user.photograph("blocked in capitals");
}

}  // namespace vuk::test
