/*
 * Opens the client card through a scripted user and compares what it shows and stores with rows
 * the test put in the tables. The fixture seeds client 5 and adviser 7, and the helpers hang
 * contacts and tasks on those codes. A test adds its rows first, then calls open(), then clicks
 * and types. Stored results are read back from the tables, not from the form, so a field that
 * looks right but was not saved still fails.
 */
#include "crm/forms/sales_forms.h"

#include <QPlainTextEdit>
#include <QScrollBar>

#include "kit/site/screen_test.h"
#include "schema/jaq/odbiorcy.h"
#include "schema/jaq/prac.h"
#include "schema/vuk/kontakty.h"
#include "schema/vuk/odbiorcy.h"

namespace vuk::test {

namespace {

/// A name as long as its field holds, of the letters a name has.
QString full(int width) {
    // The phrase is 57 characters long with its last blank, so three copies serve any width up to
    // 171; the widest asked for here is 60. left() counts characters of the decoded string, not
    // bytes, so a Polish letter takes one place.
    return QString("Wiśniewska-Zawadzka Małgorzata Przedsiębiorstwo Handlowe ").repeated(3).left(width);
}
QString mail(int width) {
    // The address has 63 characters, and left() returns no more than that. The 50 asked for below
    // cut it inside the domain, which is enough for a test of width.
    return QString("malgorzata.wisniewska-zawadzka@przedsiebiorstwo-handlowe.com.pl").left(width);
}

struct ClientCard : ScreenTest {
    ClientCard() {
        add<Odbiorcy>([](auto& c) {
            c.kod = 5, c.nazwa = "KOWALSKI", c.nazwa_1 = "Kowalski", c.nazwa_2 = "Jan";
            // Postcode and town share nazwa_3. The card has to split them at the blank: "00-950
            // Warszawa" is expected as 00-950 in one field and Warszawa in the other.
            c.nazwa_3 = "00-950 Warszawa", c.nazwa_4 = "Polna 1", c.zgoda = "T", c.zgoda_2 = "",
            c.nip = "521-000-00-01";
        });
        jaq::Prac adviser;
        // Code 7 must match the pracownik that task() writes, or the history could not print "dla:
        // Ewa Lis".
        adviser.kod = 7, adviser.imie = "Ewa", adviser.nazwisko = "Lis";
        insert(adviser);
    }
    // The stored row is returned because tests later pass it to fresh() and tx.remove() to reach
    // that very record. Its plec of "K" is what the card shows as ch_kobieta ticked.
    Kontakty person(const QString& surname, int owner = 5) {
        return add<Kontakty>([&](auto& p) {
            p.rodzaj = "O", p.kod = owner, p.nazwisko = surname, p.plec = "K", p.imie = "Anna";
            p.telefon = "22 600 10 10", p.komorka = "601 200 300", p.e_mail = surname.toLower() + "@example.pl";
        });
    }
    // Client, adviser, hour and contact are the same for each task, so only status, due date and
    // text can account for a difference in the history.
    Crm task(const QString& status, Date due, const QString& text) {
        return add<Crm>([&](Crm& row) {
            row.status = status, row.kontrahent = 5, row.termin = due, row.termin_g = "09:00", row.tresc = text;
            row.time_rej = ctx.now(), row.pracownik = 7, row.kat_opis = "kontakt - rozmowa handlowa";
            row.osoba = "Anna Nowak", row.tel_osoba = "601 200 300";
        });
    }
    void open(int client = 5) {
        // The client code is captured by value, so the lambda does not depend on the parameter of
        // open() once that has returned.
        user.start([=, this] { crm::show_client_card(ctx, client); });
    }
};

}  // namespace

TEST_F(ClientCard, ShowsTheClientHisContactsAndHisHistory) {
    person("Nowak");
    person("Lis");
    // The older task goes in first, so finding "nowsze" before "starsze" proves an order by date,
    // newest first, and not the order of insertion.
    task("OLD", ctx.today() - 5, "starsze");
    task("OLD", ctx.today() - 1, "nowsze");
    task("AKT", ctx.today(), "w toku");
    open();
    EXPECT_EQ(user.title(), "[5] - KOWALSKI");
    EXPECT_EQ(user.text("pole_kod_k") + "|" + user.text("pole_miasto_k"), "00-950|Warszawa");
    EXPECT_TRUE(user.checked("ch_zgoda"));
    // The list keeps the order of entry, Nowak before Lis, which is not alphabetical. The first
    // row is the person whose details fill the fields.
    EXPECT_EQ(user.column("grid_kontakty", "Nazwisko"), (QStringList{"Nowak", "Lis"}));
    EXPECT_EQ(user.text("pole_nazwisko"), "Nowak");
    EXPECT_TRUE(user.checked("ch_kobieta"));
    EXPECT_TRUE(user.checked("ch_pracownik"));
    const QString history = user.text("pole_hist");
    EXPECT_LT(history.indexOf("ZADANIA W TOKU"), history.indexOf("ZADANIA WYKONANE"));
    EXPECT_LT(history.indexOf("nowsze"), history.indexOf("starsze"));
    // The three tasks have status OLD or AKT, so the group of tasks still to be done is empty, and
    // an empty group gets no heading.
    EXPECT_FALSE(history.contains("DO WYKONANIA"));
    // The fields stay locked until bt_nowy or bt_kor starts an edit.
    EXPECT_FALSE(user.usable("pole_nazwisko"));
    user.photograph();
}

TEST_F(ClientCard, AddsAndCorrectsContactsByTheirOwnRow) {
    const Kontakty first = person("Nowak");
    const Kontakty second = person("Lis");
    open();
    user.click("bt_nowy");
    EXPECT_EQ(user.text("pole_nazwisko"), "");
    EXPECT_TRUE(user.checked("ch_mezczyzna"));
    user.type("pole_nazwisko", "Wrona");
    user.type("pole_pj_num", "ABC1234567XYZ");  // the table holds ten characters
    user.click("ch_prezes");
    user.click("bt_zapisz");
    const Kontakty added = ctx.table<Kontakty>().where(&Kontakty::nazwisko, "Wrona").first().value();
    // The string joins four columns: the number cut from 13 typed characters to ten, T for the
    // ticked ch_prezes, M for the preset ch_mezczyzna, and O for the kind that person() also
    // writes.
    EXPECT_EQ(added.pj_num + added.prezes + added.plec + added.rodzaj, "ABC1234567TMO");
    EXPECT_EQ(added.user_rej, "");
    EXPECT_EQ(user.rows("grid_kontakty"), 3);

    // Another workstation removes the first person; the correction still reaches the one shown.
    ctx.write([&](db::Tx& tx) { tx.remove(first); });
    // The grid still shows the three rows read before the removal, so row 1 is Lis. In the table
    // the second remaining contact is now Wrona; a save that went by position would change the
    // wrong person.
    user.click_row("grid_kontakty", 1);
    user.click("bt_kor");
    user.type("pole_telefon", "22 555 66 77");
    user.click("bt_zapisz");
    EXPECT_EQ(fresh(second).telefon, "22 555 66 77");
    EXPECT_EQ(fresh(first).telefon, first.telefon);

    user.click_row("grid_kontakty", 0);  // the list read after the save no longer has him
    // The row is removed after it was selected and before the edit begins, so the save has nothing
    // left to update and must report it.
    ctx.write([&](db::Tx& tx) { tx.remove(second); });
    user.click("bt_kor");
    user.type("pole_telefon", "1");
    user.click("bt_zapisz");
    EXPECT_EQ(user.message().text, "Mam problem z zapisem, zgłoś ten przypadek autorowi programu... kod-2");
}

TEST_F(ClientCard, AClientWhomTheRegisterLacksCannotHaveContacts) {
    open(77);
    EXPECT_EQ(user.title(), "[77] -");
    EXPECT_FALSE(user.usable("bt_nowy"));
    // With no contacts listed, bt_nowy cannot be used right after opening. Focus in the grid comes
    // first, and the refusal is then given at the save.
    user.focus("grid_kontakty");
    user.click("bt_nowy");
    user.type("pole_nazwisko", "Wrona");
    user.click("bt_zapisz");
    EXPECT_EQ(user.message().text, "Brak kodu kartoteki centralnej...");
    // The message alone would not prove the refusal; the table must also have stayed empty.
    EXPECT_FALSE(ctx.table<Kontakty>().exists());
}

TEST_F(ClientCard, TheShowroomKeepsContactsUnderTheCentralCode) {
    // Showroom client 8 points to central client 5 through kart_cent. The two codes differ on
    // purpose, so a contact saved under the wrong one is noticed.
    insert(jaq::Odbiorcy([] {
        jaq::Odbiorcy client;
        client.kod = 8, client.kart_cent = 5, client.nazwa = "LIS", client.nazwisko = "Lis", client.imie = "Ewa";
        client.nazwisko2 = "Wrona", client.pj_num = "X1", client.inf_dod = "stały klient";
        return client;
    }()));
    // Set before the card opens: code 8 exists only in the showroom's register, and the title LIS
    // shows that the card read it there.
    ctx.glob_sys = "JAQ";
    open(8);
    EXPECT_EQ(user.title(), "[8] - LIS");
    EXPECT_EQ(user.text("pole_kart_cent"), "5");
    EXPECT_EQ(user.text("pole_inf"), "stały klient");
    EXPECT_EQ(user.text("pole_nazwisko") + user.text("pole_pj_num"),
              "WronaX1");  // the second person, for want of others
    user.focus("grid_kontakty");
    user.click("bt_nowy");
    user.type("pole_nazwisko", "Sowa");
    user.click("bt_zapisz");
    // The new contact carries central code 5, not the 8 the card was opened with.
    EXPECT_EQ(ctx.table<Kontakty>().where(&Kontakty::nazwisko, "Sowa").first().value().kod, 5);
}

TEST_F(ClientCard, ShowsAClientAndTwentyContactsAtTheirFullWidthWhole) {
    change(ctx.table<Odbiorcy>().where(&Odbiorcy::kod, 5).first().value(), [](Odbiorcy& c) {
        c.nazwa = full(25), c.nazwa_1 = full(60), c.nazwa_2 = full(60);
        // The postcode and its blank take seven characters, so 53 more fill the field to 60 like
        // its neighbours.
        c.nazwa_3 = "00-950 " + full(53), c.nazwa_4 = full(60), c.nip = QString(14, u'8');
    });
    for (int n = 0; n < 20; ++n) {
        add<Kontakty>([&](auto& p) {
            // Adding 10 keeps the number at two digits, 10 to 29, so each surname is different and
            // exactly 30 characters long.
            p.rodzaj = "O", p.kod = 5, p.nazwisko = full(28) + QString::number(n + 10);
            p.imie = full(20), p.kod_poczt = "00-950", p.miasto = full(30);
            p.adres = full(40), p.telefon = QString(30, u'8'), p.faks = QString(30, u'8');
            p.komorka = QString(30, u'8'), p.e_mail = mail(50), p.pj_kat = "ABCDE";
            p.pj_num = "ABC1234567", p.dw_num = "ABC1234567";
        });
    }
    open();
    user.photograph("long");
    EXPECT_EQ(user.rows("grid_kontakty"), 20);
    // On a 1366x768 screen the card stands whole, without scrolling sideways.
    expect_whole(user.front_form());
    for (const QString& name :
         QStringList{"pole_nazw", "pole_imie_k", "pole_kod_k", "pole_miasto_k", "pole_adres_k", "pole_nip",
                     "pole_nazwisko", "pole_imie", "pole_kod_poczt", "pole_miasto", "pole_adres", "pole_telefon",
                     "pole_faks", "pole_komorka", "pole_email", "pole_pj_kat", "pole_pj_num", "pole_dw_num"}) {
        const auto& box = user.find<QLineEdit>(name);
        // The width left for text is the inside of the frame less the text margins and 4 pixels. A
        // text with a larger advance would be shown cut, even though the box still holds it whole.
        const int room = box.contentsRect().width() - box.textMargins().left() - box.textMargins().right() - 4;
        EXPECT_LE(box.fontMetrics().horizontalAdvance(box.text()), room) << name.toStdString();
    }
}

TEST_F(ClientCard, TheHistoryGivesEachGroupItsHeadingAndEachTaskItsBlock) {
    // A fixed date keeps the expected text constant, and as both tasks share it, only their status
    // can put them in different groups.
    const Date due(2026, 12, 31);
    task("OLD", due, "zrobione");
    task("DEL", due, "skasowane");
    open();
    // Each group's heading stands between two rules of a hundred hyphens, after a break of its own.
    const QString rule(100, u'-');
    // The comparison is exact, so blanks at line ends and empty lines count too. Finished tasks
    // come before deleted ones, and each block closes with its own line of hyphens, the last one
    // included.
    EXPECT_EQ(user.text("pole_hist"), "\n" + rule + "\nZADANIA WYKONANE\n" + rule +
                                          "\n"
                                          "Termin: 2026.12.31 09:00  dla: Ewa Lis   Kategoria: kontakt - "
                                          "rozmowa handlowa\n"
                                          "Osoba: Anna Nowak   tel: 601 200 300\n"
                                          "Klasa:     \n"
                                          "zrobione\n\n\n"
                                          "---------- ----------\n"
                                          "\n" +
                                          rule + "\nZADANIA SKASOWANE\n" + rule + "\n" +
                                          "Termin: 2026.12.31 09:00  dla: Ewa Lis   Kategoria: kontakt - "
                                          "rozmowa handlowa\n"
                                          "Osoba: Anna Nowak   tel: 601 200 300\n"
                                          "Klasa:     \n"
                                          "skasowane\n\n\n"
                                          "---------- ----------\n");
    // The rule fits the box's width: the history scrolls down, never sideways.
    EXPECT_EQ(user.find<QPlainTextEdit>("pole_hist").horizontalScrollBar()->maximum(), 0);
}

}  // namespace vuk::test
