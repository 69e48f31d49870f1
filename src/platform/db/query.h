// Reading rows. A query is a value that describes rows and their order; nothing is read until it is asked for them.
//
//   const auto card = cards.match(Main::by::main7, {number}).first();
//   const auto open = orders.where(&Zlecenia::status, "N").order_by(&Zlecenia::data).all();
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/db/condition.h"

namespace vuk::db {

/// Values for the leading parts of a tag's key.
using Key = std::vector<Value>;

enum class Direction { Ascending, Descending };

/// A query whose row struct is known only at run time. Query<R> documents the operations.
class AnyQuery {
public:
    struct Description;

    AnyQuery() = default;
    /// Every row of a table, in entry order.
    explicit AnyQuery(std::shared_ptr<const Place> place);

    /// False for a query that was never given a table; such a query has no rows.
    bool has_table() const { return description_ != nullptr; }
    const TableDef& definition() const;
    const Description& description() const { return *description_; }
    /// The tag that orders the rows, when one does.
    std::optional<Tag> tag() const;
    /// Whether that order is read backwards.
    bool is_reversed() const;

    AnyQuery where(const Condition& condition) const;
    AnyQuery order_by(Tag tag) const;
    AnyQuery order_by(const Column& column, Direction direction) const;
    AnyQuery then_by(const Column& column, Direction direction) const;
    AnyQuery reversed() const;
    AnyQuery match(Tag tag, const Key& key) const;
    AnyQuery seek(Tag tag, const Key& key) const;
    AnyQuery from(Tag tag, const Key& key) const;
    AnyQuery up_to(Tag tag, const Key& key) const;
    AnyQuery after(const Row& row) const;
    AnyQuery before(const Row& row) const;
    AnyQuery with_deleted() const;
    AnyQuery only_deleted() const;
    AnyQuery limit(int rows) const;

    /// Reads each row into the blank struct that `next` gives.
    void read(const std::function<Row&()>& next) const;
    /// Reads in batches, so that any number of rows fits in memory; `visit` may read and write meanwhile.
    void each(const std::function<void(const Row&)>& visit) const;
    int count() const;
    bool exists() const;
    Decimal sum(const Column& column) const;
    Value max(const Column& column) const;
    Value min(const Column& column) const;
    RecNo record_count() const;
    [[noreturn]] void fail_as_missing() const;

private:
    AnyQuery changed(const std::function<void(Description&)>& change) const;

    std::shared_ptr<const Description> description_;
};

template <RowStruct R>
class Query {
public:
    Query() = default;
    explicit Query(AnyQuery any) : any_(std::move(any)) {}

    Query where(const Condition& condition) const { return Query(any_.where(condition)); }
    Query where(const Column& column, const Value& value) const { return where(column == value); }

    /// Replaces the order. A tag also brings its filter, which goes again with the next order.
    /// Every order ends with the record number, so equal keys stand in entry order.
    Query order_by(Tag tag) const { return Query(any_.order_by(tag)); }
    Query order_by(const Column& column, Direction direction = Direction::Ascending) const {
        return Query(any_.order_by(column, direction));
    }
    Query then_by(const Column& column, Direction direction = Direction::Ascending) const {
        return Query(any_.then_by(column, direction));
    }
    Query reversed() const { return Query(any_.reversed()); }

    /// In the tag's order, the rows whose key's leading parts equal `key`.
    Query match(Tag tag, const Key& key) const { return Query(any_.match(tag, key)); }
    /// As `match`, but a text at the end of `key` need only begin its part. It is compared as with blank-padded text,
    /// so "AB " finds "AB" and not "ABC", and a text longer than its part goes on into the next text part.
    Query seek(Tag tag, const Key& key) const { return Query(any_.seek(tag, key)); }
    /// In the tag's order, the rows from the first whose key is not below `key`, or up to the last that is not above
    /// it.
    Query from(Tag tag, const Key& key) const { return Query(any_.from(tag, key)); }
    Query up_to(Tag tag, const Key& key) const { return Query(any_.up_to(tag, key)); }
    /// The rows that stand after (before) `row` in the present order. This is how a list pages.
    Query after(const R& row) const { return Query(any_.after(row)); }
    Query before(const R& row) const { return Query(any_.before(row)); }

    Query with_deleted() const { return Query(any_.with_deleted()); }
    Query only_deleted() const { return Query(any_.only_deleted()); }
    Query limit(int rows) const { return Query(any_.limit(rows)); }

    std::vector<R> all() const {
        std::vector<R> rows;
        any_.read([&]() -> Row& { return rows.emplace_back(); });
        return rows;
    }
    std::optional<R> first() const {
        std::optional<R> row;
        any_.limit(1).read([&]() -> Row& { return row.emplace(); });
        return row;
    }
    std::optional<R> last() const { return reversed().first(); }
    /// The first row, or a blank one (whose `recno` is 0) when there is none.
    R first_or_blank() const { return first().value_or(R()); }
    /// The first row; it is a Failure when there is none.
    R require() const {
        if (auto row = first()) return std::move(*row);
        any_.fail_as_missing();
    }
    /// The row with this record number, if it is among the query's rows.
    std::optional<R> get(RecNo recno) const { return where(Column::recno(), recno).first(); }
    /// For more rows than should be held at once.
    void each(const std::function<void(const R&)>& visit) const {
        any_.each([&](const Row& row) { visit(static_cast<const R&>(row)); });
    }

    int count() const { return any_.count(); }
    bool exists() const { return any_.exists(); }
    Decimal sum(const Column& column) const { return any_.sum(column); }
    /// Zero, "" or the empty date when there are no rows.
    template <class T, class Base>
    T max(T Base::*member) const {
        return any_.max(member).template as<T>();
    }
    template <class T, class Base>
    T min(T Base::*member) const {
        return any_.min(member).template as<T>();
    }
    /// The highest record number of the whole table, deleted rows included.
    RecNo record_count() const { return any_.record_count(); }

    const AnyQuery& any() const { return any_; }

private:
    AnyQuery any_;
};

/// A table is the query of all its rows.
template <RowStruct R>
using Table = Query<R>;

}  // namespace vuk::db
