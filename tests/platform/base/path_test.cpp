/*
 * Makes writes fail on a small disk of the test's own and checks the fault, the Polish message and
 * the content left behind. The first test takes the disk through full, read-only and writable
 * states and tries several kinds of write in the first two. The second installs a handler that is
 * asked when a write meets a read-only disk and decides whether it is tried again. Both are
 * skipped where such a disk can't be mounted.
 */
#include "platform/base/path.h"

#include "kit/base/tiny_disk.h"

namespace vuk::test {
namespace {

TEST(FileWrites, AFailedWriteNamesTheFileAndSaysInPolishWhy) {
    const TinyDisk disk;
    if (!disk) GTEST_SKIP() << "no disk of its own can be mounted here";
    const Path kept = disk.folder / "kept.txt";
    kept.write("stare");
    // An append may have written part of its bytes when the room ran out, so it has a file of its own.
    const Path log = disk.folder / "log.txt";
    const Path file = disk.folder / "odbiorcy.csv";
    const QByteArray bytes(8192, 'a');
    const std::vector<std::pair<QString, std::function<void()>>> writes{
        {"write", [&] { file.write(bytes); }},
        {"write over", [&] { kept.write(bytes); }},
        {"write together",
         [&] {
             // The new file is listed first, so the message names it, and the existing one must
             // keep its old content although it was part of the same call.
             Path::write_together({{file, bytes}, {kept, bytes}});
         }},
        {"create", [&] { (void)file.create(bytes); }},
        {"append", [&] { log.append(bytes); }},
    };
    const auto expect_all = [&](Fault fault, const QString& why) {
        for (const auto& [name, write] : writes) {
            const Failure failure = failure_of(write);
            EXPECT_EQ(failure.fault, fault) << name.toStdString();
            // The message must name the file that the write was aimed at: `kept` for "write over",
            // `log` for "append" and `file` for the rest.
            const Path named = name == "write over" ? kept : name == "append" ? log : file;
            EXPECT_EQ(failure.message(), "Nie mogę zapisać pliku " + named.shown() + ": " + why) << name.toStdString();
            EXPECT_EQ(failure.file, named.shown());
            EXPECT_EQ(kept.read(), "stare") << name.toStdString();
        }
    };

    disk.fill();
    expect_all(Fault::DiskFull, "brak miejsca na dysku.");
    // The disk is emptied before it is made read-only, so that only one cause of failure is
    // present at a time.
    disk.empty();
    disk.set_read_only(true);
    expect_all(Fault::ReadOnly, "dysk jest tylko do odczytu.");
    const Path folder = disk.folder / "nowy/folder";
    EXPECT_EQ(failure_of([&] { folder.make_folder(); }).message(),
              "Nie mogę utworzyć folderu " + folder.shown() + ": dysk jest tylko do odczytu.");
    disk.set_read_only(false);

    const Path nowhere = disk.folder / "nie_ma/odbiorcy.csv";
    const Failure missing = failure_of([&] { nowhere.write(bytes); });
    EXPECT_EQ(missing.fault, Fault::InvalidPath);
    EXPECT_EQ(missing.message(),
              "Nie mogę zapisać pliku " + nowhere.shown() + ": nie ma folderu " + nowhere.parent().shown() + ".");
    // The parent of this path is a file, so the message names that file as the obstacle rather
    // than a missing folder.
    const Path under_file = kept / "folder";
    EXPECT_EQ(
        failure_of([&] { under_file.make_folder(); }).message(),
        "Nie mogę utworzyć folderu " + under_file.shown() + ": w miejscu folderu jest plik " + kept.shown() + ".");
    file.write(bytes);
    EXPECT_EQ(file.read(), bytes);
}

TEST(FileWrites, AReadOnlyFileIsTriedAgainForAsLongAsTheHandlerSays) {
    const TinyDisk disk;
    if (!disk) GTEST_SKIP() << "no disk of its own can be mounted here";
    // The handler is shared by the whole process and refers to local variables of this test, so it
    // is removed on every way out. The guard is declared after `disk` and so runs while the disk
    // still exists.
    const auto reset = qScopeGuard([] { set_read_only_handler(nullptr); });
    const Path file = disk.folder / "lista.csv";
    int asked = 0;
    set_read_only_handler([&](const Failure& failure) {
        EXPECT_EQ(failure.fault, Fault::ReadOnly);
        // The first try fails and asks, the second fails and asks again, and only then does the
        // disk become writable, so the third try succeeds with `asked` at 2.
        if (++asked == 2) disk.set_read_only(false);
    });
    disk.set_read_only(true);
    file.write("nowa");
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(file.read(), "nowa");

    // A handler that throws ends the write, and nothing else is tried.
    set_read_only_handler([&](const Failure&) { throw Refusal("Nic nie zostało zapisane."); });
    disk.set_read_only(true);
    EXPECT_EQ(refusal_of([&] { file.append("więcej"); }), "Nic nie zostało zapisane.");
    disk.set_read_only(false);
    EXPECT_EQ(file.read(), "nowa");
}

}  // namespace
}  // namespace vuk::test
