/*
 * Runs the client search of the schedule against a small set of clients, contacts and vehicles,
 * first through the lookup rules and then through the main schedule window. The fixture adds the
 * shared rows, and the tests add bookings, tasks or further contacts where they need them. A typed
 * text goes to find_clients, which yields client codes and the key that was sought; client_summary
 * takes such a key to pick out and mark the contacts behind the match. Contact numbers and
 * addresses are found through search keys that must be built first and do not follow rows added
 * later. The window tests cover editing the note, choosing among several clients, resizing, and
 * the watch on the caller file.
 */
#include "schedule/rules/client_lookup.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>

#include "kit/site/screen_test.h"
#include "registers/rules/search_keys.h"
#include "schema/vuk/crm.h"
#include "schema/vuk/kontakty.h"
#include "schema/vuk/main.h"
#include "schema/vuk/odbiorcy.h"
#include "schema/vuk/schedul.h"
#include "screens/schedule.h"

namespace vuk::test {

namespace {

// The bookings are placed relative to this day because the summary's limit on past visits is
// counted from it. It is 16 March 2026, so today - 30 is 14 February and today - 31 is 13
// February.
const Date today = test_moment.date();

// GoogleTest makes a new fixture object for each test, so the constructor adds the same rows
// before each body runs. The tests rely on these codes: client 601 has two contacts and one
// vehicle, client 12345 has two vehicles and no contact, and the contact of kind "D" belongs to
// neither.
struct ClientSearch : ScreenTest {
    ClientSearch() {
        client(601, "KOWAL", "Kowalski Auto");
        client(12345, "NOWAK", "Nowak Jan");
        contact("O", 601, "601-234-567", "Jan@Kowal.pl", 1);
        // The vip value -1 is printed differently from 1: the summary shows "@" where a contact
        // with 1 has "VIP", and a contact with 0 would have neither mark checked here.
        contact("O", 601, "22 111 22 33", "", -1);
        contact("D", 77, "500 100 200", "", 0);
        vehicle(1, "WX 12345", 601);
        vehicle(2, "WX 12346", 12345);
        vehicle(3, "KR 999", 12345);
    }
    /// The rows below take what `more` gives them besides.
    void client(int code, const QString& name, const QString& full, const std::function<void(Odbiorcy&)>& more = {}) {
        // `more` runs after the defaults are set, so it can replace them as well as fill other
        // columns; the last test overrides nip this way.
        add<Odbiorcy>([&](Odbiorcy& row) {
            row.kod = code;
            row.nazwa = name;
            row.nazwa_1 = full;
            row.nip = "111-22-33-444";
            if (more) more(row);
        });
    }
    void contact(const QString& kind, int owner, const QString& phone, const QString& mail, int vip,
                 const std::function<void(Kontakty&)>& more = {}) {
        add<Kontakty>([&](Kontakty& row) {
            row.rodzaj = kind;
            row.kod = owner;
            row.imie = "Jan";
            row.nazwisko = "Kowalski";
            row.telefon = phone;
            row.e_mail = mail;
            row.vip = vip;
            if (more) more(row);
        });
    }
    /// A booking of the client's, with what `more` gives it besides.
    void booking(int client, Date day, const QString& hour, int minutes,
                 const std::function<void(Schedul&)>& more = {}) {
        add<Schedul>([&](Schedul& row) {
            // Assigning through std::tie converts each value to its column's type, in the order
            // listed; both tuples must keep the same order.
            std::tie(row.klient, row.data, row.godzina, row.czas) = std::tuple(client, day, hour, minutes);
            if (more) more(row);
        });
    }
    /// A CRM task of the client's in that state, with what `more` gives it besides.
    void task(int client, const QString& status, const std::function<void(Crm&)>& more = {}) {
        add<Crm>([&](Crm& row) {
            std::tie(row.kontrahent, row.status) = std::tuple(client, status);
            if (more) more(row);
        });
    }
    // wlasciciel holds the owner's client code, which is how a registration mark leads to a
    // client. No client row is needed for that code.
    void vehicle(int number, const QString& mark, int owner) {
        add<Main>([&](Main& card) {
            card.pozycja = number;
            card.nr_rej_pl = mark;
            card.wlasciciel = owner;
        });
    }
    // Keeps the order in which the clients were found, so comparing the result with a list checks
    // the order too.
    std::vector<int> codes(const QString& typed) {
        std::vector<int> found;
        for (const auto& choice : schedule::find_clients(ctx, typed).clients) found.push_back(choice.code);
        return found;
    }
};

}  // namespace

TEST_F(ClientSearch, WhatTheTypedTextLeadsTo) {
    // Adding contacts does not create their keys. They count as missing until build_search_keys
    // has run, which must therefore come before the cases below.
    EXPECT_TRUE(schedule::search_keys_missing(ctx));
    registers::build_search_keys(ctx);
    struct Case {
        QString typed;
        std::vector<int> clients;
    };
    // The cases mix the ways of searching. Spaces, hyphens and a leading (48) do not hinder a full
    // phone number, but its tail 234-567 finds nothing. Letter case is ignored in e-mail
    // addresses, marks and names. "wx 1234" is the beginning of two marks, so both owners are
    // returned. Text with neither letters nor digits finds nobody.
    const Case cases[] = {
        {"12345", {12345}},        {"601 23", {601}}, {"601-234-567", {601}}, {"601 234 567", {601}},
        {"(48) 601234567", {601}}, {"234-567", {}},   {"1234567", {}},        {"JAN@KOWAL.PL", {601}},
        {"wx 1234", {601, 12345}}, {"nowa", {12345}}, {"500 100 200", {}},    {"---", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(codes(c.typed), c.clients) << c.typed.toStdString();
    EXPECT_TRUE(schedule::find_clients(ctx, "12345").by_code);
    EXPECT_TRUE(schedule::find_clients(ctx, "500 100 200").matched_keys);  // a supplier's: nothing more is sought
    // The key of a phone number is its digits in reverse: 601 234 567 becomes 601234567 and then
    // 765432106. client_summary expects the number in this form.
    EXPECT_EQ(schedule::find_clients(ctx, "601 234 567").sought, "765432106");
}

TEST_F(ClientSearch, SixVehiclesOfferTheFirstFiveOwners) {
    // Marks PO 10 to PO 15 belong to owners 1010 to 1015, so the sixth owner, 1015, is the one cut
    // off. The fixture's own marks start with WX and KR and do not interfere.
    for (int number = 10; number < 16; ++number) vehicle(number, "PO " + str(number), 1000 + number);
    EXPECT_EQ(codes("po"), (std::vector<int>{1010, 1011, 1012, 1013, 1014}));
}

TEST_F(ClientSearch, TheSummaryMarksTheContactsThatLedToTheClient) {
    const auto visit = [&](int days, const QString& scope) {
        booking(601, today + days, "08:00", 60, [&](Schedul& row) { row.opis = scope; });
    };
    // One day beyond the limit, then exactly on it, then in the future: the first must be missing
    // from the summary and the other two present.
    visit(-31, "dawno");
    visit(-30, "miesiąc temu");
    visit(5, "wkrótce");
    // The first element is written as std::pair so that the list's type can be deduced; the others
    // can then be plain braces. The two OLD tasks lie on either side of the age limit for finished
    // tasks, while the DEL task is recent, so its state alone must keep it out.
    for (const auto& [status, year] : {std::pair("NEW", 2026), {"OLD", 2023}, {"OLD", 2022}, {"DEL", 2026}}) {
        task(601, status, [&](Crm& row) {
            row.termin = Date(year, 3, 1);
            row.tresc = QString("zadanie ") + status + " " + str(year);
            row.tresc_kon = "zrobione";
        });
    }
    change(*ctx.table<Odbiorcy>().match(Odbiorcy::by::odbior1, {601}).first(),
           [](Odbiorcy& row) { row.info = "płaci gotówką"; });

    // With a key given, the summary lists just the contacts that carry it, each marked with "###
    // ". That is why the second number of client 601 must not appear below.
    const QString marked = schedule::client_summary(ctx, 601, "765432106");
    // The code is padded with zeros to six digits, so 601 becomes [000601].
    EXPECT_TRUE(marked.startsWith("[000601]\nKowalski Auto\n"));
    EXPECT_TRUE(marked.contains("INFO: \npłaci gotówką\n"));
    EXPECT_TRUE(marked.contains("### Jan Kowalski 601-234-567; ; Jan@Kowal.pl; VIP; \n"));
    EXPECT_FALSE(marked.contains("22 111 22 33"));
    // Visits run from the latest to the earliest, so the one five days ahead precedes the one
    // thirty days back.
    EXPECT_TRUE(marked.indexOf("wkrótce") < marked.indexOf("miesiąc temu"));
    EXPECT_FALSE(marked.contains("dawno"));
    EXPECT_TRUE(marked.contains("ZADANIA CRM (niezrealizowane):\n\n"));
    EXPECT_TRUE(marked.contains("zadanie OLD 2023 zrobione"));
    EXPECT_FALSE(marked.contains("2022"));
    EXPECT_FALSE(marked.contains("DEL"));
    EXPECT_TRUE(marked.endsWith("koniec..."));

    // Without a key every contact of the client is listed and none is marked. The line break
    // before the name in the next check proves that no "### " precedes it.
    const QString all = schedule::client_summary(ctx, 601, "");
    EXPECT_TRUE(all.contains("\nJan Kowalski 22 111 22 33; ; ; @; \n"));
    // An e-mail typed in capitals finds the client but lists its contact only when it is stored so.
    EXPECT_FALSE(schedule::client_summary(ctx, 601, "JAN@KOWAL.PL").contains("### "));
}

// The same field, pole_wynik, shows the summary and serves as the editor of the note, and bt_dane
// switches between the two. The test makes sure that text typed for one client can't end up with
// another.
TEST_F(ClientSearch, TheNoteIsStoredOnlyForTheClientWhoseNoteWasOpened) {
    set_rights("R");
    user.start([this] { screens::main_grafik(ctx, true); });
    user.type("pole_szukaj", "601");
    user.click("bt_szukaj");
    EXPECT_TRUE(user.text("pole_info").endsWith(" - odbiorca: [601] KOWAL"));
    // The first click opens the note for editing and turns the caption to "zapisz"; the next click
    // stores it.
    user.click("bt_dane");
    EXPECT_EQ(user.text("bt_dane"), "zapisz");
    user.fill("pole_wynik", "tylko gotówka");
    user.photograph("klient");

    // Another client is shown before "zapisz": the note being typed is dropped.
    user.type("pole_szukaj", "12345");
    // A new search ends the editing, so the caption is "edytuj" again and the next click opens a
    // note instead of storing one.
    user.click("bt_szukaj");
    EXPECT_EQ(user.text("bt_dane"), "edytuj");
    // Opens the note of client 12345 and stores it unchanged. Had the dropped text survived in the
    // field, it would now be written to this client.
    user.click("bt_dane");
    user.click("bt_dane");
    EXPECT_EQ(schedule::client_note(ctx, 12345), "");
    EXPECT_EQ(schedule::client_note(ctx, 601), "");

    user.type("pole_szukaj", "601");
    user.click("bt_szukaj");
    user.click("bt_dane");
    user.fill("pole_wynik", "tylko gotówka");
    user.click("bt_dane");
    EXPECT_EQ(schedule::client_note(ctx, 601), "tylko gotówka");
    // After storing, the field goes back to the summary, which already contains the new note.
    EXPECT_TRUE(user.text("pole_wynik").contains("INFO: \ntylko gotówka"));

    user.type("pole_szukaj", "wx 1234");
    user.click("bt_szukaj");
    // Several matches are offered as choices instead of opening a client at once. They keep the
    // order of the search, so the second is client 12345.
    EXPECT_TRUE(user.visible("wyb_2"));
    EXPECT_EQ(user.text("odb_2"), "odbiorca: NOWAK");
    user.photograph("wybor");
    user.click("wyb_2");
    EXPECT_FALSE(user.visible("wyb_1"));
    EXPECT_TRUE(user.text("pole_wynik").startsWith("[012345]"));
    user.press("Esc");
    EXPECT_FALSE(user.visible("pole_wynik"));
    EXPECT_FALSE(user.visible("bt_fakt"));
}

TEST_F(ClientSearch, TheHiddenKeyCheckBoxMakesTheNextSearchBuildTheKeysAnew) {
    set_rights("R");
    user.start([this] { screens::main_grafik(ctx, true); });
    user.type("pole_szukaj", "601 234 567");
    user.click("bt_szukaj");  // the first search builds the keys
    // Added after the keys were built, so the search below can't find it although the row exists.
    contact("O", 12345, "777 888 999", "", 0);
    user.type("pole_szukaj", "777 888 999");
    user.click("bt_szukaj");
    EXPECT_EQ(user.text("pole_info"), " - nie znaleziono...");
    EXPECT_FALSE(user.visible("ch_klucze"));
    user.find<QCheckBox>("ch_klucze").click();  // as the program itself would tick it
    // The text stays the same; what changes the result is that this search builds the keys first.
    user.click("bt_szukaj");
    EXPECT_TRUE(user.text("pole_info").endsWith(" - odbiorca: [12345] NOWAK")) << user.text("pole_info").toStdString();
    // The box is unticked again: a contact added now waits for the next build.
    contact("O", 12345, "777 888 111", "", 0);
    user.type("pole_szukaj", "777 888 111");
    user.click("bt_szukaj");
    EXPECT_EQ(user.text("pole_info"), " - nie znaleziono...");
}

TEST_F(ClientSearch, ALongClientTextMakesTheWindowGrowAsFarAsTheScreenAllows) {
    set_rights("R");
    // Together with the fixture's two contacts this makes five, enough for the summary to need
    // more than the normal height yet still fit on the screen.
    for (int person = 0; person < 3; ++person) contact("O", 601, "601-555-00" + str(person), "", 0);
    user.start([this] { screens::main_grafik(ctx, true); });
    const auto& text = user.find<QPlainTextEdit>("pole_wynik");
    user.type("pole_szukaj", "601");
    user.click("bt_szukaj");
    EXPECT_GT(text.window()->height(), 600);
    EXPECT_EQ(text.verticalScrollBar()->maximum(), 0) << "every line of the client's text is in sight";
    user.photograph("klient-dane");

    // A text too long for the screen fills it, and the rest scrolls.
    for (int person = 0; person < 30; ++person) contact("O", 601, "602-555-0" + str(10 + person), "", 0);
    user.press("Esc");
    // 473 is the window's normal height. Going back to it first makes the next search enlarge the
    // window from the start.
    EXPECT_EQ(text.window()->height(), 473);
    user.type("pole_szukaj", "601");
    user.click("bt_szukaj");
    const QRect room = text.screen()->availableGeometry();
    // The frame is compared, not just the window, so that the title bar and borders count as well.
    // The next check allows up to 100 pixels for them.
    EXPECT_LE(text.window()->frameGeometry().bottom(), room.bottom());
    EXPECT_GT(text.window()->height(), room.height() - 100);
    user.click("bt_down");
    EXPECT_EQ(text.window()->height(), 473);
}

TEST_F(ClientSearch, TheCallerWatchTakesANineCharacterNumberOnce) {
    set_rights("R");
    const Path exchange = (site.scratch() / "centrala").make_folder();
    // The folder is set before the window opens, because the watch is expected to run from the
    // opening without any click.
    ctx.change_settings(&Settings::std_, [&](StdSettings& std_) { std_.std_slican = exchange.native(); });
    user.start([this] { screens::main_grafik(ctx, true); });
    EXPECT_EQ(user.text("bt_centrala"), "centrala");  // the watch runs, though no reset has set the button up
    EXPECT_EQ(user.find<QWidget>("sh_lamp").palette().color(QPalette::WindowText), QColor(0, 255, 0));
    (exchange / "slican.txt").write("601234567\r\n");
    // Waiting two seconds gives the watch time to look at the file. With the line end the file has
    // eleven characters instead of nine, so it must be ignored.
    user.wait(2s);
    EXPECT_EQ(user.text("pole_szukaj"), "");
    (exchange / "slican.txt").write("601234567");
    user.wait(2s);
    EXPECT_EQ(user.text("pole_szukaj"), "601234567");
    // The watch reads the file and leaves it in place, so the number is still there for the checks
    // that follow.
    EXPECT_EQ((exchange / "slican.txt").read(), "601234567");
    EXPECT_TRUE(user.text("pole_info").contains("[601] KOWAL"));  // the field lost the focus, so the search ran

    user.click("bt_centrala");  // the watch stops
    user.fill("pole_szukaj", "");
    // The file still holds the number, so a watch that was still running could fill the field
    // again.
    user.wait(2s);
    EXPECT_EQ(user.text("pole_szukaj"), "");
}

// Esc resets the window, and with it the watch, when the window has been enlarged. At normal size
// it must not restart a watch that the user stopped.
TEST_F(ClientSearch, EscOnACompactWindowLeavesTheCallerWatchAsTheUserSetIt) {
    set_rights("R");
    const Path exchange = (site.scratch() / "centrala").make_folder();
    ctx.change_settings(&Settings::std_, [&](StdSettings& std_) { std_.std_slican = exchange.native(); });
    user.start([this] { screens::main_grafik(ctx, true); });
    user.click("bt_centrala");  // the watch stops
    user.press("Esc");
    EXPECT_EQ(user.text("bt_centrala"), "centrala");
    (exchange / "slican.txt").write("601234567");
    // The number is waiting in the file, so an empty field shows that the watch is really stopped,
    // whatever the button's caption says.
    user.wait(2s);
    EXPECT_EQ(user.text("pole_szukaj"), "");

    user.type("pole_szukaj", "601");
    user.click("bt_szukaj");
    ASSERT_TRUE(user.visible("pole_wynik"));
    user.press("Esc");  // the window was enlarged for the client, so its reset starts the watch again
    user.wait(2s);
    // The number comes from the file written earlier, which the restarted watch now reads; it
    // replaces the typed 601.
    EXPECT_EQ(user.text("pole_szukaj"), "601234567");
    EXPECT_EQ(user.text("bt_centrala"), "stop centrala");
}

TEST_F(ClientSearch, EscGivesTheWindowItsNormalSizeAndTheCallerButtonItsColour) {
    set_rights("R");
    user.start([this] { screens::main_grafik(ctx, true); });
    const QWidget& caller = user.find<QWidget>("bt_centrala");
    EXPECT_EQ(user.text("bt_centrala"), "centrala");  // the opening is no reset
    QWidget* window = caller.window();
    EXPECT_EQ(window->size(), QSize(848, 473));
    // A size other than the normal one is needed for Esc to count as a reset; the button gets its
    // caption and colour from that reset.
    window->resize(1000, 650);
    user.press("Esc");
    EXPECT_EQ(window->size(), QSize(848, 473));
    EXPECT_EQ(user.text("bt_centrala"), "start centrala");  // no caller folder is set
    // The Active group is named explicitly because the palette's current group depends on whether
    // the window has the focus during the test.
    EXPECT_EQ(caller.palette().color(QPalette::Active, QPalette::ButtonText), QColor(0, 255, 0));

    const Path exchange = (site.scratch() / "centrala").make_folder();
    ctx.change_settings(&Settings::std_, [&](StdSettings& std_) { std_.std_slican = exchange.native(); });
    // A change of height alone is enough for a reset. This one finds a caller folder, so it starts
    // the watch and the button offers to stop it, in red.
    window->resize(848, 600);
    user.press("Esc");
    EXPECT_EQ(user.text("bt_centrala"), "stop centrala");
    EXPECT_EQ(caller.palette().color(QPalette::Active, QPalette::ButtonText), QColor(255, 0, 0));
}

TEST_F(ClientSearch, TheClientsTextHoldsEverySectionInItsOrderAndASalesmanCannotRebuildTheKeys) {
    set_rights("S");
    client(999995, "WIELKOPOLSKIE CENTRUM MOT", QString(60, u'W'), [](Odbiorcy& row) {
        row.nazwa_2 = "Druga linia";
        row.nazwa_3 = "ul. Długa 1";
        row.nazwa_4 = "60-001 Poznań";
        row.nip = "999-99-99-999";
        row.info = "UWAGA";
    });
    contact("O", 999995, "61 222 33 44", "a@b.pl", 1, [](Kontakty& row) {
        std::tie(row.imie, row.nazwisko, row.komorka, row.hobbys) =
            std::tuple("Anna", "Nowak", "600 700 800", "wędkarstwo");
    });
    booking(999995, today - 30, "08:00", 45, [](Schedul& row) {
        row.oznaczenie = "PO 12345";
        row.poj_opis = "SKODA";
        row.opis = "przegląd";
        row.uwagi = "pilne";
    });
    booking(999995, today - 31, "09:00", 15, [](Schedul& row) { row.oznaczenie = "PO 99999"; });
    // The finished task is dated in the future on purpose: its state, not its date, puts it among
    // the archived events.
    task(999995, "OLD", [](Crm& row) {
        row.kategoria = 3;
        row.kat_opis = "Telefon";
        row.termin = Date(2026, 12, 31);
        row.termin_g = "23:59";
        row.czas = 5;
        row.prac_opis = "Kowal Jan";
        row.tresc = "zadzwonić";
        row.tresc_kon = "zrobione";
    });
    task(999995, "DEL", [](Crm& row) { row.tresc = "usunięte"; });  // a deleted task is not shown
    user.start([this] { screens::main_grafik(ctx, true); });
    EXPECT_TRUE(user.visible("bt_knt"));
    EXPECT_EQ(user.find<QWidget>("bt_szukaj").toolTip(), "");
    // With these rights a right click on the search button must have no visible effect, and the
    // button has no tooltip to announce one.
    user.right_click("bt_szukaj");
    EXPECT_EQ(user.text("pole_info"), "");
    user.type("pole_szukaj", "999995");
    user.click("bt_szukaj");
    EXPECT_EQ(user.text("pole_info"), "Kontrahent nr: 999995 - odbiorca: [999995] WIELKOPOLSKIE CENTRUM MOT");
    const QString dashes = QString(150, u'-') + "\n";
    // The text is compared whole, so the order of sections, the separators and the spaces all
    // count. The two dashed rules in a row are the place of the open tasks: with none, the heading
    // is left out but its closing rule stays. Category 3 is shown with two digits, as [03].
    const QString expected =
        "[999995]\n" + QString(60, u'W') +
        "\nDruga linia\nul. Długa 1 60-001 Poznań\nNIP: 999-99-99-999\nINFO: \nUWAGA\n" + dashes +
        "Osoby kontaktowe:\nAnna Nowak 61 222 33 44; 600 700 800; a@b.pl; VIP; wędkarstwo\n" + dashes +
        "Planowane wizyty (nie starsze niż miesiąc):\n>>> " + (today - 30).text() +
        " 08:00, czas: 45 min. PO 12345 SKODA przegląd pilne\n" + dashes + dashes +
        "ZDARZENIA CRM (archiwalne):\n\n[03] Telefon\n>>> Termin: 2026.12.31 23:59, czas: 5 min. dla: Kowal Jan\nzadzwonić zrobione\n" +
        dashes + "koniec...";
    EXPECT_EQ(user.text("pole_wynik"), expected);
    auto* window = user.find<QWidget>("bt_szukaj").window();
    EXPECT_GE(window->height(), 600);
    user.type("pole_szukaj", "1234567");
    user.click("bt_szukaj");
    EXPECT_EQ(user.text("pole_info"), " - nie znaleziono...");
    // A search that finds nobody also takes the enlarged window back to its normal height.
    EXPECT_EQ(window->height(), 473);
    user.type("pole_szukaj", "800 700 600");  // the number reversed is no key
    user.click("bt_szukaj");
    EXPECT_EQ(user.text("pole_info"), " - nie znaleziono...");
    // This is the contact's second number, held in komorka. It has a key of its own and marks the
    // contact just as the first number does.
    user.type("pole_szukaj", "600 700 800");
    user.click("bt_szukaj");
    EXPECT_TRUE(user.text("pole_wynik").contains("### Anna Nowak")) << user.text("pole_wynik").toStdString();
    // bt_down does more than shrink the window: it puts the clipboard's text into the search
    // field, so the clipboard is filled before the click.
    QApplication::clipboard()->setText("PO 12345");
    user.click("bt_down");
    EXPECT_EQ(window->height(), 473);
    EXPECT_FALSE(user.visible("bt_knt"));
    EXPECT_EQ(user.text("pole_szukaj"), "PO 12345");
}

}  // namespace vuk::test
