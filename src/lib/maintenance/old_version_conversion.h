// Turning freshly imported rows of the old MS-DOS version into the present form.
#pragma once

#include "lib/context.h"
#include "lib/maintenance/work.h"

namespace vuk::maintenance {

struct Conversion {
    /// Code pages by their letters, as `cnv_pl` takes them.
    QChar from;
    QChar to;
    bool clients_from_vehicles = false;
};

/// Recodes the Polish letters, joins the old line fields into memos, copies the vehicles' numbers into the orders,
/// turns line totals into unit prices and, when asked, makes clients of the vehicles' owners. It is for one run only: a
/// second would convert the letters again. A table that the data lacks is told as its step comes, and passed over.
/// Returns what the user must be told once the transaction is over.
std::vector<Message> cnv_bazy_pl(const Context& ctx, db::Tx& tx, const Conversion& conversion,
                                 const Progress& progress = silently);

/// Removes the imported days whose old note lines are all blank: a day has a note only when something is written in
/// it. The conversion does this as it joins the lines; an import that converts nothing calls it itself.
void drop_blank_day_notes(const Context& ctx, db::Tx& tx);

}  // namespace vuk::maintenance
