/*
 * Runs the FTP client against a test server whose folder is also reachable as local files, so each
 * transfer can be checked from both ends. Operations report an FtpResult instead of throwing, and
 * a listing that fails is nullopt. The tests cover transfers, folders, failures and timeouts, and
 * the listing parser is fed text directly.
 */
#include "platform/os/ftp.h"

#include "kit/base/ftp_server.h"

namespace vuk::os {
namespace {

using enum FtpResult;
using test::FtpTestServer;
using test::TempFolder;

TEST(Ftp, FilesMakeTheRoundTripInBothTransferTypes) {
    const FtpTestServer server;
    const TempFolder here;
    Ftp ftp(server.account());
    // The bytes above 0x7F are not valid UTF-8, so a text transfer that recoded its content would
    // be noticed. Repeated, they make 300,000 bytes.
    const QByteArray bytes = QByteArray("jeden\r\n\xB3\xF3\x64\x9F\r\n\r\n").repeated(20'000);
    (here / "out").write(bytes);
    (server.folder() / "tablet").make_folder();

    // Text transfer changes line ends only: \r\n here is \n on the server, and the way back
    // restores it. Backslashes in the remote name work as folder separators, and "#" and ";" must
    // arrive as part of the name.
    ASSERT_EQ(ftp.put(here / "out", "\\tablet\\żółć #1;.txt", FtpTransfer::Text), Done);
    EXPECT_TRUE((server.folder() / "tablet/żółć #1;.txt").read() == QByteArray(bytes).replace("\r\n", "\n"));
    ASSERT_EQ(ftp.get("tablet/żółć #1;.txt", here / "text", FtpTransfer::Text), Done);
    EXPECT_TRUE((here / "text").read() == bytes);

    ASSERT_EQ(ftp.put(here / "out", "b.bin", FtpTransfer::Binary), Done);
    EXPECT_TRUE((server.folder() / "b.bin").read() == bytes);
    ASSERT_EQ(ftp.get("/b.bin", here / "binary", FtpTransfer::Binary), Done);
    EXPECT_TRUE((here / "binary").read() == bytes);
}

TEST(Ftp, WorksInFolders) {
    const FtpTestServer server;
    Ftp ftp(server.account());
    EXPECT_EQ(ftp.current_folder(), "/");
    ASSERT_EQ(ftp.make_folder("zlecenia"), Done);
    EXPECT_EQ(ftp.change_folder("brak"), Refused);
    ASSERT_EQ(ftp.change_folder("zlecenia"), Done);
    EXPECT_EQ(ftp.current_folder(), "/zlecenia");

    (server.folder() / "zlecenia/z 1.ZLC").write("12345");
    (server.folder() / "zlecenia/inny.txt").write("");
    ASSERT_EQ(ftp.make_folder("stare"), Done);
    // The pattern ignores case, so "*.zlc" finds "z 1.ZLC", and an empty folder name means the
    // current one. Below, "*.*" also matches a name without a dot.
    EXPECT_EQ(ftp.list("", "*.zlc"), (std::vector<FtpEntry>{{"z 1.ZLC", 5}}));
    EXPECT_EQ(ftp.list("/", "*.*"), (std::vector<FtpEntry>{{"zlecenia", 0, true}}));
    EXPECT_EQ(ftp.list("brak"), std::nullopt);

    // Both names are relative to the current folder, so a rename can also move a file into a
    // subfolder.
    EXPECT_EQ(ftp.rename("z 1.ZLC", "stare/z_1.zlc"), Done);
    EXPECT_EQ(ftp.remove("inny.txt"), Done);
    EXPECT_EQ(ftp.remove("inny.txt"), Refused);
    EXPECT_TRUE((server.folder() / "zlecenia").files().empty());
    EXPECT_TRUE((server.folder() / "zlecenia/stare/z_1.zlc").exists());
}

TEST(Ftp, SaysWhyItFailedAndKeepsTheLocalFile) {
    const TempFolder here;
    const Path local = here / "z.zlc";
    local.write("stary");
    FtpServer account;
    {
        const FtpTestServer server({.read_only = true});
        account = server.account();
        EXPECT_EQ(Ftp({account.host, account.user, "inne"}).connect(), LoginRefused);
        Ftp ftp(account);
        EXPECT_EQ(ftp.put(local, "z.zlc", FtpTransfer::Text), Refused);
        // A failed download must leave the existing local file as it was, which the last line of
        // the test confirms.
        EXPECT_EQ(ftp.get("brak.zlc", local, FtpTransfer::Text), Refused);
        EXPECT_EQ(ftp.get("/", local, FtpTransfer::Text), Refused);
    }
    // Nothing listens at the account's address once the server is gone.
    EXPECT_EQ(Ftp(account).connect(), Unreachable);
    EXPECT_EQ(Ftp({}).connect(), Unreachable);
    EXPECT_EQ(local.read(), "stary");
}

TEST(Ftp, ANameCannotCarryASecondCommand) {
    const FtpTestServer server;
    (server.folder() / "cenny").write("x");
    // A line break ends an FTP command, so the rest of this name would reach the server as a DELE
    // of its own. The name is refused and the file stays.
    EXPECT_EQ(Ftp(server.account()).make_folder("a\r\nDELE cenny"), Refused);
    EXPECT_TRUE((server.folder() / "cenny").exists());
}

TEST(Ftp, GivesUpOnAServerThatStopsAnswering) {
    const TempFolder here;
    (here / "lista").write("x");
    // Silence at login or at the start of an upload is a timeout. Silence at QUIT comes after the
    // file has been stored, so the upload still counts as done.
    for (const auto& [command, result] : {std::pair{"USER", TimedOut}, {"STOR", TimedOut}, {"QUIT", Done}}) {
        const FtpTestServer server({.silent_from = command});
        FtpServer account = server.account();
        account.timeout = result == Done ? 3s : 1s;
        EXPECT_EQ(Ftp(account).put(here / "lista", "lista", FtpTransfer::Text), result) << command;
    }
}

TEST(Ftp, ReadsTheListingsOfOtherServers) {
    // Unix and Windows styles are told apart line by line. The total and ".." are skipped, a link
    // keeps the name before its arrow, and the size is found even where the group column is
    // absent. The last size does not fit in 32 bits.
    EXPECT_EQ(parse_ftp_listing("total 8\r\n"
                                "drwxr-xr-x 2 0 0 4096 Mar 14  2023 ..\r\n"
                                "lrwxrwxrwx 1 ftp 9 Mar  4 09:05 nowy -> z_1.zlc\r\n"
                                "03-14-26  09:05AM       <DIR>          stare pliki\r\n"
                                "03-14-2026  21:05         5000000000 z_1.zlc\r\n"),
              (std::vector<FtpEntry>{{"nowy", 9}, {"stare pliki", 0, true}, {"z_1.zlc", 5'000'000'000}}));
}

}  // namespace
}  // namespace vuk::os
