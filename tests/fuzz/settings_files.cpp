// Settings files read into a group of the site's settings, the first byte picking which, old binary files included.

#include <QScopeGuard>

#include "fuzz/kit/fuzzing.h"
#include "platform/base/settings_file.h"

namespace vuk::fuzz {

namespace {

const GroupFile* const groups[] = {&InstallationSettings::file, &VukSettings::file, &StdSettings::file,
                                   &ZdrkSettings::file,         &GrfSettings::file, &FrstSettings::file};

}  // namespace

void read(const QByteArray& bytes) {
    if (bytes.isEmpty()) return;
    const QByteArray file = bytes.mid(1);
    Context& ctx = site();
    const GroupFile& group = *groups[quint8(bytes[0]) % std::size(groups)];
    const Path target = ctx.data_folder / group.name;
    target.write(file);
    // An old binary file is moved aside under the first free name; removing it keeps that name free for the next.
    const auto cleanup = qScopeGuard([&] { Path(target.native() + ".OLD").remove(); });
    try {
        ctx.reread_group(group);
    } catch (const Failure& failure) {
        if (failure.fault != Fault::BadFile) throw;
    }
}

std::vector<QByteArray> seeds() {
    Context& ctx = site();
    std::vector<QByteArray> all;
    for (std::size_t at = 0; at < std::size(groups); ++at) {
        const Path file = ctx.data_folder / groups[at]->name;
        all.push_back(char(at) + (file.is_file() ? file.read() : QByteArray("a = 1\n")));
    }
    all.push_back(
        "\x02\xef\xbb\xbf# ours\r\nSTD_ILE = 2\nnote = \"\"\"\ntwo\nlines\"\"\"\nlist = [\n1,\n]\n"
        "rate = 1.10 # z\xc5\x82\n\n[extra]\nx = 1");
    all.push_back(
        "\x02"
        "a = 1\nb = \"open\n");
    all.push_back(QByteArray("\x01\x1b\x00\x00\x00STD_ILE\x00N\x00\x00\x00\x08\x00", 17));
    return all;
}

}  // namespace vuk::fuzz
