#include "editor_site.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionComboBox>

#include "kit/base/ftp_server.h"
#include "kit/base/own_postgres.h"
#include "kit/ui/shown_whole.h"
#include "schema/vuk/aks_part.h"
#include "schema/vuk/crm.h"
#include "schema/vuk/deks.h"
#include "schema/vuk/kontakty.h"
#include "schema/vuk/lista_zl.h"
#include "schema/vuk/prac.h"
#include "schema/vuk/schedul.h"
#include "schema/vuk/spady.h"
#include "screens/schedule.h"

namespace vuk::test {

namespace {

struct OrderEditor : EditorScreen {
    /// Two hours at 100 zł, and two reserved filters at 50 zł that cost us 30 zł; `mark` may change both lines.
    template <class Mark>
    void add_lines(Mark mark) {
        add_goods({.index = 7, .book = 10, .available = 8, .value = 300, .retail = 50});
        labour = add_labour("rbg", 2, [&](ZlecDod& row) {
            row.licz_porz = 1;
            row.opis_1 = "Wymiana oleju i filtrów";
            row.stawka = "0";
            mark(row);
        });
        part = add_part(7, 2, [&](Rezerw& row) {
            row.licz_porz = 2;
            row.rezerwacja = 2;
            row.cenaz = 30;
            mark(row);
        });
    }
    void add_lines() {
        add_lines([](auto&) {});
    }

    ZlecDod labour;
    Rezerw part;
};

/// The editor on a server of the test's own, which the test crashes and starts again.
struct EditorOnItsServer : HoldsOwnPostgres, EditorScreen {
    EditorOnItsServer() : EditorScreen(Site::OnPostgres{server.conninfo()}) {}
};

}  // namespace

TEST_F(EditorOnItsServer, ASaveCutOffByTheServersRestartIsTriedAgainWithWhatWasTyped) {
    open();
    user.fill("pole_licz", "182400");
    user.type("pole_uwagi", "Stuki w przednim zawieszeniu");
    server.crash();
    server.start();
    user.click("bt_save");
    EXPECT_THAT(user.message().text, HasText("Brak połączenia z serwerem bazy danych."));
    EXPECT_EQ(user.text("pole_licz"), "182400");
    // Another workstation, so that this one's connection is left to the form.
    EXPECT_EQ(second_workstation().fresh(order).licznik, 0);

    user.click("bt_save");
    EXPECT_FALSE(screens::order_editor_is_open(ctx));
    EXPECT_EQ(saved->order, 4567);
    EXPECT_EQ(std::tuple(fresh(order).licznik, fresh(order).uwagi, fresh(order).edycja),
              std::tuple(182400, "Stuki w przednim zawieszeniu", ""));
}

TEST_F(OrderEditor, ANewOrderStaysOpenAfterItsFirstSaveAndClosesWithTheSecond) {
    add<Kontakty>([](Kontakty& person) {
        std::tie(person.rodzaj, person.kod, person.nazwisko, person.imie) = std::tuple("O", 501, "Wiśniewski", "Jan");
        std::tie(person.komorka, person.e_mail) = std::tuple("601 200 300", "j.wisniewski@zul.example");
    });
    for (const QString settled : {"", "RW 12"}) {
        add<AksPart>([&](AksPart& entry) {
            entry.nr_nadwoz = card.nr_nadwoz;
            entry.rozliczono = settled;
        });
    }
    open(0);
    EXPECT_TRUE(screens::order_editor_is_open(ctx));
    EXPECT_EQ(user.title(), "Nowe zlecenie");
    EXPECT_EQ(user.text("pole_gp") + " " + user.text("pole_gt"), "00:00 00:00");
    // Only the reception's hour has a caption of its own.
    const auto captions = user.find<QWidget>("pole_gp").window()->findChildren<QLabel*>();
    EXPECT_EQ(std::ranges::count_if(captions, [](const QLabel* shown) { return shown->text() == "godz."; }), 1);
    EXPECT_EQ(user.text("bt_aks"), "2 / 1");
    EXPECT_FALSE(user.visible("bu_dod"));
    const QStringList questions{"l1", "l2", "l3", "l4", "l5", "l6", "l7", "l8", "l9", "l10", "l11", "l12"};
    for (const QString& name : questions) EXPECT_TRUE(user.visible(name)) << name;
    EXPECT_EQ(user.find<ui::GridView>("Grid2").column_count(), 0) << "no parts list before the order is stored";
    user.fill("pole_licz", "182400");
    user.fill("pole_bad", "2027.01.20");
    user.type("pole_uwagi", "Przegląd, stuki w przednim zawieszeniu");
    user.choose("opc_pal", "50 %");
    user.click("bt_save");
    EXPECT_EQ(user.message().title, "Hm...");
    EXPECT_EQ(fresh(card).nast_przeg, Date(2027, 1, 20));
    user.choose("opc_dr", "TAK");
    user.photograph("new");

    user.click("bt_save");
    EXPECT_EQ(user.title(), "Edycja zlecenia");
    EXPECT_TRUE(user.usable("bu_dod"));
    user.click("bc_dod");
    user.press("Esc");
    EXPECT_EQ(user.find<ui::GridView>("Grid2").captions().size(), 20) << "the first rebuild brings the columns";
    EXPECT_FALSE(user.visible("opc_pal"));
    // Of the reception's questions only the estimate's amount stays, without its caption and unit.
    EXPECT_TRUE(user.visible("pole_koszt"));
    for (const QString& name : questions) EXPECT_FALSE(user.visible(name)) << name;
    const Zlecenia created = table<Zlecenia>().where(&Zlecenia::zlecenie, 4568).require();
    EXPECT_EQ(std::tuple(created.edycja, created.licznik, created.paliwo, created.platnik),
              std::tuple("ADM", 182400, 50, 501));
    EXPECT_EQ(created.godz_przyj + " " + created.termin_g, "00:00 00:00") << "the hours that the fields showed";
    EXPECT_TRUE((ctx.data_folder / "doks" / "u_004568.zlc").read().contains("UWAGI"));

    user.click("Command1");
    EXPECT_FALSE(screens::order_editor_is_open(ctx));
    EXPECT_EQ(saved->order, 4568);
    EXPECT_EQ(fresh(created).edycja, "");
}

TEST_F(OrderEditor, ShowsItsFieldsCampaignsAndTraceAsTheWorkshopKnowsThem) {
    add<AksPart>([&](AksPart& entry) { entry.nr_nadwoz = card.nr_nadwoz; });
    open();
    const auto has_close_box = [&](const QString& control) {
        return user.find<QWidget>(control).window()->windowFlags().testFlag(Qt::WindowCloseButtonHint);
    };
    const auto tab_through = [&](int presses) {
        QStringList passed;
        for (int press = 0; press < presses; ++press) {
            user.press("Tab");
            passed << user.focused();
        }
        return passed;
    };
    EXPECT_FALSE(has_close_box("pole_licz"));
    const QStringList passed = tab_through(60);
    EXPECT_TRUE(passed.contains("Command1") && passed.contains("p_ru"));
    EXPECT_FALSE(passed.contains("Command2")) << "the second way out is reached only by a click";
    user.click("ch_dtr");
    EXPECT_FALSE(has_close_box("dtr_nr"));
    const QStringList visited = tab_through(40);
    EXPECT_TRUE(visited.contains("dtr_cel") && visited.contains("dtr_nr"));
    for (const char* name : {"pole_dtr", "pole_dealer", "pole_typ"})
        EXPECT_FALSE(visited.contains(name)) << name << " is changed only after a click";
    user.click("bt_cancel");
    // An order stored without its hours shows midnight, which its next save keeps.
    EXPECT_EQ(user.text("pole_gp") + " " + user.text("pole_gt"), "00:00 00:00");

    const auto base = [&](const QString& name) { return user.find<QWidget>(name).palette().color(QPalette::Base); };
    user.focus("pole_licz");
    EXPECT_EQ(base("pole_licz"), QColor(255, 255, 0));
    user.press("Tab");
    EXPECT_EQ(base("pole_licz"), QColor(255, 255, 255));
    // A drop-down list too, as it is drawn beside its text.
    const auto list_face = [&] {
        QWidget& list = user.find<QWidget>("pole_kats");
        return list.grab().toImage().pixelColor(3, list.height() / 2);
    };
    EXPECT_EQ(list_face(), QColor(255, 255, 255));
    user.focus("pole_kats");
    EXPECT_EQ(list_face(), QColor(255, 255, 0));
    user.press("Tab");
    EXPECT_EQ(list_face(), QColor(255, 255, 255));

    // The recommendations and the declined defects grow while they are being written.
    user.click("str_diagnoza");
    const auto height = [&](const QString& name) { return user.find<QWidget>(name).height(); };
    const int usual = height("pole_info");
    user.focus("pole_info");
    EXPECT_GT(height("pole_info"), usual);
    user.focus("pole_uste");
    EXPECT_GT(height("pole_uste"), usual);
    user.focus("pole_diagnoza");
    EXPECT_EQ(height("pole_info"), usual);
    EXPECT_EQ(height("pole_uste"), usual);
    user.focus("pole_uste");
    user.photograph("notes-writing");

    EXPECT_EQ(user.pulse("bt_aks", 400ms), 2) << "the campaign button grows by 2 on every side";

    // The trace's caption is red while the time clock's records are read again, and black once they are.
    const QColor black = user.find<QWidget>("lab_trace").palette().color(QPalette::WindowText);
    const auto seen = user.text_colours_while("lab_trace", [&] {
        user.click("bu_dod");
        user.press("Esc");
    });
    EXPECT_EQ(seen, (QList<QColor>{ui::colours::red, black}));
    EXPECT_EQ(fresh(order).godz_przyj, "");
}

// An order of a station that the user may not choose keeps it until he chooses one of his own.
TEST_F(OrderEditor, OffersTheUsersStationsAndKeepsAnotherOnlyWhileItIsChosen) {
    ctx.user.has_serwis = "25";
    ctx.settings.vuk.vuk_n[2].clear();
    change(order, [](Zlecenia& row) { row.serwis = 3; });
    const auto offered = [&] {
        QStringList names;
        const auto& list = user.find<QComboBox>("opc_ser");
        for (int row = 0; row < list.count(); ++row) names << list.itemText(row);
        return names;
    };
    open();
    EXPECT_EQ(user.text("lab_ser"), "3");
    EXPECT_EQ(offered(), (QStringList{"", "Serwis nr 5", "Serwis nr 3"})) << "station 2 has no name";
    user.choose("opc_ser", "Serwis nr 5");
    EXPECT_EQ(user.text("lab_ser"), "5");
    EXPECT_EQ(offered(), (QStringList{"", "Serwis nr 5"}));
}

// A station name of 40 capitals, a rating comment of 100 capitals, the longest of the usual dissatisfaction reasons
// and an insurer of 10 capitals show whole: the chosen text of a drop-down list is measured beside its arrow.
TEST_F(OrderEditor, ShowsTheLongestStationNameAndRatingCommentWhole) {
    const QString station = QString("AUTORYZOWANA STACJA OBSŁUGI POJAZDÓW TIR");
    QString comment;
    while (comment.size() < 100) comment += "KLIENT NIEZADOWOLONY Z TERMINU WYDANIA POJAZDU ";
    comment = comment.left(100);
    ctx.settings.vuk.vuk_n[1] = station;
    change(order, [&](Zlecenia& row) {
        std::tie(row.serwis, row.lev_opis, row.szkoda, row.ubezp) = std::tuple(1, comment, "T", "POWSZECHNY");
    });
    open();
    user.click("str_przyjecie");
    user.photograph("widest-station-reception");
    user.click("str_diagnoza");
    EXPECT_EQ(user.text("pole_koment"), comment);
    EXPECT_EQ(cut_texts(user.front_form()), QStringList());
    const QString longest_reason = "02 - zbyt długi czas oczekiwania na przyjęcie (wydanie) pojazdu";
    user.choose("cb_koment", longest_reason);
    EXPECT_EQ(user.text("pole_koment"), longest_reason);
    for (const auto& [name, text] : {std::pair{"opc_ser", station}, std::pair{"cb_koment", longest_reason},
                                     std::pair{"cb_sz", QString("POWSZECHNY")}}) {
        const auto& list = user.find<QComboBox>(name);
        QStyleOptionComboBox shape;
        shape.initFrom(&list);
        const QRect room =
            list.style()->subControlRect(QStyle::CC_ComboBox, &shape, QStyle::SC_ComboBoxEditField, &list);
        EXPECT_EQ(list.currentText(), text) << name;
        EXPECT_LE(list.fontMetrics().horizontalAdvance(list.currentText()), room.width()) << name;
    }
    user.photograph("widest-station");
}

// The marketing button tells whether the order came with marks; ticking some does not change it.
TEST_F(OrderEditor, TheMarketingButtonKeepsTheColourOfTheOpening) {
    ctx.settings.akm.akm_[1] = "Wiosenny przegląd klimatyzacji";
    open();
    const QColor unmarked = user.face("bt_akm");
    user.click("bt_akm");
    EXPECT_EQ(user.window(), "pok_akm");
    user.click("ch_1");
    user.click("bt_save");
    EXPECT_EQ(fresh(order).akc_mark, "01|");
    EXPECT_EQ(user.face("bt_akm"), unmarked);
}

// The CRM button closes the buyer's view that is open and opens it anew, as at its first click: it does not merely
// bring the open one forward.
TEST_F(OrderEditor, TheCrmButtonOpensTheBuyersViewAnew) {
    add<Crm>([&](Crm& row) {
        std::tie(row.status, row.termin, row.kontrahent, row.typ_kontr) = std::tuple("NEW", ctx.today(), 501, "O");
        std::tie(row.tresc, row.przeznacz) = std::tuple("Zadzwonić po przeglądzie", "VUK");
    });
    open();
    user.click("bt_crm");
    const QString first_focus = user.focused();
    user.focus("bt_end");
    user.switch_to("new_zlec");
    user.click("bt_crm");
    EXPECT_EQ(user.window(), "crm_flt");
    EXPECT_EQ(user.focused(), first_focus);
    EXPECT_EQ(user.rows("Grid1"), 1);
}

TEST_F(OrderEditor, ShowsItsSumsInZlotyWithoutGroupingTheThousands) {
    add_labour("rbg", 10, [](ZlecDod& row) {
        row.opis_1 = "Remont silnika";
        row.stawka = "0";
    });
    add_goods({.index = 7, .book = 10, .available = 8, .value = 300, .retail = 50});
    add_part(7, 25);
    open();
    EXPECT_EQ(QStringList({user.text("lab_cu"), user.text("lab_cub"), user.text("lab_cn"), user.text("lab_cb"),
                           user.cell("Grid2", 0, "Wart.det.")}),
              (QStringList{"1000.00 zł", "1230.00 zł", "2250.00 zł", "2767.50 zł", "1250.00"}));
}

// The list holds a line's unit amount in whole grosze, whatever its unit.
TEST_F(OrderEditor, AMaterialIsValuedAtItsPriceInWholeGrosze) {
    add_labour("mag", 3, [](ZlecDod& row) {
        std::tie(row.typ_oper, row.opis_1, row.wskaznik) = std::tuple("M", "Smar do łożysk", 7.125_d);
    });
    add_labour("###", 3, [](ZlecDod& row) { std::tie(row.opis_1, row.wskaznik) = std::tuple("Utylizacja", 10.005_d); });
    open();
    EXPECT_EQ(user.cell("Grid1", 0, "Wartosc"), "21.39");  // 3 x 7.13, as the invoice has it
    EXPECT_EQ(user.cell("Grid1", 1, "Wartosc"), "30.03");  // 3 x 10.01
    EXPECT_EQ(user.text("lab_cu"), "51.42 zł");
}

TEST_F(OrderEditor, ShowsTheLongestReadingsAndContactsWhole) {
    const QString address = "malgorzata.wisniewska-kowalczyk@przedsiebiorstwo-eko.pl";
    change(order, [&](Zlecenia& row) {
        row.osoba = "Wiśniewska-Kowalczyk Małgorzata";
        row.em_osoba = address;
        row.licznik = row.moto_godz = 9999999;
    });
    change(card, [](Main& row) { row.nr_rej_pl = "WPI 1234567890X"; });
    open();
    EXPECT_EQ(user.text("pole_nrj"), "WPI 1234567890X");
    user.click("str_przyjecie");  // the contact's fields are measured where they are laid out
    for (const char* name : {"pole_licz", "pole_mth", "pole_em_osoba", "pole_nrj"}) {
        const auto& field = user.find<QLineEdit>(name);
        const int room = field.contentsRect().marginsRemoved(field.textMargins()).width() - 4;
        EXPECT_LE(field.fontMetrics().horizontalAdvance(field.text()), room) << name;
    }
}

// The readings take the seven digits that the order stores, so that the save keeps what the field shows.
TEST_F(OrderEditor, TheReadingsKeepWhatIsTypedInThem) {
    open();
    user.fill("pole_licz", "12345678");
    user.fill("pole_mth", "23456789");
    const QString shown = user.text("pole_licz") + " " + user.text("pole_mth");
    user.click("bt_save");
    EXPECT_EQ(QString::number(fresh(order).licznik) + " " + QString::number(fresh(order).moto_godz), shown);
}

// A click on the type that is already chosen takes the buyer's discounts again.
TEST_F(OrderEditor, AClickOnTheChosenTypeTakesTheBuyersDiscountsAgain) {
    open();
    user.fill("p_ru", "3");
    user.fill("p_rt", "2");
    user.choose("opc_typ", "PŁATNE");
    EXPECT_EQ(user.text("p_ru") + " " + user.text("p_rt"), "10.0 5.0");
}

// The rate button hands the picked code to the order, to its label and to the previous-code hand-over; the table
// left without a choice keeps the order's code.
TEST_F(OrderEditor, TheRateButtonSetsTheOrdersCodeAndHandsItOver) {
    ctx.change_settings(&Settings::wskc, [](WskcSettings& rates) { rates.wskc_[1] = 9999.99_d; });
    add_labour("rbg", 2, [](ZlecDod& row) { row.opis_1 = "Diagnostyka"; });
    open();
    user.click("bt_s");
    user.click("bt_cancel");
    EXPECT_EQ(std::tuple(user.text("bt_s"), ctx.glob_st_k, ctx.glob_st_ko), std::tuple("0", "0", "0"));
    user.click("bt_s");
    user.click("bt_1");
    EXPECT_EQ(std::tuple(user.text("bt_s"), user.text("lab_stw"), ctx.glob_st_k, ctx.glob_st_ko),
              std::tuple("1", "9999.99 zł / rbg", "1", "1"));
    EXPECT_EQ(user.cell("Grid1", 0, "Wartosc"), "19 999.98") << "a line without its own code takes the order's";
}

// Refused, the editor still ends as it always does: a visit that has no order loses the time of the opening, and the
// schedule comes back.
TEST_F(OrderEditor, ARefusedOrderEndsTheVisitsOpeningAndReopensTheSchedule) {
    change(order, [](Zlecenia& row) { row.edycja = "EWA"; });
    const Schedul visit = add<Schedul>([](Schedul& row) {
        row.pozycja = 123;
        row.zlec_time = DateTime(Date(2026, 3, 1));
    });
    user.start([&] { screens::new_zlec(ctx, {.vehicle = 123, .order = 4567, .booking = visit.recno}); });
    EXPECT_EQ(user.message().title, "Spróbuj za chwilę...");
    EXPECT_TRUE(fresh(visit).zlec_time.empty());
    EXPECT_TRUE(screens::schedule_is_open(ctx));
    EXPECT_EQ(fresh(order).edycja, "EWA");
}

// A labour-time catalogue's code is framed in the blanks of its stored width.
TEST_F(OrderEditor, ListsALabourTimeCodeAtItsFullWidth) {
    add_labour("rbg", 1, [](ZlecDod& row) { row.oper_mb = "AB12"; });
    open();
    EXPECT_EQ(user.cell("Grid1", 0, "Kod oper."), ">AB12    <");
}

// "Popraw" on a line whose store has become 0 meanwhile opens the warehouse and then ends, the list as it was.
TEST_F(OrderEditor, CorrectingALineOfNoStoreEndsAfterTheWarehouse) {
    add_goods({.index = 7, .book = 10, .available = 8, .value = 300, .retail = 50});
    const Rezerw line = add_part(7, 1);
    open();
    user.click("str_pozycje");
    change(line, [](Rezerw& row) { std::tie(row.magazyn, row.ilosc) = std::tuple(0, 3); });
    user.click("bc_pop");
    EXPECT_EQ(user.window(), "new_zlec");
    EXPECT_EQ(user.cell("Grid2", 0, "Ilość"), "1.00");
    EXPECT_THAT(user.notices(), testing::Contains("Inicjowanie systemu HOX, czekaj..."));
    EXPECT_THAT(user.notices(), testing::Not(testing::Contains("Inicjowanie magazynu numer: 0, czekaj...")));
}

// A labour line is deleted before the user is asked whether it is kept for later.
TEST_F(OrderEditor, ALabourLineIsGoneWhenTheUserIsAskedToKeepIt) {
    add_lines();
    open();
    user.click("bu_del");
    EXPECT_EQ(user.answer(true).title, "Jesteś pewien?");
    EXPECT_FALSE(table<ZlecDod>().exists()) << "deleted before the second question";
    EXPECT_EQ(user.answer(true).title, "To się może później przydać...");
    EXPECT_EQ(table<Spady>().count(), 1);
}

// A new order's number is looked up again after a pause: another workstation's order saved meanwhile with the same
// number stops the first save with nothing written, and the next save takes the number after it.
TEST_F(OrderEditor, ANumberTakenMeanwhileStopsTheFirstSave) {
    open(0);
    user.choose("opc_dr", "TAK");
    during_pause = [&] {
        during_pause = {};
        add<Zlecenia>(
            [](Zlecenia& row) { std::tie(row.zlecenie, row.pozycja, row.status) = std::tuple(4568, 9, "N"); });
    };
    user.click("bt_save");
    EXPECT_EQ(user.message(), (Message{"Problemy z rejestracją danych, spróbuj ponownie...",
                                       "Próba użycia istniejącego numeru zlecenia...."}));
    EXPECT_EQ(pauses, std::vector{500ms});
    EXPECT_EQ(table<Zlecenia>().where(&Zlecenia::pozycja, 123).count(), 1) << "only the order that was there";
    EXPECT_EQ(user.title(), "Nowe zlecenie");

    user.click("bt_save");
    EXPECT_EQ(user.title(), "Edycja zlecenia");
    EXPECT_EQ(table<Zlecenia>().where(&Zlecenia::zlecenie, 4569).require().pozycja, 123);
}

// A make, model and version, a client's names and address, the order's reference and its contact person, telephone and
// e-mail, each at its column's full width, show whole without a scroll on every page.
TEST_F(OrderEditor, ShowsTheLongestVehicleAndBuyerWhole) {
    change(card, [](Main& row) {
        row.marka = "Mercedes-Benz Trucks";
        row.model = "Sprinter 519 CDI 4x4";
        row.wersja = "furgon wysoki długi podwójna kabina 7os.";
    });
    change(client, [](Odbiorcy& row) {
        row.nazwa_1 = "Przedsiębiorstwo Produkcyjno-Handlowo-Usługowe EKO-TRANS-BUD";
        row.nazwa_2 = "Wiśniewski, Kowalczyk i Wspólnicy Spółka Komandytowo-Akcyjna";
        row.nazwa_3 = "05-500 Piaseczno, Zalesie Górne, Wólka Kozodawska-Kolonia II";
        row.nazwa_4 = "ul. Generała Władysława Andersa 128/134 lok.56 klatka B p.12";
        row.nip = "123-456-32-18";
    });
    change(card, [](Main& row) { row.nr_rej_pl = "WPI 12345 ABCDE", row.nr_nadwoz = "WDB9066331S123456789"; });
    order = change(order, [](Zlecenia& row) {
        row.osoba = QString("Wiśniewska-Kowalczyk Małgorzata Przybyszewska-Nowakowska").left(50);
        row.tel_osoba = "+48 61 123 45 67 wew. 123";
        row.em_osoba = QString("malgorzata.wisniewska-kowalczyk@przedsiebiorstwo-auto.com.pl").left(60);
        row.licznik = 9999999;
        row.num_zam = "ZAMÓWIENIE/2026/WM-1";
        row.rabat = row.rabat_2 = 99.9_d;
        row.kod_sp = 1234;
    });
    add<Deks>([](Deks& row) {
        std::tie(row.kod, row.typy_zl) = std::tuple(1234, "PSGCB");
        row.opis = QString("SPRZEDAŻ USŁUG SERWISOWYCH POJAZDÓW UŻYTKOWYCH TIR").left(47);
    });
    ctx.change_settings(&Settings::wskc, [](WskcSettings& rates) { rates.wskc_[0] = 9999.99_d; });
    open();
    for (const char* page : {"str_pozycje", "str_diagnoza", "str_przyjecie"}) {
        user.click(page);
        EXPECT_EQ(cut_texts(user.front_form()), QStringList()) << page;
    }
    expect_whole(user.front_form());
    user.photograph("long-names");
    // A drop-down list's chosen text is measured beside its arrow.
    const auto& sale = user.find<QComboBox>("pole_kats");
    QStyleOptionComboBox shape;
    shape.initFrom(&sale);
    const QRect room = sale.style()->subControlRect(QStyle::CC_ComboBox, &shape, QStyle::SC_ComboBoxEditField, &sale);
    EXPECT_LE(sale.fontMetrics().horizontalAdvance(sale.currentText()), room.width()) << sale.currentText();
    for (const char* name : {"pole_opis", "pole_ktr_opis"}) {
        const auto& box = user.find<QPlainTextEdit>(name);
        EXPECT_EQ(box.verticalScrollBar()->maximum() + box.horizontalScrollBar()->maximum(), 0) << name;
    }
    EXPECT_EQ(user.find<QPlainTextEdit>("pole_opis").toPlainText(),
              "Mercedes-Benz Trucks Sprinter 519 CDI 4x4 furgon wysoki długi podwójna kabina 7os.");
}

// The vehicle's dates are written as they are typed, and the save writes them again over what another workstation
// wrote meanwhile.
TEST_F(OrderEditor, TheSaveWritesTheVehiclesDatesAgain) {
    open();
    user.fill("pole_bad", "2027.01.20");
    user.fill("pole_drj", "2019.05.06");
    change(card, [](Main& row) { row.nast_przeg = row.dat_rej_pl = Date(2020, 1, 1); });
    user.click("bt_save");
    EXPECT_EQ(std::pair(fresh(card).nast_przeg, fresh(card).dat_rej_pl),
              std::pair(Date(2027, 1, 20), Date(2019, 5, 6)));
}

// Line 100 of a large order, a seven-digit value and a name at the price list's full width are all shown whole.
TEST_F(OrderEditor, ShowsALargeOrdersPartsLineWhole) {
    const QString name = "Zestaw naprawczy sprzęgła z kołem dwumasowym 2.2D";
    change(add_goods({.index = 7, .book = 1000, .available = 1000, .value = 300, .retail = 9999.99_d}),
           [&](hox::Cennik& row) { row.nazwa = name.leftJustified(db::field_of(&hox::Cennik::nazwa).width, u'X'); });
    add_part(7, 999, [](Rezerw& row) {
        row.licz_porz = 100;
        row.rezerwacja = row.gotowe = row.realizacja = 999;
        row.cenaz = 12.5_d;
    });
    open();
    user.click("str_pozycje");
    const auto& grid = user.find<ui::GridView>("Grid2");
    EXPECT_EQ(user.cell("Grid2", 0, "Wart.det."), "9989990.01");
    for (int column = 0; column < grid.column_count(); ++column)
        EXPECT_EQ(grid.cell_tooltip(0, column), "") << grid.captions()[column].toStdString() << " is cut";
    for (const char* label : {"lab_cc", "lab_ccb"}) {
        const auto& shown = user.find<QLabel>(label);
        EXPECT_LE(shown.fontMetrics().horizontalAdvance(shown.text()), shown.contentsRect().width()) << label;
    }
}

TEST_F(OrderEditor, EachLineOfAStoreThatCannotBeOpenedIsLeftOutWithItsOwnMessage) {
    add_goods({.index = 7, .book = 10, .available = 8, .value = 300, .retail = 50});
    add_part(7, 1);
    for (int line = 0; line < 2; ++line) add_part(7, 1, [](Rezerw& row) { row.magazyn = 9; });
    open();
    for (int line = 0; line < 2; ++line) EXPECT_TRUE(user.message().title.endsWith("magazyn:  9")) << line;
    EXPECT_EQ(user.message().title, "");
    EXPECT_EQ(user.rows("Grid2"), 1);
    EXPECT_EQ(user.text("lab_cc"), "50.00 zł");
}

// Every rebuild opens the warehouse and each store again, saying so, and lists the parts by index again.
TEST_F(OrderEditor, EachRebuildOfThePartsOpensTheStoresAgainAndListsThemByIndex) {
    add_goods({.index = 3, .book = 5, .available = 5, .value = 100, .retail = 40});
    add_goods({.index = 7, .book = 10, .available = 8, .value = 300, .retail = 50});
    const Store first = store();
    const Path second = store_file(first.warehouse.folder, 2);
    second.parent().make_folder();
    first.container.file().copy_to(second);
    add_part(7, 1, [](Rezerw& row) { std::tie(row.licz_porz, row.magazyn) = std::tuple(1, 2); });
    add_part(3, 1, [](Rezerw& row) { row.licz_porz = 2; });
    const QString opening_store = "+ Inicjowanie magazynu numer: " + str(first.number) + ", czekaj...";
    const QStringList opening{"- Inicjowanie systemu HOX, czekaj...", opening_store,
                              "++ Inicjowanie magazynu numer: 2, czekaj..."};
    open();
    EXPECT_EQ(user.notices(), opening);
    EXPECT_EQ(user.column("Grid2", "Indeks"), (QStringList{"3", "7"}));
    user.click_header("Grid2", "Lp.");
    EXPECT_EQ(user.column("Grid2", "Indeks"), (QStringList{"7", "3"}));

    user.fill("p_rt", "5");
    EXPECT_EQ(user.notices().mid(opening.size()), opening);
    EXPECT_EQ(user.column("Grid2", "Indeks"), (QStringList{"3", "7"}));
}

TEST_F(OrderEditor, AnOrderOutsideTheLoyaltyProgrammeTakesItsVehicleOut) {
    change(card, [](Main& row) { row.tw = "T"; });
    open();
    EXPECT_EQ(fresh(card).tw, "");
    user.click("bt_save");
    EXPECT_EQ(fresh(card).tw, "N");
}

// The programme's options are reached through a button that is never shown; the manager's rights enable it.
TEST_F(OrderEditor, TheLoyaltyOptionsTakeEffectInTheOrderWhenTheyClose) {
    change(card, [&](Main& row) {
        row.tw = "T";
        row.dat_rej_pl = ctx.today() - (3 * 365 + 10);
    });
    order = change(order, [](Zlecenia& row) { row.tw = "T"; });
    for (const QString rights : {"S", "D"}) {
        set_rights(rights);
        open();
        EXPECT_FALSE(user.visible("bt_loj"));
        EXPECT_EQ(user.find<QPushButton>("bt_loj").isEnabled(), rights == "D") << rights;
        if (rights == "S") user.click("Command1");
    }
    EXPECT_EQ(user.text("rbl_u"), "0.0");
    user.start([&] { user.find<QPushButton>("bt_loj").click(); });  // as the program itself would press it
    EXPECT_EQ(user.window(), "opc_loj");
    user.fill({{"loj_u4", "12"}, {"loj_t4", "7,5"}});
    user.click("bt_save");
    EXPECT_EQ(user.message().title, "Już !");
    user.click("bt_cancel");
    EXPECT_EQ(std::tuple(user.text("rbl_u"), user.text("rbl_t"), user.text("lab_loj")),
              std::tuple("12.0", "7.5", "pr.loj.-4"));
    EXPECT_EQ(fresh(card).tw, "T");
}

TEST_F(OrderEditor, ALabourDescriptionAtItsFullWidthIsShownWhole) {
    add_lines([](auto& row) {
        if constexpr (std::is_same_v<std::decay_t<decltype(row)>, ZlecDod>) {
            row.opis_1 = "Wymiana sprzęgła kompletnego z kołem dwumasowym, regulacja l";
            row.opis_2 = "oraz odpowietrzenie układu hydraulicznego i jazda próbna 2km";
        }
    });
    open();
    EXPECT_EQ(cut_texts(user, "Grid1"), QStringList());
}

// The lines awaiting the client's acceptance and the damage codes show whole a labour text and a part's name at their
// full width, damage codes of twenty characters and seven-digit values.
TEST_F(OrderEditor, TheSideListsShowFullWidthLinesWhole) {
    add_lines([](auto& row) {
        row.ext_op = "T";
        row.ssl = "KU-2026-ABCDEFGHIJKL";
        if constexpr (std::is_same_v<std::decay_t<decltype(row)>, ZlecDod>) {
            row.opis_1 = "Wymiana sprzęgła kompletnego z kołem dwumasowym, regulacja l";
            row.opis_2 = "oraz odpowietrzenie układu hydraulicznego i jazda próbna 2km";
            row.jednostki = 66666.666_d;
        } else {
            row.nazwa = QString("ZESTAW NAPRAWCZY SPRZĘGŁA Z KOŁEM DWUMASOWYM 2.2 CDI").left(50);
            row.kod_prod = "A6512500201-ZEST-XL";
            row.cenar = 4999999.99_d;
        }
    });
    open();
    for (const char* button : {"bt_akcept", "bt_zb"}) {
        user.click(button);
        EXPECT_EQ(cut_texts(user.front_form()), QStringList()) << button;
        user.photograph("full-width");
        user.close();
    }
}

// A hundred labour lines and a hundred parts lines, each at its columns' full widths, make seven-digit totals; every
// page shows them whole, in zloty and in the German installation's euro.
TEST_F(OrderEditor, AHundredLinesWithSevenDigitTotalsAreShownWhole) {
    ctx.change_settings(&Settings::wskc, [](WskcSettings& rates) { rates.wskc_[0] = 9999.99_d; });
    change(
        add_goods({.index = 7, .book = 999999, .available = 999999, .value = 300, .retail = 99999.99_d}),
        [](hox::Cennik& row) { row.nazwa = QString("ZESTAW NAPRAWCZY SPRZĘGŁA Z KOŁEM DWUMASOWYM 2.2 CDI").left(50); });
    for (int line = 1; line <= 100; ++line) {
        add_labour("rbg", 10, [&](ZlecDod& row) {
            row.licz_porz = line, row.stawka = "0";
            row.opis_1 = QString("Wymiana sprzęgła kompletnego z kołem dwumasowym, regulacja luzów").left(60);
            row.opis_2 = QString("oraz odpowietrzenie układu hydraulicznego i jazda próbna 20 km").left(60);
        });
        add_part(7, 1, [&](Rezerw& row) {
            row.licz_porz = 100 + line, row.rezerwacja = row.gotowe = 1;
            row.nazwa = QString("ZESTAW NAPRAWCZY SPRZĘGŁA Z KOŁEM DWUMASOWYM 2.2 CDI").left(50);
            row.kod_prod = "A6512500201-ZEST-XL";
        });
    }
    for (const QString language : {"PL", "DE"}) {
        ctx.glob_lang = language;
        open();
        for (const char* page : {"str_pozycje", "str_diagnoza", "str_przyjecie"}) {
            user.click(page);
            EXPECT_EQ(cut_texts(user.front_form()), QStringList()) << page << language;
        }
        user.click("str_pozycje");
        EXPECT_EQ(user.rows("Grid1"), 100);
        EXPECT_EQ(user.rows("Grid2"), 100);
        EXPECT_EQ(cut_texts(user, "Grid1"), QStringList()) << language;
        EXPECT_EQ(cut_texts(user, "Grid2"), QStringList()) << language;
        EXPECT_LE(user.front_form().width(), 1350);
        EXPECT_LE(user.front_form().height(), 700);
        user.photograph("hundred-lines-" + language);
        user.click("Command1");
    }
}

TEST_F(OrderEditor, HoldsTheOrderUntilItIsLeftAndThenDropsOnlyTheHeader) {
    add_lines();
    open();
    Context& other = second_workstation().ctx;
    user.start([&] { screens::new_zlec(other, {.vehicle = 123, .order = 4567}); });
    EXPECT_EQ(user.message().text, "Nie mogę edytować tego zlecenia... (numer: 4567)");
    EXPECT_EQ(fresh(order).edycja, "ADM");

    user.fill("pole_licz", "5");
    user.click("bu_del");
    user.answer(true);
    user.answer(false);
    user.press("Esc");
    user.answer(false);
    user.click("Command2");
    EXPECT_EQ(user.answer(true).title, "Niektóre zmiany nie zostaną zapisane!");
    EXPECT_FALSE(saved);
    EXPECT_EQ(std::tuple(fresh(order).edycja, fresh(order).licznik), std::tuple("", 0));
    EXPECT_TRUE(fresh(labour).deleted);
    EXPECT_FALSE(table<Spady>().exists());
}

TEST_F(OrderEditor, TheHeaderRepricesTheLines) {
    add_lines();
    add<Prac>([](Prac& row) { std::tie(row.kod, row.imie, row.nazwisko) = std::tuple(44, "Tomasz", "Kaczmarek"); });
    order = change(order, [](Zlecenia& row) {
        row.licznik = 84200;
        row.uwagi = "Wymiana oleju, stuki z przodu na nierównościach.";
        row.diagnoza = "Luz na sworzniu wahacza przedniego lewego.\rWymiana oleju i filtrów wg planu.";
        row.info = "Przy następnej wizycie wymienić pióra wycieraczek.";
        row.uste = "Sworzeń wahacza - klient naprawi później.";
    });
    add<ListaZl>([](ListaZl& interval) {
        interval.zlecenie = 4567;
        interval.mechanik = 44;
        interval.czynnosc = 1;
        interval.dnia = test_moment.date();
        interval.start = "08:30:00";
    });
    open();
    EXPECT_EQ(user.text("lab_cb"), "369.00 zł");
    EXPECT_EQ(user.text("lab_czas"), "1.5 rbg");
    user.focus("Command1");
    user.press("Tab");
    EXPECT_EQ(user.focused(), "p_ru");
    user.fill("p_ru", "10");
    user.fill("p_rt", "5");
    EXPECT_EQ(user.text("lab_cu") + " " + user.text("lab_cc"), "180.00 zł 95.00 zł");
    user.photograph();
    user.click("str_diagnoza");
    user.photograph("notes");

    user.choose("opc_typ", "GWARANCYJNE - G");
    user.photograph("reception");
    EXPECT_EQ(user.text("lab_cn") + " " + user.text("lab_cb"), "300.00 zł 300.00 zł");
    EXPECT_ANY_THROW(user.choose("opc_typ", "KOSZTORYS"));
}

// The correction writes the row alone; the list shows the new store at its next rebuild, not at once.
TEST_F(OrderEditor, TheListsAreGreyAndTheStoreCorrectionLeavesThemAsTheyWere) {
    add_lines([](auto& row) {
        if constexpr (std::is_same_v<std::decay_t<decltype(row)>, ZlecDod>) row.ext_op = "T";
    });
    set_rights("ADO");
    open();
    user.click("str_pozycje");
    // Only the stock quantities leave a 0 out; a line without a mechanic or an adviser says so.
    for (const auto& [grid, column, shown] : {std::tuple("Grid1", "Mech-2", "0"),
                                              {"Grid1", "Doradca", "0"},
                                              {"Grid2", "Doradca", "0"},
                                              {"Grid2", " Po RW", ""}})
        EXPECT_EQ(user.cell(grid, 0, column), shown) << grid << column;
    const QString before = user.cell("Grid2", 0, "Magazyn");
    // Lines are light grey, and yellow while they await the client's acceptance, in exactly those colours.
    EXPECT_EQ(user.find<ui::GridView>("Grid2").row_colour(0), QColor(240, 240, 240));
    EXPECT_EQ(user.find<ui::GridView>("Grid1").row_colour(0), QColor(255, 255, 0));
    user.right_click_row("Grid2", 0);
    user.fill("pole_mag_new", "4");
    user.click("bt_save");
    EXPECT_EQ(fresh(part).magazyn, 4);
    EXPECT_EQ(user.cell("Grid2", 0, "Magazyn"), before);
}

TEST_F(OrderEditor, ARebuiltListStandsOnItsFirstLineExceptAfterALineWasCorrected) {
    add_lines();
    add_labour("rbg", 1, [](ZlecDod& row) {
        row.licz_porz = 3;
        row.opis_1 = "Kontrola zawieszenia";
    });
    open();
    user.click("str_pozycje");
    const auto current = [&] { return user.find<ui::GridView>("Grid1").current_row(); };
    user.click_row("Grid1", 1);
    user.fill("p_ru", "5");
    EXPECT_EQ(current(), 0) << "the discount lists the lines again";
    user.click_row("Grid1", 1);
    user.click("bu_pop");
    user.press("Esc");
    EXPECT_EQ(current(), 1) << "the corrected line is found again";
}

// The lists paint their lines in exactly these colours, not in the softened shades of other lists.
TEST_F(OrderEditor, PaintsItsLinesLightGreyAndTheAwaitingOnesYellow) {
    add_lines();
    for (const QString awaiting : {"T", ""}) {
        add_labour("rbg", 1, [&](ZlecDod& row) {
            row.licz_porz = awaiting.isEmpty() ? 4 : 3;
            row.opis_1 = "Kontrola zawieszenia";
            row.ext_op = awaiting;
        });
    }
    open();
    user.click("str_pozycje");
    ASSERT_EQ(user.find<ui::GridView>("Grid1").current_row(), 0);
    EXPECT_EQ(user.painted("Grid1", 1), QColor(255, 255, 0));
    EXPECT_EQ(user.painted("Grid1", 2), QColor(240, 240, 240));
}

TEST_F(OrderEditor, DeclinedLinesGoToTheRegisterAndTheStockComesBack) {
    add_lines([](auto& row) { row.ext_op = "T"; });
    open();
    EXPECT_FALSE(user.usable("bt_sp"));
    user.click("bu_del");
    user.answer(true);
    EXPECT_EQ(user.text("pole_uste").trimmed(), "Wymiana oleju i filtrów");
    user.click("bc_del");
    user.answer(true);
    EXPECT_THAT(user.notices(),
                testing::IsSupersetOf(QStringList{"Inicjowanie systemu HOX, czekaj...",
                                                  "Inicjowanie magazynu numer: " + str(part.magazyn) + ", czekaj..."}));

    EXPECT_EQ(stock_of(7).stan_dp, 10);
    EXPECT_EQ(user.text("lab_cn"), "0.00 zł");
    EXPECT_TRUE(user.usable("bt_sp"));
    const std::vector<Spady> kept = table<Spady>().all();
    ASSERT_EQ(kept.size(), 2u);
    // A free-text line is kept without the word that the list shows for its kind: a later order that took it back
    // would take that word for a catalogue operation's code.
    EXPECT_EQ(std::tuple(kept[0].kod, kept[0].jednostki, kept[1].indeks, kept[1].ilosc), std::tuple("", 2, 7, 2));
}

// "Usuń" on a parts line that another workstation has deleted meanwhile does nothing, not even a rebuild of the list.
TEST_F(OrderEditor, DeletingAPartThatIsGoneMeanwhileDoesNothing) {
    add_lines();
    open();
    user.click("str_pozycje");
    ctx.write([&](db::Tx& tx) { tx.remove(part); });
    user.click("bc_del");
    EXPECT_EQ(user.window(), "new_zlec");
    EXPECT_EQ(user.rows("Grid2"), 1);
}

TEST_F(OrderEditor, PrintsWhatIsLeftToIssueAndKeepsAnIssuedPart) {
    add_lines();
    open();
    user.click("Command6");
    EXPECT_EQ(user.message(), (Message{"Gotowe...", "...", 2s}));
    EXPECT_TRUE(prints.last().text.contains("zlecenie nr: 4567-1-P, z dnia: 2026.03.13"));
    EXPECT_TRUE(prints.last().text.contains(part_name(7)));

    change(part, [](Rezerw& row) { row.gotowe = 2; });
    user.click("bc_del");
    EXPECT_EQ(user.message().text, "Tego nie można usunąć - powstały już dokumenty magazynowe");
    user.fill("p_rt", "1");
    user.click("Command6");
    EXPECT_EQ(user.message(), (Message{"Nie ma nic do wydrukowania...", "Nic z tego...", 4s}));
}

TEST_F(OrderEditor, ClosesAndReleasesTheOrderWhenThereIsNoWarehouse) {
    ctx.settings.hox.hox_p[1] = "nowhere";
    open();
    EXPECT_EQ(user.message().title, "Niezdefiniowane położenie systemu WIN_HOX...");
    EXPECT_EQ(user.window(), "");
    EXPECT_EQ(fresh(order).edycja, "");
}

TEST_F(OrderEditor, TakesTheTabletsRecordOnlyWhenItIsNewerThanTheOrder) {
    ctx.change_settings(&Settings::con_par, [&](ConParSettings& link) {
        link.con_lok = 1;
        link.con_pth = site.scratch().native();
    });
    (site.scratch() / "z_004567.zlc").write("TIME_REJ  |2026.03.16 09:00:00\r\nLICZNIK   |120500\r\n");
    open();
    EXPECT_EQ(user.text("pole_licz"), "120500");
    user.fill("pole_licz", "120600");
    user.click("bt_save");
    EXPECT_TRUE((site.scratch() / "u_004567.zlc").is_file());
    open();
    EXPECT_EQ(user.text("pole_licz"), "120600");
}

// The first save lists the open orders for the tablet; a shared folder that is not there is named where it was looked
// for, and the remarks wait in the working folder.
TEST_F(OrderEditor, AMissingSharedFolderIsNamedWhereItWasLookedFor) {
    ctx.change_settings(&Settings::con_par, [&](ConParSettings& link) {
        link.con_lok = 1;
        link.con_pth = "t:\\tablet";
    });
    open(0);
    user.choose("opc_dr", "TAK");
    user.click("bt_save");
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].text, "Folder: " + ctx.path("t:\\tablet").shown() + " nie jest dostępny...");
    EXPECT_TRUE((ctx.data_folder / "doks" / "u_004568.zlc").is_file());
}

TEST_F(OrderEditor, AFailedUploadOfTheRemarksLeavesTheTabletNoOlderOnes) {
    const FtpTestServer server({.read_only = true, .deletes = true});
    ctx.change_settings(&Settings::con_par, [&](ConParSettings& link) {
        link.con_on = 1, link.con_name = server.account().host, link.con_uid = server.account().user;
        link.con_pwd = {server.account().password};
    });
    const Path remarks = server.folder() / "u_004567.zlc";
    remarks.write("TIME_REJ  |2026.03.01 08:00:00\r\nUWAGI     |wymienić klocki\r\n");
    open();
    user.click("bt_save");
    EXPECT_EQ(notices.at(0).title, "Transfer nieudany...");
    EXPECT_FALSE(remarks.exists());
    EXPECT_TRUE((ctx.data_folder / "doks" / "u_004567.zlc").is_file());
}

TEST_F(OrderEditor, ACollectiveOperationHidesItsLinesUntilItIsDeleted) {
    add_lines([](auto& row) { row.ssl = "21-07"; });
    add_labour("###", 40, [](ZlecDod& row) { row.opis_1 = "Mycie"; });
    open();
    user.click("bt_zb");
    user.click_row("Grid1", 1);
    EXPECT_EQ(user.text("pole_cena"), "300.00");
    {
        const auto& lines = user.find<ui::GridView>("Grid2");
        QList<QColor> colours;
        for (int row = 0; row < lines.row_count(); ++row) colours << lines.row_colour(row);
        EXPECT_TRUE(colours.contains(QColor(255, 255, 0)) && colours.contains(QColor(240, 240, 240)))
            << "the selected code's lines are yellow, the others light grey";
    }
    user.click("bt_ustaw");
    EXPECT_EQ(user.message().text, "Musisz określić treść operacji zbiorczej...");
    user.fill("pole_opis_1", "Pakiet olejowy");
    user.fill("pole_cena", "59,99");
    user.click("bt_ustaw");
    EXPECT_TRUE(user.message().text.startsWith("Cena operacji zbiorczej nie może"));
    // The least price is the purchase value of the chosen code, also for a code typed over it.
    user.fill("pole_ssl", "NOWY");
    user.click("bt_ustaw");
    EXPECT_TRUE(user.message().text.startsWith("Cena operacji zbiorczej nie może"));
    user.fill("pole_ssl", "21-07");
    user.fill("pole_cena", "60");
    user.photograph();
    user.click("bt_ustaw");
    EXPECT_EQ(user.message().text, "Status został zmieniony");
    EXPECT_EQ(user.text("lab_cn"), "100.00 zł");
    EXPECT_EQ(user.cell("Grid2", 0, "Wart.real."), "---");

    user.click_row("Grid1", static_cast<int>(user.column("Grid1", "Opis").indexOf("Pakiet olejowy")));
    user.click("bu_del");
    user.answer(true);
    user.answer(false);
    EXPECT_EQ(user.text("lab_cn"), "340.00 zł");
}

TEST_F(OrderEditor, ALineRecodedOutOfACollectiveOperationIsBilledAgain) {
    add_lines([](auto& row) {
        row.ssl = "A";
        row.stat_hd = "HD";
    });
    add_labour("###", 250, [](ZlecDod& row) {
        row.licz_porz = 3;
        row.ssl = "A";
        row.stat_hd = "ZB";
    });
    open();
    user.click("bt_zb");
    user.click_row("Grid2", 2);
    user.fill("pole_ssl", "b");
    user.click("bt_kod");
    EXPECT_EQ(fresh(part).ssl + fresh(part).stat_hd + fresh(labour).stat_hd, "BHD");

    // Removing the collective operation of a code that has no lines changes nothing, and says that it is done.
    user.fill("pole_ssl", "C");
    user.click("bt_ustaw");
    EXPECT_EQ(user.message().text, "Status został zmieniony");
    EXPECT_EQ(table<ZlecDod>().where(&ZlecDod::stat_hd, "ZB").count(), 1);
    user.click("bt_zb");
    user.fill("pole_ssl", "A");
    user.click("bt_ustaw");
    EXPECT_EQ(user.message().title, "Gotowe...");
    EXPECT_EQ(user.text("lab_cn"), "300.00 zł");
}

TEST_F(OrderEditor, TheDamageCodesShowACodeAtItsFullWidth) {
    const QString code(20, u'W');
    add_labour("###", 1234567.89_d, [&](ZlecDod& row) { std::tie(row.opis_1, row.ssl) = std::tuple("Pakiet", code); });
    open();
    user.click("bt_zb");
    for (const char* list : {"Grid1", "Grid2"}) {
        const auto& grid = user.find<ui::GridView>(list);
        EXPECT_GT(grid.cell_rect(0, 0).width(), grid.fontMetrics().horizontalAdvance(code)) << list;
        EXPECT_EQ(user.cell(list, 0, "Kod uszk."), code);
    }
}

// A credit that takes back seven figures, and a collective line of a code at its full width, are shown whole.
TEST_F(OrderEditor, TheDamageCodesShowASevenDigitCreditAndACollectiveLineWhole) {
    const QString code = "KU-2026-ABCDEFGHIJKL";
    add_labour("###", 999999.99_d, [&](ZlecDod& row) {
        std::tie(row.opis_1, row.ssl, row.stat_hd) = std::tuple("Pakiet przeglądowy", code, "ZB");
    });
    add_goods({.index = 7, .book = 10, .available = 10, .retail = 2459999.99_d});
    add_part(7, -5, [](Rezerw& row) { row.cenaz = 2459999.99_d; });
    open();
    user.click("bt_zb");
    EXPECT_EQ(user.text("pole_cena"), "-12299999.95");
    EXPECT_EQ(cut_texts(user.front_form()), QStringList());
    user.close();
}

// The acceptance sums are plain figures, where the editor's own totals group their thousands.
TEST_F(OrderEditor, TheAcceptanceSumsAreNotGroupedAndItsOpenLinesAreGrey) {
    add_labour("rbg", 20, [](ZlecDod& row) {
        std::tie(row.stawka, row.ext_op, row.opis_1) = std::tuple("0", "T", "Naprawa skrzyni biegów");
    });
    open();
    user.click("bt_akcept");
    EXPECT_EQ(user.text("lab_suma"), "Ogółem do akceptacji: 2000.00 zł (netto), w tym akceptacja: 0.00 zł");
    EXPECT_EQ(user.text("lab_brutto"), "Brutto: 2460.00 zł, w tym akceptacja: 0.00 zł");
    EXPECT_EQ(user.find<ui::GridView>("Grid1").row_colour(0), QColor(240, 240, 240));
    EXPECT_EQ(user.cell("Grid1", 0, "Wart.netto ogółem"), "2000.00");
    user.press("Esc");
}

TEST_F(OrderEditor, AcceptedLinesBecomeOrdinaryAfterThePrint) {
    add_lines([](auto& row) { row.ext_op = "T"; });
    add<Prac>([](Prac& row) { std::tie(row.kod, row.imie, row.nazwisko) = std::tuple(3, "Ewa", "Zielińska"); });
    order = change(order, [](Zlecenia& row) { row.mechanik = 3; });
    open();
    EXPECT_EQ(user.text("bt_akcept"), "Do akcept.: 300.00 zł");
    user.click("bt_akcept");
    user.wait(20s);
    EXPECT_EQ(user.window(), "new_zlec");

    user.click("bt_akcept");
    user.click("bt_nie");
    user.click("bt_tak");
    EXPECT_EQ(user.text("lab_brutto"), "Brutto: 369.00 zł, w tym akceptacja: 123.00 zł");
    user.photograph();
    user.wait(20s);
    EXPECT_EQ(user.answer(false).title, "Zaznaczyłeś jakieś pozycje...");
    user.click("bt_druk");
    user.answer(true);
    EXPECT_EQ(prints.layouts(), QStringList{"ztmp_drk"});
    EXPECT_TRUE(prints.last().text.contains(part_name(7) + " 2.00 ")) << prints.last().text;
    // The layout may name the order's barcode as a picture file, which lasts only as long as the print.
    EXPECT_TRUE(prints.last().data.find("zlec_bar"));
    EXPECT_EQ(prints.last().data.text("glob_bar"), "10045671");
    EXPECT_FALSE((ctx.data_folder / "b_004567.jpg").exists());
    EXPECT_EQ(std::tuple(fresh(labour).ext_op, fresh(part).ext_op, fresh(part).doradca), std::tuple("T", "", 1));
    EXPECT_EQ(user.text("bt_akcept"), "Do akcept.: 200.00 zł");
}

TEST_F(OrderEditor, TheDtrFormCompletesTheVinAndIsStoredAtOnce) {
    const QString vin = card.nr_nadwoz;
    change(card, [](Main& row) { row.nr_nadwoz.chop(1); });
    open();
    user.click("ch_dtr");
    user.fill({{"pole_dealer", "pl77"},
               {"dtr_n1", "Kluczyk z pilotem"},
               {"dtr_k1", "A9067600506"},
               {"dtr_i1", "1"},
               {"dtr_nr", "DRT/0412"},
               {"dtr_dok", "DR/BAT 0412"},
               {"dtr_dow", "ABC 123456"},
               {"dtr_opis", "Drugi kluczyk do kompletu"},
               {"dtr_cel", "Zagubiony przez klienta"}});
    user.click("bt_save");
    EXPECT_EQ(user.message().text, "Uzupełnij numer VIN do pełnej długości...");
    EXPECT_EQ(ctx.stored_settings(&Settings::zdrk).zdrk_dealer, "PL77");
    EXPECT_FALSE(user.usable("bt_druk"));
    user.fill("pole_vin", vin);
    user.click("bt_save");
    user.photograph();
    user.click("bt_druk");
    EXPECT_TRUE(prints.last().text.contains("Kluczyk z pilotem A9067600506 1"));
    EXPECT_TRUE(prints.last().text.contains("Opis Drugi kluczyk do kompletu Powód zamówienia, uwagi Zagubiony"));
    EXPECT_EQ(std::tuple(fresh(order).dtr, fresh(order).nr_nadwoz, fresh(card).nr_nadwoz), std::tuple("T", vin, vin));

    user.click("bt_cancel");
    user.click("ch_dtr");
    user.click("bt_save");
    EXPECT_EQ(std::tuple(fresh(order).dtr, fresh(order).dtr_i1), std::tuple("N", 1));
}

// Until the order has its number, the form only hands its values to the editor: a VIN completed there must not reach
// the vehicle's card of an order that may yet be abandoned.
TEST_F(OrderEditor, TheDtrFormOfAnOrderWithoutNumberWritesNothing) {
    change(card, [](Main& row) { row.nr_nadwoz.chop(1); });
    const QString short_vin = fresh(card).nr_nadwoz;
    open(0);
    user.click("ch_dtr");
    user.fill("dtr_nr", "DRT/0413");
    user.click("bt_save");
    EXPECT_EQ(user.message().text, "Uzupełnij numer VIN do pełnej długości...");
    user.fill("pole_vin", short_vin + "7");
    user.click("bt_save");
    EXPECT_FALSE(user.usable("bt_druk"));
    user.click("bt_cancel");
    EXPECT_EQ(fresh(card).nr_nadwoz, short_vin);
    user.click("Command2");
    user.answer(true);
    EXPECT_FALSE(screens::order_editor_is_open(ctx));
    EXPECT_EQ(fresh(card).nr_nadwoz, short_vin);
    EXPECT_FALSE(table<Zlecenia>().where(&Zlecenia::dtr_nr, "DRT/0413").first());
}

// A large site's owner and authorised person are firms with names to the width of the client card, the remarks of
// the form take its full 80 characters, and the VIN, registration and parts their full widths: all of it must be read
// without scrolling.
TEST_F(OrderEditor, TheDtrFormShowsFullWidthNamesAndRemarksWhole) {
    const auto full_width = [](Odbiorcy& row) {
        row.nazwa_1 = "Przedsiębiorstwo Produkcyjno-Handlowo-Usługowe EKO-TRANS-BUD";
        row.nazwa_2 = "Wiśniewski, Kowalczyk i Wspólnicy Spółka Komandytowo-Akcyjna";
        row.nazwa_3 = "05-500 Piaseczno, Zalesie Górne, Wólka Kozodawska-Kolonia II";
        row.nazwa_4 = "ul. Generała Władysława Andersa 128/134 lok.56 klatka B p.12";
    };
    change(client, full_width);
    add_client(777, full_width);
    order = change(order, [](Zlecenia& row) {
        row.dtr_kto = 777;
        std::tie(row.nr_nadwoz, row.nr_rej_pl) = std::tuple("WDB9066331S123456789", "WPI 12345 ABCDE 2026");
        std::tie(row.dtr_nr, row.dtr_dow, row.dtr_dok) = std::tuple("ZAM/2026/9", "ABC 123456-7", "DR/BAU/12345");
        std::tie(row.dtr_n1, row.dtr_k1, row.dtr_i1) = std::tuple("MODUŁ STEROWANIA ABS", "A0004469689-80-XL-PL", 9999);
    });
    change(card, [](Main& row) {
        std::tie(row.nr_nadwoz, row.nr_rej_pl) = std::tuple("WDB9066331S123456789", "WPI 12345 ABCDE");
    });
    open();
    user.click("ch_dtr");
    EXPECT_EQ(cut_texts(user.front_form()), QStringList());
    const QString remark = "WYMIANA WSZYSTKICH MODUŁÓW STERUJĄCYCH WZMACNIACZA I HAMULCA MW-4 WEDŁUG BIULETYNU";
    user.fill({{"dtr_opis", remark.left(80)}, {"dtr_cel", remark.left(80)}});
    for (const char* name : {"dtr_opis", "dtr_cel"}) {
        const auto& field = user.find<QLineEdit>(name);
        EXPECT_LE(field.fontMetrics().horizontalAdvance(field.text()), field.contentsRect().width() - 4) << name;
    }
    for (const char* name : {"pole_wlc_opis", "pole_kto_opis"}) {
        const auto& box = user.find<QPlainTextEdit>(name);
        EXPECT_EQ(box.verticalScrollBar()->maximum() + box.horizontalScrollBar()->maximum(), 0) << name;
    }
    user.photograph("long-names");
}

// An identity document and a vehicle document numbered in capitals to their twelve characters are shown whole.
TEST_F(OrderEditor, TheDtrFormShowsDocumentNumbersInCapitalsWhole) {
    order = change(order, [](Zlecenia& row) {
        std::tie(row.dtr_dow, row.dtr_dok, row.dtr_nr) = std::tuple("MWM MWN 8765", "DRBAUMNOPQRS", "ZAMÓWIENIE");
    });
    open();
    user.click("ch_dtr");
    EXPECT_EQ(cut_texts(user.front_form()), QStringList());
    user.close();
}

}  // namespace vuk::test
