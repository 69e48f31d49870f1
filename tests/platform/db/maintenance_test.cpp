/*
 * Checks the operations that rebuild a container's tables or rescue its data, from conversion and
 * packing to the move to PostgreSQL and the repair of damaged files. The tests fill the fixture's
 * item table, run one operation and read the result back, comparing record numbers, deletion marks
 * and tags as well as values. Those of the first suite run on both engines, while those of
 * SqliteOnly start from a SQLite file and reach a server only to copy to it or be refused by it.
 * The login tests depend on the order of their steps, since they alter the server's login rules, a
 * password file and an environment variable that later connections read.
 */
#include <QThread>

#include "fixture.h"

namespace vuk::db::sample {
namespace {

using test::fault_of;

ON_BOTH_ENGINES(Maintenance);

// Each change spoils one property of a fresh copy of the definition while the stored table stays
// as it is, so has_structure has to notice that difference alone. The first check shows that the
// unspoilt definition matches, without which the refusals would prove nothing.
TEST_P(Maintenance, AnyDifferenceInAFieldIsNoticed) {
    EXPECT_TRUE(has_structure(container(), Item::definition()));
    const std::vector<std::function<void(TableDef&)>> changes{
        [](TableDef& table) { table.fields[0].name = "other"; },
        [](TableDef& table) { table.fields[0].width = 5; },
        [](TableDef& table) { table.fields[4].decimals = 3; },
        [](TableDef& table) { table.fields[3].width = 7; },
        [](TableDef& table) { table.fields[5].storage = Storage::DateTime; },
        [](TableDef& table) { table.fields.pop_back(); },
        [](TableDef& table) { table.name = "absent"; }};
    for (const auto& change : changes) {
        TableDef table = Item::definition();
        change(table);
        EXPECT_FALSE(has_structure(container(), table)) << &change - changes.data();
    }
}

// The first conversion has to fail as a whole: 123 does not fit an order of width 2, and
// afterwards the old structure is still there, with no half-made table beside it.
TEST_P(Maintenance, AConversionKeepsNumbersAndMarksOrChangesNothing) {
    std::vector rows{item("a", "long name", 123, 1.25_d), item("b")};
    // Only the first number is given. The second row takes the next one, 6, and the check of the
    // deleted row below relies on that.
    rows[0].recno = 5;
    rows[1].deleted = true;
    insert_rows(items, rows);
    ASSERT_EQ(items.with_deleted().all().size(), 2u);

    TableDef table = Item::definition();
    table.fields[1].width = 4;
    table.fields[3].width = 2;
    table.fields[4].decimals = 1;
    table.fields[7].name = "remark";
    EXPECT_EQ(fault_of([&] { convert_table(container(), table); }), Fault::NumericOverflow);
    EXPECT_TRUE(has_structure(container(), Item::definition()));
    EXPECT_EQ(table_names(container()), QStringList{"item"});

    // Width 3 just holds 123. The second pass converts a table that already has the wanted
    // structure and must change nothing more.
    table.fields[3].width = 3;
    for (int pass = 0; pass < 2; ++pass) convert_table(container(), table);
    const Table<Item> converted(container().table(table));
    const Item row = converted.require();
    // The name is cut to its new width of 4, and 1.25 is rounded to one decimal as 1.3, with the
    // half going up.
    EXPECT_EQ(std::tie(row.recno, row.name, row.order, row.price), std::tuple(5, "long", 123, 1.3_d));
    EXPECT_EQ(recnos(converted.only_deleted()), RecNos{6});
    EXPECT_TRUE(has_structure(container(), table));
    EXPECT_EQ(stored_tags(container(), "item").size(), 7);
}

// The table is made anew with one text field too narrow, one too wide and an extra tag, so that
// the test can tell what widening touches from what it must leave alone.
TEST_P(Maintenance, WideningATextFieldKeepsEveryRowTagAndOtherField) {
    TableDef narrow = Item::definition();
    narrow.fields[0].width = 2;   // code, which the definition makes 4 wide
    narrow.fields[1].width = 20;  // name, wider than defined, stays so
    narrow.fields[3].width = 5;   // a number is never widened
    drop_table(container(), "item");
    create_table(container(), narrow);
    create_tag(container(), narrow, {"extra", {{"day"}}});
    std::vector rows{item("ab", "longer than twelve", 7), item("cd")};
    rows[0].recno = 5;
    rows[1].deleted = true;
    insert_rows(Table<Item>(container().table(narrow)), rows);
    // Only code counts: name is wider than defined, and the narrower order is a number.
    ASSERT_EQ(narrower_text_fields(container(), Item::definition()).size(), 1u);

    // The server refuses a value longer than the stored width; SQLite takes it and keeps it whole.
    const auto add_long = [&](const QString& code) { return fault_of([&] { add(item(code)); }); };
    // "efg." has four characters for a stored width of 2. Where it is refused, no record number is
    // used up, which is why "hij." gets 7 on the server but 8 on SQLite.
    EXPECT_EQ(add_long("efg."), on_postgres() ? std::optional(Fault::Structure) : std::nullopt);
    for (int pass = 0; pass < 2; ++pass) widen_text_fields(container(), Item::definition());
    EXPECT_EQ(add_long("hij."), std::nullopt);

    QStringList layout;
    for (const FieldDef& field : stored_fields(container(), "item"))
        layout << field.name + QString::number(field.width);
    // Code has grown from 2 to 4, while name keeps its 20 and order its 5.
    EXPECT_EQ(layout.join(" "), "code4 name20 status1 order5 price19 day0 stamp0 note0");
    EXPECT_TRUE(narrower_text_fields(container(), Item::definition()).empty());
    QStringList kept;
    for (const Item& row : items.with_deleted().all())
        kept << QString::number(row.recno) + row.code + QString::number(row.deleted);
    EXPECT_EQ(kept.join(" "), on_postgres() ? "5ab0 6cd1 7hij.0" : "5ab0 6cd1 7efg.0 8hij.0");
    EXPECT_EQ(items.match(by_code, {"ab"}).require().name, "longer than twelve");
    // The tag "extra" is not in the definition, yet widening keeps it, unlike rebuild_tags in the
    // next test.
    EXPECT_EQ(stored_tags(container(), "item").join(" "), "code extra first name open price status stretch");
}

// Rows 1, 3 and 4 are marked as deleted. Packing erases 1 and 3 but leaves 4, the highest number
// given so far, which is why the marked rows are asked for as well.
TEST_P(Maintenance, PackingAndRebuildingTagsLoseNoRowAndNoNumber) {
    insert_rows(items, {item("a"), item("b"), item("a"), item("a")});
    database.write([&](Tx& tx) { tx.remove_all(items.where(&Item::code, "a")); });
    pack_table(container(), "item");
    compact(container());
    EXPECT_EQ(recnos(items.with_deleted()), (RecNos{2, 4}));

    EXPECT_EQ(recnos(items.match(by_code, {"b"})), RecNos{2});
    // Without its tags the table still answers a match, as the tag's definition and not the stored
    // index decides the result.
    drop_tags(container(), "item");
    EXPECT_EQ(stored_tags(container(), "item"), QStringList());
    EXPECT_EQ(recnos(items.match(by_code, {"b"})), RecNos{2});
    // Creating the same tag twice is no error. The rebuilding then drops it, because the
    // definition does not list it.
    for (int i = 0; i < 2; ++i) create_tag(container(), Item::definition(), {"extra", {{"day"}}});
    rebuild_tags(container(), Item::definition());
    EXPECT_EQ(stored_tags(container(), "item").join(" "), "code first name open price status stretch");
}

// Both scripts hold two statements. In the first, 10.25 passes the test against 9.75 and 9.5 does
// not, which a comparison as text would get wrong, and the day that was never given comes back as
// an empty string. In the second, the select fails after the delete has run, and the two rows must
// still be there.
TEST_P(Maintenance, TypedSqlRunsWholeOrNotAtAll) {
    const Container second = database.open(create("SECOND.DBC"));
    const SqlResult result = run_sql(second,
                                     "insert into item (recno, code, price) values (1, 'ż', 10.25), (2, 'b', 9.5);"
                                     "select code, price, day from item where price > 9.75; ");
    EXPECT_EQ(result.changed, 2);
    EXPECT_EQ(result.columns, (QStringList{"code", "price", "day"}));
    EXPECT_EQ(result.rows, (std::vector{QStringList{"ż", "10.25", ""}}));
    EXPECT_THAT(test::refusal_of([&] { run_sql(second, "delete from item; select nonsense from item"); }),
                test::HasText("nonsense"));
    EXPECT_EQ(second.table<Item>().count(), 2);
}

// Fixture for what only a file of SQLite's can show, or what starts from one.
class SqliteOnly : public OnEngine {
protected:
    // Stores 3000 rows numbered from 1, of which row 2 is marked as deleted and row 1501 carries a
    // note that can be searched for in the raw bytes of the file.
    void fill() {
        std::vector<Item> rows(3000, item("a", "żółw", 1, 0.1_d));
        rows[1].deleted = true;
        rows[1500].note = "the middle";
        insert_rows(items, rows);
    }
};
INSTANTIATE_TEST_SUITE_P(, SqliteOnly, testing::Values(ContainerKind::Sqlite), [](const auto&) { return "sqlite"; });

TEST_P(SqliteOnly, MovesToPostgres) {
    ASSERT_FALSE(conninfo().isEmpty()) << needs_server;
    fill();
    const PostgresAddress address = new_schema();
    copy_to_postgres(container(), {&Item::definition()}, address);
    // The schema exists by now, so a second copy is refused even with an empty list of tables.
    EXPECT_EQ(fault_of([&] { copy_to_postgres(container(), {}, address); }), Fault::WriteFailed);
    point_to_postgres(folder / "MOVED.DBC", address);

    const Container moved = Database().open(folder / "MOVED.DBC");
    EXPECT_TRUE(has_structure(moved, Item::definition()));
    EXPECT_EQ(stored_tags(moved, "item"), stored_tags(container(), "item"));
    EXPECT_EQ(recnos(moved.table<Item>()), recnos(items));
    // The deleted row is left out: 2999 rows of 0.1 make 299.9, with no rounding error.
    EXPECT_EQ(moved.table<Item>().sum(&Item::price), 299.9_d);
}

// Returns the whole Failure, for tests that look at its message and not just its fault. If the
// action succeeds, the test is marked as failed but goes on with an Internal failure, so callers
// need no check of their own.
Failure failure_in(const std::function<void()>& action) {
    try {
        action();
    } catch (const Failure& failure) {
        return failure;
    }
    ADD_FAILURE() << "no failure";
    return {Fault::Internal, ""};
}

/// A login role of its own, which the server checks by a password from the password file, as on a real site.
class PasswordRole {
public:
    // Makes the role through the superuser's connection, puts a password rule for it into the
    // server's rules and returns once a wrong password is refused, or when the waiting runs out.
    explicit PasswordRole(const QString& superuser) : admin_file_(folder_ / "ADMIN.DBC") {
        create_container(admin_file_, {}, {superuser, name + "_admin"});
        admin_ = database_.open(admin_file_);
        sql("CREATE ROLE " + name + " LOGIN PASSWORD 'dobre-haslo'");
        const Path rules(sql("SELECT current_setting('hba_file')").rows.at(0).at(0));
        // In place, so that the file stays the server's own.
        const QByteArray before = rules.read();
        QFile in_place(rules.native());
        EXPECT_TRUE(in_place.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The server obeys the first rule that matches, so the new line has to stand before the
        // old ones, or a broader rule could let the role in without a password. "local" covers
        // connections through a Unix socket.
        in_place.write("local all " + name.toUtf8() + " scram-sha-256\n" + before);
        in_place.close();
        sql("SELECT pg_reload_conf()");
        qputenv("PGPASSFILE", password_file.native().toLocal8Bit());
        // The wrong password makes the new rule visible: under it the probe ends in AccessDenied,
        // while a login that gets through fails later, for want of the schema. There are at most
        // 50 pauses of 100 ms.
        use_password("zle-haslo");
        // The server reads its rules again a moment later.
        const auto probe = [&] { Database().open(make_file("PROBE.DBC")).table<Item>().count(); };
        for (int wait = 0; wait < 50 && fault_of(probe) != Fault::AccessDenied; ++wait) {
            QThread::msleep(100);
        }
    }
    ~PasswordRole() {
        qunsetenv("PGPASSFILE");
        // PostgreSQL refuses to drop a role that still owns objects or holds rights, so these go
        // first. DROP OWNED also takes back the right to create schemas that a test may have
        // granted.
        sql("DROP OWNED BY " + name + "; DROP ROLE " + name);
        drop_postgres_schema({superuser(), name + "_admin"});
    }

    void use_password(const QString& password) const {
        // The fields are host, port, database, role and password, with the first three matching
        // anything. An empty password leaves an empty file, so that the client has none to offer.
        password_file.write(password.isEmpty() ? "" : ("*:*:*:" + name + ":" + password + "\n").toUtf8());
        // The PostgreSQL client ignores a password file that the group or others can read.
        QFile::setPermissions(password_file.native(), QFile::ReadOwner | QFile::WriteOwner);
    }
    // Runs as the superuser and not as the role, so it works whatever the role is refused.
    SqlResult sql(const QString& script) const { return run_sql(*admin_, script); }
    /// A container of this role's that names its schema.
    Path make_file(const QString& file_name) const {
        // Writes only the file that points to the schema; the schema itself need not exist.
        point_to_postgres(folder_ / file_name, {conninfo, schema});
        return folder_ / file_name;
    }

    // Members are initialised in the order of their declaration, so name has to come before schema
    // and conninfo, and folder_ before the paths built from it. The random part keeps runs on one
    // server apart.
    const QString name = "rola_" + QUuid::createUuid().toString(QUuid::Id128).left(12);
    const QString schema = name + "_dane";
    const QString conninfo = superuser() + " user=" + name;

private:
    static QString superuser() { return qEnvironmentVariable("VUK_TEST_POSTGRES"); }

    test::TempFolder folder_;
    Path password_file = folder_ / "pgpass";
    Path admin_file_;
    Database database_;
    std::optional<Container> admin_;
};

// Walks one role through the refusals in the order in which a site would meet them: wrong
// password, no password, no right to create a schema, missing schema, unreadable table, silent
// server. Each step changes just what the next one needs, so the steps cannot be reordered freely.
TEST_P(SqliteOnly, AServerSaysWhatItRefusedAndARefusedSchemaNamesTheServerAndDatabase) {
    ASSERT_FALSE(conninfo().isEmpty()) << needs_server;
    fill();
    const PasswordRole role(conninfo());
    const auto move = [&] { copy_to_postgres(container(), {&Item::definition()}, {role.conninfo, role.schema}); };

    // The role's constructor has left the wrong password in the file.
    const Failure wrong = failure_in(move);
    EXPECT_EQ(wrong.fault, Fault::AccessDenied);
    EXPECT_THAT(wrong.message(), test::HasText("nie przyjął hasła roli „" + role.name + "”"));
    role.use_password("");
    EXPECT_THAT(failure_in(move).message(), test::HasText("żąda hasła roli „" + role.name + "”"));

    role.use_password("dobre-haslo");
    const Failure refused = failure_in(move);
    EXPECT_EQ(refused.fault, Fault::AccessDenied);
    const QString database = role.sql("SELECT current_database()").rows.at(0).at(0);
    const QString port = role.sql("SELECT current_setting('port')").rows.at(0).at(0);
    EXPECT_THAT(refused.message(), test::HasText("Nie mogę założyć schematu " + role.schema + " (serwer PostgreSQL "));
    EXPECT_THAT(refused.message(), test::HasText(", port " + port + ", baza „" + database + "”): rola „" + role.name +
                                                 "” nie ma prawa zakładania schematów w tej bazie"));
    // The fault lies with the server, so the message must not blame a file.
    EXPECT_THAT(refused.message(), testing::Not(test::HasText("Plik")));
    EXPECT_THAT(refused.message(), testing::Not(test::HasText(".DBC")));

    // A container of the role's whose schema is not there, and then one that the role may not read: both are told
    // from the error's code, in the program's words.
    const Container theirs = Database().open(role.make_file("THEIRS.DBC"));
    const Failure missing = failure_in([&] { create_table(theirs, Item::definition()); });
    EXPECT_EQ(missing.fault, Fault::Structure);
    EXPECT_THAT(missing.message(), test::HasText("Brak schematu " + role.schema + " (serwer PostgreSQL "));
    EXPECT_THAT(missing.message(), test::HasText(", rola „" + role.name + "”)"));
    // The superuser owns this schema and table, so the role can find them but not read them.
    role.sql("CREATE SCHEMA " + role.schema + "; CREATE TABLE " + role.schema + ".item (recno int)");
    const Failure denied = failure_in([&] { theirs.table<Item>().count(); });
    EXPECT_EQ(denied.fault, Fault::AccessDenied);
    EXPECT_THAT(denied.message(),
                test::HasText("Rola „" + role.name + "” nie ma uprawnień do danych w schemacie " + role.schema));
    for (const Failure& told : {missing, denied}) {
        EXPECT_THAT(told.message(),
                    testing::Not(testing::AnyOf(test::HasText("does not exist"), test::HasText("permission denied"))));
    }
    // The schema has to go again, as the copy at the end creates it and would fail if it were
    // there.
    role.sql("DROP SCHEMA " + role.schema + " CASCADE");

    test::TempFolder nobody_there;
    // A host that begins with a slash is taken as the folder of the server's socket. This one is
    // empty, so nothing answers.
    const QString stopped = "host=" + nobody_there.path().native() + " port=5432 user=" + role.name;
    const Failure silent = failure_in([&] { copy_to_postgres(container(), {}, {stopped, role.schema}); });
    EXPECT_EQ(silent.fault, Fault::ConnectionLost);
    EXPECT_THAT(silent.message(), test::HasText("nie odpowiada"));

    role.sql("GRANT CREATE ON DATABASE " + role.sql("SELECT current_database()").rows.at(0).at(0) + " TO " + role.name);
    move();
    EXPECT_EQ(recnos(Database().open(role.make_file("MOVED.DBC")).table<Item>()), recnos(items));
}

TEST_P(SqliteOnly, RepairSavesTheRowsOnBothSidesOfABadPage) {
    constexpr int page = 4096;
    fill();
    QByteArray bytes = file().read();
    // Dividing and multiplying rounds the position down to the start of its page: 10000 would
    // become 8192. The whole page that holds row 1501 is overwritten.
    bytes.replace(bytes.indexOf("the middle") / page * page, page, QByteArray(page, '\xff'));
    file().write(bytes);
    EXPECT_FALSE(check_integrity(container()).isEmpty());
    EXPECT_THAT([&] { items.all(); },
                testing::Throws<Failure>(
                    testing::AllOf(testing::Field(&Failure::fault, Fault::Damaged),
                                   testing::Property(&Failure::message, test::HasText("'" + file().native() + "'")))));

    EXPECT_EQ(repair_container(file(), folder / "COPY.DBC"), QStringList{"item"});
    // The copy keeps the damaged bytes exactly as they were before the repair.
    EXPECT_EQ((folder / "COPY.DBC").read(), bytes);
    EXPECT_EQ(check_integrity(container()), QStringList());
    // Fewer than 200 of the 2999 visible rows may be lost with the page. Counting by name also
    // shows that the tag works again.
    EXPECT_GT(items.match(by_name, {"ŻÓŁW"}).count(), 2800);
    EXPECT_EQ(recnos(items.only_deleted()), RecNos{2});
    // New rows are numbered on from the last one saved, 3000.
    EXPECT_EQ(add(item("b")).recno, 3001);
}

TEST_P(SqliteOnly, RepairCopesWithAFileCutShortAndLeavesAHopelessOneAlone) {
    fill();
    const QByteArray bytes = file().read();
    file().write(bytes.left(bytes.size() / 2));
    EXPECT_EQ(repair_container(file(), folder / "COPY.DBC"), QStringList{"item"});
    EXPECT_GT(container().table<Item>().count(), 1000);

    // The 100 bytes of SQLite's file header remain, but no page can be read after them. The repair
    // must fail and leave the file byte for byte as it was.
    const QByteArray hopeless = bytes.left(100) + QByteArray(8000, '\xff');
    file().write(hopeless);
    EXPECT_TRUE(fault_of([&] { repair_container(file(), folder / "COPY2.DBC"); }));
    EXPECT_EQ(file().read(), hopeless);
}

// Needs the sqlite3 program on the search path. Only the price of 10 passes the test against 9.75,
// so stored prices must compare as numbers outside the program too.
TEST_P(SqliteOnly, TheSqliteShellCanCheckAndChangeAContainer) {
    insert_rows(items, {item("a", "żółw", 1, 10), item("b", "", 1, 9.5_d), item("c", "", 1, -0.05_d)});
    QProcess shell;
    shell.start("sqlite3", {file().native(),
                            "update item set name = 'ćma', price = 12.3 where price > 9.75; pragma integrity_check"});
    ASSERT_TRUE(shell.waitForFinished());
    // An update prints nothing, so a lone "ok" means that both statements ran without an error.
    EXPECT_EQ(shell.readAllStandardOutput() + shell.readAllStandardError(), "ok\n");
    // The shell wrote "ćma" in small letters, and the row is found under the capital, so its key
    // in the tag has followed the change.
    EXPECT_EQ(items.seek(by_name, {"Ć"}).require().price, 12.3_d);
    EXPECT_EQ(check_integrity(container()), QStringList());
}

}  // namespace
}  // namespace vuk::db::sample
