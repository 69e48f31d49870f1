/*
 * Holds one labour line while it is edited, from loading through valuation to saving. It keeps two
 * valuations, the mechanics' and the client's: what is typed on the mechanics' side is passed on
 * to the client's, never the other way. Amounts pass through put_amount, which rounds them,
 * derives the gross and calls price to refresh the list and sale values. A line lives in one of
 * two tables, ZlecOp for catalogue operations or ZlecDod for additional lines, and the templates
 * load and fill both alike. The units written by fill decide how load reads the numbers back, so
 * the two must change together.
 */
#include "orders/rules/lines/labour_draft.h"

#include "lib/parties.h"
#include "lib/stamps.h"
#include "orders/rules/editor/damage_codes.h"
#include "orders/rules/lines/discount_cap.h"
#include "schema/vuk/jednost.h"

namespace vuk::orders {

namespace {

const QString free_text_code = "?";
const QString paintwork_mark = "L";
constexpr int description_width = 60;

// Any status other than these three, a blank one included, counts as labour.
QString kind_of(const QString& status) {
    const bool known =
        status == LineKind::OutsideService || status == LineKind::Material || status == LineKind::Correction;
    return known ? status : LineKind::Labour;
}

// Places are counted from 1. The first mechanic's share is not stored and is read as 0, because
// first_share works it out from the others.
template <class Row>
RememberedMechanics crew_of(const Row& row) {
    return {{{row.mechanik, row.mech_2, row.mech_3, row.mech_4, row.mech_5}, 0},
            {{0, row.udzial_2, row.udzial_3, row.udzial_4, row.udzial_5}, 0}};
}

template <class Row>
void put_crew(const RememberedMechanics& crew, Row& row) {
    // Shares are stored as whole numbers, so 33.4 is saved as 33.
    const auto share = [&](int place) { return crew.glob_u[place].round().to_int(); };
    row.mechanik = crew.glob_m[1];
    std::tie(row.mech_2, row.udzial_2) = std::pair(crew.glob_m[2], share(2));
    std::tie(row.mech_3, row.udzial_3) = std::pair(crew.glob_m[3], share(3));
    std::tie(row.mech_4, row.udzial_4) = std::pair(crew.glob_m[4], share(4));
    std::tie(row.mech_5, row.udzial_5) = std::pair(crew.glob_m[5], share(5));
}

template <class Row>
void put_units(Row& row, Decimal units, const QString& unit, Decimal factor = 1) {
    row.jednostki = units;
    row.jedn_miary = unit;
    row.wskaznik = factor;
}

template <class Row>
void put_pay(Row& row, const LabourValuation& pay, bool flat_rate) {
    // With no hours and no flat rate, `jednost_m` holds money instead of hours, and only
    // `jedn_m_m` tells the two apart. A flat-rate line is stored in hours even when they are 0.
    const bool fixed = pay.quantity.is_zero() && !flat_rate;
    row.jednost_m = fixed ? pay.amount : pay.quantity;
    row.jedn_m_m = fixed ? LineUnit::FixedAmount : LineUnit::Hours;
}

}  // namespace

// ---- Loading

LabourDraft::LabourDraft(Context& ctx, LabourLineRequest request) : ctx_(ctx), request_(std::move(request)) {
    line_number = std::max(request_.line_number, 0);
    client_side.rate_code = mechanics_side.rate_code = ctx.glob_st_k;
    // A new line keeps what is set up to here: the default rate, and the crew remembered from the
    // last save.
    set_kind(LineKind::Labour);
    if (is_new()) return;
    // A row that is gone, or that names no labour line, leaves the form on its defaults.
    const OrderLine& listed = *request_.line;
    if (listed.typ_rek == LineSource::Operation) {
        const auto row = ctx.table<ZlecOp>().get(listed.rekord);
        if (!row) return;
        // A catalogue line takes its descriptions from the catalogue, as its row is read for the
        // code only; an additional line carries its own text.
        const Operacje operation = catalogue_operation(ctx, row->kod);
        std::tie(code, opis_1, opis_2) = std::tie(row->kod, operation.opis_1, operation.opis_2);
        load(*row);
    } else if (listed.typ_rek == LineSource::Additional) {
        const auto row = ctx.table<ZlecDod>().get(listed.rekord);
        if (!row) return;
        std::tie(code, opis_1, opis_2) = std::tie(free_text_code, row->opis_1, row->opis_2);
        own_cost = row->koszt_op;
        load(*row);
    }
}

template <class Row>
void LabourDraft::load(const Row& row) {
    // This goes first because set_kind resets the flat rate and the crew, which are read from the
    // row further down.
    set_kind(kind_of(row.typ_oper));
    if (kind != LineKind::OutsideService && !is_material()) basic_discount = request_.discount;
    extra_discount = row.rabat_dod;
    line_number = row.licz_porz;
    damage_code = row.ssl;
    flat_rate = is_yes(row.ryczalt);
    provisional = is_yes(row.ext_op);
    paintwork = row.stat_lak == paintwork_mark;
    mechanics_side.rate_code = row.stawka_m;
    client_side.rate_code = row.stawka;
    set_crew(crew_of(row));

    if (row.jedn_m_m == LineUnit::FixedAmount) {
        put_amount(mechanics_side, row.jednost_m);
    } else if (row.jedn_miary != LineUnit::Material) {
        mechanics_side.quantity = row.jednost_m;
        put_amount_of_hours(mechanics_side);
    }

    // The unit tells what `jednostki` means. For a fixed amount or a correction it is the money
    // itself. For material, 3 with a `wskaznik` of 40 means three pieces at 40; for a flat rate, 2
    // with 300 means two hours for 300 in all. Otherwise it is hours, valued at the rate.
    if (row.jedn_miary == LineUnit::FixedAmount || row.jedn_miary == LineUnit::Correction)
        return put_amount(client_side, row.jednostki);
    client_side.quantity = row.jednostki;
    if (row.jedn_miary == LineUnit::Material || flat_rate) return put_amount(client_side, row.wskaznik);
    put_amount_of_hours(client_side);
}

// ---- What the line is

bool LabourDraft::is_free_text() const { return code.startsWith(free_text_code) || code.startsWith(u'/'); }

void LabourDraft::set_code(const QString& typed) {
    code = typed;
    from_maker_ = false;
    // Free text has no catalogue entry, so the descriptions, kind and amounts stay as they are.
    if (is_free_text()) return;
    // A blank code looks nothing up: the empty operation clears the descriptions, and its zero
    // recno clears both valuations but not their rate codes.
    const Operacje operation = is_blank(code) ? Operacje() : catalogue_operation(ctx_, code.trimmed());
    opis_1 = operation.opis_1;
    opis_2 = operation.opis_2;
    set_kind(kind_of(operation.status));
    if (operation.recno != 0) {
        take_catalogue_valuation();
    } else {
        for (LabourValuation* side : {&mechanics_side, &client_side}) *side = {side->rate_code, 0, 0, 0};
    }
    // This comes after the valuation, which sets the quantities itself, and price must then run
    // again because a material's value depends on its quantity.
    if (is_material()) mechanics_side.quantity = client_side.quantity = 1;
    price();
}

void LabourDraft::take_catalogue_valuation() {
    const QString operation = code.trimmed().toUpper();
    // The entry for the vehicle's model type is tried first, then the first one for the operation
    // alone. An entry with neither units nor an amount does not end the search.
    for (const db::Key& key : {db::Key{operation, request_.model_type}, db::Key{operation}}) {
        const auto found = ctx_.table<Jednost>().match(Jednost::by::jednost, key).first();
        if (!found) continue;
        for (LabourValuation* side : {&mechanics_side, &client_side}) {
            // The rate code is set before rate_of reads it. An entry with 1.5 units at a rate of
            // 200 gives 300; one with no units gives its `kwota`.
            if (WskcSettings::is_code(found->stawka)) side->rate_code = found->stawka;
            side->quantity = found->jednostki;
            put_amount(*side, side->quantity.is_zero() ? found->kwota : side->quantity * rate_of(*side));
        }
        if (!found->jednostki.is_zero() || !found->kwota.is_zero()) return;
    }
}

void LabourDraft::set_kind(const QString& letter) {
    kind = letter;
    flat_rate = false;
    set_crew(is_labour() ? ctx_.last_mechanics : RememberedMechanics());
}

// Does not go through set_kind, so the crew survives the change unless the line becomes material.
// The rate codes are kept, while amounts, discounts and own cost start from 0.
void LabourDraft::choose_kind(const QString& chosen) {
    kind = chosen;
    code = free_text_code;
    flat_rate = from_maker_ = false;
    if (is_material()) set_crew({});
    for (LabourValuation* side : {&mechanics_side, &client_side}) *side = {side->rate_code, 0, 0, 0};
    basic_discount = extra_discount = own_cost = 0;
    price();
}

void LabourDraft::take_maker_operation(const QString& number, const QString& text, Decimal hours) {
    from_maker_ = true;
    // The code is set directly, because set_code would drop the maker's mark and look the number
    // up in the catalogue. The mark makes a save put the code into `oper_mb`.
    code = rtrim(number);
    // A text of 130 characters fills both descriptions with 60 each, and the last 10 are dropped.
    opis_1 = text.left(description_width);
    opis_2 = text.mid(description_width, description_width);
    client_side.quantity = hours;
    put_amount_of_hours(client_side);
}

// ---- Quantities and amounts

Decimal LabourDraft::rate_of(const LabourValuation& side) const {
    return hourly_rate(ctx_, side.rate_code, request_.rate_code);
}

Decimal LabourDraft::with_vat(Decimal net) const { return gross_of(net, ctx_.glob_vat_a); }

void LabourDraft::put_amount(LabourValuation& side, Decimal amount) {
    side.amount = amount.round(2);
    side.gross = with_vat(side.amount);
    price();
}

/// A line that is valued by hours stays so: the hours follow the amount.
void LabourDraft::put_typed_amount(LabourValuation& side, Decimal amount) {
    const Decimal rate = rate_of(side);
    // At a rate of 200, typing 300 turns the quantity into 1.5. A line with no hours keeps its
    // zero and stays a plain amount; a zero rate is skipped because it would be divided by.
    if (is_hourly() && !side.quantity.is_zero() && !rate.is_zero()) side.quantity = amount / rate;
    put_amount(side, amount);
}

void LabourDraft::set_flat_rate(bool on) {
    flat_rate = on;
    // Setting the same rate again brings the amount back to hours times rate when the flat rate
    // goes off. When it goes on, the amount stays.
    set_client_rate(client_side.rate_code);
}

void LabourDraft::set_client_rate(const QString& rate_code) {
    client_side.rate_code = rate_code;
    if (!client_side.quantity.is_zero() && !flat_rate) put_amount_of_hours(client_side);
}

void LabourDraft::set_client_quantity(Decimal quantity) {
    client_side.quantity = quantity;
    if (is_hourly()) put_amount_of_hours(client_side);
    // Needed for lines that are not hourly: they skip put_amount_of_hours, yet a material's value
    // changes with its quantity.
    price();
}

void LabourDraft::set_client_amount(Decimal amount) { put_typed_amount(client_side, amount); }

void LabourDraft::set_client_gross(Decimal gross) {
    set_client_amount(net_of(gross, ctx_.glob_vat_a));
    // The typed gross is put back because the rounded net may not lead to it again: at 23% VAT,
    // 100.03 gives a net of 81.33, and that gives 100.04.
    client_side.gross = gross;
}

void LabourDraft::set_mechanics_rate(const QString& rate_code) {
    mechanics_side.rate_code = rate_code;
    if (!mechanics_side.quantity.is_zero()) put_amount_of_hours(mechanics_side);
    set_client_rate(rate_code);
}

void LabourDraft::set_mechanics_quantity(Decimal quantity) {
    mechanics_side.quantity = quantity;
    if (is_labour()) put_amount_of_hours(mechanics_side);
    set_client_quantity(quantity);
}

void LabourDraft::set_mechanics_amount(Decimal amount) {
    put_typed_amount(mechanics_side, amount);
    // Under a flat rate the client's price is agreed apart from the mechanics' pay, so the amount
    // is not passed on.
    if (!flat_rate) set_client_amount(amount);
}

void LabourDraft::set_mechanics_gross(Decimal gross) {
    set_mechanics_amount(net_of(gross, ctx_.glob_vat_a));
    mechanics_side.gross = gross;
    if (!flat_rate) client_side.gross = gross;
}

// ---- Discounts

Decimal LabourDraft::discount_cap() const {
    // With a buyer's limit of 10, a user's limit of 15 and an order discount of 5, up to 10 more
    // may be given.
    return extra_discount_cap(request_.buyers_discount, ctx_.user.has_rabat_u, request_.discount);
}

void LabourDraft::price() {
    // A material's amount is the price of one piece; for other kinds it is the whole line.
    list_value = is_material() ? line_value(client_side.quantity, client_side.amount) : client_side.amount;
    sale_value = discounted(list_value, basic_discount + extra_discount);
}

void LabourDraft::set_extra_discount(Decimal percent) {
    extra_discount = std::min(percent, discount_cap());
    price();
}

void LabourDraft::set_sale_value(Decimal value) {
    // For a list value of 200, a sale value of 170 and a basic discount of 5, the extra discount
    // is 10. If the cap cuts it, price works out a higher sale value than the one typed. A zero
    // list value is skipped, as it would be the divisor.
    if (!list_value.is_zero()) set_extra_discount(extra_discount_between(list_value, value, basic_discount));
}

// ---- Mechanics

void LabourDraft::set_mechanic(int place, int employee) {
    crew.glob_m[place] = employee;
    names_[place] = employee != 0 ? employee_name(ctx_, employee) : QString();
    if (employee == 0) crew.glob_u[place] = 0;
}

void LabourDraft::set_crew(const RememberedMechanics& mechanics) {
    // The whole crew is copied first to bring the shares along; set_mechanic then looks up each
    // name and clears the share of an empty place.
    crew = mechanics;
    for (int place = 1; place <= crew.glob_m.last; ++place) set_mechanic(place, mechanics.glob_m[place]);
}

Decimal LabourDraft::first_share() const {
    return 100 - crew.glob_u[2] - crew.glob_u[3] - crew.glob_u[4] - crew.glob_u[5];
}

// ---- Saving

void LabourDraft::check() const {
    if (is_labour() && crew.glob_m[1] == 0)
        throw Refusal(ctx_.pl_de("Musisz zdefiniować mechanika nr 1", "Mechaniker 1 zu erfassen"), "Nic z tego")
            .at("pm1");
    if (kind == LineKind::Correction && client_side.amount > 0)
        throw Refusal("Korekta płatności może być tylko ujemna...", "Nic z tego").at("pole_kwota");
    // The two kinds of line lie in different tables, and `rekord` is a record number in the old
    // one, so an edit cannot carry a line across.
    if (!is_new() && is_additional() != (request_.line->typ_rek == LineSource::Additional)) {
        throw Refusal("Zmiana typu korygowanej operacji, usuń oryginalną a nową po prostu dopisz...", "Nic z tego...",
                      6s);
    }
}

void LabourDraft::fill_own_fields(ZlecOp& row) const {
    row.kod = code.trimmed();
    put_pay(row, mechanics_side, flat_rate);
}

void LabourDraft::fill_own_fields(ZlecDod& row) const {
    row.opis_1 = opis_1;
    row.opis_2 = opis_2;
    if (from_maker_) row.oper_mb = code;
    // The row still holds its stored kind here, because fill calls this before it writes
    // `typ_oper`.
    if (kind_of(row.typ_oper) != kind) {
        // What belonged to the line's former kind goes with it.
        row.koszt_op = row.jednost_m = 0;
        row.jedn_m_m.clear();
    }
    if (kind == LineKind::OutsideService) row.koszt_op = own_cost;
    if (is_labour()) put_pay(row, mechanics_side, flat_rate);
}

template <class Row>
void LabourDraft::fill(Row& row) const {
    fill_own_fields(row);
    row.pozycja = request_.order.pozycja;
    row.zlecenie = request_.order.zlecenie;
    row.licz_porz = line_number;
    row.typ_oper = kind;
    row.ssl = damage_code;
    row.ryczalt = flat_rate ? YesNo::Yes : QString();
    row.ext_op = provisional ? YesNo::Yes : QString();
    row.stat_lak = paintwork ? paintwork_mark : QString();
    row.stawka = client_side.rate_code;
    row.stawka_m = mechanics_side.rate_code;
    row.rabat = basic_discount;
    row.rabat_dod = extra_discount;
    // An adviser already on the row is kept, so editing someone else's line does not take it over.
    if (row.doradca == 0) row.doradca = ctx_.user.has_dor;
    put_crew(crew, row);
    stamp_changed(ctx_, row);

    // An additional line whose kind has no quantity is stored as an amount, and so is any line but
    // material with no hours and no flat rate.
    const bool amount_only = (is_additional() && !has_quantity()) || (client_side.quantity.is_zero() && !flat_rate);
    if (is_material()) {
        put_units(row, client_side.quantity, LineUnit::Material, client_side.amount);
    } else if (amount_only) {
        put_units(row, client_side.amount, kind == LineKind::Correction ? LineUnit::Correction : LineUnit::FixedAmount);
    } else {
        put_units(row, client_side.quantity, LineUnit::Hours, flat_rate ? client_side.amount : Decimal(1));
    }
}

template <class Row>
void LabourDraft::write(db::RecNo recno) {
    ctx_.write([&](db::Tx& tx) {
        if (is_new()) {
            Row row;
            stamp_new(ctx_, row);
            fill(row);
            tx.insert(ctx_.table<Row>(), row);
            return;
        }
        const auto stored = ctx_.table<Row>().get(recno);
        // The row is read again inside the transaction, since it may have been deleted or have
        // come to belong to another order while the form was open.
        if (!stored || stored->zlecenie != request_.order.zlecenie)
            throw Refusal("Nie mogę tego zapisać...", "Nic z tego");
        tx.change(*stored, [&](Row& row) { fill(row); });
        settle_recoded_line(ctx_, tx, request_.order, stored->ssl, damage_code);
    });
}

void LabourDraft::save() {
    check();
    const db::RecNo recno = is_new() ? 0 : request_.line->rekord;
    is_additional() ? write<ZlecDod>(recno) : write<ZlecOp>(recno);
    // The crew is remembered only after the write, so a refused or failed save does not change
    // what the next new line starts with.
    ctx_.last_mechanics = crew;
    ctx_.glob_mech = crew.glob_m[1];
}

}  // namespace vuk::orders
