/*
 * Checks how the shell answers a failure that escapes a user's action: with a message or a passing
 * notice while work goes on, with an offer to retry or repair, or by ending the program. The
 * fixture routes failures to P_ErrHandle; a test throws one through fail() or provokes a real one,
 * then reads what the simulated user was told, in the order it was told. Read-only saves take
 * another path, since ctx.on_read_only decides during the save whether it is tried again. Tests
 * that mount folders need root and are skipped without it.
 */
#include "shell/error_handler.h"

#include <unistd.h>
#include <QProcess>

#include "lib/settings/loading.h"

#include "common/tools.h"
#include "kit/site/screen_test.h"
#include "lib/presence.h"
#include "lib/printer_list.h"
#include "platform/db/maintenance.h"
#include "platform/ui/ending.h"
#include "schema/vuk/kody.h"

namespace vuk::test {

namespace {

struct ErrorHandler : ScreenTest {
    ErrorHandler() {
        // The handler captures this, and GoogleTest builds a new fixture for each test, so it has
        // to be set here every time to work on the current test's ctx.
        ui::set_failure_handler([this](const Failure& failure) { shell::P_ErrHandle(ctx, failure); });
    }
    // The throw has to stay in this function and this file:
    // AMistakeInTheProgramEndsItWithTheDetails expects both names in the message. The lambda
    // captures by value, so it does not depend on the arguments outliving the call.
    void fail(Fault fault, const QString& message = "opis") {
        user.start([=] { throw Failure(fault, message); });
    }
    // Nothing is really damaged here. The text alone reports it, and the path between the quotes
    // is how the repair learns which file to work on.
    void report_damage() { fail(Fault::Damaged, "Baza danych jest uszkodzona. Plik: '" + container.native() + "'"); }
    std::vector<Path> backups() const { return ctx.data_folder.files("VUK_????.DBC"); }

    // Initialised after the ScreenTest base, so ctx is ready by then.
    Path container = ctx.data_folder / "VUK.DBC";
};

}  // namespace

// A locked row, a number too large for its field, a missing file, a full disk or a lost server are told, and work
// goes on: left silent, a save that did not happen would pass for done (a failure reported as success, an obvious
// fault); ended at once, the program would lose what the user has typed in the other open windows.
TEST_F(ErrorHandler, TroubleFromOutsideIsToldAndWorkGoesOn) {
    for (const Fault fault :
         {Fault::Busy, Fault::RowChanged, Fault::NumericOverflow, Fault::FileMissing, Fault::DiskFull, Fault::ReadOnly,
          Fault::AccessDenied, Fault::ConnectionLost, Fault::BadSpreadsheet}) {
        // The text "opis" names no file. That matters for AccessDenied, which gives a message here
        // but only a passing notice when the text carries a quoted path, as a later test shows.
        fail(fault);
        // Exactly one in every pass, so the messages of one fault must not pile up into the next.
        // The number printed tells which fault failed.
        EXPECT_EQ(user.messages().size(), 1) << static_cast<int>(fault);
    }
    EXPECT_FALSE(ui::program_has_ended());
}

TEST_F(ErrorHandler, FixedNoticesKeepTheirWords) {
    const std::pair<Fault, Message> cases[] = {
        {Fault::Busy, {"Niestety nie udało się, spróbuj ponownie za kilka sekund...", "Przykro mi...", 4s}},
        {Fault::BadSpreadsheet, {"Plik XLS ma błędny format - nie można go wczytać...", "Nic z tego...", 4s}},
        {Fault::OutsideProgram,
         {"Nie mogę utworzyć pliku, prawdopodobnie już istnieje i nie jest dostępny...", "Są problemy...", 4s}},
    };
    for (const auto& [fault, told] : cases) {
        // The cause "przyczyna" is in none of the expected texts: these three faults are told in
        // fixed words, whatever the failure itself says.
        fail(fault, "przyczyna");
        EXPECT_EQ(user.message(), told);
    }
}

// The message offers to end the attempt beside trying again: retrying alone would keep the user in the message for as
// long as the file stays read-only, with no way out but killing the program (an obvious fault).
TEST_F(ErrorHandler, AReadOnlyFileIsTriedAgainUntilItCanBeWrittenOrTheUserEndsIt) {
    ctx.on_read_only = [this](const Failure& failure) { shell::retry_read_only(ctx, failure); };
    // With 2 refusals the save runs three times: the counter goes 2, 1, 0, the first two runs
    // throw, and the third finds 0 and commits.
    int refusals = 2;
    const auto save = [&] {
        ctx.write([&](db::Tx& tx) {
            Kody account;
            account.kod = "NOWY";
            tx.insert(ctx.table<Kody>(), account);
            // Thrown after the insert on purpose, so that a refused run has a row to roll back.
            // Without the rollback, the later count would exceed 1.
            if (refusals-- > 0) throw Failure(Fault::ReadOnly, "Baza danych jest tylko do odczytu.");
        });
    };
    const auto saved = [&] { return ctx.table<Kody>().where(&Kody::kod, "NOWY").count(); };

    user.start(save);
    user.photograph("read_only");
    const Message asked = user.answer_with("Ponów");
    EXPECT_TRUE(asked.exclamation);
    EXPECT_TRUE(
        asked.text.startsWith("Error number: Baza danych jest tylko do odczytu.\rJeden z plików jest 'tylko do "
                              "odczytu'\rUpewnij się, czy masz pełny dostęp do plików.\r-------------------------"))
        << asked.text;
    user.answer_with("Ponów");
    EXPECT_TRUE(user.messages().isEmpty());
    EXPECT_EQ(saved(), 1);

    // The counter stood at -1 after the first save, so it needs a new value for the next save to
    // be refused at all.
    refusals = 1;
    user.start(save);
    user.answer_with("Zakończ");
    EXPECT_EQ(user.message().text, "Nic nie zostało zapisane.");
    // Still the one row of the first save; the abandoned one added nothing.
    EXPECT_EQ(saved(), 1);
}

TEST_F(ErrorHandler, AContainerThatCannotBeOpenedOrIsMissingAndAFileInUseAreToldAsTheFamilyTellsThem) {
    const Path elsewhere = ctx.data_folder / "MAG_07/HOX_07.DBC";
    fail(Fault::AccessDenied, "Brak dostępu do bazy danych. Plik: '" + elsewhere.native() + "' (permission denied)");
    EXPECT_TRUE(user.messages().isEmpty());
    // Only the path is taken out of the failure's text; the words around it and the reason in
    // brackets are dropped.
    EXPECT_EQ(user.notices().last(), "Nie mogę otworzyć tabeli: [" + elsewhere.native() + "]");

    // A real failure this time: the open itself throws because the file is missing.
    user.start([&] { ctx.db.open(elsewhere); });
    EXPECT_EQ(user.message(), (Message{"Brak pliku: " + elsewhere.native(), "Błąd wywołania...", 100ms}));

    fail(Fault::FileInUse, "Bazę VUK.DBC utworzyło w tym czasie inne stanowisko.");
    const Message in_use = user.message();
    EXPECT_TRUE(in_use.exclamation);
    EXPECT_TRUE(
        in_use.text.startsWith("Error number: Bazę VUK.DBC utworzyło w tym czasie inne stanowisko.\rA form "
                               "cannot simultaneously be open in design mode and running.\r---"))
        << in_use.text;
    EXPECT_FALSE(ui::program_has_ended());
}

TEST_F(ErrorHandler, TheLockMessageSaysWhatCouldNotBeLockedAndThePlainExitEnds) {
    for (const auto& [fault, text] : {std::pair{Fault::Busy, "File cannot be locked.Try again later..."},
                                      std::pair{Fault::RowChanged, "Record cannot be locked.Try again later."},
                                      std::pair{Fault::DiskFull, "Dysk pełny. See your system administrator."}}) {
        // err_fix is called directly, not through P_ErrHandle. All three failures carry "Dysk
        // pełny.", but only the DiskFull message repeats it; the two lock messages have fixed
        // words.
        user.start([fault] { shell::err_fix(Failure(fault, "Dysk pełny.")); });
        EXPECT_EQ(user.message(), (Message{text, "Error!", {}, true}));
    }
    // Checked before QUIT_FUN, so that the end seen afterwards can only come from that call.
    EXPECT_FALSE(ui::program_has_ended());
    shell::QUIT_FUN(ctx);
    EXPECT_TRUE(ui::program_has_ended());
}

TEST_F(ErrorHandler, AReadOnlyDataFolderIsAskedAboutUntilItCanBeWritten) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can make a folder read-only for everybody";
    const QString folder = ctx.data_folder.native();
    // Permission bits do not stop root, so the folder is bound onto itself and that mount is then
    // made read-only by a remount.
    ASSERT_EQ(QProcess::execute("mount", {"--bind", folder, folder}), 0);
    auto unmount = qScopeGuard([&] { QProcess::execute("umount", {folder}); });
    ASSERT_EQ(QProcess::execute("mount", {"-o", "remount,bind,ro", folder, folder}), 0);

    // Files opened before the mount stay writable through the old one, so the save goes through a
    // Context created after it.
    Context reader({ctx.data_folder, ctx.program_folder, ctx.drives_root});
    load_settings(reader);
    reader.on_read_only = [&](const Failure& failure) { shell::retry_read_only(reader, failure); };
    user.start([&] {
        reader.write([&](db::Tx& tx) {
            Kody account;
            account.kod = "NOWY";
            tx.insert(reader.table<Kody>(), account);
        });
    });
    EXPECT_THAT(user.answer_with("Ponów").text, HasText("tylko do odczytu"));
    // The guard is only for an early exit. Dismissed here, it does not unmount a second time when
    // the test ends.
    unmount.dismiss();
    QProcess::execute("umount", {folder});
    user.answer_with("Ponów");
    EXPECT_TRUE(user.messages().isEmpty());
    EXPECT_EQ(ctx.table<Kody>().where(&Kody::kod, "NOWY").count(), 1);
}

/// A folder that nobody may write to, root included, for as long as this lives.
struct ReadOnlyMount {
    // ASSERT macros cannot be used in a constructor, so the outcome goes into done for the test to
    // check. The remount is tried only if the bind succeeded.
    explicit ReadOnlyMount(const QString& folder) : folder(folder) {
        done = QProcess::execute("mount", {"--bind", folder, folder}) == 0 &&
               QProcess::execute("mount", {"-o", "remount,bind,ro", folder, folder}) == 0;
    }
    // Runs even when done is false, which takes off a bind whose remount failed.
    ~ReadOnlyMount() { QProcess::execute("umount", {folder}); }
    QString folder;
    bool done = false;
};

TEST_F(ErrorHandler, EveryFileThatTurnsOutReadOnlyIsAskedAboutAsTheDatabaseIs) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can make a folder read-only for everybody";
    shell::ask_when_read_only(ctx);
    const QString folder = prepare_printer_list(ctx).parent().native();
    // Held in an optional so that the test can lift the mount with reset() while the question is
    // open, and put it back later with emplace().
    std::optional<ReadOnlyMount> read_only(folder);
    ASSERT_TRUE(read_only->done);
    printers.choices = {"Biuro"};

    user.start([this] { common::ustaw_druk(ctx); });
    user.click("cvuk_1");
    user.click("bvuk_1");
    user.click("bt_save");
    const Message asked = user.answer_with("Ponów");
    EXPECT_TRUE(asked.exclamation);
    EXPECT_THAT(asked.text, HasText("Jeden z plików jest 'tylko do odczytu'"));
    EXPECT_THAT(asked.text, HasText("lista_drukarek.csv: dysk jest tylko do odczytu."));
    // Asked again for as long as the folder stays read-only, then saved.
    read_only.reset();
    // The first "Ponów" was answered with the folder still read-only, so this second question was
    // already waiting when the mount was lifted; answering it lets the save through.
    EXPECT_EQ(user.answer_with("Ponów").text, asked.text);
    EXPECT_EQ(ask_druk(ctx, PrintSlot::Original, true), "Biuro");
    EXPECT_NE(user.window(), "ustaw_druk");

    // The user may give up: the form stays, and nothing was saved.
    read_only.emplace(folder);
    user.start([this] { common::ustaw_druk(ctx); });
    user.click("cvuk_1");
    user.click("bt_save");
    user.answer_with("Zakończ");
    EXPECT_EQ(user.message().text, "Nic nie zostało zapisane.");
    EXPECT_EQ(user.window(), "ustaw_druk");
    EXPECT_EQ(ask_druk(ctx, PrintSlot::Original, true), "Biuro");
}

TEST_F(ErrorHandler, AFileThatCannotBeReadGetsOnlyAMomentsNotice) {
    // Opened, but nothing can be read from the start of it.
    const Path unreadable("/proc/self/mem");
    user.start([&] { unreadable.read(); });
    EXPECT_TRUE(user.messages().isEmpty());
    // value(0) gives an empty string when there is no notice, so the check fails instead of
    // reading past the list.
    EXPECT_EQ(user.notices().value(0), "Nie mogę otworzyć tabeli: [" + unreadable.shown() + "]");
}

TEST_F(ErrorHandler, AMistakeInTheProgramEndsItWithTheDetails) {
    ctx.clock.set(DateTime(Date(2026, 12, 31), 23, 59, 59));
    fail(Fault::Internal);
    const Message last = user.message();
    EXPECT_EQ(last.title, "Uruchom program ponownie...");
    EXPECT_EQ(last.timeout, 9s);
    EXPECT_TRUE(
        last.text.startsWith("Error number: 9000\ropis\r-------------------------\r2026.12.31 23:59:59\r"
                             "Tebral-VUK v.2.62p 2023.03.14\r-------------------------\rNumer błędu: 9000\r"))
        << last.text;
    EXPECT_TRUE(last.text.contains("\rNumer błędu: 9000\rOpis błędu: opis\rLinia kodu: error_handler_test.cpp\r"));
    // The function that threw, from inside a lambda of it, by the name that finds it in the code.
    EXPECT_TRUE(last.text.endsWith("\rProcedura programu: vuk::test::ErrorHandler::fail")) << last.text;
    EXPECT_TRUE(ui::program_has_ended());
}

TEST_F(ErrorHandler, ARepairKeepsACopyAndTheRows) {
    ctx.clock.set(DateTime(Date(2026, 12, 31), 23, 59, 59));  // second 86399 of the day
    report_damage();
    const Message asked = user.answer(true);
    EXPECT_TRUE(
        asked.text.startsWith("Prawdopodobnie poważne uszkodzenie jednej z tabel bazy danych - czy mam "
                              "spróbować dokonać naprawy? Bez tego i tak nie da się pracować...\r\rBaza"));
    EXPECT_TRUE(
        asked.text.endsWith("'\r\rJeśli nie masz w tej chwili wyłączności na dostęp do tej tabeli to odpowiedz "
                            "'NIE' i spróbuj ponownie, po uzyskaniu go..."));
    EXPECT_EQ(asked.title,
              "Wymagany wyłączny dostęp do bazy danych i zapas miejsca na dysku w celu zrobienia kopii zapasowej "
              "uszkodzonej tabeli...");
    // The copy is named after the last four digits of the second of the day: 23:59:59 is 86399,
    // which gives VUK_6399.DBC.
    EXPECT_EQ(user.message(),
              (Message{"Plik: " + container.shown() + " został naprawiony, kopia dostępna jest w pliku: " +
                           (ctx.data_folder / "VUK_6399.DBC").shown(),
                       "Gotowe...", 10s}));
    EXPECT_EQ(user.message(),
              (Message{"Teraz program zostanie zamknięty - uruchom go ponownie...", "Zamykanie po awarii...", 4s}));
    EXPECT_TRUE(ui::program_has_ended());
    EXPECT_EQ(backups().size(), 1u);
    // Counted from another workstation's context, so the row is read from the repaired file and
    // not from anything ctx still holds.
    EXPECT_EQ(second_workstation().ctx.table<Kody>().count(), 1);
}

TEST_F(ErrorHandler, NothingIsRepairedUnaskedOrUnderAnotherWorkstation) {
    report_damage();
    user.answer(false);
    // Declining the repair still closes the program.
    EXPECT_EQ(user.message().title, "Zamykanie po awarii...");

    // Kept in a variable so that it lives to the end of the test; an unnamed result would be
    // destroyed before the damage is reported.
    const auto other = announce_presence(second_workstation().ctx);
    report_damage();
    user.answer(true);
    EXPECT_TRUE(user.messages().first().startsWith("Inne stanowisko"));
    // Covers both halves: no copy was made after the refusal, nor after the consent given while
    // another workstation was present.
    EXPECT_TRUE(backups().empty());
}

TEST_F(ErrorHandler, AFullDiskKeepsTheSavedFileAndSaysWhyNamingIt) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can mount a small disk";
    const Path list = prepare_printer_list(ctx);
    printers.choices = {"Biuro"};
    user.start([this] { common::ustaw_druk(ctx); });
    user.click("cvuk_1");
    user.click("bvuk_1");
    user.click("bt_save");
    const QByteArray saved = list.read();

    // The list's folder on a small disk of its own, holding the saved list and nothing more of room.
    const QString folder = list.parent().native();
    ASSERT_EQ(QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=64k", "tmpfs", folder}), 0);
    const auto unmount = qScopeGuard([&] { QProcess::execute("umount", {folder}); });
    // The new mount hides the folder's former content, so the saved list has to be written again
    // onto the small disk.
    list.write(saved);
    QFile filler((list.parent() / "filler").native());
    // Unbuffered, so that write() reports the full disk itself; a buffer would accept bytes that
    // have no room. The filler is declared after the guard and so closed before it runs, since an
    // open file would keep the folder from being unmounted.
    filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    while (filler.write(QByteArray(512, 'x')) > 0) {
    }

    printers.choices = {"Magazyn"};
    user.start([this] { common::ustaw_druk(ctx); });
    user.click("cvuk_2");
    user.click("bvuk_2");
    user.click("bt_save");
    EXPECT_EQ(user.message(),
              (Message{"Nie mogę zapisać pliku " + list.shown() + ": brak miejsca na dysku.", "Są problemy..."}));
    EXPECT_EQ(user.window(), "ustaw_druk");
    // The old list must survive byte for byte, so a save may not empty the file before the new
    // content is known to fit.
    EXPECT_EQ(list.read(), saved);
    EXPECT_FALSE(ui::program_has_ended());
}

}  // namespace vuk::test
