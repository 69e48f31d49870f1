/*
 * Builds queries step by step as descriptions and then reads, counts or sums their rows. Each step
 * goes through `changed`, which edits a copy of the shared description, so a query handed out
 * earlier keeps its meaning. The bounds in `range` are points on the key of the current order,
 * which is why a change of order first turns them into plain conditions. The reading methods hand
 * the description to `select`, `select_recnos` or `aggregate`. A query without a table stays so
 * through every step and reads as empty, while `definition` throws.
 */
#include "platform/db/query.h"

#include "platform/db/engine/expression.h"
#include "platform/db/engine/select.h"

namespace vuk::db {

namespace {

using Description = AnyQuery::Description;

constexpr std::size_t batch_rows = 500;

/// The rows stay the same; the limits on the old order's key become conditions.
void set_order(Description& query, std::vector<OrderPart> order) {
    // Must come before the range is cleared, or the limits would be lost and the query would
    // return more rows.
    query.condition = query.condition && query.range.as_condition();
    query.range = {};
    // A default range already has a last part, the record number, which settles ties. The new
    // parts go in front of it, and `then_by` counts on finding it at the end.
    query.range.order.insert(query.range.order.begin(), order.begin(), order.end());
    query.in_tag_order = false;
}

void use_tag(Description& query, Tag tag) {
    query.reversed = false;
    // Already in this order, the bounds can stay as bounds: `from` followed by `up_to` on one tag
    // gives a single range with two ends. The reversal is dropped in either case.
    if (query.in_tag_order && query.tag == tag) return;
    std::vector<OrderPart> order;
    for (const KeyPart& part : tag.definition().key) order.push_back({part});
    set_order(query, std::move(order));
    query.tag = tag;
    query.in_tag_order = true;
}

Operand key_part(const Description& query, std::size_t index) {
    // The caller's key may hold more values than the order has parts; without this check the index
    // would run past the end.
    if (index >= query.range.order.size()) {
        throw Failure(Fault::Internal, "Za długi klucz dla indeksu tabeli " + query.table().name);
    }
    return {query.table(), query.range.order[index].part};
}

/// The points before and after the rows whose key begins with the values of `key`.
std::pair<Bound, Bound> around(const Description& query, const Key& key) {
    // The flag says on which side of the rows with that key the point lies. With no values at all,
    // the two points enclose every row.
    Bound low{{}, false};
    Bound high{{}, true};
    for (std::size_t i = 0; i < key.size(); ++i) {
        const Operand part = key_part(query, i);
        low.key.push_back(part.comparable(key[i]));
        high.key.push_back(part.last_comparable(key[i]));
    }
    return {low, high};
}

/// Lets a text at the end of `key` that is longer than its part go on into the next text parts.
Key spread(const Description& query, Key key) {
    // With text parts of widths 3 and 5, "ABCDE" becomes "ABC" and "DE". The rest is split again
    // while it is too long and another text part follows; otherwise it stays whole in the last
    // part.
    while (!key.empty() && key.size() < query.range.order.size()) {
        const Operand part = key_part(query, key.size() - 1);
        const QString text = key.back().text();
        if (!part.field().is_text() || text.size() <= part.width() || !key_part(query, key.size()).field().is_text())
            break;
        key.back() = text.left(part.width());
        key.emplace_back(text.mid(part.width()));
    }
    return key;
}

std::pair<Bound, Bound> around_prefix(const Description& query, Key key) {
    // Without this, `key.size() - 1` would wrap round to a huge index.
    if (key.empty()) return around(query, key);
    const Operand part = key_part(query, key.size() - 1);
    const QString text = key.back().text();
    // A number, or a text that fills its part, can only match as a whole value. A shorter text is
    // taken as the beginning of one.
    if (!part.field().is_text() || text.size() >= part.width()) return around(query, key);
    key.pop_back();
    auto [low, high] = around(query, key);
    // Every text begins with an empty one, so the earlier values alone set the bounds.
    if (text.isEmpty()) return {low, high};
    const auto [first, beyond] = part.prefix_range(text);
    low.key.emplace_back(first);
    high.key.emplace_back(beyond);
    // `beyond` is the first text past those with the prefix and does not belong to the result, so
    // the range ends before it and not after.
    high.after = false;
    return {low, high};
}

void narrow(Description& query, const std::pair<Bound, Bound>& bounds) {
    query.range.start_at(bounds.first);
    query.range.end_at(bounds.second);
}

void cut_at(Description& query, const Row& row, bool keep_later) {
    Key key;
    // The key takes in the whole order with its closing record number, so rows that are equal in
    // the other parts are still told apart.
    for (const OrderPart& order : query.range.order) key.push_back(Operand(query.table(), order.part).of(row));
    // In a reversed query, later rows have smaller keys. With keys 1, 2, 3 read as 3, 2, 1, the
    // rows after 2 are those that end before key 2, leaving 1. The row itself is left out both
    // ways.
    keep_later != query.reversed ? query.range.start_at({key, true}) : query.range.end_at({key, false});
}

/// Values whose sum (greatest, least) is that of the column, given that function's name.
std::vector<Value> partial_results(const Description& query, const Operand& column, const QString& function) {
    std::vector<Value> values;
    const QString expression = column.sql(query.place->connection->driver().dialect());
    const RowReader keep = [&](Cells cells) {
        // An aggregate over no rows gives one NULL, which has no data and must not count as a
        // value.
        if (cells[0].data()) values.push_back(from_cell(column.field().storage, cells[0]));
    };
    // An SQL aggregate would run over all matching rows and pass over the limit, so a limited
    // query fetches the values one by one and leaves the combining to the caller.
    query.limit ? select(query, expression, keep) : aggregate(query, function + "(" + expression + ")", keep);
    return values;
}

Value extreme(const Description& query, const Column& column, bool greatest) {
    const Operand operand(query.table(), column.part());
    const std::vector<Value> values = partial_results(query, operand, greatest ? "max" : "min");
    // No rows give the column's empty value in comparable form. The choice below needs at least
    // one value, as std::ranges::max is undefined for an empty range.
    if (values.empty()) return operand.comparable({});
    const auto less = [](const Value& a, const Value& b) { return compare_keys(a, b) < 0; };
    return greatest ? std::ranges::max(values, less) : std::ranges::min(values, less);
}

}  // namespace

AnyQuery::AnyQuery(std::shared_ptr<const Place> place)
    : description_(std::make_shared<const Description>(Description{std::move(place)})) {}

AnyQuery AnyQuery::changed(const std::function<void(Description&)>& change) const {
    if (!has_table()) return {};
    const auto description = std::make_shared<Description>(*description_);
    change(*description);
    AnyQuery query;
    query.description_ = description;
    return query;
}

const TableDef& AnyQuery::definition() const {
    if (!has_table()) throw Failure(Fault::Internal, "Zapytanie nie wskazuje żadnej tabeli.");
    return description_->table();
}

std::optional<Tag> AnyQuery::tag() const {
    // `then_by` leaves the tag in the description although the rows no longer follow it alone, so
    // the tag counts only together with the flag.
    return has_table() && description_->in_tag_order ? description_->tag : std::nullopt;
}

bool AnyQuery::is_reversed() const { return has_table() && description_->reversed; }

AnyQuery AnyQuery::where(const Condition& condition) const {
    return changed([&](Description& query) { query.condition = query.condition && condition; });
}

AnyQuery AnyQuery::order_by(Tag tag) const {
    return changed([&](Description& query) { use_tag(query, tag); });
}

AnyQuery AnyQuery::order_by(const Column& column, Direction direction) const {
    return changed([&](Description& query) {
        set_order(query, {{column.part(), direction == Direction::Descending}});
        query.tag.reset();
        query.reversed = false;
    });
}

AnyQuery AnyQuery::then_by(const Column& column, Direction direction) const {
    return changed([&](Description& query) {
        std::vector<OrderPart> order = query.range.order;
        // The new part replaces the closing record number, which `set_order` then adds again: A,
        // recno becomes A, B, recno. Its direction is stored as seen before the reversal: in a
        // reversed query an ascending part is kept as descending, and the reversal turns it back.
        order.back() = {column.part(), (direction == Direction::Descending) != query.reversed};
        set_order(query, std::move(order));
    });
}

AnyQuery AnyQuery::reversed() const {
    return changed([](Description& query) { query.reversed = !query.reversed; });
}

AnyQuery AnyQuery::match(Tag tag, const Key& key) const {
    // The tag's order must be in place first, because the key's values are matched to the parts of
    // the current order.
    return order_by(tag).changed([&](Description& query) { narrow(query, around(query, key)); });
}

AnyQuery AnyQuery::seek(Tag tag, const Key& key) const {
    // Unlike `match`, this takes a short text at the end of the key as a prefix and lets a long
    // one run on into the next part.
    return order_by(tag).changed([&](Description& query) { narrow(query, around_prefix(query, spread(query, key))); });
}

AnyQuery AnyQuery::from(Tag tag, const Key& key) const {
    return order_by(tag).changed(
        [&](Description& query) { query.range.start_at(around(query, spread(query, key)).first); });
}

AnyQuery AnyQuery::up_to(Tag tag, const Key& key) const {
    // Takes the point after the rows with this key, so they are included, just as `from` includes
    // those at its start.
    return order_by(tag).changed(
        [&](Description& query) { query.range.end_at(around(query, spread(query, key)).second); });
}

AnyQuery AnyQuery::after(const Row& row) const {
    return changed([&](Description& query) { cut_at(query, row, true); });
}

AnyQuery AnyQuery::before(const Row& row) const {
    return changed([&](Description& query) { cut_at(query, row, false); });
}

AnyQuery AnyQuery::with_deleted() const {
    return changed([](Description& query) { query.shown = Description::Shown::All; });
}

AnyQuery AnyQuery::only_deleted() const {
    return changed([](Description& query) { query.shown = Description::Shown::Deleted; });
}

AnyQuery AnyQuery::limit(int rows) const {
    // The smaller limit wins: 10 and then 50 stays 10.
    return changed([&](Description& query) { query.limit = std::min(rows, query.limit.value_or(rows)); });
}

void AnyQuery::read(const std::function<Row&()>& next) const {
    if (!has_table()) return;
    const std::vector<FieldDef>& fields = definition().fields;
    select(*description_, column_list(fields), [&](Cells cells) {
        Row& row = next();
        row.recno = from_cell(Storage::Int, cells[0]).as<RecNo>();
        row.deleted = cells[1] == "1";
        row.origin = description_->place;
        // The record number and the deleted mark come first, so field i is in cell i + 2.
        for (std::size_t i = 0; i < fields.size(); ++i) fields[i].set(row, from_cell(fields[i].storage, cells[i + 2]));
    });
}

void AnyQuery::each(const std::function<void(const Row&)>& visit) const {
    if (!has_table()) return;
    // The rows are chosen first, so that one which `visit` adds or moves in the order is not met again.
    const std::vector<RecNo> recnos = select_recnos(*description_);
    // Conditions, order and limit have done their work in choosing the numbers. Only the place and
    // `shown` carry over, so a row that an earlier batch's visits moved out of the condition is
    // still visited, while one that `shown` now hides is not.
    const AnyQuery table = changed([](Description& query) { query = {.place = query.place, .shown = query.shown}; });
    // 1200 rows are read as 500, 500 and 200. Each batch is in memory before its first visit, so
    // changes made by `visit` show only in later batches.
    for (std::size_t start = 0; start < recnos.size(); start += batch_rows) {
        const auto batch = std::span(recnos).subspan(start, std::min(batch_rows, recnos.size() - start));
        std::vector<std::shared_ptr<Row>> rows;
        table.where(Column::recno().in({batch.begin(), batch.end()})).read([&]() -> Row& {
            return *rows.emplace_back(definition().make_row());
        });
        for (const RecNo recno : batch) {
            // The batch is read in order of record number, which the binary search needs, while
            // the visits follow the order of the query. A row that is gone by now is skipped.
            const auto row = std::ranges::lower_bound(rows, recno, {}, &Row::recno);
            if (row != rows.end() && (*row)->recno == recno) visit(**row);
        }
    }
}

int AnyQuery::count() const {
    if (!has_table()) return 0;
    // `count(*)` would disregard the limit, so the chosen rows themselves are counted.
    if (description_->limit) return static_cast<int>(select_recnos(*description_).size());
    int rows = 0;
    // The result may come in several parts, hence the addition.
    aggregate(*description_, "count(*)", [&](Cells cells) { rows += from_cell(Storage::Int, cells[0]).as<int>(); });
    return rows;
}

bool AnyQuery::exists() const { return limit(1).count() > 0; }

Decimal AnyQuery::sum(const Column& column) const {
    Decimal total;
    if (!has_table()) return total;
    const QString& function = description_->place->connection->driver().dialect().sum_function;
    for (const Value& part : partial_results(*description_, {definition(), column.part()}, function))
        total += part.number();
    return total;
}

Value AnyQuery::max(const Column& column) const { return has_table() ? extreme(*description_, column, true) : Value(); }
Value AnyQuery::min(const Column& column) const {
    return has_table() ? extreme(*description_, column, false) : Value();
}

RecNo AnyQuery::record_count() const {
    // This is the highest record number, deleted rows included, so gaps count too. It starts from
    // the place alone, which drops the query's conditions and limit.
    return has_table() ? AnyQuery(description_->place).with_deleted().max(Column::recno()).as<RecNo>() : 0;
}

void AnyQuery::fail_as_missing() const {
    throw Failure(Fault::RowChanged, "Nie ma szukanego zapisu w tabeli " + definition().name + ".");
}

}  // namespace vuk::db
