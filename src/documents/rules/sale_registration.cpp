/*
 * Registers a sale from the adviser's draft. Prices and totals are settled first, outside the
 * transaction. Inside it the order is read afresh, the header is filled step by step, and the
 * parts and rows add their costs to it before the document is written. The steps after that work
 * from the stored document: advances, order, buyer, handover request and CRM records.
 */
#include "documents/rules/sale_registration.h"

#include "crm/rules/sale_records.h"
#include "documents/rules/document_writer.h"
#include "documents/rules/sale_receipt.h"
#include "documents/rules/stored_document.h"
#include "exchange/rules/handover_requests.h"
#include "lib/parties.h"
#include "platform/base/text.h"
#include "schema/vuk/kody.h"

namespace vuk::documents {

namespace {

// Compared strictly: a gross of exactly 15000 stays below the split payment.
const Decimal split_payment_threshold = 15000;

// The test for a zero gross also protects the division by it in `lines_as_sold`.
bool has_discount(const SaleDraft& draft) { return !draft.discount.is_zero() && !draft.gross.is_zero(); }

/// The amount discount lowers every price by the same share.
OrderLines lines_as_sold(const SaleDraft& draft) {
    OrderLines lines = draft.request.lines;
    for (OrderLine& line : lines) {
        // A part with nothing ready but something already realised was issued as cost. It has no
        // sold quantity, so it is neither billed nor given a document row.
        if (line.is_part() && line.gotowe.is_zero() && !line.realizacja.is_zero()) line.stat_sp = SaleMark::Cost;
        if (!has_discount(draft) || !is_billed(line)) continue;
        // With a gross of 1000 and a discount of 100, a price of 50.00 becomes 45.00. Each price
        // is rounded to the grosz by itself, and the totals are summed from these rounded prices
        // afterwards.
        line.cenar = (line.cenar * (draft.gross - draft.discount) / draft.gross).round(2);
        line.wartosc = line_value(sold_quantity(line), line.cenar);
    }
    return lines;
}

// Completes the row that `document_row` starts. The quantity becomes the one sold, and a cost line
// is stored at price 0.
Obroty sale_row(const Context& ctx, const OrderLine& line, int vehicle_card) {
    Obroty row = document_row(line, vehicle_card);
    row.ilosc = sold_quantity(line);
    if (line.is_cost()) row.cenar = 0;
    if (!is_blank(line.oper_mb)) {
        row.kod = line.oper_mb;
        row.to_mb = YesNo::Yes;
    }
    // The same name means two things here: the line's `stawka` is a code, stored as `kod_stawki`,
    // while the row's `stawka` is the rate looked up for that code. The `_m` pair works alike.
    row.kod_stawki = line.stawka;
    row.stawka = ctx.settings.wskc.rate(line.stawka);
    row.ilosc_m = line.ilosc_m;
    row.cenar_m = line.cenar_m;
    row.kod_staw_m = line.stawka_m;
    row.stawka_m = ctx.settings.wskc.rate(line.stawka_m);
    row.koszt_op = line.koszt_op;
    row.kod_zero = line.kod_zero;
    row.tw_prc = line.tw_prc;
    row.ssl = line.ssl;
    row.licz_porz = line.licz_porz;
    row.stat_hd = line.stat_hd;
    row.kontr_kat = line.kontr_kat;
    row.ryczalt = line.ryczalt;
    row.rbg = line.rbg;
    return row;
}

/// Moves the quantities sold from ready to realised, and adds what the parts cost us to the header.
void book_parts(const Context& ctx, db::Tx& tx, const OrderLines& lines, Faktury& header) {
    for (const OrderLine& line : lines) {
        if (!line.is_part() || line.indeks == no_item) continue;
        // The line's `rekord` is the key of its reservation. A part without one adds no cost and
        // books nothing.
        const auto reservation = ctx.table<Rezerw>().get(line.rekord);
        if (!reservation) continue;
        const Decimal sold = sold_quantity(line);
        // A recorded `wart_z` wins over the unit cost. Without it, 3 pieces at a `cenaz` of 20
        // cost 60.
        const Decimal cost = reservation->wart_z.is_zero() ? sold * reservation->cenaz : reservation->wart_z;
        // This stands before the check for nothing sold, so that parts issued earlier as cost
        // still reach `koszt_usl`.
        if (!line.realizacja.is_zero()) header.koszt_usl += cost;
        if (sold.is_zero()) continue;
        header.wartosc_z += cost;
        tx.change(*reservation, [&](Rezerw& row) {
            row.realizacja += sold;
            // The ready quantity never ends below zero: 2 ready less 3 sold leaves 0.
            row.gotowe = std::max(row.gotowe - sold, Decimal());
        });
    }
}

// Has to run after `sale_header`, which puts the request's remarks into `uwagi`; the adviser's
// edited text replaces them here.
void put_choices(Faktury& header, const SaleDraft& draft) {
    header.uwagi = draft.remarks;
    header.odbiera = draft.receiving_person;
    header.kontr_kat = draft.contract;
    header.opis_1 = draft.summary_1;
    header.opis_2 = draft.summary_2;
    if (draft.summary) header.zbiorcza = YesNo::Yes;
    if (has_discount(draft)) header.rabat_k = draft.discount;

    const AdvanceSums advances = draft.advances.sums();
    header.zal_kwt = advances.total;
    header.zal_vat = advances.vat;
    header.zal_opis = advances.description;
    header.zal_proc = advances.rate;
}

/// What follows from the gross: its value in the currency, the loyalty points and the split payment.
void put_consequences(const Context& ctx, Faktury& header, const SaleRequest& request, const Odbiorcy& buyer) {
    // Needs the totals in the header already. A gross of 4300 at a rate of 4.30 is stated as
    // 1000.00 in the currency; a rate of 0 skips the block and with it the division.
    if (!is_blank(request.currency) && !request.rate.rate.is_zero()) {
        header.waluta = request.currency;
        header.kurs = request.rate.rate;
        header.tabelav = request.rate.table;
        header.tab_datav = request.rate.date;
        header.wart_t = (header.wartosc / header.kurs).round(2);
    }
    const PunktySettings& points = ctx.settings.punkty;
    if (is_yes(points.pkt_vuk_on) && points.pkt_vuk1 > 0)
        header.punkty_in = (header.wartosc / points.pkt_vuk1).to_int();
    // All the conditions must hold together: the flag, a buyer with a tax number, a gross above
    // the threshold, VAT above zero and payment by transfer.
    if (ctx.flags().split_payment() && !is_blank(buyer.nip) && header.wartosc > split_payment_threshold &&
        header.vat > 0 && header.platnosc == PaymentForm::Transfer) {
        header.format = split_payment_mark;
    }
}

void put_fault_decision(Zlecenia& order, const SaleDraft& draft) {
    const FaultDecision& decision = draft.decision;
    // Without faults the date, the time and the decision are all emptied, whatever the form holds.
    // A refused repair is stored as `Client` with no date, which is what `fault_declaration` later
    // reads as a refusal.
    const bool has_faults = !is_blank(draft.faults);
    const bool postponed = has_faults && decision.other_date;
    order.newz_data = postponed ? decision.date : Date();
    order.newz_godz = postponed ? decision.time : QString();
    order.uste_dec.clear();
    if (has_faults) order.uste_dec = postponed && !decision.by_client ? FaultsLeftBy::Service : FaultsLeftBy::Client;
}

Zlecenia close_order(const Context& ctx, db::Tx& tx, const Zlecenia& open, const SaleDraft& draft) {
    const SaleRequest& request = draft.request;
    // The clock is read once, so the date and both times agree even around midnight.
    const DateTime now = ctx.now();
    return tx.change(open, [&](Zlecenia& order) {
        order.status = OrderStatus::Closed;
        order.data_wydan = order.data_upd = now.date();
        order.godz_wydan = now.hhmm();
        order.godz_upd = now.time_text();
        order.doradca_2 = ctx.user.has_dor;
        order.uste = draft.faults;
        order.info = draft.recommendations;
        put_fault_decision(order, draft);
        order.f_up = yes_no(request.follow_up.wanted);
        order.f_upd = now.date() + request.follow_up.days;
        // `Unanswered` would be stored as a plain no. `SaleDraft::require_complete` is the check
        // that stops it beforehand.
        order.aktyw_wyd =
            draft.handover == ActiveHandover::NoData ? YesNo::NotAsked : yes_no(draft.handover == ActiveHandover::Yes);
        order.rodz_poj = request.vehicle_kind;
        order.klas_poj = request.vehicle_class;
    });
}

/// The employee behind the adviser number that opened the order; the closing user when there is none.
void name_opener(const Context& ctx, crm::RegisteredSale& sale) {
    // The closing user is entered first and stays if the search finds nobody. Several accounts may
    // share an adviser number; the first with an employee number wins.
    sale.opener = ctx.user.has_prac;
    sale.opener_name = ctx.user.full_name();
    const int adviser = sale.order.mechanik != 0 ? sale.order.mechanik : ctx.user.has_dor;
    if (adviser == 0) return;
    for (const Kody& account : ctx.table<Kody>().where(&Kody::nr_dor, adviser).all()) {
        if (account.nr_prac == 0) continue;
        sale.opener = account.nr_prac;
        sale.opener_name = join_filled({account.imie, account.nazwisko});
        return;
    }
}

void write_crm_records(const Context& ctx, db::Tx& tx, const SaleRequest& request, const SaleResult& result,
                       const Odbiorcy& buyer) {
    crm::RegisteredSale sale{
        .order = result.order,
        .document = result.document,
        .moment = result.document.time_rej,
        .buyer = request.buyer,
        .buyer_name = client_name(buyer),
        .zgoda = buyer.zgoda,
        .zgoda_2 = buyer.zgoda_2,
        .noted_client = request.buyer,
        .may_be_telephoned = is_yes(result.order.tel_po),
        .satisfaction = request.follow_up.rating,
        .satisfaction_comment = request.follow_up.comment,
        .vehicle_class = request.vehicle_class,
        .vin = request.vin,
    };
    name_opener(ctx, sale);
    // Only labour with a quantity is listed as work done; parts are left out.
    for (const OrderLine& line : result.lines)
        if (!line.is_part() && !line.ilosc.is_zero()) sale.work_done << line.description();
    if (request.follow_up.wanted) crm::add_follow_up_task(ctx, tx, sale);
    if (request.crm_note) crm::add_sale_note(ctx, tx, sale);
}

// The row from the table is returned, not the listed one, so the header is built from the order's
// present discounts and type.
Zlecenia require_open(const Context& ctx, const Zlecenia& listed) {
    const auto order = ctx.table<Zlecenia>().match(Zlecenia::by::zlec1, {listed.pozycja, listed.zlecenie}).first();
    if (order && order->status == OrderStatus::Open) return *order;
    throw Refusal("NIe mogę zarejestrować, spróbuj ponownie za chwilę...", "Nic z tego...", 4s);
}

}  // namespace

SaleResult register_sale(Context& ctx, const SaleDraft& draft) {
    // The draft is read-only, so a copy takes the order that is read afresh below.
    SaleRequest request = draft.request;
    // Checked before anything is written, because the receipt is only sent once the sale has been
    // registered.
    if (is_receipt_due(ctx, request.kind, request.buyer)) require_deductible(request.lines, draft.advances.sums());

    SaleResult sale;
    sale.lines = lines_as_sold(draft);
    sale.totals = sale_totals(sale.lines, has_discount(draft) ? SideRule::ByIndex : SideRule::ByUnit);

    ctx.write([&](db::Tx& tx) {
        request.order = require_open(ctx, request.order);
        const Odbiorcy buyer = find_client(ctx, request.buyer).value_or(Odbiorcy());
        Faktury header = sale_header(ctx, request);
        take_number(ctx, tx, header, header.serwis, header.typ_zlec);
        // The order of these steps matters: `put_consequences` reads the gross and the VAT set
        // here, and `book_parts` adds to the same header.
        put_totals(header, sale.totals);
        put_choices(header, draft);
        put_consequences(ctx, header, request, buyer);
        book_parts(ctx, tx, sale.lines, header);

        std::vector<Obroty> rows;
        for (const OrderLine& line : sale.lines) {
            // A line with nothing sold gets no row, though it stays in `sale.lines`. A cost line
            // with a quantity does get one.
            if (sold_quantity(line).is_zero()) continue;
            rows.push_back(sale_row(ctx, line, header.pozycja));
            header.wartosc_s += sold_quantity(line) * line.cenas;
            header.koszt_op += line.koszt_op;
        }
        // Both costs and `wartosc_s` must be complete by now, as later changes to `header` would
        // not reach the stored document.
        sale.document = write_document(ctx, tx, header, rows);

        draft.advances.settle(tx, sale.document);
        sale.order = close_order(ctx, tx, request.order, draft);
        note_sale_to_buyer(ctx, tx, request.buyer, header.punkty_in);
        exchange::settle_handover_request(ctx, tx, header.zlecenie, header.pozycja);
        // Comes last because it reads both the stored document and the closed order from `sale`.
        write_crm_records(ctx, tx, request, sale, buyer);
    });
    return sale;
}

}  // namespace vuk::documents
