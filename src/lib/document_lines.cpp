/*
 * Loads the rows of a stored sales document, turns each into a valued working line, and adds the
 * lines up by VAT rate. The document's status decides the arithmetic: on a collective document the
 * three price fields are finished amounts, otherwise the value comes from the quantity and
 * `cenar`. Valuing and summing both branch on this, so a change to one has to be matched in the
 * other.
 */
#include "lib/document_lines.h"

#include <algorithm>

namespace vuk {

namespace {

OrderLine stored_fields(const Obroty& row) {
    OrderLine line;
    line.rekord = row.recno;
    line.kod = is_yes(row.to_mb) ? framed_code(row.kod) : row.kod;
    if (row.indeks != 0) line.kod_prod = row.kod;
    line.opis_1 = line.info = row.opis;
    // `jednostki` keeps the stored quantity even when document_line later sets `ilosc` to 1.
    line.jednostki = row.ilosc;
    line.licz_porz = row.licz_porz;
    line.doradca = row.doradca;
    line.indeks = row.indeks;
    line.opis_2 = row.opis_2;
    line.typ_oper = row.typ_oper;
    line.jedn_miary = row.jedn_miary;
    line.kontr_kat = row.kontr_kat;
    line.ssl = row.ssl;
    line.ryczalt = row.ryczalt;
    line.rbg = row.rbg;
    line.koszt_op = row.koszt_op;
    line.ilosc = row.ilosc;
    line.cenas = row.cenas;
    line.rabat = row.rabat;
    line.rabat_dod = row.rabat_dod;
    line.cenar = row.cenar;
    line.cenaz = row.cenaz;
    line.vat = row.vat;
    line.system = row.system;
    line.magazyn = row.magazyn;
    line.firma = row.firma;
    line.stat_hd = row.stat_hd;
    line.tw = row.tw;
    line.n_ilosc = row.n_ilosc;
    line.n_cenar = row.n_cenar;
    line.n_cenas = row.n_cenas;
    line.n_cenaz = row.n_cenaz;
    line.n_vat = row.n_vat;
    line.w_cenar = row.w_cenar;
    line.w_cenas = row.w_cenas;
    line.w_cenaz = row.w_cenaz;
    copy_mechanics(row, line);
    return line;
}

}  // namespace

std::vector<Obroty> document_rows(const db::Table<Obroty>& obroty, const Faktury& document) {
    const auto rows = obroty.match(Obroty::by::obroty1, {document.data, document.num_ewid, document.time_rej}).all();
    // The wider search runs only when the first finds nothing. As soon as one row carries the
    // registration time, rows with another time are left out.
    return rows.empty() ? obroty.match(Obroty::by::obroty1, {document.data, document.num_ewid}).all() : rows;
}

OrderLine document_line(const Obroty& row, const Faktury& document, LabourShown shown) {
    OrderLine line = stored_fields(row);
    // document_totals groups by this field, so the replacement also decides the rate under which
    // the line is summed.
    if (document.rodzaj == DocumentKind::Warranty || document.rodzaj == DocumentKind::InternalFree)
        line.vat = VatCode::NotSubject;

    if (is_collective(document.status)) {
        // The quantity plays no part here: amounts of 100, 20.50 and 30 give 150.50 whatever
        // `ilosc` holds.
        line.wartosc = (line.cenar + line.cenas + line.cenaz).round(2);
        line.n_wartosc = (line.n_cenar + line.n_cenas + line.n_cenaz).round(2);
    } else {
        value_document_line(line);
        // The line has to be valued before this step, which overwrites quantity and price. Three
        // units at 50 are worth 150 and become one unit at 150, so valuing the line again gives
        // the same result.
        if (shown == LabourShown::AsOnePiece && !line.is_part()) {
            line.ilosc = line.n_ilosc = 1;
            line.cenar = line.wartosc;
            line.n_cenar = line.n_wartosc;
        }
    }

    // Taken after the one-piece step, so `wart_gw_r` then holds the line's whole value, not the
    // unit price.
    line.wart_gw_r = line.cenar;
    line.wart_gw_o = line.cenas;
    line.wart_gw_m = line.cenaz;
    line.wrt_wgw_r = line.w_cenar;
    line.wrt_wgw_o = line.w_cenas;
    line.wrt_wgw_m = line.w_cenaz;
    return line;
}

OrderLines document_lines(const db::Table<Obroty>& obroty, const Faktury& document, LabourShown shown) {
    OrderLines lines;
    for (const Obroty& row : document_rows(obroty, document)) lines.push_back(document_line(row, document, shown));
    // A stable sort keeps rows with equal line numbers in the order document_rows gave them.
    std::ranges::stable_sort(lines, {}, &OrderLine::licz_porz);
    return lines;
}

// Not for lines of a collective document, whose `wartosc` is the sum of three amounts and would be
// overwritten.
void value_document_line(OrderLine& line) {
    line.wartosc = line_value(line.ilosc, line.cenar);
    line.n_wartosc = line_value(line.n_ilosc, line.n_cenar);
}

VatTotals document_totals(const OrderLines& lines, const QString& status) {
    VatTotals totals;
    for (const OrderLine& line : lines) {
        if (line.is_hidden()) continue;
        if (is_collective(status)) {
            // `cenar` and `cenas` together count as labour, and `cenaz` as parts. The corrected
            // side is not read for such a document.
            totals.add(line.vat, VatSide::Labour, (line.cenar + line.cenas).round(2));
            totals.add(line.vat, VatSide::Parts, line.cenaz.round(2));
            continue;
        }
        add_line(totals, line, SideRule::ByKind, line.vat, line_value(line.ilosc, line.cenar));
        // `n_vat` is used only when there is a corrected amount to enter under it.
        if (const Decimal corrected = line_value(line.n_ilosc, line.n_cenar); !corrected.is_zero())
            add_line(totals, line, SideRule::ByKind, line.n_vat, corrected);
    }
    return totals;
}

VatTotals stored_totals(const db::Table<Obroty>& obroty, const Faktury& document) {
    // Nearly every header adds up by itself, and a list of a year's documents need not read their lines.
    const VatTotals of_fields = header_totals(document, {});
    // The comparison is exact: a difference of 0.01 is enough for the lines to be read.
    if (of_fields.gross() == document.wartosc) return of_fields;
    return header_totals(document, document_totals(document_lines(obroty, document), document.status));
}

}  // namespace vuk
