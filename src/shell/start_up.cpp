#include "shell/start_up.h"

#include <QDebug>
#include <QKeyEvent>

#include "common/tools.h"
#include "lib/program.h"
#include "lib/settings/loading.h"
#include "platform/base/text.h"
#include "platform/ui/action.h"
#include "platform/ui/form.h"
#include "platform/ui/messages.h"
#include "screens/common.h"
#include "shell/artwork.h"
#include "shell/error_handler.h"
#include "shell/launchers.h"
#include "shell/maintenance/check_sys.h"
#include "shell/start_menu.h"

namespace vuk::shell {

namespace {

/// A moment's wait that any key cuts short. It shows nothing but a window of one pixel, without a frame, which takes
/// the keyboard.
class KeyPause : public ui::Form {
public:
    explicit KeyPause(std::chrono::milliseconds longest) : Form("pauza", "") {
        without_title_bar();
        setFocusPolicy(Qt::StrongFocus);
        setFixedSize(1, 1);
        timer([this] { accept(); }).once(longest);
    }

private:
    void keyPressEvent(QKeyEvent*) override { accept(); }
};

}  // namespace

QString starting_caption(const InstallationSettings& firm) {
    const QString office = firm.is_accounting_office() ? " biuro rachunkowe" : "";
    const QString lines =
        QStringList{firm.line_adr1.trimmed(), firm.line_adr2.trimmed(), firm.line_adr3.trimmed()}.join(u' ');
    return "(" + ap_name + " " + ap_ver + office + ") (" + lines + ")";
}

Path settle_data_folder(os::Desktop& desktop, const Path& start_folder, const Path& drives) {
    if (common::saved_data_folder(start_folder).isEmpty()) common::get_sys_dir(desktop, start_folder);
    const QString sys_dir = common::saved_data_folder(start_folder);
    if (sys_dir.isEmpty()) throw Refusal("Wcisnij ENTER...", "Niezdefiniowany folder podstawowy systemu WIN_VUK");
    try {
        return start_folder.resolve(sys_dir, drives).make_folder();
    } catch (const Failure& failure) {
        // Only a running program lets the user change the folder, so he is asked here.
        ui::say(failure.message(), "Nie mogę użyć foldera danych...");
    }
    common::get_sys_dir(desktop, start_folder);
    if (common::saved_data_folder(start_folder) == sys_dir) return start_folder.resolve(sys_dir, drives).make_folder();
    return settle_data_folder(desktop, start_folder, drives);
}

void start_up(Context& ctx, const QString& auts) {
    ui::set_failure_handler([&ctx](const Failure& failure) { P_ErrHandle(ctx, failure); });
    ask_when_read_only(ctx);
    ctx.notify = [](const Message& message) { ui::say(message); };
    const QString start_switch = auts.toUpper();
    const bool is_unattended = QStringList{"C", "T", "T1", "I"}.contains(start_switch);

    const bool has_container = (ctx.data_folder / "VUK.DBC").is_file();
    // The splash stands beside the rest of the start, which does not wait for it.
    if (has_container && (!is_unattended || start_switch == "T1")) starter(ctx);
    // A start that cannot go on says why, and nothing may stand in front of that.
    auto not_started = qScopeGuard([&] { close_splash(ctx); });
    ctx.path("c:\\temp").make_folder();
    // Nobody may be there to answer in the unattended modes, so what was passed over goes to the log.
    // The showroom's program may be writing its client classes as this one starts.
    const auto pause = [] { KeyPause(1s).run(); };
    if (const QStringList passed_over = load_settings(ctx, pause); !passed_over.isEmpty()) {
        const Message note = passed_over_settings(passed_over);
        if (is_unattended) {
            qWarning().noquote() << note.title + ": " + QString(note.text).replace(u'\r', u'\n');
        } else {
            ui::say(note);
        }
    }
    // The frame is not there yet, so the captions it takes before the start menu's stand as notices until it opens:
    // the firm lines' once the settings are read, then the test of the data.
    ui::notice(starting_caption(ctx.settings.installation), 0ms);
    if (!is_unattended && is_blank(ctx.settings.installation.line_haslo.stored)) common::ask_installation_data(ctx);
    ui::notice("Testowanie systemu - C Z E K A J ...", 0ms);
    if (!has_container) ui::say("Skorzystaj z opcji 'weryfikacja struktur", "UWAGA");
    ui::clear_notice();
    for (const char* folder : {"doks", "dokument", "zam_jaq", "pic"}) ctx.path(folder).make_folder();
    open_start_menu(ctx);
    not_started.dismiss();
}

void run_start_switch(Context& ctx, const QString& auts) {
    const QString start_switch = auts.toUpper();
    if (start_switch == "C") vuk_c(ctx, "C");
    if (start_switch == "T") vuk_t(ctx, "T");
    if (start_switch == "T1") vuk_t(ctx, "TM");
    if (start_switch == "I") {
        const auto end = qScopeGuard([&] { screens::quit_program(ctx); });
        check_sys(ctx, Tool::ReindexUnasked);
    }
}

}  // namespace vuk::shell
