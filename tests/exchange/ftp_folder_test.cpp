#include "exchange/rules/ftp_folder.h"
#include "exchange/rules/ftp_transfers.h"
#include "kit/base/ftp_server.h"
#include "kit/site/screen_test.h"

namespace vuk::exchange {
namespace {

class FtpFolder : public test::ScreenTest {};

TEST_F(FtpFolder, ListsEveryFolderBelowAndFetchesFromTheCurrentOne) {
    const test::FtpTestServer server;
    (server.folder() / "a.txt").write("abc\n");
    (server.folder() / "sub/deep").make_folder();
    (server.folder() / "sub/b.zlc").write("12345");
    (server.folder() / "sub/deep/c.zlc").write("1");
    (server.folder() / "sub/deep/d.txt").write("1");

    const auto lister = TftpDir::open(server.account(), {}, "*.zlc");
    ASSERT_TRUE(lister);
    lister->ScanFiles();
    QStringList found;
    for (const FtpFolderEntry& row : lister->csResult()) {
        found << row.fpath + (row.isfile ? "" : "/");
        EXPECT_TRUE(row.processed);
        EXPECT_FALSE(row.accesserr);
    }
    // Folders are listed only when they match the mask; "sub" does not, so nothing below it is seen.
    EXPECT_EQ(found, QStringList());

    const auto everything = TftpDir::open(server.account());
    everything->ScanFiles();
    found.clear();
    for (const FtpFolderEntry& row : everything->csResult()) found << row.fpath + (row.isfile ? "" : "/");
    found.sort();
    EXPECT_EQ(found,
              QStringList({"/a.txt", "/sub/", "/sub/b.zlc", "/sub/deep/", "/sub/deep/c.zlc", "/sub/deep/d.txt"}));
    const auto b = std::ranges::find(everything->csResult(), QString("/sub/b.zlc"), &FtpFolderEntry::fpath);
    EXPECT_EQ(b->filesize, 5);
    EXPECT_EQ(b->fileattr, FtpFolderEntry::file_attribute);
    EXPECT_EQ(b->filecount + 10 * b->dircount, 11);

    // The scan ends in the last folder it entered.
    const Path here = site.scratch();
    EXPECT_TRUE(everything->downloads("c.zlc", here));
    EXPECT_EQ((here / "c.zlc").read(), "1");
    EXPECT_TRUE(everything->downloads("/a.txt", here));
    EXPECT_EQ((here / "a.txt").read(), "abc\r\n");
    EXPECT_FALSE(everything->downloads("brak.txt", here));
}

TEST_F(FtpFolder, ARefusedLoginGivesNothingAndSaysWhy) {
    const test::FtpTestServer server;
    os::FtpServer wrong = server.account();
    wrong.password = "zle";
    EXPECT_FALSE(TftpDir::open(wrong));
    const Path file = site.scratch() / "u.zlc";
    file.write("x");
    EXPECT_FALSE(FtpPut(ctx, wrong, file, "u.zlc"));
    EXPECT_FALSE(FptDelete(wrong, "u.zlc"));
    EXPECT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices.at(0).text, "Serwer FTP: " + wrong.host + " odrzucił logowanie (sprawdź użytkownika i hasło)...");
    EXPECT_FALSE((server.folder() / "u.zlc").exists());
}

TEST_F(FtpFolder, MakesAFolderOnceAndSaysWhenTheLoginIsRefusedOrTheServerCannotBeReached) {
    const test::FtpTestServer server;
    for (int round = 0; round < 2; ++round) EXPECT_TRUE(FtpCreateDir(ctx, server.account(), "tablet"));
    EXPECT_TRUE(FtpCreateDir(ctx, server.account(), "tablet/stare"));
    EXPECT_TRUE((server.folder() / "tablet/stare").is_folder());
    EXPECT_TRUE(notices.empty());

    // A refused login is told as such, and a server that does not answer as out of reach. Either gives false: true
    // there would report a folder that was never made as made, a failure reported as success (an obvious fault).
    os::FtpServer wrong = server.account();
    wrong.password = "zle";
    EXPECT_FALSE(FtpCreateDir(ctx, wrong, "inny"));
    os::FtpServer gone = test::FtpTestServer().account();  // its server stops at the end of the statement
    EXPECT_FALSE(FtpCreateDir(ctx, gone, "inny"));
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_TRUE(notices[0].text.contains("odrzucił logowanie")) << notices[0].text;
    EXPECT_EQ(notices[1], (Message{"Brak dostępu do serwera FTP...", "Nic z tego...", 4s}));
    EXPECT_FALSE((server.folder() / "inny").exists());
}

TEST_F(FtpFolder, AServerThatStopsAnsweringMidwayIsGivenUp) {
    for (const QString silent : {"STOR", "RETR"}) {
        const test::FtpTestServer server({.silent_from = silent});
        os::FtpServer account = server.account();
        account.timeout = 1s;
        const Path file = site.scratch() / "u.zlc";
        file.write("x");
        const auto started = std::chrono::steady_clock::now();
        if (silent == "STOR") {
            EXPECT_FALSE(FtpPut(ctx, account, file, "u.zlc"));
        } else {
            EXPECT_FALSE(FtpGet(ctx, account, "z.zlc", file));
            EXPECT_EQ(file.read(), "x");
        }
        EXPECT_LT(std::chrono::steady_clock::now() - started, 10s) << silent;
    }
}

// A fetched file that cannot be written here (a full disk, a folder in its place) is a failed fetch, told as such,
// not a fault that ends the caller's work.
TEST_F(FtpFolder, ALocalFileThatCannotBeWrittenOrReadIsAFailedTransfer) {
    const test::FtpTestServer server;
    (server.folder() / "z.zlc").write("nowy");
    const Path local = (site.scratch() / "z.zlc").make_folder();
    std::vector<QString> seen;
    const Progress watch = [&](const QString& text, std::chrono::milliseconds) { seen.push_back(text); };
    EXPECT_FALSE(FtpGet(ctx, server.account(), "z.zlc", local, os::FtpTransfer::Text, watch));
    EXPECT_EQ(seen.back(), "Nie można pobrać wskazanego pliku...");
    const auto lister = TftpDir::open(server.account());
    ASSERT_TRUE(lister);
    EXPECT_FALSE(lister->downloads("z.zlc", site.scratch()));
    EXPECT_TRUE(local.is_folder());
    // Nor is a local file that is not there to send.
    EXPECT_FALSE(FtpPut(ctx, server.account(), site.scratch() / "brak.zlc", "brak.zlc"));
    EXPECT_FALSE((server.folder() / "brak.zlc").exists());
}

// Every caller sends text; a binary transfer leaves the line ends as they are.
TEST_F(FtpFolder, TheCallerChoosesTheTransferType) {
    const test::FtpTestServer server;
    (server.folder() / "z.zlc").write("a\nb");
    const Path local = site.scratch() / "z.zlc";
    ASSERT_TRUE(FtpGet(ctx, server.account(), "z.zlc", local, os::FtpTransfer::Binary));
    EXPECT_EQ(local.read(), "a\nb");
    ASSERT_TRUE(FtpGet(ctx, server.account(), "z.zlc", local, os::FtpTransfer::Text));
    EXPECT_EQ(local.read(), "a\r\nb");
    ASSERT_TRUE(FtpPut(ctx, server.account(), local, "u.zlc", os::FtpTransfer::Binary));
    EXPECT_EQ((server.folder() / "u.zlc").read(), "a\r\nb");
}

// Names typed or stored with blanks around them reach the server without the blanks.
TEST_F(FtpFolder, FetchingAndSendingLeaveOutTheBlanksAroundTheNames) {
    const test::FtpTestServer server;
    (server.folder() / "z.zlc").write("abc");
    const os::FtpServer typed = server.account();
    const os::FtpServer padded{" " + typed.host + " ", " " + typed.user + " ", " " + typed.password + " "};
    const Path local = site.scratch() / "z.zlc";
    EXPECT_TRUE(FtpGet(ctx, padded, " z.zlc ", local));
    EXPECT_EQ(local.read(), "abc");
    EXPECT_TRUE(FtpPut(ctx, padded, local, " u.zlc "));
    EXPECT_EQ((server.folder() / "u.zlc").read(), "abc");
    EXPECT_TRUE(notices.empty());
}

}  // namespace
}  // namespace vuk::exchange
