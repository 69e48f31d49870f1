// When the settings files are read. A file that cannot be parsed is a Failure that names its line, and is left alone.
#pragma once

#include "lib/context.h"

namespace vuk {

/// The common defaults, which the start-up sets before any settings group: the VAT rates in force by today's date (or
/// by LANG.GER), today, every value's default, the installation data, and VERSION.MEM, SCR.MEM and KONTO.MEM read
/// when present and TAB_KUR.MEM written when missing. Returns what it passed over, as load_settings does.
QStringList comm_ini(Context& ctx);

/// At start-up: comm_ini, then every group from its defaults and its file. Missing files of the groups
/// that are Loading::Created are written. A value that cannot be read as its setting's kind (`std_ile = "dwa"`) stops
/// nothing: the setting keeps its default, the file stays as it is, and the value is returned as "file: key = value"
/// for the caller to tell once. Later reads tell of such values themselves, through Context::notify. `pause` runs just
/// before the client classes are looked for in the vehicle-sales program's folder.
QStringList load_settings(Context& ctx, const std::function<void()>& pause = {});

/// What tells of the values that load_settings passed over.
Message passed_over_settings(const QStringList& passed_over);

/// At every login: the user's own FISK.MEM, WUB.MEM and LOGO.MEM win over the shared values.
void load_user_settings(Context& ctx);

/// At the full program's start, after the login: the document headers of info_d.mem, the user's own station switches,
/// and WUB.MEM.
void load_document_headers(Context& ctx);

}  // namespace vuk
