/*
 * Decides what a sale bills of each order line and builds the document header from the order and
 * the closing form's request. `is_billed` rests on `sold_quantity`, and `sale_totals` on both, so
 * a change to either moves the totals as well.
 */
#include "documents/rules/sale.h"

namespace vuk::documents {

Decimal sold_quantity(const OrderLine& line) { return line.is_part() ? line.gotowe : line.ilosc; }

// A negative quantity still counts as billed, since only zero is left out.
bool is_billed(const OrderLine& line) { return !sold_quantity(line).is_zero() && !line.is_hidden() && !line.is_cost(); }

// Values are worked out from quantity and price, not taken from the line's `wartosc`. A part with
// `ilosc` 3 and `gotowe` 2 at 10.00 adds 20.00.
VatTotals sale_totals(const OrderLines& lines, SideRule sides) {
    VatTotals totals;
    for (const OrderLine& line : lines)
        if (is_billed(line)) add_line(totals, line, sides, line.vat, line_value(sold_quantity(line), line.cenar));
    return totals;
}

Faktury sale_header(const Context& ctx, const SaleRequest& request) {
    const Zlecenia& order = request.order;
    Faktury header;
    header.rodzaj = request.kind;
    header.time_rej = request.time;
    header.data = ctx.today();
    header.datas = request.sale_date;
    header.kod_sp = request.category;
    if (request.loyalty) header.tw = YesNo::Yes;

    header.serwis = order.serwis;
    header.zlecenie = order.zlecenie;
    header.pozycja = order.pozycja;
    header.typ_zlec = order.typ_zlec;
    header.akc_mark = order.akc_mark;
    header.szkoda = order.szkoda;
    header.ubezp = order.ubezp;
    header.num_zam = order.num_zam;
    header.rabat = order.rabat;
    header.rabat_2 = order.rabat_2;
    header.rabat_3 = order.rabat_3;
    // The order may hold either "U" or a yes. Both are stored as "U", and only on an
    // `InternalPaid` document; for other kinds the field keeps its default.
    const QString under_contract = "U";
    if (request.kind == DocumentKind::InternalPaid && (order.um_ser == under_contract || is_yes(order.um_ser)))
        header.um_ser = under_contract;

    header.odbiorca = header.nabywca = request.buyer;
    header.platnik = request.payer;
    header.platnik_2 = request.second_payer;
    header.typ_plat = request.share.plt_typ;
    header.platn_2 = request.share.plt_kwt;
    header.platnosc = request.payment;
    header.termin = request.due_date;
    header.konto_bn = request.account;
    header.unia = yes_no(request.reverse_charge);

    header.rodz_poj = request.vehicle_kind;
    header.klas_poj = request.vehicle_class;
    header.use_rbg = yes_no(!request.labour_as_pieces);
    header.f1 = yes_no(request.survey_given);
    header.uwagi = request.remarks;
    header.win_vuk = YesNo::Yes;
    return header;
}

// The search uses the trimmed note, so stray spaces around the setting don't cause a second copy.
// Calling this again on its own result therefore changes nothing.
QString with_reverse_charge_note(const Context& ctx, const QString& remarks) {
    const QString& note = ctx.settings.std_.std_unia;
    return remarks.contains(note.trimmed()) ? remarks : note + "\n" + remarks;
}

}  // namespace vuk::documents
