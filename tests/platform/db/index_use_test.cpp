// Counts the work that the engines do for a page of a large table, which must not depend on where the page lies.
#include <sqlite3.h>

#include "fixture.h"
#include "platform/db/engine/connection.h"

namespace vuk::db::sample {
namespace {

ON_BOTH_ENGINES(IndexUse);

constexpr int table_rows = 12000;
qint64 sqlite_steps = 0;

int count_steps(sqlite3* handle, char**, const void*) {
    sqlite3_progress_handler(
        handle, 1, [](void*) { return ++sqlite_steps, 0; }, nullptr);
    return SQLITE_OK;
}

/// Rows and index entries read so far in this transaction; on SQLite, an estimate from the instructions run.
qint64 rows_read(const Container& container, bool postgres) {
    if (!postgres) return sqlite_steps / 30;
    Connection& connection = *container.connection();
    Sql sql = connection.sql(
        "SELECT sum(pg_stat_get_xact_tuples_returned(oid)) FROM pg_class WHERE relnamespace = to_regnamespace(");
    return connection.texts(sql.bind(connection.schema(container.file())) << ")").front().toLongLong();
}

TEST_P(IndexUse, APageCostsLittleAnywhereInALargeTable) {
    std::vector<Item> rows;
    for (int i = 0; i < table_rows; ++i) {
        // Long runs of equal keys, and the open rows at the end, where a walk by record number finds them last.
        rows.push_back(
            {{}, QString::number(i / 4000), "żó" + QString::number(i / 3000), i < 6000 ? "Z" : "N", i / 3, i / 5000});
    }
    insert_rows(items, rows);
    const auto hook = reinterpret_cast<void (*)()>(count_steps);
    sqlite3_auto_extension(hook);
    const Container counted = Database().open(file());
    const Table<Item> table = counted.table<Item>();
    const Item middle = *table.get(9500);
    sqlite3_cancel_auto_extension(hook);

    std::vector<Query<Item>> queries{table,
                                     table.match(by_status, {"N"}),
                                     table.match(by_code, {"2"}),
                                     table.seek(by_name, {"ŻÓ"}),
                                     table.match(by_name, {"ŻÓ3"}),
                                     table.match(by_stretch, {"ó3"}),
                                     table.from(by_open, {2500}),
                                     table.from(by_code, {"1", "żó2"}).up_to(by_code, {"2", "żó3"})};
    for (const Tag tag : {by_code, by_name, by_stretch, by_open, by_status, by_first, by_price})
        queries.push_back(table.order_by(tag));

    const auto cost = [&](const Query<Item>& page) {
        const qint64 before = rows_read(counted, on_postgres());
        EXPECT_EQ(page.all().size(), 10u);
        return rows_read(counted, on_postgres()) - before;
    };
    for (const bool with_statistics : {false, true}) {
        if (with_statistics) counted.connection()->run("ANALYZE " + counted.connection()->table(file(), "item"));
        counted.connection()->transact([&] {
            ASSERT_GT(cost(table.order_by(&Item::note).limit(10)), table_rows / 10) << "a sort must show in the count";
            for (const Query<Item>& query : queries) {
                for (const Query<Item>& page :
                     {query, query.reversed(), query.after(middle), query.before(middle).reversed()}) {
                    EXPECT_LT(cost(page.limit(10)), 200)
                        << "query " << &query - queries.data() << ", " << with_statistics;
                }
            }
        });
    }
}

}  // namespace
}  // namespace vuk::db::sample
