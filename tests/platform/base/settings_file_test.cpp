/*
 * Stores values in a settings file, reads them back and checks what happens to the rest of the
 * text. Each set() is a separate update of the file on disk, so every later value also tests that
 * the earlier ones survive. A file that can't be parsed must be reported and stay byte for byte as
 * it was.
 */
#include "platform/base/settings_file.h"

#include "kit/base/testing.h"

namespace vuk::test {
namespace {

class SettingsFiles : public testing::Test {
protected:
    void set(const QString& name, const Value& value) {
        SettingsFile::update(file, [&](SettingsFile& contents) { contents.set(name, value); });
    }

    TempFolder folder;
    // It is built from `folder`, so it must be declared after it.
    Path file = folder / "STD.MEM";
};

TEST_F(SettingsFiles, EveryValueComesBackAsItWas) {
    const std::vector<Value> values{"Łódź",
                                    "",
                                    " ",
                                    "c:\\tebral\\",
                                    "it's \"c:\\x\"",
                                    "\n\nx = 1\r\n[a]\n\"\"\"\\\n",
                                    "\t\x01",
                                    -12,
                                    1234567890123456.123456789_d,
                                    Date(2005, 1, 1),
                                    DateTime(Date(2026, 3, 16), 9, 5, 7),
                                    true};
    for (std::size_t place = 0; place < values.size(); ++place) set(QString("v%1").arg(place), values[place]);
    for (std::size_t place = 0; place < values.size(); ++place) {
        // Values are written as v0, v1 and so on but looked up as V0, V1, so names match without
        // regard to case.
        EXPECT_EQ(SettingsFile::read(file).find(QString("V%1").arg(place)), values[place]);
    }
}

TEST_F(SettingsFiles, ASaveKeepsWhatPeopleWroteThere) {
    file.write(
        "\xef\xbb\xbf# ours\r\nSTD_ILE = 2\nnote = \"\"\"\ntwo\nlines\"\"\"\nlist = [\n1,\n]\nrate = 1.10 # zł\n\n[extra]\nx = 1");
    set("std_ile", 3);
    set("note", "one");
    set("added", "T");
    EXPECT_EQ(
        QString(file.read()),
        "# ours\nstd_ile = 3\nnote = \"one\"\nlist = [\n1,\n]\nrate = 1.10 # zł\n\nadded = \"T\"\n[extra]\nx = 1\n");
}

TEST_F(SettingsFiles, AFileThatCannotBeParsedIsReportedWithItsLineAndLeftAlone) {
    // The second line is wrong in each text: an open quote, a name that repeats `a` in another
    // case, and a byte that is not valid UTF-8.
    for (const QByteArray text : {"a = 1\nb = \"open\n", "a = 1\nA = 2\n", "a = 1\nb = \"\xb3\"\n"}) {
        file.write(text);
        EXPECT_THAT([&] { set("c", 1); }, testing::ThrowsMessage<Failure>(testing::HasSubstr("STD.MEM, wiersz 2")));
        EXPECT_FALSE(SettingsFile::move_aside_if_binary(file));
        EXPECT_EQ(file.read(), text);
    }
}

}  // namespace
}  // namespace vuk::test
