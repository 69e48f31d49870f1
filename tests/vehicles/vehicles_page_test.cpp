#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEnterEvent>
#include <QLabel>
#include <QLineEdit>

#include "kit/sample/sample_site.h"
#include "kit/site/rows.h"
#include "platform/ui/tints.h"
#include "schema/jaq/odbiorcy.h"
#include "schema/vuk/kierowcy.h"
#include "schema/vuk/kontakty.h"
#include "schema/vuk/prac.h"
#include "vehicle_fixture.h"
#include "vehicles/forms/card/dialogs.h"
#include "vehicles/rules/acceptance_protocol.h"
#include "vehicles/rules/card_draft.h"
#include "vehicles/rules/drivers.h"
#include "vehicles/rules/model_types.h"
#include "vehicles/rules/scanner.h"

namespace vuk::test {
namespace {

using namespace vehicles;

using SampleVehiclesTest = WithUser<SampleSiteTest>;

TEST_F(SampleVehiclesTest, ShowsTheCardAndItsDialogs) {
    show_page(screens::vehicles_page(ctx));
    user.click_row("Grid1", 5);
    user.photograph();
    user.click("bt_kor");
    user.click("pd2");
    user.photograph("terminy");
    user.click("Command1");
    user.photograph();
    user.fill("kod_4", "c3");
    user.click("bt_save");
    EXPECT_EQ(ctx.stored_settings(&Settings::kats).tb_kats().back().code, "C3");
    user.choose("pole_kat", "C3  ");
    user.click("bt_save");
    EXPECT_EQ(find_vehicle(ctx, 6)->rodz_poj, "C3");

    user.start([&] { screens::get_sam(ctx, 6); });
    user.photograph();
}

TEST_F(SampleVehiclesTest, PrintsTheProtocolOfTheVehiclesKind) {
    Main card = *find_vehicle(ctx, 6);
    const auto print = [&](const QString& kind, const QString& make) {
        card.rodzaj = kind;
        card.marka = make;
        print_acceptance_protocol(ctx, card, client_block(*find_client(ctx, 10)));
        EXPECT_TRUE(prints.last().text.contains(card.nr_nadwoz));
        EXPECT_EQ(prints.last().pages, 1);
        EXPECT_FALSE(prints.last().text.contains("NIP:"));  // the client has none
        return prints.last().layout;
    };
    for (const auto& [kind, make, layout] : std::vector<std::array<QString, 3>>{{"O", "Opel", "pro_os"},
                                                                                {"O", "Mazda", "pro_maz"},
                                                                                {"C", "Mazda", "pro_ci"},
                                                                                {"I", "Opel", "pro_do"},
                                                                                {"M", "Harley", "pro_mh"},
                                                                                {"M", "Honda", "pro_mt"}})
        EXPECT_EQ(print(kind, make), layout);
    ctx.settings.zdrk.zdrk_f[order_print::kp] = "1";
    EXPECT_EQ(print("C", "MAN"), "pro_os1");
    (ctx.data_folder / "LANG.GER").write("");
    EXPECT_EQ(print("O", "Opel"), "pro_osde");
}

TEST_F(VehiclesTest, ModelTypesAndDriversShowLongValuesWhole) {
    add<TypyMdl>([](TypyMdl& type) {
        type.kod = "S213AB";
        type.opis = "Furgon długi wysoki dach podwójna kabina";
        type.model = "Sprinter 316 CDI Kas";
        type.wersja = "Avantgarde Line 4MATIC Komfort";
    });
    user.start([&] { screens::get_mdl(ctx, "S213AB"); });
    EXPECT_EQ(cut_texts(user.front_form()), QStringList());
    user.press("Esc");

    add<Prac>([](Prac& employee) {
        employee.kod = 41;
        employee.imie = "Małgorzata Krystyna Aleksandra";
        employee.nazwisko = "Wiśniewska-Kowalczyk-Szczepańska-Nowako";
        employee.nazwa = "WIŚNIEWSKA";
        employee.rodzaj = "U";
    });
    user.start([&] { kier_ch(ctx, 1); });
    user.click("bt_save");
    EXPECT_EQ(driver_history(ctx, 1).require().opis, "Małgorzata Krystyna Aleksandra Wiśniewsk");  // cut to its column
    user.start([&] { kier_ch(ctx, 1); });
    EXPECT_EQ(cut_texts(user.front_form()), QStringList());
}

TEST_F(VehiclesTest, SearchesAtEveryKeystroke) {
    add_card(12, "FIAT", "ZFA12");
    open_page();
    EXPECT_FALSE(user.visible("lab_num_tab"));  // the fleet numbers belong to the bus-dealer mode
    const std::pair<const char*, const char*> cases[] = {
        {"kr 9", "2"}, {"w0l0", "1"},   {"zieli", "2"},  {"fo", "2"}, {"12", "1"},
        {"2", "2"},    {"b00777", "2"}, {"123456", "1"}, {"qq", "0"}, {"99999999999", "0"}};
    for (const auto& [typed, card] : cases) {
        user.type("pole_seek", typed);
        EXPECT_EQ(user.text("lab_id"), card) << typed;
        EXPECT_EQ(user.focused(), "pole_seek");
    }
    user.click("bt_zlec");
    EXPECT_EQ(user.message().text, "Wskaż najpierw jakiś pojazd...");
    // The acceptance protocol has no refusal of its own: without a vehicle it prints blank, to be filled in by hand.
    user.click("bt_dr");
    ASSERT_EQ(prints.all().size(), 1u);
    EXPECT_EQ(prints.last().layout, "pro_os");
    user.click("bt_kor");
    user.fill("pole_vin", "X");
    user.click("bt_save");
    EXPECT_EQ(user.message().text, "Powtórz edycję...");
}

// The list's columns stay as the page set them up, a new login included; the commission number is shown as the
// number it is, 0 too; "szukaj" only stands beside the search field, which searches as it is typed in.
TEST_F(VehiclesTest, TheListKeepsItsColumnsAndShowsEveryCommissionNumber) {
    change(transit, [](Main& card) { card.nr_komis = 9'876'543'210; });
    MainPage& page = open_page();
    EXPECT_EQ(user.column("Grid1", "Nr.komis."), (QStringList{"0", "9876543210"}));
    user.focus("Grid1");
    user.click("bt_seek");
    EXPECT_NE(user.focused(), "pole_seek");
    set_flag(17);
    page.user_changed();
    EXPECT_EQ(user.column("Grid1", "Pozycja"), (QStringList{"1", "2"}));
}

TEST_F(VehiclesTest, SwitchesToTheFirmsOwnVehicles) {
    change(transit, [](Main& card) { card.wlasny = "T"; });
    open_page();
    // An own vehicle shows its driver's code, none (0) too; another vehicle shows nothing there.
    EXPECT_EQ(user.column("Grid1", "Kierowca"), (QStringList{"", "0"}));
    user.click("bt_own");
    EXPECT_EQ(user.column("Grid1", "Marka"), QStringList{"FORD"});
    EXPECT_EQ(user.text("lab_vip"), "własny");
    user.click("bt_own");
    EXPECT_EQ(user.rows("Grid1"), 2);
    EXPECT_EQ(user.text("bt_own"), "pokaż tylko 'własne'");

    // A search that finds an own vehicle by its VIN shows only the own ones, and the switch still offers them.
    user.type("pole_seek", "WF0XXXTT");
    EXPECT_EQ(user.rows("Grid1"), 1);
    EXPECT_EQ(user.text("bt_own"), "pokaż tylko 'własne'");
    user.click("bt_own");
    EXPECT_EQ(user.rows("Grid1"), 2);
    EXPECT_EQ(user.text("bt_own"), "pokaż tylko 'własne'");
    user.click("bt_own");
    EXPECT_EQ(user.text("bt_own"), "pokaż wszystkie pojazdy");

    // An emptied search field is sought like any text: every key begins with it, so the first own vehicle by VIN.
    user.click("bt_own");
    user.fill("pole_seek", "");
    EXPECT_EQ(user.rows("Grid1"), 1);
    EXPECT_EQ(user.current("Grid1", "Marka"), "FORD");
}

TEST_F(VehiclesTest, ALongRegisterOpensAScreenfulBeforeItsLastCard) {
    ctx.write([&](db::Tx&) {
        for (int number = 3; number <= 60; ++number) add_card(number, "SKODA", "TMB" + str(number));
    });
    open_page();
    EXPECT_EQ(user.current("Grid1", "Pozycja"), "30");
    EXPECT_EQ(user.text("lab_id"), "30");
}

// The list paints the colours of own, uncategorised and other vehicles exactly as they are known.
TEST_F(VehiclesTest, PaintsOwnAndUncategorisedVehiclesInTheirColours) {
    change(transit, [](Main& card) { card.wlasny = "T"; });
    change(astra, [](Main& card) { card.rodz_poj = ""; });
    add_card(3, "FIAT", "ZFA3");
    change(*find_vehicle(ctx, 3), [](Main& card) { card.rodz_poj = "O"; });
    ctx.settings.std_.std_cfc = 1;
    open_page();
    user.click_row("Grid1", 0);
    const auto painted = [this](int row) { return user.painted("Grid1", row); };
    EXPECT_EQ(std::tuple(painted(1), painted(2)), std::tuple(QColor(255, 255, 0), QColor(240, 240, 240)));
    user.click_row("Grid1", 2);
    EXPECT_EQ(painted(0), QColor(192, 192, 192));
}

TEST_F(VehiclesTest, EntersACardThatInheritsOnlyMakeAndFuel) {
    change(transit, [](Main& card) { card.paliwo = card.rodz_poj = card.ubezp_oc = "ON"; });
    const Main removed = add_card(3, "FIAT", "ZFA");
    ctx.write([&](db::Tx& tx) { tx.remove(removed); });
    add_card(0, "", "9066331S777000");
    open_page();
    user.click("bt_new");
    EXPECT_FALSE(user.visible("Grid1"));
    user.photograph("nowa");
    user.click("bt_save");
    EXPECT_EQ(user.message().text, "Uzupełnij pole z numerem nadwozia...");
    for (const char* taken : {astra_vin, "WDB9066331S777000"}) {
        user.type("pole_vin", taken);
        EXPECT_TRUE(user.message().text.startsWith("Podałeś numer nadwozia"));
        EXPECT_EQ(user.text("pole_vin"), "");
    }
    user.fill("pole_vin", unknown_vin);
    user.fill("pole_wlc", "12");
    user.fill("pole_mdl", "906");
    EXPECT_EQ(user.answer(true).title, "NOWY TYP MODELOWY - [906]");
    user.fill("pole_ct", "Z");
    user.click("bt_save");

    EXPECT_EQ(user.text("lab_id"), "5");
    EXPECT_TRUE(user.visible("Grid1"));
    const Main card = *find_vehicle(ctx, 5);
    EXPECT_EQ(QStringList({card.marka, card.paliwo, card.rodz_poj, card.ubezp_oc, card.kod_cen_t, card.nazwisko,
                           card.zgoda, card.tw, card.user_rej, card.system}),
              QStringList({"FORD", "ON", "", "", "", "NOWAK", "T", "N", "ADM", "VUK"}));
    EXPECT_EQ(fresh(client).tel_2, "600100200");

    user.click("bt_new");
    user.press("Esc");
    EXPECT_EQ(user.text("lab_id"), "5");
    EXPECT_FALSE(user.usable("pole_vin"));
}

// A large site's card at the full width of its fields shows whole on both pages and in the list: a firm's names and
// address, its description, the version, the contact person, the insurers and the driver.
TEST_F(VehiclesTest, AFullWidthCardShowsWhole) {
    widen_client();
    add_employee(*this, 4711, "MAŁGORZATA-KATARZYNA", "KONSTANTYNOPOLITAŃCZYKIEWICZÓW");
    change(astra, [](Main& card) {
        card.pozycja = 999'999;
        card.marka = "MERCEDES-BENZ VANS12";
        card.model = "SPRINTER 519 CDI XXL";
        card.wersja = "4X4 PODWOZIE Z KABINA BRYGADOWA 7 MIEJSC";
        card.nr_rej_pl = "WPI 1234567ABCD";
        card.opony = "245/45 R18 100Y XL CONTINENTAL PREMIUMCO";
        card.kluczyk = "HU66 1234567890";
        card.wlasciciel = card.uzytkownik = 123'456;
        card.wlasny = "T";
        card.kierowca = 4711;
        card.osoba = "KONSTANTYNOPOLITAŃCZYKIEWICZÓWNA MAŁGORZATA KATAR";
        card.tel_osoba = "+48 600 100 200 wew. 1234";
        card.ubezp_oc = "COMPENSA TU SA VIENN";
        card.ubezp_ac = "LIBERTY DIRECT SA PL";
    });
    change(transit, [](Main& card) {
        card.e_mail = "serwis.piaseczno-zalesie@przedsiebiorstwo-moto-centrum.compl";
        card.telefon = "+48 600 100 200 w.12";
        card.nazwisko = "KONSTANTYNOPOLITAŃCZYKIEWICZÓWNA";
        card.imie = "MAŁGORZATA-KATARZYNA WIŚNIEWSK";
    });
    open_page();
    EXPECT_EQ(user.text("pole_email"), "serwis.piaseczno-zalesie@przedsiebiorstwo-moto-centrum.compl");
    EXPECT_EQ(cut_texts(user.front_form()), QStringList());
    user.click_row("Grid1", 1);
    EXPECT_EQ(user.text("pole_wersja"), "4X4 PODWOZIE Z KABINA BRYGADOWA 7 MIEJSC");
    user.photograph("pelna_szerokosc");
    EXPECT_EQ(cut_texts(user.front_form()), QStringList());
    user.click("pd2");
    EXPECT_EQ(user.text("lab_kier"), "MAŁGORZATA-KATARZYNA KONSTANTYNOPOLITAŃCZYKIEWICZÓW");
    user.photograph("terminy-pelna_szerokosc");
    EXPECT_EQ(cut_texts(user.front_form()), QStringList());
}

TEST_F(VehiclesTest, ACorrectionNeedsTheRightAndKeepsWhatWasNotTouched) {
    change(astra, [](Main& card) { card.tw = card.um_ser = "T"; });
    MainPage& page = open_page();
    user.click("bt_kor");
    user.fill("pole_nrj", "lost");
    set_rights("K");
    user.start([&] { page.user_changed(); });
    user.click("bt_kor");
    EXPECT_TRUE(user.message().text.contains("'S'-sprzedawca"));

    set_rights("S");
    user.click("bt_kor");
    EXPECT_FALSE(user.visible("bt_kor"));
    EXPECT_EQ(user.text("lab_stan"), "edycja");
    EXPECT_FALSE(user.usable("pole_ct"));
    change(astra, [](Main& card) { card.radio = "4711"; });
    user.fill("pole_tel", "22 555 01 02");
    user.click("bt_save");
    const Main card = fresh(astra);
    EXPECT_EQ(QStringList({card.nr_rej_pl, card.radio, card.tw, card.um_ser, card.user_upd}),
              QStringList({"WA 12345", "4711", "T", "U", "ADM"}));
    EXPECT_EQ(fresh(client).tel_2, "22 555 01 02");
}

TEST_F(VehiclesTest, ALoyaltyBoxShownUntickedIsSavedSo) {
    change(astra, [](Main& card) {
        card.tw = "T";
        card.dat_rej_pl = Date();
    });
    open_page();
    user.click("pd2");
    EXPECT_FALSE(user.checked("ch_loj")) << "its age cannot be told without the first registration";
    user.click("bt_kor");
    user.click("bt_save");
    EXPECT_EQ(fresh(astra).tw, "N");
}

TEST_F(VehiclesTest, WritesBackOnlyWhatBelongsToTheClient) {
    const Odbiorcy other = add_client(13, "LIS", "700");
    change(client, [](Odbiorcy& row) { row.e_mail = "nowak@example.org"; });
    add<Kontakty>([](Kontakty& chief) {
        chief.rodzaj = "O";
        chief.kod = 12;
        chief.prezes = "T";
        chief.komorka = "501";
        chief.telefon = "22";
    });
    CardDraft draft(ctx);
    draft.show(astra);
    draft.show(draft.save());
    EXPECT_EQ(fresh(client).tel_2, "501, 22");
    EXPECT_EQ(fresh(client).e_mail, "nowak@example.org");

    draft.card.wlasciciel = 13;
    EXPECT_EQ(draft.save().nazwisko, "LIS");
    EXPECT_EQ(fresh(other).tel_2, "700");

    // Another workstation gives the client a new number while the card is shown; an untouched card keeps it.
    draft.show(astra);
    change(client, [](Odbiorcy& row) { row.tel_2 = "609 000 111"; });
    draft.save();
    EXPECT_EQ(fresh(client).tel_2, "609 000 111");
    draft.show(astra);
    draft.card.telefon = "601 222 333";
    draft.save();
    EXPECT_EQ(fresh(client).tel_2, "601 222 333");
}

// The card shows a client's telephone and e-mail only through his chief contact person, and a card saved without
// them leaves the client's own.
TEST_F(VehiclesTest, OnlyAChiefContactPersonGivesTheCardATelephone) {
    change(client, [](Odbiorcy& row) { row.e_mail = "nowak@example.org"; });
    const auto person = [this](const QString& chief, const QString& mobile) {
        add<Kontakty>([&](Kontakty& row) {
            row.rodzaj = "O";
            row.kod = 12;
            row.prezes = chief;
            row.komorka = mobile;
            row.e_mail = mobile + "@example.org";
        });
    };
    person("N", "502");
    open_page();
    user.click_row("Grid1", 0);
    EXPECT_EQ(user.text("pole_naz"), "NOWAK");
    EXPECT_EQ(user.text("pole_tel") + user.text("pole_email"), "");
    user.click("bt_kor");
    user.click("bt_save");
    EXPECT_EQ(QStringList({fresh(client).tel_2, fresh(client).e_mail}),
              QStringList({"600100200", "nowak@example.org"}));

    person("T", "501");
    user.click_row("Grid1", 1);
    user.click_row("Grid1", 0);
    EXPECT_EQ(QStringList({user.text("pole_tel"), user.text("pole_email")}), QStringList({"501", "501@example.org"}));
}

// A cancelled picker leaves the owner and the user as they were: letting the owner code become the user too would
// overwrite the card's user with nobody's choice, lost data, an obvious fault.
TEST_F(VehiclesTest, ACancelledPickerChangesNothing) {
    change(astra, [](Main& card) {
        card.uzytkownik = 13;
        card.osoba = "Jan Kot";
    });
    open_page();
    user.click("bt_kor");
    for (const char* picker : {"bt_wlc", "bt_knt"}) {
        user.click(picker);
        user.close();
    }
    user.click("bt_save");
    EXPECT_EQ(fresh(astra).uzytkownik, 13);
    EXPECT_EQ(fresh(astra).osoba, "Jan Kot");
}

TEST_F(VehiclesTest, TakesOverAShowroomVehicleWithItsBuyer) {
    const auto buyers = ctx.jaq()->table<jaq::Odbiorcy>();
    jaq::Odbiorcy buyer;
    buyer.kod = 7;
    buyer.nazwisko = "KOT";
    buyer = insert(buyers, buyer);
    add<ShowroomVehicle>([](ShowroomVehicle& sold) {
        sold.pozycja = 41;
        sold.nr_podw = unknown_vin;
        sold.marka = "MAZDA";
        sold.rodzaj = "M";
        sold.status = "S";
        sold.odbiorca = 7;
    });
    open_page();
    user.click("bt_new");
    user.type("pole_vin", unknown_vin);
    EXPECT_EQ(user.answer(true).title, "To jest 'nasz' pojazd !");
    user.click("bt_save");

    const Main card = *find_vehicle(ctx, 3);
    EXPECT_EQ(QStringList({card.marka, card.rodzaj, card.kod_bis}), QStringList({"MAZDA", "I", "000041"}));
    EXPECT_EQ(card.wlasciciel, fresh(buyer).kart_cent);
    EXPECT_EQ(find_client(ctx, card.wlasciciel).value().nazwa_1, "KOT");
    EXPECT_TRUE(user.text("lab_jaq").contains("sprzedany w dniu"));
}

TEST_F(VehiclesTest, ABlockedClientGetsNoOrder) {
    change(client, [](Odbiorcy& row) { row.test_2 = "1"; });
    change(add_client(13, "LIS", ""), [](Odbiorcy& row) { row.test_2 = "2"; });
    change(astra, [](Main& card) { card.uzytkownik = 13; });
    open_page();
    user.click("bt_zlec");
    EXPECT_EQ(user.message().title, "UWAGA !!!...");
    EXPECT_TRUE(user.message().text.startsWith("Kontrahent został zablokowany"));

    // Any mark of the accountants that does not block warns, not only "1".
    change(client, [](Odbiorcy& row) { row.test_2 = "0"; });
    user.click("bt_zlec");
    EXPECT_EQ(user.message().title, "UWAGA !!!...");
    EXPECT_TRUE(user.message().text.startsWith("Kontrahent został zablokowany"));

    ctx.settings.std_.std_cfc = 1;
    user.click("bt_zlec");
    EXPECT_TRUE(user.message().text.contains("kategorię CFC"));
}

TEST_F(VehiclesTest, RemovesACardAfterThePhraseAndAnEmptyOneByKey) {
    const Main empty = add_card(3, "", "");
    open_page();
    user.click_row("Grid1", 1);
    user.press("Del");
    user.click_row("Grid1", 2);
    user.press("Del");
    user.answer(true);
    EXPECT_TRUE(fresh(empty).deleted);

    user.right_click_row("Grid1", 1);
    confirm_with("Tylko ta wiosna");
    EXPECT_TRUE(fresh(transit).deleted);
    EXPECT_EQ(user.text("lab_id"), "1");
}

TEST_F(VehiclesTest, ANewFleetNumberTakesTheCardsRowsAlong) {
    set_flag(17);
    add_order(1, 100);
    const Kierowcy driver = add<Kierowcy>([](Kierowcy& row) { row.pozycja = 2; });
    open_page();
    EXPECT_TRUE(user.visible("lab_num_tab"));
    EXPECT_FALSE(user.visible("pole_num_tab"));
    user.right_click_row("Grid1", 0);
    EXPECT_TRUE(user.message().text.startsWith("Nie można zmieniać numerów taborowych"));
    for (const char* number : {"1", "77"}) {
        user.right_click_row("Grid1", 1);
        user.answer(true);
        user.fill("pole_num_tab", number);
    }
    EXPECT_EQ(user.message().title, "Nic z tego, zostaje 2...");
    EXPECT_EQ(user.text("lab_id"), "77");
    EXPECT_EQ(fresh(driver).pozycja, 77);
}

TEST_F(VehiclesTest, TakesOnlyAShowroomFolderThatHoldsItsDatabase) {
    const Path folder = site.scratch() / "jaq";
    (folder.make_folder() / "JAQ.DBC").write("");
    open_page();
    const auto background = [this] { return user.find<QWidget>("bt_zap").palette().color(QPalette::Button); };
    const QColor usual = background();
    user.click("bt_zap");
    EXPECT_EQ(std::tuple(user.text("bt_zap"), background()), std::tuple("zapisz", ui::tint::soften(Qt::green)));
    user.type("pole_jaq", (site.scratch() / "brak").native());
    EXPECT_FALSE(user.usable("bt_zap"));
    user.type("pole_jaq", folder.native());
    EXPECT_EQ(std::tuple(user.usable("bt_zap"), background()), std::tuple(true, usual));
    user.click("bt_zap");
    EXPECT_EQ(std::tuple(user.text("bt_zap"), ctx.settings.kart_cen.cent_jaq), std::tuple("zmień", folder.native()));
}

// A showroom folder as deep as a server share of a large site shows whole beside the search.
TEST_F(VehiclesTest, AShowroomFolderOfAServerShareShowsWhole) {
    Path folder = site.scratch();
    while (folder.native().size() < 80) folder = folder / "programy_win_jaq";
    (folder.make_folder() / "JAQ.DBC").write("");
    open_page();
    user.click("bt_zap");
    user.type("pole_jaq", folder.native());
    user.click("bt_zap");
    EXPECT_EQ(user.text("pole_jaq"), folder.native());
    EXPECT_EQ(cut_texts(user.front_form()), QStringList());
    user.photograph("folder_jaq");
}

TEST_F(VehiclesTest, FlashesTheNote) {
    set_flag(2);
    change(transit, [](Main& card) { card.info = "Klient prosi o telefon przed każdą dodatkową naprawą."; });
    open_page();
    user.click_row("Grid1", 1);
    user.wait(1s);
    EXPECT_EQ(user.title(), "[2]  -  FORD Transit 2.2 TDCi Van 350 L3 - KR 900XY");
    EXPECT_EQ(user.focused(), "pole_info");
    user.photograph();
    user.wait(3s);
    EXPECT_FALSE(user.is_open("pok_info"));
}

// The note waits 800 ms after the card is shown before it opens: it takes the keyboard, and opening at once would
// swallow what the user goes on typing into the search, which is lost input, an obvious fault. The pointer over its
// text keeps it open until the user clicks elsewhere, and what is typed into it is kept nowhere. Its window is wide
// enough for a caption of a card whose make, model, version and registration fill their fields.
TEST_F(VehiclesTest, TheNoteWaitsForTheTypingAndShowsItsWholeCaption) {
    set_flag(2);
    change(transit, [](Main& card) {
        card.pozycja = 999'999;
        card.marka = "MERCEDES-BENZ VANS12";
        card.model = "SPRINTER 519 CDI XXL";
        card.wersja = "4X4 PODWOZIE Z KABINA BRYGADOWA 7 MIEJSC";
        card.nr_rej_pl = "WPI 1234567ABCD";
        card.info = "Klient prosi o telefon.";
    });
    open_page();
    user.type("pole_seek", "wpi");
    user.wait(500ms);
    EXPECT_FALSE(user.is_open("pok_info"));
    user.keys(" 1");
    EXPECT_EQ(user.text("pole_seek"), "WPI 1");
    user.wait(900ms);
    ASSERT_TRUE(user.is_open("pok_info"));
    const QString caption =
        "[999999]  -  MERCEDES-BENZ VANS12 SPRINTER 519 CDI XXL 4X4 PODWOZIE Z KABINA BRYGADOWA 7 MIEJSC - WPI 1234567ABCD";
    EXPECT_EQ(user.title(), caption);
    const QFontMetrics title_font(QApplication::font("QMdiSubWindowTitleBar"));
    EXPECT_GT(user.front_form().width(), title_font.horizontalAdvance(caption));

    user.type("pole_info", "abc");
    user.start([&] {
        QEnterEvent pointer_in({5, 5}, {5, 5}, {5, 5});
        QApplication::sendEvent(&user.find<QWidget>("pole_info"), &pointer_in);
    });
    user.wait(3s);
    EXPECT_TRUE(user.is_open("pok_info"));
    user.switch_to("pojazdy");
    user.wait(100ms);
    EXPECT_FALSE(user.is_open("pok_info"));
    EXPECT_EQ(find_vehicle(ctx, 999'999)->info, "Klient prosi o telefon.");
}

// The note comes at every display of the card, not only when another card is chosen. An empty version leaves its blank.
TEST_F(VehiclesTest, FlashesTheNoteAtEveryDisplayOfTheCard) {
    set_flag(2);
    change(transit, [](Main& card) {
        card.info = "Klient prosi o telefon przed każdą dodatkową naprawą.";
        card.wersja = "";
    });
    open_page();
    const auto note_shown = [this] {
        user.wait(1s);
        const bool shown = user.is_open("pok_info");
        if (shown) {
            EXPECT_EQ(user.title(), "[2]  -  FORD Transit  - KR 900XY");
        }
        user.wait(3s);
        return shown;
    };
    user.click_row("Grid1", 1);
    EXPECT_TRUE(note_shown()) << "another card";
    user.click_row("Grid1", 1);
    EXPECT_TRUE(note_shown()) << "the same card clicked again";
    user.click("bt_kor");
    user.click("bt_save");
    EXPECT_TRUE(note_shown()) << "a correction saved";
    user.click_row("Grid1", 0);
    EXPECT_FALSE(note_shown()) << "a card without a note";
}

TEST_F(VehiclesTest, TakesScannedDocuments) {
    const Path folder = ctx.path("c:\\tebral\\bar_code").make_folder();
    const Path file = folder / "bc_last.txt";
    const auto scan = [&](const QByteArray& vin) {
        file.write("#DOWOD_REJESTR: 20260316100000\r\n#NR_NADWOZ    : " + vin +
                   "\r\n#MARKA_POJAZDU: SKODA\r\n#DAT_PIERW_REJ: 05.11.2019\n#POJEMNOSC_SILN:1968,00\r"
                   "#NAZWA_OWNER  : KOT JAN\r\n#ADRES_OWNER  : 00-001 WARSZAWA\r\nPOLNA 1");
        user.wait(1s);
        EXPECT_FALSE(file.exists());
    };
    // On an odd second, when a tick would hide it.
    ctx.clock.set(DateTime(test_moment.date(), 10, 0, 1));
    open_page();
    EXPECT_TRUE(user.visible("sh_bc")) << "the scanner's light is on as the page opens";
    for (int second = 0; second < 2; ++second) {
        user.wait(1s);
        EXPECT_EQ(user.visible("sh_bc"), ctx.now().second() % 2 == 0) << "it shows on the even seconds";
    }
    // Another window in front stops the watch, and the light stays as it was.
    const bool lit = user.visible("sh_bc");
    user.start([] { ui::show_modeless(std::make_unique<ui::Form>("okno", "Okno")); });
    for (int second = 0; second < 3; ++second) {
        user.wait(1s);
        EXPECT_EQ(user.visible("sh_bc"), lit);
    }
    user.close();
    user.wait(1s);
    EXPECT_EQ(user.visible("sh_bc"), ctx.now().second() % 2 == 0);
    ASSERT_EQ(user.text("lab_id"), "1");
    // Of two VIN lines the first counts.
    file.write("#DOWOD_REJESTR: 20260316100000\r\n#NR_NADWOZ    : WF0XXXTTGXAB00777\r\n#NR_NADWOZ    : " +
               QByteArray(astra_vin) + "\r\n");
    user.wait(1s);
    EXPECT_EQ(user.text("lab_id"), "2");
    scan("WF0XXXTTGXAB00777");
    EXPECT_EQ(user.text("lab_id"), "2");
    scan("");
    EXPECT_EQ(user.text("lab_id"), "2");
    user.click("pd2");
    scan("ZZZ12345678901234");
    user.answer(false);
    EXPECT_TRUE(user.find<QLineEdit>("pole_vin").isVisible()) << "a scan brings the basic data forward, found or not";
    EXPECT_EQ(user.text("lab_id"), "2");

    // A VIN shorter than 17 characters ends with its line: the 17 characters from the key on would take the line
    // break and the next key into the VIN, a plainly wrong result.
    scan("SHORT1");
    EXPECT_EQ(user.answer(true).title, "SHORT1 - nowy pojazd!");
    user.click("bt_save");
    const Main card = *find_vehicle(ctx, 3);
    EXPECT_EQ(QStringList({card.marka, card.paliwo, card.dat_rej_pl.text(), str(card.pojemnosc), ctx.glob_nazwa_[4]}),
              QStringList({"SKODA", "Olej napęd", "2019.11.05", "1968", "POLNA 1"}));

    file.write("something else");
    user.wait(1s);
    EXPECT_TRUE(file.exists());

    // Without the file and its folder the watch ends on an even second, and the light stays as that tick left it.
    if (ctx.now().second() % 2 == 0) user.wait(1s);
    ASSERT_TRUE(QDir(folder.native()).removeRecursively());
    for (int second = 0; second < 3; ++second) {
        user.wait(1s);
        EXPECT_TRUE(user.visible("sh_bc"));
    }
}

TEST_F(VehiclesTest, ThePickerFindsEntersAndCorrects) {
    std::optional<Main> chosen;
    user.start([&] { chosen = screens::get_sam(ctx, 2); });
    EXPECT_EQ(user.text("pole_marka"), "FORD");
    user.click("bt_new");
    EXPECT_FALSE(user.usable("pole_naz"));
    user.type("pole_vin", astra_vin);
    EXPECT_TRUE(user.message().text.contains("pozycji:[1]"));
    user.click("bt_save");
    EXPECT_EQ(find_vehicle(ctx, 3).value().paliwo, "benzyna");

    user.type("pole_seek", "wa 1");
    for (int save = 0; save < 2; ++save) {
        user.click("bt_kor");
        user.fill("pole_tel", "600700800");
        user.click("bt_save");
    }
    EXPECT_EQ(ctx.table<Kontakty>().count(), 2) << "each save adds its contact person";
    user.click("bt_ok");
    EXPECT_EQ(chosen.value().telefon, "600700800");

    user.start([&] { chosen = screens::get_sam(ctx); });
    user.enter("pole_seek", "qq");
    EXPECT_FALSE(chosen);
}

// The picker shows a large site's card whole: the version and holder in the list, the client's names and address in
// its description and in the holder's lines.
TEST_F(VehiclesTest, ThePickerShowsAFullWidthCardWhole) {
    widen_client();
    change(astra, [](Main& card) {
        card.marka = "MERCEDES-BENZ VANS12";
        card.wersja = "4X4 PODWOZIE Z KABINA BRYGADOWA 7 MIEJSC";
        card.wlasciciel = card.uzytkownik = 123'456;
        card.nazwisko = "KONSTANTYNOPOLITAŃCZYKIEWICZÓW";
        card.imie = "MAŁGORZATA-KATARZYNA WIŚNIEWSK";
        card.miasto = "05-500 Piaseczno-Zalesie Górne, powiat";
        card.adres = "ul. Konstytucji Trzeciego Maja 140/142 l";
        card.e_mail = "serwis.piaseczno@przedsiebiorstwo-moto.pl";
    });
    user.start([&] { screens::get_sam(ctx, 1); });
    user.photograph("pelna_szerokosc");
    EXPECT_EQ(cut_texts(user.front_form()), QStringList());
    user.click("bt_cancel");
}

}  // namespace
}  // namespace vuk::test
