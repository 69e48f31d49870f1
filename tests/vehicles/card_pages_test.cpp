#include "kit/site/rows.h"
#include "platform/formats/dbase.h"
#include "platform/formats/excel.h"
#include "schema/vuk/lista_zl.h"
#include "schema/vuk/wyposaz.h"
#include "schema/vuk/zlec_dod.h"
#include "vehicle_fixture.h"
#include "vehicles/rules/campaign_entries.h"
#include "vehicles/rules/drivers.h"
#include "vehicles/rules/equipment.h"
#include "vehicles/rules/model_types.h"
#include "vehicles/rules/service_history.h"

namespace vuk::test {
namespace {

using namespace vehicles;

struct HistoryTest : VehiclesTest {
    HistoryTest() {
        add_order(1, 101, "N");
        add<ZlecDod>([](ZlecDod& line) {
            line.pozycja = 1;
            line.zlecenie = 100;
            line.opis_1 = "Wymiana oleju i filtra";
            line.jednostki = 0.5_d;
            line.stawka = "1";
            std::tie(line.mechanik, line.mech_2, line.mech_3) = std::tuple(11, 12, 13);
            line.udzial_2 = 20;
            line.udzial_3 = 30;
        });
        add<ListaZl>([](ListaZl& record) {
            record.zlecenie = 100;
            record.dnia = Date(2026, 3, 14);
            record.czynnosc = 2;
            record.start = "09:30:00";
        });
        for (int report = 1; report <= 2; ++report) {
            add<HistZl>([&](HistZl& reported) {
                reported.hstz_id = report;
                reported.vin = astra_vin;
                reported.zlecenie = 100;
                reported.oddzial = "B";
                std::tie(reported.time_rej, reported.licznik, reported.typ_zlec) =
                    std::tuple(Date(2025, 11, 20), 79'500, "P");
            });
        }
        add<HistZp>([](HistZp& line) {
            line.hstz_id = 1;
            line.opis = "Geometria kół";
        });
        open_page();
        user.click("ph");
    }

    Zlecenia order = add_order(1, 100);
    Rezerw part = add<Rezerw>([](Rezerw& line) {
        line.pozycja = 1;
        line.zlecenie = 100;
        line.indeks = 5;
        line.nazwa = "Filtr oleju";
        line.ilosc = 1;
        line.cenar = 42.5_d;
    });
};

TEST_F(HistoryTest, ShowsOurOrdersAndTheBranches) {
    EXPECT_EQ(user.column("grid_zlecenia", "Uwagi"), QStringList({"", "aktywne"}));
    EXPECT_TRUE(
        user.text("pole_czas").contains("dnia: 2026.03.14Czynność nr: 2\nStart: 09:30:00  w toku\nCzas = 30.0 min"))
        << user.text("pole_czas");
    user.click("ph_wykonano");
    EXPECT_EQ(user.column("grid_wykonano", "Udz.-1 %"), QStringList({"50", "100"}));
    user.photograph("historia");

    EXPECT_EQ(user.rows("grid_oddzialy"), 1);
    EXPECT_EQ(user.cell("grid_oddzialy", 0, "Rodzaj"), "Ppłatne");
    user.click_row("grid_oddzialy", 0);
    EXPECT_EQ(user.text("pole_status"), "oddz.[B]");
    EXPECT_EQ(user.cell("grid_wykonano_oddzial", 0, "Opis"), "Geometria kół");
    user.right_click("pole_data");
    EXPECT_FALSE(user.usable("pole_data"));
}

// The work done is a list of working lines: the labour at the standard rate, a part marked "T" with its quantity and
// prices on the corrected side, each with its stored record.
TEST_F(HistoryTest, TheWorkDoneIsListedAsWorkingLines) {
    const OrderLines lines = work_done(ctx, order);
    ASSERT_EQ(lines.size(), 2u);
    const OrderLine& labour = lines[0];
    EXPECT_EQ(
        std::tuple(labour.kod_prod, labour.typ_oper, labour.vat, labour.jednostki, labour.mech_3, labour.udzial_3),
        std::tuple("---", "", ctx.glob_vat_a, 0.5_d, 13, 30));
    const OrderLine& filter = lines[1];
    EXPECT_EQ(std::tuple(filter.typ_oper, filter.indeks, filter.opis_1, filter.n_ilosc, filter.n_cena, filter.n_cenar),
              std::tuple("T", 5, "Filtr oleju", 1, 42.5_d, 42.5_d));
    EXPECT_EQ(std::pair(filter.ilosc, filter.cenar), std::pair(Decimal(0), Decimal(0)));
    EXPECT_EQ(filter.rekord, part.recno);

    user.click("ph_wykonano");
    EXPECT_EQ(user.column("grid_wykonano", "Indeks"), QStringList({"usługa", "5"}));
    EXPECT_EQ(user.column("grid_wykonano", "Cena"), QStringList({"0.00", "42.50"}));
    EXPECT_EQ(user.column("grid_wykonano", "Uwagi"), QStringList({"kod stawki: 1", ""}));
}

// At a large site's values the advisers' names and the work done's descriptions, both at their fields' full widths,
// show whole; a labour line whose rate has no price shows that price as the 0.00 it is.
TEST_F(HistoryTest, AdvisersAndWorkDoneShowFullWidthTextsWhole) {
    add_employee(*this, 9999, "MAŁGORZATA-KATARZYNA-ALEKSANDR", "KONSTANTYNOPOLITAŃCZYKIEWICZÓW");
    change(order, [](Zlecenia& row) { row.mechanik = row.doradca_2 = 9999; });
    for (int line = 1; line <= 100; ++line) {
        add<ZlecDod>([&](ZlecDod& row) {
            row.pozycja = 1, row.zlecenie = 100, row.licz_porz = line;
            row.opis_1 = "WYMIANA ROZRZĄDU Z POMPĄ WODY I NAPINACZ";
            row.opis_2 = "KONTROLA SZCZELNOŚCI UKŁADU CHŁODZENIA S";
            row.jednostki = 9999.99_d, row.stawka = "1", row.mechanik = 999'999;
        });
    }
    user.click("pd2");
    user.click("ph");
    user.click("ph_serwis");
    EXPECT_EQ(user.text("lab_dor1"), "[9999]   MAŁGORZATA-KATARZYNA-ALEKSANDR KONSTANTYNOPOLITAŃCZYKIEWICZÓW");
    EXPECT_EQ(cut_texts(user.front_form()), QStringList());
    user.click("ph_wykonano");
    EXPECT_EQ(user.rows("grid_wykonano"), 102);
    EXPECT_EQ(user.cell("grid_wykonano", 100, "Opis"),
              "WYMIANA ROZRZĄDU Z POMPĄ WODY I NAPINACZ KONTROLA SZCZELNOŚCI UKŁADU CHŁODZENIA S");
    EXPECT_EQ(user.cell("grid_wykonano", 0, "Cena"), "0.00");
    user.click_row("grid_wykonano", 101);  // the columns widen for the rows that come into view
    EXPECT_EQ(cut_texts(user.front_form()), QStringList());
    user.photograph("historia-pelna_szerokosc");
}

// A vehicle without orders shows the number 0 and nothing else of an order, and its empty list of the other
// branches' orders under its caption.
TEST_F(VehiclesTest, AVehicleWithoutOrdersHasAnEmptyHistory) {
    open_page();
    user.click_row("Grid1", 1);
    user.click("ph");
    EXPECT_EQ(user.rows("grid_zlecenia"), 0);
    EXPECT_TRUE(user.visible("grid_oddzialy"));
    EXPECT_EQ(user.rows("grid_oddzialy"), 0);
    EXPECT_EQ(QStringList({user.text("Label1"), user.text("Label2"), user.text("Label3"), user.text("Label4"),
                           user.text("Label5")}),
              QStringList({"Zlecenie", "Data", "Stan licznika", "Status", "w oddziałach"}));
    EXPECT_EQ(QStringList({user.text("pole_zlec"), user.text("pole_data"), user.text("pole_licznik"),
                           user.text("pole_status"), user.text("pole_czas")}),
              QStringList({"0", "", "", "", "brak danych..."}));
}

// Every rebuild of the own orders starts again on the first of them.
TEST_F(HistoryTest, ComingBackStandsOnTheFirstOrder) {
    user.click_row("grid_zlecenia", 1);
    EXPECT_EQ(user.text("pole_status"), "aktywne");
    user.click("pd2");
    user.click("ph");
    EXPECT_EQ(user.current("grid_zlecenia", "Zlecenie"), "100");
}

TEST_F(HistoryTest, CorrectsAnOrderWithinTheUsersRights) {
    user.right_click("pole_data");
    user.fill("pole_data", "2026.01.05");
    user.right_click("pole_licznik");
    user.answer(true);
    user.right_click("pole_licznik");
    EXPECT_EQ(user.messages(), QStringList()) << "an odometer already open is not asked about again";
    user.fill("pole_licznik", "85000");
    user.right_click("p_dor2");
    confirm_with("Parkan trzymaly");
    user.fill("p_dor2", "4");
    user.click("ch_hist");
    user.photograph("historia-serwis");
    user.double_click("Label1");
    EXPECT_EQ(user.answer(true).text, "Zmienić 'Z' na 'N'?");
    const Zlecenia now = fresh(order);
    EXPECT_EQ(QStringList({now.data.text(), str(now.licznik), str(now.doradca_2), now.not_hist, now.status}),
              QStringList({"2026.01.05", "85000", "4", "T", "N"}));

    user.right_click_row("grid_wykonano", 0);
    user.right_click_row("grid_wykonano", 1);
    confirm_with("Parkan trzymaly");
    EXPECT_EQ(user.message().title, "STAŁO SIĘ...");
    EXPECT_TRUE(fresh(part).deleted);

    set_rights("A");
    user.right_click("pole_data");
    EXPECT_FALSE(user.usable("pole_data"));
}

// A correction leaves the page on its order, so that the next one does not land on another.
TEST_F(HistoryTest, CorrectionsStayOnTheOrderTheyWereMadeOn) {
    const Zlecenia second = *ctx.table<Zlecenia>().match(Zlecenia::by::zlec2, {101}).first();
    user.click_row("grid_zlecenia", 1);
    user.right_click("pole_data");
    user.fill("pole_data", "2026.01.05");
    EXPECT_EQ(user.text("pole_zlec"), "101");
    user.right_click("pole_licznik");
    user.answer(true);
    user.fill("pole_licznik", "85000");
    EXPECT_EQ(std::pair(fresh(second).licznik, fresh(order).licznik), std::pair(85'000, 84'200));
    // A new reading shows in the list at once, and the new date stays in the header.
    EXPECT_EQ(user.current("grid_zlecenia", "Licznik"), "85000");
    EXPECT_EQ(user.text("pole_data"), "2026.01.05");
}

// A new status or date is stored at once; a click on the order shows it in the header, but the list keeps what it
// showed until it is rebuilt.
TEST_F(HistoryTest, TheListShowsANewStatusOrDateOnlyWhenItIsRebuilt) {
    const auto row = [this] {
        return user.cell("grid_zlecenia", 0, "z dnia") + " " + user.cell("grid_zlecenia", 0, "Uwagi");
    };
    user.double_click("Label1");
    EXPECT_EQ(user.answer(true).text, "Zmienić 'Z' na 'N'?");
    user.right_click("pole_data");
    user.fill("pole_data", "2026.01.05");
    EXPECT_EQ(std::pair(fresh(order).status, fresh(order).data), std::pair(QString("N"), Date(2026, 1, 5)));
    EXPECT_EQ(row(), "2026.01.12 ");
    // The question follows the stored status, not the one that the list still shows.
    user.double_click("Label1");
    EXPECT_EQ(user.answer(false).text, "Zmienić 'N' na 'S'?");
    user.click_row("grid_zlecenia", 0);
    EXPECT_EQ(row(), "2026.01.12 ");
    EXPECT_EQ(std::pair(user.text("pole_status"), user.text("pole_data")),
              std::pair(QString("aktywne"), QString("2026.01.05")));
    // A new adviser's name shows at the order's next display.
    user.right_click("p_dor1");
    confirm_with("Parkan trzymaly");
    user.fill("p_dor1", "4");
    EXPECT_EQ(fresh(order).mechanik, 4);
    EXPECT_EQ(user.text("lab_dor1"), "[0]   ");
    user.click("pd2");
    user.click("ph");
    EXPECT_EQ(row(), "2026.01.05 aktywne");
}

// The history prints with its parts, or by a right click without them, and leaves out the orders marked so. The page
// cannot be reached while the card is being corrected.
TEST_F(HistoryTest, PrintsTheHistoryAndIsShutWhileTheCardIsEdited) {
    user.click("bt_druk");
    EXPECT_EQ(prints.last().layout, "drk_hist");
    EXPECT_TRUE(prints.last().text.contains("Filtr oleju"));
    user.right_click("bt_druk");
    EXPECT_TRUE(prints.last().text.contains("Wymiana oleju i filtra"));
    EXPECT_FALSE(prints.last().text.contains("Filtr oleju"));
    user.click("ch_hist");
    user.click("bt_druk");
    EXPECT_EQ(user.message().text, "Przykro mi ale na tym pojeździe nie zarejestrowano żadnej historii...");

    const auto& frame = user.find<QTabWidget>("pg_main");
    user.click("bt_kor");
    EXPECT_FALSE(frame.isTabEnabled(2));
    user.click("bt_save");
    EXPECT_TRUE(frame.isTabEnabled(2));
}

// A slot whose file cannot be found asks for another, and a cancelled choice leaves it empty.
TEST_F(HistoryTest, ACancelledChoiceEmptiesASlotWhoseFileIsMissing) {
    change(order, [](Zlecenia& row) { row.pic_1 = "x:\\foto\\1.jpg"; });
    const Path photo = ctx.data_folder / "pic/pic_ost.jpg";
    desktop.choices = {std::nullopt, photo};
    user.click("pic_1");
    user.click("pic_2");
    user.photograph("historia-zdjecia");
    const os::FileChoice& asked = desktop.asked.back();
    EXPECT_EQ(QStringList({asked.title, asked.accept_caption, asked.name_caption}),
              QStringList({"Wyszukiwanie pliku ze zdjęciem", "To ten plik", "Nazwa pliku:"}));
    EXPECT_EQ(fresh(order).pic_1, "");
    EXPECT_EQ(fresh(order).pic_2, photo.native());
}

// A browsed card still has its model type checked when the field is left, and its contact lists (the owner's and the
// user's on the first page, the contact person's on the second) start with an empty name buffer.
TEST_F(VehiclesTest, ABrowsedCardChecksItsModelTypeAndOpensTheContacts) {
    change(astra, [](Main& card) {
        card.model_typ = "906";
        card.uzytkownik = 12;
    });
    open_page();
    user.click_row("Grid1", 0);
    ASSERT_EQ(user.text("lab_id"), "1");
    user.focus("pole_mdl");
    user.press("Tab");
    EXPECT_EQ(user.answer(true).title, "NOWY TYP MODELOWY - [906]");
    EXPECT_TRUE(find_model_type(ctx, "906"));

    for (const char* contacts : {"bt_knt1", "bt_knt2", "bt_knt"}) {
        if (QString(contacts) == "bt_knt") user.click("pd2");
        ctx.glob_nazwa_[1] = "KOT";
        ctx.glob_nazwa_[2] = "JAN";
        ctx.glob_nazwa_[3] = "00-001 WARSZAWA";
        user.click(contacts);
        EXPECT_EQ(user.window(), "get_ktnt");
        user.press("Esc");
        EXPECT_EQ(QStringList({ctx.glob_nazwa_[1], ctx.glob_nazwa_[2], ctx.glob_nazwa_[3]}),
                  QStringList({"", "", "00-001 WARSZAWA"}))
            << contacts;
    }
}

// A register of machines hides the road vehicle's due dates and gives the notes the room.
TEST_F(VehiclesTest, AMachinesNotesAreTaller) {
    const auto notes_height = [this] {
        open_page();
        user.click("pd2");
        return user.find<QWidget>("pole_info").height();
    };
    const int vehicles = notes_height();
    ctx.settings.std_.std_masz = "T";
    EXPECT_GT(notes_height(), vehicles + 2 * user.find<QWidget>("pole_info").fontMetrics().lineSpacing());
    for (const char* hidden : {"pole_dtc", "data_oc", "cb_oc", "data_ac", "cb_ac"})
        EXPECT_FALSE(user.visible(hidden)) << hidden;
    user.photograph("maszyny");
}

TEST_F(VehiclesTest, KeepsEquipmentAndTyreDatesOfTheStoredCardOnly) {
    change(transit, [](Main& card) { card.part_of = 1; });
    open_page();
    user.click("pdz");
    EXPECT_EQ(user.column("pdz/Grid1", "Opis"), QStringList{"FORD Transit 2.2 TDCi Van 350 L3"});
    user.click("pdz/Command1");
    user.fill("dzz", "2026.11.01");
    user.click("pdz/Command1");
    EXPECT_EQ(fresh(astra).data_op2b, Date(2026, 11, 1));
    user.photograph("podzespoly");

    user.click("bt_wyp_new");
    user.fill("pole_num", "GPS-0042");
    user.fill("pole_nazwa", "Lokalizator");
    user.click("bt_wyp_save");
    user.click("bt_wyp_kor");
    user.click("bt_teraz");
    user.click("bt_wyp_save");
    user.photograph("wyposazenie");
    EXPECT_EQ(equipment_of(ctx, 1).at(0).data_out, test_moment);
    user.click("bt_excel");
    EXPECT_EQ(user.message().text, "Wygenerowano plik: " + ctx.path("c:\\wyposazenie_1").shown());
    const auto rows = formats::read_excel(ctx.path("c:\\wyposazenie_1.xls")).front().rows;
    EXPECT_EQ(rows.at(0).at(10).text().toLower(), "num_ewid");
    EXPECT_EQ(rows.at(1).at(11).text(), astra_vin);
    user.click("bt_wyp_new");
    user.fill("pole_num", "APT-7");
    user.click("bt_wyp_save");
    EXPECT_EQ(user.current("grid_wyposazenie", "Oznaczenie / Numer"), "GPS-0042") << "a save shows the first item";

    user.click("bt_new");
    user.click("pwyp");
    EXPECT_FALSE(user.usable("bt_wyp_new"));
    user.click("pdz");
    EXPECT_FALSE(user.usable("pdz/Command1"));
}

// The components, tyres and equipment of a large site's vehicle show whole: a component's full description, thirty
// letters of a tyre description beside a two-digit count, and an item's sixty-letter name.
TEST_F(VehiclesTest, ComponentsTyresAndEquipmentShowWhole) {
    change(transit, [](Main& card) {
        card.part_of = 1;
        card.marka = "MERCEDES-BENZ VANS12";
        card.model = "SPRINTER 519 CDI XXL";
        card.wersja = "4X4 PODWOZIE Z KABINA BRYGADOWA 7 MIEJSC";
    });
    change(astra, [](Main& card) {
        std::tie(card.ilosc_op1, card.opis_op1) = std::tuple(12, "CONTINENTAL WINTERCONTACT TS86");
        std::tie(card.ilosc_op2, card.opis_op2) = std::tuple(10, "MICHELIN ALPIN 6 225/45 R17 XL");
        std::tie(card.data_op1a, card.data_op1b) = std::tuple(Date(2025, 12, 31), Date(2025, 12, 31));
        std::tie(card.wart_wyp, card.waluta_ww) = std::tuple(1'234'567.89_d, "EUR");
    });
    add<Wyposaz>([](Wyposaz& item) {
        item.pozycja = 1;
        item.oznaczenie = "SN-ABCDEFGHIJ-100001";
        item.opis = "Lokalizator satelitarny GPS z modułem GSM i czujnikiem ruchu";
        item.data_in = item.time_rej = DateTime(Date(2025, 12, 31), 23, 59);
        item.licz_in = 9'999'999;
    });
    open_page();
    user.click("pdz");
    EXPECT_EQ(user.text("olp"), "(12 szt)  -  CONTINENTAL WINTERCONTACT TS86");
    EXPECT_EQ(QStringList({user.text("Label10"), user.text("Label11"), user.text("Label12"), user.text("Label18")}),
              QStringList({"Opony lato", "Opony zima", "Wartość do umowy najmu", "Czynsz najmu"}));
    EXPECT_EQ(cut_texts(user.front_form()), QStringList());
    user.click("pwyp");
    EXPECT_EQ(cut_texts(user.front_form()), QStringList());
}

TEST_F(VehiclesTest, TheDriverOfTheLatestDateIsTheCards) {
    change(astra, [](Main& card) { card.wlasny = "T"; });
    for (int code = 31; const auto& [surname, first] :
                        {std::pair("Kruk", "Tadeusz"), std::pair("Bąk", "Marian"), std::pair("Mechanik", "Jan")}) {
        add<Prac>([&](Prac& employee) {
            employee.kod = code++;
            employee.nazwisko = surname;
            employee.imie = first;
            employee.nazwa = employee.nazwisko.toUpper();
            employee.rodzaj = code > 33 ? "M" : "K";
        });
    }
    open_page();
    user.click("pd2");
    user.click("bt_k");
    EXPECT_EQ(user.rows("Grid2"), 2);
    user.type("pole_seek", "x");
    EXPECT_FALSE(user.usable("bt_save"));
    user.type("pole_seek", "kr");
    user.click("bt_save");
    user.click("bt_k");
    user.photograph();
    user.fill("pole_data", "2025.01.01");
    user.click("bt_save");
    EXPECT_EQ(driver_history(ctx, 1).count(), 2);
    EXPECT_EQ(user.text("lab_kier").trimmed(), "Tadeusz Kruk");
}

TEST_F(VehiclesTest, ImportsACampaignsVinsAndSettlesIt) {
    const Date day(2026, 2, 2);
    add<AksList>([&](AksList& campaign) {
        campaign.num_ewid = 4;
        campaign.data = day;
        campaign.oznaczenie = "R-2026-04";
        campaign.opis_1 = "Kontrola przewodu paliwowego";
    });
    (ctx.path("c:\\import").make_folder() / "lista.txt")
        .write(QByteArray("<lista>\r\n01;") + astra_vin + "\r\n\r\n02;" + astra_vin + "\r\n03;" + unknown_vin);
    user.start([&] { screens::get_aks(ctx, 4, day); });
    const auto background = [this](const char* name) {
        return user.find<QWidget>(name).palette().color(QPalette::Button);
    };
    user.click("bt_xls");
    EXPECT_EQ(user.rows("Grid1"), 0);
    user.click("bt_txt");
    EXPECT_EQ(std::tuple(background("bt_txt"), user.text("lab_frm")), std::tuple(ui::colours::green, QString("TXT")));
    EXPECT_NE(background("bt_xls"), ui::colours::green);
    user.fill("sp_od", "4");
    user.photograph();
    user.click("bt_get");
    EXPECT_EQ(user.message().text, "Pobranych numerów VIN: 2");
    user.start([&] { screens::get_aks(ctx, 4, day); });
    user.click("bt_get");
    EXPECT_EQ(user.message().text, "Nic nie było do wczytania :(");
    user.click("bt_cancel");

    open_page();
    EXPECT_EQ(user.text("bt_aks"), "1 / 1");
    EXPECT_EQ(user.pulse("bt_aks", 400ms), 5) << "an unsettled campaign makes the button pulse by 5 on every side";
    for (const char* text : {"zlecenie 100", "zlecenie 101"}) {
        user.click("bt_aks");
        user.click("bt_edit");
        user.fill("pole_roz_1", text);
        user.photograph();
        user.click("bt_save");
        ctx.clock.advance(60);
    }
    EXPECT_EQ(user.text("bt_aks"), "1 / 0");
    EXPECT_EQ(campaign_entries(ctx, astra_vin).at(0).time_rozl, test_moment);
}

// A file whose name holds a blank is refused once for each choice of it, and the file read before stays shown; a
// long name shows whole in the list and in its field.
TEST_F(VehiclesTest, AVinListWithABlankInItsNameIsRefusedOnce) {
    const Path folder = ctx.path("c:\\import").make_folder();
    (folder / "a.txt").write(QByteArray(astra_vin) + "\r\n");
    (folder / "akcja_serwisowa_2025_kontrola_przewodu_paliwowego_lista_vin.txt").write(QByteArray(astra_vin));
    (folder / "b c.txt").write(QByteArray(unknown_vin) + "\r\n");
    ctx.change_settings(&Settings::aks, [](AksSettings& aks) { aks.aks_frm = "TXT"; });
    user.start([&] { screens::get_aks(ctx, 4, Date(2026, 2, 2)); });
    user.click_row("Grid1", 2);
    const Message refusal = user.message();
    EXPECT_EQ(std::tuple(refusal.text, refusal.title),
              std::tuple("Sorry ale spacji w nazwach plików lub folderów nie lubię, popraw i spróbuj ponownie...",
                         "Nic z tego..."));
    EXPECT_EQ(user.messages(), QStringList());
    EXPECT_EQ(std::tuple(user.text("pole_plk"), user.cell("Grid2", 0, "Linia tekstu")), std::tuple("a.txt", astra_vin));
    user.click_row("Grid1", 1);
    EXPECT_EQ(user.text("pole_plk"), "akcja_serwisowa_2025_kontrola_przewodu_paliwowego_lista_vin.txt");
    EXPECT_EQ(cut_texts(user.front_form()), QStringList());
    user.click("bt_cancel");
}

TEST_F(VehiclesTest, RepairsTheRegister) {
    const Main twin = add_card(2, "FIAT", "ZFA");
    const Main without_orders = add_card(3, "KIA", "KNA", "", "", 12);
    const Main incomplete = add_card(4, "", "VF1");
    change(add_order(4, 100), [](Zlecenia& order) { order.nr_rej_pl = "PO 1"; });
    change(add_order(4, 101), [](Zlecenia& order) { order.nabywca = 12; });
    change(add_order(300, 102), [](Zlecenia& order) { order.nr_nadwoz = "TMB"; });
    open_page();

    user.right_click("lab_id");
    user.answer(true);
    EXPECT_EQ(user.message().title, "Korekt: 1");
    EXPECT_TRUE(fresh(twin).deleted);

    user.right_click("bt_zap");
    user.answer(true);
    EXPECT_EQ(user.message().text, "Gotowe...");
    EXPECT_EQ(fresh(without_orders).wlasciciel, 12);
    const Main rebuilt = fresh(incomplete);
    EXPECT_EQ(QStringList({rebuilt.nr_nadwoz, rebuilt.nr_rej_pl, str(rebuilt.uzytkownik)}),
              QStringList({"VF1", "PO 1", "12"}));
    EXPECT_EQ(find_vehicle(ctx, 300).value().nr_nadwoz, "TMB");

    user.right_click("bt_own");
    EXPECT_EQ(user.message().text, "Brak pliku uzupełnienia...");
    using formats::Column;
    formats::write_dbase(ctx.path("c:\\spec").make_folder() / "pop.dbf",
                         {{Column::number("pozycja", 6), Column::text("marka", 20)},
                          {{0, "ZERO"}, {3, "OTHER"}, {4, "RENAULT"}, {9, "SEAT"}}});
    user.right_click("bt_own");
    user.answer(true);
    EXPECT_EQ(user.message().text, "Gotowe...");
    EXPECT_EQ(user.column("Grid1", "Marka"), QStringList({"OPEL", "FORD", "KIA", "RENAULT", "SEAT", ""}));
}

}  // namespace
}  // namespace vuk::test

namespace vuk::test {

// A large site's equipment written in capitals: a hundred items of a marking and a description at their full widths,
// registered and withdrawn on the year's last minute at a seven-digit odometer, shown whole when viewed and when typed.
TEST_F(VehiclesTest, EquipmentInCapitalsShowsWhole) {
    for (int i = 1; i <= 100; ++i)
        add<Wyposaz>([&](Wyposaz& item) {
            item.pozycja = 1, item.num_ewid = 998000 + i, item.user_rej = "MWBN";
            item.oznaczenie = QString("WDB9066331S77%1").arg(i, 7, 10, QChar('0'));
            item.opis = "LOKALIZATOR SATELITARNY GPS Z MODUŁEM GSM I CZUJNIKIEM RUCHU";
            item.data_in = item.time_rej = item.data_out = DateTime(Date(2026, 12, 31), 23, 59, 59);
            item.licz_in = item.licz_out = 9'999'999;
        });
    open_page();
    user.click("pwyp");
    EXPECT_EQ(cut_texts(user.front_form()), QStringList());
    user.click("bt_wyp_new");
    user.fill("pole_num", "SN-MERCEDES-BENZ-ABC");
    user.fill("pole_nazwa", "HAK HOLOWNICZY WYPINANY Z WIĄZKĄ ELEKTRYCZNĄ 13-PIN WESTFALIA");
    user.fill("licz_start", "9999999");
    EXPECT_EQ(cut_texts(user.front_form()), QStringList());
    user.photograph("wyposazenie-wielkie-litery");
}

}  // namespace vuk::test

namespace vuk::test {

// A folder on a server share, a long file name and lines of 200 characters, all in capitals, show whole.
TEST_F(VehiclesTest, AVinListFromADeepFolderShowsWhole) {
    const Date day(2026, 12, 31);
    add<AksList>([&](AksList& campaign) {
        campaign.num_ewid = 999999, campaign.data = day, campaign.ilosc = 9999, campaign.oznaczenie = QString(20, 'W');
        campaign.opis_1 = QString(40, 'W'), campaign.opis_2 = QString(40, 'W'), campaign.opis_3 = QString(40, 'W');
    });
    const QString deep = "c:\\SERWIS_GLOWNY_WARSZAWA\\DANE_PROGRAMOW_WARSZTATOWYCH\\ARCHIWUM_BIEZACE\\IMPORT_VIN";
    ctx.change_settings(&Settings::aks, [&](AksSettings& aks) { aks.aks_frm = "TXT", aks.aks_pth = deep; });
    QByteArray lines;
    for (int line = 1; line <= 3; ++line) lines += QByteArray(196, 'W') + QByteArray::number(1000 + line) + "\r\n";
    (ctx.path(deep).make_folder() / "AKCJA_SERWISOWA_2026_KONTROLA_PRZEWODU_PALIWOWEGO_LISTA_VIN_WWWWWWWWWWWWWW.TXT")
        .write(lines);
    user.start([&] { screens::get_aks(ctx, 999999, day); });
    EXPECT_EQ(cut_texts(user.front_form()), QStringList());
    EXPECT_LE(user.front_form().width(), 1350);
    user.photograph("full-width");
}

}  // namespace vuk::test

namespace vuk::test {

// A campaign described on its first and third lines keeps the empty second line between them, in the vehicle's
// campaigns and in the VIN import alike.
TEST_F(VehiclesTest, ACampaignsDescriptionLinesKeepTheirPlaces) {
    add<AksList>([](AksList& campaign) {
        campaign.num_ewid = 4, campaign.data = Date(2026, 12, 31), campaign.opis_1 = "KONTROLA";
        campaign.opis_3 = "WYMIANA";
    });
    add<AksPart>(
        [](AksPart& entry) { entry.num_ewid = 4, entry.data = Date(2026, 12, 31), entry.nr_nadwoz = astra_vin; });
    user.start([&] { screens::pok_aks(ctx, astra_vin); });
    EXPECT_EQ(user.text("lab_opis_1"), "KONTROLA\n\nWYMIANA");
    user.click("bt_end");
    user.start([&] { screens::get_aks(ctx, 4, Date(2026, 12, 31)); });
    EXPECT_EQ(user.text("pole_opis"), "KONTROLA\n\nWYMIANA");
    user.click("bt_cancel");
}

}  // namespace vuk::test
