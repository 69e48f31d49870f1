// Two small tables, and a fixture that runs each test on both engines.
#pragma once

#include <QUuid>

#include "kit/base/testing.h"
#include "platform/db/maintenance.h"

namespace vuk::db::sample {

// Describes a column by where its member lies in the row. The distance is measured on a real blank
// object and from its Row base, because the member is later reached through a Row and not through
// R.
template <class R, class T>
FieldDef field(const char* name, T R::*member, Storage storage, int width = 0, int decimals = 0) {
    static const R blank{};
    return {name, storage, width, decimals,
            reinterpret_cast<const char*>(&(blank.*member)) -
                reinterpret_cast<const char*>(static_cast<const Row*>(&blank))};
}

// The pointer is made for R and then held as Row, so the shared pointer still destroys the whole
// R.
template <class R>
std::shared_ptr<Row> make_row() {
    return std::make_shared<R>();
}

// The order of the members matters: item() fills them by position, from `code` to `price`.
struct Item : Row {
    QString code;
    QString name;
    QString status;
    int order = 0;
    Decimal price;
    Date day;
    DateTime stamp;
    QString note;

    static const TableDef& definition() {
        // The tags below refer to the indexes by position, so a new index belongs at the end, or
        // the tags must be renumbered. "open" holds only rows with status "N", and "price" only
        // rows whose order is not 0.
        static const TableDef table{
            "item",
            {field("code", &Item::code, Storage::Text, 4), field("name", &Item::name, Storage::Text, 12),
             field("status", &Item::status, Storage::Text, 1), field("order", &Item::order, Storage::Int, 6),
             field("price", &Item::price, Storage::Decimal, 19, 2), field("day", &Item::day, Storage::Date),
             field("stamp", &Item::stamp, Storage::DateTime), field("note", &Item::note, Storage::Memo)},
            {{"code", {{"code"}, {"name"}}},
             {"name", {{"name", 1, 0, true}}},
             {"stretch", {{"name", 2, 3}, {"day"}}},
             {"open", {{"order"}, {"code"}}, {{"status", Compare::Equal, "N"}}},
             {"status", {{"status"}}},
             {"first", {{"order"}}, {}, true},
             {"price", {{"price"}}, {{"order", Compare::NotEqual, 0}}}},
            make_row<Item>};
        return table;
    }
};

inline constexpr Tag by_code{Item::definition, 0};
inline constexpr Tag by_name{Item::definition, 1};
inline constexpr Tag by_stretch{Item::definition, 2};
inline constexpr Tag by_open{Item::definition, 3};
inline constexpr Tag by_status{Item::definition, 4};
inline constexpr Tag by_first{Item::definition, 5};
inline constexpr Tag by_price{Item::definition, 6};

// The status is "N", so each such row falls under the condition of the "open" index. The default
// order of 0 keeps it out of "price".
inline Item item(const QString& code, const QString& name = {}, int order = 0, Decimal price = {}) {
    return {{}, code, name, "N", order, price};
}

using RecNos = std::vector<RecNo>;

// Keeps the order of the query, so a test can compare both which rows were found and how they were
// sorted.
inline RecNos recnos(const Query<Item>& query) {
    RecNos found;
    for (const Item& row : query.all()) found.push_back(row.recno);
    return found;
}

// Gives each test a new container with an empty item table on the engine named by the parameter.
// Tests use `items` and add(), and go through create() when they need another container.
class OnEngine : public ::testing::TestWithParam<ContainerKind> {
protected:
    void SetUp() override {
        // Without a server address the PostgreSQL variant fails with a hint rather than being
        // skipped, so a run can't pass by leaving that engine out.
        ASSERT_TRUE(!on_postgres() || !conninfo().isEmpty()) << needs_server;
        items = database.open(create("MAIN.DBC")).table<Item>();
    }
    void TearDown() override {
        // The temporary folder goes away with the fixture, but schemas live on the server and have
        // to be dropped one by one.
        for (const PostgresAddress& address : schemas_) drop_postgres_schema(address);
    }

    static constexpr const char* needs_server =
        "This test needs a PostgreSQL server: run it through tools/with-postgres.";
    static QString conninfo() { return qEnvironmentVariable("VUK_TEST_POSTGRES"); }
    bool on_postgres() const { return GetParam() == ContainerKind::Postgres; }
    PostgresAddress new_schema() {
        // The address is recorded before the container is made, so TearDown drops the schema even
        // if creating the container fails. The random name keeps tests that share a server apart,
        // and the Id128 form has no braces or hyphens.
        return schemas_.emplace_back(PostgresAddress{conninfo(), "test_" + QUuid::createUuid().toString(QUuid::Id128)});
    }
    Path create(const QString& name) {
        const Tables tables{&Item::definition()};
        // Either way the container is opened afterwards by its path in the folder, so the tests
        // need not know the engine.
        on_postgres() ? create_container(folder / name, tables, new_schema()) : create_container(folder / name, tables);
        return folder / name;
    }
    Path file() const { return folder / "MAIN.DBC"; }
    Container container() { return database.open(file()); }
    Item add(const Item& row) {
        // Each row is inserted in a write of its own, and the result of the insert is returned for
        // the test to use.
        return database.write([&](Tx& tx) { return tx.insert(items, row); });
    }

    // Members are destroyed in reverse order, so the folder outlives the database and the table
    // that use files in it.
    test::TempFolder folder;
    Database database;
    Table<Item> items;

private:
    std::vector<PostgresAddress> schemas_;
};

// The names are picked by index, so the list of engines must keep SQLite first. The prefix is left
// empty, and each test shows up once for each engine.
#define ON_BOTH_ENGINES(Suite)                                                                           \
    class Suite : public OnEngine {};                                                                    \
    INSTANTIATE_TEST_SUITE_P(, Suite, ::testing::Values(ContainerKind::Sqlite, ContainerKind::Postgres), \
                             [](const auto& engine) { return engine.index == 0 ? "sqlite" : "postgres"; })

}  // namespace vuk::db::sample
