// The program: win_vuk [C | T | T1 | I]. The folder that it is started in keeps WIN_VUK.MEM, which names the data
// folder.
#include <QApplication>
#include <QDir>

#include "lib/program.h"
#include "platform/base/path.h"
#include "platform/os/desktop.h"
#include "platform/os/printers.h"
#include "platform/os/programs.h"
#include "platform/report/print_service.h"
#include "platform/ui/ending.h"
#include "platform/ui/form.h"
#include "platform/ui/theme.h"
#include "shell/artwork.h"
#include "shell/drives.h"
#include "shell/start_up.h"

using namespace vuk;

namespace {

// The Context gets bare pointers to the services, so they are created before it and, as locals,
// destroyed after it.
int work(const Folders& folders, os::Desktop& desktop, const QString& auts) {
    const auto printers = os::system_printers();
    const auto programs = os::system_programs();
    const auto prints = report::make_print_service(folders.data);
    Context ctx(folders, {printers.get(), programs.get(), &desktop, prints.get()});

    const bool started = ui::run_action(nullptr, [&] { shell::start_up(ctx, auts); });
    if (started) ui::run_action(nullptr, [&] { shell::run_start_switch(ctx, auts); });
    // An exit() called before exec() has no effect, so an end that came during the start has to be
    // noticed here.
    if (started && !ui::program_has_ended()) QApplication::exec();

    // The windows hold the Context, so they go first.
    while (!ui::modeless_windows().empty()) delete ui::modeless_windows().back();
    ui::set_failure_handler(nullptr);
    set_read_only_handler(nullptr);
    return started ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    QApplication::setApplicationName(ap_name);
    QApplication::setWindowIcon(shell::program_icon());
    // The end comes through the callback given to begin_program, not from the closing of a window.
    QApplication::setQuitOnLastWindowClosed(false);
    ui::apply_theme();
    ui::begin_program([] { QApplication::exit(); });

    const auto desktop = os::system_desktop();
    Folders folders{.program = Path(QDir::currentPath()), .drives = shell::users_drives()};
    // Settled last, as it depends on the other two folders; a failure here ends the program before
    // any Context exists.
    const auto settle = [&] { folders.data = shell::settle_data_folder(*desktop, folders.program, folders.drives); };
    if (!ui::run_action(nullptr, settle)) return EXIT_FAILURE;
    // value(1) gives an empty string when no switch was passed.
    return work(folders, *desktop, QApplication::arguments().value(1));
}
