#include "schedule/rules/booking_save.h"

#include "kit/site/site.h"
#include "lib/visits.h"
#include "schedule/rules/bookings.h"
#include "schedule/rules/wall_board.h"
#include "schema/vuk/crm.h"

namespace vuk::test {

namespace {

using namespace schedule;

const Date tuesday(2026, 3, 17);

struct BookingSave : SiteTest {
    /// Two work places from 14:00 for a day, for a client and his car.
    static Booking places() {
        Booking booking;
        booking.day = tuesday;
        booking.start = "14:00";
        booking.minutes = 1440;
        booking.columns = {3, 5};
        booking.client = 12;
        booking.client_text = "Jan Kowalski";
        booking.vehicle = 7;
        booking.vehicle_text = "Skoda Octavia";
        booking.registration = "WPR12345AB";
        booking.request = "przegląd";
        return booking;
    }
    static Booking reception(int adviser = 1001) {
        Booking booking;
        booking.kind = BookingKind::Advisers;
        booking.day = tuesday;
        booking.start = "08:00";
        booking.minutes = 30;
        booking.columns = {adviser};
        booking.reception = true;
        booking.code = new_visit_code(test_moment);
        booking.code_is_new = true;
        return booking;
    }
    std::vector<Schedul> rows() const { return ctx.table<Schedul>().all(); }
};

}  // namespace

TEST(BookedDays, AreCutToTheScheduleDay) {
    const Date monday(2026, 3, 16);
    struct Case {
        QString start;
        int minutes;
        std::vector<BookedDay> days;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"20:00", 240, {{monday, "20:00", 120}, {monday + 1, "06:00", 5}}},
             {"14:00", 1440, {{monday, "14:00", 480}, {monday + 1, "06:00", 480}}},
             {"22:00", 60, {{monday, "22:00", 5}}},
             {"06:00", 1, {{monday, "06:00", 5}}},
             {"21:40", 30, {{monday, "21:40", 20}}},
             {"20:00", 600, {{monday, "20:00", 120}, {monday + 1, "06:00", 5}}},
             {"05:00", 120, {{monday, "06:00", 60}}},
             {"10:00", 3000, {{monday, "10:00", 720}, {monday + 1, "06:00", 960}, {monday + 2, "06:00", 360}}},
         })
        EXPECT_EQ(booked_days(monday, c.start, c.minutes), c.days) << c.start << " " << c.minutes;
}

TEST_F(BookingSave, TellsTheWallBoardOfNewBookings) {
    mark_changed(ctx);
    mark_changed(ctx);
    EXPECT_EQ(change_marker(ctx).read(), "x");
}

TEST_F(BookingSave, FindsTheStandingRowsOfAVisit) {
    const auto row = [&](const QString& kind, const QString& start, bool cancelled) {
        return add<Schedul>([&](Schedul& r) {
            r.wizyta = "2026031600100";
            r.typ_zap = kind;
            r.data = Date(2026, 3, 17);
            r.godzina = start;
            r.czas = 30;
            if (cancelled) r.time_sks = test_moment;
        });
    };
    row(EntryKind::Reception, "08:00", true);
    const Schedul reception = row(EntryKind::Reception, "09:00", false);
    const Schedul release = row(EntryKind::Release, "15:00", false);
    row(EntryKind::Release, "16:00", true);
    EXPECT_EQ(standing_visit_row(ctx, "2026031600100", EntryKind::Reception)->recno, reception.recno);
    EXPECT_EQ(last_standing_visit_row(ctx, "2026031600100")->recno, release.recno);
    EXPECT_EQ(row_end(release), DateTime(Date(2026, 3, 17), 15, 30));
    EXPECT_FALSE(standing_visit_row(ctx, "20260316001", EntryKind::Reception));
    EXPECT_FALSE(standing_visit_row(ctx, "", EntryKind::Reception));
}

TEST_F(BookingSave, WritesARowForEachPlaceAndDay) {
    Booking booking = places();
    const auto saved = save_booking(ctx, booking);
    const auto stored = rows();
    ASSERT_EQ(stored.size(), 4u);
    for (const Schedul& row : stored) {
        EXPECT_EQ(row.wizyta, "20260316100000");
        EXPECT_EQ(row.time_rej, test_moment);
        EXPECT_EQ(row.user_rej, admin_login);
        EXPECT_EQ(row.czas, 480);
        EXPECT_EQ(row.typ_zap, "");
        EXPECT_EQ(row.klient, 12);
    }
    EXPECT_EQ(stored[1].data, tuesday + 1);
    EXPECT_EQ(stored[1].godzina, "06:00");
    EXPECT_EQ(stored[2].pracownik, 5);
    EXPECT_FALSE(saved.crm_task);
    EXPECT_EQ(ctx.glob_wizyta, "");  // only an adviser's booking is handed on
    EXPECT_TRUE(change_marker(ctx).exists());

    // Another booking in the same second gets a code of its own: with the same code the completion would fill one
    // client's visit with the other's vehicle and client (an obvious fault).
    Booking second = places();
    second.columns = {8};
    save_booking(ctx, second);
    EXPECT_EQ(rows().back().wizyta, "20260316100001");
    EXPECT_EQ(rows().back().oznaczenie, "WPR12345AB");
}

TEST_F(BookingSave, RefusesInTheOrderOfItsChecks) {
    add<Schedul>([](Schedul& row) {
        row.wizyta = "77";
        row.typ_zap = EntryKind::Release;
        row.data = tuesday;
    });
    struct Case {
        std::function<void(Booking&)> change;
        QString message;
        QString control = {};  // where the keyboard goes, for an answer given in one place
    };
    const std::vector<Case> cases{
        {[](Booking& b) { b.reception = false; }, "Określ czy jest to przyjęcie, czy wydanie pojazdu...", "ch_in"},
        {[](Booking& b) { b.code.clear(); }, "Zapis doradcy musi mieć określony kod wizyty...", "bt_wiz"},
        {[](Booking& b) {
             b.kind = BookingKind::Places;
             b.reception_day = tuesday;
             b.reception_start = "08:30";
         },
         "Operacje wykonywane przed datą przyjęcia nie mają sensu..."},
        {[](Booking& b) {
             b.code = "000";
             b.confirm_in_crm = true;
         },
         "Wizyta wprowadzana do CRM musi mieć nadany kod - określ go..."},
        {[](Booking& b) {
             b.reception = false;
             b.release = true;
             b.code = "77";
         },
         "Wskazana wizyta ma już określony termin wydania - skorzystaj z możliwości korekty..."},
        {[](Booking& b) {
             b.confirm_in_crm = true;
             b.responsible = 0;
         },
         "Wskaż osobę odpowiedzialną za potwierdzenie wizyty dzień wcześniej...", "bt_p"},
        {[](Booking& b) { b.minutes = 0; }, "Musisz określić planowany czas obsługi"},
        {[](Booking& b) { b.start = "22:05"; }, "Podaj rozsądną godzinę planowego serwisu..."},
        {[](Booking& b) { b.start = "09:75"; }, "Podaj rozsądną godzinę planowego serwisu..."},
        {[](Booking& b) {
             b.start = "00:00";
             b.columns.clear();
         },
         "Podaj rozsądną godzinę planowego serwisu..."},
        {[](Booking& b) { b.columns.clear(); }, "Zaznacz co najmniej jednego pracownika..."},
    };
    for (const Case& c : cases) {
        Booking booking = reception();
        c.change(booking);
        try {
            save_booking(ctx, booking);
            ADD_FAILURE() << "saved: " << c.message;
        } catch (const Refusal& refusal) {
            EXPECT_EQ(refusal.message.text, c.message);
            if (!c.control.isEmpty()) {
                EXPECT_EQ(refusal.control, c.control) << c.message.toStdString();
            }
        }
    }
    EXPECT_EQ(rows().size(), 1u);
    EXPECT_FALSE(change_marker(ctx).exists());

    Booking blanks = reception();
    blanks.start = " 8:00";
    save_booking(ctx, blanks);
    EXPECT_EQ(blanks.start, "08:00");
}

TEST_F(BookingSave, HandsAReceptionOnToItsRelease) {
    Booking first = reception(1001);
    first.columns = {1001, 1002};
    first.vehicle = 7;
    first.client = 12;
    save_booking(ctx, first);
    EXPECT_EQ(ctx.glob_wizyta, "2026031636000");
    EXPECT_EQ(ctx.glob_din, tuesday);
    EXPECT_EQ(ctx.glob_gin, "08:00");

    // A cancelled release does not stand in the way of a new one: the day views no longer show it for correcting, so
    // the visit could never be released again (an obvious fault).
    add<Schedul>([&](Schedul& row) {
        row.wizyta = ctx.glob_wizyta;
        row.typ_zap = EntryKind::Release;
        row.time_sks = test_moment;
    });
    Booking release = reception(1003);
    release.reception = false;
    release.release = true;
    release.code = ctx.glob_wizyta;
    release.code_is_new = false;
    release.day = tuesday + 1;
    release.start = "16:00";
    save_booking(ctx, release);
    EXPECT_EQ(ctx.glob_dout, tuesday + 1);
    EXPECT_EQ(ctx.glob_gout, "16:00");
    const Schedul released = rows().back();
    EXPECT_EQ(released.typ_zap, EntryKind::Release);
    EXPECT_EQ(released.pozycja, 7);  // completed from the reception
    EXPECT_EQ(released.klient, 12);

    Booking again = release;
    EXPECT_THROW(save_booking(ctx, again), Refusal);

    // A place booked for the visit takes its work order from a row that has one.
    change(rows().front(), [](Schedul& row) { row.zlecenie = 1044; });
    Booking place = places();
    place.code = release.code;
    place.vehicle = 0;
    place.reception_day = tuesday;
    place.reception_start = "08:00";
    save_booking(ctx, place);
    EXPECT_EQ(rows().back().zlecenie, 1044);
    EXPECT_EQ(rows().back().pozycja, 7);
}

// Two visits made in one second would share a code and be completed from each other (an obvious fault).
TEST_F(BookingSave, MovesANewCodeOffOneInUseButKeepsAPickedOne) {
    Booking first = reception();
    save_booking(ctx, first);
    Booking second = reception(1002);
    save_booking(ctx, second);
    EXPECT_EQ(second.code, "2026031636001");
    Booking picked = reception(1003);
    picked.code_is_new = false;
    save_booking(ctx, picked);
    EXPECT_EQ(picked.code, "2026031636000");
}

TEST_F(BookingSave, AddsOneConfirmationTaskForTheFirstDay) {
    Booking booking = places();
    booking.code = "2026031512345";
    booking.confirm_in_crm = true;
    booking.responsible = 4;
    booking.responsible_name = "Nowak Anna";
    booking.contact = "Kowalski Jan";
    booking.registration = "WPR12345ABCD";
    EXPECT_TRUE(save_booking(ctx, booking).crm_task);
    const auto tasks = ctx.table<Crm>().all();
    ASSERT_EQ(tasks.size(), 1u);
    const Crm& task = tasks.front();
    EXPECT_EQ(task.termin, tuesday - 1);
    EXPECT_EQ(task.termin_g, "10:00");
    EXPECT_EQ(task.status, "NEW");
    EXPECT_EQ(task.kategoria, 2);
    EXPECT_EQ(task.kat_opis, "Serwis - potw.wizyty");
    EXPECT_EQ(task.pracownik, 4);
    EXPECT_EQ(task.wizyta, "2026031512345");
    // The reminder names the day and hour the client comes, not the last day's 06:00, which would tell him a wrong
    // date (an obvious fault).
    EXPECT_EQ(task.tresc, "Wizyta w serwisie: 2026.03.17  14:00\rpojazd: Skoda Octavia   WPR12345ABCD");
    EXPECT_EQ(rows().front().oznaczenie, "WPR12345AB");
    EXPECT_EQ(rows().front().crm, "T");

    // The whole code must agree: a task of a longer code is another visit's, and a short typed code would otherwise
    // find some other visit's task and the reminder would silently not be made (an obvious fault).
    change(task, [](Crm& row) { row.wizyta = "20260315123456"; });
    booking.code = "2026031512345";
    EXPECT_TRUE(save_booking(ctx, booking).crm_task);
    add<Crm>([](Crm& row) {
        row.wizyta = "2026031599999";
        row.status = "DEL";
    });
    booking.code = "2026031599999";
    EXPECT_FALSE(save_booking(ctx, booking).crm_task);
}

// Rows written one by one would leave half a booking behind a failure (an obvious fault): all of it, or nothing.
TEST_F(BookingSave, StoresNothingWhenPartOfItFails) {
    Booking booking = places();
    booking.code = "2026031512345";
    booking.confirm_in_crm = true;
    booking.responsible = 12345678;  // does not fit the task's field
    EXPECT_THROW(save_booking(ctx, booking), Failure);
    EXPECT_TRUE(rows().empty());
    EXPECT_FALSE(change_marker(ctx).exists());
}

}  // namespace vuk::test
