/*
 * Writes mail drafts and checks them with an independent parser, Python's email package, so that a
 * mistake shared by writer and reader cannot hide. The fake desktop shows which file would be
 * opened.
 */
#include "platform/os/mail.h"

#include <QProcess>

#include "kit/base/fakes.h"
#include "kit/base/testing.h"

namespace vuk::os {
namespace {

/// What Python's mail parser prints for `expression`, in which `m` is the message.
QString parsed(const Path& file, const QString& expression) {
    QProcess python;
    // Error output joins the result, so an exception in Python shows up in the failed comparison.
    // The strict policy raises one for a malformed message.
    python.setProcessChannelMode(QProcess::MergedChannels);
    python.start("/usr/bin/python3",
                 {"-X", "utf8", "-c",
                  "import email, email.policy, sys\n"
                  "m = email.message_from_binary_file(open(sys.argv[1], 'rb'), policy=email.policy.strict)\n"
                  "print(" +
                      expression + ", sep='|', end='')",
                  file.native()});
    python.waitForFinished();
    return QString::fromUtf8(python.readAll());
}

TEST(Mail, AnotherProgramReadsTheDraft) {
    const test::TempFolder folder;
    test::FakeDesktop desktop;
    (folder / "zdjęcie \"1\".jpg").write(QByteArray("\xFF\xD8\0\r\n", 5));
    // The subject is long and not ASCII, so it must be encoded and folded in the header and still
    // read back as one line.
    const QString subject = "ZGŁOSZENIE NAPRAWY NR: [000123] żółć żółć żółć żółć żółć żółć żółć żółć";
    const MailDraft draft{"a@example.org; \"Żak, Jan\" <jan@example.org>",
                          "c@example.org",
                          subject,
                          "<b>Łódź</b>",
                          {folder / "zdjęcie \"1\".jpg"}};

    ASSERT_TRUE(show_draft(desktop, draft, folder / "list.eml"));
    ASSERT_EQ(desktop.opened, std::vector{folder / "list.eml"});
    // The semicolon between recipients becomes a comma, while the comma inside the quoted name
    // separates nothing. The attachment's zero byte and line break must arrive unchanged.
    EXPECT_EQ(parsed(desktop.opened[0],
                     "m['X-Unsent'], m['To'], m['Cc'], m['Subject'], m.get_body().get_content(), "
                     "*[(a.get_filename(), a.get_content().hex()) for a in m.iter_attachments()]"),
              "1|a@example.org, \"Żak, Jan\" <jan@example.org>|c@example.org|" + subject +
                  "|<b>Łódź</b>|('zdjęcie \"1\".jpg', 'ffd8000d0a')");
}

TEST(Mail, NoValueAddsAHeader) {
    const QString attack = "a@example.org\r\nBcc: obcy@example.org\n\ntreść";
    // The raw lines are checked, since a header starts at the beginning of a line. The body holds
    // the same text, so it must not put it there either.
    for (const QByteArray& line : eml({attack, "X <" + attack + ">", attack, attack}).split('\n')) {
        EXPECT_FALSE(line.startsWith("Bcc") || line.startsWith("tre")) << line.toStdString();
    }
}

}  // namespace
}  // namespace vuk::os
