/*
 * Checks what queries return: stored values, conditions, seeks by tag, paging and visiting. Rows
 * go in through the fixture's item table, and most checks compare the record numbers that come
 * back, in order, since numbers are given from 1 in the order of adding. The paging and visiting
 * tests use random rows instead and take the whole list as the measure for its parts. The tests
 * run on both engines with the same expected results.
 */
#include <random>

#include "fixture.h"

namespace vuk::db::sample {
namespace {

ON_BOTH_ENGINES(Reading);

// Blanks at the end of code go while the one in front stays, name is cut to 12 characters, and
// -1.255 is rounded away from zero to -1.26. A note keeps its line break and its last blank.
TEST_P(Reading, ValuesComeBackAsTheyWereFitted) {
    Item row = item(" ab  ", "Zażółć 'gęślą' jaźń", 7, -1.255_d);
    row.day = Date(2026, 3, 14);
    row.stamp = DateTime(row.day, 9, 5, 1);
    row.note = "two\r\nlines ";
    // The row that add returns must equal the one read back, so callers see the fitted values at
    // once.
    for (const Item& stored : {add(row), items.require()}) {
        EXPECT_EQ(std::tie(stored.recno, stored.code, stored.name, stored.price),
                  std::tuple(1, " ab", "Zażółć 'gęśl", -1.26_d));
        EXPECT_EQ(std::tie(stored.day, stored.stamp, stored.note), std::tie(row.day, row.stamp, row.note));
    }
    const Item blank = *items.get(add({}).recno);
    EXPECT_TRUE(blank.code.isEmpty() && blank.day.empty() && blank.stamp.empty() && blank.price.is_zero());
    // An empty day sorts before any date.
    EXPECT_EQ(recnos(items.order_by(&Item::day)), (RecNos{2, 1}));
    EXPECT_EQ(test::fault_of([&] { add(item("x", "", 1234567)); }), Fault::NumericOverflow);
}

// The large price has 19 digits, more than a double keeps, so a detour through floating point
// would lose the last hundredth. The sum is twice big plus 0.01 + 0.1 + 0.2 - 3 + 10 + 9.5, which
// gives 16.81.
TEST_P(Reading, DecimalsAreExactBeyondWhatADoubleHolds) {
    const Decimal big = 12345678901234567.01_d;
    for (const Decimal price : {big + 0.01_d, big, 0.1_d, 0.2_d, -3_d, 10_d, 9.5_d}) add(item("a", "", 1, price));
    EXPECT_EQ(items.sum(&Item::price), big * 2 + 16.81_d);
    EXPECT_EQ(items.where(col(&Item::price).between(0, 1)).sum(&Item::price), 0.3_d);
    EXPECT_EQ(recnos(items.where(&Item::price, big)), RecNos{2});
    // Order by value: as text, 10 would come before 9.5.
    EXPECT_EQ(recnos(items.order_by(by_price)), (RecNos{5, 3, 4, 7, 6, 2, 1}));
    EXPECT_EQ(items.max(&Item::price), big + 0.01_d);
    // The limit applies before the sum, so only -3 and 0.1 are added.
    EXPECT_EQ(items.order_by(&Item::price).limit(2).sum(&Item::price), -2.9_d);
    EXPECT_EQ(items.where(&Item::code, "none").sum(&Item::price), 0);
    EXPECT_EQ(items.where(&Item::code, "none").min(&Item::day), Date());
}

TEST_P(Reading, Conditions) {
    const Date day(2026, 3, 14);
    add({{}, "a%", "żółw", "N", 5, 5, day, DateTime(day, 23, 30), "x "});
    add({{}, "ab", "Żuk", "Z", 2, 10.5_d, day, DateTime(day)});
    add({{}, "Z", "Z", "", 0, -1});
    // Text compares as if padded with blanks: "ab  " equals "ab", and "b " is found in it.
    // Capitals sort before small letters, and % stands for itself. The list of 70000 values
    // exceeds the 65535 parameters that one PostgreSQL statement can take. A day as upper limit
    // covers all of that day, so the stamp of 23:30 is inside, yet a day equals only the stamp of
    // its midnight. A number counts as empty when it is 0.
    const std::vector<std::pair<Condition, RecNos>> cases{
        {col(&Item::code) == "ab  ", {2}},
        {col(&Item::code) < "a", {3}},
        {col(&Item::code).starts_with("a%"), {1}},
        {col(&Item::code).contains("%"), {1}},
        {col(&Item::code).contains("b "), {2}},
        {col(&Item::name).upper().contains("ÓŁ"), {1}},
        {col(&Item::name).upper().starts_with("ż"), {1, 2}},
        {col(&Item::name).substr(2, 4) == "uk", {2}},
        {col(&Item::note) == "x", {1}},
        {col(&Item::order) > 2.5_d, {1}},
        {col(&Item::order).in({2, 0}), {2, 3}},
        {col(&Item::order).in({}), {}},
        {col(&Item::order).in(std::vector<Value>(70000, 5)), {1}},
        {col(&Item::stamp).between(day, day), {1, 2}},
        {col(&Item::stamp).empty() && col(&Item::day).empty() && col(&Item::order).empty(), {3}},
        {!(col(&Item::status) == "N" || col(&Item::status).empty()), {2}},
        {col(&Item::price).compare(Compare::Greater, col(&Item::order)), {2}},
        {col(&Item::code).compare(Compare::Equal, col(&Item::name)), {3}},
        {col(&Item::day).compare(Compare::Equal, col(&Item::stamp)), {2, 3}},
    };
    for (const auto& entry : cases) EXPECT_EQ(recnos(items.where(entry.first)), entry.second) << &entry - cases.data();
}

// The key of by_code is the code padded to 4 characters, followed by the name, and a seek matches
// its beginning. So "AB" also finds "ABC", "AB " no longer does, and "AB  y" reaches into the
// name. A key of two parts pads the first: {"AB", "n"} looks for "AB  n".
TEST_P(Reading, SeeksAsInBlankPaddedText) {
    for (const auto& [code, name] :
         {std::pair{"ABC", "x"}, {"AB", "yes"}, {"AB", "no"}, {"AB C", ""}, {"AC", "ünï"}, {"", ""}}) {
        add(item(code, name));
    }
    const std::vector<std::pair<Key, RecNos>> cases{
        {{"AB"}, {3, 2, 4, 1}}, {{"AB "}, {3, 2, 4}}, {{"AB  "}, {3, 2}},         {{"AB  y"}, {2}},
        {{"AB", "n"}, {3}},     {{" "}, {6}},         {{""}, {6, 3, 2, 4, 1, 5}}, {{"B"}, {}}};
    for (const auto& [key, expected] : cases) EXPECT_EQ(recnos(items.seek(by_code, key)), expected) << key[0].text();
    // Unlike seek, match wants the whole code, so "ABC" and "AB C" stay out.
    EXPECT_EQ(recnos(items.match(by_code, {"AB"})), (RecNos{3, 2}));
    EXPECT_EQ(recnos(items.match(by_code, {"AB"}).order_by(Column::recno())), (RecNos{2, 3}));
    // Both ends count by key: "no" lies before "o", and a limit of {"ABC"} includes the row with
    // that code whatever its name.
    EXPECT_EQ(recnos(items.from(by_code, {"AB", "o"}).up_to(by_code, {"ABC"})), (RecNos{2, 4, 1}));
    // Row 5 is left out, as its name "ünï" lies beyond "a".
    EXPECT_EQ(items.from(by_code, {"AB", "o"}).up_to(by_code, {"AC", "a"}).count(), 3);
    EXPECT_EQ(recnos(items.seek(by_name, {"ÜN"})), RecNos{5});
}

TEST_P(Reading, TagsFilterAndDeletedRowsHide) {
    const Item first = add(item("a", "", 1));
    add(item("b", "", 1));
    add({{}, "c", "", "Z", 0});
    // Rows 1 and 2 share order 1, and by_first shows only the first of them. Once row 1 is
    // deleted, row 2 takes its place.
    EXPECT_EQ(recnos(items.order_by(by_first)), (RecNos{3, 1}));
    EXPECT_EQ(recnos(items.order_by(by_open)), (RecNos{1, 2}));
    // Another tag replaces the filter of by_open together with its order, so the row with status
    // "Z" is back.
    EXPECT_EQ(items.order_by(by_open).order_by(by_code).count(), 3);
    database.write([&](Tx& tx) { tx.remove(first); });
    EXPECT_EQ(recnos(items.order_by(by_first)), (RecNos{3, 2}));
    EXPECT_EQ(recnos(items.only_deleted()), RecNos{1});
    EXPECT_EQ(items.with_deleted().count(), 3);
    EXPECT_FALSE(items.get(1));
    // A query without a table is simply empty.
    EXPECT_FALSE(Query<Item>().order_by(by_code).exists());
}

// The seed is fixed so that a failure can be repeated. The few short texts give many equal keys
// and mix case, blanks and Polish letters, where an order is most easily wrong. Orders run from -2
// to 6, about half of the days are empty and about one row in ten is deleted.
std::vector<Item> random_items(int count) {
    std::mt19937 random(1);
    const QStringList texts{"", "a", "A", "ab", "a b", "ą", "Ąb", "z"};
    std::vector<Item> rows;
    for (int i = 0; i < count; ++i) {
        rows.push_back({{},
                        texts[random() % 8],
                        texts[random() % 8] + texts[random() % 3],
                        random() % 4 ? "N" : "Z",
                        int(random() % 9) - 2,
                        Decimal(random() % 30) / 2,
                        random() % 2 ? Date() : Date(2026, 1, 5)});
        rows.back().deleted = random() % 10 == 0;
    }
    return rows;
}

TEST_P(Reading, PagingFromAnyRowAgreesWithTheWholeList) {
    insert_rows(items, random_items(40));
    std::vector<Query<Item>> orders{items, items.seek(by_code, {"a"}),
                                    items.from(by_open, {1, "a"}).up_to(by_open, {5, "ab"}),
                                    items.order_by(&Item::order, Direction::Descending).then_by(&Item::name)};
    for (const Tag tag : {by_code, by_name, by_stretch, by_open, by_status, by_first, by_price})
        orders.push_back(items.order_by(tag));
    for (const Query<Item>& order : orders) {
        for (const Query<Item>& query : {order, order.reversed()}) {
            const RecNos all = recnos(query);
            // A list of a few rows would let the checks below pass without testing much.
            ASSERT_GT(all.size(), 5u);
            auto at = all.begin();
            for (const Item& row : query.all()) {
                // While at points to the row itself, everything ahead of it must be what before
                // returns. After the step it points to the next row, where at most three follow,
                // and none after the last.
                ASSERT_EQ(recnos(query.before(row)), RecNos(all.begin(), at));
                ++at;
                ASSERT_EQ(recnos(query.after(row).limit(3)), RecNos(at, at + std::min<qint64>(3, all.end() - at)));
            }
        }
    }
}

TEST_P(Reading, EachVisitsEveryRowOnceWhileTheVisitorMovesThem) {
    insert_rows(items, random_items(700));
    // Taken before the visit, because the visit changes the order.
    const RecNos expected = recnos(items.order_by(by_code));
    RecNos visited;
    database.write([&](Tx& tx) {
        items.order_by(by_code).each([&](const Item& row) {
            visited.push_back(row.recno);
            // The new code sorts after those that random_items gives, so each visited row moves to
            // the end, where a walk that simply went on would meet it again.
            tx.change(row, [](Item& moved) { moved.code = "żżż"; });
        });
    });
    EXPECT_EQ(visited, expected);
}

// A row written through two fields leaves the others at their empty values, so the order of 5 is
// not stored and reads as 0.
TEST_P(Reading, ASubsetOfTheStoredFieldsServesAndAMissingOneFails) {
    TableDef subset = Item::definition();
    subset.fields.resize(2);
    const Table<Item> narrow(container().table(subset));
    database.write([&](Tx& tx) { tx.insert(narrow, item("a", "b", 5)); });
    EXPECT_EQ(narrow.require().name, "b");
    EXPECT_EQ(items.require().order, 0);

    // The table made above sees this change, so it refers to subset and does not copy it. The
    // definition therefore has to outlive the tables made from it.
    subset.fields[1].name = "absent";
    EXPECT_EQ(test::fault_of([&] { narrow.all(); }), Fault::Structure);
    subset.name = "absent";
    EXPECT_EQ(test::fault_of([&] { narrow.count(); }), Fault::Structure);
    EXPECT_FALSE(container().has_table("absent"));
    EXPECT_TRUE(container().has_table("item"));
}

}  // namespace
}  // namespace vuk::db::sample
