/*
 * Carries one parts line from the form into the database: it opens a store, looks the part up
 * there, derives reservation and shortage from the typed quantity, and writes the result. The
 * constructor only fetches the stored line and settles the slot, so `open` must succeed before a
 * part can be found. A look-up renews the item, its stock row and its prices together, and the
 * limits on the reservation come from that stock row. The current slot is shared with the program
 * through `ctx.glob_mag`, which follows `slot_`.
 */
#include "orders/rules/lines/parts_draft.h"

#include "hox/rules/demand_log.h"
#include "hox/rules/price_list.h"
#include "hox/rules/reservation.h"
#include "hox/rules/stock.h"
#include "lib/stamps.h"
#include "orders/rules/editor/damage_codes.h"
#include "platform/base/text.h"

namespace vuk::orders {

namespace {

// Being negative, it makes `takes_quantity` false, so a part without a stock row accepts no
// quantity.
constexpr int not_carried = -999999;

[[noreturn]] void refuse_saving() { throw Refusal("Nie mogę tego zapisać...", "Nic z tego"); }

/// Stands in for an item that has left the price list, so that the line keeps its names.
hox::Cennik item_as_stored(const Rezerw& line) {
    hox::Cennik item;
    item.indeks = line.indeks;
    item.kod_prod = line.kod_prod;
    item.nazwa = line.nazwa;
    item.jedn_miary = line.jedn_miary;
    item.uzup = line.uzup;
    item.kat_1 = line.kat_1;
    item.vat = line.vat;
    return item;
}

}  // namespace

// `prices` and `line_number` are declared before `request_`, so they are initialised from the
// argument before it is moved away. Moving `request_` above them in the class would break this.
PartsDraft::PartsDraft(Context& ctx, PartsLineRequest request)
    : prices(ctx, request), line_number(std::max(request.line_number, 0)), ctx_(ctx), request_(std::move(request)) {
    ctx.reread_settings(&Settings::hox);
    ctx.reread_settings(&Settings::def);
    offers_ = offer_slots(ctx, request_.station, SlotNeeds::Store);
    if (!is_new()) stored_ = ctx.table<Rezerw>().get(request_.line).value_or(Rezerw());
    slot_ = is_new() ? starting_slot(ctx, request_.station, offers_) : slot_of(ctx, stored_.system, stored_.magazyn);
    ctx.glob_mag = slot_;
}

QString PartsDraft::title() const {
    const QString stores = station_stores(ctx_, request_.station);
    return "Wprowadzanie materiałów - " +
           (is_estimate() ? QString("KOSZTORYS") : "zlecenie typu: " + request_.order_type) +
           ",  Serwis nr: " + str(request_.station) + (stores.isEmpty() ? QString() : ",  Lista magazynów: " + stores) +
           "   (" + request_.discount.text(1) + ")";
}

QString PartsDraft::store_caption() const {
    if (!store_) return "Magazyn: brak dostępu";
    // A store chosen here is named without the word, and set a little further from its number.
    const QString name = switched_ ? store_->name.trimmed() + "   [" : "Magazyn: " + store_->name.trimmed() + "  [";
    return name + str(store_->system) + "-" + strzero(store_->number, 2) + "]";
}

QString PartsDraft::notes() const {
    return join_filled({branches.text, item.info_1, item.info_2, item.info_3, item.info_4, item.info_5, item.info_6},
                       "\n");
}

void PartsDraft::open() {
    // The constructor puts a blank row, with `recno` 0, in place of a line that it did not find.
    if (!is_new() && stored_.recno == 0) refuse_saving();
    if (!(ctx_.path(ctx_.settings.hox.hox_p.value(slot_)) / "HOX.DBC").is_file()) {
        throw Refusal("Sprawdź parametry magazynów...",
                      is_new() ? "Błąd otwarcia danych... (2)" : "Błąd otwarcia danych... (1)");
    }
    try {
        store_ = open_slot(ctx_, slot_);
    } catch (const Refusal& refusal) {
        // Here the title names no file: only the store, when the warehouse itself could be opened.
        const int number = ctx_.settings.hox.hox_m.value(slot_);
        throw Refusal(refusal.message.text, find_warehouse(ctx_, slot_)
                                                ? "Błąd otwarcia danych...  magazyn: " + str(number, 2)
                                                : QString("Błąd otwarcia danych... "));
    }
    if (!is_new()) load();
}

// The look-up comes first because it overwrites the prices and may zero the quantity; the saved
// values are then laid over it. The shortage is taken as saved, not counted again.
void PartsDraft::load() {
    look_up(hox::find_item(store_->warehouse, stored_.indeks).value_or(item_as_stored(stored_)));
    prices.load(stored_);
    quantity = stored_.ilosc;
    reservation = stored_.rezerwacja;
    to_order = stored_.zamowiono;
    provisional = is_yes(stored_.ext_op);
    order_kind = stored_.stat_zam;
    line_number = stored_.licz_porz;
    damage_code = stored_.ssl;
}

void PartsDraft::switch_store(int slot) {
    // Set before the store is opened, so that if `open_slot` throws, the shared slot still matches
    // `store_` and `slot_`.
    ctx_.glob_mag = slot_;
    store_ = open_slot(ctx_, slot);
    ctx_.glob_mag = slot_ = slot;
    switched_ = true;
    set_item(item.indeks);
}

// Without a store, with index 0, or for an unknown part or a kit, everything tied to the part is
// cleared. The quantity stays, but `can_save` fails for want of a stock row.
void PartsDraft::set_item(int index) {
    const auto found = store_ && index != 0 ? hox::find_item(store_->warehouse, index) : std::nullopt;
    if (found && !hox::is_kit(*found)) return look_up(*found);
    item = {};
    branches = {};
    stock_.reset();
    prices.clear();
}

// The stock row must be found before the prices, which are worked out from it. A quantity already
// typed survives if the part can take one here; otherwise it drops to zero together with the
// reservation.
void PartsDraft::look_up(const hox::Cennik& found) {
    item = found;
    branches = hox::branch_stock(ctx_, store_->warehouse, item.kod_prod);
    stock_ = hox::find_stock(*store_, item.indeks);
    prices.look_up(*store_, item, stock_);
    if (takes_quantity()) return;
    quantity = reservation = 0;
    count_shortage();
}

Decimal PartsDraft::book_stock() const { return stock_ ? stock_->stan : Decimal(item.indeks != 0 ? not_carried : 0); }

Decimal PartsDraft::available_stock() const { return stock_ ? stock_->stan_dp : book_stock(); }

// The line's own saved reservation is handed over too; for a new line `stored_` is blank.
Decimal PartsDraft::free_quantity() const { return stock_ ? hox::free_stock(*stock_, stored_.rezerwacja) : Decimal(); }

// What was already issued needs no reservation. With 10 wanted, none issued and 6 free, 6 are
// reserved and 4 are left to order. On an estimate the reservation is left as it is.
void PartsDraft::set_quantity(Decimal wanted) {
    quantity = wanted;
    if (!is_estimate()) reservation = std::clamp(quantity - hox::issued_quantity(stored_), Decimal(), free_quantity());
    count_shortage();
}

void PartsDraft::set_reservation(Decimal reserved) {
    reservation = reserved;
    count_shortage();
}

void PartsDraft::set_provisional(bool waits) {
    provisional = waits;
    count_shortage();
}

// Has to run after every change of quantity, reservation or `provisional`. Provisional lines and
// estimates order nothing, and the result never falls below zero.
void PartsDraft::count_shortage() {
    to_order = provisional || is_estimate() ? Decimal() : std::max(quantity - reservation, Decimal());
}

// `stock_` is tested first: it is filled only from an open store, so `store_` may be read after
// it. The last two limits also keep the quantity from falling below what was issued: with 3 issued
// and a quantity of 2 the limit is -1, which no reservation of zero or more meets.
bool PartsDraft::can_save() const {
    return stock_ && takes_quantity() && store_->number != 0 && reservation >= 0 && reservation <= free_quantity() &&
           reservation <= quantity - hox::issued_quantity(stored_);
}

void PartsDraft::fill(db::Tx& tx, Rezerw& line) const {
    // Read within the transaction, so that the purchase price and the shelf are those of the
    // moment of saving.
    const mag::Magazyn stock = hox::stock_row(tx, *store_, item.indeks);
    line.kod_prod = item.kod_prod;
    line.nazwa = item.nazwa;
    line.uzup = item.uzup;
    line.kat_1 = item.kat_1;
    line.cenaz = stock.cenaz;
    line.lokal = stock.lokal;
    prices.put_into(line);
    line.ext_op = provisional ? YesNo::Yes : QString();
    line.licz_porz = line_number;
    line.ssl = damage_code;
    if (line.doradca == 0) line.doradca = ctx_.user.has_dor;
    stamp_changed(ctx_, line);
}

bool PartsDraft::save() {
    if (!can_save()) refuse_saving();
    // Asked before the transaction starts. It is false for a corrected line, which is therefore
    // never logged.
    const bool logged = is_new() && hox::is_demand_logged(ctx_, *store_, item.kod_prod);
    ctx_.write([&](db::Tx& tx) {
        if (!is_new()) {
            // The stock is charged first, and the row that comes back is the base for the other
            // fields. `before` must stay unchanged, because `save` and the damage code's
            // settlement compare it with `line`.
            const Rezerw before = hox::change_parts_line(tx, *store_, stored_, quantity, reservation);
            Rezerw line = before;
            fill(tx, line);
            line.user_sks = ctx_.user.has_user;
            tx.save(before, line);
            settle_recoded_line(ctx_, tx, request_.order, before.ssl, line.ssl);
            return;
        }
        Rezerw line;
        line.pozycja = request_.order.pozycja;
        line.zlecenie = request_.order.zlecenie;
        line.indeks = item.indeks;
        line.ilosc = quantity;
        line.stat_zam = order_kind;
        stamp_new(ctx_, line);
        fill(tx, line);
        hox::add_parts_line(ctx_, tx, *store_, line, reservation);
        if (logged) hox::log_demand(ctx_, tx, *store_, item.kod_prod, quantity, available_stock());
    });
    return logged;
}

}  // namespace vuk::orders
