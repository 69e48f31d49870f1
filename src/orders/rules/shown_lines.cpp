/*
 * Gathers an order's labour and parts into valued lines, for the prints and for a summary.
 * `printed_lines` takes the labour first, then the parts, adds blank lines and sorts the whole.
 * `reprice_for_print` is the one function here that writes. It picks its parts through the same
 * query as `printed_lines`, so the prices it refreshes are those of the parts that get printed.
 * `order_summary` goes its own way: it opens no price list and keeps a line for each hidden
 * package member.
 */
#include "orders/rules/shown_lines.h"

#include <algorithm>
#include <map>

#include "hox/rules/line_stores.h"
#include "hox/rules/price_list.h"
#include "lib/dates.h"
#include "orders/rules/edit_mark.h"
#include "platform/base/text.h"
#include "schema/vuk/lista_zl.h"

namespace vuk::orders {

namespace {

/// The finished stretches on the time clock, by line number.
std::map<int, int> clocked_seconds(const Context& ctx, const Zlecenia& order) {
    std::map<int, int> seconds;
    // A row without a stop time adds nothing. Several stretches of one line add up: 600 and 300
    // seconds make 900.
    for (const ListaZl& row : ctx.table<ListaZl>().match(ListaZl::by::lista_z1, {order.zlecenie}).all())
        if (!is_blank(row.stop)) seconds[row.czynnosc] += licz_czas(row.start, row.stop);
    return seconds;
}

QString printed_code(const Context& ctx, const OrderLine& line) {
    const bool own_word = line.typ_oper == LineKind::Material || line.typ_oper == LineKind::OutsideService;
    // Material and outside service print their word even when a code is stored.
    if (own_word || is_blank(line.oper_mb)) return kind_word(line.typ_oper, ctx.settings.std_.std_usl_obc, "usługa");
    // Positions count from 1: "12345678" prints as "12-3456-78".
    return substr(line.oper_mb, 1, 2) + "-" + substr(line.oper_mb, 3, 4) + "-" + substr(line.oper_mb, 7, 2);
}

/// Nothing when the price list cannot be opened.
std::optional<hox::Cennik> reachable_item(hox::LineStores& stores, const Rezerw& row) {
    try {
        return stores.item_of(row);
    } catch (const Refusal&) {
        // Only a `Refusal` is absorbed, so one closed price list costs a part its catalogue data
        // and not the whole print. Other exceptions pass through.
        return std::nullopt;
    }
}

OrderLine printed_part(const Rezerw& row, const std::optional<hox::Cennik>& item) {
    OrderLine line = order_line(row);
    // Number 0 sorts a part ahead of the labour with the same `ssl`, which counts from 1.
    line.licz_porz = 0;
    line.vat = row.vat;
    if (item) {
        line.opis_1 = item->nazwa;
        line.kod_prod = item->kod_prod;
        line.vat = item->vat;
    }
    line.blok_r = yes_no(item && hox::is_price_locked(*item) && !row.cenas.is_zero());
    line.wartosc = line_value(line.ilosc, line.cenar);
    return line;
}

db::Query<Rezerw> printed_parts(const Context& ctx, const Zlecenia& order) {
    return parts_of(ctx, order).where(db::col(&Rezerw::stat_hd) != PackageMark::Hidden);
}

}  // namespace

PrintedLines printed_lines(const Context& ctx, const Zlecenia& order) {
    PrintedLines printed;
    std::map<int, int> seconds = clocked_seconds(ctx, order);
    for (OrderLine& line : labour_lines(ctx, order)) {
        // Skipped before the counter moves, so the printed numbers have no gaps.
        if (line.is_hidden()) continue;
        if (line.typ_rek == LineSource::Additional) line.kod = printed_code(ctx, line);
        line.licz_porz = ++printed.labour_count;
        line.vat = ctx.glob_vat_a;
        // Looks the time up under the number just given, so it must follow the numbering. 90
        // seconds are 1.5 minutes and round to 2; a line with no clocked time gets 0.
        line.czas_real = (Decimal(seconds[line.licz_porz]) / 60).round().to_int();
        value_labour_for_sale(line, hourly_rate(ctx, line.stawka, order.typ_cen));
        printed.lines.push_back(line);
    }

    hox::LineStores stores(ctx);
    for (const Rezerw& row : printed_parts(ctx, order).all())
        printed.lines.push_back(printed_part(row, reachable_item(stores, row)));

    // 5 labour lines add 11 blank ones, 20 add none. Without the `max`, a negative difference
    // would cut parts off the end.
    printed.lines.resize(printed.lines.size() + std::max(printed_labour_rows - printed.labour_count, 0));
    // Follows the padding, so that the blank lines are sorted in too. Being stable, it keeps parts
    // with the same `ssl` in the order they were read.
    std::ranges::stable_sort(printed.lines, {},
                             [](const OrderLine& line) { return std::tie(line.ssl, line.licz_porz); });
    return printed;
}

void reprice_for_print(Context& ctx, const Zlecenia& order) {
    // Nearly always the stored prices are right, and then printing need not wait for a turn to write.
    hox::LineStores stores(ctx);
    std::vector<std::pair<Rezerw, hox::Cennik>> outdated;
    const auto price = [](const Rezerw& row, const hox::Cennik& item) {
        // A part without a list price keeps its stored price and so never counts as outdated. The
        // two discounts are added: 10 and 5 are taken as 15.
        return row.cenas.is_zero() ? row.cenar : hox::sale_price(item, row.cenas, row.rabat + row.rabat_dod);
    };
    for (const Rezerw& row : printed_parts(ctx, order).all()) {
        const std::optional<hox::Cennik> item = reachable_item(stores, row);
        if (item && price(row, *item) != row.cenar) outdated.emplace_back(row, *item);
    }
    if (outdated.empty()) return;

    ctx.write([&](db::Tx& tx) {
        // The order is read again inside the transaction, because it may have been closed or
        // opened for editing since the caller read it. Returning here changes nothing.
        if (const Zlecenia current = tx.fresh(order); !is_open(current) || is_being_edited(current)) return;
        for (const auto& part : outdated)
            tx.change(part.first, [&](Rezerw& row) { row.cenar = price(row, part.second); });
    });
}

OrderSummary order_summary(const Context& ctx, const Zlecenia& order) {
    OrderSummary summary{.labour = labour_lines(ctx, order)};
    for (OrderLine& line : summary.labour) {
        value_labour_for_sale(line, hourly_rate(ctx, line.stawka, order.typ_cen));
        // Zeroed after the valuation, which would otherwise fill it again, and before the sum.
        if (line.is_hidden()) line.wartosc = 0;
        summary.labour_sum += line.wartosc;
    }
    for (const Rezerw& row : parts_of(ctx, order).all()) {
        OrderLine& line = summary.parts.emplace_back(order_line(row));
        if (!is_paid_or_quick(order.typ_zlec)) line.cenar = line.cenaz;
        if (!line.is_hidden()) line.wartosc = line_value(line.ilosc, line.cenar);
        summary.parts_sum += line.wartosc;
        // A part with nothing left to issue passes whatever its reservation. With 3 unissued and 2
        // reserved the flag drops, and no later part raises it again.
        if (!line.unissued().is_zero() && line.rezerwacja != line.unissued()) summary.parts_in_order = false;
    }
    return summary;
}

}  // namespace vuk::orders
