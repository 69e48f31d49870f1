#include <QComboBox>
#include <QLabel>

#include "kit/site/screen_test.h"
#include "orders/closing/closing_site.h"
#include "schema/hox/tab_kur.h"
#include "schema/jaq/zam_wyd.h"
#include "schema/vuk/faktury.h"
#include "schema/vuk/kontakty.h"
#include "schema/vuk/lista_rw.h"
#include "schema/vuk/lista_zl.h"
#include "screens/orders.h"

namespace vuk::orders {
namespace {

using testing::ElementsAre;

class ClosingScreen : public test::WithUser<test::ClosingSite> {
public:
    void open() {
        user.start([&] { screens::zlec_zam(ctx, {123, 4567, "0"}); });
    }
    void register_sale() {
        user.click("bt_rej");
        ASSERT_EQ(user.window(), "zaliczki");
        user.click("ch_tak");
        user.click("bt_rej");
        user.answer(true);
        ASSERT_EQ(user.window(), "zlec_zam");
    }
    /// Client 400, the first one the picker lists, paying 50 zł of their own.
    void pick_second_payer_paying_50() {
        user.click("bt_plt2");
        user.click_row("Grid1", 0);
        user.click("bt_ok");
        user.click("bt_typ");
        user.choose("plt_typ", "udział własny");
        user.fill("plt_kwt", "50");
        user.click("bt_save");
    }
};

TEST_F(ClosingScreen, IssuesFromTwoStoresRegistersAndPrints) {
    add_client(400, "Asekuracja S.A.");
    add_second_warehouse();
    add_work(2);
    add_stocked_part(7);
    add_stocked_part(8, 1, 2, 5);
    change(order, [](Zlecenia& row) { row.tel_po = "T", row.osoba = "Nowak Anna", row.tel_osoba = "600 100 200"; });
    const auto request = add<jaq::ZamWyd>([](auto& row) { row.zlecenie = 4567, row.status = "AKT"; });
    add<hox::TabKur>([&](auto& row) {
        row.waluta = "EUR";
        row.data = ctx.today() - 3;  // the last table before the day of the sale
        row.tabela = "050/A/NBP/2026";
        row.kurs_sr = 4.285_d;
    });
    open();
    EXPECT_EQ(user.title(), "Zlecenie nr.[4567]  z dnia: 2026.03.13  P");
    EXPECT_EQ(user.text("v_5"), "10.00");
    EXPECT_EQ(user.text("lab_br"), "825.00 zł");
    EXPECT_FALSE(user.usable("bt_rej"));
    user.choose("opc_ocena", "4-");
    user.choose("cb_koment", "03 - powtórna naprawa");
    user.choose("opc_frm", "Przelew");
    user.click("t4");
    user.click("ch_wal");
    user.photograph();
    user.click("ch_wal");

    user.click("bt_dr");
    EXPECT_THAT(prints.layouts(), ElementsAre("fakt_drk", "fakt_drk", "pot_wyd"));
    for (const QString& text : {QString("PROFORMA"), test::part_name(8), QString("825.00")})
        EXPECT_TRUE(prints.all()[0].text.contains(text)) << text.toStdString();
    prints.clear();

    user.click("bt_rw");
    EXPECT_TRUE(user.message().text.startsWith("Sprawdź stany magazynowe"));
    EXPECT_EQ(stock_of(7).stan, 3);
    EXPECT_EQ(stock_of(8, 2).stan, 1);
    change(stock_of(8, 2), [](mag::Magazyn& row) { row.stan = row.stan_dp = 2, row.stan_wz = 120; });
    user.press("Alt+W");
    EXPECT_EQ(user.message().title, "Gotowe,  RW - kat.1001");
    EXPECT_EQ(fresh(order).suma_rw, 240);
    EXPECT_EQ(user.focused(), "bt_rej") << "Enter after the parts' issue registers rather than leaves";

    user.click("bt_rej");
    user.press("Esc");
    EXPECT_EQ(fresh(request).status, "AKT");
    EXPECT_FALSE(user.usable("pole_datas"));

    register_sale();
    const Faktury invoice = ctx.table<Faktury>().require();
    EXPECT_EQ(invoice.wartosc, 825);
    EXPECT_EQ(invoice.platnosc, "P");
    EXPECT_EQ(invoice.termin, ctx.today() + 14);
    EXPECT_EQ(fresh(order).status, "Z");
    EXPECT_EQ(fresh(request).status, "OLD");
    EXPECT_EQ(ctx.table<ListaRw>().where(&ListaRw::time_zam, invoice.time_rej).count(), 2);
    user.click_row("Grid1", 1, "Indeks");
    for (const char* control : {"bt_rej", "bt_rw", "ch_2", "opc_frm", "t1", "bt_plt", "bt_kst"})
        EXPECT_FALSE(user.usable(control)) << control;
    user.photograph("registered");

    // The second payer can still be picked, with their share; the prints made afterwards name them.
    pick_second_payer_paying_50();
    user.click("bt_dr");
    for (const QString& text :
         {QString("FAKTURA"), test::part_name(8), QString("825.00"), QString("Asekuracja S.A."), QString("50.00")})
        EXPECT_TRUE(prints.all()[0].text.contains(text)) << text.toStdString();
    EXPECT_EQ(fresh(ctx.table<Faktury>().require()).platnik_2, buyer.kod) << "the document keeps its second payer";
    EXPECT_EQ(user.window(), "");
}

// An obvious fault kept out (lost data): a line that reserved more than it still lacks gives the surplus back to the
// available stock, since its reservation falls to zero; left lowered, those pieces could never be sold again.
TEST_F(ClosingScreen, IssuingAnOverReservedLineGivesItsSurplusBackToTheAvailableStock) {
    add_goods({.index = 8, .book = 10, .available = 5, .value = 100, .retail = 100});
    add_part(8, 2, [](Rezerw& row) { std::tie(row.rezerwacja, row.licz_porz) = std::tuple(5, 1); });
    open();
    user.click("bt_rw");
    EXPECT_EQ(user.message().title, "Gotowe,  RW - kat.1001");
    const mag::Magazyn stock = stock_of(8);
    EXPECT_EQ(stock.stan, 8);
    EXPECT_EQ(stock.stan_dp, 8) << "the three pieces reserved beyond the line's need are free again";
}

TEST_F(ClosingScreen, EditsMechanicsAndLineNumbers) {
    const ZlecDod work = change(add_work(2), [](ZlecDod& row) { row.mechanik = 11; });
    const Rezerw part = add_stocked_part(7);
    for (const auto& [mechanic, start, stop] : {std::tuple(11, "08:10:00", "09:40:00"), {12, "09:00:00", "10:05:00"}}) {
        add<ListaZl>([&](ListaZl& row) {
            std::tie(row.zlecenie, row.czynnosc, row.mechanik) = std::tuple(4567, 1, mechanic);
            std::tie(row.dnia, row.start, row.stop) = std::tuple(Date(2026, 3, 13), start, stop);
        });
    }
    open();
    EXPECT_FALSE(user.usable("p_m2"));
    user.double_click("p_m2");
    EXPECT_FALSE(user.find<QWidget>("p_m2").focusPolicy() & Qt::TabFocus) << "open, it is still not in the Tab order";
    user.fill("p_m2", "12");
    user.double_click("p_u2");
    user.type("p_u2", "-5");
    EXPECT_EQ(user.text("p_u2"), "5") << "a share cannot be negative";
    user.fill("p_u2", "100");
    EXPECT_TRUE(user.message().text.startsWith("Udział mechanika"));
    user.type("p_u2", "40");
    user.click_row("Grid1", 1, "Indeks");
    EXPECT_EQ(fresh(work).udzial_2, 40);
    EXPECT_EQ(user.text("p_o2"), "120.00");
    const auto& lines = user.find<ui::GridView>("Grid1");
    EXPECT_EQ(std::tuple(lines.row_colour(0), lines.cell_colour(0, 0)),
              std::tuple(QColor(240, 240, 240), QColor(Qt::white)))
        << "grey paper, white under the line numbers that can be typed";
    user.double_click("p_m1");
    EXPECT_FALSE(user.usable("p_m1"));

    user.double_click_row("Grid1", 0, "Lp.");
    user.keys("9\n");
    user.click("bt_save");
    EXPECT_THAT(user.column("Grid1", "Lp."), ElementsAre("7", "9"));
    EXPECT_EQ(fresh(work).licz_porz, 9);
    user.click_row("Grid1", 1, "Indeks");
    user.photograph("mechanics");
    user.click("pg_czas");
    user.photograph("time");
    EXPECT_EQ(fresh(part).cenar, 100);
}

// Shares stored past 100 % leave the first mechanic a negative share and amount, shown whole beside a full-width crew
// at a seven-digit line value.
TEST_F(ClosingScreen, TheMechanicsPanelShowsANegativeShareOfASevenDigitLineWhole) {
    for (int number = 999981; number <= 999985; ++number) {
        add<Prac>([&](Prac& mechanic) {
            std::tie(mechanic.kod, mechanic.rodzaj) = std::tuple(number, "M");
            mechanic.imie = QString("Grzegorz Przemysław Maksymilian").left(30);
            mechanic.nazwisko = QString("Brzęczyszczykiewicz-Wielkopolski").left(30);
        });
    }
    add_labour("###", 9999999.99_d, [](ZlecDod& row) {
        row.opis_1 = QString("Wymiana sprzęgła kompletnego z kołem dwumasowym, regulacja luzów").left(60);
        row.opis_2 = QString("oraz odpowietrzenie układu hydraulicznego i jazda próbna 2km").left(60);
        std::tie(row.mechanik, row.mech_2, row.mech_3, row.mech_4, row.mech_5) =
            std::tuple(999981, 999982, 999983, 999984, 999985);
        std::tie(row.udzial_2, row.udzial_3, row.udzial_4, row.udzial_5) = std::tuple(30, 30, 30, 30);
    });
    open();
    user.click("pg_mechanicy");
    EXPECT_EQ(user.text("p_u1") + " " + user.text("p_o1"), "-20.0 -2000000.00");
    EXPECT_EQ(test::cut_texts(user.front_form()), QStringList());
}

// Each listing of the lines, each refresh of the buttons and each save of the line numbers goes back to the first
// line; the payer's picker, after which nothing is listed again, leaves the current line where it was.
TEST_F(ClosingScreen, ListingTheLinesAgainGoesBackToTheFirst) {
    add_client(400, "Asekuracja S.A.");
    add_work(2);
    add_stocked_part(7);
    open();
    const auto after = [&](const char* what, const QString& current, const std::function<void()>& action) {
        user.click_row("Grid1", 1, "Indeks");
        action();
        EXPECT_EQ(user.current("Grid1", "Indeks"), current) << what;
    };
    after("the payer's picker", "7", [&] {
        user.click("bt_plt2");
        user.click_row("Grid1", 0);
        user.click("bt_ok");
    });
    after("saving the line numbers", "0", [&] { user.click("bt_save"); });
    after("parts last", "0", [&] { user.click("bt_ck"); });
    after("a kind box", "0", [&] { user.click("ch_1"); });
    user.click("ch_1");
    after("the pro-forma", "0", [&] { user.click("bt_dr"); });
    after("the parts' issue", "0", [&] {
        user.click("bt_rw");
        EXPECT_EQ(user.message().title, "Gotowe,  RW - kat.1001");
    });
    after("the registration", "0", [&] { register_sale(); });
}

TEST_F(ClosingScreen, ListsTheLinesAgainOnComingBackFromAnotherWindow) {
    add_client(400, "Asekuracja S.A.");
    add_work(2);
    const Rezerw part = add_stocked_part(7);
    open();
    const auto row = [&](int line) {
        QStringList cells;
        for (const QString column : {"Indeks", "Ilość", "Rezerw.", " Po RW", "Koszt", "Rabat", "Mech.1", "Doradca",
                                     "Cena zak.", "Magazyn", "Marża wyn."})
            cells << user.cell("Grid1", line, column);
        return cells.join("|");
    };
    // Only the store of a labour line and the margin on it are empty.
    EXPECT_EQ(row(0), "0|2.000|0.000|0.000|0.000|0.0|0|0|0.00||");
    EXPECT_EQ(row(1), "7|2.000|0.000|0.000|0.000|0.0|0|0|60.00|0 / 01|80.00");

    // Another workstation's change shows once the user is back from a window, but not from the payer's picker.
    second_workstation().change(part, [](Rezerw& line) { line.ilosc = 3; });
    user.click("bt_plt");
    user.click_row("Grid1", 0);
    user.click("bt_ok");
    EXPECT_EQ(user.text("pole_plt"), "400");
    EXPECT_EQ(user.cell("Grid1", 1, "Ilość"), "2.000");
    user.click("bt_dr");
    EXPECT_EQ(user.cell("Grid1", 1, "Ilość"), "3.000");
}

// A contact picker closed without a choice keeps the contact's telephone and e-mail, in the form and in the order:
// emptying them would throw away what the order holds (lost data).
TEST_F(ClosingScreen, CancelledPickersKeepTheEarlierChoice) {
    add_client(400, "Asekuracja S.A.");
    add<Kontakty>(
        [](Kontakty& row) { row.rodzaj = "O", row.kod = 501, row.nazwisko = "Lis", row.komorka = "601200300"; });
    add_work(1);
    open();
    // A picker left without a choice keeps the person's telephone and e-mail, in the form and in the order: emptying
    // them, as a cancel otherwise would, silently throws away what was stored (lost data), so this keeps them on
    // purpose.
    for (const char* answer : {"bt_ok", "bt_cancel"}) {
        user.click("Command4");
        user.click(answer);
        EXPECT_EQ(user.text("pole_osoba"), "Lis");
        EXPECT_EQ(fresh(order).tel_osoba, "601200300");
    }
    const auto base = [&](const QString& name) { return user.find<QWidget>(name).palette().color(QPalette::Base); };
    user.focus("pole_osoba");
    EXPECT_EQ(base("pole_osoba"), QColor(255, 255, 0));
    user.focus("pole_tel_osoba");
    EXPECT_EQ(base("pole_tel_osoba"), QColor(255, 255, 0));
    EXPECT_NE(base("pole_osoba"), QColor(255, 255, 0));

    EXPECT_FALSE(user.usable("bt_typ"));
    pick_second_payer_paying_50();
    // A share that was saved stands when the dialog is opened again and left without saving: resetting it to the
    // whole VAT would silently throw away what the user chose (lost data), so this keeps it on purpose.
    user.click("bt_typ");
    user.press("Esc");
    register_sale();
    const Faktury invoice = ctx.table<Faktury>().require();
    EXPECT_EQ(invoice.platnik_2, 400);
    EXPECT_EQ(invoice.platn_2, 50);
    EXPECT_TRUE(user.usable("bt_typ")) << "the share can still be chosen for the prints";
}

// Once the document is registered its currency and rate can still be changed: the prints made afterwards state the
// total in them, while the stored document keeps its own. The reverse charge is kept from changing then, an obvious
// fault otherwise: the invoice printed afterwards would state other VAT and another gross than the one registered.
TEST_F(ClosingScreen, ACurrencyChosenAfterRegistrationReachesOnlyLaterPrints) {
    change(buyer, [](Odbiorcy& client) { client.status = "Z"; });
    add_rate("EUR", Date(2026, 3, 12), 4.3215_d);
    add_rate("CHF", Date(2026, 3, 12), 4.9876_d);
    add_work(9999.999_d);
    open();
    user.click("ch_wal");
    EXPECT_TRUE(user.usable("ch_unia"));
    register_sale();
    EXPECT_FALSE(user.usable("ch_unia"));
    user.fill("pole_wal", "CHF");
    EXPECT_EQ(user.text("kw_wal"), "369 917.36 chf");
    user.fill("pole_kurs", "4,3215");
    EXPECT_EQ(user.text("kw_wal"), "426 935.05 chf");
    test::expect_whole(user.front_form());
    user.click("bt_dr");
    EXPECT_TRUE(prints.all()[0].text.contains("426 935.05 CHF (kurs 4.3215, tabela T12"));
    const Faktury invoice = ctx.table<Faktury>().require();
    EXPECT_EQ(std::tuple(invoice.waluta, invoice.kurs, invoice.wart_t), std::tuple("EUR", 4.3215_d, 426935.05_d));
}

TEST_F(ClosingScreen, TheTotalGroupsItsThousandsAsTheLinesDo) {
    add_work(10);
    open();
    EXPECT_EQ(user.cell("Grid1", 0, "Wart.netto") + " | " + user.text("n_u") + " | " + user.text("lab_br"),
              "1 500.00 | 1 500.00 | 1 845.00 zł");
    user.press("Esc");
}

TEST_F(ClosingScreen, TheLinesStandOnGreyPaper) {
    add_work(1);
    open();
    const QImage shot = user.find<ui::GridView>("Grid1").viewport()->grab().toImage();
    EXPECT_EQ(shot.pixelColor(shot.width() / 2, shot.height() - 3), QColor(240, 240, 240)) << "under the last line";
    user.press("Esc");
}

// The payment's title and the due date's caption go with what the order's type offers. The payment's letter goes
// with the document's kind: hidden for a warranty invoice and for the unpaid kinds, shown for any other kind, also
// where the order's type offers no payment options.
TEST_F(ClosingScreen, ThePaymentCaptionsShowOnlyWithTheirControls) {
    set_flag(8);
    add_work(1);
    for (const auto& [type, payment, due, letter] :
         {std::tuple("P", true, true, true), {"G", false, true, false}, {"K", false, false, true}}) {
        change(order, [&](Zlecenia& row) { row.typ_zlec = type; });
        open();
        EXPECT_EQ(user.visible("lf"), payment) << type;
        EXPECT_EQ(user.visible("lt"), due) << type;
        EXPECT_EQ(user.visible("pole_term"), due) << type;
        EXPECT_EQ(user.visible("lab_frm"), letter) << type;
        user.press("Esc");
    }
    set_flag(8, "0");
    change(order, [](Zlecenia& row) { row.typ_zlec = "G", row.um_ser = "T"; });
    open();
    EXPECT_EQ(std::tuple(user.visible("lab_frm"), user.text("lab_frm")), std::tuple(true, "G")) << "a contract's W";
    user.click("ch_1");
    EXPECT_FALSE(user.visible("lab_frm")) << "a warranty confirmation";
    user.press("Esc");
}

// Amounts outside the basic rate stand out red and bold; an empty bucket reads 0.00 in plain black.
TEST_F(ClosingScreen, AmountsAtTheOtherRatesStandOutOnlyWhileNotZero) {
    add_work(1);
    add_stocked_part(7, 5, 1, 8);
    open();
    const auto look = [&](const QString& name) {
        const auto& amount = user.find<QWidget>(name);
        return std::tuple(user.text(name), amount.palette().color(QPalette::WindowText), amount.font().bold());
    };
    const QColor black = std::get<1>(look("n_u22"));
    EXPECT_EQ(look("n_c7"), std::tuple("200.00", ui::colours::red, true));
    EXPECT_EQ(look("n_u7"), std::tuple("0.00", black, false));
    EXPECT_EQ(look("n_uzw"), std::tuple("0.00", black, false));
    user.press("Esc");
}

// The registration reads the time clock again, with the trace's caption red while it does.
TEST_F(ClosingScreen, TheTracesCaptionIsRedWhileTheTimeClockIsReadAgain) {
    add_work(1);
    open();
    const QColor black = user.find<QWidget>("lab_trace").palette().color(QPalette::WindowText);
    EXPECT_EQ(user.text_colours_while("lab_trace", [&] { register_sale(); }), (QList<QColor>{ui::colours::red, black}));
    user.press("Esc");
}

TEST_F(ClosingScreen, AWarrantyPayerBecomesBuyerAndPayer) {
    add_client(700, "Importer S.A.");
    set_flag(8);
    ctx.change_settings(&Settings::std_, [](StdSettings& firm) { firm.std_gwr[2] = 700; });
    change(order, [](Zlecenia& row) { row.typ_zlec = "G"; });
    add_work(1);
    open();
    EXPECT_FALSE(user.visible("bt_1"));
    EXPECT_FALSE(user.visible("opc_frm"));
    user.click("bt_2");
    user.photograph("warranty-invoice");
    register_sale();
    const Faktury invoice = ctx.table<Faktury>().require();
    EXPECT_THAT((std::vector{invoice.nabywca, invoice.platnik, invoice.platnik_2}), testing::Each(700));
    EXPECT_FALSE(user.usable("bt_2"));
}

// The claim numbers the damage codes as they first come in the list's line order; a line without a code takes the
// number after the last.
TEST_F(ClosingScreen, ABusDealersWarrantyPrintsItsClaim) {
    set_flag(17);
    add<Prac>([](Prac& row) { std::tie(row.kod, row.imie, row.nazwisko) = std::tuple(3, "Ewa", "Zielińska"); });
    change(order, [](Zlecenia& row) {
        row.typ_zlec = "G", row.uwagi = "Stuki z przodu przy hamowaniu", row.mechanik = 3;
        row.data_start = row.data_stop = Date(2026, 3, 13);
        row.godz_start = "08:20", row.godz_stop = "14:45";
    });
    change(vehicle, [](Main& card) {
        card.dat_rej_pl = card.start_gwar = Date(2024, 5, 17);
        card.data_prz = Date(2025, 5, 20);
    });
    for (int number = 0; const QString code : {"42011B", "33020A", "42011B"})
        change(add_work(1.5_d, ++number), [&](ZlecDod& row) { row.ssl = code; });
    add_stocked_part(7);
    open();
    EXPECT_FALSE(user.visible("n_u22"));
    user.photograph("warranty");
    user.click("bt_dr");
    EXPECT_EQ(user.answer(false).text, "Wysłać wniosek mailem?");
    ASSERT_THAT(prints.layouts(), ElementsAre("wew_drk", "zwg_dr", "wew_drk", "pot_wyd"));
    for (const char* text :
         {"1. Kod uszkodzenia: 42011B", "Razem uszkodzenie 1 450.00", "2. Kod uszkodzenia: 33020A", "3. Bez kodu",
          "Wartość wniosku 795.00", "Początek gwarancji 2024.05.17", "Doradca [3] - Ewa Zielińska"})
        EXPECT_TRUE(prints.all()[1].text.contains(text)) << text;
}

TEST_F(ClosingScreen, TheProformaHandsItsLayoutsTheStandardAndReducedRatesAsWholes) {
    add_work(2);
    add_stocked_part(7);
    add_stocked_part(8, 5, 1, 8);
    ctx.change_settings(&Settings::std_, [](StdSettings& firm) { firm.std_os_def = 1; });
    ctx.change_settings(&Settings::wub, [](WubSettings& workstation) { workstation.wub_cent_dop = "B"; });
    ctx.change_settings(&Settings::info_d, [this](InfoDSettings& header) {
        std::tie(header.station_pth[order.serwis], header.station_u1[order.serwis]) =
            std::tuple("logo_serwisu", "Serwis Północ");
    });
    open();
    user.click("ch_szt");
    user.click("bt_dr");
    const report::Data& page = prints.all().at(0).data;
    // With a letterhead per station, the station's stays in force after the print.
    EXPECT_EQ(std::tuple(page.text("std_d_pth"), page.text("std_d_u1"), page.text("ff_zbiorcza")),
              std::tuple("logo_serwisu", "Serwis Północ", "N"));
    EXPECT_EQ(ctx.settings.std_.std_d_pth, "logo_serwisu");
    // 300.00 of labour and 200.00 of parts at 23 %, 200.00 of parts at 8 %.
    EXPECT_EQ(std::tuple(page.text("ff_r22"), page.text("ff_v22")), std::tuple("500.00", "115.00"));
    EXPECT_EQ(std::tuple(page.text("ff_r7"), page.text("ff_v7")), std::tuple("200.00", "16.00"));
    EXPECT_EQ(std::tuple(page.text("fk_naz"), page.text("glob_szt")), std::tuple("FAKTURA", "T"));
    // The workstation's number suffix, though a pro-forma has no number of its own.
    EXPECT_EQ(std::tuple(page.text("ff_dop"), page.text("dokum_numer")), std::tuple("B", "4567 (1 - P)"));
    // The buyer's block keeps its three lines, the empty second name line too.
    EXPECT_EQ(page.text("dane_ktr"), "Transbud Sp. z o.o.\n\n60-101 Poznań ul. Składowa 12");
    EXPECT_EQ(page.text("dane_plt"), "") << "the payer is the buyer";
}

// The order's barcode is a picture in the data folder while the print runs; the values that outlive a print stay in
// the context afterwards, as the last copy had them.
TEST_F(ClosingScreen, TheProformaDrawsTheOrdersBarcodeAndLeavesTheValuesThatOutliveIt) {
    add_work(2);
    add_stocked_part(7);
    add_stocked_part(8, 5, 1, 8);
    open();
    user.click("ch_szt");
    user.click("bt_dr");
    const report::Data& page = prints.all().at(1).data;
    const auto* barcode = page.find("zlec_bar");
    ASSERT_NE(barcode, nullptr);
    const Path* file = std::get_if<Path>(&std::get<report::Data::Picture>(*barcode).source);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->shown(), (ctx.data_folder / "b_004567.jpg").shown());
    EXPECT_FALSE(file->exists());

    const Context::LastDocumentPrint& kept = ctx.last_print;
    EXPECT_EQ(std::tuple(kept.dokum_opis, kept.dokum_numer), std::tuple("PROFORMA: ", page.text("dokum_numer")));
    EXPECT_EQ(kept.glob_bank, page.text("glob_bank"));
    EXPECT_FALSE(kept.glob_bank.isEmpty());
    EXPECT_TRUE(kept.glob_szt);
    EXPECT_FALSE(kept.glob_vdr || kept.no_rb_hox || kept.no_rb_vuk);
    // A row for each printed line, summed by rate into the footer.
    EXPECT_EQ(kept.vat_tr_lp, 3);
    Decimal net;
    for (const auto& row : kept.vat_tr) net += row.net;
    EXPECT_EQ(std::tuple(net, kept.vat_sum_netto, kept.vat_sum_brutto), std::tuple(700.00_d, 700.00_d, 831.00_d));
    EXPECT_EQ(kept.vat_stopka.front().code, 23);
}

TEST_F(ClosingScreen, APartThatIsNotListedEndsTheClosing) {
    add_work(1);
    add_part(9, 2, [](Rezerw& row) { row.magazyn = 0, row.cenar = 5; });
    open();
    user.click("bt_rej");
    EXPECT_EQ(user.message().title, "Różnica: ilość: 2.000  wartość: 10.000");
    EXPECT_EQ(user.window(), "");
    EXPECT_EQ(fresh(order).status, "N");
}

TEST_F(ClosingScreen, DoesNotOpenWithoutTheWarehouse) {
    ctx.glob_mag = 5;
    open();
    EXPECT_TRUE(user.message().title.endsWith("kod-1"));
    EXPECT_EQ(user.window(), "");
}

// The contact's e-mail address shows whole, and the page keeps its layout while the rating row comes and goes.
TEST_F(ClosingScreen, TheContactsAddressShowsWholeWithOrWithoutTheRating) {
    const QString address = "serwis.floty@elektroserwis.pl";
    change(order, [&](Zlecenia& row) { row.osoba = "Nowak Anna", row.em_osoba = address; });
    open();
    const auto& field = user.find<QLineEdit>("pole_em_osoba");
    const auto& remarks = user.find<QWidget>("pole_uwagi");
    const int width = field.width(), remarks_width = remarks.width();
    EXPECT_FALSE(user.visible("opc_ocena"));
    EXPECT_GE(width - field.fontMetrics().horizontalAdvance(address), 10);
    user.click("opc_fup");
    user.choose("opc_ocena", "1-b.niezadowolony");
    EXPECT_TRUE(user.visible("cb_koment"));
    EXPECT_EQ(user.find<QComboBox>("cb_koment").maxVisibleItems(), 30) << "the reasons' list shows up to 30 rows";
    EXPECT_EQ(field.width(), width);
    EXPECT_EQ(remarks.width(), remarks_width) << "the remarks keep their width";
}

// The reasons' list holds the reasons of the settings that are not empty, in their order, and nothing else: the reason
// that the order brings from the editor stands beside it until another is chosen.
TEST_F(ClosingScreen, TheReasonsListHoldsOnlyTheSetReasons) {
    ctx.settings.pozc.nzw_[3] = "";
    add_work(1);
    change(order, [](Zlecenia& row) { row.tel_po = "T", row.lev = "2", row.lev_opis = "klient oczekiwał rabatu"; });
    open();
    EXPECT_EQ(user.text("pole_koment"), "klient oczekiwał rabatu");
    const auto& list = user.find<QComboBox>("cb_koment");
    QStringList reasons;
    for (int row = 0; row < list.count(); ++row) reasons << list.itemText(row);
    EXPECT_EQ(reasons.size(), 10);
    EXPECT_EQ(reasons.mid(1, 2), (QStringList{"02 - zbyt długi czas oczekiwania na przyjęcie (wydanie) pojazdu",
                                              "04 - brak części zamiennych"}));
    EXPECT_FALSE(reasons.contains("klient oczekiwał rabatu"));
    user.choose("cb_koment", "04 - brak części zamiennych");
    EXPECT_EQ(user.text("pole_koment"), "04 - brak części zamiennych");
}

// A firm's four names at their full width, its tax number and its points show whole in the buyer's block, and the
// names and tax number in the blocks of both payers, who start as the buyer.
TEST_F(ClosingScreen, TheBuyersAndPayersNamesShowWhole) {
    change(buyer, [](Odbiorcy& client) {
        client.nazwa_1 = "PRZEDSIĘBIORSTWO PRODUKCYJNO-HANDLOWO-USŁUGOWE TRANSBUD-EXPO";
        client.nazwa_2 = "SPÓŁKA Z OGRANICZONĄ ODPOWIEDZIALNOŚCIĄ SPÓŁKA KOMANDYTOWA";
        client.nazwa_3 = "60-101 Poznań-Wilda, Zakład Naprawczy Pojazdów Ciężarowych";
        client.nazwa_4 = "ul. Generała Tadeusza Bora-Komorowskiego 123/125 lok. 45";
        client.nip = "PL7792345678";
        client.suma_punkt = 123456;
    });
    add_work(1);
    open();
    for (const char* name : {"pole_ktr_opis", "pole_plt_opis", "pole_plt2_opis"}) {
        const auto& label = user.find<QLabel>(name);
        EXPECT_TRUE(label.text().contains("KOMANDYTOWA")) << name;
        EXPECT_TRUE(label.text().contains("PL7792345678")) << name;
        int widest = 0;
        for (const QString& line : label.text().split('\n'))
            widest = std::max(widest, label.fontMetrics().horizontalAdvance(line));
        if (label.wordWrap()) {
            EXPECT_LE(label.heightForWidth(label.width()), label.height()) << name;
        } else {
            EXPECT_LE(widest, label.contentsRect().width()) << name;
        }
    }
    user.photograph("long-names");
}

// A large order shows whole: line 100 with a part's name and number and a labour text at their full width and a
// seven-digit value, a full-width vehicle, and a contact person, telephone and e-mail address at their full width,
// also while the rating's rows show.
TEST_F(ClosingScreen, ShowsALargeOrdersLinesWhole) {
    change(add_work(1, 99, QString("Wymiana sprzęgła kompletnego z kołem dwumasowym, regulacja luzów").left(60)),
           [](ZlecDod& row) { row.opis_2 = "oraz odpowietrzenie układu hydraulicznego i jazda próbna 2km"; });
    const Rezerw part = add_stocked_part(100, 999);
    change(part, [](Rezerw& row) {
        row.nazwa = QString("ZESTAW NAPRAWCZY SPRZĘGŁA Z KOŁEM DWUMASOWYM 2.2 CDI").left(50);
        row.kod_prod = "A6512500201-ZEST-XL";
        row.ilosc = row.rezerwacja = 999, row.cenas = row.cenar = 10009.99_d;
    });
    change(table<hox::Cennik>().where(&hox::Cennik::indeks, 100).require(), [](hox::Cennik& item) {
        item.nazwa = QString("ZESTAW NAPRAWCZY SPRZĘGŁA Z KOŁEM DWUMASOWYM 2.2 CDI").left(50);
        item.kod_prod = "A6512500201-ZEST-XL";
    });
    change(vehicle, [](Main& card) {
        std::tie(card.marka, card.model, card.nr_rej_pl) =
            std::tuple("MERCEDES-BENZ TRUCKS", "SPRINTER 519 CDI 4X4", "WPI 12345 ABCDE");
    });
    change(order, [](Zlecenia& row) {
        row.licznik = 9999999;
        row.osoba = "Wiśniewska-Kowalczyk Małgorzata Przybyszewska-Nowa";
        row.tel_osoba = "+48 61 123 45 67 wew. 123";
        row.em_osoba = QString("malgorzata.wisniewska-kowalczyk@przedsiebiorstwo-auto.com.pl").left(60);
    });
    ctx.user.has_prac = 999999;
    ctx.user.has_imie = QString("Grzegorz Przemysław Maksymilian").left(30);
    ctx.user.has_nazwisko = QString("Brzęczyszczykiewicz-Wielkopolski").left(30);
    open();
    for (const char* page : {"pg_mechanicy", "pg_czas", "pg_uwagi"}) {
        user.click(page);
        EXPECT_EQ(test::cut_texts(user.front_form()), QStringList()) << page;
    }
    user.click("opc_fup");
    user.choose("opc_ocena", "1-b.niezadowolony");
    test::expect_whole(user.front_form());
    user.photograph("full-width");
}

// Capitals take the most room: a contact person, telephone and e-mail address at their columns' full width, and a
// reason of 100 capitals brought from the editor, show whole beside the texts.
TEST_F(ClosingScreen, ShowsAContactAndAReasonInCapitalsWhole) {
    const QString longest = "02 - zbyt długi czas oczekiwania na przyjęcie (wydanie) pojazdu";
    ctx.settings.pozc.nzw_[2] = longest;
    add_work(1);
    change(order, [](Zlecenia& row) {
        row.tel_po = "T", row.lev = "2";
        row.lev_opis = QString(
                           "KLIENT OCZEKIWAŁ ZNACZNEGO RABATU NA CZĘŚCI ZAMIENNE ORAZ SKRÓCENIA CZASU NAPRAWY "
                           "POJAZDU W SERWISIE WWW")
                           .left(100);
        row.osoba = QString("WIŚNIEWSKA-KOWALCZYK MAŁGORZATA PRZYBYSZEWSKA-NOWAK").left(50);
        row.tel_osoba = "+48 61 123 45 67 WEW. 123";
        row.em_osoba = QString("MALGORZATA.WISNIEWSKA-KOWALCZYK@PRZEDSIEBIORSTWO-AUTO.COM.PL").left(60);
    });
    open();
    ASSERT_EQ(user.text("pole_koment").size(), 100);
    ASSERT_TRUE(user.visible("pole_koment"));
    QStringList cut = test::cut_texts(user.front_form()) + test::scrolling_boxes(user.front_form());
    EXPECT_EQ(cut.filter(QRegularExpression("^pole_(osoba|tel_osoba|em_osoba|koment) ")), QStringList());
    user.photograph("full-width");
    // A reason of the settings chosen in the list shows whole in the closed list as well.
    user.choose("cb_koment", longest);
    EXPECT_EQ(user.text("pole_koment"), longest);
    cut = test::cut_texts(user.front_form());
    EXPECT_EQ(cut.filter(QRegularExpression("^(cb|pole)_koment ")), QStringList());
}

// After a registration the print button is drawn in the green that marks the registered document, as given, and the
// controls that describe the document are locked; a cancelled sale registration only fixes the date of sale.
TEST_F(ClosingScreen, ARegisteredDocumentLocksTheFormAndTurnsThePrintGreen) {
    add_work(1);
    open();
    user.click("bt_rej");
    ASSERT_EQ(user.window(), "zaliczki");
    user.close();
    EXPECT_EQ(std::tuple(user.usable("bt_rej"), user.usable("pole_datas"), user.text("lab_rej")),
              std::tuple(true, false, QString("przed rejestracją")));
    register_sale();
    EXPECT_EQ(std::tuple(user.text("bt_dr"), user.face("bt_dr")),
              std::tuple(QString("Wydruk faktury"), QColor(0, 255, 0)));
    EXPECT_EQ(user.text("lab_rej"), "po rejestracji");
    for (const char* locked : {"bt_plt", "bt_rej", "ch_1", "ch_2", "ch_3", "pole_term", "opc_frm", "t1", "t7"})
        EXPECT_FALSE(user.usable(locked)) << locked;
}

// A telephone picked at the contact table's full width shows whole in the form, while the order keeps what
// fits its field.
TEST_F(ClosingScreen, APickedTelephoneAtItsFullWidthShowsWhole) {
    const QString telephone = "+48 61 123 45 67 WEW. 12345678";
    ASSERT_EQ(telephone.size(), 30);
    add<Kontakty>(
        [&](Kontakty& row) { row.rodzaj = "O", row.kod = 501, row.nazwisko = "LIS", row.telefon = telephone; });
    add_work(1);
    open();
    user.click("Command4");
    user.click_row("Grid1", 0);
    user.click("bt_ok");
    EXPECT_EQ(user.text("pole_tel_osoba"), telephone);
    EXPECT_EQ(fresh(order).tel_osoba, telephone.left(25));
    EXPECT_EQ(test::cut_texts(user.front_form()).filter(QRegularExpression("^pole_tel_osoba ")), QStringList());
}

}  // namespace
}  // namespace vuk::orders
