// A settings file by itself: read, given a new value, saved and read back, which must give that value.

#include "fuzz/kit/fuzzing.h"
#include "platform/base/settings_file.h"

namespace vuk::fuzz {

void read(const QByteArray& bytes) {
    const Path file = scratch_file("STD.MEM", bytes);
    // The copy goes, or every later input would look through all the earlier ones for a free name.
    if (const auto aside = SettingsFile::move_aside_if_binary(file)) return aside->remove();
    const Value value = QString::fromUtf8(bytes.left(40));
    SettingsFile::update(file, [&](SettingsFile& contents) { contents.set("fuzz_value", value); });
    if (SettingsFile::read(file).find("fuzz_value") != value) throw Failure(Fault::Internal, "lost on saving");
}

std::vector<QByteArray> seeds() {
    return {
        "# ours\r\nSTD_ILE = 2\nnote = \"\"\"\ntwo\nlines\"\"\"\nlist = [\n1,\n]\nrate = 1.10 # z\xc5\x82\n\n[extra]\nx = 1",
        "a = 1\nb = \"open\n",
        "a = 1\nA = 2\n",
        "a = 1\nb = \"\xb3\"\n",
        "path = 'c:\\tebral'\nday = 2026-03-16\nmoment = 2026-03-16T10:00:00\nflag = true\nsum = -12.50\n",
        QByteArray("\x1b\x00\x00\x00STD_ILE\x00N\x00\x00\x00\x08\x00", 16)};
}

}  // namespace vuk::fuzz
