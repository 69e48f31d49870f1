// The site that the targets share, in a file of its own: a target that does without it links none of its code, and
// so runs faster.
#include "fuzz/kit/fuzzing.h"
#include "lib/login.h"
#include "lib/new_site.h"
#include "lib/settings/loading.h"
#include "platform/os/secrets.h"
#include "schema/vuk/kody.h"

namespace vuk::fuzz {

namespace {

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

Context& site() {
    static const std::unique_ptr<Context> ctx = make_site();
    return *ctx;
}

void undone_on_site(const std::function<void()>& work) {
    struct Undo {};
    try {
        site().write([&](db::Tx&) {
            work();
            throw Undo();
        });
    } catch (const Undo&) {
    }
}

}  // namespace vuk::fuzz
