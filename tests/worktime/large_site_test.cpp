// The time clock's and the employees' windows at a large site's values: an employee whose every text fills its
// field, an order of the largest number and a year-end day.
#include "kit/site/large_site.h"
#include "kit/ui/shown_whole.h"
#include "schema/vuk/lista_zl.h"
#include "schema/vuk/main.h"
#include "schema/vuk/prac.h"
#include "schema/vuk/zlecenia.h"
#include "screens/worktime.h"

namespace vuk::test {

namespace {

struct LargeWorktimeSite : LargeSite {
    LargeWorktimeSite() {
        add<Prac>([](Prac& row) {
            row.kod = row.kod_mech = 9999;  // the form takes four digits
            row.nazwa = QString("BRZĘCZYSZCZYKIEWICZ").left(15);
            row.imie = QString("Katarzyna-Małgorzata Aleksandra").left(30);
            row.nazwisko = QString("Wierzbicka-Przybyszewska-Kowalczyk").left(30);
            std::tie(row.kod_poczt, row.miasto, row.adres) =
                std::tuple("61-001", "Kędzierzyn-Koźl", "ul. Generała Władysława Andersa 123/45 m");
            row.info = QString("Uwagi do umowy o pracę na czas nieokreślony. ").repeated(6).left(250);
            row.rodzaj = "M", row.typ_prac = "AKT", row.stawka = "B", row.grupa = "ZZ", row.kategoria = "ZZ";
            row.nip = "PL123-456-78-9", row.data_od = Date(2000, 1, 1), row.data_do = year_end;
            row.baza_kwt = 99999.99_d, row.baza_godz = 999;  // the most the form takes
        });
        add<Main>([](Main& card) {
            card.pozycja = 999999, card.nr_rej_pl = "WPR 12345X";
            card.marka = "VOLKSWAGEN SAMOCHODY DOSTAWCZE", card.model = "CRAFTER FURGON PODWYŻSZONY";
            card.wersja = "2.0 TDI 177 KM AUTOMAT 4MOTION";
        });
        add<Zlecenia>([](Zlecenia& order) {
            order.zlecenie = 998999, order.pozycja = 999999, order.data = year_end, order.status = "N";
        });
        for (int i = 0; i < 100; ++i) {
            add<ListaZl>([&](ListaZl& row) {
                row.zlecenie = 998999, row.kod_zlec = 9999999999999LL, row.czynnosc = 99;
                row.mechanik = row.kod_mech = 9999;
                row.dnia = year_end, row.start = "23:59:58", row.stop = i == 99 ? "" : "23:59:59";
            });
        }
    }
};

}  // namespace

// Every text of each page shows whole.
TEST_F(LargeWorktimeSite, EachPageShowsAFullWidthEmployeeWhole) {
    show_page(screens::employees_page(ctx));
    EXPECT_EQ(cut_texts(user.front_form()), QStringList());
    EXPECT_EQ(cut_texts(user, "Grid1", {"pole_info"}), QStringList());  // the remarks at their full 250 characters
    user.photograph("full-width");
    user.click("bt_pin");  // the PIN's window names the employee
    EXPECT_EQ(user.window(), "get_pin");
    EXPECT_EQ(cut_texts(user.front_form()), QStringList());
    user.photograph("full-width");
    user.close();
    user.click("bt_popraw");
    EXPECT_EQ(cut_texts(user.front_form()), QStringList());
    user.photograph("full-width-edit");
}

// The same employee written in capitals, as a firm's staff list often is, shows whole in the list and the details.
TEST_F(LargeWorktimeSite, AnEmployeeInCapitalsShowsWhole) {
    Prac capitals = ctx.table<Prac>().where(&Prac::kod, 9999).require();
    capitals.kod = capitals.kod_mech = 9998;
    for (QString* text : {&capitals.imie, &capitals.nazwisko, &capitals.miasto, &capitals.adres, &capitals.info})
        *text = text->toUpper();
    insert(capitals);
    show_page(screens::employees_page(ctx));
    ASSERT_EQ(user.text("pole_kod"), "9998");
    EXPECT_EQ(cut_texts(user.front_form()), QStringList());
    EXPECT_EQ(cut_texts(user, "Grid1", {"pole_info"}), QStringList());
    user.photograph("capitals");
}

TEST_F(LargeWorktimeSite, TheClockRecordsShowAHundredFullWidthRecordsWhole) {
    show_page(screens::employees_page(ctx));
    user.click("pg_prac_2");
    // Code 9999 is a mechanic's like any other: only a client's 9999 stands for the one-off client.
    EXPECT_EQ(user.cell("Grid1", 0, "Opis mechanika"), "Wierzbicka-Przybyszewska-Kowal Katarzyna-Małgorzata Aleksandr");
    EXPECT_EQ(cut_texts(user.front_form()), QStringList());
    user.photograph("full-width-clock");
}

// The export's folder on a server share shows whole, and the sheet is written into the folder as typed, however deep.
TEST_F(LargeWorktimeSite, TheClockRecordsExportToAFolderOnAServerShare) {
    show_page(screens::employees_page(ctx));
    user.click("pg_prac_2");
    const QString share = "\\\\SERWER-GLOWNY\\Udostepnione\\Raporty warsztatu\\Zegar czasu pracy\\2026\\Grudzień";
    user.type("pole_folder", share);
    EXPECT_EQ(user.text("pole_folder"), share);
    EXPECT_EQ(cut_texts(user.front_form()), QStringList());
    user.photograph("full-width-share");

    const Path folder = site.scratch() / "Raporty zegara czasu pracy warsztatu" / "Poznań Grudzień 2026";
    user.type("pole_folder", folder.native());
    user.type("pole_od", "2026.12.31");
    user.type("pole_do", "2026.12.31");
    user.choose("opt_format", "CSV");
    user.click("bt_wyslij");
    EXPECT_EQ(user.message().text,
              "Plik " + (folder / "RC_20261231_20261231").shown() + " w formacie CSV został wyeksportowany");
    EXPECT_TRUE((folder / "RC_20261231_20261231.csv").exists());
}

// The terminal greets the mechanic with a full-width name, and shows his open order whole.
TEST_F(LargeWorktimeSite, TheTerminalShowsAFullWidthMechanicWhole) {
    user.start([this] { screens::vuk_c(ctx, "C"); });
    user.wait(300ms);
    user.type("pole_read", "9999");
    user.press("Return");
    EXPECT_EQ(cut_texts(user.front_form()), QStringList());
    user.photograph("full-width");
}

}  // namespace vuk::test
