// Internal issues (RW) and their reversals (RWK): the one writer of the documents that we put into a store's books.
// The warehouse program reads these rows, so their texts and odd values are part of a format.
#pragma once

#include <vector>

#include "lib/context.h"
#include "lib/warehouse.h"
#include "schema/vuk/lista_rw.h"
#include "schema/vuk/rezerw.h"
#include "schema/vuk/zlecenia.h"

namespace vuk::hox {

enum class StoreDocumentKind {
    Issue,    ///< an RW at an order's closing
    MoveOut,  ///< an RWK that takes issued parts off an order; it is stored with negative quantities and values
    MoveIn,   ///< the RW that issues the same parts to another order
};

/// The `stan` of a movement that left the stock as it was.
inline constexpr int stock_untouched = -999;

struct StoreDocumentLine {
    int indeks = 0;
    QString nazwa;
    QString kod_prod;
    /// As issued: the writer turns the sign of an RWK.
    Decimal ilosc;
    /// The purchase, the charged and the retail price. The charged one counts in the document's `wart_r` only.
    Decimal cenaz, cenar, cenas;
    /// The book stock afterwards.
    Decimal stan = stock_untouched;
};

/// A parts line's whole issued quantity at its own prices, for the two documents of a move.
StoreDocumentLine moved_line(const Rezerw& line);

struct StoreDocument {
    StoreDocumentKind kind = StoreDocumentKind::Issue;
    /// The cost category.
    int category = 0;
    /// Shared by all the documents of one action.
    DateTime time_rej;
    std::vector<StoreDocumentLine> lines;
};

/// "   17/13/_03", and "/" with the suffix when there is one.
QString store_document_number(int number, Date date, int store_number, const QString& suffix = {});
/// "000123/VUK/004567 P1"
QString order_reference(const Zlecenia& order);

/// Takes the store's next number and writes the header, the movements, the order's parts history and its list of
/// issues, and adds the purchase value to the open order's `suma_rw`. It changes neither the stock nor the parts lines.
/// Returns the row of the order's list, which holds the document's number, id and values.
ListaRw write_store_document(const Context& ctx, db::Tx& tx, const Store& store, const Zlecenia& order,
                             const StoreDocument& document);

}  // namespace vuk::hox
