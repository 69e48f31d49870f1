// What the schedule settings say about the four schedules A to D: which workstations and advisers belong to a
// schedule, what they are called, which of them are shown and in what order, and the groups of workstations.
//
// Workstations are numbered 1 to 88, 22 to a schedule; advisers 1001 to 1032, 8 to a schedule. Schedules are 1 to 4
// here, as in GrfSettings.
#pragma once

#include <QColor>
#include <optional>
#include <vector>

#include "lib/settings/work_groups.h"

namespace vuk::schedule {

inline constexpr int schedules = 4;
inline constexpr int workstations_per_schedule = 22;
inline constexpr int advisers_per_schedule = 8;
inline constexpr int first_adviser = 1001;
inline constexpr int last_workstation = schedules * workstations_per_schedule;
inline constexpr int last_adviser = first_adviser - 1 + schedules * advisers_per_schedule;

/// "A" to "D", in either case; any other letter counts as A.
int schedule_of_letter(const QString& letter);
QString letter_of(int schedule);

constexpr bool is_workstation(int number) { return number >= 1 && number <= last_workstation; }
constexpr bool is_adviser(int number) { return number >= first_adviser && number <= last_adviser; }
/// The schedule that a workstation or adviser belongs to; nothing for any other number.
std::optional<int> schedule_of(int number);
constexpr int workstation_offset(int schedule) { return workstations_per_schedule * (schedule - 1); }
constexpr int adviser_offset(int schedule) { return advisers_per_schedule * (schedule - 1); }
/// The adviser in `column` 1..8 of the schedule, as the schedule rows number him.
constexpr int adviser_number(int schedule, int column) { return first_adviser - 1 + adviser_offset(schedule) + column; }
/// Whether a schedule row of `number` counts for the schedule: its workstations or its advisers.
bool belongs_to(int number, int schedule);

/// A workstation's or an adviser's name; "" for any other number.
QString column_name(const GrfSettings& settings, int number);
/// A workstation's name alone; "" for an adviser or any other number.
QString opis_stan(const GrfSettings& settings, int number);

/// Advisers in use in the schedule, 0 to 8: a file may hold 0 or more than there are.
int adviser_count(const GrfSettings& settings, int schedule);
/// "T": the schedule colours a booking by the state of its work order.
bool colours_by_order(const GrfSettings& settings, int schedule);

/// A workstation as the schedule's views list it.
struct Workstation {
    /// The first 30 characters of its name.
    QString name;
    /// Its place among the schedule's 22, which also picks its colour.
    int row = 0;
    int number = 0;
    /// Whether the day view shows it; the view's choice of workstations changes only this.
    bool shown = true;
};
/// The used workstations of the schedule that are not switched off, in their display order; equal orders keep the
/// order of their numbers.
std::vector<Workstation> used_workstations(const GrfSettings& settings, int schedule);

inline constexpr int workstation_groups = 4;
/// Whether a group's list names the workstation: its two-digit number occurs anywhere in the text, whatever
/// separates the numbers. So "1,3,12" names only 12.
bool group_names(const QString& list, int number);
/// The group's list, and whether it names any of the schedule's used workstations.
QString group_list(const GrfSettings& settings, int schedule, int group);
bool group_usable(const GrfSettings& settings, int schedule, int group);

/// Hours that a workstation can give, out of its working hours: they scale with its productivity.
double available_hours(const GrfSettings& settings, int number, double working_hours);

/// The colour of a booking's status "0" to "3"; any other is "0".
QColor status_colour(const QString& status);

}  // namespace vuk::schedule
