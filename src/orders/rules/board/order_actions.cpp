/*
 * Decides when a whole order may be edited, closed or deleted, and carries out the changes that
 * concern it as a whole. The can_ functions answer from an order already in memory, while the
 * check_ functions throw a Refusal with the text for the user. Adding and deleting read the order
 * again inside their transaction, because the caller's copy may be out of date. Both look at the
 * order's state and not at the user's rights, so the caller has to check those beforehand.
 */
#include "orders/rules/board/order_actions.h"

#include "lib/codes.h"
#include "lib/numbers.h"
#include "lib/stamps.h"
#include "orders/rules/edit_mark.h"
#include "platform/db/maintenance.h"

namespace vuk::orders::board {

namespace {

constexpr char being_edited[] = "Ktoś inny właśnie edytuje to zlecenie...";

// With 5 wanted and 3 issued a line hangs, with 5 and 5 it does not. The first test keeps out
// negative quantities, where -1 against -2 would otherwise count as hanging.
bool is_hanging(const Rezerw& line) { return line.ilosc > 0 && line.ilosc > line.realizacja; }

// Derived from the orders' own definition, so a column added there appears in the copy too. Built
// on the first call and then kept.
const db::TableDef& salvage_table() {
    static const db::TableDef table = [] {
        db::TableDef copy = Zlecenia::definition();
        copy.name = "new_zlec";
        copy.tags = {};
        return copy;
    }();
    return table;
}

}  // namespace

bool can_edit(const Zlecenia& order) { return is_open(order) && !is_being_edited(order) && order.zlecenie != 0; }

// An estimate can be edited but not closed, even when its handling is finished.
bool can_close(const Zlecenia& order) {
    return can_edit(order) && order.stat_obs == HandlingState::Finished && order.typ_zlec != OrderType::Estimate;
}

bool can_delete(const User& user, const Zlecenia& order) { return can_edit(order) && user.has(Right::Dispatcher); }

bool can_clear_mark(const User& user, const Zlecenia& order) {
    return is_open(order) && is_being_edited(order) &&
           user.has_any({Right::Administrator, Right::Dispatcher, Right::Sales});
}

bool may_reassign(const User& user) {
    return user.has(Right::Corrections) && user.has(Right::Administrator) && user.has(Right::Dispatcher);
}

void check_editable(const Zlecenia& order) {
    if (can_edit(order)) return;
    throw Refusal("Nie mogę edytować tego zlecenia... ", is_open(order) ? being_edited : "Zlecenie nie jest aktywne",
                  4s);
}

void check_right_to_close(const Context& ctx, const Zlecenia& order) {
    if (!is_warranty(order.typ_zlec)) return;
    ctx.user.require(Right::Warranty,
                     ctx.pl_de("Aby móc zamknąć zlecenie gwarancyjne trzeba mieć uprawnienia 'G'-gwarancje...",
                               "Mann muss Berechtigung 'G'-garantie haben..."));
}

// The purchasing right is enough by itself. For everybody else the flag chooses whether the
// administrator's or the seller's right is needed.
void check_right_to_delete(const Context& ctx) {
    if (ctx.user.has(Right::Purchasing)) return;
    if (ctx.flags().deleting_orders_needs_administrator()) {
        ctx.user.require(Right::Administrator, "Aby móc kasować zlecenia trzeba mieć uprawnienia 'A'-administrator...");
    } else {
        ctx.user.require(Right::Sales, "Aby móc kasować zlecenia trzeba mieć uprawnienia 'S'-sprzedawca...");
    }
}

void check_right_to_clear_mark(const Context& ctx) {
    ctx.user.require(Right::Sales, "Aby móc usunąć wskaźnik edycji trzeba mieć uprawnienia 'S'-sprzedawca...");
}

Zlecenia add_additional_order(Context& ctx, const Zlecenia& source) {
    const auto orders = ctx.table<Zlecenia>();
    return ctx.write([&](db::Tx& tx) {
        // What is not set below, such as the vehicle, the buyer and the type, comes over from this
        // row.
        Zlecenia order = tx.fresh(source);
        check_editable(order);
        // This has to precede the new number. Order 120 without a main order gives its copy 120 as
        // the main one; a copy of that copy keeps 120, so additional orders never form a chain.
        if (order.zlec_main == 0) order.zlec_main = order.zlecenie;
        order.zlecenie = next_number(tx, orders, &Zlecenia::zlecenie);
        order.data = ctx.today();
        order.mechanik = ctx.user.has_dor;
        order.suma_rw = 0;
        order.stat_obs = HandlingState::NotStarted;
        order.data_start = order.data_stop = Date();
        order.godz_start = order.godz_stop = QString();
        return tx.insert(orders, order);
    });
}

void delete_order(Context& ctx, int number) {
    ctx.write([&](db::Tx& tx) {
        const auto order = find_open_order(ctx, number);
        if (!order) throw Refusal("Można kasować jedynie aktywne zlecenia...", "Nic z tego...", 4s);
        if (is_being_edited(*order)) throw Refusal(being_edited, "Nic z tego...", 4s);
        // The lines outlive the order, so parts still to be issued would go on waiting under a
        // deleted one.
        if (std::ranges::any_of(parts_of(ctx, *order).all(), is_hanging)) {
            throw Refusal("Przykro mi, musisz najpierw usunąć części 'wiszące' na tym zleceniu...", "Nic z tego...",
                          5s);
        }
        tx.change(*order, [&](Zlecenia& row) {
            row.status = OrderStatus::Deleted;
            stamp_deleted(ctx, row);
        });
    });
}

void make_salvage_copy(Context& ctx) {
    // Short transactions, so that no other workstation waits for long.
    constexpr int batch = 200;
    const db::Container& container = ctx.own_container();
    // The earlier copy is gone before the first row of the new one is written.
    ctx.write([&](db::Tx&) {
        if (container.has_table(salvage_table().name)) db::drop_table(container, salvage_table().name);
        db::create_table(container, salvage_table());
    });
    const db::Table<Zlecenia> copy(container.table(salvage_table()));
    const auto orders = ctx.table<Zlecenia>().with_deleted().limit(batch);
    // Each batch starts after the last row of the one before, so 450 orders go over as 200, 200
    // and 50, and an empty read ends the loop. The copy shows no single moment: an order changed
    // meanwhile arrives as its batch found it.
    for (auto rows = orders.all(); !rows.empty(); rows = orders.after(rows.back()).all()) db::insert_rows(copy, rows);
}

}  // namespace vuk::orders::board
