/*
 * Brings up a working mode by opening its tables under a wait notice and then showing its window.
 * The full program first passes the version check and needs a logged-in user; the terminal and the
 * board go straight to their tables. A mode whose window is already open skips the opening of
 * tables.
 */
#include "shell/launchers.h"

#include "lib/open_tables.h"
#include "lib/settings/loading.h"
#include "lib/warehouse.h"
#include "platform/ui/form.h"
#include "platform/ui/messages.h"
#include "screens/common.h"
#include "screens/mainwin.h"
#include "screens/schedule.h"
#include "screens/worktime.h"
#include "shell/start_menu.h"

namespace vuk::shell {

namespace {

// The notice lives as long as this call, so it is gone before the mode's window is shown.
void open_tables(Context& ctx, Opening (*open)(Context&), const QString& notice) {
    const ui::WaitNotice wait(notice);
    open(ctx).require();
}

/// The program works without its siblings, so they are only looked for.
void look_for_siblings(const Context& ctx) {
    ui::WaitNotice wait("Inicjowanie systemu JAQ, czekaj...");
    open_jaq(ctx);
    wait.set_text("Inicjowanie systemu HOX, czekaj...");
    find_warehouse(ctx);
}

}  // namespace

void main_vuk(Context& ctx) {
    if (screens::main_window_is_open(ctx)) {
        // Chosen again, the program offers its end of work rather than a second window.
        screens::main_window(ctx);
        if (auto* window = ui::find_window<ui::Form>([](const ui::Form& form) { return form.objectName() == "main"; }))
            window->focus("bt_end");
        return;
    }
    if (!screens::check_ver(ctx)) return;
    // A login made in the schedule is taken over while the schedule is open. Otherwise the user is
    // asked, even when somebody is still logged in.
    if (!screens::schedule_is_open(ctx) || !ctx.user.logged_in) screens::get_user(ctx);
    if (!ctx.user.logged_in) return screens::quit_program(ctx);

    // The station comes from the user, so this has to wait for the login.
    ctx.glob_ser = ctx.user.default_station();
    caption_for_the_full_program();
    load_document_headers(ctx);
    open_tables(ctx, open_all, "Inicjowanie systemu VUK, czekaj...");
    look_for_siblings(ctx);
    screens::main_window(ctx);
}

void vuk_c(Context& ctx, const QString& auts) {
    if (screens::terminal_is_open(ctx)) return screens::vuk_c(ctx, auts);
    open_tables(ctx, ctx.flags().terminal_with_schedules() ? open_all : open_czas,
                "Inicjowanie modułu rejestracji czasu obsługi, czekaj...");
    screens::vuk_c(ctx, auts);
}

void vuk_t(Context& ctx, const QString& auts) {
    // An open board only comes to the front.
    if (!ui::find_window<ui::Form>([](const ui::Form& form) { return form.objectName() == "vuk_t"; }))
        open_tables(ctx, open_all, "Inicjowanie modułu grafika dla klientów, czekaj...");
    screens::vuk_t(ctx, auts);
}

}  // namespace vuk::shell
