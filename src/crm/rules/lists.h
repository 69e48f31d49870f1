// Which CRM records a list shows and in what order: the task list over the whole table, and the filtered views.
#pragma once

#include <vector>

#include "lib/context.h"
#include "platform/db/query.h"
#include "schema/vuk/crm.h"

namespace vuk::crm {

/// "Pokaż tylko zadania:": at most one is ticked, and it limits a list to its status.
struct StatusBoxes {
    bool to_do = false;
    bool in_progress = false;
    bool done = false;

    /// "100" and the like, in the order of the boxes.
    QString flags() const;
};

/// The tag that a list walks, always from its end: by the ticked status, else by the due day and the party.
db::Tag list_order(StatusBoxes boxes);
/// Every record, or those of the ticked status, latest due first.
db::Query<Crm> task_list(const Context& ctx, StatusBoxes boxes);
/// The first record of the day in that order; nothing when the day has none.
std::optional<Crm> first_of_day(const Context& ctx, StatusBoxes boxes, Date day);

/// Gives a done record that was stored without them its completion stamps: its due time and its registering user.
/// Nothing is written for any other record.
Crm complete_missing_stamps(Context& ctx, const Crm& record);

/// What a filtered view shows.
namespace FilterKind {
inline const QString Day = "DAY";
inline const QString Category = "KAT";
inline const QString Party = "KTR";
inline const QString Employee = "PRC";
inline const QString Contract = "KON";
inline const QString Urgent = "PIL";
}  // namespace FilterKind

struct Filter {
    QString kind;
    /// A day as yyyy.mm.dd; a category, a party or an employee as six characters; a contract as stored; for the
    /// urgent ones nothing.
    QString key;
    StatusBoxes boxes;

    static Filter party(int code, StatusBoxes boxes = {});
    /// The same view: an urgent one is the same whatever its key.
    bool same_view(const Filter& other) const;
};

/// The window's caption: "CRM - filtr: kontrahent      5 - Kowalski Jan".
QString filter_caption(const Context& ctx, const Filter& filter);
/// Working copies of the records that pass, in the order of the walk. The urgent are the tasks to do that are due
/// from ten days ago to a week ahead, whatever the boxes say.
std::vector<Crm> filtered(const Context& ctx, const Filter& filter);

}  // namespace vuk::crm
