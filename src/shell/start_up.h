// What the program does between main() and the first event.
#pragma once

#include "lib/context.h"

namespace vuk::shell {

/// The data folder that the start folder's WIN_VUK.MEM names, asked for at the first start and made when it is missing.
/// A Refusal when none is chosen.
Path settle_data_folder(os::Desktop& desktop, const Path& start_folder, const Path& drives);

/// "(Tebral-VUK v.2.62p) (firm lines)", with " biuro rachunkowe" after the version for an accounting office: the
/// frame's caption from the loading of the settings until the start menu gives it its own.
QString starting_caption(const InstallationSettings& firm);

/// Installs the error handler, loads the settings and opens the start menu. When it throws, the program cannot run.
void start_up(Context& ctx, const QString& auts);

/// What the start switch asks for, in either letter case: "C" the terminal, "T" the wall board, "T1" the wall board on
/// the whole screen, "I" re-indexing and then the end. Anything else leaves the user at the start menu.
void run_start_switch(Context& ctx, const QString& auts);

}  // namespace vuk::shell
