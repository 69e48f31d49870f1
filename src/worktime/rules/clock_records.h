// The time-clock records as the office sees them: descriptions, hours, filters, the search, corrections and the
// export of a period.
#pragma once

#include "lib/context.h"
#include "schema/vuk/lista_zl.h"

namespace vuk::worktime {

/// "M", "M i Z", "Z" and all rows.
struct RecordFilter {
    int mechanic = 0;
    std::optional<int> order;
    bool by_mechanic = false;
};

/// In date order, or in the order of the last search's look-up.
db::Query<ListaZl> clock_records(const Context& ctx, const RecordFilter& filter, db::Tag order);

/// "Komentarz": "operacja niezakończona", or "= 1.25 h"; a stop before the start gives negative hours.
QString record_comment(const ListaZl& row);

struct Found {
    ListaZl row;
    /// The tag of the look-up that found it, by which the list is then sorted.
    db::Tag order;
};
/// By the number that the text begins with, as an order and else as a mechanic, and only then as the date that the
/// text gives (yyyy.mm.dd): a date finds its day only when no order and no mechanic has the number of its year.
std::optional<Found> find_record(const Context& ctx, const QString& text);

/// The six fields that a correction changes; the codes as first written stay.
struct RecordCorrection {
    int zlecenie = 0;
    int czynnosc = 0;
    int mechanik = 0;
    Date dnia;
    QString start, stop;
};
ListaZl correct_record(Context& ctx, db::RecNo record, const RecordCorrection& correction);

enum class ExportFormat { Xls, Csv };
/// The rows of the period as the list shows them, with the table's fields. Returns where the file is, as a
/// message shows it, without its extension; a folder that cannot be made is refused.
QString export_records(const Context& ctx, const db::Query<ListaZl>& shown, Date from, Date to, const QString& folder,
                       ExportFormat format);

}  // namespace vuk::worktime
