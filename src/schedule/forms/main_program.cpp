/*
 * Brings up the full program from the schedule, loading its headers, tables and warehouse unless
 * its main window is already open.
 */
#include "schedule/forms/main_program.h"

#include "lib/open_tables.h"
#include "lib/settings/loading.h"
#include "lib/warehouse.h"
#include "platform/ui/messages.h"
#include "screens/common.h"
#include "screens/mainwin.h"

namespace vuk::schedule {

void open_main_program(Context& ctx) {
    if (screens::main_window_is_open(ctx)) return screens::main_window(ctx);
    if (!screens::check_ver(ctx)) return;
    load_document_headers(ctx);
    {
        // The notice lives as long as this block, so it is gone before the main window opens.
        const ui::WaitNotice wait("Inicjowanie systemu VUK, czekaj...");
        open_all(ctx).require();
        open_jaq(ctx);
        find_warehouse(ctx);
    }
    screens::main_window(ctx);
}

}  // namespace vuk::schedule
