/*
 * Repairs an archived document together with what is tied to it: its lines, its order and the
 * order's other documents. Lines are found through the document's stored key data, so the
 * functions that touch them read the document afresh first.
 */
#include "documents/rules/archive/document_repairs.h"

#include "documents/rules/stored_document.h"
#include "lib/document_lines.h"

namespace vuk::documents {

namespace {

db::Query<Obroty> own_rows(const Context& ctx, const Faktury& document) {
    return ctx.table<Obroty>().match(Obroty::by::obroty1, {document.data, document.num_ewid, document.time_rej});
}

}  // namespace

void move_to_date(Context& ctx, const Faktury& document, Date date) {
    if (date.empty()) throw Refusal("Dokument musi mieć datę...");
    ctx.write([&](db::Tx& tx) {
        // The lines move first, while the stored date still finds them. Deleted ones move too, or
        // a later restore_document would not find them under the new date.
        for (const Obroty& row : document_rows(ctx.table<Obroty>().with_deleted(), tx.fresh(document)))
            tx.change(row, [&](Obroty& line) { line.data = date; });
        tx.change(document, [&](Faktury& row) { row.data = date; });
    });
}

void move_to_station(Context& ctx, const Faktury& document, int station) {
    if (station < 1 || station > 8) throw Refusal("Niedozwolony numer serwisu...", "Nic z tego....", 4s);
    const auto move = [&](auto& row) { row.serwis = station; };
    ctx.write([&](db::Tx& tx) {
        tx.change(document, move);
        // Documents without an order share the number 0, and matching on it would move them all.
        if (document.zlecenie == 0) return;
        tx.change_all(ctx.table<Faktury>().match(Faktury::by::faktury5, {document.zlecenie}), move);
        if (const auto order = order_of(ctx, document)) tx.change(*order, move);
    });
}

void delete_document(Context& ctx, const Faktury& document) {
    ctx.write([&](db::Tx& tx) {
        tx.remove_all(own_rows(ctx, tx.fresh(document)));
        tx.remove(document);
    });
}

void restore_document(Context& ctx, const Faktury& document) {
    ctx.write([&](db::Tx& tx) {
        for (const Obroty& line : own_rows(ctx, tx.fresh(document)).only_deleted().all()) tx.restore(line);
        tx.restore(document);
    });
}

void save_vat_structure(Context& ctx, const Faktury& typed, const VatTotals& totals) {
    // Takes over just the fields named here; other edits in the typed document are not stored.
    change_row(ctx, typed, [&](Faktury& row) {
        put_totals(row, totals);
        row.zbiorcza = is_yes(typed.zbiorcza) ? YesNo::Yes : QString();
        row.opis_1 = typed.opis_1;
        row.opis_2 = typed.opis_2;
        row.konto_bn = typed.konto_bn;
    });
}

}  // namespace vuk::documents
