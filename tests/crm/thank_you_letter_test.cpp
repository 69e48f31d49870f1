/*
 * Checks the thank-you letter from the choice of addressee to the printed page. A CRM task leads
 * to its client, car and salesman; their data fills the placeholders of a template, and the filled
 * text goes to one of two print layouts. The first tests call the crm rules directly, and the
 * later ones drive the crm_zad14b form, where templates and the sender's town are edited and
 * saved. The form tests compare what is on screen with what is stored, since edits count only
 * after bt_zap_sz.
 */
#include "crm/rules/thank_you_letter.h"

#include "kit/site/screen_test.h"
#include "lib/codes.h"
#include "schema/jaq/crm.h"
#include "schema/jaq/odbiorcy.h"
#include "schema/jaq/pojazdy.h"
#include "schema/jaq/prac.h"
#include "schema/vuk/odbiorcy.h"
#include "screens/jaq.h"

namespace vuk::test {

namespace {

// The fixture's rows hang together by number: the task's kontrahent 5 is the client, zlecenie 44
// the car and pracownik 3 the salesman. Changing one number alone breaks the link that the letter
// is filled from.
struct ThankYouLetter : ScreenTest {
    ThankYouLetter() {
        ctx.glob_sys = "JAQ";
        ctx.settings.list.list_miasto = "Radom";
        ctx.clock.set(DateTime(Date(2026, 5, 12), 10, 30));
        jaq::Odbiorcy client;
        client.kod = 5, client.nazwisko = "Nowak", client.imie = "Anna", client.kod_poczt = "26-600";
        client.miasto = "Radom", client.adres = "Polna 1";
        insert(client);
        jaq::Pojazdy car;
        car.pozycja = 44, car.marka = "Opel", car.model = "Corsa";
        insert(car);
        jaq::Crm row;
        row.status = "AKT", row.kontrahent = 5, row.osoba = "Nowak Anna", row.kategoria = CrmCategory::Contact;
        row.sub_kat = 14, row.zlecenie = 44, row.pracownik = 3;
        // The inserted row is kept because the form is opened by its recno.
        task = insert(row);
        jaq::Prac salesman;
        salesman.kod = 3, salesman.imie = "Tomasz", salesman.nazwisko = "Lis", salesman.telefon = "48 360 10 10";
        salesman.komorka = "601 300 400", salesman.email = "t.lis@example.pl";
        insert(salesman);
    }
    // Built anew at each call, so a test may change settings or rows first and still get a current
    // letter.
    crm::LetterTask letter() const { return crm::letter_task(ctx, task); }
    jaq::Crm task;
};

}  // namespace

// The last letter of the whole text decides, with trailing spaces ignored. It relies on the
// surname coming first: "Nowak Anna" ends in a, while "Anna Nowak" ends in k and counts as a
// man's. An empty name falls to the man's form.
TEST(ThankYouLetterAddressee, ANameEndingInAIsAWomans) {
    EXPECT_EQ(crm::addressee_of("Nowak Anna"), crm::Addressee::Woman);
    EXPECT_EQ(crm::addressee_of("ewa kowalska "), crm::Addressee::Woman);
    EXPECT_EQ(crm::addressee_of("Anna Nowak"), crm::Addressee::Man);
    EXPECT_EQ(crm::addressee_of(""), crm::Addressee::Man);
}

TEST_F(ThankYouLetter, EveryPlaceholderIsFilledInAndOthersStay) {
    ctx.settings.list.list_miasto = "Kielce";
    // Placeholders are matched with regard to case, so <<data>> stays, and one that occurs twice
    // is filled both times.
    EXPECT_EQ(crm::filled_letter(ctx, "<<DATA>>, <<MIASTO>>; <<DATA>> <<data>> <<MARKA>> <<MODEL>>", letter()),
              "2026.05.12, Kielce; 2026.05.12 <<data>> Opel Corsa");
    // The town placeholder brings the postal code with it.
    EXPECT_EQ(crm::filled_letter(ctx, "<<KL_IMIE>> <<KL_NAZWISKO>>, <<KL_MIASTO>>, <<KL_ADRES>>", letter()),
              "Anna Nowak, 26-600 Radom, Polna 1");
    EXPECT_EQ(crm::filled_letter(ctx, "bez zmian", letter()), "bez zmian");
    // The flag true selects the letter kind that is stored in list_tekst_k and list_tekst_m.
    const QString built = crm::filled_letter(ctx, crm::built_in_template(true, crm::Addressee::Woman), letter());
    EXPECT_TRUE(built.contains("Szanowna Pani,"));
    // No opening brackets left means that each placeholder used in the built-in text is one the
    // filling knows.
    EXPECT_FALSE(built.contains("<<"));
    // This setting switches the layout: "T" prints list_drl, while the next test, without it,
    // prints list_dr.
    ctx.settings.logo.mb_logo_fak = "T";
    EXPECT_TRUE(crm::print_letter(ctx, built));
    EXPECT_EQ(prints.layouts(), QStringList{"list_drl"});
}

// The salesman is found through the task's pracownik, and his phones and address come from the
// same employee row as his name.
TEST_F(ThankYouLetter, TheLetterNamesTheSalesmanAndHowToReachHim) {
    ctx.settings.list.list_miasto = "Radom";
    const QString built = crm::filled_letter(ctx, crm::built_in_template(true, crm::Addressee::Woman), letter());
    EXPECT_TRUE(
        built.contains("doradca handlowy Tomasz Lis (tel.48 360 10 10, tel.kom.601 300 400, e-mail: "
                       "t.lis@example.pl)"))
        << built;
    EXPECT_TRUE(crm::print_letter(ctx, built));
    EXPECT_EQ(prints.layouts(), QStringList{"list_dr"});
    prints.save_last_in_gallery("list_dr-thanks");
}

TEST_F(ThankYouLetter, TheTemplateIsKeptForEverybodyAndTheLetterPrinted) {
    user.start([this] { screens::crm_zad14b(ctx, task.recno); });
    EXPECT_EQ(user.title(), "Podziękowanie za zamówienie");
    // The form opens on the woman's letter because the task's contact, "Nowak Anna", ends in a.
    EXPECT_TRUE(user.text("pole_szablon").contains("Szanowna Pani,"));
    user.photograph();
    user.click("bt_m");
    EXPECT_TRUE(user.text("pole_szablon").contains("Szanowny Panie,"));
    // The chosen kind green and the other grey, in the very colours given, not the style's shades.
    EXPECT_EQ(user.face("bt_m"), QColor(0, 255, 0));
    EXPECT_EQ(user.face("bt_k"), QColor(224, 223, 227));
    user.type("pole_szablon", "Dzień dobry <<KL_IMIE>>");
    user.click("bt_k");  // an edit that was not saved goes
    EXPECT_TRUE(user.text("pole_szablon").contains("Szanowna Pani,"));
    user.type("pole_szablon", "Droga <<KL_IMIE>>");
    const QString town = "Radom, ul. Długa 1, przy dworcu PKP, wejście od strony parkingu";  // 64 characters
    user.type("pole_miasto", town);
    // One button saves both the template and the town, then fills the letter again from them.
    user.click("bt_zap_sz");
    EXPECT_EQ(ctx.stored_settings(&Settings::list).list_miasto, town);
    EXPECT_EQ(user.text("pole_list"), "Droga Anna");
    // The template is stored with its placeholders unfilled, so it serves other clients too; only
    // the letter holds "Anna".
    EXPECT_EQ(ctx.stored_settings(&Settings::list).list_tekst_k, "Droga <<KL_IMIE>>");
    // The other letter kind has templates of its own, which saving here must not touch.
    EXPECT_TRUE(ctx.stored_settings(&Settings::list).list_tekst2_k.isEmpty());

    // The letter itself can be corrected by hand, and printing takes the corrected text without
    // any saving.
    user.type("pole_list", "Droga Pani Anno");
    user.click("bt_druk");
    EXPECT_EQ(prints.layouts(), QStringList{"list_dr"});
    EXPECT_TRUE(prints.last().text.contains("Droga Pani Anno"));

    // Without the 'D' right the restore is refused with a message, and the saved template has to
    // survive the click.
    set_rights("S");
    user.click("bt_def");
    EXPECT_EQ(user.message().text, "Musisz mieć uprawnienia 'D'-dyspozytor...");
    EXPECT_EQ(ctx.stored_settings(&Settings::list).list_tekst_k, "Droga <<KL_IMIE>>");
}

TEST_F(ThankYouLetter, HasNoCloseBoxAndEndsByItsButton) {
    user.start([this] { screens::crm_zad14b(ctx, task.recno); });
    ASSERT_EQ(user.window(), "crm_zad14b");
    // With no close box in the title bar, the form is left through bt_cancel.
    EXPECT_FALSE(user.front_form().windowFlags().testFlag(Qt::WindowCloseButtonHint));
    user.click("bt_cancel");
    EXPECT_FALSE(user.is_open("crm_zad14b"));
}

TEST_F(ThankYouLetter, TheSalesmanSNamesAndPhonesComeFromOneEmployeeFile) {
    // Without the family's employee file the form knows no salesman: his phones are not taken from elsewhere.
    ctx.change_settings(&Settings::kart_cen, [](KartCenSettings& places) { places.cent_ptyp = "VUK"; });
    user.start([this] { screens::crm_zad14b(ctx, task.recno); });
    EXPECT_EQ(user.text("pole_prac_opis"), "");
    // The brackets and bars make empty values visible: four placeholders replaced by nothing leave
    // "[|||]". Unknown data must vanish from the letter, not stay as raw placeholders.
    user.type("pole_szablon", "[<<PR_IMIE>>|<<PR_TELEFON>>|<<PR_KOMORKA>>|<<PR_EMAIL>>]");
    user.click("bt_zap_sz");
    EXPECT_EQ(user.text("pole_list"), "[|||]");
}

TEST_F(ThankYouLetter, AClientOfTheCentralRegisterIsDescribedByItsCard) {
    // The client first points at card 77 while the only card inserted is 78, which gives the case
    // of a missing card.
    change(*table<jaq::Odbiorcy>().match(jaq::Odbiorcy::by::odbior1, {5}).first(),
           [](jaq::Odbiorcy& client) { client.kart_cent = 77; });
    // Unqualified, this is the central register's type, vuk::Odbiorcy, and not the jaq::Odbiorcy
    // row changed above.
    Odbiorcy card;
    card.kod = 78, card.nazwa_1 = QString(60, u'N'), card.nazwa_2 = "Sp. z o.o.", card.nazwa_3 = "Długa 5";
    card.nazwa_4 = "26-600 Radom", card.nip = "796-000-11-22";
    insert(card);
    user.start([this] { screens::crm_zad14b(ctx, task.recno); });
    // No card under that code: nothing describes the client.
    EXPECT_EQ(user.text("pole_opis"), "");
    user.click("bt_cancel");
    change(*table<jaq::Odbiorcy>().match(jaq::Odbiorcy::by::odbior1, {5}).first(),
           [](jaq::Odbiorcy& client) { client.kart_cent = 78; });
    // The form is opened again after the change so that the description is read from the new card
    // number.
    user.start([this] { screens::crm_zad14b(ctx, task.recno); });
    // The card's four name fields make two lines in pairs, and the tax number stands on the third.
    EXPECT_EQ(user.text("pole_opis"), QString(60, u'N') + " Sp. z o.o.\nDługa 5 26-600 Radom\n796-000-11-22");
    // 90 plus 9 characters make 99, and the typed W brings the town to exactly 100, the full width
    // of the box.
    const QString town = QString(90, u'x') + "Radom-Kon";
    user.type("pole_miasto", town + "W");
    EXPECT_EQ(user.text("pole_miasto").size(), 100);
    user.click("bt_zap_sz");
    user.click("bt_druk");
    // The last character must reach the printed data as well; a narrower field anywhere between
    // box and print would lose the W.
    EXPECT_TRUE(prints.last().data.text("dr_list").startsWith(town + "W; 2026.05.12"));
}

// The sender's town at its full hundred characters shows whole on the form.
TEST_F(ThankYouLetter, ATownAtItsFullWidthShowsWhole) {
    // The text has 97 characters and is filled up to 100 with W, a wide letter, rather than with
    // spaces that would take no visible room.
    const QString town = QString(
                             "Konstancin-Jeziorna, ul. Warszawska 150, Salon Samochodowy WIELKOPOLSKA, wjazd od "
                             "ul. Mirkowskiej")
                             .leftJustified(100, u'W');
    ctx.change_settings(&Settings::list, [&](ListSettings& list) { list.list_miasto = town; });
    user.start([this] { screens::crm_zad14b(ctx, task.recno); });
    EXPECT_EQ(user.text("pole_miasto"), town);
    expect_whole(user.front_form());
    user.photograph("wide-town");
    user.click("bt_cancel");

    // The same in capitals, with a contact person at the task's full fifty.
    ctx.change_settings(&Settings::list, [&](ListSettings& list) { list.list_miasto = town.toUpper(); });
    change(task, [](jaq::Crm& row) { row.osoba = "WIŚNIEWSKA-KOWALCZYK MAŁGORZATA PRZYBYSZEWSKA-NOWA"; });
    user.start([this] { screens::crm_zad14b(ctx, task.recno); });
    // Confirms that the whole contact name was loaded, as otherwise the check for cut texts would
    // prove less than it seems to.
    EXPECT_EQ(user.text("pole_osoba").size(), 50);
    expect_whole(user.front_form());
    user.click("bt_cancel");
}

// Restoring the built-in letters asks first, touches only the task's letter kind and resets the town; a town typed
// but not saved changes nothing, and a hand correction of the letter goes at the next change of kind.
TEST_F(ThankYouLetter, RestoringTheBuiltInLettersKeepsTheOtherKindsTemplates) {
    ctx.change_settings(&Settings::list, [](ListSettings& list) {
        // The fields without a 2 belong to this task's letter kind and those with a 2 to the
        // other; k and m are the woman's and the man's versions.
        list.list_tekst_k = "moja <<MIASTO>>", list.list_tekst2_k = "zakup", list.list_tekst2_m = "zakup m";
        list.list_miasto = "Kielce";
    });
    user.start([this] { screens::crm_zad14b(ctx, task.recno); });
    EXPECT_EQ(user.text("pole_list"), "moja Kielce");
    user.type("pole_miasto", "Lublin");
    user.type("pole_list", "poprawione");
    // The woman's kind is already chosen, yet clicking it again still reloads the saved template
    // and town and drops both typed texts.
    user.click("bt_k");
    EXPECT_EQ(user.text("pole_list"), "moja Kielce");
    EXPECT_EQ(user.text("pole_miasto"), "Kielce");
    set_rights("D");
    user.click("bt_def");
    // Answering no has to leave the saved template as it was, so the same click is tried once with
    // each answer.
    EXPECT_EQ(user.answer(false).text, "Czy jesteś przekonany, że chcesz to zrobić?!");
    EXPECT_EQ(ctx.stored_settings(&Settings::list).list_tekst_k, "moja <<MIASTO>>");
    user.click("bt_def");
    EXPECT_EQ(user.answer(true).title, "Jeśli bardzo chcesz... ale...");
    const ListSettings stored = ctx.stored_settings(&Settings::list);
    EXPECT_EQ(stored.list_tekst_k, crm::built_in_template(true, crm::Addressee::Woman));
    // Both versions of this kind are restored, not just the woman's one shown on the form.
    EXPECT_EQ(stored.list_tekst_m, crm::built_in_template(true, crm::Addressee::Man));
    // The town goes from the saved "Kielce" to "Radom", while the other kind's two templates keep
    // their texts.
    EXPECT_EQ(stored.list_tekst2_k + "|" + stored.list_tekst2_m + "|" + stored.list_miasto, "zakup|zakup m|Radom");
    EXPECT_TRUE(user.text("pole_list").startsWith("Radom; 2026.05.12"));
    // No logo files: the logo layout prints with the pictures' names empty.
    ctx.settings.logo.mb_logo_fak = "T";
    user.click("bt_druk");
    EXPECT_EQ(prints.layouts(), QStringList{"list_drl"});
    // The three picture names are joined so that one comparison shows each of them empty.
    EXPECT_EQ(prints.last().data.text("src_l0") + prints.last().data.text("src_l1") + prints.last().data.text("src_l2"),
              "");
    user.click("bt_cancel");
}

}  // namespace vuk::test
