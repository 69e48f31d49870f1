// The visit card through its window: a booking's work order opened from it, and the card's own changes.
#include <memory>

#include "hox/rules/requests.h"
#include "lib/vehicle_cards.h"
#include "lib/visits.h"
#include "orders/editor/editor_site.h"
#include "schema/vuk/aks_list.h"
#include "schema/vuk/aks_part.h"
#include "schema/vuk/kontakty.h"
#include "schema/vuk/schedul.h"
#include "schema/vuk/umowy.h"
#include "schema/vuk/zlecenia.h"
#include "screens/hox.h"
#include "screens/schedule.h"

namespace vuk::test {

namespace {

struct VisitCardForm : EditorScreen {
    Schedul booking = add<Schedul>([](Schedul& row) {
        row.wizyta = "2026031512345";
        row.data = Date(2026, 3, 17);
        row.godzina = "09:00";
        row.czas = 90;
        row.pracownik = 3;
        row.pozycja = 123;
        row.poj_opis = "Furgon 316 CDI";
        row.klient = 501;
        row.oznaczenie = "WA 12345";
        row.opis = "przegląd";
        std::tie(row.osoba, row.tel_osoba, row.time_stamp) =
            std::tuple("Wiśniewski Jan", "601 200 300", "20260310090000");
    });
    // The contact person that the booking was made with.
    Kontakty contact = add<Kontakty>([](Kontakty& person) {
        std::tie(person.rodzaj, person.kod, person.nazwisko, person.imie) = std::tuple("O", 501, "Wiśniewski", "Jan");
        std::tie(person.kod_poczt, person.miasto, person.adres) = std::tuple("05-500", "Piaseczno", "ul. Dworcowa 12");
        std::tie(person.komorka, person.e_mail) = std::tuple("601 200 300", "jan.wisniewski@poczta.example");
        person.time_rej = DateTime(Date(2026, 3, 10), 9);
    });
    Schedul release = add<Schedul>([](Schedul& row) {
        row.wizyta = "2026031512345";
        row.typ_zap = "W";
        row.data = Date(2026, 3, 18);
        row.godzina = "15:00";
        row.czas = 15;
        row.pracownik = 1002;
    });
    void open_card(const Schedul& row) {
        // The card may still be open when the test ends, and close only as the fixture goes: the flag outlives it.
        const auto closed = closed_;
        *closed = false;
        user.start([this, closed, recno = row.recno] {
            screens::pok_graf1(ctx, recno);
            *closed = true;
        });
    }
    bool card_closed() const { return *closed_; }
    std::shared_ptr<bool> closed_ = std::make_shared<bool>(false);
};

}  // namespace

TEST_F(VisitCardForm, OpensTheVisitsWorkOrder) {
    open_card(booking);
    EXPECT_EQ(user.text("lab_koniec"), "2026.03.18 15:15");
    EXPECT_EQ(user.text("bt_zlec"), "Otwórz zlecenie");
    EXPECT_EQ(user.text("pole_vin"), "WXX9066331S123456");
    user.photograph();
    user.click("bt_zlec");
    user.choose("opc_dr", "NIE");
    user.click("bt_save");
    user.press("Esc");
    user.answer(true);
    user.messages();  // the editor goes on to the month schedule, which this version may not have yet
    if (!card_closed()) user.press("Esc");
    EXPECT_TRUE(card_closed());
    const Schedul linked = fresh(booking);
    ASSERT_NE(linked.zlecenie, 0);
    EXPECT_EQ(fresh(release).zlecenie, linked.zlecenie);
    EXPECT_EQ(find_order(ctx, linked.zlecenie)->wizyta, "2026031512345");
}

// The parts requisitions of the visit's order open anew for it, also when they are open for that order already, so that
// the request says when the visit is planned.
TEST_F(VisitCardForm, RequestsPartsForTheVisitsPlannedDate) {
    change(booking, [&](Schedul& row) { row.zlecenie = order.zlecenie; });
    const Path folder = hox::requisitions_folder(ctx);
    folder.make_folder();
    user.start([&] { screens::zam_cz(ctx, 123, order.zlecenie, ctx.today()); });
    user.type("pole_info", "Klocki hamulcowe");
    open_card(booking);
    user.click("bt_zam");
    EXPECT_EQ(user.window(), "zam_cz");
    EXPECT_EQ(user.text("lab_zlec"), "  4567  - planowane");
    EXPECT_EQ(user.text("pole_info"), "");
    user.type("pole_info", "Filtr oleju");
    user.click("bt_send");
    EXPECT_EQ(user.message().title, "GOTOWE...  - ZS004567.000");
    const QStringList lines = hox::read_request(folder / "ZS004567.000").split(u'\n');
    EXPECT_EQ(lines.value(3), "planowane na: 2026.03.17 godz.09:00");
    user.press("Esc");
}

TEST_F(VisitCardForm, TheVisitEndsAtItsLastRowAlsoWhenThatRowIsCancelled) {
    change(release, [](Schedul& row) { row.time_sks = test_moment; });
    open_card(booking);
    EXPECT_EQ(user.text("lab_koniec"), "2026.03.18 15:15");
    user.click("bt_um");  // the car is lent until then
    EXPECT_TRUE(prints.last().text.contains("do 2026.03.18 godz. 15:15")) << prints.last().text.toStdString();
    user.press("Esc");
}

// The remarks box ends with the line on the linked order, and a saved correction stores the box as it stands, so the
// next opening shows the line twice.
TEST_F(VisitCardForm, TheRemarksBoxCarriesTheLineOnTheOrder) {
    change(booking, [&](Schedul& row) {
        row.uwagi = "bez mycia  ";
        row.zlecenie = order.zlecenie;
        row.zlec_time = DateTime(Date(2026, 3, 16), 8, 15, 30);
    });
    const QString line = "otwarto zlecenie nr 4567 dnia: 2026.03.16 08:15:30";
    open_card(booking);
    EXPECT_EQ(user.text("pole_uwagi"), "bez mycia\n" + line);
    user.click("bt_kor");
    user.click("bt_zap");
    EXPECT_TRUE(card_closed());
    EXPECT_EQ(fresh(booking).uwagi, "bez mycia\n" + line);
    open_card(booking);
    EXPECT_EQ(user.text("pole_uwagi"), "bez mycia\n" + line + "\n" + line);
    user.press("Esc");
}

// The agreement is a contract: it names the client, his car and the lent car whole, however long their names are,
// and only the contract row keeps no more than its fields hold. Its text is filled from the whole values, not from the
// row's shorter fields, since a contract naming a car cut short would be a plainly wrong result (an obvious fault).
TEST_F(VisitCardForm, TheLoanAgreementNamesTheCarsAndTheClientWhole) {
    const QString firm = "Przedsiębiorstwo Handlowo-Usługowe Transportu Międzynarodowego";
    const QString car = "Mercedes-Benz Sprinter 316 CDI długi wys";
    const QString version = "Furgon wysoki długi, podwójna kabina 7os";
    change(client, [&](Odbiorcy& c) { c.nazwa_1 = firm.left(60); });
    change(booking, [&](Schedul& row) { row.poj_opis = car; });
    add<Main>([&](Main& m) {
        std::tie(m.pozycja, m.marka, m.model, m.wersja) = std::tuple(900, "Mercedes-Benz", "Sprinter 519 CDI", version);
        m.nr_rej_pl = "WPR 1234567ABCD";
    });
    ctx.change_settings(&Settings::grf, [](GrfSettings& s) { s.grf_nrp[3] = 900; });
    open_card(booking);
    user.click("bt_um");
    const QString printed = prints.last().text;
    for (const QString& whole : {firm.left(60), car, version, "samochód " + car + " o numerze"})
        EXPECT_TRUE(printed.contains(whole)) << whole.toStdString();
    const Umowy stored = ctx.table<Umowy>().all().back();
    EXPECT_EQ(stored.px_01, car.left(20));
    EXPECT_EQ(stored.py_16, firm.left(50));
    EXPECT_TRUE(stored.umowa_z.contains("samochód " + car + " o numerze"));
    user.press("Esc");
}

// A large site's booking is shown whole: a firm's two long name lines, full remarks with the order's line, and the
// four status captions of a schedule without automatic colours, on a screen of 1350 by 700.
TEST_F(VisitCardForm, ShowsALargeSitesBookingWhole) {
    change(client, [](Odbiorcy& c) {
        c.nazwa_1 = "Przedsiębiorstwo Handlowo-Usługowe Transportu Międzynarodowego";
        c.nazwa_2 = "Spółka z ograniczoną odpowiedzialnością spółka komandytowa";
    });
    change(booking, [&](Schedul& row) {
        row.uwagi = QString("klient prosi o telefon przed odbiorem ").repeated(6).left(250);
        row.zlecenie = order.zlecenie;
        row.zlec_time = DateTime(Date(2026, 3, 16), 8, 15, 30);
    });
    ctx.change_settings(&Settings::grf, [](GrfSettings& s) { s.grf_aut[1] = "N"; });
    open_card(booking);
    const auto* scroller = user.front_form().findChild<QScrollArea*>("form_scroller");
    EXPECT_TRUE(!scroller || !scroller->horizontalScrollBar()->isVisible());
    for (const char* box : {"pole_kln_opis", "pole_uwagi"})
        EXPECT_FALSE(user.find<QAbstractScrollArea>(box).verticalScrollBar()->isVisible()) << box;
    user.press("Esc");
}

TEST_F(VisitCardForm, ItsHistoryLeavesOutTheVisitsOrderAndTheAmounts) {
    add_part(7, 2, [](Rezerw& row) { row.cenar = 40; });
    const Zlecenia earlier = add_order(4001);
    add<Rezerw>([&](Rezerw& row) {
        std::tie(row.pozycja, row.zlecenie, row.indeks, row.nazwa, row.ilosc, row.cenar) =
            std::tuple(earlier.pozycja, earlier.zlecenie, 8, "Pióro wycieraczki", 1, 35);
    });
    change(booking, [&](Schedul& row) { row.zlecenie = order.zlecenie; });
    open_card(booking);
    user.click("bt_hst");
    EXPECT_EQ(user.window(), "hst_zlc");
    EXPECT_EQ(user.text("pole_info").split('\n'),
              (QStringList{"Zlecenie: 4001 z dnia:     .  .     0 km ", "     (8) []  Pióro wycieraczki   "}));
}

TEST_F(VisitCardForm, ShowsAnOrderThatAnotherWorkstationIsOpening) {
    open_card(booking);
    change(booking, [](Schedul& row) { row.zlec_time = test_moment; });  // meanwhile, elsewhere
    user.click("bt_zlec");
    EXPECT_FALSE(user.usable("bt_zlec"));
    EXPECT_TRUE(user.text("pole_uwagi").contains("\nzlecenie jest właśnie otwierane"));
    user.press("Esc");
}

// The list joins the remarks rather than replacing them: an obvious fault otherwise, since what the desk wrote would be
// lost when the panel closes by itself.
TEST_F(VisitCardForm, AddsTheOpenCampaignsToTheRemarksWhenThePanelCloses) {
    add<AksList>(
        [](AksList& a) { a.num_ewid = 1, a.data = Date(2025, 6, 1), a.oznaczenie = "AK-7", a.opis_1 = "Pas"; });
    add<AksPart>([](AksPart& p) { p.num_ewid = 1, p.data = Date(2025, 6, 1), p.nr_nadwoz = "WXX9066331S123456"; });
    change(booking, [](Schedul& row) { row.uwagi = "bez mycia"; });
    open_card(booking);
    user.click("bt_akcje");
    EXPECT_TRUE(user.visible("panel_akcje"));
    user.wait(19s);
    EXPECT_EQ(fresh(booking).uwagi, "bez mycia");
    user.wait(2s);
    EXPECT_FALSE(user.visible("panel_akcje"));
    EXPECT_TRUE(fresh(booking).uwagi.startsWith("bez mycia\nAkcja: AK-7 z dnia: 2025.06.01"));
    EXPECT_EQ(user.text("pole_uwagi"), fresh(booking).uwagi.trimmed());
    user.press("Esc");
}

TEST_F(VisitCardForm, AClientPickedForAOneOffBookingServesOnlyItsPapers) {
    const Schedul one_off = add<Schedul>([](Schedul& row) {
        row.wizyta = "2026031512399", row.data = Date(2026, 3, 17), row.godzina = "11:00", row.czas = 60;
        row.pracownik = 4, row.klient = 9999, row.kln_opis = "Jan Przechodni", row.opis = "wymiana żarówki";
    });
    open_card(one_off);
    EXPECT_EQ(user.text("pole_kln_opis"), "");  // a client who is not in the register has no name here
    EXPECT_TRUE(user.visible("ch_vip") && user.visible("ch_lewus"));
    user.photograph("spoza-kartoteki");
    user.click("bt_kor");
    user.click("bt_kli");
    user.type("pole_seek", "501");
    user.press("Return");
    EXPECT_EQ(user.text("pole_klient"), "9999");
    EXPECT_EQ(user.text("pole_kln_opis"), "");
    user.click("bt_um");  // the agreement names the client's lines
    EXPECT_TRUE(prints.last().text.contains("Zakład Usług Leśnych")) << prints.last().text.toStdString();
    user.click("bt_zap");
    EXPECT_EQ(fresh(one_off).klient, 9999);
}

TEST_F(VisitCardForm, CorrectsAndCancelsTheBooking) {
    open_card(release);
    EXPECT_TRUE(user.visible("bt_dor2"));
    EXPECT_EQ(user.face("bt_dor2"), QColor(0, 255, 0));  // the row's adviser
    EXPECT_EQ(user.face("bt_dor1"), QColor(240, 240, 240));
    user.click("bt_dor1");
    EXPECT_EQ(fresh(release).pracownik, 1001);
    user.click("bt_kor");
    user.fill("pole_godzina", "22:30");
    user.click("bt_zap");  // a start after 22:00 is not taken, and the user is told why
    EXPECT_EQ(user.message().title, "BŁĘDNY CZAS ROZPOCZĘCIA");
    EXPECT_EQ(user.window(), "pok_graf1");
    EXPECT_EQ(user.focused(), "pole_godzina");
    EXPECT_EQ(fresh(release).godzina, "15:00");
    user.fill("pole_godzina", "21:50");
    user.fill("pole_czas", "30");
    user.click("bt_zap");
    EXPECT_EQ(fresh(release).czas, 10);

    open_card(booking);
    user.click("bt_b");
    EXPECT_EQ(fresh(booking).znak, "B");
    user.click("bt_usun");
    EXPECT_EQ(user.answer(true).title, "Chcę się upewnić...");
    EXPECT_EQ(user.answer(false).text, "Są jeszcze inne zapisy dotyczące tej wizyty - czy je też mam usunąć?");
    EXPECT_FALSE(fresh(booking).time_sks.empty());
    EXPECT_TRUE(fresh(release).time_sks.empty());
}

TEST_F(VisitCardForm, MarksTheArrivalAtAnOpenOrderAndFramesALateOneInRed) {
    add<Zlecenia>([](Zlecenia& order) {
        std::tie(order.pozycja, order.zlecenie, order.status) = std::tuple(123, 77, QString("N"));
        std::tie(order.termin, order.termin_g) = std::tuple(test_moment.date(), QString("09:00"));
    });
    open_card(release);
    EXPECT_EQ(user.text("bt_przyj"), "");  // no order, so no arrival to mark
    EXPECT_FALSE(user.usable("bt_przyj"));
    user.press("Esc");
    change(booking, [](Schedul& row) { row.zlecenie = 77; });
    open_card(booking);
    EXPECT_TRUE(user.text("lab_stan").contains("PO TERMINIE"));
    EXPECT_EQ(user.text("bt_przyj"), "klient przyjechał");
    user.click("bt_przyj");
    EXPECT_TRUE(card_closed());
    open_card(booking);
    EXPECT_EQ(user.text("bt_przyj"), "");  // the order has its reception now
    EXPECT_FALSE(user.usable("bt_przyj"));
    const QWidget& line = user.find<QWidget>("lab_stan");
    EXPECT_EQ(line.palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(line.palette().color(QPalette::Window), QColor(Qt::white));  // the red text stays readable
    EXPECT_EQ(user.find<QWidget>("box_stan").palette().color(QPalette::Window), QColor(255, 0, 0));
    user.photograph("po-terminie");
    user.press("Esc");
}

// The card's fixed texts: its title, the deposits, the confirmation both ways, and an order button that a booking
// without a vehicle switches off.
TEST_F(VisitCardForm, ShowsItsFixedTextsAndSwitchesOffAnOrderWithoutAVehicle) {
    open_card(booking);
    EXPECT_EQ(user.title(), "2026.03.17");
    EXPECT_EQ(user.text("lab_depozyt"), "Brak dostępu do danych o depozytach");
    EXPECT_EQ(user.text("bt_pot"), "Potwierdź wizytę");
    user.click("bt_pot");
    EXPECT_TRUE(card_closed());
    EXPECT_EQ(fresh(booking).status, "P");
    EXPECT_EQ(fresh(booking).user_pot, admin_login);
    open_card(booking);
    EXPECT_EQ(user.text("bt_pot"), "Usuń potwierdzenie");
    user.press("Esc");
    change(release, [](Schedul& row) { row.zlecenie = 77; });
    open_card(release);
    EXPECT_EQ(user.text("bt_zlec"), "Edytuj zlecenie");
    EXPECT_FALSE(user.usable("bt_pot"));
    user.click("bt_zlec");
    EXPECT_EQ(user.text("bt_zlec"), "hi, hi, hi...");
    EXPECT_FALSE(user.usable("bt_zlec"));
    EXPECT_FALSE(card_closed());
}

}  // namespace vuk::test
