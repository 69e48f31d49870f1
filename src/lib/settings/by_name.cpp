#include "lib/settings/by_name.h"

#include <QRegularExpression>

#include "lib/settings/members.h"

namespace vuk {

namespace {

constexpr char introduction[] = R"(# Settings

This page is generated from the headers in `src/lib/settings`. After a change there, run the tests of `lib` with
`VUK_UPDATE_DOCS=1`.

Each group is one file in the data folder, unless it says otherwise. The files hold TOML in UTF-8 and may be edited by
hand: names match in any letter case, a missing key keeps its default, and comments and unknown keys survive a save.
A key that no group declares is kept beside the groups as the file gives it, for whatever asks for it by name.
Write a folder between single quotes (`'c:\import'`). A running program sees the change when it next starts. A file that
cannot be parsed is reported with its line and left as it is, and the program does not start. A value that cannot be
read as its key's kind (a word where a number belongs) is passed over: the key keeps its default, the file keeps what
was typed, and the start says once which file, key and value it passed over (the terminal and the wall board write it
to the program's log, standard error). In the console, `settings get` and `settings set` reach every key. The column
"screen" names the forms that edit a key, each with the file of its source; where it says "none", these are the only
ways to set it. The column "member" names the member that holds the key in the group's struct: a key that ends in a
number or letter of a list (`wskc_0`, `hox_p1`) is an element of an array member, and the column gives the indexes of
its first and last keys (`wskc_[0..23]`, `hox_p[1..8]`; an index outside them is a failure), then the member's C++
type.

Passwords may be typed into a file in the clear; the next save of that file encrypts them or replaces them by a digest.
The key is the file `VUK.KEY` in the data folder. `S_INFO.MEM` may hold any key of the groups from INSTAL.MEM to FK.MEM
below, and overrides it at start-up. A file `LANG.GER` in the data folder selects the German VAT rates.
)";

/// The forms that edit settings, each with its source file and a pattern of its keys. A new form of that kind adds its
/// line.
constexpr SettingsScreen screens[] = {
    {"get_sys_dir", "src/common/installation.cpp", "sys_dir"},
    {"instalacja", "src/common/installation.cpp", "line_adr.|line_haslo"},
    {"vuk_opc", "src/settings/forms/service_options.cpp",
     "std_(nip2?|konto2?|stel|ile|pwyd|oskor|dopl|fwsp|uwagi|paki_pth|slican)|vuk_.*|num_lok."},
    {"hox_opc", "src/settings/forms/warehouse_link.cpp", "hox_[npsmrz].*"},
    {"par_cent", "src/settings/forms/register_places.cpp", "cent_[dp]?(pth|typ)"},
    {"def_pap", "src/settings/forms/letterhead.cpp", "mb_logo[245]|mb_logo_.*|grf_inf"},
    {"wis_pth", "src/settings/forms/tools_folder.cpp", "wis_pth"},
    {"vuk_opct", "src/exchange/forms/tablet_settings.cpp", "con_(on|name|uid|pwd|fol|lok|pth)"},
    {"stw_cen", "src/orders/forms/lines/rate_table.cpp", "wskc_(?!zp).*"},
    {"opc_loj", "src/orders/forms/lines/loyalty_options.cpp", "loj_.*"},
    {"dtr", "src/orders/forms/editor/dtr_form.cpp", "zdrk_(dtr|dealer|dtr_typ)"},
    {"bm_def", "src/dealer/forms/maker_operations.cpp", "bm[zn]_.*"},
    {"monit", "src/orders/forms/board/monitor_form.cpp", "mon_.*"},
    {"def_kats", "src/vehicles/forms/card/dialogs.cpp", "kats_.*"},
    {"get_aks", "src/vehicles/forms/campaigns.cpp", "aks_(plk|pth|frm|od|ile|kol)"},
    {"pojazdy", "src/vehicles/forms/vehicles_page.cpp", "cent_jaq"},
    {"zlec_opc", "src/orders/forms/prints/options_form.cpp", "zdrk_(?!dtr|dealer).*"},
    {"zbior_fak", "src/documents/forms/archive/collective_form.cpp", "zbi_.*"},
    {"opc_graf", "src/schedule/forms/schedule_options.cpp", "grf_(?!osw|donr).*"},
    {"crm_par", "src/crm/forms/data_folders.cpp", "crm_pth.*"},
    {"crm_zad14b", "src/crm/forms/thank_you_letter_form.cpp", "list_.*"},
    {"eks_aks", "src/dealer/forms/campaign_export.cpp", "aks_(list|kop|miasto)"},
    {"stn_imp", "src/dealer/forms/imports.cpp", "stat_(imp|pth)"},
    {"operacje_pakietowe", "src/dealer/forms/maker_catalogue_pages.cpp", "std_paki_pth"},
    {"gox_test", "src/dealer/forms/responder_form.cpp", "gox_(read|save)"},
    {"def_rbl", "src/exchange/forms/small_dialogs.cpp", "zof_rbl_(od|do)"},
};

QString screen_of(const QString& key) {
    QStringList forms;
    for (const SettingsScreen& screen : screens) {
        if (QRegularExpression(QRegularExpression::anchoredPattern(screen.keys)).match(key).hasMatch()) {
            forms << QString("`%1` (%2)").arg(screen.form, screen.source);
        }
    }
    return forms.isEmpty() ? "none" : forms.join(", ");
}

QString shown_default(const Setting& setting) {
    constexpr int longest = 70;
    const Value value = setting.get();
    if (value.kind() != Value::Kind::Text) return value.text().isEmpty() ? "empty" : value.text();
    const QString text = value.text();
    if (text.size() > longest || text.contains(u'\n')) return "a sample text";
    return text.isEmpty() ? "empty" : "`" + text + "`";
}

/// One member: a single key, or all the keys of an array.
QString table_row(std::span<const Setting> keys) {
    constexpr int most_listed = 12;
    QStringList names;
    QStringList defaults;
    for (const Setting& setting : keys) {
        names << "`" + setting.key + "`";
        defaults << shown_default(setting);
    }
    const bool is_numbered = keys.back().key.contains(QRegularExpression("\\d"));
    if (is_numbered && names.size() > 3) names = {names[0], names[1] + " … " + names.last()};
    const qsizetype count = defaults.size();
    while (defaults.size() > 1 && defaults.last() == defaults[defaults.size() - 2]) defaults.removeLast();
    if (defaults.size() > most_listed) {
        defaults = defaults.first(most_listed / 2) << "…";
    } else if (defaults.size() > 1 && defaults.size() < count) {
        defaults.last().prepend("the rest ");
    }
    const int first = keys.front().first_index;
    // The kinds in the order of Setting::member.
    constexpr const char* kinds[] = {"QString", "int", "Decimal", "Date", "DateTime", "Secret", "Password"};
    const QString kind = kinds[keys.front().member.index()];
    const QString member =
        keys.size() > 1
            ? QString("`%1[%2..%3]` %4").arg(keys.front().code_name).arg(first).arg(first + keys.size() - 1).arg(kind)
            : QString("`%1` %2").arg(keys.front().code_name, kind);
    const QStringList cells{names.join(", "), member, defaults.join(", "), screen_of(keys.front().key),
                            keys.front().note};
    return "| " + cells.join(" | ") + " |\n";
}

QString section(const GroupEntry& entry, const GroupMembers& group) {
    QString text = QString("\n## %1\n\n%2").arg(group.file.name, group.note);
    if (group.file.loading == Loading::Created) text += " The start-up creates the file.";
    text += QString("\n\nIn the code: `ctx.settings.%1`, of the struct `%2` in %3, read %4.")
                .arg(entry.member, entry.type, entry.header, entry.read);
    text += "\n\n| key | member | default | screen | meaning |\n|---|---|---|---|---|\n";
    for (auto first = group.settings.begin(); first != group.settings.end();) {
        const auto end = std::find_if(first + 1, group.settings.end(), [](const Setting& s) { return s.element == 0; });
        text += table_row({first, end});
        first = end;
    }
    return text;
}

QString flags_section() {
    QString text =
        "\n## The positions of `std_param`\n\nNo screen edits them. A switch is on when its character is `1`. A short "
        "row is completed from the default.\n\n| position | default | meaning |\n|---|---|---|\n";
    for (const FlagNote& flag : flag_notes()) {
        const QString usual = QString(wzor_param).mid(QString(flag.position).section(u'-', 0, 0).toInt() - 1, 1);
        text += QString("| %1 | %2 | %3 |\n").arg(flag.position, usual.isEmpty() ? "0" : usual, flag.note);
    }
    return text;
}

std::optional<Setting> setting_in(const GroupMembers& group, const QString& key) {
    const auto found = std::ranges::find(group.settings, key.toLower(), &Setting::key);
    return found == group.settings.end() ? std::nullopt : std::optional(*found);
}

}  // namespace

std::vector<NamedSetting> find_settings(const Context& ctx, const QString& mask) {
    const auto pattern = QRegularExpression::fromWildcard(mask, Qt::CaseInsensitive);
    std::vector<NamedSetting> found;
    Settings names;
    for (const GroupEntry& group : all_groups()) {
        const auto is_wanted = [&](const Setting& setting) {
            return pattern.match(setting.key).hasMatch() || pattern.match(QString(group.file.name)).hasMatch();
        };
        if (std::ranges::none_of(group.members(names).settings, is_wanted)) continue;
        Settings stored = ctx.stored_group(group.file);
        const GroupMembers members = group.members(stored);
        for (const Setting& setting : members.settings | std::views::filter(is_wanted)) {
            const bool is_hidden = setting.is_confidential() && !setting.get().empty();
            found.push_back({group.file.name, setting.key, is_hidden ? "****" : setting.get().text(), setting.note});
        }
    }
    for (const auto& [key, loose] : ctx.settings.loose) {
        if (pattern.match(key).hasMatch() || pattern.match(loose.file).hasMatch()) {
            found.push_back({loose.file, key, loose.value.text(), ""});
        }
    }
    return found;
}

void set_setting(Context& ctx, const QString& key, const QString& text) {
    Settings names;
    for (const GroupEntry& group : all_groups()) {
        if (!setting_in(group.members(names), key)) continue;
        return ctx.change_group(group.file, [&](Settings& stored) {
            if (!setting_in(group.members(stored), key)->set(text)) {
                throw Refusal("Niewłaściwa wartość ustawienia " + key + ": " + text);
            }
        });
    }
    throw Refusal("Nie ma takiego ustawienia: " + key);
}

std::span<const SettingsScreen> settings_screens() { return screens; }

QString settings_reference() {
    Settings defaults;
    QString text = introduction;
    for (const GroupEntry& group : all_groups()) text += section(group, group.members(defaults));
    return text + flags_section();
}

}  // namespace vuk
