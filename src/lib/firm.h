// Library routines that answer from the installation's own settings: its name, its language and its working dates.
#pragma once

#include "lib/context.h"

namespace vuk {

/// The firm's name and address on one line, for the head of a print.
QString firm_header(const Context& ctx);

/// Whether the data folder has the file LANG.GER, which makes the documents German.
bool has_german_documents(const Context& ctx);
/// The amount in Polish words, or in German digits where the documents are German.
QString slownie(const Context& ctx, Decimal amount, const QString& currency = "ZL ");

/// The program's date: the day on which it was started.
Date sdate(const Context& ctx);
/// Whether operations may still be recorded on `date`, by `rtc_min_dat`.
bool is_dat_ok(const Context& ctx, Date date);
/// Refuses a date on which they may not.
void require_dat_ok(const Context& ctx, Date date);

}  // namespace vuk
