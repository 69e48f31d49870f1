// What the main window says about the installation, and its entries in the work log.
#pragma once

#include "lib/context.h"

namespace vuk::mainwin {

QString window_caption(const Context& ctx);
QString clock_text(DateTime now);
/// What the clock says before its first tick: the day alone, its time only with the tick.
QString opening_clock_text(Date today);

struct StatusLine {
    QString folder;
    QString fiscal_printer;
    QString oil_dispensers;
    QString scanner_log;
};
/// It looks at files, so it is read when the window comes to the front.
StatusLine read_status_line(const Context& ctx);

enum class WorkEvent { Opened, Closed };
/// A log that cannot be written stops nobody's work.
void log_work(Context& ctx, WorkEvent event, const QString& login);

}  // namespace vuk::mainwin
