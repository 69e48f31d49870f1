/*
 * Exercises the text commands along two paths: in process, by handing a line to shell::run_command
 * on the fixture's own ctx, and end to end, by starting vuk-cmd as a separate process. Both
 * fixtures sit on a site from SiteTest and keep working files in its scratch folder. The
 * in-process tests compare returned text or the message of a refusal, then look at ctx to see what
 * was stored. The process tests turn exit code and output into one string, and query the data
 * through the program or the db functions. Much of the checking concerns refusals: a refused
 * command has to leave tables, files and containers as they were.
 */
#include <QThread>

#include "kit/base/tiny_disk.h"
#include "kit/site/site.h"
#include "lib/login.h"
#include "lib/maintenance/structure_check.h"
#include "lib/presence.h"
#include "platform/db/maintenance.h"
#include "schema/vuk/main.h"
#include "shell/commands/interpreter.h"
#include "shell/old_files.h"

namespace vuk::test {
namespace {

class Interpreter : public SiteTest {
protected:
    QString run(const QString& line) { return shell::run_command(ctx, line); }
    // Returns the message of the refusal, or an empty string when the line goes through;
    // ABadCsvFileChangesNothing relies on the empty result for its one good import.
    QString refusal(const QString& line) {
        return refusal_of([&] { run(line); });
    }
    // The quotes keep a path with a space, such as "moje auta.csv", together as one argument.
    QString quoted_file(const QString& name) const { return "\"" + (site.scratch() / name).native() + "\""; }
};

TEST_F(Interpreter, RunsSqlAndCommands) {
    // The double space and the inner quotes must reach the database untouched, so an SQL line
    // cannot be split into words and joined again.
    EXPECT_EQ(run("insert into main (recno, pozycja, nazwisko) values (1, 7, 'Żak  \"i\" syn')"),
              "Zmienione wiersze: 1");
    // Columns are padded to the widest entry plus two spaces: "pozycja" has 7 characters, so the 7
    // below it is followed by 8 spaces.
    EXPECT_EQ(run("SQL select pozycja, nazwisko from main"), "pozycja  nazwisko\n7        Żak  \"i\" syn");
    // The delete comes before the statement that fails, yet the next check still counts one row in
    // main: a line that fails part way leaves nothing done.
    EXPECT_THAT(refusal("delete from main; select nie_ma from main"), HasText("nie_ma"));
    EXPECT_THAT(run("tables").simplified(), HasText(" main 1 "));
    EXPECT_THAT(run("tables OBROTY").simplified(), HasText(" ilosc N 10.3 "));
    EXPECT_THAT(run("help"), HasText("attendance"));
    EXPECT_THAT(refusal("export main"), HasText("Użycie"));
    EXPECT_THAT(refusal("move-to-postgres x"), HasText("vuk-cmd"));

    bool opened = false;
    // The interpreter opens no window itself; whoever runs the command passes in the callback that
    // does.
    shell::run_command(ctx, "attendance", {.open_attendance = [&] { opened = true; }});
    EXPECT_TRUE(opened);
}

TEST_F(Interpreter, ExportedRowsComeBackUnchanged) {
    add<Main>([](auto& card) {
        // The values are picked to strain the formats: quotes, a comma and a semicolon in one
        // text, a line break inside a field, three decimals and a leap day.
        card.nazwisko = "Żak, \"Łoś\"; syn";
        card.info = "raz\r\ndwa";
        card.rabat_t = 12.125_d;
        card.dat_rej_pl = Date(2020, 2, 29);
        card.time_rej = test_moment;
    });
    const QString before = run("select * from main");
    for (const char* name : {"moje auta.csv", "auta.DBF"}) {
        run("export main " + quoted_file(name));
        // The exported row is still in the table, so the import needs --replace; without it the
        // row would clash with itself, as checked after the loop.
        EXPECT_EQ(run("import main --replace " + quoted_file(name)), "Wczytane wiersze: 1");
        EXPECT_EQ(run("select * from main"), before) << name;
    }
    // The card was added without a pozycja, so its number is 0, and 0 counts as a duplicate too.
    // Rows of a DBF are counted from the first record, whereas in a CSV the header is row 1.
    EXPECT_THAT(refusal("import main " + quoted_file("auta.DBF")), HasText("wiersz 1: pozycja = 0"));
    EXPECT_EQ(ctx.table<Main>().count(), 1);
}

TEST_F(Interpreter, AnExportThatCannotBeWrittenSaysWhyAndNamesTheFile) {
    const TinyDisk disk;
    if (!disk) GTEST_SKIP() << "no disk of its own can be mounted here";
    add<Main>([](auto& card) { card.nazwisko = "Żak"; });
    const Path file = disk.folder / "auta.csv";
    // Gives the failure's message, or "zapisany" if the export succeeds, so that all three
    // outcomes can be compared as plain text.
    const auto failure = [&] {
        try {
            run("export main \"" + file.native() + "\"");
        } catch (const Failure& failure) {
            return failure.message();
        }
        return QString("zapisany");
    };
    const QString cannot = "Nie mogę zapisać pliku " + file.shown() + ": ";

    disk.fill();
    EXPECT_EQ(failure(), cannot + "brak miejsca na dysku.");
    // Space has to be freed before the disk is made read-only, since nothing can be deleted from
    // it afterwards.
    disk.empty();
    disk.set_read_only(true);
    EXPECT_EQ(failure(), cannot + "dysk jest tylko do odczytu.");
    disk.set_read_only(false);
    // The same path now works, which shows that the two earlier failures came from the state of
    // the disk and not from the file name.
    EXPECT_EQ(failure(), "zapisany");
    EXPECT_FALSE(file.read().isEmpty());
}

TEST_F(Interpreter, AnImportThatWouldDoubleANumberChangesNothing) {
    add<Main>([](auto& card) { card.pozycja = 7, card.nazwisko = "Żak"; });
    (site.scratch() / "a.csv").write(encode("pozycja;nazwisko\r\n8;Nowak\r\n7;Żak\r\n9;Kos\r\n8;Kowal\r\n"));
    const QString complaint = refusal("import main " + quoted_file("a.csv"));
    EXPECT_THAT(complaint, HasText("Nic nie zostało wczytane"));
    // The header is row 1, so 7 in row 3 clashes with the card in the table and the second 8, in
    // row 5, with row 2 of the same file. Both are reported at once.
    EXPECT_THAT(complaint, HasText("\nwiersz 3: pozycja = 7\nwiersz 5: pozycja = 8\n"));
    EXPECT_EQ(ctx.table<Main>().count(), 1);
    // With --replace the stored 7 would go away, so only the repeat inside the file remains. The
    // colon and line break in front of row 5 prove that no other row is listed before it.
    EXPECT_THAT(refusal("import main --replace " + quoted_file("a.csv")), HasText(":\nwiersz 5: pozycja = 8\nZastąp"));
    EXPECT_EQ(ctx.table<Main>().require().nazwisko, "Żak");
    (site.scratch() / "a.csv").write(encode("pozycja;nazwisko\r\n8;Nowak\r\n9;Kos\r\n"));
    EXPECT_EQ(run("import main " + quoted_file("a.csv")), "Wczytane wiersze: 2");
    // The plain import added 8 and 9 beside 7, making three rows; replacing them brings the count
    // down to two.
    EXPECT_EQ(run("import main --replace " + quoted_file("a.csv")), "Wczytane wiersze: 2");
    EXPECT_EQ(ctx.table<Main>().count(), 2);
}

TEST_F(Interpreter, AnExportSaysWhichTextsLostCharacters) {
    add<Main>([](auto& card) { card.pozycja = 7, card.nazwisko = "Żak"; });
    add<Main>([](auto& card) { card.pozycja = 8, card.nazwisko = "Иванов"; });
    // The Cyrillic name does not survive in the DBF, so the export names the record, the column
    // and the original text. The CSV export just below has nothing to report.
    EXPECT_THAT(run("export main " + quoted_file("auta.dbf")), HasText("\nwiersz 2, nazwisko: \"Иванов\""));
    EXPECT_THAT(run("export main " + quoted_file("auta.csv")), testing::Not(HasText("Иванов")));
}

TEST_F(Interpreter, ABadCsvFileChangesNothing) {
    // Writes the text as a CSV and imports it with --replace, returning the complaint or an empty
    // string. Because of --replace, a bad file that got part way would cost the stored card, which
    // the end of the test would notice.
    const auto import = [&](const QString& text) {
        (site.scratch() / "a.csv").write(encode(text));
        return refusal("import main " + quoted_file("a.csv") + " --replace");
    };
    // This good file sets the row that must outlast the bad ones. It also shows that header names
    // may be in capitals and that 2,5 is read as 2.5.
    ASSERT_EQ(import("POZYCJA;nazwisko;rabat_t\r\n7;Żak;2,5\r\n"), "");
    // In the first case row 2 is valid and the fault comes only in row 3, so rows cannot be stored
    // as they are read.
    const std::pair<const char*, const char*> cases[] = {
        {"pozycja\n1\nosiem", "wiersz 3"},
        {"pozycja\n1234567", "pozycja"},
        {"dat_rej_pl\n2020.02.30", "2020.02"},
        {"kod_poczt\n00-0000", "kod_poczt"},
        {"pozycja,nazwa\n1,a", "nazwa"},
        {"pozycja,imie\n1", "nagłówkiem"},
        {"", "pusty"},
    };
    for (const auto& [text, complaint] : cases) EXPECT_THAT(import(text), HasText(complaint));
    const Main card = ctx.table<Main>().require();
    EXPECT_EQ(std::tuple(card.pozycja, card.nazwisko, card.rabat_t), std::tuple(7, "Żak", 2.5_d));
}

TEST_F(Interpreter, ChangesSettingsAndShowsNoSecret) {
    run("settings set STD_ILE 3");
    // A text value runs to the end of the line and needs no quotes; a pair of empty quotes, as
    // used below, clears it.
    run("settings set std_uwagi Dziękujemy za wizytę");
    EXPECT_EQ(ctx.settings.std_.std_ile, 3);
    EXPECT_EQ(run("settings get std_uwagi"), "Dziękujemy za wizytę");
    run("settings set std_uwagi \"\"");
    EXPECT_EQ(ctx.settings.std_.std_uwagi, "");
    // Text for a number, an unknown name and an unacceptable password are refused in turn; std_ile
    // must still be 3 afterwards.
    for (const char* wrong : {"std_ile trzy", "nie_ma 1", "line_haslo 12345"}) {
        EXPECT_NE(refusal(QString("settings set ") + wrong), "");
    }
    EXPECT_EQ(run("settings get std_ile"), "3");

    // The password is matched without regard to case, its plain text must not appear in
    // INSTAL.MEM, and listing the file shows asterisks in its place.
    run("settings set line_haslo QWER");
    EXPECT_TRUE(is_general_password(ctx, "qwer"));
    EXPECT_FALSE((ctx.data_folder / "INSTAL.MEM").read().contains("QWER"));
    EXPECT_THAT(run("settings get instal.mem").simplified(), HasText("line_haslo **** "));
}

/// The real program, without a display.
class VukCmd : public SiteTest {
protected:
    /// What it printed; after a failure, "failed: " and its messages.
    QString run(const QStringList& arguments) const {
        QProcess program;
        start(program, arguments);
        return finish(program);
    }
    // Returns without waiting, so a test can go on working while the program runs. The working
    // folder is scratch, which is where relative names such as "firma", "stare" and "kopia" in the
    // tests lead.
    void start(QProcess& program, const QStringList& arguments) const {
        program.setProcessEnvironment([] {
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(name);
            return environment;
        }());
        program.setWorkingDirectory(site.scratch().native());
        program.start(QCoreApplication::applicationDirPath() + "/vuk-cmd", arguments);
    }
    // Waits without a time limit, and a crash fails the test. The exit code decides which stream
    // is returned; after a success the error stream is left unread, so the caller can still fetch
    // warnings from it.
    static QString finish(QProcess& program) {
        EXPECT_TRUE(program.waitForFinished(-1) && program.exitStatus() == QProcess::NormalExit);
        if (program.exitCode() != 0) return "failed: " + QString::fromUtf8(program.readAllStandardError());
        return QString::fromUtf8(program.readAllStandardOutput());
    }
    QString on(const Path& folder, const QStringList& arguments) const {
        return run(QStringList{"--data", folder.native()} + arguments);
    }
    // Takes the line under the column header, so it suits queries that yield a single value:
    // "pozycja" followed by "9" gives "9".
    QString value(const Path& folder, const QString& query) const {
        return on(folder, {"sql", query}).section(u'\n', 1).trimmed();
    }
    // A missing variable fails the test instead of skipping it, so the PostgreSQL tests cannot
    // drop out unnoticed.
    static QString server() {
        EXPECT_TRUE(qEnvironmentVariableIsSet("VUK_TEST_POSTGRES")) << "Run this test through tools/with-postgres.";
        return qEnvironmentVariable("VUK_TEST_POSTGRES");
    }

    // A fresh random prefix keeps runs that share one server from meeting each other's schemas.
    // The leading letter is there because the hexadecimal id may begin with a digit.
    const QString prefix = "t" + QUuid::createUuid().toString(QUuid::Id128) + "_";
};

// Asks for the exit status as well as the text, so a command that prints the complaint but reports
// success does not match.
MATCHER_P(FailedWith, part, "") { return arg.startsWith("failed: ") && arg.contains(QString(part)); }

TEST_F(VukCmd, MakesSitesAndRefusesNonsense) {
    EXPECT_THAT(run({"new-site", "firma", "--sample", "1"}), HasText("Login"));
    EXPECT_GT(value(site.scratch() / "firma/win_vuk/dane", "select count(*) from main").toInt(), 0);
    EXPECT_GT(value(site.scratch() / "firma/win_hox/dane/MAG_01", "select count(*) from magazyn").toInt(), 0);

    // The first case needs the "firma" created above. The PostgreSQL case points at a socket
    // folder that does not exist, so it fails without a server, and even then "inna" must not be
    // left behind.
    const std::pair<QStringList, const char*> cases[] = {
        {{"new-site", "firma"}, "nie jest pusty"},
        {{"new-site", "inna", "--sampel"}, "Użycie"},
        {{"new-site", "inna", "--sample", "0"}, "Skala"},
        {{"new-site", "inna", "--postgres", "host=/nie/ma"}, "Błąd"},
        {{"--data", "obca", "tables"}, "Nie ma folderu"},
        {{"tables"}, "--data"},
        {{"drop"}, "Nie znam"},
    };
    for (const auto& [arguments, complaint] : cases) EXPECT_THAT(run(arguments), FailedWith(complaint));
    EXPECT_FALSE((site.scratch() / "inna").exists());
}

TEST_F(VukCmd, PassesOverAMistypedSettingAndSaysSoOnce) {
    const Path file = ctx.data_folder / "STD.MEM";
    file.write("std_ile = \"dwa\"\nstd_stel = '22 555'\n");
    QProcess program;
    start(program, {"--data", ctx.data_folder.native(), "settings", "get", "std_*"});
    EXPECT_THAT(finish(program), HasText("22 555"));
    // On its own line, not written back over the start of the one before.
    const QString told = QString::fromUtf8(program.readAllStandardError());
    EXPECT_EQ(told.count("\n" + file.native() + ": std_ile = dwa\n"), 1) << told.toStdString();
    EXPECT_FALSE(told.contains(u'\r'));
    // The mistyped entry is passed over, so the number 2 is answered and not the text "dwa".
    EXPECT_EQ(on(ctx.data_folder, {"settings", "get", "std_ile"}), "2\n");
    EXPECT_THAT(on(ctx.data_folder, {"settings", "set", "std_stel", "22 777"}), HasText("STD.MEM"));
    // Saving another setting rewrites the same file, and the entry that could not be used has to
    // come through word for word.
    EXPECT_THAT(file.read(), HasText("std_ile = \"dwa\""));
}

TEST_F(VukCmd, ImportsAFolderIntoASiteOrWhereItStands) {
    const Path old = (site.scratch() / "stare").make_folder();
    write_old_table(old / "MAIN.DBF", "pozycja", {{7}, {8}});
    write_old_table(old / "DEKS.DBF", "kod", {{1}});
    EXPECT_EQ(on(ctx.data_folder, {"import-folder", "stare"}), "Wczytane tabele: 2\n");

    write_old_table(old / "MAIN.DBF", "pozycja", {{9}});
    EXPECT_THAT(on(ctx.data_folder, {"import-folder", "stare"}), FailedWith("--replace"));
    write_old_table(old / "CRM.DBF", "kod", {{1}});
    cut_short(old / "CRM.DBF");
    // MAIN.DBF is sound and now holds one row, but the truncated CRM.DBF stops the whole import;
    // main keeps its two earlier rows, 7 and 8.
    EXPECT_THAT(on(ctx.data_folder, {"import-folder", "stare", "--replace"}), FailedWith("Tabela CRM"));
    EXPECT_EQ(ctx.table<Main>().count(), 2);

    (old / "CRM.DBF").remove();
    // Without --data the folder is imported in place, and can then be opened as a data folder
    // itself. The damaged CRM.DBF had to be removed first.
    run({"import-folder", "stare"});
    EXPECT_EQ(value(old, "select pozycja from main"), "9");
}

TEST_F(VukCmd, MovesEveryLinkedContainerToPostgresOrNone) {
    add<Main>([](auto& card) { card.nazwisko = "Żak"; });
    const QStringList move{"move-to-postgres", server(), "--schema-prefix", prefix};
    const QStringList files{"win_vuk/dane/VUK.DBC", "win_hox/dane/HOX.DBC", "win_hox/dane/MAG_01/HOX_01.DBC",
                            "win_jaq/dane/JAQ.DBC"};
    // Counts how many of the four linked containers are of the given kind, so 4 means that all of
    // them are and a mixed result shows up as a smaller number.
    const auto count_of = [&](db::ContainerKind kind) {
        return std::ranges::count(files, kind,
                                  [&](const QString& name) { return db::container_kind(site.root() / name); });
    };
    {
        // The announced presence lasts until the end of the block, and the move is refused for
        // that long; the later attempts need it gone.
        const auto running_copy = announce_presence(ctx);
        EXPECT_THAT(on(ctx.data_folder, move), FailedWith("inna kopia"));
    }
    const db::PostgresAddress obstacle{server(), prefix + "jaq"};
    // Occupies the schema name that one of the linked containers will need. The move must notice
    // this before converting any of them, hence the four SQLite files expected below.
    db::create_container(site.scratch() / "JAQ.DBC", {}, obstacle);
    EXPECT_THAT(on(ctx.data_folder, move), FailedWith("jest już schemat"));
    EXPECT_EQ(count_of(db::ContainerKind::Sqlite), 4);

    db::drop_postgres_schema(obstacle);
    EXPECT_THAT(on(ctx.data_folder, move), HasText("HOX_01.DBC"));
    EXPECT_EQ(count_of(db::ContainerKind::Postgres), 4);
    // The former SQLite container stays next to the new one under the name .OLD.
    EXPECT_EQ(db::container_kind(ctx.data_folder / "VUK.DBC.OLD"), db::ContainerKind::Sqlite);
    EXPECT_EQ(value(ctx.data_folder, "select nazwisko from main"), "Żak");
    EXPECT_EQ(second_workstation().store().number, 1);
}

TEST_F(VukCmd, BacksUpASiteInUseAndPutsTheCopyBack) {
    add<Main>([](auto& card) { card.nazwisko = "Żak"; });
    const Path data = ctx.data_folder;
    (data / "zalaczniki").make_folder();
    (data / "zalaczniki/skan.txt").write("przed");
    {
        const auto running_copy = announce_presence(ctx);
        // A writer halfway through its work: the copy waits for it, and then holds all of that work.
        QProcess backup;
        ctx.write([&](db::Tx& tx) {
            Main card;
            card.nazwisko = "Kot";
            tx.insert(ctx.table<Main>(), card);
            start(backup, {"--data", data.native(), "backup", "kopia"});
            // Gives the backup time to start and run into the open transaction. Waiting for it to
            // finish in here would hang, because it waits in turn for this transaction to end.
            QThread::msleep(700);
        });
        EXPECT_THAT(finish(backup), HasText("win_hox"));
        EXPECT_THAT(on(data, {"restore", "kopia"}), FailedWith("inna kopia"));
    }
    // Changes both a table and an attached file after the backup, so the restore has to bring back
    // each of them.
    on(data, {"sql", "delete from main"});
    (data / "zalaczniki/skan.txt").write("po");
    EXPECT_THAT(on(data, {"restore", "kopia"}), HasText("VUK.DBC.OLD"));
    // Kot was inserted by the transaction that was open when the backup began, so finding it here
    // proves that the copy was taken after the commit.
    EXPECT_EQ(value(data, "select group_concat(nazwisko) from (select nazwisko from main order by recno)"), "Żak,Kot");
    EXPECT_EQ((data / "zalaczniki/skan.txt").read(), "przed");
    EXPECT_GT(value(site.root() / "win_hox/dane/MAG_01", "select count(*) from sqlite_master").toInt(), 0);

    const std::pair<QStringList, const char*> refusals[] = {
        {{"backup", "kopia"}, "już istnieje"},
        {{"backup", data.native() + "/kopia"}, "w folderze z danymi"},
        {{"restore", "zalaczniki"}, "nie ma kopii"},
    };
    for (const auto& [arguments, complaint] : refusals) EXPECT_THAT(on(data, arguments), FailedWith(complaint));
}

TEST_F(VukCmd, ABackupOntoAFullDiskSaysSoInPolishAndLeavesNoHalfCopy) {
    const TinyDisk disk;
    if (!disk) GTEST_SKIP() << "no disk of its own can be mounted here";
    // The disk is not filled beforehand: it is too small to hold the copy, so the space runs out
    // during the backup.
    const QString said = on(ctx.data_folder, {"backup", (disk.folder / "kopia").native()});
    EXPECT_THAT(said, FailedWith("brak miejsca na dysku"));
    // SQLite's own message for this is in English and contains "full"; it must not show through.
    EXPECT_THAT(said, testing::Not(HasText("full")));
    EXPECT_FALSE((disk.folder / "kopia/1/VUK.DBC").exists());
}

TEST_F(VukCmd, WorksOnANewPostgresSite) {
    run({"new-site", "firma", "--postgres", server(), "--schema-prefix", prefix});
    const Path data = site.scratch() / "firma/win_vuk/dane";
    // Stops here if the site is not on PostgreSQL, since the remaining checks would otherwise
    // prove nothing about it.
    ASSERT_EQ(db::container_kind(data / "VUK.DBC"), db::ContainerKind::Postgres);
    write_old_table(site.scratch() / "MAIN.DBF", "pozycja nazwisko", {{7, "Żak"}});
    on(data, {"import-folder", "."});
    on(data, {"export", "main", "auta.csv"});
    // The exported row is still in the table; it is reported as row 2 because the CSV header is
    // row 1.
    EXPECT_THAT(on(data, {"import", "main", "auta.csv"}), FailedWith("wiersz 2: pozycja = 7"));
    EXPECT_THAT(on(data, {"import", "main", "auta.csv", "--replace"}), HasText("Wczytane wiersze: 1"));
    EXPECT_EQ(value(data, "select count(*) from main where nazwisko = 'Żak'"), "1");

    // Makes the table differ from its definition, so that wer_struc has something to repair. The
    // repair must restore the structure and keep the row.
    on(data, {"sql", "alter table main rename column imie to imiona"});
    Context on_server({.data = data});
    maintenance::wer_struc(on_server);
    EXPECT_EQ(on_server.table<Main>().count(), 1);
    EXPECT_TRUE(db::has_structure(on_server.own_container(), Main::definition()));
}

}  // namespace
}  // namespace vuk::test
