// The structure tools of the start menu: re-indexing, the structure check and the import of the old version's data.
#pragma once

namespace vuk {
class Context;
}

namespace vuk::shell {

/// The options of `check_sys`.
namespace Tool {
inline constexpr int Reindex = 1;
inline constexpr int Structure = 2;
inline constexpr int AfterCrash = 3;  ///< the structure check, then duplicate order numbers are removed
inline constexpr int OldVersionImport = 4;
inline constexpr int ReindexUnasked = 11;  ///< the start switch "I": no administrator prompt
}  // namespace Tool

/// Runs one of the tools and then ends the program. When the tool is refused or the administrator is not confirmed,
/// nothing is touched and the program goes on. It shows its refusals and failures itself.
void check_sys(Context& ctx, int option);

/// After a question, erases the deleted rows of every table. No menu offers it.
void pack_dat(Context& ctx);

}  // namespace vuk::shell
