#include "dealer/rules/tool_link.h"

#include "platform/base/code_page.h"
#include "platform/base/text.h"
#include "platform/os/programs.h"

namespace vuk::dealer {

namespace {

std::optional<QString> read_text(const Path& file) {
    try {
        return decode(file.read());
    } catch (const Failure&) {
        return std::nullopt;  // the tool is still writing it; the next look takes it
    }
}

void erase(const Path& file) {
    try {
        file.remove();
    } catch (const Failure&) {
        // Held by the tool for a moment longer; it is read again and erased at the next look.
    }
}

}  // namespace

Path exchange_folder(const Context& ctx) { return ctx.path(ctx.user.has_folder) / "epc_wis"; }

QueryFiles query_files(const Context& ctx, Tool tool, int order) {
    const Path folder = exchange_folder(ctx);
    const QString number = strzero(order, 6);
    if (tool == Tool::LabourTimes)
        return {folder / ("ww" + number + ".txt"), folder / ("we" + number + ".txt"), ctx.path(ctx.user.has_downw),
                "jobord*.txt"};
    return {folder / ("ew" + number + ".txt"), folder / ("ee" + number + ".txt"), ctx.path(ctx.user.has_down), "*.xfr"};
}

os::Command tool_command(const Context& ctx, Tool tool, const QString& vin, const QueryFiles& files) {
    const QString folder = ctx.settings.wis.wis_pth.trimmed();
    const Path program = folder.isEmpty() ? Path("ewanapi.exe") : ctx.path(folder) / "ewanapi.exe";
    const QString login = ctx.user.has_wis_user.trimmed();
    const QString password = ctx.user.has_wis_pass.trimmed();
    QStringList arguments;
    if (tool == Tool::LabourTimes) {
        arguments << "-ASRA"
                  << "-WMC" << vin.mid(0, 3) << "-T" << vin.mid(3, 6) << "-L" << vin.mid(9, 2) << "-P" << vin.mid(11, 6)
                  << "-D" << files.answer.native() << "-err" << files.error.native() << "-application"
                  << "WIS-Net";
    } else {
        arguments << "-V" << vin << "-S" << files.answer.native() << "-err" << files.error.native() << "-application"
                  << "EPC-Net";
    }
    // The tool takes its password on the command line and no other way.
    arguments << "-userid" << login << "-userpwd" << password;
    return {program, arguments};
}

bool ask_tool(Context& ctx, Tool tool, const QString& vin, const QueryFiles& files) {
    try {
        files.answer.parent().make_folder();
    } catch (const Failure&) {
        return false;
    }
    return ctx.programs().start(tool_command(ctx, tool, vin, files));
}

ToolAnswer look_for_answer(const QueryFiles& files, const QString& vin) {
    if (files.answer.is_file()) {
        auto text = read_text(files.answer);
        if (!text) return {};
        return {std::move(text), {files.answer}};
    }
    if (files.error.is_file()) return {std::nullopt, {files.error}};
    const QString wanted = vin.trimmed();
    if (wanted.size() != 17 || !files.fallback_folder.is_folder()) return {};
    ToolAnswer found;
    for (const Path& file : files.fallback_folder.files(files.fallback_mask)) {
        auto text = read_text(file);
        if (!text || !text->contains(wanted)) continue;
        found.text = std::move(text);
        found.handled.push_back(file);
    }
    return found;
}

void erase_handled(const std::vector<Path>& files) {
    for (const Path& file : files) erase(file);
}

}  // namespace vuk::dealer
