#include "kit/site/site.h"
#include "lib/visits.h"
#include "schedule/rules/bookings.h"

namespace vuk::test {

namespace {

using namespace schedule;

struct BookingSave : SiteTest {};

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

}  // namespace vuk::test
