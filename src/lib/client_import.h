// Clients that other programs hand over as files in the import folder.
#pragma once

#include <functional>
#include <vector>

#include "lib/context.h"
#include "platform/base/failure.h"
#include "schema/hox/adresy.h"

namespace vuk {

/// Imports every waiting "*.KOV" and "?????.XML" file and gives it "$" for its last character. `notice` gets the text
/// of the wait notice before each file. A file that fails keeps its name for the next time and does not stop the
/// others; the result has a message for each.
[[nodiscard]] std::vector<Message> imp_kov(Context& ctx, const std::function<void(const QString&)>& notice = {});

/// Creates or updates the client of a tab-separated file's first record.
void czyt_kov(Context& ctx, const Path& file);
/// The same for a file with one XML element on each line.
void czyt_kox(Context& ctx, const Path& file);

/// The name lines of the one-off buyer of a warehouse document, on two lines; "" when he is not listed, and "brak..."
/// when `addresses` has no table. They are found by the document's register (its store), number and date.
QString fun_ktr_imp(const db::Table<hox::Adresy>& addresses, int register_number, int code, Date date);

}  // namespace vuk
