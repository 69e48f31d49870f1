// The command that shows and changes settings by their keys.
#include "lib/settings/by_name.h"
#include "lib/settings/members.h"
#include "shell/commands/command.h"

namespace vuk::shell {

namespace {

/// The administrator prompt takes no more.
constexpr int general_password_length = 4;

QString list_files() {
    Settings blank;
    std::vector<QStringList> lines;
    for (const GroupEntry& group : all_groups()) lines.push_back({group.file.name, group.members(blank).note});
    return text_table(lines);
}

/// `name` is a key, a mask of keys, or a whole file.
QString get(const Context& ctx, const QString& name) {
    const std::vector<NamedSetting> found = find_settings(ctx, name);
    if (found.empty()) throw Refusal("Nie ma takiego ustawienia: " + name);
    if (found.front().key == name.toLower()) return found.front().value;
    std::vector<QStringList> lines;
    for (const NamedSetting& setting : found) lines.push_back({setting.key, setting.value});
    return text_table(lines);
}

QString set(Context& ctx, const QString& key, const QString& value) {
    if (key.toLower() == "line_haslo" && value.trimmed().size() != general_password_length) {
        throw Refusal("Hasło ogólne musi mieć 4 znaki.");
    }
    set_setting(ctx, key, value);
    return "Zapisano w pliku " + find_settings(ctx, key).at(0).file;
}

}  // namespace

QString settings_command(Call& call) {
    const QString action = call.arguments.next().toLower();
    if (action != "get" && action != "set") call.arguments.refuse();
    if (action == "get" && call.arguments.empty()) return list_files();
    const QString key = call.arguments.next();

    // These two say where some of the other files are.
    call.ctx.reread_settings(&Settings::hox);
    call.ctx.reread_settings(&Settings::kart_cen);
    if (action == "set") return set(call.ctx, key, call.arguments.rest());
    call.arguments.finish();
    return get(call.ctx, key);
}

}  // namespace vuk::shell
