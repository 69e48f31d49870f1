/*
 * Pins the exact text and arithmetic of the date helpers, with no fixture and no clock, so each
 * expectation depends on its arguments alone. The tests go from writing a date, through reading
 * one back, to moving a start time within a working day and measuring the gap between two moments.
 * Most of them share one constant day, a Tuesday, and reach its neighbours by adding days.
 */
#include "lib/dates.h"

#include "kit/base/testing.h"

namespace vuk {
namespace {

const Date pi_day(2023, 3, 14);

TEST(Dates, WrittenForms) {
    const std::tuple<QString (*)(Date), const char*, const char*> forms[] = {
        {datpl, "14.03.2023", "  .  .    "},     {datplk, "14-03-2023", "  -  -    "},
        {dat8pl, "14032023", "        "},        {dat8, "20230314", "        "},
        {sdat, "23.03.14", "  .  .  "},          {dat6, "230314", "      "},
        {usdat, "03.14.2023", "  .  .    "},     {usdat2, "14/03/2023", "  /  /    "},
        {dto_, "2023-03-14", "0000-00-00"},      {dat_kres, "2023-03-14", "    -  -  "},
        {dzien, "wtorek      ", "            "}, {dt6, "230314", "      "},
    };
    // An empty date must keep the width of the filled form, so texts laid out in columns stay
    // aligned.
    for (const auto& [form, filled, empty] : forms) {
        EXPECT_EQ(form(pi_day), filled);
        EXPECT_EQ(form({}), empty);
    }
    EXPECT_EQ(dat8({1410, 7, 14}), "        ");
    EXPECT_EQ(dtogr(pi_day) + " " + dtogr(Date(2026, 12, 31)), "14.03.2023 31.12.2026");
    EXPECT_EQ(dzien_de(pi_day + 2), "Donerstag   ");
    // Month numbers outside 1 to 12 give an empty text, so 0 and 13 add nothing around the tenth
    // month.
    EXPECT_EQ(mies(0) + mies(10) + mies(13), "PAŹDZIERNIK");
    EXPECT_EQ(dzien(pi_day + 1), "środa       ");
    EXPECT_EQ(dzien(Date(2026, 12, 27)) + dzien_de(Date(2026, 12, 27)), "niedziela   Sonntag     ");
    EXPECT_EQ(QList({dni_mies(2024, 2), dni_mies(2100, 2), dni_mies(2026, 12)}), QList({29, 28, 31}));
}

TEST(Dates, Reading) {
    EXPECT_EQ(ctot1("20230314090502"), DateTime(pi_day, 9, 5, 2));
    EXPECT_EQ(datuspl("03/14/2023"), pi_day);
    // The month is read first, other separators than the slash are accepted, and the year 23
    // becomes 2023.
    EXPECT_EQ(datuspl("3 14, 23"), pi_day);
    EXPECT_EQ(datuspl("14/03/2023"), Date());
    EXPECT_EQ(datuspl("02/29/2023"), Date());
}

TEST(Dates, TheEndOfABookingStaysInsideTheSchedulesDay) {
    // Equal sums need not give equal ends: 21:30 plus 90 minutes and 22:00 plus 60 both reach
    // 23:00, yet the first gives 06:00 and the second 07:00. A start with a leading blank counts
    // like an empty one, from 06:00, and minutes of 75 count as 0.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"08:30", 30, "09:00"},  {"08:45", 30, "09:15"}, {"21:30", 45, "22:15"}, {"22:00", 60, "07:00"},
        {"21:00", 150, "06:00"}, {" 8:30", 10, "06:10"}, {"", 10, "06:10"},      {"08:75", 5, "08:05"},
        {"21:30", 89, "22:59"},  {"21:30", 90, "06:00"},  // the day's last minute, and one past it
    };
    for (const auto& [start, minutes, end] : cases) EXPECT_EQ(new_godz(start, minutes), end) << start;
}

TEST(Dates, Differences) {
    EXPECT_EQ(timetosec("10:60"), 11 * 3600);
    EXPECT_EQ(timetosec("25:00:00"), 0);
    EXPECT_EQ(licz_czas("09:00:00", "09:01:05"), 65);
    EXPECT_EQ(licz_czas("10:00:00", "09:00:00"), 0);
    EXPECT_EQ(licz_godz(DateTime(pi_day, 23), DateTime(pi_day + 1, 1, 30)), 2.5_d);
    // The second moment lies a day earlier, yet the result is the 3600 seconds between the clock
    // times 12:00 and 13:00.
    EXPECT_EQ(licz_time(DateTime(pi_day, 12), DateTime(pi_day - 1, 13)), 3600);
    EXPECT_EQ(licz_time(DateTime(Date(2026, 12, 31), 23), DateTime(Date(2027, 1, 1), 1)), 2 * 3600);
    EXPECT_EQ(licz_time(DateTime(Date(2024, 2, 28), 12), DateTime(Date(2024, 3, 1), 12)), 2 * 24 * 3600);
    EXPECT_EQ(count_godz(10, 0, 0, 9, 45, 0), -0.25_d);
    // The first moment acts as the deadline: 08:00 to 09:05 the next day is 25 hours and 5 minutes
    // late.
    EXPECT_EQ(dif_time(DateTime(pi_day, 8), DateTime(pi_day + 1, 9, 5)), "po terminie - godzin: 25 minut: 5");
    EXPECT_EQ(dif_time(DateTime(pi_day, 8), DateTime(pi_day, 7, 30)), "godzin: 0 minut: 30");
    EXPECT_TRUE(test_first_c({}, DateTime(pi_day), {}, pi_day));
    EXPECT_FALSE(test_first_c({}, DateTime(pi_day), DateTime(pi_day - 1), pi_day));
    EXPECT_FALSE(test_first_c({}, {}, {}, pi_day));
}

}  // namespace
}  // namespace vuk
