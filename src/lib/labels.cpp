/*
 * Prints a label file by running an outside program on it and waiting without a time limit.
 */
#include "lib/labels.h"

#include "lib/context.h"
#include "lib/printer_list.h"
#include "platform/base/text.h"
#include "platform/os/programs.h"

namespace vuk {

bool dymo_lab_dr(Context& context, const LabelPrinter& printer, const QString& label_type, const Path& file) {
    const Path program = context.path(printer.std_lab_pth) / "QZ_LAB_PRINT.EXE";
    const QString name =
        is_blank(printer.std_lab_drk) ? ask_druk(context, PrintSlot::Labels, true) : printer.std_lab_drk;
    const os::Command command{program, {label_type, file.native(), name.trimmed()}};
    const bool printed = program.is_file() && context.programs().run(command, os::no_time_limit).succeeded();
    // Must follow the run, since the program reads this file. It is deleted after a failure too,
    // so another attempt needs a new one.
    file.remove();
    return printed;
}

}  // namespace vuk
