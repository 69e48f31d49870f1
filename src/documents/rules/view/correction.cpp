/*
 * Prepares a correction or storno in memory and then registers it as a new document that states
 * only the difference. Preparation turns the source's lines, so that each carries the old side
 * negated and a new side that the user may edit line by line. Registration checks the result,
 * keeps the lines to be stored, and in one transaction builds the header, takes a number, fills in
 * the amounts and writes the document. The same transaction either reopens the order or records
 * the returned parts, and notes the sale for the buyer.
 */
#include "documents/rules/view/correction.h"

#include "crm/rules/sale_records.h"
#include "documents/rules/document_writer.h"
#include "documents/rules/printed_lines.h"
#include "documents/rules/stored_document.h"
#include "lib/document_lines.h"
#include "platform/base/text.h"
#include "schema/vuk/zlecenia.h"
#include "schema/vuk/zwr_hox.h"

namespace vuk::documents {

namespace {

/// `obroty.typ_rek`
constexpr int correction_row_mark = 2;

// Lines of another kind get zero, which begin_correction takes as "leave the price alone".
Decimal percentage_for(const OrderLine& line, const InitialPercentages& percentages) {
    if (line.is_part()) return percentages.parts;
    if (line.typ_oper == LineKind::Labour) return percentages.labour;
    return line.typ_oper == LineKind::OutsideService ? percentages.outside_services : Decimal();
}

/// The source's lines with their old side turned, and a new side that equals the old line.
Correction turned(const Context& ctx, const Faktury& source, const QString& status) {
    Correction correction{source, status, document_lines(ctx.table<Obroty>(), source)};
    std::erase_if(correction.lines, std::mem_fn(&OrderLine::is_hidden));
    for (OrderLine& line : correction.lines) {
        // A source that is itself a correction already has two sides, and both are negated: -3 and
        // 2 become 3 and -2, which takes its difference back. An ordinary line of 3 becomes -3 and
        // 3 for a correction, which adds up to nothing until the user edits it, or -3 and 0 for a
        // storno.
        if (is_correcting(source)) {
            line.n_ilosc = -line.n_ilosc;
        } else {
            line.n_ilosc = correction.is_storno() ? Decimal() : line.ilosc;
            line.n_cenar = line.cenar;
            line.n_cenas = line.cenas;
            line.n_cenaz = line.cenaz;
            line.n_vat = line.vat;
        }
        // This must follow the branch above, which still reads the old quantity with its original
        // sign.
        line.ilosc = -line.ilosc;
        line.n_opis_1 = line.opis_1;
        line.n_opis_2 = line.opis_2;
        value_document_line(line);
    }
    return correction;
}

VatTotals negated(const VatTotals& totals) {
    VatTotals opposite;
    for (const VatRow& row : totals.rows()) {
        opposite.add(row.code, VatSide::Labour, -row.labour);
        opposite.add(row.code, VatSide::Parts, -row.parts);
        // Set after both additions, so that the exact opposite of the source's VAT has the last
        // word for this code.
        opposite.set_vat(row.code, -row.vat);
    }
    opposite.outside_services = -totals.outside_services;
    opposite.materials = -totals.materials;
    return opposite;
}

/// The lines whose amounts change, or all of them when the user wants every line.
OrderLines changed_lines(const Correction& correction, const CorrectionOptions& options) {
    OrderLines lines = correction.lines;
    // Only amounts count here: a line with nothing but a new description is dropped.
    if (options.corrected_only) std::erase_if(lines, std::not_fn(changes_amounts));
    return lines;
}

Obroty correction_row(const OrderLine& line, int vehicle_card) {
    Obroty row = document_row(line, vehicle_card);
    row.typ_rek = correction_row_mark;
    row.n_ilosc = line.n_ilosc;
    row.n_cenar = line.n_cenar;
    row.n_cenaz = line.n_cenaz;
    row.n_vat = line.n_vat;
    const bool withdrawn = line.n_ilosc.is_zero() || line.n_cenar.is_zero();
    // An outside service whose new quantity or new price is zero gives back its whole cost;
    // put_amounts then carries this into the header's sum.
    if (line.typ_oper == LineKind::OutsideService && withdrawn) row.koszt_op = -line.koszt_op;
    // A flat-rate job is counted in pieces on its correction as on its invoice.
    row.ryczalt = line.ryczalt;
    row.rbg = line.rbg;
    return row;
}

/// All but the number and the amounts.
Faktury correction_header(const Context& ctx, const Correction& correction, const CorrectionOptions& options) {
    const Faktury& source = correction.source;
    const FirstDocument first = first_document(source);
    Faktury header;
    header.status = correction.status;
    header.time_rej = options.begun;
    header.info = options.reason;
    header.uwagi = options.remarks;
    header.use_rbg = yes_no(!options.labour_as_pieces);
    header.win_vuk = YesNo::Yes;
    // The names come from the head of the chain, so a correction of a correction still refers to
    // the first document.
    header.old_ne = first.id;
    header.old_dt = first.date;
    header.old_fak = first.number;
    header.termin = is_correcting(source) ? due_date(source) : ctx.today();
    header.odbiorca = header.nabywca = source.nabywca;
    // The payers are stored already resolved, so the new header names them even where the source
    // left them at zero.
    header.platnik = net_payer(source);
    header.platnik_2 = vat_payer(source);
    // The second payer keeps his share of the VAT. His own contribution is a fixed sum that only a storno takes back.
    header.typ_plat = source.typ_plat;
    if (correction.is_storno()) header.platn_2 = -source.platn_2;
    header.zbiorcza = yes_no(is_yes(source.zbiorcza));
    header.koszt_usl = -source.koszt_usl;
    for (const auto text : {&Faktury::rodzaj, &Faktury::platnosc, &Faktury::um_ser, &Faktury::rodz_poj,
                            &Faktury::klas_poj, &Faktury::unia, &Faktury::opis_1, &Faktury::opis_2})
        header.*text = source.*text;
    for (const auto number : {&Faktury::serwis, &Faktury::zlecenie, &Faktury::pozycja, &Faktury::kod_sp})
        header.*number = source.*number;
    header.datas = source.datas;
    return header;
}

// Expects a header without amounts, because the costs are added up on top of what it holds. The
// totals go in first, since the currency value is worked out from them.
void put_amounts(const Context& ctx, Faktury& header, const Correction& correction, const std::vector<Obroty>& rows) {
    const Faktury& source = correction.source;
    put_totals(header, correction_totals(ctx, correction));
    for (const Obroty& row : rows) {
        header.koszt_op += row.koszt_op;
        // The old side comes in negative, so this is the change in value: -3 and 2 pieces at 10
        // give -30 + 20 = -10.
        header.wartosc_z += row.ilosc * row.cenaz + row.n_ilosc * row.n_cenaz;
    }
    // The source's own rate is used, so both documents convert alike. A zero rate would mean a
    // division by zero, and leaves the currency fields unset.
    if (has_currency_value(source) && !source.kurs.is_zero()) {
        header.waluta = source.waluta;
        header.kurs = source.kurs;
        header.wart_t = (header.wartosc / source.kurs).round(2);
    }
    // From here on a storno's amounts replace those computed above, so this has to stay the last
    // step.
    if (!correction.is_storno()) return;
    // Whatever was repaired by hand in the source, the two documents add up to nothing.
    for (const auto amount : {&Faktury::wartosc, &Faktury::vat, &Faktury::wartosc_z, &Faktury::wart_t})
        header.*amount = -(source.*amount);
}

void write_returns(const Context& ctx, db::Tx& tx, const Faktury& document, const OrderLines& lines) {
    for (const OrderLine& line : lines) {
        // Labour and parts lines without a warehouse item have nothing to put back on a shelf.
        if (!line.is_part() || line.indeks == no_item) continue;
        ZwrHox row;
        row.pozycja = document.pozycja;
        row.zlecenie = document.zlecenie;
        row.system = line.system;
        row.firma = line.firma;
        row.magazyn = line.magazyn;
        row.indeks = line.indeks;
        // Both sides together give the change, and the sign is turned to make it a return: -3 and
        // 1 give 2 pieces back, while a raised quantity, -3 and 5, gives -2.
        row.ilosc = -(line.ilosc + line.n_ilosc);
        row.cenar = line.cenar;
        row.cenas = line.cenas;
        row.cenaz = line.cenaz;
        row.time_rej = document.time_rej;
        row.user_rej = ctx.user.has_user;
        tx.insert(ctx.table<ZwrHox>(), row);
    }
}

void reopen(const Context& ctx, db::Tx& tx, const Zlecenia& order) {
    tx.change_all(ctx.table<Rezerw>().match(Rezerw::by::rezerw1, {order.pozycja, order.zlecenie}), [](Rezerw& part) {
        // The issued quantity goes back to the ready one before it is cleared: 1 ready and 4
        // issued become 5 and 0. In the other order the 4 would be lost.
        part.gotowe += part.realizacja;
        part.realizacja = 0;
    });
    tx.change(order, [](Zlecenia& row) { row.status = OrderStatus::Open; });
}

}  // namespace

FirstDocument first_document(const Faktury& document) {
    // A document with `old_ne` passes on the reference it holds, so the head of the chain is found
    // without reading the documents between.
    if (document.old_ne != 0) return {document.old_ne, document.old_dt, document.old_fak};
    return {document.num_ewid, document.data, document_number(document, 6)};
}

void require_right_to_correct(const Context& ctx) {
    // The dispatcher's right is asked for in addition to the seller's, not in its place.
    if (ctx.flags().corrections_need_dispatcher())
        ctx.user.require(Right::Dispatcher, "Wymagane uprawnienia 'D'-dyspozytor...");
    ctx.user.require(Right::Sales, "Wymagane uprawnienia 'S'-sprzedawca...");
}

Correction begin_correction(const Context& ctx, const Faktury& source, const InitialPercentages& percentages) {
    Correction correction = turned(ctx, source, DocumentStatus::Correction);
    for (OrderLine& line : correction.lines) {
        const Decimal percentage = percentage_for(line, percentages);
        // The reduction is counted from the old price, and a zero percentage keeps the price that
        // the turned line already has.
        if (!percentage.is_zero()) line.n_cenar = discounted(line.cenar, percentage);
        // The line was valued before its price went down, so it has to be valued again.
        value_document_line(line);
    }
    return correction;
}

Correction begin_storno(const Context& ctx, const Faktury& source) {
    return turned(ctx, source, DocumentStatus::Cancellation);
}

bool is_corrected(const OrderLine& line) {
    return changes_amounts(line) || rtrim(line.opis_1) != rtrim(line.n_opis_1) ||
           rtrim(line.opis_2) != rtrim(line.n_opis_2);
}

void correct_line(const Context& ctx, OrderLine& line, const OrderLine& typed) {
    // The rate is checked when the price goes up, as from 100 to 120, and also when it goes down
    // but with another VAT code. From 100 to 80 at the same code it is not, so an old rate can
    // still be corrected downwards.
    const bool repriced = typed.n_cenar != line.cenar && (typed.n_cenar > line.cenar || typed.n_vat != line.vat);
    if (repriced && !is_allowed_rate(ctx, typed.n_vat)) {
        throw Refusal("Przy korekcie cenowej na plus dopuszczalne stawki VAT to:  " + ctx.glob_vat_lista +
                          ", gdzie:  -1 (zw) i -2 (np)...",
                      "Nic z tego...", 4s);
    }
    // Only the new side is taken over, so the old side stays as the source had it whatever `typed`
    // holds. A refusal above leaves the line untouched.
    line.n_ilosc = typed.n_ilosc;
    line.n_cenar = typed.n_cenar;
    line.n_vat = typed.n_vat;
    line.n_opis_1 = typed.n_opis_1;
    line.n_opis_2 = typed.n_opis_2;
    value_document_line(line);
}

VatTotals correction_totals(const Context& ctx, const Correction& correction) {
    if (correction.is_storno()) return negated(stored_totals(ctx.table<Obroty>(), correction.source));
    return document_totals(correction.lines, correction.status);
}

void require_registrable(const Correction& correction, const CorrectionOptions& options) {
    if (is_blank(options.reason)) throw Refusal("Musisz określić przyczynę korekty...").at("pole_pds");
    // An empty list counts as uncorrected too. With `corrected_only` set, a change of descriptions
    // alone is therefore refused, because those lines are already filtered out; without it, one
    // changed description is enough.
    if (std::ranges::none_of(changed_lines(correction, options), is_corrected))
        throw Refusal("Jakoś nie widzę, byś cokolwiek skorygował...").at("Grid1");
}

Faktury register_correction(Context& ctx, const Correction& correction, const CorrectionOptions& options) {
    require_registrable(correction, options);
    const OrderLines lines = changed_lines(correction, options);
    std::vector<Obroty> rows;
    for (const OrderLine& line : lines) rows.push_back(correction_row(line, correction.source.pozycja));

    return ctx.write([&](db::Tx& tx) {
        // The source was read when the preparation began and may have been deleted since, so its
        // state is read again within the transaction.
        if (tx.fresh(correction.source).deleted) throw Refusal("Korygowany dokument został usunięty...");
        const std::optional<Zlecenia> order = order_of(ctx, correction.source);
        Faktury header = correction_header(ctx, correction, options);
        if (order) header.typ_zlec = order->typ_zlec;
        // The number comes after the header's status, station and order type are set. Without an
        // order the series for paid orders is used.
        take_number(ctx, tx, header, header.serwis, correction_series(ctx, order ? order->typ_zlec : OrderType::Paid));
        put_amounts(ctx, header, correction, rows);
        const Faktury document = write_document(ctx, tx, header, rows);

        // A storno that should reopen the order but finds none falls through to the returns. The
        // two ways exclude each other, or the same parts would be both ready on the order and
        // returned.
        if (correction.is_storno() && options.reopen_order && order) {
            reopen(ctx, tx, *order);
        } else {
            write_returns(ctx, tx, document, lines);
        }
        note_sale_to_buyer(ctx, tx, document.nabywca);
        crm::add_sale_note(ctx, tx,
                           {.order = order.value_or(Zlecenia()),
                            .document = document,
                            .moment = ctx.now(),
                            .noted_client = document.nabywca});
        return document;
    });
}

}  // namespace vuk::documents
