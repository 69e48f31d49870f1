/*
 * Drives the party picker as a user would and checks both what the screen shows and what reaches
 * the tables. A test sets up rows and settings, then calls open(), which leaves the picker running
 * while the test types and clicks; the result lands in chosen once the picker closes.
 * screens::get_kli takes a kind, with O for clients, D for suppliers and P for employees, while
 * the central employees have screens::get_prac. The rules for giving out codes are tested through
 * registers::save_party, without the form.
 */
#include "kit/site/large_site.h"
#include "kit/ui/shown_whole.h"
#include "lib/codes.h"
#include "platform/base/code_page.h"
#include "platform/ui/tints.h"
#include "registers/forms/party_controls.h"
#include "registers/rules/contacts.h"
#include "registers/rules/party_entry.h"
#include "registers_test.h"
#include "schema/hox/odbiorcy.h"
#include "schema/jaq/prac.h"

namespace vuk::test {

namespace {

struct PartyPicker : RegistersTest {
    // kind is copied into the lambda: the picker goes on running after open() has returned, when a
    // temporary passed as the argument is already gone.
    void open(const QString& kind = "O") {
        user.start([=, this] { chosen = screens::get_kli(ctx, kind); });
    }
    // Sets the code from which the search for a free one starts: with 100 stored and 100 to 104
    // taken, the next client gets 105.
    void start_codes_at(int code) {
        ctx.change_settings(&Settings::frst, [&](FrstSettings& s) { s.frst_odb = code; });
    }
    // Saves without the form, so that a test can say which workstation enters the client, and
    // returns the code that was given.
    int enter_client(Context& station) {
        auto entry = registers::PartyEntry::blank();
        entry.party.nazwa = entry.party.nazwa_1 = "Nowak";
        return registers::save_party(station, "O", entry).kod;
    }

    // Empty until a picker returns a choice. In a test that opens several pickers it keeps the
    // earlier choice until the next one returns, so each check there needs an expected code that
    // differs from the one before.
    std::optional<screens::ChosenParty> chosen;
};

}  // namespace

TEST_F(PartyPicker, SearchesItsKeysInTurn) {
    add_client(12, "Zieliński", [](auto& row) { row.kod_bis = "KARTA-7"; });
    add_client(30, "Auto-Kurier", [](auto& row) { row.regon = "630001122"; });
    add_client(41, "Transbud", [](auto& row) {
        row.nip = "779-000-11-22";
        row.info = "Faktury tylko e-mailem";
        row.kod_ceny = "H";
        row.vip = 1;
    });
    // Has the tax number of client 41, which is how the debt to branch 3 gets into the information
    // box checked below.
    add_central_entry();
    open();
    EXPECT_EQ(user.focused(), "pole_seek");

    // Typed text against the code of the row found, empty for none. 12AB finds code 12 by its
    // leading digits, karta matches kod_bis in any letter case, 6300 is the start of a regon, and
    // 779 000-11 matches a tax number whatever its spaces and hyphens. Fourteen nines do not fit a
    // 32-bit int and must find nothing, not some wrapped code.
    const std::pair<QString, QString> cases[] = {
        {"30", "30"},   {"12AB", "12"}, {"tra", "41"},          {"karta", "12"},      {"0", ""},
        {"6300", "30"}, {"-", ""},      {"99999999999999", ""}, {"779 000-11", "41"},
    };
    // The last case has to end on 41, because the checks after the loop read that row and Return
    // takes it.
    for (const auto& [typed, code] : cases) {
        user.type("pole_seek", typed);
        EXPECT_EQ(user.current("Grid1", "Kod"), code) << typed.toStdString();
    }
    EXPECT_TRUE(user.text("pole_info").contains("[3] 1250.50 zł"));
    EXPECT_TRUE(user.text("pole_info").endsWith("Faktury tylko e-mailem"));
    user.photograph();

    user.press("Return");
    EXPECT_EQ(chosen.value().kod, 41);
    EXPECT_EQ(chosen->kod_ceny, "H");
    EXPECT_EQ(ctx.glob_nazwa_[1], "Transbud");
}

TEST_F(PartyPicker, WalksThroughTheRowsThatHoldAText) {
    add_client(1, "Nowak", [](auto& row) { row.nazwa_3 = "90-001 Łódź"; });
    add_client(2, "Kowalski");
    add_client(3, "Wójcik", [](auto& row) { row.info = "oddział w łódź-Widzew"; });
    open();
    user.type("pole_seek", "łódź");
    // Row 1 has the text with a capital letter and row 3 in small ones; row 2 lacks it and is
    // passed over. After the last hit two clicks give no row, and the next starts again at 1.
    for (const QString code : {"1", "3", "", "", "1"}) {
        user.click("bt_search");
        EXPECT_EQ(user.current("Grid1", "Kod"), code);
    }
    user.type("pole_seek", "2");
    // Client 1 holds a 2 as well, in the house number that add_client derives (1 % 90 + 1), yet
    // the search stays on the row whose code is 2.
    user.click("bt_search");
    EXPECT_EQ(user.current("Grid1", "Kod"), "2");
    user.press("Esc");
    EXPECT_FALSE(chosen);
}

TEST_F(PartyPicker, EntersAClientWithHisFirstContact) {
    for (int code = 100; const char* name : {"Kowalski", "Nowak", "Wiśniewska", "Wójcik", "Kamińska"})
        add_client(code++, name);
    const Path exported = site.scratch() / "export";
    // Changed through the other workstation, so the one that saves has to go by the stored
    // settings. Codes 100 to 104 are taken, which makes the new client 105.
    second_workstation().ctx.change_settings(&Settings::frst, [&](FrstSettings& s) {
        s.frst_odb = 100;
        s.frst_pthe = exported.native();
    });
    open();
    user.click("bt_new");
    user.fill({{"pole_nazwa", "Łódź Motors"}, {"pole_nip", "725-100-20-30"}});
    user.type({{"pole_n1", "Łódź Motors"}, {"pole_n2", "Sp. z o.o."}, {"pole_kraj", "de "}});
    user.choose("opt_status", "unia");
    user.click("ch_zgoda_2");
    user.click("ch_vip");
    user.click("ch_warning");
    user.type("pole_k_imie", "Anna");
    user.click("ch_prezes");
    user.photograph("new");
    user.click("bt_save");

    const Odbiorcy saved = client(105);
    // nazwa loses its Polish and small letters, nip_0 keeps the digits alone, and the country is
    // trimmed and put in capitals. forma and zgoda get their values without a step of their own in
    // this test.
    EXPECT_EQ(
        (QStringList{saved.nazwa, saved.nip_0, saved.kraj, saved.status, saved.forma, saved.zgoda, saved.zgoda_2}),
        (QStringList{"LODZ MOTORS", "7251002030", "DE", "U", "G", "T", "T"}));
    // With both ch_vip and ch_warning ticked the stored value is -1, not 1.
    EXPECT_EQ(saved.vip, -1);
    // No surname was typed for the contact, so it takes the client's name.
    const Kontakty contact = registers::contacts_of(ctx, "O", 105).require();
    EXPECT_EQ(contact.nazwisko + "," + contact.imie + "," + contact.prezes, "Łódź Motors,Anna,T");
    // The start code moves up to the code just given, and the new client goes out as one file to
    // the folder in frst_pthe.
    EXPECT_EQ(ctx.stored_settings(&Settings::frst).frst_odb, 105);
    EXPECT_EQ(exported.files("*.ODB").size(), 1u);
    user.click("bt_ok");
    EXPECT_EQ(chosen.value().kod, 105);
}

TEST_F(PartyPicker, ChecksTheTaxNumberAndTheName) {
    add_client(7, "Nowak", [](auto& row) { row.nip = "7251002030"; });
    open();
    user.click("bt_new");
    // fill leaves the field, which runs the check. A number that is too short stays there to be
    // corrected, while a duplicate is wiped and the focus goes to pole_nazwa.
    user.fill("pole_nip", "725");
    EXPECT_EQ(user.message().title, "Minimum 10 znaków");
    EXPECT_EQ(user.text("pole_nip"), "725");
    user.fill("pole_nip", "725 100-20-30");
    EXPECT_EQ(user.message().title, "Taki NIP ma już kontrahent: 7");
    EXPECT_EQ(user.text("pole_nip"), "");
    EXPECT_EQ(user.focused(), "pole_nazwa");

    user.type("pole_nazwa", "Drugi Nowak");
    user.type("pole_n1", "Nowak");
    user.type("pole_nip", "7251002030");
    user.click("bt_save");  // straight from the field
    EXPECT_EQ(user.message().title, "Taki NIP ma już kontrahent: 7");
    EXPECT_EQ(ctx.table<Odbiorcy>().count(), 1);

    // A short name alone is not enough: without pole_n1 nothing is stored.
    user.type("pole_n1", "");
    user.click("bt_save");
    EXPECT_EQ(user.message().text, "Nie założyłem, za mało danych");
    EXPECT_EQ(ctx.table<Odbiorcy>().count(), 1);
}

TEST_F(PartyPicker, FillsAnEntryFromTheBufferOrTheCentralRegister) {
    add_central_entry();
    ctx.glob_nazwa_[1] = "Maria Lis";
    open();
    // Four digits find the central entry by the start of its number. Branch 0 is owed nothing, so
    // its line shows no debt.
    const auto fetch = [&] {
        user.type("pole_nip", "7790");
        EXPECT_TRUE(user.text("pole_info").contains(" - oddz.0 kod: 15\n - oddz.3 kod: 208  zalega: 1250.50 zł"));
        user.click("bt_fetch");
    };
    user.click("bt_new");
    user.click("bt_buffer");
    EXPECT_EQ(user.text("pole_nazwa"), "Maria Lis");
    fetch();
    user.click("bt_save");
    EXPECT_EQ(client(1).nazwa_3, "62-020 Swarzędz");

    user.click("bt_new");
    // The firm is a client by now, so a second fetch refuses, shows the existing client 1 and
    // blocks saving.
    fetch();
    EXPECT_EQ(user.message().title, "Przycisk odmawia współpracy");
    EXPECT_EQ(user.text("pole_kod"), "1");
    EXPECT_FALSE(user.usable("bt_save"));
}

// Obvious faults mended: the row's own tax number is no duplicate of itself; consents that were never asked are not
// stored as refused; and no contact person is made from the contact fields, which a completion does not show.
TEST_F(PartyPicker, CompletesANamelessRowAndKeepsWhatItHad) {
    // The empty name leaves nazwa_1 blank, and OK on such a row opens the form to complete it
    // instead of returning it.
    add_client(8, "", [](auto& row) {
        row.nazwa = "IMPORT";
        row.nazwa_3 = row.nazwa_4 = "";
        row.nip = "7251002030";
        row.regon = "630001122";
    });
    open();
    user.click("bt_ok");
    user.fill("pole_nip", "725-100-20-30");
    user.type("pole_n1", "Nowak");
    user.click("bt_save");
    const Odbiorcy saved = client(8);
    EXPECT_EQ((QStringList{saved.nazwa_1, saved.nip, saved.regon, saved.zgoda}),
              (QStringList{"Nowak", "725-100-20-30", "630001122", ""}));
    EXPECT_EQ(ctx.table<Kontakty>().count(), 0);
    user.press("Esc");
    EXPECT_EQ(chosen.value().kod, 8);
}

TEST_F(PartyPicker, GivesEachFreeCodeOnceAndNeverTheOneOffCustomers) {
    ctx.write([&](db::Tx&) {
        // Fills the codes from 9400 up to, but not including, OneOffShort, with 9990 as the one
        // gap.
        for (int code = 9400; code < ClientCode::OneOffShort; ++code) {
            if (code != 9990) add_client(code, "Nowak");
        }
    });
    start_codes_at(9400);
    EXPECT_EQ(enter_client(ctx), 9990);
    // The second workstation must see that 9990 has just gone. It gets 10000, since the codes from
    // OneOffShort to 9999 are passed over although no client has them.
    EXPECT_EQ(enter_client(second_workstation().ctx), 10000);
    // 999998 is the last code given out. The next attempt throws, although low codes are free: the
    // search does not start again from the bottom.
    start_codes_at(999998);
    EXPECT_EQ(enter_client(ctx), 999998);
    EXPECT_THROW(enter_client(ctx), Refusal);
}

TEST_F(PartyPicker, WritesToTheRegisterWhereverItIs) {
    const auto enter = [&](const QString& kind) {
        open(kind);
        user.click("bt_new");
        user.type("pole_nazwa", "Hurt");
        user.type("pole_n1", "Hurtownia");
        user.click("bt_save");
        user.type("pole_seek", "hu");
        user.click("bt_ok");
        EXPECT_EQ(chosen.value().nazwa_1, "Hurtownia");
    };
    // Clients go to a store's HOX register, while the suppliers' settings name a place that this
    // test does not set up; entering a supplier has to work all the same.
    KartCenSettings& places = ctx.settings.kart_cen;
    places.cent_pth = ctx.settings.hox.hox_p[1];
    places.cent_typ = "HOX";
    places.cent_dpth = "nowhere";
    places.cent_dtyp = "XOL";
    // Has to come after the settings change and before a picker opens, so that no container opened
    // under the old settings stays in use.
    ctx.forget_containers();
    enter("O");
    enter("D");
    EXPECT_EQ(store().table<hox::Odbiorcy>().count(), 1);
    EXPECT_EQ(ctx.own_container().table<Odbiorcy>().count(), 0);
    EXPECT_TRUE(find_supplier(ctx, 1));
    EXPECT_TRUE(registers::contacts_of(ctx, "D", 1).exists());
}

// In 12346.XML the first name element takes 22 characters and 228 spaces fill its line up to 250,
// so the second name lies past the cut and the first one counts.
TEST_F(PartyPicker, ImportsTheWaitingFilesFirst) {
    (site.scratch() / "A.KOV").write("77\tAuto-Kurier\r\n");
    // Written as UTF-8 by a sender that should have used Windows-1250, and with a line of another kind after the
    // first, longer than any that a text file is allowed.
    (site.scratch() / "B.KOV").write("\xEF\xBB\xBF" + QString("78\tŁódź Żółć\r\n").toUtf8() + QByteArray(1 << 21, 'x'));
    (site.scratch() / "12345.XML")
        .write(QString("<TYP>16</TYP>\n<AKRONIM>X12345</AKRONIM>\n<NAZWA1>Śląsk</NAZWA1>\n").toUtf8());
    // A line is cut at 250 characters, however long it is: what stands after that is not read.
    (site.scratch() / "12346.XML")
        .write(encode("<TYP>24</TYP>\r\n<AKRONIM>X12346</AKRONIM>\r\n<NAZWA1>Stara</NAZWA1>" + QString(250 - 22, ' ') +
                          QString(250 * 8000, 'x') + "<NAZWA1>Żuraw</NAZWA1>\r\n",
                      CodePage::Windows1250));
    // The picker imports from this folder while it opens, so the files are written before open().
    ctx.change_settings(&Settings::frst, [&](FrstSettings& s) { s.frst_pthi = site.scratch().native(); });
    open();
    EXPECT_EQ(user.messages(), QStringList());
    EXPECT_EQ(user.column("Grid1", "Nazwa"), (QStringList{"Auto-Kurier", "Łódź Żółć", "Śląsk", "Stara"}));
}

TEST_F(PartyPicker, HidesArchivedEmployeesButKeepsTheirCodes) {
    // With the archived row as the only one, the new employee must get code 2, as code 1 is still
    // held, and is the one row in the grid.
    ctx.write([&](db::Tx& tx) { tx.clear(ctx.table<Prac>()); });
    add<Prac>([](Prac& row) {
        row.kod = 1;
        row.nazwa = "DAWNY";
        row.rodzaj = "A";
    });
    open("P");
    user.type("pole_seek", "1");
    EXPECT_EQ(user.rows("Grid1"), 0);
    user.click("bt_new");
    user.type("pole_nazwa", "Żak");
    user.type("pole_n1", "Żak");
    user.type("pole_n2", "Piotr");
    // Saved as a separate postcode and town, and joined again in the nazwa_3 of the choice.
    user.type("pole_n3", "62-020 Swarzędz");
    user.click("bt_save");
    user.photograph("employees");
    user.double_click_row("Grid1", 0);
    EXPECT_EQ(chosen.value().nazwa_3, "62-020 Swarzędz");
    EXPECT_EQ(find_employee(ctx, 2).value().miasto, "Swarzędz");
    EXPECT_EQ(ctx.table<Kontakty>().count(), 0);
}

// Mechanics are yellow, former employees grey, and everyone else light grey.
TEST_F(PartyPicker, ColoursEmployeesByWhatTheyAre) {
    ctx.write([&](db::Tx& tx) { tx.clear(ctx.table<Prac>()); });
    const std::tuple<int, const char*, const char*, const char*> employees[] = {
        {1, "ADAM", "", "AKT"}, {2, "BOLEK", "M", "AKT"}, {3, "CEZARY", "", "OLD"}, {4, "DAREK", "", "AKT"}};
    for (const auto& [code, name, kind, employment] : employees) {
        add<Prac>([&](Prac& row) {
            std::tie(row.kod, row.nazwa, row.rodzaj, row.typ_prac) = std::tie(code, name, kind, employment);
        });
    }
    open("P");
    // The row numbers below hold only if the list starts at code 1, hence the ASSERT. Row 0 is the
    // current one and is left out of the comparison.
    ASSERT_EQ(user.current("Grid1", "Kod"), "1");
    using namespace registers::signal_colour;
    QStringList painted, expected;
    for (const auto& [row, colour] : {std::pair(1, yellow), {2, grey}, {3, light_grey}}) {
        painted << user.painted("Grid1", row).name();
        expected << ui::tint::soften(colour).name();
    }
    EXPECT_EQ(painted, expected);
    user.press("Esc");
}

// A long name in mixed case, and every text filled to its width in capitals.
TEST_F(PartyPicker, ShowsACentralEmployeeWhole) {
    const auto file = ctx.central_employees().value();
    jaq::Prac row;
    row.kod = 999999, row.nazwa = "BRZECZYSZCZYKIE", row.typ_prac = "AKT";
    row.imie = "Małgorzata Aleksandra Konstancja", row.nazwisko = "Brzęczyszczykiewicz-Wiśniewska";
    row.kod_poczt = "62-020", row.miasto = "Swarzędz-Zalasew", row.adres = "ul. Generała Władysława Andersa 128/130 m";
    insert(file, row);
    // Overwrites the texts of the row, so the code and the employment state are set after it.
    LargeSite::fill_to_widths(row, "PRZEDSIĘBIORSTWO HANDLOWO-USŁUGOWE AUTO-SERWIS WIELKOPOLSKA WIŚNIEWSKI ");
    row.kod = 999998, row.typ_prac = "AKT";
    insert(file, row);
    for (const QString code : {"999999", "999998"}) {
        user.start([&] { screens::get_prac(ctx); });
        user.type("pole_seek", code);
        EXPECT_EQ(cut_texts(user, "Grid1", {"pole_kod", "pole_nazwisko", "pole_imie", "pole_nazwa"}), QStringList());
        EXPECT_EQ(cut_texts(user.front_form()), QStringList()) << code;
        user.photograph(code == "999999" ? "dlugie" : "wielkie");
        user.close();
    }
}

TEST_F(PartyPicker, PicksAndAddsCentralEmployees) {
    const auto file = ctx.central_employees().value();
    ctx.write([&](db::Tx& tx) { tx.clear(file); });
    for (const auto& [code, name, state, town, street] : {std::tuple{12, "Kowalski", "AKT", "Poznań", "ul. Lipowa 4"},
                                                          {40, "Nowak", "OLD", "Luboń", "ul. Sienkiewicza 9"}}) {
        jaq::Prac row;
        row.kod = code;
        row.nazwisko = name;
        row.imie = "Jan";
        row.miasto = town;
        row.adres = street;
        row.nazwa = row.nazwisko.toUpper();
        row.typ_prac = state;
        insert(file, row);
    }
    const auto open_central = [&] { user.start([&] { chosen = screens::get_prac(ctx); }); };
    open_central();
    user.click("bt_new");
    user.click("bt_save");
    EXPECT_EQ(user.message().title, "Ble...");
    user.click("bt_new");
    user.type("pole_nazwisko", "Żółtowska-Brzęczyńska");
    user.click("bt_save");
    // One more than the highest code, 40; the gap between 12 and 40 is not filled.
    EXPECT_EQ(user.current("Grid1", "Kod"), "41");
    // Made from the surname: capitals, no Polish letters, cut to 15 characters.
    EXPECT_EQ(user.text("pole_nazwa"), "ZOLTOWSKA-BRZEC");
    // Takes the cursor off the new row, whose own colour is read next, and puts it on the one that
    // Return picks.
    user.type("pole_seek", "kow");
    // A new employee has no employment state: his row is light grey, neither an active one's nor a former one's.
    EXPECT_EQ(user.painted("Grid1", 2), QColor(240, 240, 240));
    user.photograph();
    user.press("Return");
    EXPECT_EQ(chosen.value().kod, 12);
    EXPECT_EQ(chosen->typ_prac, "AKT");

    open_central();
    // Nothing matches x. OK then returns a choice with code 0 rather than an empty one, and it
    // replaces the 12 from before.
    user.type("pole_seek", "x");
    user.click("bt_ok");
    EXPECT_EQ(chosen.value().kod, 0);

    // The order that the list was left in holds at the next opening, from its first row.
    jaq::Prac adamski;
    adamski.kod = 50, adamski.nazwa = "ADAMSKI";
    insert(file, adamski);
    open_central();
    user.click_header("Grid1", "Nazwa skrócona");
    user.press("Esc");
    open_central();
    EXPECT_EQ(user.column("Grid1", "Kod"), (QStringList{"50", "12", "40", "41"}));
    EXPECT_EQ(user.current("Grid1", "Kod"), "50");
    // This selects code 40, but the next opening starts at 12, the first by code: the order is
    // remembered and the selected row is not.
    user.click_row("Grid1", 2);
    user.click_header("Grid1", "Kod");
    user.press("Esc");
    open_central();
    EXPECT_EQ(user.current("Grid1", "Kod"), "12");
    user.press("Esc");

    // Without the central file the picker says why it does not open: a click that did nothing would hide the failure
    // as though all were well, an obvious fault.
    ctx.settings.kart_cen.cent_ptyp = "";
    open_central();
    EXPECT_EQ(user.message().text, "Brak dostępu do centralnej kartoteki pracowników...");
}

// A new client typed at the fields' full widths, in capitals, and a central entry known in two branches: the name
// lines keep their width beside the contact person, and the information box holds the whole summary.
TEST_F(PartyPicker, ShowsANewClientAtFullWidthsWhole) {
    // 72 characters long, so the cuts to 25, 50 and 60 below fill those widths completely.
    const QString name = "PRZEDSIĘBIORSTWO HANDLOWO-USŁUGOWE AUTO-SERWIS SPÓŁKA JAWNA WIELKOPOLSKA";
    add<OdbCent>([&](OdbCent& e) {
        e.nip = "779-234-56-78", e.nip_0 = "7792345678", e.nazwa = name.left(25);
        e.nazwa_1 = e.nazwa_2 = e.nazwa_3 = e.nazwa_4 = name.left(50);
        e.kod_0 = e.kod_3 = 99999999;
        e.zalega_0 = -12299999.99_d;
    });
    add_client(999998, name.left(60), [&](Odbiorcy& c) {
        c.nazwa = name.left(25);
        c.nazwa_2 = c.nazwa_3 = c.nazwa_4 = name.left(60);
        c.nip = "779-234-56-78";
        c.info = QString("UWAGA: PŁATNOŚĆ WYŁĄCZNIE PRZELEWEM, FAKTURY WYSYŁAĆ NA ADRES E-MAIL KSIĘGOWOŚCI ")
                     .repeated(2)
                     .left(132);
    });
    open();
    user.type("pole_seek", "999998");
    EXPECT_EQ(scrolling_boxes(user.front_form()), QStringList());
    EXPECT_EQ(cut_texts(user.front_form()), QStringList());
    user.click("bt_new");
    user.type({{"pole_nazwa", name.left(25)},
               {"pole_n1", name.left(50)},
               {"pole_n2", name.left(50)},
               {"pole_n3", name.left(50)},
               {"pole_n4", name.left(50)},
               {"pole_regon", QString(16, u'9')},
               {"pole_kod_bis", "KARTA9999999999"},
               {"pole_k_nazwisko", "BRZĘCZYSZCZYKIEWICZ-WIŚNIEWSKA"},
               {"pole_k_imie", "MAŁGORZATA KRYSTYNA"},
               {"pole_k_tel", "+48 61 830 44 10 123"},
               {"pole_k_email", "SERWIS.LUBON-ZABIKOWO@PRZEDSIEBIORSTWO-AUTO.COM.PL"}});
    // Typed last and not left: client 999998 has this number too, and leaving the field would run
    // the duplicate check, which empties it.
    user.type("pole_nip", "779-234-56-78");
    EXPECT_EQ(scrolling_boxes(user.front_form()), QStringList());
    EXPECT_EQ(cut_texts(user.front_form()), QStringList());
    user.photograph("full-width-entry");
    user.close();
}
}  // namespace vuk::test
