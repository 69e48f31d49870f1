/*
 * Picks the provisional lines out of the editor's labour and parts lists as copies with a blank
 * answer, adds up their net values, and writes the accepted ones back through `change_line_row`,
 * which finds each stored row by the line's record number.
 */
#include "orders/rules/editor/acceptance.h"

#include "orders/rules/editor/damage_codes.h"

namespace vuk::orders {

OrderLines lines_to_accept(const OrderLines& labour, const OrderLines& parts) {
    OrderLines lines;
    for (const OrderLines* list : {&labour, &parts}) {
        for (OrderLine line : *list) {
            if (!line.is_provisional()) continue;
            // Only a part is valued afresh, so 2 pieces at a sale price of 50.00 count as 100.00.
            if (line.is_part()) line.wartosc = line_value(line.ilosc, line.cenar);
            line.akcept.clear();
            lines.push_back(line);
        }
    }
    return lines;
}

AcceptanceSums acceptance_sums(const OrderLines& lines) {
    AcceptanceSums sums;
    for (const OrderLine& line : lines) {
        sums.all += line.wartosc;
        if (is_accepted(line)) sums.accepted += line.wartosc;
    }
    return sums;
}

void register_accepted_lines(Context& ctx, OrderKey order, const OrderLines& lines) {
    ctx.write([&](db::Tx& tx) {
        for (const OrderLine& line : lines) {
            if (!is_accepted(line)) continue;
            change_line_row(ctx, tx, order, line, [&](auto& row) {
                row.ext_op.clear();
                // An adviser already on the row stays; 0 stands for none.
                if (row.doradca == 0) row.doradca = ctx.user.has_dor;
            });
        }
    });
}

}  // namespace vuk::orders
