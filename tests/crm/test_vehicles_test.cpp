/*
 * Checks the day view of vehicles and their bookings, both through the crm rules and through the
 * poj_graf form. The fixture puts vehicle 44 on places 2 and 5 and writes bookings for place 2, so
 * the tests read bars from places[1] or the form's sh_2. Data runs from inserted rows to spans
 * with colours, tooltips and tags, and then to hit tests and painted pixels on the bar. Settings
 * and rows have to be in place before the form opens; later changes are expected to show only
 * after its window is activated again.
 */
#include "crm/rules/test_vehicles.h"
#include "crm/adviser.h"

#include <QApplication>

#include "kit/site/screen_test.h"
#include "lib/codes.h"
#include "platform/ui/time_bar.h"
#include "schema/jaq/crm.h"
#include "schema/jaq/pojazdy.h"
#include "schema/jaq/schedul.h"
#include "schema/vuk/kody.h"
#include "screens/jaq.h"

namespace vuk::test {

namespace {

// Place numbers count from 1 while the vector from crm::test_vehicles counts from 0, so grf_nrp[2]
// and grf_nrp[5] are read back as places[1] and places[4].
struct TestVehicles : ScreenTest {
    TestVehicles() {
        ctx.glob_sys = "JAQ";
        ctx.settings.grf.grf_nrp[1] = 0;
        ctx.settings.grf.grf_nrp[2] = ctx.settings.grf.grf_nrp[5] = 44;
        jaq::Pojazdy car;
        car.pozycja = 44, car.marka = "Opel", car.model = "Corsa", car.wersja = "1.2";
        insert(car);
        add<Kody>(adviser_row);
    }
    // Inserts a booking for place 2 on the fixture's day and returns the stored row. The row is
    // tied to its place by pracownik; pozycja is left unset.
    jaq::Schedul booking(const QString& start, int minutes, const QString& visit = {}, bool cancelled = false,
                         int vip = 0) {
        jaq::Schedul row;
        row.data = day, row.pracownik = 2, row.godzina = start, row.czas = minutes, row.opis = "Jazda testowa";
        row.wizyta = visit, row.oznaczenie = "2026051210", row.user_rej = "EWA", row.vip = vip;
        row.time_rej = DateTime(Date(2026, 5, 10), 9);
        // A filled time_sks is what marks the booking as cancelled.
        if (cancelled) row.time_sks = DateTime(Date(2026, 5, 11), 8);
        return insert(row);
    }
    Date day{2026, 5, 12};
};

}  // namespace

// Four bookings are written but three spans are expected, because the cancelled 12:00 one drops
// out. The spans come in order of start, not of insertion: 05:00, 15:00, 21:30.
TEST_F(TestVehicles, EachPlaceShowsItsVehicleAndTheDaysBookingsThatStand) {
    booking("05:00", 180);
    booking("21:30", 120);
    booking("12:00", 30, {}, true);
    booking("15:00", 30, {}, false, 1);
    const auto places = crm::test_vehicles(ctx, day);
    ASSERT_EQ(places.size(), 22u);
    EXPECT_EQ(places[0].vehicle, 0);
    // Both places are checked in one number: 44 * 100 + 44 = 4444.
    EXPECT_EQ(places[1].vehicle * 100 + places[4].vehicle, 4444);
    EXPECT_EQ(places[1].description, "Corsa 1.2");
    ASSERT_EQ(places[1].bar.spans.size(), 3u);
    EXPECT_EQ(places[1].bar.spans[0].shadow, QColor(128, 128, 128));
    EXPECT_EQ(places[1].bar.spans[1].shadow, QColor(0, 0, 255));  // a VIP's
    const QStringList tip = places[1].bar.spans[2].tooltip.split(u'\r');
    EXPECT_EQ(tip[0], "Opel Corsa 1.2");
    EXPECT_EQ(tip[2], "21:30   2026051210   Planowany czas: 2.0 godz.  tj.do: 23:30");
    EXPECT_TRUE(tip.contains("Zarejestrowano: 2026.05.10 09:00:00  Ewa Lis"));
    ctx.glob_sys = "VUK";  // the workshop's bookings tell their order's due date instead of the client
    const QStringList workshop = crm::booking_tooltip(ctx, booking("09:00", 30), 44).split(u'\r');
    // The vehicle line stays empty under this system although vehicle 44 is passed in.
    EXPECT_EQ(workshop[0], "");
    EXPECT_EQ(workshop[5], "Termin wydania: niezdefiniowany");
}

// The link from booking to task is the visit code in wizyta. The booking without a visit keeps the
// default colour even though a task exists that day.
TEST_F(TestVehicles, ABookingTakesTheColourOfItsVisitsFirstTask) {
    const jaq::Schedul plain = booking("10:00", 30);
    const jaq::Schedul taken = booking("11:00", 30, "2026051200001");
    jaq::Crm task;
    task.status = "AKT", task.wizyta = "2026051200001", task.time_rej = DateTime(day, 8);
    insert(task);
    EXPECT_EQ(crm::booking_colour(ctx, plain), QColor(245, 222, 179));
    EXPECT_EQ(crm::booking_colour(ctx, taken), QColor(255, 128, 0));
}

TEST_F(TestVehicles, ABookingsBarCarriesItsTagAndItsDescription) {
    booking("08:00", 30);
    // The spaces around the description are there on purpose: the span's comment is expected
    // trimmed.
    const jaq::Schedul drive = change(booking("10:00", 90), [](jaq::Schedul& row) {
        row.opis = "  Jazda testowa - klient z salonu  ", row.klient = 123, row.kln_opis = "Kowalski Jan";
    });
    user.start([&] { screens::poj_graf(ctx, day); });
    const auto& bar = user.find<ui::TimeBar>("sh_2");
    ASSERT_EQ(bar.day().spans.size(), 2u);
    const TimeSpan& span = bar.day().spans[1];
    EXPECT_EQ(span.comment, "Jazda testowa - klient z salonu");
    // The tag carries a position in the form's coordinates, so the bar's own offset within the
    // form has to be mapped in.
    const int left = qFloor(bar.mapTo(&user.front_form(), bar.place_of(span).topLeft()).x());
    EXPECT_GT(left, bar.mapTo(&user.front_form(), QPoint(0, 0)).x());  // the bar's own place, not the strip's
    // The tag is laid out in fixed columns: record number in 7 characters, date in 10, left edge
    // plus 16 in 10, then free text. A changed width would shift whatever reads the tag by
    // position.
    EXPECT_EQ(span.tag, QString::number(drive.recno).rightJustified(7) + "2026.05.12" +
                            QString::number(left + 16).rightJustified(10) +
                            "2026.05.12 2026051210 10:00  ok.1.5 h   (123) Kowalski Jan");
    // Skipping 7 + 10 + 10 = 27 characters leaves the readable part. Without a client it ends in
    // "(0) " with the trailing space kept.
    EXPECT_EQ(bar.day().spans[0].tag.mid(27), "2026.05.12 2026051210 08:00  ok.0.5 h   (0) ");
    user.press("Esc");
}

// The hours of a booking are rounded as written, a half up: 999 minutes are 16.65 hours, shown 16.7.
TEST_F(TestVehicles, ABookingsHoursRoundAHalfUp) {
    // 9 minutes are 0.15 hours. As doubles, 0.15 and 16.65 both lie just below the half, so plain
    // formatting to one decimal would give 0.1 and 16.6.
    booking("06:00", 9);
    booking("21:30", 999);
    user.start([&] { screens::poj_graf(ctx, day); });
    const auto& spans = user.find<ui::TimeBar>("sh_2").day().spans;
    ASSERT_EQ(spans.size(), 2u);
    EXPECT_EQ(spans[0].tooltip.split(u'\r').value(2), "06:00   2026051210   Planowany czas: 0.2 godz.  tj.do: 06:09");
    // The end wraps past midnight: 21:30 is minute 1290, plus 999 is 2289, less 1440 is 849, which
    // is 14:09.
    EXPECT_EQ(spans[1].tooltip.split(u'\r').value(2), "21:30   2026051210   Planowany czas: 16.7 godz.  tj.do: 14:09");
    EXPECT_TRUE(spans[1].tag.endsWith("21:30  ok.16.7 h   (0) "));
    user.press("Esc");
}

TEST_F(TestVehicles, PickingEitherPlaceOfAVehicleGivesTheVehicle) {
    booking("10:00", 60);
    booking("13:00", 90, {}, false, 1);
    // Declared outside the lambdas because it is assigned only when poj_graf returns, after the
    // click or key that ends the form.
    std::optional<int> picked;
    user.start([&] { picked = screens::poj_graf(ctx, day); });
    EXPECT_FALSE(user.usable("bt_1"));
    EXPECT_EQ(user.text("pole_poz1"), "");
    EXPECT_EQ(user.text("lab_1") + "|" + user.text("lab_22"), "1.|22.");
    user.photograph();
    // The form gives back the vehicle's number, 44, and not the number of the place clicked, 5.
    user.click("bt_5");
    EXPECT_EQ(picked, 44);
    user.start([&] { picked = screens::poj_graf(ctx, day); });
    user.press("Esc");
    // The earlier pick left 44 here, so an empty value proves that Esc returned nothing rather
    // than left the variable alone.
    EXPECT_EQ(picked, std::nullopt);
}

// A site with a vehicle on every place, each described by a model and version at their full width.
TEST_F(TestVehicles, EveryPlaceShowsItsVehiclesWholeDescription) {
    jaq::Pojazdy van;
    van.pozycja = 999999, van.marka = "Mercedes-Benz";
    // The model is 20 characters and the version 40, so the description with its joining space is
    // 61 characters long. The make is not part of it.
    van.model = "SPRINTER 519 CDI MAX", van.wersja = "FURGON WYSOKI DŁUGI 4X4 AUTOMAT 190KM AB";
    insert(van);
    for (int k = 1; k <= 22; ++k) ctx.settings.grf.grf_nrp[k] = 999999;
    user.start([&] { screens::poj_graf(ctx, day); });
    EXPECT_EQ(user.text("pole_opis22"), van.model + " " + van.wersja);
    expect_whole(user.front_form());
    user.photograph("wide");
    user.press("Esc");
}

// The three bookings run 22:00 to 22:30, 22:40 to 23:10 and 23:00 to 23:30, which gives one gap
// and one overlap to test.
TEST_F(TestVehicles, ComingBackReadsThePlacesAgainAndALateBookingStandsRightOfTheDaysEnd) {
    booking("22:00", 30);
    booking("22:40", 30);
    booking("23:00", 30);
    user.start([&] { screens::poj_graf(ctx, day); });
    EXPECT_FALSE(user.visible("pole_poz1"));  // no vehicle there
    EXPECT_TRUE(user.visible("pole_poz2"));
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == "poj_graf") {
            EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowCloseButtonHint));
        }
    }
    const auto& bar = user.find<ui::TimeBar>("sh_2");
    // Names the booking under a minute by the start time in its tooltip's third line, or gives an
    // empty text where the bar reports no span.
    const auto booked_at = [&](int minute) {
        const auto hit = bar.hit_at(bar.point_of(minute));
        return hit.span ? hit.span->tooltip.split(u'\r').value(2).left(5) : QString();
    };
    // A point beyond the bar's width could be neither hit nor painted, so the late minutes must
    // still fall inside it.
    EXPECT_LT(bar.point_of(23 * 60 + 2).x(), bar.width());
    EXPECT_GT(bar.point_of(23 * 60 + 2).x(), bar.point_of(22 * 60 + 4).x());
    EXPECT_EQ(booked_at(22 * 60 + 2), "22:00");
    // At 23:02 the 22:40 booking is still running, so the later start is expected to win the hit.
    EXPECT_EQ(booked_at(23 * 60 + 2), "23:00");
    EXPECT_EQ(booked_at(22 * 60 + 42), "22:40");
    // The end is exclusive: a booking from 22:00 for 30 minutes no longer answers at 22:30.
    EXPECT_EQ(booked_at(22 * 60 + 30), "");
    // Each is painted at its own time, and nothing between them.
    const QImage painted = const_cast<ui::TimeBar&>(bar).grab().toImage();
    // The gap at 22:30 serves as the reference for unpainted background.
    const QColor between = painted.pixelColor(bar.point_of(22 * 60 + 30));
    for (const int minute : {22 * 60 + 2, 22 * 60 + 42, 23 * 60 + 2})
        EXPECT_NE(painted.pixelColor(bar.point_of(minute)), between) << minute;
    // The 22:00 booking lasts until 22:30, yet by 22:20 the background is expected again: the
    // painted mark is shorter than the booking.
    EXPECT_EQ(painted.pixelColor(bar.point_of(22 * 60 + 20)), between);
    user.photograph("late");

    // Meanwhile a vehicle is set on the first place and another booking is made.
    ctx.settings.grf.grf_nrp[1] = 44;
    booking("10:00", 60);
    // Clearing the active window first makes the next call a real change; Qt does nothing when the
    // window is already the active one.
    QApplication::setActiveWindow(nullptr);
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == "poj_graf" && window->isVisible()) QApplication::setActiveWindow(window);
    }
    EXPECT_EQ(user.text("pole_poz1"), "44");
    EXPECT_TRUE(user.usable("bt_1"));
    // The bar reference was taken before the refresh, so the form has to refill the same widget
    // instead of creating a new one.
    EXPECT_EQ(booked_at(10 * 60 + 30), "10:00");
    user.press("Esc");
}

// The hours' ticks, once drawn, stay for the life of the form; a form that never had a vehicle draws none.
TEST_F(TestVehicles, TheHoursTicksStayOnceDrawn) {
    const auto come_back = [] {
        QApplication::setActiveWindow(nullptr);
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() == "poj_graf" && window->isVisible()) QApplication::setActiveWindow(window);
        }
    };
    user.start([&] { screens::poj_graf(ctx, day); });
    // Place 1 has no vehicle, yet its bar carries the ticks as soon as other places have one.
    EXPECT_TRUE(user.find<ui::TimeBar>("sh_1").day().ticks_above);
    ctx.settings.grf.grf_nrp[2] = ctx.settings.grf.grf_nrp[5] = 0;  // meanwhile the vehicles leave their places
    come_back();
    EXPECT_FALSE(user.usable("bt_2"));
    EXPECT_TRUE(user.find<ui::TimeBar>("sh_1").day().ticks_above);
    user.press("Esc");
    // A second form, opened while no place has a vehicle, shows that the ticks belong to one form
    // and are not remembered between openings.
    user.start([&] { screens::poj_graf(ctx, day); });
    EXPECT_FALSE(user.find<ui::TimeBar>("sh_1").day().ticks_above);
    user.click("bt_cancel");
}

}  // namespace vuk::test
