// The columns of the four schedules A to D: which numbers are work places and which advisers, their names, the
// work places that a day view lists, and the colours of a booking's status.
//
// A schedule row's `pracownik` is a work place 1-88 (22 to a schedule, in turn) or an adviser 1001-1032 (8 to a
// schedule, in turn); any other number is no column.
#pragma once

#include <QColor>
#include <optional>
#include <vector>

#include "lib/context.h"

namespace vuk::schedule {

inline constexpr int places_per_schedule = 22;
inline constexpr int advisers_per_schedule = 8;
inline constexpr int first_adviser = 1001;
inline constexpr int last_adviser = 1032;
inline constexpr int last_place = 88;

/// 0 to 3 for "A" to "D"; any other letter counts as "A".
int schedule_index(const QString& letter);
/// "A" to "D" for 0 to 3.
QString schedule_letter(int index);
/// What the schedule's settings end with: "", "b", "c" or "d".
QString settings_suffix(const QString& letter);
/// The first work place of the schedule is this plus 1: 0, 22, 44 or 66.
int place_offset(const QString& letter);
/// The schedule's first adviser slot is this plus 1: 0, 8, 16 or 24. Its column is 1000 plus the slot.
int adviser_offset(const QString& letter);

bool is_place(int number);
bool is_adviser(int number);
/// The schedule (0 to 3) that a work place or an adviser belongs to; nothing for a number that is no column.
std::optional<int> schedule_of(int number);

/// `opis_stan`: a work place's name, "" for any other number.
QString opis_stan(const GrfSettings& settings, int number);
/// The name of a work place or an adviser; "" for any other number.
QString column_name(const GrfSettings& settings, int number);

/// A work place as a day view lists it (a row of `tbprac`).
struct Place {
    /// At most 30 characters.
    QString name;
    /// Its place within its schedule, 1 to 22, which picks its colour.
    int colour = 0;
    int number = 0;
    /// The day view hides a place on the user's request.
    bool shown = true;

    bool operator==(const Place&) const = default;
};
/// The schedule's work places that are in use and not switched off, in the order that the settings give them; equal
/// orders keep the order of the numbers.
std::vector<Place> schedule_places(const GrfSettings& settings, const QString& letter);

struct Adviser {
    /// 1 to 32.
    int slot = 0;
    /// 1000 plus the slot.
    int number = 0;
    QString name;

    bool operator==(const Adviser&) const = default;
};
/// The schedule's advisers in use, at most 8.
std::vector<Adviser> schedule_advisers(const GrfSettings& settings, const QString& letter);

/// How many of the schedule's advisers are in use, at most 8.
int adviser_count(const GrfSettings& settings, const QString& letter);
/// "T" in `grf_aut`: the day views colour a booking by its work order, and nobody picks a status.
bool colours_follow_orders(const GrfSettings& settings, const QString& letter);
/// The caption of a booking status "0" to "3" in that schedule; "" for another status.
QString status_caption(const GrfSettings& settings, const QString& letter, const QString& status);

/// `schedul.typ`: the booking's status.
namespace BookingStatus {
inline const QString Planned = "0";
inline const QString Waiting = "1";
inline const QString InService = "2";
inline const QString Finished = "3";
}  // namespace BookingStatus

/// The colour of a booking's status; wheat for "0" and anything unknown.
QColor status_colour(const QString& status);

/// The colours that set a work place apart from its neighbours, by its place in the schedule.
QColor place_colour(int colour_index);

}  // namespace vuk::schedule
