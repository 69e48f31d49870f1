/*
 * Carries out the writes of a transaction and hands out containers, leaving engine work to the one
 * Connection that a Database shares with its containers. Each write first maps the row or query to
 * its table on the transaction's own connection. Changes and deletion marks then go through
 * update(), while new rows go through a RowWriter. Writes address rows by record number, so a row
 * that has vanished shows up as an update that touched nothing.
 */
#include "platform/db/database.h"

#include "platform/db/engine/row_writer.h"
#include "platform/db/engine/select.h"

namespace vuk::db {

namespace {

/// The same table on the transaction's own connection: a row or a query may come from another Database.
Place reached_by(Connection& connection, const std::shared_ptr<const Place>& place) {
    if (!place) throw Failure(Fault::Internal, "Ten zapis nie pochodzi z żadnej tabeli.");
    // Called for its effect: it opens the file on this connection if it is not known here yet,
    // which can fail.
    connection.container(place->file);
    return {connection.shared_from_this(), place->file, place->definition};
}

Place reached_by(Connection& connection, const AnyQuery& query) {
    return reached_by(connection, query.has_table() ? query.description().place : nullptr);
}

[[noreturn]] void fail_as_gone(const Place& place, RecNo recno) {
    throw Failure(Fault::RowChanged,
                  QString("Zapisu nr %1 nie ma już w tabeli %2.").arg(recno).arg(place.definition->name));
}

using Assignments = std::vector<std::pair<QString, Value>>;

void update(const Place& place, RecNo recno, const Assignments& assignments) {
    // Nothing to write means no statement, so a missing row goes unnoticed here.
    if (assignments.empty()) return;
    Sql sql = place.connection->sql("UPDATE " + place.sql_name());
    for (const auto& [name, value] : assignments) {
        (sql << (sql.parameters.empty() ? " SET " : ", ") << quoted(name) << " = ").bind(value);
    }
    // The statement names one record, so a count of 0 means that the row is gone.
    if (place.connection->run((sql << " WHERE recno = ").bind(recno)) == 0) fail_as_gone(place, recno);
}

void store(Place place, Row& row, RecNo recno, bool deleted) {
    RowWriter writer(std::move(place));
    writer.add(row, recno, deleted);
    writer.flush();
}

}  // namespace

bool Container::has_table(const QString& name) const {
    const Path& file = connection_->container(file_).file;
    return !name.isEmpty() && !connection_->texts(connection_->driver().list_tables(file, name)).isEmpty();
}

AnyQuery Container::table(const TableDef& definition) const {
    return AnyQuery(std::make_shared<const Place>(Place{connection_, file_, &definition}));
}

// Passes 0 whatever row.recno holds, so a row copied from a stored one is appended too, and
// without its deleted mark.
void Tx::insert_row(const AnyQuery& table, Row& row) { store(reached_by(connection_, table), row, 0, false); }

void Tx::insert_numbered(const AnyQuery& table, Row& row) {
    store(reached_by(connection_, table), row, row.recno, row.deleted);
}

// Compares field by field and writes only real differences, measured against `before` and not
// against the table. `after` ends up holding the fitted values, with the record number and origin
// of `before`.
void Tx::write_changes(const Row& before, Row& after) {
    const Place place = reached_by(connection_, before.origin);
    Assignments changes;
    for (const FieldDef& field : place.definition->fields) {
        const Value old = field.get(before);
        // Untouched fields are skipped before fitting, so an old number that is too wide for its
        // field cannot fail an edit of another field.
        if (field.get(after) == old) continue;
        const Value fitted = field.fit(field.get(after));
        field.set(after, fitted);
        // Fitting can undo a change: "ABC" edited to "ABC" with a blank behind it fits to "ABC"
        // again and is not written.
        if (fitted != old) changes.emplace_back(field.name, fitted);
    }
    if (after.deleted != before.deleted) changes.emplace_back("deleted", int(after.deleted));
    update(place, before.recno, changes);
    after.recno = before.recno;
    after.origin = before.origin;
}

void Tx::reread(const Row& row, Row& into) {
    const auto place = std::make_shared<const Place>(reached_by(connection_, row.origin));
    bool found = false;
    // Deleted rows are let in, because a row marked as deleted still exists and can be restored.
    // The callback runs only when a row comes back, so `into` keeps its contents if none does.
    AnyQuery(place).with_deleted().where(Column::recno() == row.recno).read([&]() -> Row& {
        found = true;
        return into;
    });
    if (!found) fail_as_gone(*place, row.recno);
}

void Tx::remove(const Row& row) { update(reached_by(connection_, row.origin), row.recno, {{"deleted", 1}}); }
void Tx::restore(const Row& row) { update(reached_by(connection_, row.origin), row.recno, {{"deleted", 0}}); }

// Marks the selected rows as deleted and returns their number. A query without a table selects
// nothing.
int Tx::remove_rows(const AnyQuery& rows) {
    if (!rows.has_table()) return 0;
    AnyQuery::Description query = rows.description();
    query.place = std::make_shared<const Place>(reached_by(connection_, rows));
    // The record numbers are gathered before the first mark is set, so the updates cannot disturb
    // the selection they work from.
    const std::vector<RecNo> recnos = select_recnos(query);
    for (const RecNo recno : recnos) update(*query.place, recno, {{"deleted", 1}});
    return static_cast<int>(recnos.size());
}

// Unlike remove_rows(), this takes the rows out of the table, so restore() cannot bring them back.
void Tx::clear_table(const AnyQuery& table) {
    connection_.run("DELETE FROM " + reached_by(connection_, table).sql_name());
}

Database::Database() : connection_(std::make_shared<Connection>()) {}
Database::~Database() = default;

Container Database::open(const Path& file) {
    connection_->open(file);
    return {connection_, file};
}

std::optional<Container> Database::find(const Path& file) {
    // open() throws for a missing file, so that case is sorted out first. A file of the wrong kind
    // still throws.
    if (!file.is_file()) return std::nullopt;
    return open(file);
}

void Database::transact(const std::function<void(Tx&)>& work) {
    // The Tx only refers to the connection and lives on this stack frame, so `work` must not keep
    // it.
    Tx tx(*connection_);
    connection_->transact([&] { work(tx); });
}

bool Database::write_if_free(const std::function<void(Tx&)>& work) {
    Tx tx(*connection_);
    return connection_->transact_if_free([&] { work(tx); });
}

std::unique_ptr<Lock> Database::try_lock(const Container& container, const QString& name) {
    return connection_->try_lock(container.file(), name, false);
}

std::unique_ptr<Lock> Database::try_lock_shared(const Container& container, const QString& name) {
    return connection_->try_lock(container.file(), name, true);
}

void Database::set_patience(std::chrono::milliseconds patience) { connection_->set_patience(patience); }

}  // namespace vuk::db
