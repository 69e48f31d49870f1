/*
 * Handles work and parts that were declined earlier: lists them for a vehicle, puts one on an
 * order, deletes one or prints them. move_declined_line marks the line as old and adds it to
 * Rezerw, ZlecOp or ZlecDod in one transaction, so both happen or neither does. The functions for
 * code, name, description and quantity let parts and labour be shown in the same columns.
 */
#include "vehicles/rules/side/declined_work.h"

#include "hox/rules/line_stores.h"
#include "hox/rules/reservation.h"
#include "lib/codes.h"
#include "lib/letterhead.h"
#include "lib/vehicle_cards.h"
#include "platform/base/text.h"
#include "platform/report/blocks.h"
#include "platform/report/print_service.h"
#include "schema/vuk/zlec_dod.h"
#include "schema/vuk/zlec_op.h"

namespace vuk::vehicles {

namespace {

/// The register keeps only the store's number, which several slots may have; the user's own slot goes first.
std::optional<Store> store_numbered(const Context& ctx, int number) {
    // With stores 1 and 4 both numbered 10 and the user in slot 4, slot 4 is chosen; a user in
    // another store gets slot 1, the lowest that fits.
    if (auto own = find_store(ctx, hox::current_slot(ctx)); own && own->number == number) return own;
    for (int slot = 1; slot <= slot_count; ++slot) {
        if (auto store = find_store(ctx, slot); store && store->number == number) return store;
    }
    return std::nullopt;
}

/// A reservation is taken from the stock anew, because deleting the line gave it back.
void add_part(const Context& ctx, db::Tx& tx, const Spady& line, int order) {
    Rezerw part;
    part.pozycja = line.pozycja;
    part.zlecenie = order;
    part.indeks = line.indeks;
    part.nazwa = line.nazwa;
    part.kod_prod = line.kod_prod;
    part.ilosc = line.ilosc;
    part.jedn_miary = line.jedn_miary;
    part.magazyn = line.magazyn;
    part.vat = line.vat;
    part.data_rej = ctx.today();
    part.godz_rej = ctx.now().time_text();
    // With a store found, the part goes in through the reservation rules, with the reserved
    // quantity from the declined line. Without one there is no stock to take from, and the bare
    // row is inserted.
    if (const auto store = store_numbered(ctx, line.magazyn)) {
        hox::add_parts_line(ctx, tx, *store, part, line.rezerwacja);
    } else {
        tx.insert(ctx.table<Rezerw>(), part);
    }
}

/// What the two tables of labour have in common. Without the unit, an amount in złoty would come back as hours.
template <class Labour>
Labour labour_row(const Context& ctx, const Spady& line, int order) {
    Labour row;
    row.pozycja = line.pozycja;
    row.zlecenie = order;
    row.jednostki = line.jednostki;
    row.jedn_miary = line.jedn_miary;
    row.ryczalt = line.ryczalt;
    row.stawka = line.stawka;
    row.wskaznik = line.wskaznik;
    row.typ_oper = line.typ_oper;
    // The mechanic comes from the context, not from the declined line.
    row.mechanik = ctx.glob_mech;
    return row;
}

void add_labour(const Context& ctx, db::Tx& tx, const Spady& line, int order) {
    // Only a line with a catalogue code and no `oper_mb` is a catalogue operation. The rest become
    // additional lines, which carry their own descriptions; a `kod` beside a filled `oper_mb` is
    // not copied.
    if (!is_blank(line.kod) && is_blank(line.oper_mb)) {
        auto operation = labour_row<ZlecOp>(ctx, line, order);
        operation.kod = line.kod;
        tx.insert(ctx.table<ZlecOp>(), operation);
        return;
    }
    auto additional = labour_row<ZlecDod>(ctx, line, order);
    additional.oper_mb = line.oper_mb;
    additional.opis_1 = line.opis_1;
    additional.opis_2 = line.opis_2;
    tx.insert(ctx.table<ZlecDod>(), additional);
}

}  // namespace

db::Query<Spady> waiting_declined_lines(const Context& ctx, int vehicle) {
    return ctx.table<Spady>().match(Spady::by::spady1, {vehicle});
}

// Blank pieces drop out, so a part shows its product code and labour its operation code; if
// several were filled, they would run together without a space.
QString declined_code(const Spady& line) { return join_filled({line.kod, line.kod_prod, line.oper_mb}, ""); }
QString declined_name(const Spady& line) { return join_filled({line.nazwa, line.opis_1}, ""); }
QString declined_description(const Spady& line) { return join_filled({declined_name(line), line.opis_2}); }
// The larger of the two fields, since a line normally fills one: 0 pieces and 1.5 units give 1.5.
Decimal declined_quantity(const Spady& line) { return std::max(line.ilosc, line.jednostki); }

bool move_declined_line(Context& ctx, const Spady& seen, int order) {
    return ctx.write([&](db::Tx& tx) {
        // Fetched again inside the transaction, among the vehicle's lines, because the list on
        // screen may be out of date. If the line is gone, the order is left untouched and the
        // caller gets false.
        const auto line = waiting_declined_lines(ctx, seen.pozycja).get(seen.recno);
        if (!line) return false;
        // The line is kept with a changed status, not removed; `line` still holds the values read
        // before, which the new row is made from.
        tx.change(*line, [](Spady& row) { row.status = "OLD"; });
        if (is_declined_part(*line)) {
            add_part(ctx, tx, *line, order);
        } else {
            add_labour(ctx, tx, *line, order);
        }
        return true;
    });
}

void delete_declined_line(Context& ctx, const Spady& line) {
    ctx.write([&](db::Tx& tx) {
        // The condition on the record narrows the removal to this one line; if it is gone already,
        // nothing is removed.
        tx.remove_all(waiting_declined_lines(ctx, line.pozycja).where(db::Column::recno(), line.recno));
    });
}

void print_declined_lines(Context& ctx, const Main& card, const std::vector<Spady>& lines) {
    report::Data data = letterhead_data(ctx);
    report::set_title(data, {.title = "Rejestr odrzuconych operacji i części"});
    data.set("nr_sam", card.nr_rej_pl).set("ops_sam", vehicle_description(card) + "   " + card.nr_nadwoz);
    data.set_list("lines", lines, [](const Spady& line) {
        // A job at a fixed amount has no quantity, and its unit is only the program's mark of that.
        const bool fixed = line.jedn_miary == LineUnit::FixedAmount || line.jedn_miary == LineUnit::Correction;
        report::Data row = report::Data(line)
                               .set("code", declined_code(line))
                               .set("description", declined_description(line))
                               .set_money("price", line.cenar);
        // Blanks the unit that Data(line) has already put in the row, so it must come after that.
        if (fixed) return row.set("quantity", "").set("jedn_miary", "");
        return row.set_number("quantity", declined_quantity(line), 2);
    });
    ctx.prints().print({.parts = {{"spd_rap", data}}, .destination = report::Destination::Ask});
}

}  // namespace vuk::vehicles
