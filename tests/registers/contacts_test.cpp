/*
 * Tests the window of a client's contact persons and the search keys made from their phones and
 * e-mails. The fixture adds client 7, open() shows his persons, and `chosen` receives the result
 * once the window closes, so it is read only after bt_ok, bt_cancel or Esc. Saving a person also
 * writes to the client's consents and to the Klucze table, which is why several tests look beyond
 * the person's own row. Times are compared with test_moment, and user.wait moves the clock on.
 */
#include <QScrollBar>

#include "registers/rules/contacts.h"

#include "registers/rules/consent_form.h"
#include "registers/rules/search_keys.h"
#include "registers_test.h"

namespace vuk::test {

namespace {

struct Contacts : RegistersTest {
    Contacts() {
        // zgoda_3 starts as "T" so that a later test can see a person's save clear it.
        add_client(7, "Transbud", [](Odbiorcy& row) {
            row.nip = "779-000-11-22";
            row.zgoda_3 = "T";
        });
    }
    // `more` runs last and can override any default, the owner's code included. It is tested first
    // because calling an empty std::function throws.
    Kontakty add_person(const QString& surname, const std::function<void(Kontakty&)>& more = {}) {
        return add<Kontakty>([&](Kontakty& person) {
            person.rodzaj = "O";
            person.kod = 7;
            person.imie = "Jan";
            person.nazwisko = surname;
            person.komorka = "601 200 300";
            person.e_mail = "Jan@transbud.example";
            if (more) more(person);
        });
    }
    void open() {
        user.start([this] { chosen = screens::get_ktnt(ctx, "O", 7, "TRANSBUD"); });
    }
    void print() {
        user.click("bt_rodo");
        user.answer(true);
    }

    std::optional<screens::ChosenContact> chosen;
};

}  // namespace

TEST_F(Contacts, EntersAPersonAfterItsChecks) {
    open();
    EXPECT_FALSE(user.usable("bt_edit") || user.usable("bt_del") || user.usable("bt_rodo") || user.usable("bt_save"));
    user.click("bt_new");
    user.type("pole_imie", "ANNE");
    user.type("pole_nazwisko", "Lis");
    // Seven digits are too few for a phone: the message gives the count and the focus returns to
    // the field.
    user.type("pole_telefon", "852 10 20");
    user.click("bt_save");
    EXPECT_TRUE(user.message().text.endsWith("a ma tylko: 7..."));
    EXPECT_EQ(user.focused(), "pole_telefon");

    user.type("pole_telefon", "+48 61 852 10 20");
    user.click("bt_save");
    // The question concerns the empty mobile number and returns at each save while that field is
    // empty. Refusing leads to pole_komorka; agreeing lets the save go on to the e-mail check, so
    // the later saves need answer(true) too.
    user.answer(false);
    EXPECT_EQ(user.focused(), "pole_komorka");
    user.type("pole_email", "lis.example");
    user.click("bt_save");
    user.answer(true);
    EXPECT_EQ(user.message().text, "Adres e-mail powinien zawierać znak '@'...");

    user.type("pole_email", "Lis@transbud.example");
    user.click("ch_b");
    user.click("bt_save");
    user.answer(true);
    // With only ch_b ticked, the client's three consents become N, T and empty, and the "T" that
    // the fixture put in the third is gone.
    EXPECT_EQ(client(7).zgoda + "," + client(7).zgoda_2 + "," + client(7).zgoda_3, "N,T,");
    EXPECT_EQ(registers::key_holders(ctx, "lis@transbud.example").require().kod_cent, 7);
    // A phone's key is its last nine digits reversed: +48 61 852 10 20 gives 618521020 and so
    // 020125816. E-mail keys are in small letters.
    EXPECT_TRUE(registers::key_holders(ctx, "020125816").exists());

    user.click("bt_ok");
    EXPECT_EQ(chosen.value().phone, "+48 61 852 10 20");
    EXPECT_EQ(chosen->person.plec + chosen->person.prezes + chosen->person.zgoda_t, "KNN");
    EXPECT_EQ(chosen->person.time_rej, test_moment);
}

TEST_F(Contacts, CorrectsAndDeletes) {
    const Kontakty person = add_person("Nowak", [](Kontakty& row) {
        row.tytul = "inż.";
        row.user_log = "JANN";
        row.user_pas = "SEKRET";
        row.zgoda_a = "T";
    });
    add_person("Kowalski", [](Kontakty& row) { row.time_rej = test_moment - 86400; });
    open();
    // Both values are masked here: four stars for JANN and six for SEKRET.
    EXPECT_EQ(user.text("pole_login") + user.text("pole_haslo"), "**********");
    for (int time = 0; time < 2; ++time) {
        user.click_row("Grid1", 0);
        user.click("bt_edit");
        user.type("pole_hobby", "żeglarstwo, rajdy");
        user.photograph();
        user.click("bt_save");
    }
    // Fields not touched in the correction must survive it, the masked password too. user_rej
    // keeps S_AU, and only user_upd takes the code of the user who saved.
    const Kontakty saved = fresh(person);
    EXPECT_EQ((QStringList{saved.hobbys, saved.tytul, saved.user_pas, saved.user_rej, saved.user_upd}),
              (QStringList{"żeglarstwo, rajdy", "inż.", "SEKRET", "S_AU", "ADM"}));
    // Both persons share client 7, one phone and one e-mail, so repeated saves must leave two keys
    // and not add new ones each time.
    EXPECT_EQ(ctx.table<Klucze>().count(), 2);

    user.click("bt_del");
    EXPECT_EQ(user.answer(true).title, "Jan  Kowalski");
    EXPECT_EQ(user.column("Grid1", "Imię i nazwisko"), QStringList{"Jan Nowak"});

    user.click("bt_edit");
    user.type("pole_nazwisko", "Niezapisany");
    // bt_ok during a correction returns the person as stored, without the surname just typed.
    user.click("bt_ok");
    EXPECT_EQ(chosen.value().person.nazwisko, "Nowak");
}

TEST_F(Contacts, StampsThePersonOnlyWhenHisFormWasPrinted) {
    const Kontakty person = add_person("Nowak", [](Kontakty& row) {
        row.zgoda_a = row.zgoda_s = "T";
        row.zgoda_b = "N";
    });
    open();
    // A cancelled print must leave no stamp, or the person would count as having had a form.
    prints.cancel_next();
    print();
    EXPECT_TRUE(fresh(person).time_rdr.empty());

    print();
    const report::Data& data = prints.last().data;
    EXPECT_EQ(prints.last().layout, "dr_rodo");
    EXPECT_TRUE(prints.last().text.contains("Transbud 61-001 Poznań ul. Lipowa 8 NIP: 779-000-11-22"));
    QStringList crossed;
    for (const QString mark : {"at", "an", "bt", "bn", "ct", "cn", "t", "s", "e", "p"}) {
        if (data.text("rod_" + mark) == "X") crossed << mark;
    }
    // A and S were granted and B refused, so at, s and bn are crossed. Consents left empty get no
    // cross, neither for yes nor for no.
    EXPECT_EQ(crossed, (QStringList{"at", "bn", "s"}));

    user.wait(60s);
    print();
    // The second print, 60 seconds later, moves time_rdr on, while time_rod keeps the moment of
    // the first.
    EXPECT_EQ(fresh(person).time_rod, test_moment);
    EXPECT_EQ(fresh(person).time_rdr, test_moment + 60);
    user.press("Esc");
    EXPECT_FALSE(chosen);
}

// A person whose consent form was printed is light grey, one without it a darker grey.
TEST_F(Contacts, GreysAPersonLighterOnceHisFormIsPrinted) {
    add_person("Nowak", [](Kontakty& row) { row.time_rod = test_moment; });
    add_person("Kowalski");
    add_person("Lis");
    open();
    // The current row is moved to Lis, so that the selection colour does not cover the two rows
    // compared.
    user.click_row("Grid1", 2);
    const QColor printed = user.painted("Grid1", 0), unprinted = user.painted("Grid1", 1);
    const auto is_grey = [](const QColor& colour) {
        return colour.red() == colour.green() && colour.green() == colour.blue();
    };
    EXPECT_TRUE(is_grey(printed) && is_grey(unprinted));
    EXPECT_LT(printed.lightness(), 255) << "white is no grey";
    EXPECT_GT(printed.lightness(), unprinted.lightness());
    user.photograph();
}

TEST_F(Contacts, PrintsTheTextsOfTheChosenVariant) {
    add_person("Nowak", [](Kontakty& row) { row.zgoda_a = "T"; });
    open();
    // The texts change at another workstation after this window has opened, so printing has to
    // read the settings afresh.
    second_workstation().ctx.change_settings(&Settings::rodo, [](RodoSettings& texts) {
        texts.rodo_az = "Wzorcowa zgoda A.";
        texts.rodo_a1_vuk = "Serwisowa zgoda A.";
        texts.rodo_a2_vuk = "Dotyczy także przypomnień o przeglądach.";
    });
    user.choose("opt_rodo", "F");
    print();
    EXPECT_EQ(prints.last().layout, "dr_rodo2");
    EXPECT_TRUE(prints.last().text.contains("Serwisowa zgoda A. Dotyczy także"));
    EXPECT_EQ(prints.last().data.text("rodo_b1"), "");
    EXPECT_TRUE(prints.last().text.contains("przeglądach. X Zgadzam się na kontakt"));  // no row B or C
    user.choose("opt_rodo", "Z");
    print();
    EXPECT_TRUE(prints.last().text.contains("Wzorcowa zgoda A."));
}

TEST_F(Contacts, BuildsTheKeysOfAllPersonsOnce) {
    ctx.write([&](db::Tx&) {
        // Owners 0 to 450 make 451 persons, but owner 0 gets no keys. The other 450 have two each,
        // phone and e-mail, hence 900 even after the second build.
        for (int owner = 0; owner <= 450; ++owner) add_person("Nowak", [&](Kontakty& row) { row.kod = owner; });
    });
    registers::build_search_keys(ctx);
    registers::build_search_keys(ctx);
    EXPECT_EQ(registers::key_holders(ctx, trans_9("601200300")).count(), 450);
    EXPECT_EQ(ctx.table<Klucze>().count(), 900);
}

// Under the register program's code a double click offers the person for the mailing list and chooses nobody.
TEST_F(Contacts, UnderTheRegisterProgramADoubleClickAddsToTheMailingListAndChoosesNobody) {
    add_person("Nowak");
    ctx.glob_sys = "XOL";
    // A known value is put in the slot to show that the window leaves it as it was.
    ctx.glob_nazwa_[1] = "przed";
    open();
    user.double_click_row("Grid1", 0);
    ASSERT_EQ(user.window(), "dod_list");
    EXPECT_EQ(user.title(), "Dodaj do listy adresowej");
    user.click("bt_dodaj");
    ASSERT_EQ(user.window(), "get_ktnt");
    user.click("bt_cancel");
    EXPECT_FALSE(chosen);
    EXPECT_EQ(ctx.glob_nazwa_[1], "przed");
}

TEST_F(Contacts, OnlyTheRegisterProgramChangesTheLogin) {
    const Kontakty person = add_person("Nowak");
    ctx.glob_sys = "XOL";
    open();
    user.click("bt_edit");
    user.type("pole_login", "jann");
    user.type("pole_haslo", "sekret");
    user.click("bt_save");
    EXPECT_EQ(fresh(person).user_pas, "SEKRET");
    // Under XOL the login is shown in clear and just the password is masked. Both were typed in
    // small letters and are kept in capitals.
    EXPECT_EQ(user.current("Grid1", "Login") + user.current("Grid1", "Hasło"), "JANN******");
}

// A large site: twenty persons, every field at the width that the record keeps.
TEST_F(Contacts, ShowsTwentyPersonsAtTheirFullWidthWhole) {
    // Names in capitals, as some offices write them; the interests as they are said.
    const QString name = QString("WIŚNIEWSKA-ZAWADZKA MAŁGORZATA PRZEDSIĘBIORSTWO HANDLOWE ").repeated(5);
    const QString hobbies = QString("żeglarstwo, narciarstwo biegowe, fotografia przyrodnicza, ").repeated(5);
    for (int n = 0; n < 20; ++n) {
        // 28 letters and a number from 10 to 29 fill exactly 30 characters and keep the surnames
        // distinct.
        add_person(name.left(28) + QString::number(n + 10), [&](Kontakty& row) {
            row.imie = name.left(20), row.kod_poczt = "00-950", row.miasto = name.left(30);
            row.adres = name.left(40), row.telefon = QString(30, u'8'), row.komorka = QString(30, u'9');
            row.e_mail = QString("malgorzata.wisniewska-zawadzka@przedsiebiorstwo-handlowe.pl").left(50);
            row.pj_kat = "ABCDE", row.pj_num = "ABC1234567", row.dw_num = "ABC1234567";
            row.data_ur = row.data_im = row.pj_dat = row.dw_dat = Date(2026, 12, 31);
            row.time_rod = row.time_rej = row.time_upd = DateTime(Date(2026, 12, 31), 23, 59, 59);
            row.user_rej = row.user_upd = "WWWW", row.hobbys = hobbies.left(250), row.vip = VipMark::Warning;
            row.zgoda_a = row.zgoda_t = "T", row.zgoda_b = row.zgoda_p = "N";
        });
    }
    open();
    user.click_row("Grid1", 19);
    user.photograph("long");
    EXPECT_EQ(user.text("pole_telefon") + "|" + user.text("pole_komorka"), QString(30, u'8') + "|" + QString(30, u'9'));
    expect_whole(user.front_form());
    // A text area can hide its last lines behind a scroll bar, so the bar's absence shows that all
    // 250 characters fit.
    EXPECT_FALSE(user.find<QAbstractScrollArea>("pole_hobby").verticalScrollBar()->isVisible());
}

TEST_F(Contacts, APersonTypedInCapitalsAtFullWidthShowsWholeAndGivesItsThreeKeys) {
    open();
    user.click("bt_new");
    user.type("pole_imie", QString(20, u'Ż'));
    user.type("pole_nazwisko", QString(30, u'Ś'));
    user.type("pole_email", "JAN.KOWALSKI-NOWAK@PRZEDSIEBIORSTWO-TRANSBUD.COM.P");
    user.type("pole_telefon", "+48 (22) 123-45-67 wewn. 98765");
    // This text has 31 characters and the field keeps 30, so the final 1 is lost. The last nine
    // digits are then 860120030, and reversed they give the key 030021068 expected below. The
    // phone above fits in 30 and gives 456798765, reversed 567897654, extension included.
    user.type("pole_komorka", "+48 601 200 300 / 0048601200301");
    expect_whole(user.front_form());
    user.click("bt_save");
    QStringList keys;
    for (const Klucze& key : ctx.table<Klucze>().all()) keys << key.klucz + " " + key.rodzaj + str(key.kod_cent, 6);
    EXPECT_EQ(keys, (QStringList{"jan.kowalski-nowak@przedsiebiorstwo-transbud.com.p O     7", "567897654 O     7",
                                 "030021068 O     7"}));
}

}  // namespace vuk::test
