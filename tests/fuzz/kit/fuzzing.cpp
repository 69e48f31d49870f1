/*
 * Drives a target's read() and seeds() from libFuzzer's two entry points, and cuts inputs into
 * files and places them on disk. Start-up comes once, before any input: it makes the Qt
 * application, cheapens digests and, when asked for seeds, writes them and ends the process. After
 * that each input goes through read(), and the expected exceptions stop here. scratch_file() uses
 * one folder for the whole run, so an equal name overwrites the earlier file.
 */
#include "fuzz/kit/fuzzing.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "platform/os/secrets.h"

namespace vuk::fuzz {

namespace {

void write_seeds(const QString& folder) {
    const Path target = Path(folder).make_folder();
    int number = 0;
    for (const QByteArray& seed : seeds()) (target / QString("seed%1").arg(++number, 3, 10, QChar(u'0'))).write(seed);
    std::printf("%d seeds in %s\n", number, qPrintable(folder));
}

}  // namespace

std::vector<QByteArray> files_of(const QByteArray& bytes, int count) {
    std::vector<QByteArray> files;
    qsizetype from = 0;
    // Only the first count - 1 breaks cut; later ones stay in the last file. Cutting "a", a break
    // and "b" into three gives "a", "b" and an empty file.
    while (int(files.size()) < count - 1) {
        const qsizetype at = bytes.indexOf(file_break, from);
        if (at < 0) break;
        files.push_back(bytes.mid(from, at - from));
        from = at + qsizetype(sizeof(file_break) - 1);
    }
    files.push_back(bytes.mid(from));
    files.resize(count);
    return files;
}

QByteArray joined(const std::vector<QByteArray>& files) {
    QByteArray all;
    // The first file is known by its address, so an empty first file still gets a break after it
    // and files_of() gives it back in its place.
    for (const QByteArray& file : files) all += (all.isEmpty() && &file == &files.front() ? "" : file_break) + file;
    return all;
}

Path scratch() {
    static QTemporaryDir folder(QDir::tempPath() + "/vuk_fuzz_XXXXXX");
    return Path(folder.path());
}

void put(const Path& file, const QByteArray& bytes) {
    QFile out(file.native());
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size()) {
        throw Failure(Fault::Internal, "Nie mogę zapisać pliku " + file.native());
    }
}

Path scratch_file(const QString& name, const QByteArray& bytes) {
    const Path file = scratch() / name;
    put(file, bytes);
    return file;
}

}  // namespace vuk::fuzz

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QCoreApplication application(*argc, *argv);
    // A reader that stores a password digests it; a full-strength digest would cost more than the rest of the input.
    vuk::os::make_every_digest_cheap();
    if (const char* folder = std::getenv("VUK_FUZZ_SEEDS")) {
        vuk::fuzz::write_seeds(QString::fromLocal8Bit(folder));
        // exit() still runs static destructors, so the scratch folder goes too.
        std::exit(0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        vuk::fuzz::read(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    } catch (const vuk::Failure& failure) {
        if (failure.fault == vuk::Fault::Internal) throw;
    } catch (const vuk::Refusal&) {
    }
    return 0;
}
