// The installer's commands, which make, fill and move whole sites.
#include "lib/maintenance/postgres_move.h"
#include "lib/maintenance/site_backup.h"
#include "lib/maintenance/structure_check.h"
#include "lib/maintenance/table_transfer.h"
#include "lib/presence.h"
#include "platform/base/text.h"
#include "sample/sample_site.h"
#include "shell/commands/command.h"

namespace vuk::shell {

namespace {

using namespace maintenance;

QString schema_prefix(Call& call) { return call.arguments.option("--schema-prefix").value_or(QString()); }

// The caller has to keep the lock in a local variable until its work is done. A null lock means
// that the claim failed, and becomes a Refusal here, so callers never go on without one.
std::unique_ptr<db::Lock> require_sole_use(Context& ctx) {
    std::unique_ptr<db::Lock> lock = claim_sole_use(ctx);
    if (!lock) throw Refusal(data_in_use);
    return lock;
}

// A table that is missing from the container, or has no entered rows, is no obstacle. The others
// are all collected first, so that a single refusal names every one of them.
void require_unused(const db::Container& container, const std::vector<const db::TableDef*>& tables) {
    QStringList in_use;
    for (const db::TableDef* table : tables) {
        if (container.has_table(table->name) && holds_entered_rows(container.table(*table))) in_use << table->name;
    }
    if (in_use.isEmpty()) return;
    throw Refusal("W tych tabelach są już dane: " + in_use.join(", ") + ". Aby je zastąpić, dodaj --replace.");
}

/// The data folder's own container; without one, the namesake of the old folder's.
ContainerPlace target_for(const Context& ctx, const Path& old_folder) {
    if (const std::optional<ContainerPlace> own = container_in(ctx.data_folder)) return *own;
    const std::optional<ContainerPlace> old = container_in(old_folder);
    if (!old) return {ctx.data_folder / "VUK.DBC"};
    // An old folder that holds `sklep.dbc` gives `SKLEP.DBC` in the data folder, with the family
    // of the old container.
    return {ctx.data_folder / old->file.name().toUpper(), old->family};
}

}  // namespace

QString new_site_command(Call& call) {
    const bool history = call.arguments.flag("--history");
    // Three outcomes: without the option no value, and the site gets no sample; a bare `--sample`
    // gives "1"; `--sample 3` gives "3".
    const std::optional<QString> scale = call.arguments.option("--sample", "1");
    // A braced list is evaluated from left to right, and both options are gone from the words
    // before the folder is read below.
    const SiteOptions site{call.arguments.option("--postgres").value_or(QString()), schema_prefix(call)};
    const Path root = call.path(call.arguments.next());
    call.arguments.finish();

    call.progress("Tworzę bazy danych...");
    // Refused before either way of making the site is entered, so nothing has been created yet.
    if (!scale && history) throw Refusal("--history działa tylko razem z --sample.");
    if (!scale) return "Folder danych: " + new_site(root, site).shown();
    const Path data = sample::new_sample_site(
        root, {.site = site, .scale = scale->toInt(), .history = history, .progress = call.progress});
    return "Folder danych: " + data.shown() + "\nLogin: " + sample::admin_login + ", hasło: " + sample::admin_password;
}

QString import_folder_command(Call& call) {
    Context& ctx = call.ctx;
    const bool replace = call.arguments.flag("--replace");
    const Path old_folder = call.path(call.arguments.next());
    call.arguments.finish();

    // The place settles two things: which file is filled, and which family's tables are looked for
    // in the old folder.
    const ContainerPlace place = target_for(ctx, old_folder);
    const std::vector<const db::TableDef*> tables = tables_in(old_folder, place.family);
    if (tables.empty()) {
        throw Refusal("W folderze " + old_folder.shown() + " nie ma plików .DBF z tabelami bazy " + place.file.name());
    }
    const bool is_ours = place.family == Family::Vuk;
    // A usable container is filled where it stands; otherwise one is built from the old folder.
    // Only the first way claims sole use, and only for the Vuk family, and only there is the check
    // for entered rows needed.
    if (is_usable_container(place.file)) {
        const std::unique_ptr<db::Lock> sole_use = is_ours ? require_sole_use(ctx) : nullptr;
        // Made while the lock is held, so that another copy of the program cannot enter rows
        // between this check and the loading.
        if (!replace) require_unused(ctx.db.open(place.file), tables);
        dod_bazy(ctx.db, place, old_folder, call.progress);
    } else {
        build_container(ctx, place, old_folder, call.progress);
        // Comes after the build, so a build that throws leaves no version recorded.
        if (is_ours) record_version(ctx);
    }
    return "Wczytane tabele: " + str(std::ssize(tables));
}

QString move_to_postgres_command(Call& call) {
    // Has to come before `next`, which would refuse if the option were typed ahead of the
    // connection.
    const QString prefix = schema_prefix(call);
    const SiteOptions server{call.arguments.next(), prefix};
    call.arguments.finish();

    // Held until the function returns, so it covers the whole move.
    const std::unique_ptr<db::Lock> sole_use = require_sole_use(call.ctx);
    QStringList lines{"Przeniesione bazy (pliki SQLite zachowano obok, z końcówką .OLD):"};
    for (const Path& file : move_to_postgres(call.ctx, server, call.progress)) lines << file.shown();
    return lines.join(u'\n');
}

QString backup_command(Call& call) {
    const Path target = call.path(call.arguments.next());
    call.arguments.finish();

    // No sole use is claimed here, unlike for the move or a restore, so others may go on working
    // while the copy is made.
    const SiteBackup backup = back_up_site(call.ctx, target, call.progress);
    QStringList lines{"Skopiowane foldery:"};
    for (const Path& folder : backup.folders) lines << folder.shown();
    // Databases on the server are not among the copied folders; without this list the user could
    // take the backup for a full one.
    if (!backup.on_server.empty()) {
        lines << "Tych baz kopia nie obejmuje, bo są na serwerze PostgreSQL; zapisz je programem pg_dump:";
        for (const Path& file : backup.on_server) lines << file.shown();
    }
    return lines.join(u'\n');
}

QString restore_command(Call& call) {
    const Path backup = call.path(call.arguments.next());
    call.arguments.finish();

    // Into a data folder that has lost its container there is nothing to keep others out of.
    const bool has_data = (call.ctx.data_folder / "VUK.DBC").is_file();
    // Claimed before `restore_site` replaces anything, so a program still at work on the data
    // brings a Refusal while all is as it was. Without the container file the pointer stays null
    // and the restore goes ahead.
    const std::unique_ptr<db::Lock> sole_use = has_data ? require_sole_use(call.ctx) : nullptr;
    const std::vector<Path> old_copies = restore_site(call.ctx, backup, call.progress);
    QStringList lines{"Dane przywrócono."};
    // Restoring where nothing was replaced leaves this list empty, and the heading is left out
    // with it.
    if (!old_copies.empty()) lines << "Zastąpione bazy zachowano obok:";
    for (const Path& file : old_copies) lines << file.shown();
    return lines.join(u'\n');
}

}  // namespace vuk::shell
