// The command that shows and changes settings by their keys.
#include "lib/settings/members.h"
#include "shell/commands/command.h"

namespace vuk::shell {

namespace {

/// The administrator prompt takes no more.
constexpr int general_password_length = 4;

std::optional<Setting> setting_in(const GroupEntry& group, Settings& settings, const QString& key) {
    for (const Setting& setting : group.members(settings).settings) {
        if (setting.key.compare(key, Qt::CaseInsensitive) == 0) return setting;
    }
    return std::nullopt;
}

const GroupEntry& group_with(const QString& key) {
    Settings blank;
    for (const GroupEntry& group : all_groups()) {
        if (setting_in(group, blank, key)) return group;
    }
    throw Refusal("Nie ma ustawienia " + key + ".");
}

QString shown(const Setting& setting) {
    const QString text = setting.get().text();
    return setting.is_confidential() && !text.isEmpty() ? "********" : text;
}

QString list_files() {
    Settings blank;
    std::vector<QStringList> lines;
    for (const GroupEntry& group : all_groups()) lines.push_back({group.file.name, group.members(blank).note});
    return text_table(lines);
}

/// `name` is a key, or a whole file.
QString get(const Context& ctx, const QString& name) {
    for (const GroupEntry& group : all_groups()) {
        if (name.compare(group.file.name, Qt::CaseInsensitive) != 0) continue;
        Settings stored = ctx.stored_group(group.file);
        std::vector<QStringList> lines;
        for (const Setting& setting : group.members(stored).settings) lines.push_back({setting.key, shown(setting)});
        return text_table(lines);
    }
    const GroupEntry& group = group_with(name);
    Settings stored = ctx.stored_group(group.file);
    return shown(*setting_in(group, stored, name));
}

QString set(Context& ctx, const QString& key, const QString& value) {
    const GroupEntry& group = group_with(key);
    if (key.toLower() == "line_haslo" && value.trimmed().size() != general_password_length) {
        throw Refusal("Hasło ogólne musi mieć 4 znaki.");
    }
    ctx.change_group(group.file, [&](Settings& stored) {
        if (!setting_in(group, stored, key)->set(value)) {
            throw Refusal("\"" + value + "\" nie jest właściwą wartością ustawienia " + key + ".");
        }
    });
    return QString("Zapisano w pliku ") + group.file.name;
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
