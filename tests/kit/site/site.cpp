/*
 * Makes the sites that tests run on and starts workstations on them. A plain site is a recursive
 * copy of one original, while a PostgreSQL site goes through `build_site` each time. A workstation
 * then ties a context to the site's data, to a machine folder and to its fakes, loads the settings
 * and logs the administrator in.
 */
#include "kit/site/site.h"

#include <filesystem>

#include "lib/login.h"
#include "lib/new_site.h"
#include "lib/settings/loading.h"
#include "platform/os/secrets.h"
#include "schema/catalogue.h"
#include "schema/vuk/kody.h"

namespace vuk::test {

namespace {

// The password is digested in capitals, so "admin" is stored as the digest of "ADMIN". The cheap
// work factor keeps site building quick.
QString quick_digest(const QString& password) { return os::password_digest(password.toUpper(), os::WorkFactor::Cheap); }

void build_site(const Path& root, const SiteOptions& options) {
    // The context is local, so it is gone before the finished folder is copied.
    Context ctx({.data = new_site(root, options), .drives = root / "drives"});
    ctx.change_settings(&Settings::installation, [](InstallationSettings& firm) {
        firm.line_adr1 = "Serwis Testowy Sp. z o.o.";
        firm.line_adr2 = "00-950 Warszawa";
        firm.line_adr3 = "ul. Próbna 1";
        firm.line_haslo = {quick_digest(general_password)};
    });
    Kody admin;
    admin.kod = admin_login;
    admin.imie = "Adam";
    admin.nazwisko = "Nowak";
    admin.pasword = quick_digest(admin_password);
    admin.acc_mod = "ADSZKLBMRGO";
    admin.serwis = "12345678";
    admin.nr_prac = admin.nr_dor = admin.kasa = 1;
    admin.rabat_t = admin.rabat_u = 99;
    ctx.write([&](db::Tx& tx) { tx.insert(ctx.table<Kody>(), admin); });
}

Path empty_original() {
    static const TempFolder folder;
    // The comma builds the site first and then yields its path; as a static's initializer this
    // runs once.
    static const Path root = (build_site(folder.path(), {}), folder.path());
    return root;
}

}  // namespace

Site::Site() : Site(empty_original()) {}

Site::Site(const Path& original_root) {
    std::filesystem::copy(original_root.native().toStdU16String(), root().native().toStdU16String(),
                          std::filesystem::copy_options::recursive);
}

Site::Site(const OnPostgres& server) {
    // Twelve hexadecimal digits of a random UUID between "t" and "_" keep sites on one server
    // apart.
    build_site(root(), {server.conninfo, "t" + QUuid::createUuid().toString(QUuid::Id128).left(12) + "_"});
}

Path Site::data_folder() const { return site_data_folder(root()); }

Path Site::new_machine() const {
    const Path machine = folder_ / QString("machine%1").arg(++machines_);
    (machine / "program").make_folder();
    (machine / "drives/c").make_folder();
    return machine;
}

// `ctx` is declared after the fakes, so they exist before it gets their addresses and outlive it.
Workstation::Workstation(const Site& site, const Path& machine)
    : prints(site.data_folder()),
      ctx({site.data_folder(), machine / "program", machine / "drives"}, {&printers, &programs, &desktop, &prints}) {
    // Both callbacks capture `this`, so a workstation has to stay at its address.
    ctx.notify = [this](const Message& message) { notices.push_back(message); };
    ctx.pause = [this](std::chrono::milliseconds time) {
        pauses.push_back(time);
        if (during_pause) during_pause();
    };
    ctx.clock.set(test_moment);
    load_settings(ctx);
    log_in(ctx, ctx.table<Kody>().where(&Kody::kod, admin_login).require());
}

void Workstation::set_flag(int position, const QString& characters) {
    const QString row = with_flags(ctx.settings.std_.std_param, position, characters);
    ctx.change_settings(&Settings::std_, [&](StdSettings& firm) { firm.std_param = row; });
    ctx.settings.std_param_at_start = row;  // as if the site had the switch when the program started
}

// A table of neither family is looked for in slot 1's store.
db::AnyQuery Workstation::table_of(const db::TableDef& definition) const {
    if (belongs_to(Family::Vuk, definition)) return ctx.table(definition);
    if (belongs_to(Family::Jaq, definition)) return ctx.jaq().value().table(definition);
    return store().table(definition);
}

Workstation& SiteTest::second_workstation() {
    // Being a member of the fixture, it is destroyed before the site, which is held in a base.
    if (!second_) second_ = std::make_unique<Workstation>(site);
    return *second_;
}

}  // namespace vuk::test
