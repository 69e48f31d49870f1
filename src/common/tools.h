// The dialogs that only the start-up and the start menu open.
#pragma once

#include "lib/context.h"

namespace vuk::common {

/// The user administration, behind the general password. `system` follows the caption, and its first three
/// characters head the printed list in place of the program's code.
void sys_kody(Context& ctx, const QString& system);
inline void sys_kody(Context& ctx) { sys_kody(ctx, {}); }
/// The workstation's printer list.
void ustaw_druk(Context& ctx);

/// The biorhythm chart, and two people's affinity.
void game1(Context& ctx);
void game2(Context& ctx);

/// Asks for the firm's lines and the general password, and saves them.
void ask_installation_data(Context& ctx);

/// The about box; modeless.
void sys_info(Context& ctx);

/// `sys_dir` as WIN_VUK.MEM in the start folder has it; "" when no data folder has been chosen.
QString saved_data_folder(const Path& start_folder);
/// Asks for the data folder and saves the answer in that file; false when the user gave up. The field shows `in_use`
/// when it is given, else the saved folder, else the start folder's "dane".
bool get_sys_dir(os::Desktop& desktop, const Path& start_folder, const QString& in_use = {});
void save_data_folder(const Path& start_folder, const QString& folder);

}  // namespace vuk::common
