/*
 * Checks the clients' page through its widgets: the list grid_odb sets the current client, and his
 * card, vehicles, contacts, tasks and receivables follow from it. Tests add rows first and then
 * open the page; rows added later need page.activated() to be seen. Rights, flags, language and
 * the glob_nazwa_ slots live in the shared ctx and are changed while the page is open, so the page
 * has to read them at each action and not just when it opens.
 */
#include <QLineEdit>

#include "registers/rules/client_card.h"
#include "registers/rules/client_tasks.h"
#include "registers_test.h"

namespace vuk::test {

namespace {

struct ClientsPage : RegistersTest {
    MainPage& open() { return show_page(screens::clients_page(ctx)); }

    // Tasks are tied to client 7, so a test that expects to see them must add that client as well.
    void add_task(const QString& status, int employee, const QString& destination) {
        add<Crm>([&](Crm& task) {
            task.kontrahent = 7;
            task.status = status;
            task.pracownik = employee;
            task.przeznacz = destination;
        });
    }
};

}  // namespace

TEST_F(ClientsPage, ShowsTheCardAndTheVehiclesOfTheCurrentClient) {
    add_client(3, "Kowalski", [](auto& row) { row.nazwa_2 = "Jan"; });
    add_client(12, "Nowak", [](auto& row) { std::tie(row.nazwa_2, row.tel_2) = std::tuple("Anna", "600 100 200"); });
    add_client(25, "Transbud Sp. z o.o.", [](auto& row) {
        std::tie(row.nip, row.tel_2, row.rabat, row.termin) = std::tuple("779-234-56-78", "61 830 44 10", 5_d, 21);
        row.forma = "P";
    });
    add_client(31, "Zieliński",
               [](auto& row) { std::tie(row.nazwa_2, row.tel_2) = std::tuple("Piotr", "501 220 914"); });
    add_client(7, "Auto-Kurier", [](auto& row) {
        row.prior_1 = 2;
        row.prior_3 = 5;
        row.vip = 1;
        row.test_2 = "2";
        row.nip = "779-000-11-22";
        row.tel_2 = "61 852 10 20";
        row.rabat = 7.5_d;
        row.forma = "P";
        row.termin = 14;
    });
    add<Main>([](Main& card) {
        card.pozycja = 51;
        card.wlasciciel = 7;
        card.marka = "Orion";
        card.model = "Cargo";
        card.nr_rej_pl = "PO 4821K";
        card.nr_nadwoz = "XOR9066331S123456";
    });
    add_task("AKT", 1, "VUK");
    MainPage& page = open();
    // turned_to copies pointed_at, so it becomes 51 only if the page names the vehicle before it
    // turns to the vehicles. In the opposite order it would stay 0.
    int pointed_at = 0, turned_to = 0;
    page.point_at_vehicle = [&](int vehicle) { pointed_at = vehicle; };
    page.turn_to_vehicles = [&] { turned_to = pointed_at; };
    EXPECT_EQ(user.rows("grid_poj"), 0);

    // Sorting by name puts Auto-Kurier first, which makes row 0 client 7, the owner of the vehicle
    // and the task.
    user.click_header("grid_odb", "Nazwa skrócona");
    user.click_row("grid_odb", 0);
    EXPECT_EQ(user.find<ui::GridView>("grid_odb").cell_text(0, 0) + user.current("grid_odb", "St."), "B--vip");
    // Client 7 has both vip = 1 and test_2 = "2". The list's status shows vip, while the card's
    // mark shows blokada.
    EXPECT_EQ(user.text("lab_prior") + user.text("lab_mark"), "B-Dblokada");
    EXPECT_FALSE(user.usable("pole_nazwa") || user.usable("bt_save") || user.usable("bt_advances"));
    user.photograph();
    user.double_click_row("grid_poj", 0);
    EXPECT_EQ(turned_to, 51);

    // Slot 1 must be emptied and slot 3 kept. The separator shows which slot a text came from, so
    // a value in the wrong one fails the check.
    ctx.glob_nazwa_[1] = "KOT";
    ctx.glob_nazwa_[3] = "00-001 WARSZAWA";
    user.click("bt_contacts");
    user.press("Esc");
    EXPECT_EQ(ctx.glob_nazwa_[1] + "|" + ctx.glob_nazwa_[3], "|00-001 WARSZAWA") << "the contacts start with no name";

    ctx.glob_lang = "DE";
    user.click("bt_search");
    // Esc closes the search but the page still moves to the client it had found, Kowalski for
    // "kow". His card is then labelled in the language set a moment ago.
    user.type("pole_seek", "kow");
    user.press("Esc");
    EXPECT_EQ(user.text("pole_n1"), "Kowalski");
    EXPECT_EQ(user.text("lab_poj"), "Fahrzeuge der Kunde");
    user.photograph("de");
}

TEST_F(ClientsPage, OpensTheFieldsThatTheUserMayChange) {
    add_client(7, "Transbud");
    open();
    // Each case gives the rights, the value of flag 59 and the fields that open. With S alone, 1
    // opens three fields, 3 adds n1 and 4 leaves n3; adding D under flag 2 opens the discount
    // alone. The expected texts end in a space because the loop appends one after each name.
    const std::tuple<QString, QString, QString> cases[] = {
        {"S", "1", "n2 nip n3 "},     {"S", "3", "n1 n2 nip n3 "}, {"S", "4", "n3 "},
        {"SA", "2", "n1 n2 nip n3 "}, {"SD", "2", "rabat "},
    };
    for (const auto& [rights, flag, expected] : cases) {
        set_flag(59, flag);
        set_rights(rights);
        user.click("bt_edit");
        QString opened;
        for (const QString name : {"n1", "n2", "nip", "n3", "rabat"}) {
            if (user.usable("pole_" + name)) opened += name + " ";
        }
        EXPECT_EQ(opened, expected) << (rights + flag).toStdString();
        // Clicking a row during a correction drops what was typed, so the stored name returns.
        // This also ends the correction, and the next case can start with its own bt_edit.
        user.type("pole_nazwa", "PORZUCONA");
        user.click_row("grid_odb", 0);
        EXPECT_EQ(user.text("pole_nazwa"), "TRANSBUD");
    }
    set_rights("D");
    user.click("bt_edit");
    EXPECT_TRUE(user.message().text.contains("'S'-sprzedawca"));
    user.click("bt_location");
    EXPECT_TRUE(user.message().text.contains("'A'-administrator"));
}

// The page shows the register's place as the administrator has just set it, a folder on a network share whole.
TEST_F(ClientsPage, ShowsTheRegistersNewPlaceWhole) {
    const QString share =
        "\\\\serwer-glowny\\udzialy\\Warsztat_Wschod\\dokumenty_klientow\\archiwum_2026\\skany_dowodow";
    ctx.change_settings(&Settings::kart_cen, [](KartCenSettings& places) { places.cent_typ = "HOX"; });
    set_rights("A");
    open();
    user.click("bt_location");
    ASSERT_EQ(user.window(), "par_cent");
    user.type("cent_pth", share);
    user.click("bt_save");
    (void)user.messages();
    EXPECT_EQ(user.text("pole_cent_pth"), share);
    EXPECT_EQ(user.text("pole_cent_typ"), "HOX");
    const auto& shown = user.find<QLineEdit>("pole_cent_pth");
    // QLineEdit keeps 2 pixels free on either side of its text inside the margins, hence the 4.
    EXPECT_LE(shown.fontMetrics().horizontalAdvance(shown.text()),
              shown.contentsRect().marginsRemoved(shown.textMargins()).width() - 4);
    user.photograph("kartoteka");
}

// A card whose every field is at its full width shows whole, also a long e-mail address and note.
TEST_F(ClientsPage, ShowsACardAtItsFullWidthWhole) {
    add_client(999'999, "Przedsiębiorstwo Handlowo-Usługowe Auto-Serwis Moto-Centrum", [](auto& row) {
        row.nazwa = "PRZEDSIEBIORSTWO HANDLOW";
        row.nazwa_2 = "Wiśniewski i Synowie Spółka Jawna, Oddział w Piasecznie nr 2";
        row.nazwa_3 = "05-500 Piaseczno-Zalesie Górne, powiat piaseczyński, Polska";
        row.nazwa_4 = "ul. Konstytucji Trzeciego Maja 140/142 lok. 12, budynek C";
        row.nip = "PL779-234-56-7";
        row.tel_2 = "+48 61 852 10 20 wewn. 1234567";
        row.e_mail = "biuro.zarzadu.przedsiebiorstwa@wielkopolska-transport-mm.pl";
        std::tie(row.kraj, row.kod_lit, row.kod_bis) = std::tuple("PL", "MWM", "KWM-2026/000451");
        row.info =
            "UWAGA: płatność wyłącznie przelewem, faktury wysyłać na adres e-mail księgowości. Kontakt w sprawie "
            "napraw z kierownikiem floty SER.";
    });
    open();
    QStringList cut = cut_texts(user.front_form());
    // Entries from the lists begin with grid_ and are left out, so a cut cell in a list does not
    // fail this check of the card.
    cut.removeIf([](const QString& text) { return text.startsWith("grid_"); });
    EXPECT_EQ(cut, QStringList());
}

TEST_F(ClientsPage, SavesTheCardWithinTheUsersDiscountCaps) {
    const Odbiorcy stored = add_client(7, "Transbud", [](auto& row) {
        row.vip = 1;
        row.rabat = 5;
        row.rabat_2 = 15;
    });
    ctx.user.has_rabat_t = ctx.user.has_rabat_u = 10;
    open();
    user.click("bt_edit");
    user.type("pole_nip", "779 000-11-22");
    // A discount is limited by the larger of the user's cap and the stored value. The typed 20
    // falls to the cap 10, as 5 was stored; the typed 12 stays, as 15 was stored. A cap therefore
    // does not lower a discount granted earlier.
    user.type("pole_rabat", "20");
    user.type("pole_rabat_2", "12");
    user.type("pole_forma", "x");
    user.click("ch_warning");
    user.click("ch_kraj");
    user.click("ch_no_r_vuk");
    // The phone changes in the table while the card is still open for correction. Saving must keep
    // it, so the record read at bt_edit cannot simply be written back whole.
    change(stored, [](Odbiorcy& row) { row.tel_2 = "61 852 10 20"; });
    user.click("bt_save");

    const Odbiorcy saved = client(7);
    EXPECT_EQ((QStringList{saved.nip_0, saved.forma, saved.status, saved.no_r_vuk, saved.zgoda, saved.user_upd}),
              (QStringList{"7790001122", "G", "U", "T", "", "ADM"}));
    EXPECT_EQ(user.text("pole_rabat") + " " + user.text("pole_rabat_2"), "10.00 12.00");
    EXPECT_EQ(saved.vip, -1);
    EXPECT_EQ(saved.tel_2, "61 852 10 20");
    EXPECT_EQ(registers::capped_discount(20, 15, 10), 15);
    EXPECT_EQ(registers::capped_discount(8, 15, 10), 8);
}

TEST_F(ClientsPage, ShowsTheMarkJustClickedOnAWarnedClient) {
    add_client(7, "Transbud", [](auto& row) {
        row.vip = 1;
        row.test_2 = "1";
    });
    open();
    user.click("bt_edit");
    QStringList shown{user.text("lab_mark")};
    // The first click replaces the stored "uwaga!" with "!", and ch_vip then replaces the warning
    // with VIP in one click. The second click on ch_vip clears the mark and does not bring the
    // stored one back.
    for (const QString box : {"ch_warning", "ch_vip", "ch_vip"}) {
        user.click(box);
        shown << user.text("lab_mark");
    }
    EXPECT_EQ(shown, (QStringList{"uwaga!", "!", "VIP", ""}));
}

TEST_F(ClientsPage, RefusesWhatHasNothingToShow) {
    MainPage& page = open();
    // An obvious fault mended: a card typed with no client shown could never be saved, and its save would drop what
    // was typed without a word, so the correction does not begin.
    for (const QString button : {"bt_files", "bt_archive", "bt_edit"}) {
        user.click(button);
        EXPECT_EQ(user.message().text, "Najpierw wskaż klienta...");
    }
    add_client(7, "Transbud");
    add_task("OLD", 1, "HOX");
    add_task("DEL", 1, "VUK");
    // With both boxes ticked nothing is left for bt_crm: OLD is for HOX, DEL is deleted and AKT
    // belongs to employee 2. Without filters AKT and OLD remain, AKT first although it was added
    // last.
    add_task("AKT", 2, "VUK");
    user.start([&] { page.activated(); });
    user.click("ch_mine");
    user.click("ch_vuk");
    user.click("bt_crm");
    EXPECT_EQ(user.message().text, "Brak zapisów w module CRM dla tego klienta...");

    const auto tasks = registers::client_tasks(ctx, 7);
    ASSERT_EQ(tasks.size(), 2u);
    EXPECT_EQ(tasks[0].status + tasks[1].status, "AKTOLD");
    EXPECT_EQ(registers::client_tasks(ctx, 7, {.only_mine = true}).at(0).status, "OLD");
}

TEST_F(ClientsPage, LeadsFromANewClientToHisConsentFormAndReceivables) {
    add_client(1, "Kowalski");
    open();
    user.click("bt_search");
    user.click("bt_new");
    user.keys("Żuraw\n725-100-20-30\nŻuraw Transport\nSp. j.\n90-001 Łódź\nul. Długa 5\n");
    user.click("bt_save");
    for (const QString sought : {"zur", "7251002"}) {
        // Going back to client 1 before each search proves that the search itself moves the row.
        // "zur" has to match Żuraw without its Polish letter, and "7251002" the number typed with
        // hyphens.
        user.click_row("Grid1", user.column("Grid1", "Kod").indexOf("1"));
        user.type("pole_seek", sought);
        EXPECT_EQ(user.current("Grid1", "Kod"), "2");
    }
    user.press("Return");

    user.click("bt_contacts");
    EXPECT_EQ(user.title(), "LISTA KONTAKTÓW - ZURAW");
    user.click("bt_new");
    // Each line break moves to the next field, so the empty lines skip the fields between the
    // surname and the mobile number.
    user.keys("Ewa\nŻuraw\n\n\n\n\n601200300\newa@zuraw.example\n");
    user.click("ch_b");
    user.click("bt_save");
    user.click("bt_rodo");
    user.answer(true);
    EXPECT_TRUE(prints.last().text.contains("Ewa Żuraw Telefon: 601200300"));
    user.click("bt_cancel");

    user.click("bt_receivables");
    EXPECT_EQ(user.title(), "Rozrachunki - [2]  -  Żuraw Transport Sp. j. 90-001 Łódź ul. Długa 5");
    EXPECT_EQ(user.text("pole_nal"), "0.00");
}

}  // namespace vuk::test
