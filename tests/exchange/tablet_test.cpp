/*
 * Checks the exchange of files with the tablets in both directions: reception records are parsed,
 * remarks and the list of open orders are written with a checksum, and both travel over FTP or
 * through a shared folder. The TabletLink fixture stores the connection in the settings, and one
 * round trip then serves either transport. Later tests make the transfer fail at different steps
 * and look at the notices and at which files are left. The last ones drive the settings form and
 * draw a record's marks on a picture.
 */
#include <QImage>
#include <QLabel>
#include <QLineEdit>

#include "exchange/rules/damage_picture.h"
#include "exchange/rules/tablet_link.h"
#include "kit/base/ftp_server.h"
#include "kit/site/screen_test.h"
#include "lib/parties.h"
#include "platform/base/text.h"
#include "screens/exchange.h"

namespace vuk::exchange {
namespace {

// A label is padded to ten characters and followed by a bar and the value. UWAGI repeats for a
// remark of several lines, and the byte \xb3 is "ł" in code page 1250. The picture test at the end
// draws the ZNAK lines of this same record, so changing them changes the pixels expected there.
const QByteArray reception =
    "TIME_REJ  |2026.03.16 10:00:00\r\nLICZNIK   |123456\r\nPALIWO    |30\r\nJAZDA_PROB|TAK\r\nUWAGI     |a\r\n"
    "UWAGI     |\xb3  \r\nSTAN_02   |-1\r\nZGODA_14  | 1\r\nZGODA_15  | 1\r\nZNAK_01   |   20   30\r\nZNAK_02   |    0    0\r\n";

TEST(TabletFiles, ReadsAReceptionRecord) {
    const ReceptionRecord record = parse_reception_record(reception);
    EXPECT_EQ(record.odometer, 123456);
    EXPECT_EQ(record.fuel, 0);
    EXPECT_EQ(record.test_drive, true);
    EXPECT_FALSE(record.wash);
    // Each remark line loses its trailing blanks and ends with "\r", the last one too.
    EXPECT_EQ(record.remarks(), "a\rł\r");
    // Labels count from 1 and indexes from 0: STAN_02 with -1 is checks[1] and gives "-", ZGODA_14
    // with 1 is consents[13] and gives "+".
    EXPECT_EQ(record.checks[1] + record.consents[13], "-+");

    Zlecenia order;
    // The record is of the 16th, 10:00:00. An equal time still supersedes the order, one second
    // later in the order does not, and the day is compared before the hour: 23:00 on the 15th is
    // older, 01:00 on the 17th is newer.
    for (const auto& [day, time, newer] :
         {std::tuple{16, "10:00:00", true}, {16, "10:00:01", false}, {15, "23:00:00", true}, {17, "01:00:00", false}}) {
        order.data_upd = Date(2026, 3, day), order.godz_upd = time;
        EXPECT_EQ(record.supersedes(order), newer) << day << time;
    }
    // A time that cannot be read supersedes nothing.
    EXPECT_FALSE(parse_reception_record("TIME_REJ  |wczoraj").supersedes(order));
    // The time must be the first line: behind another line it does not count, even against an
    // order without any date.
    EXPECT_FALSE(parse_reception_record("LICZNIK   |5\r\n" + reception).supersedes(Zlecenia()));
    EXPECT_FALSE(parse_reception_record("").begins_with_time);
}

TEST(TabletFiles, WrapsAndSumsTheRemarks) {
    const DateTime moment(Date(2011, 1, 1), 7, 8, 9);
    // The sum adds the byte values of the lines above it without their line ends: 1753 for the
    // time line and 959 for "UWAGI     |abc" make 2712.
    EXPECT_EQ(remarks_file("abc", moment), "TIME_REJ  |2011.01.01 07:08:09\r\nUWAGI     |abc\r\nC_SUM=    |2712\r\n");
    EXPECT_EQ(remarks_file("", moment), "TIME_REJ  |2011.01.01 07:08:09\r\nC_SUM=    |1753\r\n");
    // A line holds 50 characters and breaks at a blank if it can. The word of 52 does not fit
    // beside "ab", so it starts a new line and is cut into 50 and 2. The closing "\r" adds no
    // empty line.
    EXPECT_TRUE(
        remarks_file("ab " + QString(52, u'x') + "\rc\r", moment)
            .contains("|ab\r\nUWAGI     |" + QByteArray(50, 'x') + "\r\nUWAGI     |xx\r\nUWAGI     |c\r\nC_SUM"));
}

class TabletLink : public test::ScreenTest {
protected:
    // An empty folder means the one the server opens after login.
    void use(const os::FtpServer& account, const QString& folder = {}) {
        ctx.change_settings(&Settings::con_par, [&](ConParSettings& link) {
            link.con_on = 1, link.con_name = account.host, link.con_uid = account.user;
            link.con_pwd = {account.password}, link.con_fol = folder;
        });
    }
    void use(const test::FtpTestServer& server) { use(server.account()); }
    // The caller sets up the transport first and passes the folder where the tablet's files lie.
    // Order 12 has a record waiting there and order 13 has none; the old list must be replaced.
    void make_round_trip(const Path& tablets) {
        (tablets / "z_000012.zlc").write(reception);
        (tablets / "zlecenia.txt").write("stara lista");
        user.start([&] {
            screens::ref_tabl(ctx);
            screens::send_order_remarks(ctx, 12, "stuka");
            EXPECT_EQ(screens::fetch_reception_record(ctx, 12).value().remarks(), "a\rł\r");
            EXPECT_FALSE(screens::fetch_reception_record(ctx, 13));
        });
        // No orders are stored in these tests, so the list is its closing line alone, with a count
        // and a sum of zero.
        EXPECT_EQ((tablets / "zlecenia.txt").read().trimmed(), "000000|0|2026.03.16|000000|C_SUM=0");
        EXPECT_TRUE((tablets / "u_000012.zlc").read().contains("|stuka"));
        // The working copy goes once the remarks have arrived; after a refused upload it stays.
        EXPECT_FALSE((working_folder(ctx) / "u_000012.zlc").exists());
        EXPECT_TRUE(notices.empty());
    }
};

TEST_F(TabletLink, ListsTheOpenOrdersOfAllStations) {
    add<Main>([](auto& m) { m.pozycja = 7, m.marka = "Fiat", m.model = "Tipo", m.nr_rej_pl = "EL 1", m.rodzaj = "O"; });
    add<Odbiorcy>([](auto& c) { c.kod = 5, c.nazwa_1 = "Żak", c.nazwa_2 = "Anna"; });
    // Order 11 has status "Z" and is left out. Order 13 points to card 99, which does not exist,
    // and must be listed all the same. The numbers are added in falling order, but the list starts
    // with 12.
    for (const auto& [number, status, card] : {std::tuple{13, "N", 99}, {12, "N", 7}, {11, "Z", 7}}) {
        add<Zlecenia>([&, number = number, status = status, card = card](auto& o) {
            o.zlecenie = number, o.status = status, o.pozycja = card, o.serwis = 15 - number, o.nabywca = 5,
            o.data = ctx.today();
        });
    }
    const QByteArrayList lines = open_order_list(ctx).replace("\r\n", "\n").split('\n');
    // Two orders, the closing line, and the empty piece after the last line end.
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], "    12|3|2026.03.16|     7|" + QByteArray("EL 1").leftJustified(20) + "|" +
                            QByteArray("Fiat Tipo").leftJustified(50) + "|O|     5|" +
                            QByteArray("\xaf"
                                       "ak Anna")
                                .leftJustified(100));
    // The line of order 13 keeps the full width of 208 although its vehicle is not found.
    EXPECT_EQ(lines[1].size(), 208);
    int sum = 0;
    // A char may be signed, so without the mask a byte such as \xaf, the "Ż" of the client's name,
    // could count as negative.
    for (const char byte : QByteArray(lines[0] + lines[1])) sum += byte & 0xff;
    EXPECT_EQ(lines[2], "000002|0|2026.03.16|000000|C_SUM=" + QByteArray::number(sum));
}

TEST_F(TabletLink, GoesOverFtp) {
    const test::FtpTestServer server;
    use(server);
    make_round_trip(server.folder());
    // Fetching the record of order 13, which is not on the server, is what fails in the round
    // trip.
    EXPECT_TRUE(user.notices().contains("Nie można pobrać wskazanego pliku..."));
}

TEST_F(TabletLink, FindsTheServersFolderHoweverItIsTyped) {
    const test::FtpTestServer stand_in;
    const test::VsftpdTestServer vsftpd;
    for (const auto& [account, root] :
         {std::pair{stand_in.account(), stand_in.folder()}, {vsftpd.account(), vsftpd.folder()}}) {
        const Path tablets = (root / "tablet").make_folder();
        (tablets / "z_000012.zlc").write(reception);
        // Outer blanks, a slash of either kind at the end and a doubled slash must all lead to the
        // same folder.
        for (const QString typed : {"tablet", "tablet/", " tablet\\ ", "tablet//"}) {
            use(account, typed);
            ref_tabl(ctx);
            EXPECT_TRUE((tablets / "zlecenia.txt").exists()) << account.host << typed;
            (tablets / "zlecenia.txt").remove();
            EXPECT_TRUE(fetch_reception_record(ctx, 12)) << account.host << typed;
        }
        // A folder wrongly joined to the name could leave files in the root. The message is built
        // only when the check fails, so front() is not called on an empty list.
        EXPECT_TRUE(root.files().empty()) << account.host << root.files().front().name();
    }
    EXPECT_TRUE(notices.empty());
}

TEST_F(TabletLink, ARefusedLoginIsToldApartFromAnUnreachableServer) {
    const test::FtpTestServer stand_in;
    const test::VsftpdTestServer vsftpd;  // which takes anonymous logins only
    os::FtpServer wrong_password = stand_in.account(), named_user = vsftpd.account();
    wrong_password.password = "zle";
    named_user.user = "tablet", named_user.password = "tajne";
    const Path list = working_folder(ctx) / "zlecenia.txt";
    list.write("lista");
    for (const os::FtpServer& account : {wrong_password, named_user}) {
        EXPECT_FALSE(FtpPut(ctx, account, list, "zlecenia.txt"));
        // The notices are emptied on each turn, so index 0 belongs to the account just tried.
        EXPECT_EQ(std::exchange(notices, {}).at(0).text,
                  "Serwer FTP: " + account.host + " odrzucił logowanie (sprawdź użytkownika i hasło)...");
    }
    // Nothing is expected to listen on port 1, so the connection itself fails and the other
    // message is due.
    EXPECT_FALSE(FtpGet(ctx, {"127.0.0.1:1"}, "zlecenia.txt", list));
    EXPECT_EQ(notices.at(0).text, "Brak połączenia z serwerem: 127.0.0.1:1");
}

TEST_F(TabletLink, GoesThroughAFolder) {
    // With no link set up the call returns -1 and tells nothing, which the count of one notice
    // below relies on.
    EXPECT_EQ(ref_tabl(ctx), -1);
    ctx.settings.con_par.con_lok = 1;
    ctx.settings.con_par.con_pth = " t:\\tablet ";
    ref_tabl(ctx);
    ASSERT_EQ(notices.size(), 1u);
    // Where the folder is looked for, as typed or mapped.
    EXPECT_EQ(std::exchange(notices, {})[0].text,
              "Folder: " + ctx.path("t:\\tablet").shown() + " nie jest dostępny...");
    // The folder is made only now, after its absence has been reported.
    make_round_trip(ctx.path("t:\\tablet").make_folder());
}

TEST_F(TabletLink, ARefusedUploadIsReportedAndLosesNothing) {
    const test::FtpTestServer server({.read_only = true});
    use(server);
    (server.folder() / "zlecenia.txt").write("stara lista");
    ref_tabl(ctx);
    send_order_remarks(ctx, 12, "stuka");
    EXPECT_EQ((server.folder() / "zlecenia.txt").read(), "stara lista");
    // The remarks did not reach the server, so the working copy must stay.
    EXPECT_TRUE((working_folder(ctx) / "u_000012.zlc").exists());
    // A list that did not go is told too, though its caller does not ask: an obvious fault otherwise, as the rebuild
    // would pass for done while the tablet works from an old list or none.
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_EQ(notices[0].title, "Transfer nieudany...");
}

// The old list goes before the new one is sent, so a list that cannot be sent leaves the tablet none rather than a
// stale one.
TEST_F(TabletLink, TheOldListIsDeletedBeforeTheNewOneGoes) {
    // This server accepts deleting but refuses storing, which separates the two steps.
    const test::FtpTestServer server({.read_only = true, .deletes = true});
    use(server);
    (server.folder() / "zlecenia.txt").write("stara lista");
    EXPECT_EQ(ref_tabl(ctx), 1);
    EXPECT_FALSE((server.folder() / "zlecenia.txt").exists());
    EXPECT_TRUE((working_folder(ctx) / "zlecenia.txt").exists());
}

TEST_F(TabletLink, ASilentServerIsGivenUp) {
    // The server takes the connection but stops answering at the login, so only the time limit
    // ends the wait; one second keeps the test short.
    const test::FtpTestServer server({.silent_from = "USER"});
    os::FtpServer account = server.account();
    account.timeout = 1s;
    EXPECT_FALSE(FtpGet(ctx, account, "z.zlc", site.scratch() / "z.zlc"));
    EXPECT_EQ(notices.at(0).text, "Brak połączenia z serwerem: " + account.host);
}

TEST_F(TabletLink, TheFormTestsWhatIsTypedAndHidesThePassword) {
    const test::FtpTestServer server;
    user.start([&] { screens::vuk_opct(ctx); });
    // The heading and the fields' captions are the form's only texts.
    QStringList texts;
    for (const QLabel* text : user.front_form().findChildren<QLabel*>()) texts << text->text();
    EXPECT_EQ(texts, (QStringList{"Parametry połączenia z listą aktywnych zleceń", "Nazwa serwera FTP", "Użytkownik",
                                  "Hasło", "Folder na serwerze", "Status połączenia", "Folder sieci lokalnej"}));
    EXPECT_EQ(user.find<QLineEdit>("pole_fol").placeholderText(), "");
    user.click("bt_test");
    EXPECT_EQ(user.message().text, "Musisz najpierw zdefiniować parametry serwera FTP...");
    // The folder and the FTP server exclude each other: choosing the second clears the first.
    user.click("ch_lok");
    user.click("ch_ftp");
    EXPECT_FALSE(user.checked("ch_lok"));
    user.fill("pole_name", server.account().host);
    user.fill("pole_uid", server.account().user);
    user.click("bt_test");
    // The password is still empty here, so the server is reached but refuses the login.
    EXPECT_EQ(user.text("pole_status"), "Serwer odrzucił użytkownika lub hasło...");
    user.fill("pole_pwd", server.account().password);
    // A star for each character typed, whatever the desktop hides passwords with.
    EXPECT_EQ(user.find<QLineEdit>("pole_pwd").displayText(), QString(server.account().password.size(), u'*'));
    user.fill("pole_fol", "tablet");
    user.click("bt_test");
    // An obvious fault otherwise: "parametry poprawne" for a folder that is not there, where every upload would fail.
    EXPECT_EQ(user.text("pole_status"), "Na serwerze nie ma foldera: tablet...");
    user.photograph("brak_foldera");
    (server.folder() / "tablet").make_folder();
    user.right_click("bt_test");
    EXPECT_EQ(user.text("pole_status"), "Połączenie nawiązano (parametry poprawne)...");
    user.photograph();
    user.click("bt_save");
    EXPECT_EQ(user.message().title, "Gotowe...");
    EXPECT_TRUE((server.folder() / "tablet/zlecenia.txt").exists());
    EXPECT_FALSE((ctx.data_folder / "CON_PAR.MEM").read().contains("tajne"));
}

// The form shows the password decrypted; saving another field must not write it back over a newer or unreadable one.
TEST_F(TabletLink, ASaveOfAnotherFieldLeavesTheStoredPasswordAlone) {
    use(os::FtpServer{"ftp.example", "tablet", "stare"});
    user.start([&] { screens::vuk_opct(ctx); });
    EXPECT_EQ(user.text("pole_pwd"), "stare");
    // The password changes at another workstation while the form here still shows the old one.
    second_workstation().ctx.change_settings(&Settings::con_par, [](ConParSettings& link) { link.con_pwd = {"nowe"}; });
    user.fill("pole_fol", "tablet");
    user.click("bt_save");
    EXPECT_EQ(user.message().title, "Gotowe...");
    EXPECT_EQ(ctx.reveal(ctx.stored_settings(&Settings::con_par).con_pwd), "nowe");

    // The stored form is kept for comparison, because once the key file is gone the password can
    // no longer be decrypted. The form then shows an empty password and says so in its status, and
    // saving must not store that emptiness.
    const QString unreadable = ctx.stored_settings(&Settings::con_par).con_pwd.stored;
    (ctx.data_folder / "VUK.KEY").remove();
    user.start([&] { screens::vuk_opct(ctx); });
    EXPECT_EQ(user.text("pole_pwd"), "");
    EXPECT_NE(user.text("pole_status"), "");
    user.fill("pole_fol", "inny");
    user.click("bt_save");
    EXPECT_EQ(user.message().title, "Gotowe...");
    EXPECT_EQ(ctx.stored_settings(&Settings::con_par).con_pwd.stored, unreadable);
    EXPECT_EQ(ctx.stored_settings(&Settings::con_par).con_fol, "inny");
}

// Two pictures of one second under one name would print one order's protocol with another vehicle's marks, a plainly
// wrong result (an obvious fault): the later picture takes the next free name instead.
TEST_F(TabletLink, TwoPicturesOfOneSecondKeepTheirOwnMarks) {
    // On a white base any dark pixel comes from a mark.
    QImage white(60, 60, QImage::Format_RGB32);
    white.fill(Qt::white);
    const Path base = site.scratch() / "base.png";
    ASSERT_TRUE(white.save(base.native()));
    (working_folder(ctx) / "z_000012.zlc").write(reception);
    (working_folder(ctx) / "z_000013.zlc").write("");
    const Path marked = fun_picture(ctx, base, 12), clean = fun_picture(ctx, base, 13);
    EXPECT_EQ(marked.name() + clean.name(), "pic_6000.jpgpic_6001.jpg");
    // JPEG does not keep colours exactly, so a mark is recognised by a grey below 100 and not by
    // pure black.
    const auto dark = [](const Path& file, int x, int y) { return qGray(QImage(file.native()).pixel(x, y)) < 100; };
    // ZNAK_01 lies at 20, 30. The points 25, 35 and 24, 26 are on the two diagonals through it and
    // are dark, while 20, 35 straight below is not. ZNAK_02 at 0, 0 is drawn as well, so zeros do
    // not mean a missing mark.
    EXPECT_TRUE(dark(marked, 20, 30) && dark(marked, 25, 35) && dark(marked, 24, 26) && dark(marked, 0, 0));
    EXPECT_FALSE(dark(marked, 20, 35) || dark(clean, 20, 30));
}

}  // namespace
}  // namespace vuk::exchange
