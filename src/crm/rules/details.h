// What the detail panel of a CRM list shows of the selected record: its boxes as texts, its party and its history.
#pragma once

#include "lib/context.h"
#include "schema/vuk/crm.h"

namespace vuk::crm {

/// "1" to "5" as words; "nie dotyczy" for anything else.
QString satisfaction_word(const QString& poziom);
/// "   Czas trwania: 1.5 h", "   Czas trwania: 60 min", or "" for no duration.
QString duration_part(int minutes);

/// The due day and hour, the duration, and the task's text below them.
QString task_box(const Crm& record);

/// How the completion box names the satisfaction: as a word with the reason, as the digit with the reason, or as
/// the word alone (the personal task list, whose records carry no reason).
enum class SatisfactionShown { Word, Digit, WordAlone };
/// For a done record the consents and the satisfaction above the completion text; otherwise that text alone.
QString completion_box(const Crm& record, SatisfactionShown shown = SatisfactionShown::Word);

/// A user's first name and surname; a fixed placeholder for a code that the users table does not know.
QString user_name(const Context& ctx, const QString& code);
/// Who registered, corrected, took, completed and deleted the record, and when: one line each.
QString history(const Context& ctx, const Crm& record);
/// The line that the history shows while the entry form works: "Rejestruje" or "Koryguje".
QString history_in_progress(const Context& ctx, bool correcting);

/// The party as its register knows it, found by the party's kind.
struct Party {
    bool found = false;
    QString description;  ///< six lines: names, address, tax number, keys, telephone, e-mail
    QString zgoda;
    QString zgoda_2;
    QString not_flup;
};
Party party_of(const Context& ctx, const Crm& record);

/// Two lines on the vehicle of a 17-character VIN that the register knows; "" otherwise.
QString vehicle_lines(const Context& ctx, const Crm& record);

}  // namespace vuk::crm
