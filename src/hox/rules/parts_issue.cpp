/*
 * Issues the parts an order still lacks from one store, inside one transaction. `pending_lines`
 * reads the listed lines again and keeps those with something missing, and `uncovered_lines`
 * compares their joint need with the stock. Only when nothing is uncovered does `issue_line`
 * change stock and lines, one at a time, and the document is written from what it returns. The
 * check has to come before the first `issue_line`, because a refusal simply returns and undoes
 * nothing.
 */
#include "hox/rules/parts_issue.h"

#include <algorithm>
#include <map>

#include "hox/rules/reservation.h"
#include "hox/rules/stock.h"

namespace vuk::hox {

namespace {

using mag::Magazyn;

/// A line that is still to be issued, as it is stored now.
struct Pending {
    Rezerw line;
    // Taken from the closing line; it decides whether the issued quantity goes to `realizacja` or
    // to `gotowe`.
    bool as_cost = false;

    Decimal missing() const { return line.ilosc - issued_quantity(line); }
    /// What the issue takes off the available stock; negative when more was reserved than is missing.
    Decimal unreserved() const { return missing() - std::max(line.rezerwacja, Decimal()); }
};

std::vector<Pending> pending_lines(const Context& ctx, const Store& store, const Zlecenia& order,
                                   const OrderLines& lines) {
    std::vector<Pending> pending;
    for (const OrderLine& listed : lines) {
        if (!listed.is_part() || listed.unissued() <= 0) continue;
        const std::optional<Rezerw> line = ctx.table<Rezerw>().get(listed.rekord);
        // The closing's list may be older than the stored line, so order, store and missing
        // quantity are tested on the stored one.
        if (!line || line->zlecenie != order.zlecenie || !is_from_store(*line, store) || is_yes(line->ext_op)) continue;
        if (const Pending next{*line, listed.is_cost()}; next.missing() > 0) pending.push_back(next);
    }
    return pending;
}

/// The lines of one item are covered only when the stock covers them all together; one by one, each could pass and
/// their issue take the stock below zero.
std::vector<db::RecNo> uncovered_lines(const Store& store, const std::vector<Pending>& pending) {
    struct Need {
        Decimal book, available;
    };
    std::map<int, Need> needs;
    for (const Pending& each : pending) {
        needs[each.line.indeks].book += each.missing();
        // Cut at zero for each line, so one line's surplus reservation does not cover another's
        // need. Two lines missing 3 and 2, the first with 3 reserved, need 5 of `stan` but only 0
        // + 2 = 2 of `stan_dp`.
        needs[each.line.indeks].available += std::max(each.unreserved(), Decimal());
    }
    std::vector<db::RecNo> uncovered;
    for (const Pending& each : pending) {
        const Magazyn stock = find_stock(store, each.line.indeks).value_or(Magazyn());
        const Need& need = needs[each.line.indeks];
        // Each line of a short item is reported, not just the one that exceeds the stock. An item
        // without a stock row counts as having none.
        if (need.book > stock.stan || need.available > stock.stan_dp) uncovered.push_back(each.line.recno);
    }
    return uncovered;
}

StoreDocumentLine issue_line(db::Tx& tx, const Store& store, const Pending& pending) {
    const Rezerw& line = pending.line;
    const Decimal quantity = pending.missing();
    // Read anew for each line, as an earlier line of the same item may have changed the row.
    const Magazyn before = stock_row(tx, store, line.indeks);
    // The cost is fixed before the stock changes, and the same figure then goes to the stock
    // value, the line and the document.
    const Decimal cost = unit_cost(before, CostRule::Issue);
    const Decimal value = quantity * cost;
    const Magazyn after = tx.change(before, [&](Magazyn& row) {
        row.stan -= quantity;
        // A reservation has already lowered `stan_dp`. With 5 missing and 2 reserved, `stan` falls
        // by 5 and `stan_dp` by 3; with 2 missing and 5 reserved, `stan_dp` rises by 3.
        row.stan_dp -= pending.unreserved();
        row.stan_wz -= value;
        row.rom += quantity;
        row.ror += quantity;
        row.rom_wz += value;
        row.ror_wz += value;
    });
    tx.change(line, [&](Rezerw& row) {
        (pending.as_cost ? row.realizacja : row.gotowe) += quantity;
        row.rezerwacja = 0;
        row.cenaz = cost;
        row.wart_z = std::max(row.wart_z + value, Decimal());
    });
    return {line.indeks, line.nazwa, line.kod_prod, quantity, cost, cost, after.cenas, after.stan};
}

}  // namespace

PartsIssue issue_parts(Context& ctx, const Store& store, const Zlecenia& order, const OrderLines& lines, int category,
                       DateTime time_rej) {
    return ctx.write([&](db::Tx& tx) {
        const std::vector<Pending> pending = pending_lines(ctx, store, order, lines);
        PartsIssue result{.uncovered = uncovered_lines(store, pending)};
        // Both cases return without a document; a caller tells them apart by whether `uncovered`
        // is empty.
        if (pending.empty() || !result.uncovered.empty()) return result;

        StoreDocument document{.category = category, .time_rej = time_rej};
        for (const Pending& each : pending) document.lines.push_back(issue_line(tx, store, each));
        result.document = write_store_document(ctx, tx, store, order, document);
        return result;
    });
}

}  // namespace vuk::hox
