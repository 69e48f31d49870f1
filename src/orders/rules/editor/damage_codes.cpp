/*
 * Groups an order's lines by damage code and keeps the marks in `stat_hd` consistent when a code
 * becomes collective, stops being so, or gains or loses a line. The listing functions work on
 * lines already in memory; the others change stored rows in the operations, additional lines and
 * parts. The rule they keep is that hidden lines need a collective line of the same code, so
 * whatever takes that line away must show the members again.
 */
#include "orders/rules/editor/damage_codes.h"

#include <algorithm>

#include "platform/base/text.h"

namespace vuk::orders {

namespace {

db::Query<ZlecDod> collective_lines(const Context& ctx, OrderKey order, const QString& code) {
    return additional_lines_of(ctx, order).where(&ZlecDod::ssl, code).where(&ZlecDod::stat_hd, PackageMark::Collective);
}

/// Replaces the mark `from` with `to` on the code's lines in all three tables.
int change_marks(const Context& ctx, db::Tx& tx, OrderKey order, const QString& code, const QString& from,
                 const QString& to) {
    // A template, because the three tables have different row types that share the fields `ssl`
    // and `stat_hd`.
    const auto change = [&]<class R>(const db::Query<R>& lines) {
        return tx.change_all(lines.where(&R::ssl, code).where(&R::stat_hd, from), [&](R& row) { row.stat_hd = to; });
    };
    return change(operations_of(ctx, order)) + change(additional_lines_of(ctx, order)) + change(parts_of(ctx, order));
}

}  // namespace

// A collective line's price is final, while another line of 200.00 with a discount of 10% counts
// as 180.00.
Decimal member_value(const OrderLine& line) {
    return line.is_collective() ? line.wartosc : discounted(line.wartosc, line.discount());
}

Decimal member_cost(const OrderLine& line) { return line.is_part() ? line_value(line.ilosc, line.cenaz) : Decimal(); }

OrderLines lines_by_damage_code(OrderLines labour, const OrderLines& parts) {
    labour.insert(labour.end(), parts.begin(), parts.end());
    // Stability is what keeps the labour, put in first, ahead of the parts of the same code.
    std::ranges::stable_sort(labour, std::less(), &OrderLine::ssl);
    return labour;
}

void sort_by_damage_code(OrderLines& lines) {
    std::ranges::stable_sort(lines, {}, [](const OrderLine& line) { return std::tie(line.ssl, line.licz_porz); });
}

// The lines must already be sorted by code, since each is compared only with the last group and a
// scattered code would yield several. For A 100.00, A collective 250.00 and B 40.00 the result is
// A with price 250.00 and members' value 100.00, and B with members' value 40.00.
std::vector<DamageCode> damage_codes(const OrderLines& sorted_lines) {
    std::vector<DamageCode> codes;
    for (const OrderLine& line : sorted_lines) {
        if (codes.empty() || codes.back().ssl != line.ssl) codes.emplace_back().ssl = line.ssl;
        DamageCode& code = codes.back();
        if (line.is_collective()) {
            code.collective = true;
            code.price = line.wartosc;
        } else {
            code.members_value += member_value(line);
            code.members_cost += member_cost(line);
        }
    }
    return codes;
}

void change_damage_code(Context& ctx, OrderKey order, const OrderLine& line, const QString& code) {
    ctx.write([&](db::Tx& tx) {
        change_line_row(ctx, tx, order, line, [&](auto& row) { row.ssl = code; });
        // Comes after the change, so that the search for collective lines already sees the line
        // under its new code.
        settle_recoded_line(ctx, tx, order, line.ssl, code);
    });
}

void settle_recoded_line(const Context& ctx, db::Tx& tx, OrderKey order, const QString& old_code,
                         const QString& new_code) {
    if (old_code == new_code) return;
    // The old code may have lost its collective line, and the new one may have none.
    for (const QString& code : {old_code, new_code}) {
        // Members stay hidden as long as at least one collective line of their code remains.
        if (!collective_lines(ctx, order, code).exists()) show_member_lines(ctx, tx, order, code);
    }
}

void make_collective(Context& ctx, OrderKey order, const CollectiveOperation& operation, Decimal least_price) {
    if (is_blank(operation.opis_1) && is_blank(operation.opis_2))
        throw Refusal("Musisz określić treść operacji zbiorczej...", "Nic z tego...", 4s).at("pole_opis_1");
    // Shared by the update and the insert below, so both store the price as `jednostki` with a
    // factor of 1.
    const auto describe = [&](ZlecDod& row) {
        row.jednostki = operation.price;
        row.wskaznik = 1;
        row.opis_1 = operation.opis_1;
        row.opis_2 = operation.opis_2;
    };
    ctx.write([&](db::Tx& tx) {
        if (operation.price < least_price) {
            throw Refusal("Cena operacji zbiorczej nie może być niższa niż suma cen zakupu elementów składowych...",
                          "Nic z tego...", 4s)
                .at("pole_cena");
        }
        // Only lines with a blank mark are hidden. An existing collective line has a mark of its
        // own and stays visible, and a repeated call finds nothing more to hide.
        change_marks(ctx, tx, order, operation.code, "", PackageMark::Hidden);
        // A count above zero means that the code had its collective line already, and a second one
        // would bill the work twice.
        if (tx.change_all(collective_lines(ctx, order, operation.code), describe) > 0) return;
        ZlecDod line;
        line.pozycja = order.pozycja;
        line.zlecenie = order.zlecenie;
        line.ssl = operation.code;
        line.jedn_miary = LineUnit::FixedAmount;
        line.stat_hd = PackageMark::Collective;
        describe(line);
        tx.insert(ctx.table<ZlecDod>(), line);
    });
}

bool dissolve_collective(Context& ctx, OrderKey order, const QString& code) {
    return ctx.write([&](db::Tx& tx) {
        const int removed = tx.remove_all(collective_lines(ctx, order, code));
        // The members are shown even when no collective line was removed, which also frees lines
        // left hidden without one.
        return removed + show_member_lines(ctx, tx, order, code) > 0;
    });
}

int show_member_lines(const Context& ctx, db::Tx& tx, OrderKey order, const QString& code) {
    return change_marks(ctx, tx, order, code, PackageMark::Hidden, "");
}

}  // namespace vuk::orders
