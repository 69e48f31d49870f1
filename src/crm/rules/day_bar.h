// One employee's CRM tasks of one day: the working list of them, and the time bar that shows them from 06:00 to 22:00.
// The agenda, the test-drive booking and the warehouse's task entry draw the same bar.
#pragma once

#include <vector>

#include "lib/context.h"
#include "platform/base/day_plan.h"
#include "schema/vuk/crm.h"

namespace vuk::crm {

/// The running program's own CRM table: ours, or under "JAQ" the showroom's. Nothing when that one is out of reach.
std::optional<db::Table<Crm>> own_crm(const Context& ctx);
/// Under "JAQ", our table as the showroom sees it beside its own, while `test_vuk` says it is open; nothing under any
/// other code.
std::optional<db::Table<Crm>> workshop_crm_beside(const Context& ctx);

/// Working copies of every record of the employee due that day, of any status, by due time and then as stored. The own
/// table's rows are marked "JAQ" (the family marks its own rows so), and under "JAQ" ours follow, marked "VUK", when
/// the showroom reaches them.
std::vector<Crm> day_records(const Context& ctx, int employee, Date day);

/// How much a span's tooltip tells: the agenda names the client and the contact as well; the entry forms, which show
/// the client beside the bar, give the time and the text alone; the test-drive booking only the time.
/// `StoredText` is `TextOnly` with the task's text as it is stored, untrimmed.
enum class BarTips { WithParty, TextOnly, StoredText, TimeOnly };

/// The shapes of those records on the bar of `day`, in their order, so that a later one covers an earlier one.
/// A span's `id` is the record's position in `records`. The form says itself when the day is empty.
DayBar day_bar(const Context& ctx, const std::vector<Crm>& records, Date day, BarTips tips = BarTips::WithParty);

/// Green to do, red when overdue, cyan in progress, white done or deleted.
QColor day_bar_colour(const Crm& record, Date today);
/// When it is due and for how long, the text, and with `WithParty` the client and the contact.
QString day_bar_tooltip(const Context& ctx, const Crm& record, BarTips tips = BarTips::WithParty);

/// The client's name as the running program's client file gives it; nothing when he is not there.
std::optional<QString> crm_client_name(const Context& ctx, int client);

}  // namespace vuk::crm
