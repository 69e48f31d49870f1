// The maker's dealer tools: the command that asks one of them about a VIN, and the files that bring the answer back.
// The tool is an outside program that is started and never waited for; it leaves its answer or its error in the
// user's exchange folder, and the query forms look for them once a second.
#pragma once

#include "lib/context.h"
#include "platform/os/programs.h"

namespace vuk::dealer {

enum class Tool {
    LabourTimes,  ///< the workshop information tool with its labour times
    Parts,        ///< the parts catalogue
};

/// The answers are awaited this long after the user's last action.
inline constexpr std::chrono::seconds longest_wait{600};

struct QueryFiles {
    Path answer;
    Path error;
    /// Where the tools leave what the user exported from them by hand, and which of those files to read.
    Path fallback_folder;
    QString fallback_mask;
};

/// "epc_wis" in the user's own folder.
Path exchange_folder(const Context& ctx);
QueryFiles query_files(const Context& ctx, Tool tool, int order);

/// The program with each value as one argument, so that no value can change what is run.
os::Command tool_command(const Context& ctx, Tool tool, const QString& vin, const QueryFiles& files);
/// Starts the tool. False when the exchange folder cannot be made or the program would not start.
bool ask_tool(Context& ctx, Tool tool, const QString& vin, const QueryFiles& files);

struct ToolAnswer {
    /// Of the answer file, else of the last fallback file that names the VIN; nothing when no answer has come.
    std::optional<QString> text;
    /// The files read, the error file among them, which are to be erased a moment later.
    std::vector<Path> handled;
};
/// Looks for the tool's answer; an error file is handled without a word.
ToolAnswer look_for_answer(const QueryFiles& files, const QString& vin);
/// Erases them; one that the tool still holds is erased at the next look.
void erase_handled(const std::vector<Path>& files);

}  // namespace vuk::dealer
