/*
 * Exercises the booking of a visit at two levels: some tests call a BookingDraft directly and read
 * its state, others open the new_wizyt form and work it through the simulated user. The fixture
 * supplies two clients and one vehicle, and the Schedul rows show what a save has stored. The form
 * also exchanges the visit code, day, start and length with other windows through the glob_ fields
 * of ctx, so several tests set these before a click and read them after it. The order of clicks
 * matters, as choosing a single workstation once a length is set opens another window.
 */
#include <QApplication>
#include <QEvent>
#include <QFile>

#include "kit/site/screen_test.h"
#include "lib/visits.h"
#include "schedule/rules/booking_draft.h"
#include "schema/vuk/odbiorcy.h"
#include "schema/vuk/rezerw.h"
#include "schema/vuk/zlecenia.h"
#include "screens/schedule.h"

namespace vuk::test {

namespace {

using namespace schedule;

const Date tuesday(2026, 3, 17);

// Client 12 owns the vehicle and carries marks; client 13 has neither vehicle nor marks, which
// gives the tests a plain counterpart.
struct BookingForm : ScreenTest {
    BookingForm() {
        add<Odbiorcy>([](Odbiorcy& c) {
            c.kod = 12;
            c.nazwa_1 = "Kowalski ";
            c.nazwa_2 = "Jan";
            c.vip = 1;
            c.test_2 = "2";
        });
        add<Odbiorcy>([](Odbiorcy& c) {
            c.kod = 13;
            c.nazwa_1 = "Nowak";
            c.nazwa_2 = "Anna";
        });
        car = add<Main>([](Main& m) {
            m.pozycja = 7;
            m.nr_rej_pl = "WPR1234";
            m.marka = "Skoda";
            m.model = "Octavia";
            m.wersja = "1.6 TDI";
            // The user and the owner differ on purpose: a test that finds this vehicle can tell
            // from the client number which of the two was taken.
            m.uzytkownik = 9999;
            m.wlasciciel = 12;
            m.info = "klient prosi o telefon";
            m.dat_rej_pl = Date(2019, 5, 2);
        });
    }
    // Makes the draft without a window. The workstation settings are read at the moment of the
    // call, so a test that changes settings has to do so first.
    BookingDraft draft(const QString& kind = BookingKind::Places, const QString& group = "A", Date day = tuesday) {
        return BookingDraft(ctx, {day, 0, "00:00", 0, kind, group, used_workstations(ctx.settings.grf, 1)});
    }
    void open(const QString& kind = "M") {
        // The kind is captured by value, so the callback does not depend on the reference
        // parameter, which may be bound to a temporary that ends with the call to open().
        user.start([=, this] { screens::new_wizyt(ctx, {tuesday, 0, "00:00", 0, kind, "A"}); });
    }
    std::vector<Schedul> rows() const { return ctx.table<Schedul>().all(); }
    /// The user comes back to the form from another window.
    void activate() {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            // Only a visible new_wizyt window gets the event; other windows and hidden forms are
            // passed over.
            if (window->objectName() != "new_wizyt" || !window->isVisible()) continue;
            QEvent event(QEvent::WindowActivate);
            // sendEvent delivers at once and does not take ownership, so the event can live on the
            // stack and its effects are in place when activate() returns.
            QApplication::sendEvent(window, &event);
        }
    }

    Main car;
};

}  // namespace

TEST_F(BookingForm, BooksAVisitOverTwoDays) {
    open();
    EXPECT_TRUE(user.find<QWidget>("pole_ozn").window()->windowFlags() & Qt::WindowStaysOnTopHint);
    user.photograph();
    EXPECT_FALSE(user.usable("bt_zn"));
    user.click("bt_zap");
    EXPECT_EQ(user.message().text, "Musisz określić planowany czas obsługi");

    // The workstation is chosen while the length is still unset; with a length, a single selection
    // would open the workstation's day over the form.
    user.click("bs1");
    user.click("bt_h14");
    user.click("bt_m30");
    EXPECT_EQ(user.text("pole_godzina"), "14:30");
    user.click("bt_c2");
    user.click("bt_p1440");
    // The length is 120 + 1440 = 1560 minutes, and from 14:30 that ends at 16:30 on the next day.
    // The label shows this plain span, without the night cut out.
    EXPECT_EQ(user.text("lab_kon"), "2026.03.17 14:30:00  -  2026.03.18 16:30:00");
    // Part of the registration in small letters is enough to find WPR1234.
    user.type("pole_ozn", "wpr");
    EXPECT_EQ(user.text("pole_pozycja"), "7");
    EXPECT_EQ(user.text("pole_klient"), "12");  // the owner, since the user is a one-off client
    EXPECT_EQ(user.text("lab_vip"), "blokada");
    EXPECT_FALSE(user.visible("ch_vip"));
    user.press("Tab");
    EXPECT_EQ(desktop.opened.size(), 1u);  // the card's notes
    user.type("pole_opis1", "wymiana rozrządu");
    user.click("bt_zap");

    const auto stored = rows();
    ASSERT_EQ(stored.size(), 2u);
    // The span is cut to the schedule's day of 06:00 to 22:00: 14:30 to 22:00 gives 450 minutes
    // and 06:00 to 16:30 gives 630. The 480 minutes of the night are the difference from 1560.
    EXPECT_EQ(stored[0].czas, 450);
    EXPECT_EQ(stored[1].data, tuesday + 1);
    EXPECT_EQ(stored[1].czas, 630);
    EXPECT_EQ(stored[0].pozycja, 7);
    EXPECT_EQ(stored[0].vip, 1);
    EXPECT_EQ(stored[0].opis, "wymiana rozrządu");
    EXPECT_FALSE(screens::open_booking(ctx));
}

TEST_F(BookingForm, ComingBackTakesTheScheduleViewsDayAndShowsTheNotesOnce) {
    open();
    ctx.glob_data_sc = tuesday + 3;  // a schedule view went on to Friday meanwhile
    activate();
    EXPECT_EQ(user.text("lab_data"), "2026.03.20");
    user.type("pole_ozn", "wpr");
    // Two activations in a row, because the first alone would not show whether the notes open
    // again on each return.
    activate();
    activate();
    // Coming back shows them once for each vehicle, or the notes' own window would bring them back for ever (an
    // obvious fault); leaving the registration and choosing in the vehicle picker show them every time.
    EXPECT_EQ(desktop.opened.size(), 1u);
    user.press("Tab");
    EXPECT_EQ(desktop.opened.size(), 2u);
    user.focus("pole_ozn");
    user.press("Tab");
    EXPECT_EQ(desktop.opened.size(), 3u);
    user.click("bt_szukaj");
    user.press("Return");
    EXPECT_EQ(desktop.opened.size(), 4u);
}

// The workstation's day opens with no start taken and the form's length, whether "wskaż" opens it or the one
// selection does.
TEST_F(BookingForm, OpensTheWorkstationsDayWithNoStartTaken) {
    open();
    user.click("bs1");
    ctx.glob_czas = "14:20";  // a start taken in an earlier day
    user.click("bt_prop");
    EXPECT_EQ(user.window(), "pok_stan");
    EXPECT_EQ(ctx.glob_czas, "00:00");
    user.press("Esc");

    user.click("bt_c2");
    user.click("bs1");  // deselected
    ctx.glob_czas = "14:20";
    // Cleared so that the value checked below can only have come from the form's own length.
    ctx.glob_minuty = 0;
    // Selecting it anew makes it the single selection while a length is set, and that opens the
    // day without "wskaż".
    user.click("bs1");
    EXPECT_EQ(user.window(), "pok_stan");
    EXPECT_EQ(ctx.glob_czas, "00:00");
    EXPECT_GT(ctx.glob_minuty, 0);
    EXPECT_EQ(user.text("lab_czas"), QString::number(ctx.glob_minuty) + " min.");
    user.press("Esc");
}

TEST_F(BookingForm, OffersTheAdvisersOfItsSchedule) {
    ctx.change_settings(&Settings::grf, [](GrfSettings& s) {
        s.grf_dor[2] = 3;
        s.grf_dor_names[9] = "Ewa Lis";
    });
    BookingDraft booking = draft(BookingKind::Advisers, "B");
    const auto& buttons = booking.buttons();
    // With three advisers set for this schedule, the first three buttons carry 1009 to 1011 and
    // the name stored at index 9 belongs to 1009. The fourth button is still shown but cannot be
    // used.
    EXPECT_EQ(buttons[0].number, 1009);
    EXPECT_EQ(buttons[0].caption, "Ewa Lis");
    EXPECT_EQ(buttons[2].number, 1011);
    EXPECT_FALSE(buttons[3].usable());
    EXPECT_EQ(buttons[3].caption, "...");
    EXPECT_TRUE(buttons[7].shown);
    EXPECT_FALSE(buttons[8].shown);

    // A click chooses one; with a length, the adviser's day is to be shown.
    EXPECT_FALSE(booking.click(1));
    booking.set_minutes(30);
    // This makes a second selection, so no single day can be shown and the result is false despite
    // the length. Toggling it again leaves one adviser, and the result turns true.
    EXPECT_FALSE(booking.toggle(2));
    EXPECT_EQ(booking.selected_count(), 2);
    EXPECT_TRUE(booking.toggle(2));
    EXPECT_FALSE(booking.click(4));
}

TEST_F(BookingForm, TicksTheCrmTaskForAVisitMoreThanTwoDaysAhead) {
    // The limit lies between two and three days, counted from the date of test_moment and not from
    // the visit's hour.
    EXPECT_FALSE(draft(BookingKind::Places, "A", test_moment.date() + 2).booking().confirm_in_crm);
    EXPECT_TRUE(draft(BookingKind::Places, "A", test_moment.date() + 3).booking().confirm_in_crm);
    for (const int ahead : {2, 3}) {
        user.start([=, this] { screens::new_wizyt(ctx, {test_moment.date() + ahead, 0, "00:00", 0, "M", "A"}); });
        EXPECT_EQ(user.checked("ch_crm"), ahead == 3);
        EXPECT_EQ(user.find<QWidget>("ch_crm").font().bold(), ahead == 3) << ahead;
        // Closes this form before the next pass opens another, so the lookups by name meet one
        // form at a time.
        user.press("Esc");
    }
}

TEST_F(BookingForm, NamesTheResponsiblePersonInBoldWhileTheCrmTaskIsTicked) {
    open();
    EXPECT_EQ(user.face("bt_s1"), QColor(250, 128, 114));  // the status colours, unsoftened
    EXPECT_EQ(user.face("bt_a"), QColor(192, 192, 192));
    user.click("bt_a");
    EXPECT_EQ(user.face("bt_a"), QColor(255, 0, 0));
    // A reference to the live label: its font is read anew at each check, and it must not be used
    // after the form is closed.
    const QWidget& responsible = user.find<QWidget>("lab_odp");
    // The clicks below only toggle, so their meaning depends on starting unticked. The form's day
    // is one day after test_moment, too near for the task to be ticked by itself.
    ASSERT_FALSE(user.checked("ch_crm"));
    EXPECT_FALSE(responsible.font().bold());
    EXPECT_FALSE(user.usable("bt_p"));
    user.click("ch_crm");
    EXPECT_TRUE(responsible.font().bold());
    EXPECT_TRUE(user.usable("bt_p"));
    user.click("ch_crm");
    EXPECT_FALSE(responsible.font().bold());

    // Without the employee register the picker stays off until the task is ticked anew.
    ctx.change_settings(&Settings::kart_cen, [](KartCenSettings& places) { places.cent_ptyp = "VUK"; });
    user.click("ch_crm");
    // Trying the picker is what turns it off here; ticking the task had just made it usable.
    user.click("bt_p");
    EXPECT_FALSE(user.usable("bt_p"));
    // The first click unticks and the second ticks again, which makes the picker usable once more.
    user.click("ch_crm");
    user.click("ch_crm");
    EXPECT_TRUE(user.usable("bt_p"));
    user.press("Esc");
}

TEST_F(BookingForm, SetsTheStartAndTheLengthByItsButtons) {
    BookingDraft booking = draft();
    booking.set_hour(8);
    booking.set_minute(30);
    // Replaces the minutes and keeps the hour, so 08:30 becomes 08:20.
    booking.set_minute(20);
    EXPECT_EQ(booking.booking().start, "08:20");
    booking.set_minutes(30);
    booking.add_minutes(24 * 60);
    EXPECT_EQ(booking.booking().minutes, 1470);
    booking.last_until_evening();
    // Sets the length rather than adding to it: from 08:20 to 22:00 is 13 hours 40 minutes, or
    // 820, and the 1470 from before is gone.
    EXPECT_EQ(booking.booking().minutes, 820);
}

TEST_F(BookingForm, LeavesClientAndVehicleAloneWhenAPickerIsCancelled) {
    BookingDraft booking = draft();
    // Choosing a vehicle also brings in its owner, here client 12.
    booking.vehicle_picked(7);
    EXPECT_EQ(booking.booking().vehicle_text, "Skoda Octavia 1.6 TDI 2019.05.02");
    EXPECT_EQ(booking.booking().client, 12);
    EXPECT_EQ(booking.notes_to_show(), 7);
    EXPECT_EQ(booking.notes_to_show(), std::nullopt);  // once for each vehicle

    // An empty optional stands for a cancelled picker and must leave both the client and the
    // vehicle as they were.
    booking.client_picked(std::nullopt);
    booking.vehicle_picked(std::nullopt);
    EXPECT_EQ(booking.booking().client, 12);
    EXPECT_EQ(booking.booking().vehicle, 7);

    booking.client_picked(13);
    EXPECT_EQ(booking.booking().client_text, "Nowak Anna");
    EXPECT_EQ(booking.client_mark(), "");
    EXPECT_TRUE(booking.client_marks_offered() == false);
    EXPECT_EQ(booking.booking().vehicle, 0);  // she has no car
    booking.set_client(55);
    EXPECT_EQ(booking.booking().client_text, "???");
    EXPECT_TRUE(booking.client_marks_offered());
}

TEST_F(BookingForm, ListsTheOrdersOfTheVehicle) {
    add<Zlecenia>([](Zlecenia& z) {
        // Added before the newer order, so that the list below shows sorting by date, newest
        // first, and not the order of entry.
        z.pozycja = 7, z.zlecenie = 101, z.typ_zlec = "G", z.status = "Z", z.data = Date(2025, 1, 10), z.licznik = 5000;
    });
    add<Zlecenia>([](Zlecenia& z) {
        z.pozycja = 7, z.zlecenie = 140, z.typ_zlec = "P", z.status = "N", z.data = Date(2026, 3, 1), z.licznik = 45000,
        z.info = "wymienić klocki";
    });
    BookingDraft booking = draft();
    booking.set_vehicle_card(7);
    // Only 140 is named, as 101 has the status "Z" of a finished order.
    EXPECT_EQ(booking.open_order(), "otwarte zlecenie nr: 140");
    const QStringList lines = booking.order_information().split("\n");
    EXPECT_EQ(lines[0], "zlecenie płatne nr: 140 z dnia: 2026.03.01");
    EXPECT_EQ(lines[1], "stan licznika: 45000 km    AKTYWNE");
    EXPECT_EQ(lines[2], "doradcy: ??? oraz ???");
    EXPECT_EQ(lines[3], "ZALECENIA: wymienić klocki");
    // The older order starts at index 5, after the four lines checked above and one more in
    // between.
    EXPECT_EQ(lines[5], "zlecenie gwarancyjne nr: 101 z dnia: 2025.01.10");
    // No vehicle matches this text, so the order list of the earlier vehicle has to go as well.
    booking.type_registration("XX");
    EXPECT_EQ(booking.booking().vehicle_text, "???");
    EXPECT_EQ(booking.order_information(), "");
}

TEST_F(BookingForm, ShowsTheVehiclesOrdersAndNotesOnceItIsFound) {
    add<Zlecenia>([](Zlecenia& z) {
        z.pozycja = 7, z.zlecenie = 140, z.typ_zlec = "P", z.status = "N", z.data = Date(2026, 3, 1), z.licznik = 45000,
        z.info = "wymienić klocki";
    });
    open();
    user.click("bt_h9");
    user.click("bt_c1");
    user.type("pole_ozn", "wpr");
    user.press("Tab");
    EXPECT_EQ(user.text("lab_zlec"), "otwarte zlecenie nr: 140");
    EXPECT_TRUE(user.text("pole_info").startsWith("zlecenie płatne nr: 140 z dnia: 2026.03.01"));
    EXPECT_TRUE(user.text("pole_info2").contains("klient prosi o telefon"));
    user.type("pole_opis1", "wymiana klocków i przegląd");
    user.photograph("pojazd");

    // The history opened here shows no amounts.
    add<Rezerw>([](Rezerw& r) { r.pozycja = 7, r.zlecenie = 140, r.indeks = 7, r.nazwa = "Filtr oleju", r.ilosc = 2; });
    user.click("bt_hst");
    // Checked before reading on, because pole_info is a field name in both windows and the lookups
    // below are meant for the history.
    EXPECT_EQ(user.window(), "hst_zlc");
    EXPECT_TRUE(user.text("pole_info").contains("(7) [")) << user.text("pole_info");
    EXPECT_FALSE(user.text("pole_info").contains("zł"));
}

TEST_F(BookingForm, OffersTheVehiclesOfAClientWhoHasSeveral) {
    add<Main>([](Main& m) {
        m.pozycja = 8, m.nr_rej_pl = "WPR5678", m.marka = "Skoda", m.model = "Superb", m.wlasciciel = 12;
        m.nr_nadwoz = "TMBJJ7NP5K7012345";
    });
    open();
    const auto pick_client = [this](const QString& code) {
        user.click("bt_kli");
        user.type("pole_seek", code);
        user.press("Return");
    };
    // The client without a vehicle comes first, so the hidden grid is checked before anything has
    // filled it.
    pick_client("13");
    EXPECT_EQ(user.text("pole_klient"), "13");
    EXPECT_FALSE(user.visible("Grid1"));  // no vehicle: nothing to choose from
    pick_client("12");
    ASSERT_TRUE(user.visible("Grid1"));
    EXPECT_EQ(user.column("Grid1", "Nr.rej."), (QStringList{"WPR1234", "WPR5678"}));
    user.photograph("pojazdy");
    // Rows count from zero: 1 is the second vehicle, WPR5678. Choosing it fills in both its number
    // and its registration.
    user.click_row("Grid1", 1);
    EXPECT_EQ(user.text("pole_pozycja"), "8");
    EXPECT_EQ(user.text("pole_ozn"), "WPR5678");
}

TEST_F(BookingForm, TakesTheVisitFromItsStandingReception) {
    const QString code = "2026031512345";
    // Both rows share the visit code and differ only in their start and in time_sks, which marks a
    // row as cancelled.
    const auto reception = [&](const QString& start, bool cancelled) {
        add<Schedul>([&](Schedul& r) {
            r.wizyta = code, r.typ_zap = EntryKind::Reception, r.data = tuesday, r.godzina = start, r.klient = 13,
            r.kln_opis = "Nowak Anna", r.pozycja = 7, r.oznaczenie = "WPR1234", r.znak = "B", r.osoba = "Anna";
            if (cancelled) r.time_sks = test_moment;
        });
    };
    // A cancelled reception is no longer the visit's: its date would be shown and checked against as if it stood (an
    // obvious fault).
    reception("07:00", true);
    reception("08:00", false);
    BookingDraft booking = draft();
    EXPECT_EQ(booking.ask_for_code(), BookingDraft::CodeQuestion::PickVisit);
    // The result tells whether to ask about making a code. A picked visit brings its own, so it is
    // false; leaving the picker gives true.
    EXPECT_FALSE(booking.visit_picked(PickedVisit{code, tuesday, "08:00", {}, {}, true}));
    EXPECT_EQ(booking.reception_text(), "2026.03.17 08:00");
    EXPECT_EQ(booking.booking().client, 13);
    EXPECT_EQ(booking.booking().vehicle, 7);
    EXPECT_TRUE(booking.mark_on(u'B'));
    EXPECT_FALSE(booking.booking().confirm_in_crm);
    EXPECT_EQ(ctx.glob_wizyta, code);
    EXPECT_TRUE(booking.visit_picked(std::nullopt));  // ask for a code of its own
    EXPECT_EQ(ctx.glob_wizyta, "");                   // and the earlier choice is not handed on
    EXPECT_TRUE(ctx.glob_din.empty());
}

TEST_F(BookingForm, MakesACodeForAReceptionAndProposesItForTheRelease) {
    BookingDraft booking = draft(BookingKind::Advisers);
    booking.vehicle_picked(7);
    // Ticking the reception starts a new visit: it makes a code from the current moment, takes the
    // length from the settings and drops the vehicle and client chosen just before.
    booking.tick_reception(true);
    EXPECT_EQ(booking.booking().code, "2026031636000");
    EXPECT_TRUE(booking.code_editable());
    EXPECT_EQ(booking.booking().minutes, ctx.settings.grf.grf_in);
    EXPECT_EQ(booking.booking().vehicle_text, "???");  // a new visit has nothing yet
    EXPECT_EQ(booking.booking().client, 0);

    ctx.glob_wizyta = "2026031511111";
    // Reception and release exclude each other. The release takes the code waiting in ctx instead
    // of making one, and since it belongs to an existing visit it cannot be edited.
    booking.tick_release(true);
    EXPECT_FALSE(booking.booking().reception);
    EXPECT_EQ(booking.booking().code, "2026031511111");
    EXPECT_FALSE(booking.code_editable());
    EXPECT_EQ(booking.booking().minutes, ctx.settings.grf.grf_out);
}

// Leaving a picker without a choice hands back what it was opened with: the contact's name and no telephone, no
// responsible employee, and the visit code that the list of visits emptied.
TEST_F(BookingForm, PickersLeftWithoutAChoiceHandBackWhatTheyWereOpenedWith) {
    open();
    user.type("pole_ozn", "wpr");
    user.type("pole_osoba", "Kowalski Jan");
    user.type("pole_tel", "601 200 300");
    user.click("bt_ktnt");
    ASSERT_EQ(user.window(), "get_ktnt");
    user.press("Esc");
    // The contact's telephone and stamp stay: emptying them after a cancelled picker would lose what was typed.
    EXPECT_EQ(user.text("pole_osoba").trimmed(), "Kowalski Jan");
    EXPECT_EQ(user.text("pole_tel"), "601 200 300");

    user.click("ch_crm");
    user.click("bt_p");
    ASSERT_NE(user.window(), "new_wizyt");
    user.press("Esc");
    EXPECT_EQ(user.text("pole_prac"), "0");
    user.click("bs1");
    user.click("bt_h9");
    user.click("bt_c1");
    // A code left over from an earlier booking; the list of visits has to empty it when it is left
    // without a choice.
    ctx.glob_wizyta = "2026031511111";
    user.click("bt_wiz");
    ASSERT_EQ(user.window(), "ask_wiz");
    user.press("Esc");
    ASSERT_EQ(user.window(), "message_box");
    user.answer(false);
    EXPECT_EQ(user.text("pole_kod"), "");
    user.click("ch_crm");  // the task is not wanted after all
    user.click("ch_crm");
    // The task is ticked again after the two clicks above, so the missing code blocks the save.
    // Unticking it lifts the demand, and the same booking is then stored.
    user.click("bt_zap");
    EXPECT_EQ(user.message().text, "Wizyta wprowadzana do CRM musi mieć nadany kod - określ go...");
    user.click("ch_crm");
    user.click("bt_zap");
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_EQ(rows().front().osoba, "Kowalski Jan");
    EXPECT_EQ(rows().front().tel_osoba, "601 200 300");
    EXPECT_EQ(rows().front().time_stamp, "");
}

TEST_F(BookingForm, ARefusedResponsibleEmployeeIsAskedForAgain) {
    open();
    user.click("ch_crm");
    user.click("bt_p");
    user.press("Esc");
    user.click("bs1");
    user.click("bt_h9");
    user.click("bt_c1");
    user.click("bt_wiz");
    user.press("Esc");
    // Yes makes a code. Without one the save would stop at the missing code and never reach the
    // check for the responsible employee.
    user.answer(true);
    user.click("bt_zap");
    EXPECT_EQ(user.message().text, "Wskaż osobę odpowiedzialną za potwierdzenie wizyty dzień wcześniej...");
    EXPECT_TRUE(rows().empty());
}

// A release whose visit is left unchosen in the list of visits has no code, and is refused for it.
TEST_F(BookingForm, AReleaseLeftWithoutAVisitHasNoCode) {
    open("D");
    user.click("bs1");
    ctx.glob_wizyta = "2026031511111";
    // Ticking the release copies the waiting code from ctx into the form, so the field is filled
    // before the list of visits is opened.
    user.click("ch_out");
    EXPECT_EQ(user.text("pole_kod"), "2026031511111");
    user.click("bt_wiz");
    ASSERT_EQ(user.window(), "ask_wiz");
    user.press("Esc");
    // Unlike a workstation booking, a release is not asked whether to make a code: the form comes
    // straight back with the field empty.
    EXPECT_EQ(user.window(), "new_wizyt");
    EXPECT_EQ(user.text("pole_kod"), "");
    user.click("bt_h9");
    user.click("bt_zap");
    EXPECT_EQ(user.message().text, "Zapis doradcy musi mieć określony kod wizyty...");
}

TEST_F(BookingForm, RefusesTheContactPickerWithoutAClient) {
    open("D");
    user.click("bt_ktnt");
    EXPECT_EQ(user.message().text, "Najpierw wskaż kontrahenta, dopiero potem osobę do kontaktów...");
    user.click("bs1");  // before the length, which would show the adviser's day
    user.click("ch_out");
    // The length comes from ticking the release, not from a length button.
    EXPECT_EQ(user.text("pole_czas"), "15");
    user.click("bt_zap");
    EXPECT_EQ(user.message().text, "Zapis doradcy musi mieć określony kod wizyty...");
    user.photograph("advisers");
}

// The save's refusals through the form, each under its title and with its wait, then a booking that the wall board
// learns of.
TEST_F(BookingForm, RefusesUnderItsTitlesAndTellsTheWallBoard) {
    using namespace std::chrono_literals;
    // Adviser booking: check 1, then check 2.
    user.start([this] { screens::new_wizyt(ctx, {Date(2026, 3, 19), 0, "00:00", 0, "D", "A"}); });
    EXPECT_EQ(user.find<QWidget>("lab_data").palette().color(QPalette::WindowText), QColor(127, 127, 127));
    EXPECT_TRUE(user.checked("ch_crm"));  // three days ahead
    user.click("bt_zap");
    auto m = user.message();
    EXPECT_EQ(m.text, "Określ czy jest to przyjęcie, czy wydanie pojazdu...");
    EXPECT_EQ(m.title, "Nic z tego...");
    EXPECT_EQ(m.timeout, 4000ms);
    user.click("ch_out");
    user.click("bt_zap");
    m = user.message();
    EXPECT_EQ(m.text, "Zapis doradcy musi mieć określony kod wizyty...");
    EXPECT_EQ(m.timeout, 4000ms);
    user.press("Esc");
    // Workstation booking: CRM without a code, then the other checks.
    user.start([this] { screens::new_wizyt(ctx, {Date(2026, 3, 19), 0, "00:00", 0, "M", "A"}); });
    // From here each refusal is met by filling in just what it asked for, so the next save shows
    // the next check: code, length, start, then workstation.
    user.click("bt_zap");
    m = user.message();
    // Besides the message, the form moves the keyboard to the control that has to be filled in.
    EXPECT_EQ(user.focused(), "bt_wiz");
    EXPECT_EQ(m.text, "Wizyta wprowadzana do CRM musi mieć nadany kod - określ go...");
    user.click("ch_crm");
    user.click("bt_zap");
    m = user.message();
    EXPECT_EQ(m.text, "Musisz określić planowany czas obsługi");
    EXPECT_EQ(m.title, "Zbyt mało danych");
    EXPECT_EQ(m.timeout, 0ms);
    EXPECT_EQ(user.focused(), "pole_czas");
    // An hour from 21:40 ends at 22:40, past the schedule's evening but on the same date, so one
    // workstation later gives a single row.
    user.click("bt_c1");
    user.click("bt_zap");
    m = user.message();
    EXPECT_EQ(m.text, "Podaj rozsądną godzinę planowego serwisu...");
    EXPECT_EQ(m.title, "BŁĘDNY CZAS ROZPOCZĘCIA");
    EXPECT_EQ(user.focused(), "pole_godzina");
    user.click("bt_h21");
    user.click("bt_m40");
    user.click("bt_zap");
    m = user.message();
    EXPECT_EQ(m.text, "Zaznacz co najmniej jednego pracownika...");
    EXPECT_EQ(m.title, "NIE ZAZNACZYŁEŚ OBSŁUGI");
    user.click("bt_wiz");
    ASSERT_EQ(user.window(), "ask_wiz");
    user.press("Esc");
    // The answer to the first question brings up this second one, and the code is made only after
    // it.
    m = user.answer(true);
    EXPECT_EQ(m.text, "Czy mam nadać kod wizyty spoza grafika doradców?");
    EXPECT_EQ(m.title, "Nie wskazałeś kodu wizyty...");
    user.click("bs1");
    user.type("pole_ozn", "WPR1234");
    user.press("Tab");
    user.click("bt_a");
    user.click("bt_c");
    user.click("bt_s2");
    EXPECT_EQ(user.face("pole_typ1"), QColor(143, 188, 143));
    user.type("pole_opis1", "wymiana oleju");
    user.click("bt_zap");
    const auto stored = rows();
    ASSERT_EQ(stored.size(), 1u);
    // The two marks clicked above are stored together in one field, as "AC".
    EXPECT_EQ(stored.front().znak, "AC");
    EXPECT_EQ(stored.front().typ, "2");
    EXPECT_EQ(stored.front().wizyta, "2026031636000");  // the code made on the question's Yes, 13 digits
    // The marker is read as a plain file, as it is the signal that the wall board picks up; the
    // save must leave exactly one "x" in it.
    QFile marker((ctx.data_folder / "gr_test.vuk").native());
    ASSERT_TRUE(marker.open(QIODevice::ReadOnly));
    EXPECT_EQ(marker.readAll(), QByteArray("x"));
}

}  // namespace vuk::test
