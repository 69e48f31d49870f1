// What the service entry and the showroom's entry store alike: the due hour, the priority, what the record concerns,
// the client's classes, and the way of contact, which a complaint keeps as its source.
#pragma once

#include <chrono>

#include "lib/codes.h"
#include "lib/crm_texts.h"
#include "platform/base/date.h"
#include "platform/base/failure.h"
#include "platform/base/text.h"
#include "schema/vuk/crm.h"

namespace vuk::crm {

/// The minute of the day that a due hour typed as "HH:MM" names; nothing for any other text.
inline std::optional<int> hour_minutes(const QString& hour) {
    constexpr int day_minutes = 24 * 60;
    const QString typed = hour.trimmed();
    const auto minutes = minutes_of_day(typed);
    if (!minutes || *minutes >= day_minutes || typed.size() != 5) return std::nullopt;
    return minutes;
}

/// The same, where a due hour is required: any other text is refused.
inline int due_minute(const QString& hour) {
    using namespace std::chrono_literals;
    const auto minutes = hour_minutes(hour);
    if (!minutes) throw Refusal("Godzina terminu musi być godziną doby (GG:MM)...", "Nic z tego...", 4s);
    return *minutes;
}

/// `Entry` has `priority`, `concerns`, `classes`, `channel` and `category()`.
template <class Entry>
void put_ratings(Crm& row, const Entry& entry) {
    row.priorytet = str(entry.priority);
    row.dotyczy = str(entry.concerns);
    row.klasa_1 = entry.classes[0].left(3).toUpper();
    row.klasa_2 = entry.classes[1].left(3).toUpper();
    row.klasa_3 = entry.classes[2].left(3).toUpper();
    row.klasa_4 = entry.classes[3].left(3).toUpper();
    if (entry.category() == CrmCategory::Complaint) {
        row.jak_in = str(entry.channel);
    } else {
        row.jak_out = str(entry.channel);
    }
}

/// A contact's kind is its sub-category, and an offer's supplement is sub-category 1, each named in `kat_opis`. Any
/// other entry leaves both as they are.
template <class Entry>
void put_contact_kind(const Entry& entry, int& sub_kat, QString& kat_opis) {
    if (entry.category() == CrmCategory::Contact) {
        sub_kat = entry.contact_kind;
        kat_opis = "kontakt - " + kt_kat(entry.contact_kind);
    } else if (entry.category() == CrmCategory::Offer && entry.supplement) {
        sub_kat = 1;
        kat_opis = "oferta - uzupełnienie";
    }
}

}  // namespace vuk::crm
