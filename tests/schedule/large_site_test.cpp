// The schedule's windows at a large site's values: a booking whose every text fills its field, on the year's last day.
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include "kit/site/large_site.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/time_bar.h"
#include "schedule/rules/salesmen_day.h"
#include "schema/vuk/crm.h"
#include "schema/vuk/kontakty.h"
#include "schema/vuk/main.h"
#include "schema/vuk/odbiorcy.h"
#include "schema/vuk/schedul.h"
#include "screens/schedule.h"

namespace vuk::test {

namespace {

/// The buttons whose captions are cut: narrower than their captions need.
QStringList cut_buttons(const QWidget& form) {
    QStringList cut;
    for (const QPushButton* button : form.findChildren<QPushButton*>()) {
        if (button->isVisible() && button->width() < button->sizeHint().width()) cut << button->text();
    }
    return cut;
}

struct LargeScheduleSite : LargeSite {
    LargeScheduleSite() {
        // Names as long as the options' fields show them, stored.
        ctx.change_settings(&Settings::grf, [](GrfSettings& grf) {
            for (int place = 1; place <= 22; ++place)
                grf.grf_naz[place] = QString("Stanowisko diagnostyczne nr %1").arg(place, 2, 10, QChar('0'));
            for (int adviser = 1; adviser <= 8; ++adviser)
                grf.grf_dor_names[adviser] = "Małgorzata Wiśniewska-Kowalska";
            grf.grf_ile[1] = 22, grf.grf_dor[1] = 8;
            const QStringList contracts{"Umowa użyczenia pojazdu zastępczego", "Umowa najmu pojazdu zastępczego",
                                        "Umowa użyczenia – likwidacja szkody", "Umowa użyczenia – naprawa gwarancyjna",
                                        "Umowa użyczenia – jazda próbna"};
            for (int contract = 1; contract <= 5; ++contract) grf.grf_um[contract] = contracts[contract - 1];
            grf.grf_um_naz[1] = "UMOWA UŻYCZENIA SAMOCHODU ZASTĘPCZEGO";
            // The wall board's page published to a share of the server, several folders deep.
            grf.grf_pth_html =
                "\\\\SERWER-GLOWNY\\Udostepnione\\Strona internetowa\\Harmonogram warsztatu\\"
                "Grafik serwisu Poznań\\publikacja";  // 102 characters
        });
        add<Odbiorcy>([](Odbiorcy& client) {
            client.kod = 999999;
            client.nazwa_1 = QString("PRZEDSIĘBIORSTWO HANDLOWO-USŁUGOWE AUTO-SERWIS").left(40);
            client.nazwa_2 = "Wielkopolska Spółka Akcyjna";
        });
        add<Main>([](Main& car) {
            car.pozycja = 999999;
            car.nr_rej_pl = "WPR 12345X";
            car.marka = "VOLKSWAGEN SAMOCHODY DOSTAWCZE";
            car.model = "CRAFTER FURGON PODWYŻSZONY";
            car.wersja = "2.0 TDI 177 KM AUTOMAT 4MOTION";
            car.wlasciciel = 999999, car.uzytkownik = 999999;
            car.info = QString("Klient prosi o telefon przed każdą wizytą. ").repeated(6).left(250);
        });
        // A hundred earlier visits of the vehicle, the last with the longest work.
        for (int day = 100; day >= 1; --day) {
            add<Schedul>([&](Schedul& row) {
                row.data = year_end - day, row.godzina = "23:30", row.czas = 9999, row.pracownik = 22;
                row.oznaczenie = "WPR 12345X", row.poj_opis = "VOLKSWAGEN CRAFTER";
                row.opis = day == 1 ? QString("Wymiana sprzęgła i dwumasowego koła zamachowego, ").repeated(5).left(250)
                                    : QString("przegląd");
            });
        }
        add<Schedul>([](Schedul& row) {
            row.wizyta = "202612310000001", row.typ_zap = "P", row.pracownik = 1001;
            row.data = year_end, row.godzina = "07:30", row.czas = 30, row.oznaczenie = "WPR 12345X";
            row.kln_opis = QString("PRZEDSIĘBIORSTWO HANDLOWO-USŁUGOWE AUTO-SERWIS").left(40);
        });
        for (int place = 1; place <= 8; ++place) {
            wide = add<Schedul>([&](Schedul& row) {
                row.wizyta = "202612310000001";
                row.data = year_end, row.godzina = "08:00", row.czas = 600, row.pracownik = place;
                row.klient = 999999, row.pozycja = 999999;
                row.kln_opis = QString("PRZEDSIĘBIORSTWO HANDLOWO-USŁUGOWE AUTO-SERWIS").left(40);
                row.poj_opis = QString("VOLKSWAGEN CRAFTER FURGON PODWYŻSZONY 2.0 TDI").left(40);
                row.opis = QString("Wymiana rozrządu i pompy wody, przegląd okresowy; ").repeated(5).left(250);
                row.uwagi = QString("Klient czeka na miejscu, prosi o telefon. ").repeated(6).left(250);
                row.oznaczenie = "WPR 12345X";
                row.osoba = QString("Wiśniewska-Kowalczyk Małgorzata Przybyszewska-Nowa").left(50);
                row.tel_osoba = "+48 612 345 678 wew. 1234";  // the column's 25 characters
                row.time_rej = DateTime(year_end - 1, 23, 59, 59), row.user_rej = admin_login;
                row.time_upd = DateTime(year_end, 9, 59, 59), row.user_upd = admin_login;
                row.zlecenie = 999999;
                row.time_stamp = "20261230235959";
            });
        }
    }
    Schedul wide;
};

}  // namespace

// Every text of each window shows whole.
TEST_F(LargeScheduleSite, EachWindowShowsAFullWidthBookingWhole) {
    const std::vector<std::pair<QString, ui::Action>> forms{
        {"lista_wizyt", [this] { screens::lista_wizyt(ctx, year_end, "A"); }},
        {"pok_zaps", [this] { screens::pok_zaps(ctx); }},
        {"ask_wiz", [this] { screens::ask_wiz(ctx, "M", year_end, "A"); }},
        {"pok_graf1", [this] { screens::pok_graf1(ctx, wide.recno); }},
        {"pok_rez", [this] { screens::rob_rezerw(ctx, year_end, "A"); }},
        {"pok_stan", [this] { screens::pok_stan(ctx, 8, year_end, "A"); }},
        {"new_wizyt",
         [this] {
             screens::new_wizyt(ctx, {year_end, 8, "08:00", 600, "M", "A"});
         }},
        {"day_inf", [this] { screens::day_inf(ctx, year_end); }},
        {"graf_dnia", [this] { screens::get_stan_day(ctx, year_end, 8); }},
        {"graf_dnia", [this] { screens::get_all_day(ctx, year_end); }},
        {"kalend", [this] { screens::kalend(ctx, {year_end - 89}); }},
        {"vuk_t", [this] { screens::vuk_t(ctx); }},
        {"sched", [this] { screens::main_grafik(ctx, true); }},
        {"move_graf", [this] { screens::move_graf(ctx, wide.recno, {}, "Przenieś", "A"); }},
        // Last, since leaving them takes the stored settings back.
        {"opc_graf", [this] { screens::opc_graf(ctx); }},
        {"umowy", [this] { screens::opc_graf(ctx); }},
        {"opc_graf0", [this] { screens::opc_graf0(ctx); }},
    };
    for (const auto& [form, open] : forms) {
        user.start(open);
        if (form == "pok_zaps") {
            user.type("pole_seek", "wpr");
            user.click_row("Grid1", user.rows("Grid1") - 1);  // the columns grow as the rows come into view
        }
        if (form == "ask_wiz") user.click("bt_all");
        // The telephone fills its stored column, and the card shows all of it.
        if (form == "pok_graf1") {
            EXPECT_EQ(user.text("pole_tel"), wide.tel_osoba);
        }
        if (form == "umowy") user.click("page_umowy");
        if (form == "new_wizyt") {
            user.type("pole_ozn", "wpr");
            user.press("Tab");
            user.type("pole_opis1", wide.opis);
            // The request at its 250 characters: a box of lines needs no scrolling, a line is measured below.
            if (const auto* box = qobject_cast<const QPlainTextEdit*>(&user.find<QWidget>("pole_opis1"))) {
                EXPECT_EQ(box->verticalScrollBar()->maximum(), 0);
            }
        }
        if (form == "pok_rez") {
            // The workstations' rows, 22 in the plan's height: each title and its hours whole.
            for (int row = 1; row <= 22; ++row) {
                const auto& bar = user.find<ui::TimeBar>(QString("sh_mech%1").arg(row));
                EXPECT_TRUE(bar.isVisible() && bar.heading_whole()) << row;
            }
        }
        EXPECT_EQ(user.window(), form == "umowy" ? "opc_graf" : form);
        SCOPED_TRACE(form.toStdString());
        expect_whole(user.front_form());
        // The move picker's squares are 30 pixels each, a name in them cut; its tooltip holds it whole.
        if (form != "move_graf") {
            EXPECT_EQ(cut_buttons(user.front_form()), QStringList());
        }
        user.photograph("full-width");
        user.close();
    }
}

// Names, advisers and status captions in capitals at a large site's lengths, and photos on the server's share: both
// options forms show each whole, on every schedule's page.
TEST_F(LargeScheduleSite, TheOptionsFormsShowNamesInCapitalsWhole) {
    ctx.change_settings(&Settings::grf, [](GrfSettings& grf) {
        for (int place = 1; place <= 88; ++place)
            grf.grf_naz[place] = QString("STANOWISKO DIAGNOSTYCZNE NR %1").arg(place % 100, 2, 10, QChar('0'));
        for (int adviser = 1; adviser <= 32; ++adviser) {
            grf.grf_dor_names[adviser] = "MAŁGORZATA WIŚNIEWSKA-KOWALSKA";
            grf.grf_pdor[adviser] = "\\\\SERWER-GLOWNY\\Udostepnione\\Zdjecia\\Wisniewska.jpg";  // 51 characters
        }
        for (int s = 1; s <= 4; ++s) {
            grf.grf_ile[s] = 22, grf.grf_dor[s] = 8;
            for (int status = 0; status <= 3; ++status) grf.grf_c[s][status] = "KLIENT OCZEKUJE W RECEPCJI";
        }
    });
    for (const QString page : {"page_a", "page_d"}) {
        SCOPED_TRACE(page.toStdString());
        user.start([this] { screens::opc_graf(ctx); });
        user.click(page);
        expect_whole(user.front_form());
        user.photograph("capitals-" + page);
        user.close();
    }
    user.start([this] { screens::opc_graf0(ctx); });
    expect_whole(user.front_form());
    user.photograph("capitals");
    user.close();
}

// The salesmen's tasks of schedule D, each text at its field's width: the grid shows every one whole.
TEST_F(LargeScheduleSite, TheSalesmensTasksShowWhole) {
    ctx.glob_sys = "JAQ";
    ctx.change_settings(&Settings::grf, [](GrfSettings& grf) {
        grf.grf_graf = "DOR";
        grf.grf_dor[4] = 8;
        for (int slot = 25; slot <= 32; ++slot) grf.grf_dor_names[slot] = "Małgorzata Wiśniewska-Kowalska";
        for (int slot = 25; slot <= 32; ++slot) grf.grf_donr[slot] = slot;
    });
    const auto tasks = schedule::sales_tasks(ctx);
    ASSERT_TRUE(tasks);
    for (int salesman = 25; salesman <= 32; ++salesman) {
        Crm task;
        fill_to_widths(task);
        task.status = "NEW", task.przeznacz = "ALL", task.pracownik = salesman;
        task.termin = year_end, task.termin_g = "21:00", task.czas = 600;
        task.kontrahent = 999999, task.typ_kontr = "O";
        insert(*tasks, task);
    }
    user.start([this] { screens::rob_rezerw(ctx, year_end, "D"); });
    ASSERT_EQ(user.title(), "Grafik [D] - rezerwacje - sprzedawcy (salon)");
    EXPECT_EQ(user.rows("Grid1"), 8);
    expect_whole(user.front_form());
    user.photograph("sprzedawcy-full-width");
}

// Five clients whose short names fill the field, offered by one search: each choice and the client found show whole.
TEST_F(LargeScheduleSite, TheSearchsChoiceAndTheClientFoundShowWhole) {
    for (int code = 999991; code <= 999995; ++code) {
        add<Odbiorcy>([&](Odbiorcy& client) {
            client.kod = code;
            client.nazwa = filled("WIELKOPOLSKIE CENTRUM MOTORYZACJI", 25);
        });
        add<Main>([&](Main& car) { car.pozycja = code, car.nr_rej_pl = "PO " + str(code), car.wlasciciel = code; });
    }
    set_rights("R");
    user.start([this] { screens::main_grafik(ctx, true); });
    user.type("pole_szukaj", "po 99999");
    user.click("bt_szukaj");
    ASSERT_EQ(user.text("odb_5"), "odbiorca: WIELKOPOLSKIE CENTRUM MOT");
    EXPECT_EQ(cut_texts(user.front_form()), QStringList());
    user.photograph("wybor-full-width");
    user.click("wyb_5");
    ASSERT_EQ(user.text("pole_info"), " - odbiorca: [999995] WIELKOPOLSKIE CENTRUM MOT");
    user.photograph("klient-full-width");
    user.press("Esc");
    user.type("pole_szukaj", "999995");
    user.click("bt_szukaj");
    ASSERT_EQ(user.text("pole_info"), "Kontrahent nr: 999995 - odbiorca: [999995] WIELKOPOLSKIE CENTRUM MOT");
    EXPECT_EQ(cut_texts(user.front_form()), QStringList());
}

// A booking of a large site's client, in capitals, each text whole.
TEST_F(LargeScheduleSite, TheBookingFormShowsAClientAndAContactInCapitalsWhole) {
    add<Odbiorcy>([](Odbiorcy& client) {
        client.kod = 888888;
        client.nazwa_1 = filled("PRZEDSIĘBIORSTWO HANDLOWO-USŁUGOWE AUTO-SERWIS WIELKOPOLSKA", 40);
        client.nazwa_2 = filled("WIELKOPOLSKA SPÓŁKA AKCYJNA ODDZIAŁ W POZNANIU", 40);
        client.vip = 1, client.test_2 = "2";
    });
    for (int car = 0; car < 2; ++car)
        add<Main>([&](Main& row) {
            row.pozycja = 888880 + car;
            row.nr_rej_pl = filled(QString("WWWWWWWWWWWWWWWWWWW%1").arg(car), 20);
            row.nr_nadwoz = filled(QString("WWWWWWWWWWWWWWWWWWW%1").arg(car), 20);
            row.marka = "VOLKSWAGEN SAMOCHODY DOSTAWCZE";
            row.model = "CRAFTER FURGON PODWYŻSZONY";
            row.wersja = "2.0 TDI 177 KM AUTOMAT 4MOTION";
            row.wlasciciel = 888888, row.uzytkownik = 888888;
        });
    // A client of two full name lines, his two vehicles in the grid, a contact of the column's width in capitals and
    // a duration of seven digits.
    user.start([this] { screens::new_wizyt(ctx, {year_end, 0, "00:00", 0, "M", "A"}); });
    user.click("bt_h21");
    user.type("pole_czas", "9999999");
    user.type("pole_klient", "888888");
    user.type("pole_osoba", filled("WIŚNIEWSKA-KOWALCZYK MAŁGORZATA PRZYBYSZEWSKA-NOWA", 50));
    user.type("pole_tel", "+48 612 345 678 wew. 1234");
    expect_whole(user.front_form());
    EXPECT_EQ(scrolling_boxes(user.front_form()), QStringList());
    user.photograph("capitals");
    user.close();

    // An adviser's reception with a typed code of fifteen digits.
    user.start([this] { screens::new_wizyt(ctx, {year_end, 1008, "21:40", 9999999, "D", "D"}); });
    user.click("ch_in");
    user.type("pole_kod", "999999999999999");
    expect_whole(user.front_form());
    user.photograph("advisers-capitals");
    user.close();
}

// The visit card of a large site's booking, each text whole.
TEST_F(LargeScheduleSite, TheVisitCardShowsALateOrderAndEightAdvisersWhole) {
    // Status captions at their width, the workstation's replacement car at its registration's width, and an open
    // order whose delay and deadline make the longest state line.
    ctx.change_settings(&Settings::grf, [](GrfSettings& grf) {
        for (int s = 1; s <= 4; ++s)
            for (int c = 0; c <= 3; ++c) grf.grf_c[s][c] = filled("KLIENT OCZEKUJE W RECEPCJI NA ZWROT", 30);
        grf.grf_aut[1] = "N";
        grf.grf_nrp[8] = 999999;
        grf.grf_rej[8] = filled("WPR 12345X POJAZD ZASTĘPCZY KLASY WYŻSZEJ WIELKOPOLSKA POZN", 60);
        grf.grf_ops[8] = filled("VOLKSWAGEN CRAFTER FURGON", 60);
    });
    add<Zlecenia>([](Zlecenia& order) {
        order.pozycja = 999998, order.zlecenie = 999999, order.status = "N", order.stat_obs = "O";
        order.data_start = Date(2026, 1, 1), order.godz_start = "06:00";
        order.opoznienie = *Decimal::parse(u"99999.99");
        order.termin = Date(2016, 1, 1), order.termin_g = "06:00";
        order.data_przyj = Date(2026, 12, 31), order.godz_przyj = "23:59";
        order.typ_zlec = "G", order.licznik = 9999999;
    });
    add<Main>([](Main& car) {
        car.pozycja = 999998;
        car.nr_nadwoz = "WVWZZZ3CZWE123456789";
        car.dat_rej_pl = Date(2026, 12, 31);
    });
    change(wide, [](Schedul& row) { row.czas = 99999, row.godzina = "23:59", row.pozycja = 999998; });
    user.start([this] { screens::pok_graf1(ctx, wide.recno); });
    EXPECT_TRUE(user.text("lab_stan").contains("(96412.0 godz.)"));
    EXPECT_EQ(user.text("lab_zast"), "kod: [999999] " + ctx.settings.grf.grf_rej[8].trimmed());
    expect_whole(user.front_form());
    EXPECT_EQ(scrolling_boxes(user.front_form()), QStringList());
    user.photograph("late-order");
    user.close();
    // An adviser's row: the eight advisers of the schedule, each of a full-width name, to move the booking to.
    const Schedul adviser = add<Schedul>([&](Schedul& row) {
        row = wide;
        row.recno = 0, row.pracownik = 1008, row.typ_zap = "W", row.zlecenie = 0;
    });
    SCOPED_TRACE("adviser");
    user.start([this, adviser] { screens::pok_graf1(ctx, adviser.recno); });
    expect_whole(user.front_form());
    EXPECT_EQ(cut_buttons(user.front_form()), QStringList());
    user.photograph("eight-advisers");
    user.close();
}

// A client of two full name lines in capitals, and his contact person with every text at its width.
TEST_F(LargeScheduleSite, TheVisitCardShowsAClientAndHisContactInCapitalsWhole) {
    add<Odbiorcy>([](Odbiorcy& client) {
        client.kod = 888888;
        client.nazwa_1 = filled("PRZEDSIĘBIORSTWO HANDLOWO-USŁUGOWE AUTO-SERWIS WIELKOPOLSKA", 40);
        client.nazwa_2 = filled("WIELKOPOLSKA SPÓŁKA AKCYJNA ODDZIAŁ W POZNANIU", 40);
        client.vip = -1, client.test_2 = "2";
    });
    add<Kontakty>([](Kontakty& person) {
        LargeSite::fill_to_widths(person, "PRZEDSIĘBIORSTWO HANDLOWO-USŁUGOWE AUTO-SERWIS WIELKOPOLSKA WIŚNIEWSKI ");
        person.rodzaj = "O", person.kod = 888888, person.time_rej = DateTime(Date(2026, 12, 30), 23, 59, 59);
        person.pj_dat = year_end, person.dw_dat = year_end;
    });
    change(wide, [](Schedul& row) { row.klient = 888888; });
    user.start([this] { screens::pok_graf1(ctx, wide.recno); });
    EXPECT_EQ(user.text("lab_vip"), "blokada");
    EXPECT_EQ(user.text("pole_nazwisko"), filled("PRZEDSIĘBIORSTWO HANDLOWO-USŁUGOWE", 30));
    expect_whole(user.front_form());
    EXPECT_EQ(scrolling_boxes(user.front_form()), QStringList());
    user.photograph("client-capitals");
    user.close();
}

}  // namespace vuk::test
