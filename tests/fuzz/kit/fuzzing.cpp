#include "fuzz/kit/fuzzing.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "lib/login.h"
#include "lib/new_site.h"
#include "lib/settings/loading.h"
#include "platform/os/secrets.h"
#include "schema/vuk/kody.h"

namespace vuk::fuzz {

namespace {

void write_seeds(const QString& folder) {
    const Path target = Path(folder).make_folder();
    int number = 0;
    for (const QByteArray& seed : seeds()) (target / QString("seed%1").arg(++number, 3, 10, QChar(u'0'))).write(seed);
    std::printf("%d seeds in %s\n", number, qPrintable(folder));
}

std::unique_ptr<Context> make_site() {
    const Path root = (scratch() / "site").make_folder();
    const Path machine = (scratch() / "machine").make_folder();
    (machine / "drives/c").make_folder();
    auto ctx =
        std::make_unique<Context>(Folders{new_site(root), (machine / "program").make_folder(), machine / "drives"});
    ctx->clock.set(DateTime(Date(2026, 3, 16), 10, 0));
    load_settings(*ctx);
    Kody admin;
    admin.kod = "ADM";
    admin.imie = "Adam";
    admin.nazwisko = "Nowak";
    admin.pasword = os::password_digest("ADMIN", os::WorkFactor::Cheap);
    admin.acc_mod = "ADSZKLBMRGO";
    admin.nr_prac = admin.nr_dor = admin.kasa = 1;
    ctx->write([&](db::Tx& tx) { tx.insert(ctx->table<Kody>(), admin); });
    log_in(*ctx, admin);
    return ctx;
}

}  // namespace

std::vector<QByteArray> files_of(const QByteArray& bytes, int count) {
    std::vector<QByteArray> files;
    qsizetype from = 0;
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
    for (const QByteArray& file : files) all += (all.isEmpty() && &file == &files.front() ? "" : file_break) + file;
    return all;
}

Path scratch() {
    static QTemporaryDir folder(QDir::tempPath() + "/vuk_fuzz_XXXXXX");
    return Path(folder.path());
}

Path scratch_file(const QString& name, const QByteArray& bytes) {
    const Path file = scratch() / name;
    file.write(bytes);
    return file;
}

Context& site() {
    static const std::unique_ptr<Context> ctx = make_site();
    return *ctx;
}

}  // namespace vuk::fuzz

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QCoreApplication application(*argc, *argv);
    if (const char* folder = std::getenv("VUK_FUZZ_SEEDS")) {
        vuk::fuzz::write_seeds(QString::fromLocal8Bit(folder));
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
