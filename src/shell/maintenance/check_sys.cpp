/*
 * Runs the maintenance tools that need the data to themselves, and then ends the program.
 * check_sys turns away while the main window or the schedule is open, lets go of the containers,
 * asks for the administrator and hands over to run_tool. The tools claim sole use and hold that
 * lock until their work is done. A Refusal leaves the program running, while a tool that has
 * finished or failed leads to its end. pack_dat shares the lock and the notice, but lets the
 * program go on.
 */
#include "shell/maintenance/check_sys.h"

#include "lib/maintenance/dbase_folder.h"
#include "lib/maintenance/structure_check.h"
#include "lib/presence.h"
#include "platform/db/maintenance.h"
#include "platform/ui/messages.h"
#include "screens/common.h"
#include "screens/mainwin.h"
#include "screens/schedule.h"
#include "shell/maintenance/import_dialog.h"

namespace vuk::shell {

namespace {

using namespace maintenance;

const QString close_windows_first = "Pozamykaj najpierw aktywne okna programu a potem spróbuj ponownie...";
const QString unavailable = "Operacja niedostępna";
const QString use_structure_check = "Skorzystaj z opcji 'weryfikacja struktur'";

// The work gets a callback that rewrites the notice's text. It refers to the local notice, so the
// work must not keep it after returning.
void with_notice(const QString& text, const std::function<void(const Progress&)>& work) {
    ui::WaitNotice wait(text);
    work([&](const QString& doing) { wait.set_text(doing); });
}

/// Null when there is no container yet, which nobody can have open.
std::unique_ptr<db::Lock> keep_others_out(Context& ctx) {
    // The two ways of failing get different words: a Failure keeps its own message, while a null
    // lock means that the data is in use and falls through to the advice at the end.
    try {
        if (!is_usable_container(ctx.data_folder / "VUK.DBC")) return nullptr;
        if (std::unique_ptr<db::Lock> lock = claim_sole_use(ctx)) return lock;
    } catch (const Failure& failure) {
        throw Refusal(failure.message(), unavailable);
    }
    throw Refusal(close_windows_first + "\n\n" + data_in_use, unavailable);
}

// Unlike keep_others_out, this refuses a missing container, as there would be nothing to index.
std::unique_ptr<db::Lock> open_for_reindexing(Context& ctx) {
    if (!(ctx.data_folder / "VUK.DBC").is_file()) throw Refusal(use_structure_check, "Ta opcja nie wystarczy - 1");
    // Stands for the case of a null lock; only a Failure replaces it with its own message.
    QString reason = data_in_use;
    try {
        if (std::unique_ptr<db::Lock> lock = claim_sole_use(ctx)) return lock;
    } catch (const Failure& failure) {
        reason = failure.message();
    }
    // Why the data would not open is told first, as a failed open tells it anywhere; the refusal keeps its words.
    ui::say(reason, unavailable);
    throw Refusal(use_structure_check, "Ta opcja niestety nie wystarczy - 2");
}

void run_reindexing(Context& ctx) {
    const std::unique_ptr<db::Lock> sole_use = open_for_reindexing(ctx);
    try {
        with_notice("Baza VUK", [&](const Progress& progress) { reindex(ctx, progress); });
    } catch (const Failure&) {
        ui::say(use_structure_check, "Ta opcja niestety nie wystarczyła");
    }
}

bool run_structure_check(Context& ctx, bool after_crash) {
    const std::unique_ptr<db::Lock> sole_use = keep_others_out(ctx);
    try {
        with_notice("Baza VUK", [&](const Progress& progress) {
            wer_struc(ctx, progress);
            // The clean-up after a crash follows wer_struc, and is not reached when that throws.
            if (!after_crash) return;
            remove_duplicate_orders(ctx);
            db::remove_spent_super_journals(ctx.data_folder);
        });
        return true;
    } catch (const Failure& failure) {
        const QString failed = "Weryfikacja struktury nie powiodła się.\n\n" + failure.message();
        // Only the server's administrator can mend these, and a new start of the program would change nothing.
        if (failure.fault == Fault::AccessDenied || failure.fault == Fault::ConnectionLost)
            throw Refusal(failed, "Błąd...");
        ui::say(failed, "Błąd...");
        // False keeps check_sys from announcing success, but the program still ends.
        return false;
    }
}

/// False when the tool failed, and has said so.
bool run_tool(Context& ctx, int option) {
    switch (option) {
        case Tool::Reindex:
        case Tool::ReindexUnasked: run_reindexing(ctx); return true;
        case Tool::Structure:
        case Tool::AfterCrash: return run_structure_check(ctx, option == Tool::AfterCrash);
        case Tool::OldVersionImport: {
            const std::unique_ptr<db::Lock> sole_use = keep_others_out(ctx);
            return imp_dat(ctx);
        }
        // An unknown option touches nothing and counts as done: with 5, check_sys would announce
        // the end of the operation and quit.
        default: return true;
    }
}

}  // namespace

void check_sys(Context& ctx, int option) {
    if (screens::main_window_is_open(ctx) || screens::schedule_is_open(ctx)) {
        return ui::say(close_windows_first, unavailable);
    }
    // Has to come before the claims of sole use, which the tools make further down.
    ctx.forget_containers();
    if (option != Tool::ReindexUnasked && !screens::has_og(ctx)) return;
    try {
        if (run_tool(ctx, option)) ui::say("Operacja zakończona, uruchom program ponownie...", "Gotowe...", 10s);
    } catch (const MissingDefinition& missing) {
        // Told here and then on to quit_program, whereas a Refusal returns before it.
        ui::say(missing.message);
    } catch (const Refusal& refusal) {
        return ui::say(refusal.message);
    }
    screens::quit_program(ctx);
}

void pack_dat(Context& ctx) {
    if (!ui::ask("Jesteś gotów? Nikt nie używa programu ani jego danych oprócz Ciebie?", "Pytanie...")) return;
    // Neither a Refusal nor a Failure is caught in this function, so both reach the caller.
    const std::unique_ptr<db::Lock> sole_use = keep_others_out(ctx);
    with_notice("Poczekaj chwilę, bo jeśli nikt inny nie korzysta z programu to zrobię trochę porządku",
                [&](const Progress& progress) { pack_tables(ctx, progress); });
}

}  // namespace vuk::shell
