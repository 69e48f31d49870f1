/*
 * Taxes the amounts that the last print collected, by rate, and leaves the result in the same
 * print record.
 */
#include "lib/vat_footer.h"

#include <algorithm>

namespace vuk {

void fill_stopka(Context& ctx) {
    Context::LastDocumentPrint& print = ctx.last_print;
    // A negative count reads no rows; one above the array's size stops there.
    const auto counted = std::min<std::size_t>(std::max(print.vat_tr_lp, 0), print.vat_tr.size());
    VatTotals totals;
    for (std::size_t row = 0; row < counted; ++row)
        totals.add(print.vat_tr[row].code, VatSide::Parts, print.vat_tr[row].net);
    print.vat_stopka = totals.footer(ctx.glob_vat_a, ctx.glob_vat_b);
    print.vat_sum_netto = totals.net();
    print.vat_sum_vat = totals.vat();
    print.vat_sum_brutto = print.vat_sum_netto + print.vat_sum_vat;
}

}  // namespace vuk
