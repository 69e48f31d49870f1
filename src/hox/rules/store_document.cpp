/*
 * Writes one internal issue or reversal as a set of linked rows: header and movements in the
 * store's tables, then the parts history, the order's sum and the list row on the orders' side.
 * The header is inserted first, because the other rows copy its id and date. The document kind
 * decides the sign, the counter, the suffix, the status and some columns of the list row.
 * Everything goes through the caller's transaction.
 */
#include "hox/rules/store_document.h"

#include "hox/rules/reservation.h"
#include "lib/codes.h"
#include "lib/numbering.h"
#include "lib/numbers.h"
#include "lib/texts.h"
#include "platform/base/text.h"
#include "schema/mag/obroty.h"
#include "schema/mag/rejestr.h"
#include "schema/vuk/main.h"
#include "schema/vuk/rez_hist.h"

namespace vuk::hox {

namespace {

using enum StoreDocumentKind;
using mag::Rejestr;

/// A reversal has its own counter, but is stored as an RW too.
const QString issue_type = "RW";
const QString reversal_type = "RWK";
const QString settled_status = "S";

Decimal signed_quantity(const StoreDocument& document, const StoreDocumentLine& line) {
    return document.kind == MoveOut ? -line.ilosc : line.ilosc;
}

Rejestr write_header(const Context& ctx, db::Tx& tx, const Store& store, const Zlecenia& order,
                     const StoreDocument& document) {
    const DateTime now = ctx.now();
    const int number = get_fnumm(ctx, tx, store, document.kind == MoveOut ? reversal_type : issue_type);
    const QString suffix = document.kind == Issue ? ctx.settings.wub.wub_cent_dop : QString();
    Rejestr header;
    header.rodzaj = issue_type;
    header.num_ewid = next_number(tx, store.table<Rejestr>(), &Rejestr::num_ewid);
    header.dokument = store_document_number(number, now.date(), store.number, suffix);
    header.dokument_k = order_reference(order);
    header.data = header.data_rej = now.date();
    header.godzina = now.time_text();
    header.time_rej = document.time_rej;
    header.kontrahent = document.category;
    // A MoveIn header keeps the status of a new record; the other two kinds are marked settled at
    // once.
    if (document.kind != MoveIn) header.status = settled_status;
    // Summed unrounded; storing rounds each total once.
    for (const StoreDocumentLine& line : document.lines) {
        // Two units at a `cenaz` of 10.00 add 20.00 to `wart_z`, and on a MoveOut -20.00.
        const Decimal quantity = signed_quantity(document, line);
        header.wart_z += quantity * line.cenaz;
        header.wart_r += quantity * line.cenar;
        header.wart_s += quantity * line.cenas;
    }
    return tx.insert(store.table<Rejestr>(), header);
}

mag::Obroty movement(const Rejestr& header, const StoreDocumentLine& line, Decimal quantity) {
    mag::Obroty row;
    row.rodzaj = header.rodzaj;
    row.num_ewid = header.num_ewid;
    row.data = header.data;
    row.godzina = header.godzina;
    row.time_rej = header.time_rej;
    row.kontrahent = header.kontrahent;
    row.indeks = line.indeks;
    row.ilosc = quantity;
    // Both columns get the purchase price, so quantity times `cenar` over the movements adds up to
    // the header's `wart_z`, not to its `wart_r`.
    row.cenaz = row.cenar = line.cenaz;
    row.cenas = line.cenas;
    row.stan = line.stan;
    return row;
}

RezHist history_row(const Store& store, const Zlecenia& order, const Rejestr& header, const StoreDocumentLine& line,
                    Decimal quantity) {
    RezHist row;
    row.pozycja = order.pozycja;
    row.zlecenie = order.zlecenie;
    row.indeks = line.indeks;
    row.nazwa = line.nazwa;
    row.kod_prod = line.kod_prod;
    row.ilosc = quantity;
    row.cenaz = line.cenaz;
    row.magazyn = store.number;
    row.dokument = header.dokument;
    row.data = header.data;
    row.num_ewid = header.num_ewid;
    row.time_rej = header.time_rej;
    return row;
}

ListaRw list_row(const Context& ctx, const Store& store, const Zlecenia& order, const Rejestr& header,
                 StoreDocumentKind kind) {
    ListaRw row;
    row.pozycja = order.pozycja;
    row.zlecenie = order.zlecenie;
    row.serwis = order.serwis;
    row.magazyn = store.number;
    row.system = store.system;
    row.rodzaj = header.rodzaj;
    row.num_ewid = header.num_ewid;
    row.dokument = header.dokument;
    row.dokument_k = header.dokument_k;
    row.kategoria = header.kontrahent;
    row.wart_z = header.wart_z;
    row.wart_s = header.wart_s;
    row.data = row.data_rej = row.data_upd = header.data;
    row.godz_rej = row.godz_upd = header.godzina;
    row.time_rej = header.time_rej;
    // Only an Issue row describes the vehicle, and only the rows of a move carry `wart_r`. A
    // vehicle that is not in `Main` leaves its two columns blank instead of stopping the document.
    if (kind == Issue) {
        const Main vehicle = ctx.table<Main>().match(Main::by::main7, {order.pozycja}).first_or_blank();
        row.nr_nadwoz = order.nr_nadwoz;
        row.kod_sp = order.kod_sp;
        row.rodz_poj = vehicle.rodzaj;
        row.klas_poj = vehicle.klasa;
    } else {
        row.wart_r = header.wart_r;
    }
    return row;
}

}  // namespace

// The values go to the members by position, so their order must follow `StoreDocumentLine`;
// swapped prices would still compile. `stan` is left out and stays `stock_untouched`.
StoreDocumentLine moved_line(const Rezerw& line) {
    return {line.indeks, line.nazwa, line.kod_prod, issued_quantity(line), line.cenaz, line.cenar, line.cenas};
}

// The number is padded to five places but never cut, so 123456 makes the text one character
// longer. The year 2009 gives "09".
QString store_document_number(int number, Date date, int store_number, const QString& suffix) {
    return str(number).rightJustified(5) + "/" + strzero(date.year() % 100, 2) + "/_" + strzero(store_number, 2) +
           fk_dop(suffix);
}

// An empty `typ_zlec` still takes one place, so that `serwis` keeps its position.
QString order_reference(const Zlecenia& order) {
    return strzero(order.pozycja, 6) + "/VUK/" + strzero(order.zlecenie, 6) + " " + pad_right(order.typ_zlec, 1) +
           str(order.serwis);
}

ListaRw write_store_document(const Context& ctx, db::Tx& tx, const Store& store, const Zlecenia& order,
                             const StoreDocument& document) {
    const Rejestr header = write_header(ctx, tx, store, order, document);
    for (const StoreDocumentLine& line : document.lines) {
        const Decimal quantity = signed_quantity(document, line);
        // A line with quantity 0 makes no movement in the store's books, but it still gets its
        // history row.
        if (!quantity.is_zero()) tx.insert(store.table<mag::Obroty>(), movement(header, line, quantity));
        tx.insert(ctx.table<RezHist>(), history_row(store, order, header, line, quantity));
    }
    // The status is tested on the row being changed, not on the `order` passed in. A MoveOut worth
    // -20.00 lowers a sum of 100.00 to 80.00.
    tx.change(order, [&](Zlecenia& row) {
        if (row.status == OrderStatus::Open) row.suma_rw += header.wart_z;
    });
    return tx.insert(ctx.table<ListaRw>(), list_row(ctx, store, order, header, document.kind));
}

}  // namespace vuk::hox
