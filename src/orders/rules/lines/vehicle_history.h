// A vehicle's service history as the adviser reads it: its orders here and at the other branches.
#pragma once

#include <QStringList>

#include "lib/context.h"
#include "platform/formats/table.h"

namespace vuk::orders {

struct HistoryScope {
    int vehicle = 0;
    int except_order = 0;
    bool parts_only = false;
    /// Each order says that only its parts are listed.
    bool parts_marked = true;
    /// In the text; the sheet always has them.
    bool with_values = true;
};

struct HistoryListing {
    QStringList lines;
    /// One row for each labour and parts line of our own orders.
    formats::Table sheet;
};

/// Orders of every status. Labour is valued by today's rates and without discounts. A current rate code that is no
/// rate code becomes "0".
HistoryListing list_history(Context& ctx, const HistoryScope& scope);

/// These two write "doks\h_000123.txt" and ".xls", and give the file.
Path export_history_text(const Context& ctx, int vehicle, const QString& title, const HistoryListing& history);
Path export_history_sheet(const Context& ctx, int vehicle, const HistoryListing& history);
/// A file that another program still holds is left for the next time.
void remove_history_exports(const Context& ctx, int vehicle);

}  // namespace vuk::orders
