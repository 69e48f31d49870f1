// The order's lines as the order copies and the work card list them.
#include <algorithm>
#include <map>

#include "orders/rules/editor/damage_codes.h"
#include "orders/rules/prints/papers.h"
#include "platform/base/text.h"

namespace vuk::orders::prints {

namespace {

// Rows from `add_blank_lines` never set `typ_rek`, and that is how they are told from labour.
bool is_blank_row(const OrderLine& line) { return line.typ_rek.isEmpty(); }

// Empty places are skipped: 12, 0 and 7 give "12, 7".
QString mechanics_of(const OrderLine& line) {
    QStringList codes;
    for (const int code : {line.mechanik, line.mech_2, line.mech_3, line.mech_4, line.mech_5})
        if (code != 0) codes << str(code);
    return codes.join(", ");
}

report::Data line_data(const OrderLine& line, bool with_discounts) {
    // A discount needs a list price to be counted from. With `cenas` 100 and `cenar` 90 the paper
    // shows 100 and the percentage; when discounts are hidden it shows 90 and no percentage. The
    // value is the same either way.
    const bool discount_shown = with_discounts && line.cenar != line.cenas && !line.cenas.is_zero();
    return report::Data(line)
        .set("is_blank", is_blank_row(line))
        .set("is_part", line.is_part())
        .set("is_labour", !line.is_part() && !is_blank_row(line))
        .set("in_hours", line.jedn_miary == LineUnit::Hours && !line.is_flat_rate())
        .set("code", line.is_part() ? line.kod_prod : line.kod)
        .set("description", line.description())
        .set("mechanics", mechanics_of(line))
        .set_number("quantity", line.ilosc, line.ilosc == line.ilosc.round(2) ? 2 : 3)
        .set("discount", discount_shown && !line.discount().is_zero() ? line.discount().text() + "%" : QString())
        .set_money("price", discount_shown ? line.cenas : line.cenar)
        .set_money("value", line.wartosc);
}

}  // namespace

// The damage code decides which group the rows join in `set_lines`. The count must not be
// negative.
void add_blank_lines(OrderLines& lines, int count, const QString& damage_code) {
    OrderLine blank;
    blank.licz_porz = last_in_group;
    blank.ssl = damage_code;
    lines.insert(lines.end(), count, blank);
}

// Only an exact zero is dropped; negative quantities stay.
void drop_lines_without_quantity(OrderLines& lines) {
    std::erase_if(lines, [](const OrderLine& line) { return line.ilosc.is_zero(); });
}

// Works on its own copy, so the caller keeps the full list.
OrderLines shown_lines(OrderLines lines, bool with_parts) {
    if (!with_parts) std::erase_if(lines, std::mem_fn(&OrderLine::is_part));
    return lines;
}

// Sorting comes first, so that the flat list and the rows within each group stand in the same
// order. The map then puts the groups in order of their code. Both lists get the same row data,
// and the totals cover only the lines passed in, not all of the order.
void set_lines(report::Data& data, const Run& run, OrderLines lines) {
    sort_by_damage_code(lines);
    std::map<QString, std::vector<report::Data>> groups;
    VatTotals totals;
    data.set_list("lines");
    for (const OrderLine& line : lines) {
        const report::Data row = line_data(line, !is_yes(run.buyer.no_r_vuk));
        data.add("lines", row);
        groups[line.ssl].push_back(row);
        // Each value is rounded before it is added, so two lines of 1.004 count as 1.00 each and
        // make 2.00, not 2.01.
        add_line(totals, line, SideRule::ByUnit, line.vat, line.wartosc.round(2));
    }
    data.set_list("groups", groups, [](const auto& group) {
        return report::Data().set("damage_code", group.first).set_list("rows", group.second);
    });

    // A sum that the client signs must not pass for the whole when the parts are kept off the paper.
    const auto has_parts = [](const OrderLines& list) { return std::ranges::any_of(list, &OrderLine::is_part); };
    // `run.lines` is the full list to compare with. An order that has no parts at all does not set
    // the mark.
    data.set("parts_left_out", has_parts(run.lines) && !has_parts(lines));
    data.set_money("labour_net", totals.labour()).set_money("parts_net", totals.parts());
    data.set_money("net", totals.net()).set_money("tax", totals.vat()).set_money("gross", totals.gross());
}

}  // namespace vuk::orders::prints
