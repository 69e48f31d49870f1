#include "schedule/rules/day_notes.h"

#include <algorithm>

#include "lib/dates.h"
#include "schedule/rules/day_actions.h"

namespace vuk::schedule {

QString day_note_caption(Date day) { return day.text() + " - " + dzien(day).trimmed(); }

bool is_empty_note(const QString& text) {
    // Other invisible characters, such as a vertical tab or a no-break space, still make a note.
    return std::ranges::all_of(text, [](QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; });
}

void save_day_note(Context& ctx, Date day, bool had_note, const QString& text) {
    ctx.write([&](db::Tx& tx) {
        const auto stored = day_note(ctx, day);
        if (!stored) {
            if (is_empty_note(text)) return;
            DayInf note;
            note.data = day;
            note.info = text;
            tx.insert(ctx.table<DayInf>(), note);
        } else if (!had_note) {
            // Someone else wrote the day's first note meanwhile: both texts stay.
            if (!is_empty_note(text))
                tx.change(*stored, [&](DayInf& note) { note.info = note.info.trimmed() + "\n" + text; });
        } else if (is_empty_note(text)) {
            tx.remove(*stored);
        } else {
            tx.change(*stored, [&](DayInf& note) { note.info = text; });
        }
    });
}

}  // namespace vuk::schedule
