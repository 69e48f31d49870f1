/*
 * Carries out the editor's commands on single lines: deleting labour or parts, keeping declined
 * work for a later visit, and substituting a part. Labour lives in the order's own tables, whereas
 * a parts line is a reservation that also concerns a warehouse store. The store is therefore
 * checked or obtained before a parts line is touched, and `store_for_deletion` supplies what
 * `delete_parts_line` expects. Row changes run inside `ctx.write`, and a Refusal carries the
 * message for the user.
 */
#include "orders/rules/editor/line_commands.h"

#include "hox/rules/line_stores.h"
#include "hox/rules/price_list.h"
#include "hox/rules/reservation.h"
#include "orders/rules/editor/damage_codes.h"
#include "platform/base/text.h"
#include "schema/vuk/spady.h"

namespace vuk::orders {

namespace {

// Holds what labour and parts have in common; the two functions below add the fields of their
// kind.
Spady declined_entry(const Context& ctx, const Zlecenia& order, const OrderLine& line) {
    Spady entry;
    entry.status = "AKT";
    entry.pozycja = order.pozycja;
    entry.zlecenie = order.zlecenie;
    entry.data = order.data;
    entry.user_rej = ctx.user.has_user;
    entry.time_rej = ctx.now();
    entry.ilosc = line.ilosc;
    entry.jedn_miary = line.jedn_miary;
    entry.cenaz = line.cenaz;
    entry.cenar = line.cenar;
    entry.cenas = line.cenas;
    return entry;
}

Spady declined_labour(const Context& ctx, const Zlecenia& order, const OrderLine& line) {
    Spady entry = declined_entry(ctx, order, line);
    // An additional line shows only a word for its kind, which a later order would take for a catalogue code.
    if (line.typ_rek == LineSource::Operation) entry.kod = line.kod;
    entry.opis_1 = line.opis_1;
    entry.opis_2 = line.opis_2;
    entry.jednostki = line.jednostki;
    entry.stawka = line.stawka;
    entry.oper_mb = line.oper_mb;
    entry.vat = line.vat;
    // Without these and the unit, an amount in złoty would come back as so many hours.
    entry.wskaznik = line.wskaznik;
    entry.typ_oper = line.typ_oper;
    entry.ryczalt = line.ryczalt;
    return entry;
}

Spady declined_part(const Context& ctx, const Zlecenia& order, const Rezerw& line) {
    // The reservation is first turned into an ordinary order line, so that the shared fields are
    // filled in one place.
    Spady entry = declined_entry(ctx, order, order_line(line));
    entry.indeks = line.indeks;
    entry.kod_prod = line.kod_prod;
    entry.nazwa = line.nazwa;
    entry.magazyn = line.magazyn;
    entry.vat = line.vat;
    return entry;
}

/// Opens a store of the warehouse in `folder`, or refuses with `advice` under a title that names the file at fault.
/// Without a store number only the warehouse is opened.
void open_store(const Context& ctx, const Path& folder, std::optional<int> number, const QString& warehouse_advice,
                const QString& store_advice) {
    const QString title = "Błąd otwarcia danych... ";
    // Still empty in the handler when opening the warehouse itself failed, which is how the two
    // messages are told apart.
    std::optional<Warehouse> warehouse;
    try {
        warehouse = open_hox(ctx, folder);
        if (number) open_mag(ctx, *warehouse, *number);
    } catch (const Refusal&) {
        if (!warehouse) throw Refusal(warehouse_advice, title + "HOX.DBC", 4s);
        // `number` has a value here, because once the warehouse is open only the opening of the
        // store can have refused.
        throw Refusal(store_advice, title + store_file(folder, *number).name() + " magazyn: " + str(*number), 4s);
    }
}

/// 0 when no slot with the line's system and store has its files.
int existing_slot_of(const Context& ctx, const Rezerw& line) {
    const int slot = slot_of(ctx, line.system, line.magazyn);
    // Slot 0 means none, so its files are not looked for.
    return slot != 0 && slot_exists(ctx, slot) ? slot : 0;
}

}  // namespace

bool delete_labour_line(Context& ctx, const Zlecenia& order, const OrderLine& line) {
    return ctx.write([&](db::Tx& tx) {
        const db::Condition this_row = db::Column::recno() == line.rekord;
        const int removed = line.typ_rek == LineSource::Additional
                                ? tx.remove_all(additional_lines_of(ctx, order).where(this_row))
                                : tx.remove_all(operations_of(ctx, order).where(this_row));
        // The row is gone already, for instance deleted at another workstation, and nothing else
        // is changed.
        if (removed == 0) return false;
        // With the collective line deleted, the code's other lines would stay hidden and never be
        // billed. Both steps share one transaction.
        if (line.is_collective()) show_member_lines(ctx, tx, order, line.ssl);
        return true;
    });
}

void keep_labour_line(Context& ctx, const Zlecenia& order, const OrderLine& line) {
    ctx.write([&](db::Tx& tx) { tx.insert(ctx.table<Spady>(), declined_labour(ctx, order, line)); });
}

std::optional<Rezerw> reservation_of(const Context& ctx, const OrderLine& line) {
    // Empty when the reservation no longer exists, so callers have to check.
    return ctx.table<Rezerw>().get(line.rekord);
}

bool is_store_number(int number) { return number >= 1 && number <= 99; }

bool check_store_for_correction(const Context& ctx, const Rezerw& line) {
    // Without a usable slot the check falls back on the folder of slot 1.
    const Path folder = ctx.path(ctx.settings.hox.hox_p[std::max(existing_slot_of(ctx, line), 1)]);
    // Tested first, so that a wrong folder gets a message of its own instead of one about opening
    // data.
    if (!(folder / "HOX.DBC").is_file())
        throw Refusal("Uruchom program ponownie...", "Niezdefiniowane położenie systemu WIN_HOX...", 4s);
    const QString advice = "Uruchom edycję ponownie...";
    // Returns true for store 5, after opening it, but false for store 0, where only the warehouse
    // is tried.
    if (is_store_number(line.magazyn)) {
        open_store(ctx, folder, line.magazyn, advice, advice);
        return true;
    }
    open_store(ctx, folder, std::nullopt, advice, advice);
    return false;
}

std::optional<Store> store_for_deletion(const Context& ctx, const Rezerw& line) {
    const int slot = existing_slot_of(ctx, line);
    // A line without a store number has no store to update, so it can be deleted with none.
    if (slot == 0 && line.magazyn == 0) return std::nullopt;
    // Here the line does name a store, but no slot reaches it. Deleting the line alone would leave
    // that store out of step, hence the refusal.
    if (slot == 0)
        throw Refusal("Nie mogę usunąć tej rezerwacji, można to zrobić tylko z poziomu HOX...", "Nic z tego...", 4s);
    // A trial opening, made for its messages: it refuses with advice about this reservation before
    // the store is fetched for use.
    open_store(ctx, ctx.path(ctx.settings.hox.hox_p[slot]), line.magazyn,
               "Nie moge usunąć tej rezerwacji - zrób to z poziomu WIN_HOX...",
               "Nie mogę usunąć tej rezerwacji - zrób to z poziomu WIN_HOX...");
    return require_store(ctx, slot);
}

void delete_parts_line(Context& ctx, const Zlecenia& order, const std::optional<Store>& store, const Rezerw& line,
                       KeepForLater keep) {
    ctx.write([&](db::Tx& tx) {
        // Whoever removed it meanwhile has already decided whether it is kept for later.
        if (tx.fresh(line).deleted) return;
        hox::remove_parts_line(tx, store, line);
        // Built from the caller's copy of the line, which still has its data after the row is
        // removed. As both happen in one transaction, the part cannot be kept for later and stay
        // on the order too.
        if (keep == KeepForLater::Yes) tx.insert(ctx.table<Spady>(), declined_part(ctx, order, line));
    });
}

void substitute_parts_line(Context& ctx, const Rezerw& line, int index, int buyer) {
    const std::optional<Store> store = hox::own_store(ctx, line);
    // Unlike a deletion, a substitution cannot do without the store, because the new part is
    // looked up in its warehouse's price list.
    if (!store) throw Refusal("Magazyn tej pozycji nie jest dostępny - zamień towar z poziomu WIN_HOX...");
    ctx.write([&](db::Tx& tx) {
        // Looked up inside the transaction, so the substitution uses the price list as it stands
        // at that moment.
        const std::optional<hox::Cennik> item = hox::find_item(store->warehouse, index);
        if (!item) throw Refusal("Tego zamiennika nie ma w cenniku magazynu...");
        hox::substitute_part(ctx, tx, *store, line, *item, buyer);
    });
}

}  // namespace vuk::orders
