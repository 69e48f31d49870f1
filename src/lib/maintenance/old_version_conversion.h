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
/// second would convert the letters again. Returns what the user must be told once the transaction is over.
std::vector<Message> cnv_bazy_pl(const Context& ctx, db::Tx& tx, const Conversion& conversion,
                                 const Progress& progress = silently);

}  // namespace vuk::maintenance
