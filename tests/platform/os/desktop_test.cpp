/*
 * Checks which files and addresses the desktop agrees to open, using a fake that records what it
 * would have opened. A refusal is thrown and caught by refusal_of, which gives an empty text when
 * nothing was refused.
 */
#include "kit/base/fakes.h"
#include "kit/base/testing.h"

namespace vuk::os {
namespace {

using test::refusal_of;

TEST(Desktop, OpensDocumentsButNothingThatRuns) {
    const test::TempFolder folder;
    test::FakeDesktop desktop;
    // The ending counts in any letter case and behind trailing dots and spaces, as in "a.bat. ".
    // The last two are refused for their first bytes, whatever the name says.
    const std::pair<QString, QByteArray> runnable[] = {
        {"faktura.pdf.EXE", ""}, {"a.bat. ", ""},         {"a.lnk", ""},
        {"a.desktop", ""},       {"skan", "#!/bin/sh\n"}, {"skan.jpg", "\177ELF"},
    };
    for (const auto& [name, content] : runnable) {
        (folder / name).write(content);
        EXPECT_NE(refusal_of([&] { desktop.open(folder / name); }), "") << name;
    }
    // The link's own name looks like a document, so the refusal must come from its target.
    ASSERT_TRUE(QFile::link((folder / "a.desktop").native(), (folder / "umowa.pdf").native()));
    EXPECT_NE(refusal_of([&] { desktop.open(folder / "umowa.pdf"); }), "");

    (folder / "firma.com.txt").write("MZ 250, rok 1984");
    EXPECT_TRUE(desktop.open(folder / "firma.com.txt"));
    EXPECT_TRUE(desktop.open(folder.path()));
    // A missing file is reported by false, not by a refusal, and is not recorded as opened.
    EXPECT_FALSE(desktop.open(folder / "brak.pdf"));
    EXPECT_EQ(desktop.opened, (std::vector{folder / "firma.com.txt", folder.path()}));
}

TEST(Desktop, OpensOnlyWebAndMailAddresses) {
    test::FakeDesktop desktop;
    for (const char* address : {"file:///bin/sh", "c:\\a.exe", "\\\\serwer\\a.exe", "/bin/sh", "smb://serwer/a"}) {
        EXPECT_NE(refusal_of([&] { desktop.open_address(address); }), "") << address;
    }
    for (const char* address : {" example.org:81/a ", "https://example.org/?a=1", "mailto:a@example.org", ""}) {
        desktop.open_address(address);
    }
    EXPECT_EQ(desktop.opened_addresses,
              (QStringList{"http://example.org:81/a", "https://example.org/?a=1", "mailto:a@example.org"}));
}

}  // namespace
}  // namespace vuk::os
