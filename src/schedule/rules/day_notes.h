// The note of a day of the schedule: stored while it has text, gone when it is emptied.
#pragma once

#include <optional>

#include "lib/context.h"

namespace vuk::schedule {

/// "2026.03.17 - wtorek".
QString day_note_caption(Date day);

/// Stores the text as the day's note, or deletes the note when the text is empty. `had_note` says whether the day
/// had a note when the user began: a note that another workstation wrote since then keeps its text, and the user's
/// follows it.
void save_day_note(Context& ctx, Date day, bool had_note, const QString& text);

/// Blanks, tabs and line breaks alone make no note.
bool is_empty_note(const QString& text);

}  // namespace vuk::schedule
