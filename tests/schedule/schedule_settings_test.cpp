/*
 * Checks how the schedule rules read the settings: which schedule a number belongs to, which
 * workstations and groups can be used, and how hours and adviser counts are worked out. Each test
 * starts from fresh GrfSettings and sets just the entries it needs, so some checks also pin the
 * defaults.
 */
#include "schedule/rules/schedule_settings.h"

#include "kit/base/testing.h"

namespace vuk::test {

using namespace schedule;

TEST(ScheduleSettings, NumbersBelongToTheirSchedule) {
    GrfSettings settings;
    settings.grf_naz[23] = "Kanał B1";
    settings.grf_dor_names[9] = "Ola Wrona";
    // Workstations run in blocks of 22, so 23 opens schedule 2 and 88 closes schedule 4. Advisers
    // start at 1001 in blocks of 8, so 1009 is the first of schedule 2 and 1032 the last of
    // schedule 4.
    EXPECT_EQ(schedule_of(23), 2);
    EXPECT_EQ(schedule_of(1009), 2);
    EXPECT_EQ(schedule_of(88), 4);
    EXPECT_EQ(schedule_of(1032), 4);
    for (const int none : {0, 89, 1000, 1033}) EXPECT_FALSE(schedule_of(none)) << none;
    EXPECT_EQ(column_name(settings, 23), "Kanał B1");
    EXPECT_EQ(column_name(settings, 1009), "Ola Wrona");
    EXPECT_EQ(opis_stan(settings, 1009), "");
    EXPECT_EQ(column_name(settings, 0), "");
    // 1000 + 2 * 8 + 2: schedules 1 and 2 take the first 16 adviser numbers.
    EXPECT_EQ(adviser_number(3, 2), 1018);
    EXPECT_EQ(schedule_of_letter("c"), 3);
    EXPECT_EQ(schedule_of_letter("X"), 1);
    EXPECT_EQ(schedule_of_letter(""), 1);
}

TEST(ScheduleSettings, UsedWorkstationsSkipTheWithdrawnAndFollowTheDisplayOrder) {
    GrfSettings settings;
    settings.grf_ile[2] = 5;
    settings.grf_off[24] = 1;
    settings.grf_off[28] = 0;  // beyond the five in use
    settings.grf_poz[27] = 1;
    settings.grf_poz[26] = 1;
    QStringList seen;
    for (const Workstation& one : used_workstations(settings, 2)) seen << QString("%1/%2").arg(one.number).arg(one.row);
    // The withdrawn 24 leaves a gap in the rows, and sharing position 1 drops neither 26 nor 27.
    EXPECT_EQ(seen, (QStringList{"23/1", "25/3", "26/4", "27/5"}));

    settings.grf_ile[1] = 0;
    EXPECT_TRUE(used_workstations(settings, 1).empty());
}

TEST(ScheduleSettings, AGroupNamesWorkstationsByTwoDigitsAnywhereInItsList) {
    GrfSettings settings;
    settings.grf_ile[1] = 22;
    settings.grf_ile[2] = 22;
    settings.grf_l[1][1] = "01,03,12";
    settings.grf_l[2][1] = "01,03,12";
    settings.grf_l[1][2] = "1,3,12";
    settings.grf_l[2][3] = "25;27 39";
    EXPECT_TRUE(group_names(settings.grf_l[1][1], 1));
    EXPECT_TRUE(group_names(settings.grf_l[1][1], 3));
    EXPECT_FALSE(group_names(settings.grf_l[1][2], 1));
    EXPECT_TRUE(group_names(settings.grf_l[1][2], 12));
    EXPECT_TRUE(group_usable(settings, 1, 1));
    EXPECT_FALSE(group_usable(settings, 2, 1));  // its own workstations are 23-44
    EXPECT_TRUE(group_usable(settings, 2, 3));
    EXPECT_FALSE(group_usable(settings, 1, 4));  // an empty list

    settings.grf_ile[1] = 2;  // 03 and 12 are not in use
    settings.grf_l[1][1] = "03,12";
    EXPECT_FALSE(group_usable(settings, 1, 1));
}

TEST(ScheduleSettings, ProductivityScalesTheAvailableHours) {
    GrfSettings settings;
    settings.grf_prc[5] = 150;
    settings.grf_prc[6] = 0;
    // 150 percent of 8 hours is 12. A stored 0 gives no hours, while an unset entry counts as 100
    // percent.
    EXPECT_DOUBLE_EQ(available_hours(settings, 5, 8), 12);
    EXPECT_DOUBLE_EQ(available_hours(settings, 6, 8), 0);
    EXPECT_DOUBLE_EQ(available_hours(settings, 7, 8), 8);
}

TEST(ScheduleSettings, AdviserCountsFromTheFileStayWithinASchedule) {
    GrfSettings settings;
    settings.grf_dor[1] = 0;
    settings.grf_dor[2] = 12;
    EXPECT_EQ(adviser_count(settings, 1), 0);
    // 12 is cut to the 8 adviser numbers a schedule has; an unset count is 4.
    EXPECT_EQ(adviser_count(settings, 2), 8);
    EXPECT_EQ(adviser_count(settings, 3), 4);
}

}  // namespace vuk::test
