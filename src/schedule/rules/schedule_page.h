// The web page of the advisers' day that the wall board publishes: 5-minute slots from 06:00 to 21:55, one column per
// adviser who works or has bookings that day.
#pragma once

#include "lib/context.h"

namespace vuk::schedule {

inline constexpr int page_first_slot = 6 * 60;
inline constexpr int page_slot_count = 192;
inline constexpr int page_slot_minutes = 5;

struct PageColumn {
    /// 1 to 16: adviser 1000 + n.
    int adviser = 0;
    QString name;
    /// The picture's file as set, which may not exist.
    QString photo;
};

struct PageSlot {
    bool working = false;
    bool booked = false;
    /// The registration mark in the first slot of a booking.
    QString text;
};

struct SchedulePage {
    Date day;
    std::vector<PageColumn> columns;
    /// For each slot, one mark per column.
    std::array<std::vector<PageSlot>, page_slot_count> slots;
};

/// Today's page, or tomorrow's once the time is past 21:00.
Date page_day(DateTime now);
/// "06:00" for slot 0.
QString slot_time(int slot);

SchedulePage schedule_page(const Context& ctx, Date day);

struct PageHeading {
    QStringList firm_lines;
    QString version;
    DateTime written;
    int refresh_seconds = 300;
};

/// The page in its published form. On today's page the slots more than two hours past are left out.
QString schedule_page_html(const SchedulePage& page, const PageHeading& heading);

/// Writes the page and copies the pictures beside it, when the settings ask for it. A folder that is missing or cannot
/// be written is no reason to stop the board: the failure is logged, and the next rebuild tries again.
/// False when the page could not be written.
bool publish_schedule_page(const Context& ctx);

}  // namespace vuk::schedule
