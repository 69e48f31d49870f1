/*
 * Moves bookings and locks day notes inside write transactions, reading the row within the
 * transaction that changes it. A note's lock is a mark in its own row, so a lock that was taken
 * stays until release_note_lock clears it.
 */
#include "schedule/rules/day_actions.h"

#include "lib/stamps.h"
#include "lib/work_calendar.h"
#include "schedule/rules/day_rows.h"
#include "schema/vuk/schedul.h"

namespace vuk::schedule {

void require_booking_rights(const User& user) {
    if (!user.has_any({Right::Sales, Right::Reception})) {
        throw Refusal("Wymagane uprawnienia 'S'-sprzedawca lub 'R'-recepcja...", "Nic z tego...",
                      std::chrono::seconds(4));
    }
}

bool move_booking(Context& ctx, db::RecNo booking, int number, std::optional<int> start, std::optional<int> minutes) {
    bool moved = false;
    ctx.write([&](db::Tx& tx) {
        // The row is fetched inside the transaction, so a booking that no longer exists ends here
        // with moved still false.
        const auto row = ctx.table<Schedul>().get(booking);
        if (!row) return;
        tx.change(*row, [&](Schedul& changed) {
            changed.pracownik = number;
            if (start) changed.godzina = hhmm(*start);
            // A given length of 3 is stored as 5; without one, czas is left alone.
            if (minutes) changed.czas = std::max(shortest_booking, *minutes);
            stamp_changed(ctx, changed);
        });
        moved = true;
    });
    return moved;
}

std::optional<DayInf> day_note(const Context& ctx, Date day) {
    return ctx.table<DayInf>().match(DayInf::by::day_inf, {day}).first();
}

NoteLock take_note_lock(Context& ctx, Date day) {
    NoteLock lock = NoteLock::NoNote;
    ctx.write([&](db::Tx& tx) {
        const auto note = day_note(ctx, day);
        if (!note) return;
        // Any non-blank mark counts as taken. The mark does not tell who holds it, so the same
        // workstation asking twice gets Busy.
        if (!note->blok.trimmed().isEmpty()) {
            lock = NoteLock::Busy;
            return;
        }
        tx.change(*note, [](DayInf& row) { row.blok = "T"; });
        lock = NoteLock::Taken;
    });
    return lock;
}

void release_note_lock(Context& ctx, Date day) {
    ctx.write([&](db::Tx& tx) {
        if (const auto note = day_note(ctx, day)) tx.change(*note, [](DayInf& row) { row.blok.clear(); });
    });
}

FreeDay month_row_for(Context& ctx, Date day) { return schedule_month(ctx, day.year(), day.month()); }

}  // namespace vuk::schedule
