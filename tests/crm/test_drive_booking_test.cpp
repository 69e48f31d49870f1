#include "crm/rules/test_drive_booking.h"
#include "crm/adviser.h"

#include <QApplication>

#include "kit/site/screen_test.h"
#include "lib/codes.h"
#include "lib/settings/settings.h"
#include "platform/ui/time_bar.h"
#include "schema/jaq/crm.h"
#include "schema/jaq/odbiorcy.h"
#include "schema/jaq/pojazdy.h"
#include "schema/jaq/schedul.h"
#include "schema/vuk/kontakty.h"
#include "screens/jaq.h"
#include "screens/schedule.h"

namespace vuk::test {

namespace {

struct DriveBookingTest : ScreenTest {
    DriveBookingTest() {
        ctx.glob_sys = "JAQ";
        ctx.clock.set(DateTime(Date(2026, 5, 12), 10, 30));
        log_in_adviser(ctx.user);
        ctx.settings.grf.grf_nrp[1] = 0;
        ctx.settings.grf.grf_nrp[2] = 44, ctx.settings.grf.grf_nrp[3] = 45;
        for (const auto& [number, model] : std::vector<std::pair<int, QString>>{{44, "Corsa"}, {45, "Astra"}}) {
            jaq::Pojazdy car;
            car.pozycja = number, car.marka = "Opel", car.model = model;
            insert(car);
        }
    }
    crm::DriveBooking drive(const QString& start, int minutes) const {
        crm::DriveBooking booking;
        booking.day = Date(2026, 5, 14), booking.start = start, booking.minutes = minutes;
        booking.positions = {2}, booking.employee = 7, booking.employee_name = "Ewa Lis";
        booking.booking_code = "2026051237800";
        return booking;
    }
    std::vector<jaq::Schedul> rows() const { return ctx.jaq()->table<jaq::Schedul>().all(); }
    std::vector<jaq::Crm> tasks() const { return ctx.jaq()->table<jaq::Crm>().all(); }
};

QString pieces(const QString& start, int minutes) {
    QStringList shown;
    for (const auto& piece : crm::drive_pieces(Date(2026, 5, 14), start, minutes)) {
        shown << piece.start + "/" + QString::number(piece.minutes);
    }
    return shown.join(' ');
}

}  // namespace

TEST(DrivePieces, KeepEachDayWithinTheSchedulesHours) {
    EXPECT_EQ(pieces("10:00", 60), "10:00/60");
    EXPECT_EQ(pieces("10:00", 1440), "10:00/720 06:00/240");
    EXPECT_EQ(pieces("20:00", 720), "20:00/120 06:00/120");
    EXPECT_EQ(pieces("10:00", 3 * 1440), "10:00/720 06:00/960 06:00/960 06:00/240");
    EXPECT_EQ(pieces("21:30", 60), "21:30/30");
    EXPECT_EQ(pieces("21:00", 480), "21:00/60 06:00/5");
    EXPECT_EQ(pieces("22:00", 30), "22:00/5");
}

// Several marked places each book their own vehicle: rows and tasks written with vehicle 0 and no description would
// lose which vehicle each place booked (an obvious fault), and the warning about unset vehicles would then be untrue.
TEST_F(DriveBookingTest, EachMarkedVehicleGetsItsOwnRowsAndTask) {
    crm::DriveBooking booking = drive("10:00", 1440);
    booking.positions = {2, 3};
    booking.confirm = true, booking.client = 5, booking.client_description = "Nowak Jan";
    EXPECT_FALSE(crm::lacks_vehicle(ctx, booking));
    EXPECT_EQ(crm::save_drive(ctx, booking), 2);
    const auto written = rows();
    ASSERT_EQ(written.size(), 4u);
    EXPECT_EQ(written[0].pozycja * 100 + written[0].pracownik, 4402);
    EXPECT_EQ(written[2].pozycja * 100 + written[2].pracownik, 4503);
    EXPECT_EQ(written[3].poj_opis + "|" + written[3].godzina + "|" + written[3].crm, "Opel Astra|06:00|T");
    const auto noted = tasks();
    ASSERT_EQ(noted.size(), 3u);
    EXPECT_EQ(noted[0].tresc, "Jazda testowa od: 2026.05.14  10:00 do: 2026.05.15 10:00\rOpel Corsa");
    EXPECT_EQ(noted[1].tresc, "Jazda testowa od: 2026.05.14  10:00 do: 2026.05.15 10:00\rOpel Astra");
    EXPECT_EQ(noted[0].status + noted[0].kat_opis + QString::number(noted[0].sub_kat), "NEWjazda testowa1");
    EXPECT_EQ(noted[2].kat_opis + "|" + noted[2].termin.text() + " " + noted[2].termin_g + "|" + noted[2].prac_opis,
              "jazda testowa - potwierdzenie|2026.05.13 10:00|Lis Ewa");
}

TEST_F(DriveBookingTest, NothingIsWrittenWithoutASensibleStartOrAVehicle) {
    EXPECT_THROW(crm::save_drive(ctx, drive("10:00", 0)), Refusal);
    EXPECT_THROW(crm::save_drive(ctx, drive("10:00", 100000)), Refusal);
    EXPECT_EQ(crm::save_drive(ctx, drive("00:00", 60)), 0);
    crm::DriveBooking none = drive("10:00", 60);
    none.positions.clear();
    EXPECT_EQ(crm::save_drive(ctx, none), 0);
    crm::DriveBooking empty_place = drive("10:00", 60);
    empty_place.positions = {1, 2};
    EXPECT_TRUE(crm::lacks_vehicle(ctx, empty_place));
    EXPECT_TRUE(rows().empty() && tasks().empty());

    crm::DriveBooking past = drive("09:00", 30);
    past.day = Date(2026, 5, 12);
    crm::save_drive(ctx, past);
    EXPECT_EQ(tasks().at(0).status, "OLD");
}

TEST_F(DriveBookingTest, TheFormBooksTheMarkedVehicleAndTakesATimeFromTheDayViews) {
    user.start([this] { screens::new_jazd(ctx, Date(2026, 5, 14), 2, "10:00", 60); });
    EXPECT_EQ(user.text("pole_poz"), "44");
    EXPECT_FALSE(user.checked("ch_potw"));  // two days ahead only
    user.click("bt_poj3");                  // a left click marks one alone
    EXPECT_EQ(user.text("pole_poz"), "45");
    // Marks and markers in the very colours given, not the style's shades.
    EXPECT_EQ(user.face("bt_poj3"), QColor(0, 255, 0));
    EXPECT_EQ(user.face("bt_poj2"), QColor(224, 223, 227));
    user.click("bt_znB");
    EXPECT_EQ(user.face("bt_znB"), QColor(255, 0, 0));
    EXPECT_EQ(user.face("bt_znA"), QColor(192, 192, 192));
    user.right_click("bt_poj2");  // a right click adds another
    EXPECT_EQ(user.text("pole_poz"), "");
    EXPECT_TRUE(screens::offer_time_to_test_drive(ctx, Date(2026, 5, 15), "12:00", 90));
    EXPECT_EQ(user.text("pole_godzina") + "|" + user.text("pole_czas"), "12:00|90");
    user.photograph();
    user.click("bt_zap");
    EXPECT_FALSE(user.is_open("new_jazd"));
    const auto written = rows();
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(written[0].data, Date(2026, 5, 15));
    EXPECT_EQ(tasks().size(), 2u);
}

namespace {

/// The user comes back to the open window of that name from another one.
void come_back_to(const QString& name) {
    QApplication::setActiveWindow(nullptr);
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == name && window->isVisible()) QApplication::setActiveWindow(window);
    }
}

}  // namespace

TEST_F(DriveBookingTest, TheBookingFollowsTheSchedulesDayAndTurnsTheReservationsViewToIt) {
    user.start([this] { screens::rob_rezerw(ctx, Date(2026, 5, 14), "A"); });
    user.start([this] { screens::new_jazd(ctx, Date(2026, 5, 14)); });
    EXPECT_EQ(ctx.glob_data_sc, Date(2026, 5, 14));
    ctx.glob_data_sc = Date(2026, 5, 16);  // a schedule view turned to another day meanwhile
    come_back_to("new_jazd");
    EXPECT_EQ(user.text("lab_data"), "2026.05.16");

    user.click("lab_data");  // today, in the reservations view too
    EXPECT_EQ(user.text("lab_data"), "2026.05.12");
    EXPECT_TRUE(user.text("lab_day").contains("2026.05.12")) << user.text("lab_day").toStdString();
    come_back_to("new_jazd");
    EXPECT_EQ(user.text("lab_data"), "2026.05.12");

    user.click("bt_poj2");
    EXPECT_TRUE(screens::offer_time_to_test_drive(ctx, Date(2026, 5, 15), "10:00", 60));
    user.click("bt_zap");
    EXPECT_FALSE(user.is_open("new_jazd"));
    EXPECT_TRUE(user.text("lab_day").contains("2026.05.15")) << user.text("lab_day").toStdString();
}

TEST_F(DriveBookingTest, OneMarkedVehicleOpensItsDayWhereTheStartIsPointedAt) {
    user.start([this] { screens::new_jazd(ctx, Date(2026, 5, 14)); });
    EXPECT_FALSE(user.usable("bt_prop"));
    user.click("bt_poj2");
    EXPECT_TRUE(user.usable("bt_prop"));
    EXPECT_FALSE(user.is_open("pok_stan"));  // no length yet
    user.right_click("bt_poj3");
    EXPECT_FALSE(user.usable("bt_prop"));  // two vehicles
    user.click("bt_poj3");                 // unmarks that one alone
    EXPECT_EQ(user.text("pole_poz"), "44");

    // With a length, marking one vehicle opens its day and proposes the start last taken in such a day.
    user.click("bt_odz");
    user.click("bt_c1");
    ctx.glob_czas = "14:20";
    user.click("bt_poj3");
    EXPECT_TRUE(user.is_open("pok_stan"));
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == "pok_stan" && window->isVisible()) {
            EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));  // not beneath the booking
        }
    }
    EXPECT_EQ(user.text("pole_godzina") + "|" + user.text("pole_czas"), "14:20|60");
    user.switch_to("new_jazd");
    user.click("bt_prop");  // "wskaż" forgets that start before opening the day
    EXPECT_EQ(ctx.glob_czas, "00:00");
    EXPECT_TRUE(user.is_open("pok_stan"));

    // Each marking opens a day of its own, beside those still open.
    const auto open_days = [] {
        int count = 0;
        for (QWidget* window : QApplication::topLevelWidgets())
            count += window->objectName() == "pok_stan" && window->isVisible();
        return count;
    };
    const int before = open_days();
    user.switch_to("new_jazd");
    user.click("bt_poj2");
    EXPECT_EQ(open_days(), before + 1);
}

TEST_F(DriveBookingTest, TheStatusIsColouredAndACancelledContactListChangesNothing) {
    jaq::Odbiorcy client;
    client.kod = 5, client.kart_cent = 50, client.nazwisko = "Nowak", client.imie = "Jan";
    insert(client);
    user.start([this] { screens::new_jazd(ctx, Date(2026, 5, 14)); });
    const auto status_colour = [this] {
        const QWidget& field = user.find<QWidget>("pole_typ");
        return field.palette().color(field.backgroundRole());
    };
    EXPECT_EQ(status_colour(), QColor(245, 222, 179));
    for (const auto& [status, colour] : std::vector<std::pair<QString, QColor>>{{"1", QColor(250, 128, 114)},
                                                                                {"2", QColor(143, 188, 143)},
                                                                                {"3", QColor(255, 165, 0)},
                                                                                {"0", QColor(245, 222, 179)}}) {
        user.click("bt_st" + status);
        EXPECT_EQ(status_colour(), colour) << status.toStdString();
    }

    user.fill("pole_kod", "5");
    user.type("pole_osoba", "Nowak Anna");
    user.type("pole_tel", "600 100 200");
    user.click("bt_kntk");
    EXPECT_EQ(user.window(), "get_ktnt");
    user.press("Esc");
    // Leaving the list without a choice keeps the typed phone: emptying it would lose what was typed (an obvious
    // fault).
    EXPECT_EQ(user.text("pole_osoba") + "|" + user.text("pole_tel"), "Nowak Anna|600 100 200");

    // A person chosen from the list leaves her mark on the booking only while she stays the contact.
    add<Kontakty>([](auto& person) {
        person.rodzaj = "O", person.kod = 50, person.imie = "Olga", person.nazwisko = "Nowak", person.komorka = "601";
        person.time_rej = DateTime(Date(2026, 4, 2), 9, 15);
    });
    user.click("bt_kntk");
    user.click("bt_ok");
    EXPECT_EQ(user.text("pole_osoba") + "|" + user.text("pole_tel"), "Nowak Olga|601");
    jaq::Odbiorcy other;
    other.kod = 6, other.nazwisko = "Lis", other.nazwisko2 = "Lis", other.imie2 = "Ewa";
    insert(other);
    user.fill("pole_kod", "6");
    EXPECT_EQ(user.text("pole_osoba"), "Lis Ewa");

    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == "new_jazd") {
            EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        }
    }
    user.photograph();
    user.click("bt_poj2");
    user.click("bt_h10");
    user.click("bt_c1");
    user.click("bt_zap");
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_EQ(rows()[0].osoba + "|" + rows()[0].oznaczenie, "Lis Ewa|");
}

TEST_F(DriveBookingTest, WithoutAVehicleTheWarningsComeBeforeTheStartsRefusal) {
    ctx.user.has_prac = 0;
    user.start([this] { screens::new_jazd(ctx, Date(2026, 5, 15), 0, "00:00", 60); });
    EXPECT_EQ(user.title(), "Nowa rezerwacja terminu jazdy testowej");  // no day shown for nobody
    EXPECT_TRUE(user.checked("ch_potw"));                               // three days ahead
    EXPECT_TRUE(user.find<QWidget>("ch_potw").font().bold());
    EXPECT_TRUE(user.find<QWidget>("bt_poj2").toolTip().contains(">" + user.text("bt_poj2") + "<"));
    user.click("bt_zap");
    EXPECT_EQ(user.messages(),
              (QStringList{"Zapis niekompletny, należy w 'opcjach grafika' określić ID pojazdów testowych...",
                           "Zapis niekompletny, należy zdefiniować pracowników i wskazać wykonującego jazdę...",
                           "Podaj rozsądną godzinę planowanej jazdy..."}));
    EXPECT_TRUE(user.is_open("new_jazd"));
}

// The booking shows the responsible person's day as a bar that only tells: a click on it picks no start, and the
// entry forms' list of the day's tasks is not there.
TEST_F(DriveBookingTest, TheDayBarOnlyTellsAndTakesNoStart) {
    jaq::Crm call;
    call.status = "NEW", call.pracownik = 7, call.termin = Date(2026, 5, 12), call.termin_g = "09:00";
    call.czas = 30, call.tresc = "telefon do klienta";
    insert(call);
    user.start([this] { screens::new_jazd(ctx, Date(2026, 5, 12), 0, "10:00", 60); });
    const auto& bar = user.find<ui::TimeBar>("sh_bar");
    ASSERT_EQ(bar.day().spans.size(), 1u);
    EXPECT_EQ(bar.day().spans[0].tooltip, "\n09:00   Planowany czas: 30 min  tj.do: 09:30\n\n---\n");
    user.hover("sh_bar", bar.point_of(12 * 60));
    EXPECT_FALSE(bar.pointed_time_shown());
    user.click_at("sh_bar", bar.point_of(12 * 60));
    EXPECT_EQ(user.text("pole_godzina"), "10:00");
    EXPECT_FALSE(user.visible("Grid2"));
    EXPECT_FALSE(user.visible("pole_det"));
    user.click("bt_cancel");
}

// What is typed into the client, contact and description boxes goes into the schedule row as it is, so a box takes
// no more than the row's column holds.
TEST_F(DriveBookingTest, TheTextBoxesTakeNoMoreThanTheScheduleRowHolds) {
    user.start([this] { screens::new_jazd(ctx, Date(2026, 5, 14), 2, "10:00", 60); });
    for (const auto& [box, width] : std::vector<std::pair<QString, int>>{
             {"pole_kln_opis", 40}, {"pole_osoba", 50}, {"pole_tel", 25}, {"pole_opis1", 250}}) {
        user.type(box, QString(300, u'Ż'));
        EXPECT_EQ(user.text(box).size(), width) << box.toStdString();
    }
    user.click("bt_zap");
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_EQ(rows()[0].kln_opis, QString(40, u'Ż'));
    EXPECT_EQ(rows()[0].opis, QString(250, u'Ż'));
}

}  // namespace vuk::test

namespace vuk::test {

// A vehicle whose make, model and version fill their columns, with a long class text, is shown whole.
TEST_F(DriveBookingTest, AFullWidthVehicleAndItsClassAreShownWhole) {
    ctx.settings.grf.grf_nrp[2] = 999999;
    ctx.settings.klasc.kls_[1] = "PRE KLIENT PREMIUM FLOTOWY";
    jaq::Pojazdy car;
    car.pozycja = 999999, car.marka = QString("MERCEDES-BENZ ").repeated(2).left(20);
    car.model = QString("SPRINTER FURGON ").repeated(2).left(20);
    car.wersja = QString("316 CDI 2.2 163KM 4X4 AUTOMATYCZNA DŁUGI ").left(40), car.klasa = "PRE";
    insert(car);
    user.start([this] { screens::new_jazd(ctx, Date(2026, 12, 31), 2, "21:30", 90); });
    EXPECT_EQ(user.text("pole_poz"), "999999");
    EXPECT_EQ(user.text("pole_klasa"), "PRE KLIENT PREMIUM FLOTOWY");
    EXPECT_EQ(cut_texts(user.front_form()), QStringList());
}

}  // namespace vuk::test
