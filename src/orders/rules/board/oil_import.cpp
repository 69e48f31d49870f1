/*
 * Books the dispensers' withdrawals onto orders as parts lines from the oil store.
 * import_oil_withdrawals() finds the report files and opens the store, and book() takes the rows
 * one by one, each new one in its own transaction. The same report may be read many times, so the
 * pobrania table is the record of what has been booked: a row found there by moment and user is
 * passed over. That entry and the parts line are written together.
 */
#include "orders/rules/board/oil_import.h"

#include "exchange/rules/oil_orders.h"
#include "hox/rules/price_list.h"
#include "hox/rules/reservation.h"
#include "hox/rules/stock.h"
#include "lib/warehouse.h"
#include "orders/rules/board/oil_files.h"
#include "orders/rules/order.h"
#include "platform/base/text.h"

namespace vuk::orders::board {

namespace {

using Tell = std::function<void(const QString&)>;

/// `pobrania.status` of a withdrawal for an order that is not open.
constexpr char without_order[] = "BZ";
constexpr char checking[] = "Weryfikacja danych systemu olejowego - czekaj...";

int oil_slot(const Context& ctx) {
    const int wanted = ctx.settings.olej.olej_mag;
    // An unset store number must not match an unset slot, hence the test for 0 in the loop's
    // condition. The result 0 means that no slot holds the oil store.
    for (int slot = 1; wanted != 0 && slot <= slot_count; ++slot) {
        if (ctx.settings.hox.hox_m[slot] == wanted) return slot;
    }
    return 0;
}

Store open_oil_store(const Context& ctx, int slot, const Tell& tell) {
    const QString advice = "Uruchom program ponownie...";
    const Path folder = ctx.path(ctx.settings.hox.hox_p[slot]);
    const int number = ctx.settings.olej.olej_mag;
    if (!(folder / "HOX.DBC").is_file()) throw Refusal(advice, "Błąd otwarcia danych magazynowych...  kod-2", 5s);
    // The title names the table that failed, or the whole file where it lies.
    const auto failed = [&](const Refusal& refusal, const Path& file, const QString& end = {}) {
        const QString what = failed_table(refusal, file);
        return Refusal(advice, "Błąd otwarcia danych... " + (what == file.name() ? file.shown() : what) + end);
    };
    tell("Inicjowanie systemu HOX, czekaj...");
    try {
        require_warehouse(ctx, slot);
    } catch (const Refusal& refusal) {
        throw failed(refusal, folder / "HOX.DBC");
    }
    tell("Inicjowanie magazynu numer: " + str(number) + ", czekaj...");
    try {
        return require_store(ctx, slot);
    } catch (const Refusal& refusal) {
        throw failed(refusal, store_file(folder, number), " magazyn: " + str(number, 2));
    }
}

hox::Cennik oil_item(const Context& ctx, db::Tx& tx, const Store& store, int index) {
    if (auto known = hox::find_item(store.warehouse, index)) return std::move(*known);
    // An oil that the price list does not know gets a placeholder under its own number, so the
    // withdrawal can still be booked and the next one of that oil finds the item.
    hox::Cennik item;
    item.indeks = index;
    item.nazwa = "nieznany OLEJ - błąd";
    item.kod_prod = "OLEJ";
    item.jedn_miary = "litr";
    item.vat = ctx.glob_vat_a;
    // Not `add_item`, which would give a new index to every withdrawal of an oil numbered 0.
    return tx.insert(store.table<hox::Cennik>(), item);
}

void put_on_order(const Context& ctx, db::Tx& tx, const Store& store, const Zlecenia& order, const Pobrania& drawn) {
    const hox::Cennik item = oil_item(ctx, tx, store, static_cast<int>(drawn.fluid));
    const mag::Magazyn stock = hox::stock_row(tx, store, item.indeks);
    Rezerw line;
    line.pozycja = order.pozycja;
    line.zlecenie = order.zlecenie;
    line.indeks = item.indeks;
    line.ilosc = drawn.value;
    line.cenaz = hox::unit_cost(stock, hox::CostRule::OilWithdrawal);
    line.cenar = line.cenas = stock.cenas;
    line.vat = item.vat;
    hox::take_item_names(line, item);
    hox::add_parts_line(ctx, tx, store, line, drawn.value);
}

void book(Context& ctx, const Store& store, const std::vector<Pobrania>& withdrawals) {
    const auto booked = ctx.table<Pobrania>();
    // Taken by copy, because the status may be set before the row is stored.
    for (Pobrania drawn : withdrawals) {
        const auto earlier = booked.match(Pobrania::by::pobr1, {drawn.timestamp, drawn.user});
        // Nearly all were booked long ago, and those must cost no transaction.
        if (earlier.exists()) continue;
        ctx.write([&](db::Tx& tx) {
            // Asked again inside the transaction, since another workstation may have booked the
            // row after the first look.
            if (earlier.exists()) return;
            if (const auto order = find_open_order(ctx, static_cast<int>(drawn.order))) {
                put_on_order(ctx, tx, store, *order, drawn);
            } else {
                // The withdrawal is recorded all the same, without a parts line. Later imports
                // then pass over it, even if the order has been opened by that time.
                drawn.status = without_order;
            }
            tx.insert(booked, drawn);
        });
    }
}

void import_xml(Context& ctx, const Store& store, const Path& file) {
    // Another workstation may have finished with it.
    if (!file.is_file()) return;
    const XmlWithdrawals found = read_withdrawal_xml(file.read());
    book(ctx, store, found.rows);
    // The file's name is read as the order's number, so 1234.XML stays while order 1234 is open. A
    // file with an unreadable element stays too. When either is read again, book() passes over the
    // rows it knows.
    if (found.complete && !find_open_order(ctx, file.stem().toInt())) file.remove();
}

}  // namespace

bool has_oil_link(const Context& ctx) { return ctx.settings.olej.olej_typ != exchange::OilLink::Off; }

void import_oil_withdrawals(Context& ctx, const Tell& tell) {
    if (!has_oil_link(ctx)) return;
    tell(checking);
    const int variant = ctx.settings.olej.olej_typ;
    const bool as_xml = variant == exchange::OilLink::XmlFiles;
    const Path folder = ctx.path(ctx.settings.olej.olej_pth);
    const std::vector<Path> files = as_xml ? (folder / "OUT").files("*.XML") : folder.files("WYDANIA.TXT");
    // Tested before the store is opened, so an import with nothing to read ends early.
    if (files.empty()) return;
    ctx.glob_mag = oil_slot(ctx);
    if (ctx.glob_mag == 0) return;
    const Store store = open_oil_store(ctx, ctx.glob_mag, tell);
    // Opening the store replaced this message, so it is shown again.
    tell(checking);
    for (const Path& file : files) {
        if (as_xml) {
            import_xml(ctx, store, file);
        } else {
            // The text file is left in place, so its old lines can come back at the next import,
            // where book() sorts them out.
            book(ctx, store, read_withdrawal_lines(file, variant));
        }
    }
}

}  // namespace vuk::orders::board
