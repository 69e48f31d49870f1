// The numbers of sales documents and of warehouse documents. A number is taken inside the transaction that writes its
// document, so that a failure leaves no gap.
#pragma once

#include "lib/context.h"
#include "lib/warehouse.h"
#include "schema/vuk/num_par.h"

namespace vuk {

/// Paid and quick-service orders count these three apart, unless `std_fwsp` joins them.
enum class DocumentClass { Invoice = 1, Receipt = 2, Confirmation = 3 };
/// The class of a DocumentKind.
DocumentClass document_class(const QString& document_kind);

/// A series is named by an OrderType or one of these, with "K" in front for its corrections.
namespace Series {
inline const QString CollectivePaid = "ZP";
inline const QString CollectiveWarranty = "ZG";
}  // namespace Series
/// The series in which documents of `series` are corrected and cancelled: their own one, unless `std_oskor` is on.
QString correction_series(const Context& ctx, const QString& series);

struct DocumentNumber {
    int number = 0;
    /// Today's year less 2000.
    int year = 0;
    QString suffix;

    bool operator==(const DocumentNumber&) const = default;
};

/// Takes the next number. Refuses a station outside 1..8. An unknown series counts with the internal orders and has
/// no suffix.
DocumentNumber get_fnum(const Context& ctx, db::Tx& tx, int station, const QString& series,
                        DocumentClass document = DocumentClass::Invoice);
/// What `get_fnum` would give now. It writes nothing.
DocumentNumber peek_fnum(const Context& ctx, int station, const QString& series,
                         DocumentClass document = DocumentClass::Invoice);

/// A station's own row of counters, appended when there is none yet.
NumPar station_counters(const Context& ctx, db::Tx& tx, int station);

/// Takes the store's next number of a warehouse document type such as "RW" or "RWK". Refuses an unknown type.
int get_fnumm(const Context& ctx, db::Tx& tx, const Store& store, const QString& type);

}  // namespace vuk
