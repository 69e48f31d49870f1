#include "lib/settings/loading.h"

#include <QSet>

#include "lib/login.h"
#include "lib/settings/members.h"
#include "platform/base/settings_file.h"
#include "platform/base/text.h"
#include "platform/os/secrets.h"

namespace vuk {

namespace {

/// Holds whatever settings an installation wants to force; it is read after this group.
constexpr char forced_values_file[] = "S_INFO.MEM";
using LastGroupBeforeForcedValues = FkSettings;
/// The groups before it hold what the common defaults read: the installation data, VERSION.MEM, SCR.MEM, KONTO.MEM
/// and TAB_KUR.MEM.
using FirstSettingsGroup = StdSettings;

template <class Group>
bool is(const GroupFile& file) {
    return qstrcmp(file.name, Group::file.name) == 0;
}

GroupMembers group_in(Settings& settings, const GroupFile& file) {
    for (const GroupEntry& group : all_groups()) {
        if (qstrcmp(group.file.name, file.name) == 0) return group.members(settings);
    }
    throw Failure(Fault::Internal, QString("Nieznana grupa ustawień ") + file.name);
}

Settings defaults(const Context& ctx) {
    Settings settings;
    if (ctx.today() <= Date(2012, 12, 31)) settings.fk.fk_naz = "FAKTURA VAT";
    return settings;
}

/// The file to which the group is saved.
Path own_file(const Context& ctx, const GroupFile& file, const Path& folder = {}) {
    if (!folder.empty()) return folder / file.name;
    if (is<WinVukSettings>(file)) return ctx.program_folder / file.name;
    if (is<WubSettings>(file)) return ctx.path(ctx.user.has_folder) / file.name;
    if (is<CenZewSettings>(file) || is<IndFirSettings>(file)) return ctx.path(ctx.settings.hox.hox_p[1]) / file.name;
    return ctx.data_folder / file.name;
}

/// False when there is no file to read. Only our own folder's old files are ours to move.
bool is_readable(const Context& ctx, const Path& file) {
    if (file.parent() != ctx.data_folder && file.parent() != ctx.program_folder) {
        return file.is_file() && !SettingsFile::is_binary(file);
    }
    return file.is_file();
}

void move_aside_old_file(const Context& ctx, const Path& file) {
    if (const std::optional<Path> aside = SettingsFile::move_aside_if_binary(file)) {
        ctx.notify({"Plik " + file.shown() + " pochodzi ze starszej wersji programu i został zachowany jako " +
                        aside->name() + ". Sprawdź te ustawienia: przyjęto wartości domyślne.",
                    "UWAGA"});
    }
}

/// The file from which the group is read: its own, or the vehicle-sales program's copy.
Path source_file(const Context& ctx, const GroupFile& file, const Path& folder = {}) {
    const Path own = own_file(ctx, file, folder);
    if (!folder.empty()) return own;
    if (is<LogoSettings>(file) && !own.is_file()) return ctx.path(usual_jaq_folder) / file.name;
    if (is<KlascSettings>(file)) {
        const Path siblings = ctx.path(ctx.settings.kart_cen.cent_jaq) / file.name;
        if (is_readable(ctx, siblings)) return siblings;
    }
    return own;
}

/// "file: key = value" for each value that cannot be read as its setting's kind and was not passed over before in
/// this run. Such a setting keeps what it had, and the file stays as it is.
QStringList assign(const Context& ctx, const GroupMembers& group, const SettingsFile& contents, const Path& file) {
    QStringList passed_over;
    for (const Setting& setting : group.settings) {
        const std::optional<Value> value = contents.find(setting.key);
        if (!value || setting.set(*value)) continue;
        const QString line = file.native() + ": " + setting.key + " = " + value->text();
        if (ctx.settings_passed_over.contains(line)) continue;
        ctx.settings_passed_over << line;
        passed_over << line;
    }
    return passed_over;
}

bool is_declared(const QString& key) {
    static const QSet<QString> keys = [] {
        QSet<QString> all;
        Settings names;
        for (const GroupEntry& group : all_groups()) {
            for (const Setting& setting : group.members(names).settings) all << setting.key;
        }
        return all;
    }();
    return keys.contains(key);
}

/// A file may hold values of names that no group declares (a sibling program's, or one typed in by hand); they are
/// kept beside the groups, so that whatever asks for them by name finds them.
void take_loose_values(Settings& settings, const SettingsFile& contents, const Path& file) {
    for (const QString& key : contents.names()) {
        if (!is_declared(key)) settings.loose[key] = {file.name(), *contents.find(key)};
    }
}

/// Additive: members that the file lacks keep their values. False when there is no file. The values passed over go to
/// `gathered` when it is given, else they are told at once.
bool read_into(const Context& ctx, Settings& settings, const GroupMembers& group, const Path& file,
               QStringList* gathered = nullptr) {
    if (!is_readable(ctx, file)) return false;
    move_aside_old_file(ctx, file);
    const SettingsFile contents = SettingsFile::read(file);
    take_loose_values(settings, contents, file);
    const QStringList passed_over = assign(ctx, group, contents, file);
    if (gathered) {
        *gathered << passed_over;
    } else if (!passed_over.isEmpty()) {
        ctx.notify(passed_over_settings(passed_over));
    }
    return file.is_file();
}

Value protected_value(const Context& ctx, const Setting& setting) {
    if (Secret* const* secret = std::get_if<Secret*>(&setting.member)) {
        const QString& text = (*secret)->stored;
        return os::SecretBox::is_encrypted(text) ? text : ctx.secrets().encrypt(text);
    }
    if (Password* const* password = std::get_if<Password*>(&setting.member)) {
        const QString& text = (*password)->stored;
        return is_blank(text) || os::is_password_digest(text) ? text : stored_password(text);
    }
    return setting.get();
}

/// Sets the keys that differ from the file's, and adds the missing ones so that the file shows all there is to set.
/// A value that could not be read stays as the user typed it, unless the edit changed that setting.
void store(const Context& ctx, const GroupMembers& group, const GroupMembers& unedited, SettingsFile& contents) {
    for (std::size_t i = 0; i < group.settings.size(); ++i) {
        const Setting& setting = group.settings[i];
        const Value value = protected_value(ctx, setting);
        const std::optional<Value> before = contents.find(setting.key);
        if (before && !setting.reads(*before) && setting.get().text() == unedited.settings[i].get().text()) continue;
        if (!before || before->text() != value.text()) {
            contents.set(setting.key, value, setting.element == 0 ? setting.note : "");
        }
    }
}

bool is_unset_account(const QString& account) { return is_blank(QString(account).remove(u'0')); }

/// What follows from a group's values, after every read.
void derive(Settings& settings, const GroupFile& file) {
    if (is<StdSettings>(file)) {
        StdSettings& firm = settings.std_;
        firm.std_param += QString(wzor_param).mid(firm.std_param.size());
        if (is_unset_account(firm.std_konto2)) firm.std_konto2 = firm.std_konto;
        firm.std_dew_br = "N";
    } else if (is<KartCenSettings>(file)) {
        KartCenSettings& places = settings.kart_cen;
        if (is_blank(places.cent_ppth) || is_blank(places.cent_ptyp)) {
            places.cent_ppth = places.cent_jaq;
            places.cent_ptyp = "JAQ";
        }
    } else if (is<InstallationSettings>(file) || is<LogoSettings>(file)) {
        InstallationSettings& firm = settings.installation;
        for (QString* line : {&firm.line_adr1, &firm.line_adr2, &firm.line_adr3}) *line = line->trimmed();
        settings.logo.mb_logo1 = settings.logo.mb_logo3 = firm.line_adr1;
    }
}

template <class Group>
bool read_users_copy(Context& ctx, Group& group, QStringList* gathered = nullptr) {
    const bool found =
        read_into(ctx, ctx.settings, members_of(group), ctx.path(ctx.user.has_folder) / Group::file.name, gathered);
    derive(ctx.settings, Group::file);
    return found;
}

/// Only the groups read so far take the forced values; those read after them start from their defaults and files.
void read_forced_values(Context& ctx, QStringList& gathered) {
    const Path file = ctx.data_folder / forced_values_file;
    if (!file.is_file()) return;
    for (const GroupEntry& group : all_groups()) {
        read_into(ctx, ctx.settings, group.members(ctx.settings), file, &gathered);
        derive(ctx.settings, group.file);
        if (is<LastGroupBeforeForcedValues>(group.file)) return;
    }
}

void set_vat_rates(Context& ctx) {
    const bool is_german = (ctx.data_folder / "LANG.GER").exists();
    std::tuple rates{23, 8, 5};
    if (ctx.today() < Date(2011, 1, 1)) rates = {22, 7, 3};
    if (is_german) rates = {19, 7, 0};
    std::tie(ctx.glob_vat_a, ctx.glob_vat_b, ctx.glob_vat_c) = rates;
    ctx.glob_vat_lista = QString::asprintf("%02d,%02d,%02d,", ctx.glob_vat_a, ctx.glob_vat_b, ctx.glob_vat_c) +
                         (is_german ? "-1,-2" : "00,-1,-2");
}

void take_document_header(Settings& settings) {
    settings.std_.std_d_pth = settings.info_d.info_d_pth;
    settings.std_.std_d_u1 = settings.info_d.info_d_u1;
    settings.std_.std_d_u2 = settings.info_d.info_d_u2;
}

/// Reads one group over its defaults, writes the missing file of a group that is Loading::Created, and derives what
/// follows from the group.
void load_group(Context& ctx, const GroupEntry& group, QStringList& passed_over) {
    if (group.file.loading == Loading::OnDemand) return;
    const bool found =
        read_into(ctx, ctx.settings, group.members(ctx.settings), source_file(ctx, group.file), &passed_over);
    if (!found && group.file.loading == Loading::Created) ctx.change_group(group.file, [](Settings&) {});
    derive(ctx.settings, group.file);
    if (is<KontaSettings>(group.file)) ctx.settings.glob_konta = found && ctx.flags().station_accounts();
}

}  // namespace

Message passed_over_settings(const QStringList& passed_over) {
    return {
        "Tych wartości z plików ustawień nie da się odczytać, więc je pominięto. Program przyjął w ich miejsce "
        "wartości domyślne, a pliki pozostały bez zmian:\r" +
            passed_over.join(u'\r'),
        "UWAGA"};
}

QStringList comm_ini(Context& ctx) {
    set_vat_rates(ctx);
    ctx.glob_dzis = ctx.glob_data_sc = ctx.glob_data = ctx.today();
    ctx.settings = defaults(ctx);
    ctx.settings_passed_over.clear();
    QStringList passed_over;
    for (const GroupEntry& group : all_groups()) {
        if (is<FirstSettingsGroup>(group.file)) break;
        load_group(ctx, group, passed_over);
    }
    return passed_over;
}

QStringList load_settings(Context& ctx, const std::function<void()>& pause) {
    QStringList passed_over = comm_ini(ctx);
    bool is_past_common_defaults = false;
    for (const GroupEntry& group : all_groups()) {
        is_past_common_defaults = is_past_common_defaults || is<FirstSettingsGroup>(group.file);
        if (!is_past_common_defaults) continue;
        if (is<KlascSettings>(group.file) && pause) pause();
        load_group(ctx, group, passed_over);
        if (is<LastGroupBeforeForcedValues>(group.file)) {
            read_users_copy(ctx, ctx.settings.logo, &passed_over);
            read_users_copy(ctx, ctx.settings.fisk, &passed_over);
            read_forced_values(ctx, passed_over);
        }
    }
    read_into(ctx, ctx.settings, members_of(ctx.settings.cen_zew), own_file(ctx, CenZewSettings::file), &passed_over);
    ctx.settings.std_param_at_start = ctx.settings.std_.std_param;
    ctx.forget_containers();
    return passed_over;
}

void load_user_settings(Context& ctx) {
    read_users_copy(ctx, ctx.settings.fisk);
    read_users_copy(ctx, ctx.settings.wub);
    read_users_copy(ctx, ctx.settings.logo);
}

void load_document_headers(Context& ctx) {
    Settings& settings = ctx.settings;
    settings.info_d = {};
    if (settings.std_.std_os_def == 1 &&
        read_into(ctx, settings, members_of(settings.info_d), own_file(ctx, InfoDSettings::file))) {
        take_document_header(settings);
    }
    if (read_users_copy(ctx, settings.info_d)) {
        QString& std_param = settings.std_.std_param;
        std_param = with_flags(std_param, 21, pad_right(settings.info_d.info_d_rbg, station_count));
        std_param = with_flags(std_param, 31, pad_right(settings.info_d.info_d_frd, station_count));
        take_document_header(settings);
    }
    read_users_copy(ctx, settings.wub);
}

void Context::change_group(const GroupFile& file, const std::function<void(Settings&)>& edit, const Path& folder) {
    const Path target = own_file(*this, file, folder);
    move_aside_old_file(*this, target);
    retrying_read_only([&] {
        SettingsFile::update(target, [&](SettingsFile& contents) {
            Settings stored = stored_group(file, folder);
            Settings unedited = stored;
            edit(stored);
            store(*this, group_in(stored, file), group_in(unedited, file), contents);
        });
    });
    reread_group(file, folder);
}

void Context::reread_group(const GroupFile& file, const Path& folder) {
    Settings fresh = settings;
    read_into(*this, fresh, group_in(fresh, file), source_file(*this, file, folder));
    derive(fresh, file);
    settings = std::move(fresh);
}

Settings Context::stored_group(const GroupFile& file, const Path& folder) const {
    Settings stored = defaults(*this);
    read_into(*this, stored, group_in(stored, file), source_file(*this, file, folder));
    return stored;
}

}  // namespace vuk
