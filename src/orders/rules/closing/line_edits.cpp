/*
 * Applies edits to the draft's own lines, which are found again by source table and record number.
 * Mechanics and the cost mark are written to the row the line came from before the draft shows
 * them. A typed number changes only the draft until `save_line_numbers` runs, and a `rebuild` in
 * between, such as the one in `switch_cost`, drops it.
 */
#include "orders/rules/closing/line_edits.h"

#include <algorithm>
#include <array>

#include "platform/base/text.h"

namespace vuk::orders::closing {

namespace {

// Slot 1 is index 0 here but has no entry among the shares, where slot 2 is index 0. `at` throws
// for a slot out of range.
constexpr std::array mechanics{&OrderLine::mechanik, &OrderLine::mech_2, &OrderLine::mech_3, &OrderLine::mech_4,
                               &OrderLine::mech_5};
/// From slot 2 on.
constexpr std::array shares{&OrderLine::udzial_2, &OrderLine::udzial_3, &OrderLine::udzial_4, &OrderLine::udzial_5};
constexpr int highest_share = 99;
constexpr int highest_labour_number = 999;
constexpr int highest_part_number = 9999;

Refusal line_is_gone() { return Refusal("Tej pozycji nie ma już w zleceniu..."); }

// The lines come from several tables whose record numbers may coincide, so the source has to match
// as well.
OrderLine* find_listed(OrderLines& lines, const QString& source, db::RecNo row) {
    const auto found = std::ranges::find_if(
        lines, [&](const OrderLine& each) { return each.typ_rek == source && each.rekord == row; });
    return found == lines.end() ? nullptr : &*found;
}

OrderLine& listed(Draft& draft, const OrderLine& line) {
    if (OrderLine* found = find_listed(draft.lines, line.typ_rek, line.rekord)) return *found;
    throw line_is_gone();
}

// The row is read again by its number; if it has gone since the listing, the edit is refused.
template <class Row, class Edit>
void change_source(db::Tx& tx, const db::Query<Row>& rows, const OrderLine& line, const Edit& edit) {
    const std::optional<Row> row = rows.get(line.rekord);
    if (!row) throw line_is_gone();
    tx.change(*row, edit);
}

template <class Edit>
void change_labour_source(const Draft& draft, db::Tx& tx, const OrderLine& line, const Edit& edit) {
    if (line.typ_rek == LineSource::Operation) {
        change_source(tx, operations_of(draft.ctx, draft.order), line, edit);
    } else {
        change_source(tx, additional_lines_of(draft.ctx, draft.order), line, edit);
    }
}

void store_mechanics(Draft& draft, const OrderLine& edited) {
    if (edited.typ_rek == LineSource::Part) return;
    draft.ctx.write(
        [&](db::Tx& tx) { change_labour_source(draft, tx, edited, [&](auto& row) { copy_mechanics(edited, row); }); });
    // Only after the write, so a refusal there leaves the draft with the old mechanics.
    listed(draft, edited) = edited;
    draft.lines_changed();
}

// Stable, so lines with equal numbers keep their order.
void sort_by_number(Draft& draft) {
    std::ranges::stable_sort(draft.lines, {}, &OrderLine::licz_porz);
    draft.lines_changed();
}

}  // namespace

int mechanic_in(const OrderLine& line, int slot) { return line.*mechanics.at(slot - 1); }

int share_in(const OrderLine& line, int slot) {
    return slot == 1 ? line.first_mechanic_share() : line.*shares.at(slot - 2);
}

void set_mechanic(Draft& draft, const OrderLine& line, int slot, int mechanic) {
    OrderLine edited = listed(draft, line);
    edited.*mechanics.at(slot - 1) = mechanic;
    store_mechanics(draft, edited);
}

void set_share(Draft& draft, const OrderLine& line, int slot, Decimal percent) {
    OrderLine edited = listed(draft, line);
    if (mechanic_in(edited, slot) == 0) return;
    // Rounded before the test: 99.4 passes as 99, while 99.6 is refused as 100.
    const int share = percent.round().to_int();
    if (share < 0 || share > highest_share) throw Refusal("Udział mechanika musi wynosić od 0 do 99 %...");
    // A share that takes the others past 100 % would credit the first mechanic with negative work, so it is refused;
    // shares that were stored too high may still be lowered one by one.
    const bool raised = share > share_in(edited, slot);
    // Shares of 40 and 30 leave the first mechanic 30; raising the 30 to 61 would leave -1 and is
    // refused. With 80 and 70 stored, lowering the 70 to 60 still leaves -40 but goes through.
    // `edited` is a copy, so a refusal changes nothing.
    edited.*shares.at(slot - 2) = share;
    if (raised && edited.first_mechanic_share() < 0) throw Refusal("Suma udziałów nie może przekraczać 100 %...");
    store_mechanics(draft, edited);
}

std::vector<MechanicTotal> mechanic_totals(const OrderLines& lines) {
    std::vector<MechanicTotal> totals;
    for (const OrderLine& line : lines)
        if (!line.is_part()) add_mechanic_shares(totals, line);
    return totals;
}

// Expects a part, since the record number is looked up among the order's parts.
void switch_cost(Draft& draft, const OrderLine& line) {
    Context& ctx = draft.ctx;
    if (ctx.flags().change_to_cost_refused())
        throw Refusal("Opcja została wyłączona w parametrach programu...", "Nic z tego...", 4s);
    if (!ctx.user.has(Right::Dispatcher))
        throw Refusal("Opcja ograniczona dla 'D'-dyspozytora...", "Nic z tego...", 4s);
    if (draft.issues_parts_as_cost())
        throw Refusal("Kategoria tego zlecenia wydaje wszystkie części w koszt...", "Nic z tego...", 4s);

    const bool to_cost = !listed(draft, line).is_cost();
    ctx.write([&](db::Tx& tx) {
        // Read again inside the write, as another user may have closed the order since the draft
        // was made.
        if (!is_open(tx.fresh(draft.order))) throw Refusal("To zlecenie zostało już zamknięte...");
        change_source(tx, parts_of(ctx, draft.order), line, [&](Rezerw& row) {
            // All that was issued moves to one side: 3 in `gotowe` and 1 in `realizacja` become 0
            // and 4 for a cost, and 4 and 0 on the way back. The sum stays the same.
            const Decimal issued = row.gotowe + row.realizacja;
            row.stat_sp = to_cost ? SaleMark::Cost : QString();
            row.realizacja = to_cost ? issued : Decimal();
            row.gotowe = issued - row.realizacja;
        });
    });
    draft.rebuild();
}

void type_line_number(Draft& draft, const OrderLine& line, int number) {
    const int highest = line.typ_rek == LineSource::Part ? highest_part_number : highest_labour_number;
    if (number < 0 || number > highest) throw Refusal("Numer pozycji musi wynosić od 0 do " + str(highest) + "...");
    // The sort that follows moves the lines, so a reference into `draft.lines` may mean another
    // line afterwards.
    listed(draft, line).licz_porz = number;
    sort_by_number(draft);
}

void save_line_numbers(Draft& draft) {
    draft.ctx.write([&](db::Tx& tx) {
        for (const OrderLine& line : draft.lines) {
            const auto renumber = [&](auto& row) { row.licz_porz = line.licz_porz; };
            if (line.typ_rek == LineSource::Part) {
                change_source(tx, parts_of(draft.ctx, draft.order), line, renumber);
            } else {
                change_labour_source(draft, tx, line, renumber);
            }
        }
    });
    draft.to_first_line();
}

// Two operations, one additional line and three parts get 1 and 2, then 3, then 4 to 6. Rows that
// the draft does not list use up no number.
void move_parts_last(Draft& draft) {
    int last = 0;
    const auto number = [&](const QString& source, const auto& rows) {
        for (const auto& row : rows.all())
            if (OrderLine* line = find_listed(draft.lines, source, row.recno)) line->licz_porz = ++last;
    };
    number(LineSource::Operation, operations_of(draft.ctx, draft.order));
    number(LineSource::Additional, additional_lines_of(draft.ctx, draft.order));
    number(LineSource::Part, parts_of(draft.ctx, draft.order));
    sort_by_number(draft);
    save_line_numbers(draft);
}

}  // namespace vuk::orders::closing
