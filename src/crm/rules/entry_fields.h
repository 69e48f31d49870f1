// What the service entry and the showroom's entry store alike: the priority, what the record concerns, the client's
// classes, and the way of contact, which a complaint keeps as its source.
#pragma once

#include "lib/codes.h"
#include "platform/base/text.h"
#include "schema/vuk/crm.h"

namespace vuk::crm {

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

}  // namespace vuk::crm
