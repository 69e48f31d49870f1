/*
 * Selects and reshapes a print's order lines into those that the page lists. printed_lines passes
 * a collective document's lines on, with currency amounts where the print calls for them; other
 * documents are filtered and valued by itemised_lines, then summed by VAT rate or, for a
 * correction, cut down to the changed lines. The work is done on copies, so the print's own lines
 * stay as they were.
 */
#include "documents/rules/printed_lines.h"

#include "lib/document_lines.h"

namespace vuk::documents {

namespace {

// The rows run from the highest rate code down. Each side is summed under its own rate, so a
// correction from 23 to 8 fills the old side of one row and the new side of another.
OrderLines summary_lines(const Faktury& document, const OrderLines& lines) {
    std::map<int, OrderLine, std::greater<>> by_rate;
    for (const OrderLine& line : lines) {
        if (!line.ilosc.is_zero()) by_rate[line.vat].wartosc += line.wartosc;
        if (!line.n_ilosc.is_zero()) by_rate[line.n_vat].n_wartosc += line.n_wartosc;
    }
    OrderLines summary;
    for (auto& [rate, line] : by_rate) {
        line.opis_1 = document.opis_1;
        line.opis_2 = document.opis_2;
        line.typ_oper = LineKind::Labour;
        line.jedn_miary = "szt";
        line.vat = line.n_vat = rate;
        // The old side of a correction is negative in its price, as the sum of its lines is.
        line.ilosc = 1;
        line.cenar = line.cenas = line.wartosc;
        line.n_ilosc = 1;
        line.n_cenar = line.n_wartosc;
        summary.push_back(line);
    }
    return summary;
}

OrderLines collective_lines(const DocumentPrint& print) {
    OrderLines lines = print.lines;
    if (!is_in_currency(print)) return lines;
    for (OrderLine& line : lines) {
        line.cenar = line.w_cenar;
        line.cenas = line.w_cenas;
        line.cenaz = line.w_cenaz;
        line.wartosc = line.cenar + line.cenas + line.cenaz;
    }
    return lines;
}

}  // namespace

bool is_correcting(const Faktury& document) { return is_correction(document.status); }

bool changes_amounts(const OrderLine& line) {
    // The old quantity is stored negative: -2 against 2 is unchanged.
    return -line.ilosc != line.n_ilosc || line.cenar != line.n_cenar || line.vat != line.n_vat;
}

bool is_confirmation(const Faktury& document) {
    const QString& kind = document.rodzaj;
    return kind != DocumentKind::Invoice && kind != DocumentKind::Receipt && kind != DocumentKind::InternalPaid;
}

bool is_in_currency(const DocumentPrint& print) {
    if (is_home_currency(print.document.waluta)) return false;
    return print.origin == PrintOrigin::CollectiveList || !print.document.wart_t.is_zero();
}

bool shows_summary(const DocumentPrint& print) {
    return is_yes(print.document.zbiorcza) && !print.details && !is_collective(print.document.status);
}

OrderLines itemised_lines(const DocumentPrint& print) {
    OrderLines lines;
    for (OrderLine line : print.lines) {
        if (line.is_hidden() || (line.ilosc.is_zero() && line.n_ilosc.is_zero())) continue;
        if (line.is_cost() && !print.with_cost_lines) continue;
        // The prices must be cleared before value_document_line runs, so that it values a cost
        // line from zeros.
        if (line.is_cost()) line.cenar = line.cenas = line.n_cenar = 0;
        value_document_line(line);
        lines.push_back(line);
    }
    return lines;
}

OrderLines printed_lines(const DocumentPrint& print) {
    if (is_collective(print.document.status)) return collective_lines(print);
    OrderLines lines = itemised_lines(print);
    // The summary returns first, so corrected_only has no effect on it.
    if (shows_summary(print)) return summary_lines(print.document, lines);
    if (is_correcting(print.document) && print.corrected_only) std::erase_if(lines, std::not_fn(changes_amounts));
    return lines;
}

}  // namespace vuk::documents
