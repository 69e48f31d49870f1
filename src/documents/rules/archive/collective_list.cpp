/*
 * Keeps the confirmations chosen for a collective invoice as copied headers in one of two stored
 * tables, and marks the originals as listed. Putting on and taking off change the original and the
 * copy in one transaction. A copy's rekord holds the record number of its original, and source_of
 * follows it back. A lock for the kind is held from construction until release or destruction.
 */
#include "documents/rules/archive/collective_list.h"

#include "lib/vehicle_cards.h"
#include "platform/base/text.h"
#include "schema/vuk/fakz_g.h"
#include "schema/vuk/fakz_p.h"

namespace vuk::documents {

namespace {

db::Table<Faktury> list_table(const Context& ctx, bool warranty) {
    return warranty ? ctx.table_as<Faktury, FakzG>() : ctx.table_as<Faktury, FakzP>();
}

/// Service contracts are picked together with the warranty repairs.
db::Condition documents_like(const Faktury& confirmation) {
    const auto kind = db::col(&Faktury::rodzaj), contract = db::col(&Faktury::um_ser);
    if (!is_warranty_confirmation(confirmation) && confirmation.um_ser != service_contract_mark)
        return kind == DocumentKind::InternalPaid && contract.empty();
    return kind.in({DocumentKind::Warranty, older_warranty_kind}) ||
           (kind == DocumentKind::InternalPaid && contract == service_contract_mark);
}

}  // namespace

QString collective_line_text(const Faktury& row) {
    return pad_right(row.nr_nadwoz, 20) + " Naprawa: " + str(row.zlecenie, 6) + " (" + row.wns_nr.trimmed() + ") " +
           row.num_zam.trimmed();
}

// The member kind_ has to be declared before rows_, because is_for_warranty reads it while the
// members are being initialised. The lock's name includes the kind, so the two lists can be held
// at the same time.
CollectiveList::CollectiveList(Context& ctx, const Faktury& confirmation)
    : ctx_(ctx),
      kind_(is_warranty_confirmation(confirmation) ? DocumentStatus::CollectiveWarranty
                                                   : DocumentStatus::CollectivePaid),
      rows_(list_table(ctx, is_for_warranty())),
      candidates_(documents_like(confirmation)),
      lock_(ctx.db.try_lock(ctx.own_container(), "fakz_" + kind_.toLower())) {
    if (lock_) return;
    throw Refusal("Ktoś inny właśnie sporządza fakturę zbiorczą typu '" + kind_ + "', spróbuj za chwilę...",
                  "Nic z tego...", 3s);
}

Faktury CollectiveList::source_of(const Faktury& row) const {
    // Reads deleted documents too, so that a caller can see the deleted flag.
    return ctx_.table<Faktury>().with_deleted().get(row.rekord).value_or(Faktury());
}

void CollectiveList::toggle(const Faktury& document) {
    ctx_.write([&](db::Tx& tx) {
        const Faktury stored = tx.fresh(document);
        const Settlement state = settlement_of(stored);
        if (state == Settlement::Open && !stored.deleted) return put_on(tx, stored);
        if (state != Settlement::Listed) throw Refusal("Ten dokument jest już rozliczony lub usunięty...");
        // Both lists set the same mark, so it takes a look at the other table to tell where the
        // document sits. Clearing the mark here would leave that other row behind.
        if (list_table(ctx_, !is_for_warranty()).where(&Faktury::rekord, stored.recno).exists())
            throw Refusal("Ten dokument jest na liście faktury zbiorczej drugiego typu...");
        tx.remove_all(rows_.where(&Faktury::rekord, stored.recno));
        tx.change(stored, [](Faktury& row) { row.rozl_gw.clear(); });
    });
}

void CollectiveList::put_on(db::Tx& tx, const Faktury& document) {
    const Main card = find_vehicle(ctx_, document.pozycja).value_or(Main());
    // The original gets the VIN, the mark and the amounts; its record number and the registration
    // number go into the copy alone. The text is built last because it reads the VIN and num_zam.
    Faktury row = tx.change(document, [&](Faktury& source) {
        source.nr_nadwoz = card.nr_nadwoz;
        source.rozl_gw = SettlementMark::Listed;
        put_amounts(source, zloty_fields, amounts_to_settle(ctx_, document));
    });
    row.rekord = document.recno;
    row.num_zam = card.nr_rej_pl;
    row.info = collective_line_text(row);
    // A document that was marked by hand and unmarked again may still have its row.
    tx.remove_all(rows_.where(&Faktury::rekord, document.recno));
    tx.insert(rows_, row);
}

void CollectiveList::unmark_source(db::Tx& tx, const Faktury& row) {
    const Faktury source = source_of(row);
    // A document that was settled by hand after it was listed keeps its mark.
    if (settlement_of(source) == Settlement::Listed) tx.change(source, [](Faktury& stored) { stored.rozl_gw.clear(); });
}

void CollectiveList::take_off(const Faktury& row) {
    ctx_.write([&](db::Tx& tx) {
        unmark_source(tx, row);
        tx.remove(row);
    });
}

void CollectiveList::discard() {
    ctx_.write([&](db::Tx& tx) {
        // The originals are unmarked before the list is cleared, since the rows are what leads to
        // them.
        for (const Faktury& row : rows_.all()) unmark_source(tx, row);
        tx.clear(rows_);
    });
}

}  // namespace vuk::documents
