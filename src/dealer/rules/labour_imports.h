// Loading the maker's labour-time files: into the workshop's own catalogue, or as the maker's catalogue itself.
// Each table is replaced in one write, so a bad line or an empty file leaves that table as it was.
#pragma once

#include <functional>

#include "lib/context.h"

namespace vuk::dealer {

/// Told the share of the work done, in percent.
using ProgressReport = std::function<void(int percent)>;

/// Refuses a file without a line, which would empty a table that the workshop reads.
[[noreturn]] void refuse_empty(const Path& file);
/// Refuses a line that holds a control character, since the file is then not the text it should be; the refusal
/// names the line's number and the file.
void check_line(const Path& file, int number, const QString& line);

/// "P", "M" or "X" for none.
QString import_standard(const QString& typed);

/// The three files of operation times, texts and model codes, merged into the operations, their pricing and the
/// model types.
void import_catalogue_files(Context& ctx, const Path& folder, const ProgressReport& progress = {});
/// The maker's model designations, labour times and standard texts, which replace their tables one after another.
void import_maker_times(Context& ctx, const Path& folder, const ProgressReport& progress = {});

/// Told the share of the work done and the package being read.
using PackageProgress = std::function<void(int percent, const QString& package)>;
/// The service packages of "mbpak.txt" replace the table of packages; gives their number.
int import_packages(Context& ctx, const Path& folder, const PackageProgress& progress = {});

}  // namespace vuk::dealer
