/*
 * Runs the maintenance tools on a data folder that was first damaged, emptied or filled with old
 * tables, and checks what they leave behind. A test breaks something with sql() or on the file
 * itself, starts a tool through its password prompt, then reads the messages and opens the
 * container afresh to see tables, tags and rows. In these tests a tool that does its work closes
 * with the `finished` message and ends the program, while a refusal leaves the program running and
 * the data as it was.
 */
#include <QElapsedTimer>

#include "kit/base/own_postgres.h"
#include "kit/site/screen_test.h"
#include "lib/login.h"
#include "lib/maintenance/structure_check.h"
#include "lib/maintenance/work.h"
#include "lib/presence.h"
#include "lib/program.h"
#include "platform/db/maintenance.h"
#include "platform/ui/ending.h"
#include "schema/catalogue.h"
#include "schema/vuk/kody.h"
#include "schema/vuk/main.h"
#include "schema/vuk/zlecenia.h"
#include "shell/maintenance/check_sys.h"
#include "shell/old_files.h"

namespace vuk::test {
namespace {

using namespace shell;
using testing::ElementsAre;

const QString finished = "Operacja zakończona, uruchom program ponownie...";

// Each fixture begins the program anew, because the tests read program_has_ended() and a
// successful tool ends it. run() only gets past the prompt; the outcome is then read from the
// messages. Checks go through reopened() and stored settings rather than ctx, so they see what was
// really written.
class StructureTools : public ScreenTest {
protected:
    StructureTools() { ui::begin_program(); }
    explicit StructureTools(const Site::OnPostgres& server) : ScreenTest(server) { ui::begin_program(); }

    void run(int option, const QString& password = general_password) {
        user.start([this, option] { check_sys(ctx, option); });
        user.enter("pole_ident", password);
    }
    Path file(const QString& name = "VUK.DBC") const { return ctx.data_folder / name; }
    /// As the next start of the program finds it.
    db::Container reopened() const { return db::Database().open(file()); }
    void sql(const QString& script) const { db::run_sql(reopened(), script); }
    QString recorded_version() const { return ctx.stored_settings(&Settings::version).ver_nr; }
};

// The order of the bases matters: the server must be running before StructureTools is built from
// its conninfo(), and it is torn down after it.
struct StructureToolsOnItsServer : HoldsOwnPostgres, StructureTools {
    StructureToolsOnItsServer() : StructureTools(Site::OnPostgres{server.conninfo()}) {}
};

TEST_F(StructureToolsOnItsServer, AMissingSchemaIsMadeOnlyByARoleThatMayAndARefusalLeadsBackToTheMenu) {
    const Path admin = site.scratch() / "ADMIN.DBC";
    // Copied before point_to_postgres changes the original, so the copy keeps the first connection
    // with the right to create roles and grant.
    QFile::copy(file().native(), admin.native());
    const auto as_admin = [&](const QString& script) { db::run_sql(db::Database().open(admin), script); };
    as_admin("CREATE ROLE warsztat LOGIN");
    db::point_to_postgres(file(), {server.conninfo() + " user=warsztat", "warsztat_vuk"});

    run(Tool::Structure);
    const QString told = user.message().text;
    EXPECT_THAT(told, HasText("Na serwerze nie ma schematu warsztat_vuk. Nie mogę założyć schematu warsztat_vuk "
                              "(serwer PostgreSQL " +
                              server.folder().native() +
                              ", port 5432, baza „postgres”): rola „warsztat” nie ma prawa zakładania schematów"));
    // Neither the server's own English wording nor talk of files may reach a user whose data is on
    // a server.
    for (const char* unwanted : {"does not exist", "denied", "Plik", ".DBC"}) {
        EXPECT_THAT(told, testing::Not(HasText(unwanted))) << unwanted;
    }
    EXPECT_FALSE(ui::program_has_ended());

    // The one right that was missing; the same tool, chosen again from the menu, now goes through.
    as_admin("GRANT CREATE ON DATABASE postgres TO warsztat");
    run(Tool::Structure);
    EXPECT_EQ(user.message(), (Message{finished, "Gotowe...", 10s}));
    EXPECT_EQ(notices.back().title, "UWAGA");
    EXPECT_TRUE(ui::program_has_ended());
    EXPECT_EQ(db::table_names(reopened()).size(), 111);
}

TEST_F(StructureTools, BuildsEverythingInAnEmptyFolder) {
    file().remove();
    file("VERSION.MEM").remove();
    file("STARY.IDX").write("x");
    // Reindexing needs an existing structure, so with the container gone it refuses and leaves the
    // work to Tool::Structure.
    run(Tool::Reindex);
    EXPECT_EQ(user.message().title, "Ta opcja nie wystarczy - 1");
    EXPECT_FALSE(ui::program_has_ended());

    run(Tool::Structure);
    EXPECT_EQ(user.message(), (Message{finished, "Gotowe...", 10s}));
    EXPECT_TRUE(ui::program_has_ended());
    const db::Container container = reopened();
    qsizetype tags = 0;
    // Sums the tags of all the stored tables. A table added to the catalogue changes the 111
    // below, and each new tag the 185.
    for (const QString& table : db::table_names(container)) tags += db::stored_tags(container, table).size();
    EXPECT_EQ(db::table_names(container).size(), 111);
    EXPECT_EQ(tags, 185);
    EXPECT_EQ(recorded_version(), ap_ver);
    EXPECT_TRUE(file("err.txt").exists());
    EXPECT_FALSE(file("STARY.IDX").exists() || file("ERROR_I.MEM").exists());
}

TEST_F(StructureTools, ConvertsRenamedFieldsAndRemovesDuplicateOrdersAndSpentSuperJournals) {
    // Order 1005 comes three times. The first row of each number stays, so records 1 (1005) and 2
    // (1004) remain and 3 and 4 go.
    for (const int number : {1005, 1004, 1005, 1005}) add<Zlecenia>([&](auto& order) { order.zlecenie = number; });
    // Left by a commit that was cut off before any of its journals named it.
    const Path super_journal = file("VUK.DBC-mj1A2B3C4D5");
    // SQLite ends each journal name in a super-journal with a zero byte. The journal named here
    // does not exist, so nothing needs the file any more.
    super_journal.write(file("VUK.DBC-journal").native().toUtf8() + '\0');
    add<Main>([](auto& card) { card.nazwisko = "Żak"; });
    // Three faults for one run: a renamed column to convert, a missing table to create and a
    // missing index to build.
    sql("ALTER TABLE main RENAME COLUMN imie TO imiona; DROP TABLE crm; DROP INDEX kody__kody");

    run(Tool::AfterCrash);
    EXPECT_THAT(user.messages(), ElementsAre(finished));
    EXPECT_TRUE(user.notices().contains("MAIN   Konwersja danych"));
    const db::Container container = reopened();
    EXPECT_TRUE(db::has_structure(container, Main::definition()));
    EXPECT_EQ(container.table<Main>().require().nazwisko, "Żak");
    EXPECT_TRUE(container.has_table("crm"));
    EXPECT_THAT(db::stored_tags(container, "kody"), ElementsAre("kody"));
    EXPECT_THAT(container.table<Zlecenia>().all(),
                ElementsAre(testing::Field(&Zlecenia::recno, 1), testing::Field(&Zlecenia::recno, 2)));
    EXPECT_FALSE(super_journal.exists());
}

TEST_F(StructureTools, NamesTheTableThatCannotBeConvertedAndKeepsTheGateClosed) {
    // With the record removed beforehand, an empty version afterwards proves that the failed run
    // wrote none.
    file("VERSION.MEM").remove();
    sql("DROP TABLE main; CREATE TABLE main (recno INTEGER PRIMARY KEY, deleted SMALLINT, pozycja INT(9));"
        "INSERT INTO main VALUES (1, 0, 123456789)");
    run(Tool::Structure);
    EXPECT_THAT(user.messages(), ElementsAre(testing::AllOf(HasText("nie powiodła się"), HasText("Tabela MAIN"))));
    EXPECT_EQ(recorded_version(), "");
    // The old table still has its row with the value unchanged, so a failed conversion loses
    // nothing.
    EXPECT_EQ(db::run_sql(reopened(), "SELECT pozycja FROM main").rows, std::vector{QStringList{"123456789"}});
}

TEST_F(StructureTools, TellsEachTagThatWouldNotBuildInABoxOfItsOwn) {
    // A stray table that took the tag's name leaves no room for the tag.
    sql("DROP INDEX main__main1; CREATE TABLE main__main1 (x)");
    run(Tool::Structure);
    const QString main1 = "VUK - Plik: (MAIN - MAIN1) nie został przeindeksowany - spróbuj ponownie";
    EXPECT_THAT(user.messages(), ElementsAre(testing::AllOf(HasText("nie powiodła się"), HasText(main1))));
    // The same sentence must appear twice: inside the closing message and as a notice of its own.
    EXPECT_THAT(notices, testing::Contains(Message{main1, "UWAGA"}));
}

TEST_F(StructureTools, TakesInADbaseFolderAllOrNothing) {
    file().remove();
    file().write("0 an old container");
    write_old_table(file("main.dbf"), "pozycja nazwisko zbedne", {{7, "Łoś", ""}, {8, "Kot", ""}, {9, "Żuk", ""}});
    mark_deleted(file("main.dbf"), 2);
    write_old_table(file("KODY.DBF"), "kod pasword", {{"JAN", "TAJNE"}});
    write_old_table(file("CRM.DBF"), "kod", {{1}});
    // One unreadable table is enough to refuse the whole folder, including the two good ones.
    cut_short(file("CRM.DBF"));

    run(Tool::Structure);
    EXPECT_THAT(user.messages(), ElementsAre(HasText("Tabela CRM")));
    EXPECT_EQ(file().read(), "0 an old container");
    // Only the old container matches, so no half-built one is left beside it.
    EXPECT_EQ(ctx.data_folder.files("VUK.DBC*").size(), 1);

    file("CRM.DBF").remove();
    run(Tool::Structure);
    EXPECT_THAT(user.messages(), ElementsAre(finished));
    EXPECT_THAT(notices, ElementsAre(testing::Field(&Message::text, HasText("VUK.DBC.OLD"))));
    EXPECT_EQ(file("VUK.DBC.OLD").read(), "0 an old container");
    EXPECT_TRUE(file("main.dbf").exists());
    const auto cards = reopened().table<Main>();
    // Record numbers survive the import: the third row is still 3, although the second was marked
    // deleted and comes over as a deleted row.
    EXPECT_EQ(cards.get(3).value().nazwisko, "Żuk");
    EXPECT_EQ(cards.only_deleted().require().pozycja, 8);
    const QString password = reopened().table<Kody>().require().pasword;
    EXPECT_NE(password, "TAJNE");
    // The imported password is no longer stored as it stood in the old table, yet still matches,
    // in small letters too.
    EXPECT_TRUE(decr_pas("tajne", password));
}

TEST_F(StructureTools, RepairsADamagedContainerAndKeepsTheDamagedFile) {
    add<Main>([](auto& card) { card.pozycja = 7; });
    // Fetches the page where the index main7 begins and the page size. SQLite counts pages from 1,
    // so page 5 of 4096 bytes would begin at (5 - 1) * 4096 = 16384.
    const QStringList index = db::run_sql(reopened(),
                                          "SELECT rootpage, (SELECT * FROM pragma_page_size) FROM sqlite_master "
                                          "WHERE name = 'main__main7'")
                                  .rows.at(0);
    QByteArray bytes = file().read();
    // Only the index page is spoilt, not the card's row, so the rebuilt container can still be
    // expected to find card 7, and through that very tag.
    file().write(bytes.replace((index[0].toInt() - 1) * index[1].toInt(), 64, QByteArray(64, '\xff')));

    run(Tool::AfterCrash);
    EXPECT_THAT(user.messages(), ElementsAre(finished));
    EXPECT_THAT(notices, ElementsAre(testing::Field(&Message::text, HasText("odbudowana"))));
    EXPECT_TRUE(file("VUK.DBC.OLD").exists());
    EXPECT_TRUE(reopened().table<Main>().match(Main::by::main7, {7}).exists());
}

TEST_F(StructureTools, ATableWithoutADefinitionIsNamedInABoxWithoutATitle) {
    try {
        maintenance::test_dbf2(reopened(), "NIEMA");
        // Reached only if test_dbf2 returns without throwing; without it the test would pass in
        // silence.
        ADD_FAILURE() << "no refusal";
    } catch (const maintenance::MissingDefinition& missing) {
        EXPECT_EQ(missing.message, (Message{"Nie znalazłem definicji struktury zbioru NIEMA", ""}));
    }
}

TEST_F(StructureTools, TouchNothingWithoutThePasswordOrWhileAnotherCopyRuns) {
    // The dropped table is the tracer: any tool that got to work would create it again, and the
    // end of the test expects it still missing.
    sql("DROP TABLE crm");
    run(Tool::Structure, "9999");
    // A wrong password brings no message at all; the tool simply does not run.
    EXPECT_THAT(user.messages(), ElementsAre());

    const auto other_copy = announce_presence(second_workstation().ctx);
    for (const int option : {Tool::Structure, Tool::AfterCrash, Tool::OldVersionImport}) {
        run(option);
        EXPECT_EQ(user.message().title, "Operacja niedostępna");
    }
    // The reason comes first, as the failed open's own notice; the refusal then stands in its own words.
    run(Tool::Reindex);
    EXPECT_EQ(user.message().text, maintenance::data_in_use);
    EXPECT_EQ(user.message(),
              (Message{"Skorzystaj z opcji 'weryfikacja struktur'", "Ta opcja niestety nie wystarczy - 2"}));
    EXPECT_FALSE(reopened().has_table("crm"));
    EXPECT_FALSE(ui::program_has_ended());
}

TEST_F(StructureTools, ReindexesUpToAMissingTable) {
    // The program's own presence must not be taken for another copy.
    const auto own_presence = announce_presence(ctx);
    sql("DROP INDEX kody__kody; DROP TABLE crm");
    // This option asks for no password, so run() with its prompt would not fit.
    user.start([&] { check_sys(ctx, Tool::ReindexUnasked); });
    EXPECT_EQ(user.message(),
              (Message{"Skorzystaj z opcji 'weryfikacja struktur'", "Ta opcja niestety nie wystarczyła"}));
    EXPECT_EQ(user.message().text, finished);
    // KODY is fifth in the order and gets its index back before the missing CRM stops the work;
    // what was done until then stays.
    EXPECT_TRUE(user.notices().contains("    5.  KODY - reindeksacja pliku"));
    EXPECT_THAT(db::stored_tags(reopened(), "kody"), ElementsAre("kody"));
    EXPECT_TRUE(ui::program_has_ended());
}

TEST_F(StructureTools, EachTableAndTagStandsInTheProgressLineForAMoment) {
    // Measures real elapsed time. Only lower bounds are checked, so a slow machine cannot fail the
    // test: 100 tables, for instance, must take at least 1000 ms.
    const auto lasts = [](const std::function<void()>& work) {
        QElapsedTimer clock;
        clock.start();
        work();
        return std::chrono::milliseconds(clock.elapsed());
    };
    const qsizetype tables = tables_of(Family::Vuk).size();
    EXPECT_GE(lasts([&] { maintenance::reindex(ctx); }), tables * 10ms);
    db::Database database;
    const db::Container container = database.open(file());
    EXPECT_GE(lasts([&] { maintenance::inde_dbf(database, container, maintenance::TagWork::Erase); }), 500ms);
}

TEST_F(StructureTools, PacksOnlyAfterAYes) {
    for (const int number : {1, 2}) add<Main>([&](auto& card) { card.pozycja = number; });
    sql("UPDATE main SET deleted = 1 WHERE pozycja = 1");
    // The no must come first: it leaves both rows, and the yes then removes the deleted one, so
    // the count goes from 2 to 1.
    for (const bool yes : {false, true}) {
        user.start([&] { pack_dat(ctx); });
        user.answer(yes);
        EXPECT_EQ(ctx.table<Main>().with_deleted().count(), yes ? 1 : 2);
    }
}

}  // namespace
}  // namespace vuk::test
