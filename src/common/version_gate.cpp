// The version gate: data that another version of the program left must pass the structure check first.
#include "lib/context.h"
#include "lib/maintenance/structure_check.h"
#include "lib/program.h"
#include "platform/ui/messages.h"
#include "screens/common.h"

bool vuk::screens::check_ver(Context& ctx) {
    // "v.2.62" of "v.2.62p": releases that differ only after it share their structure.
    constexpr int significant = 6;
    const VersionSettings saved = ctx.stored_settings(&Settings::version);
    const QString version = saved.ver_nr.trimmed();
    const QString date = saved.ver_dat.trimmed();

    if (version.left(significant) != ap_ver.left(significant)) {
        const QStringList lines{
            "Jest to pierwsze uruchomienie nowej wersji programu. Zakres zmian wymaga weryfikacji dotychczasowych baz "
            "danych.",
            "Uruchom program ponownie i zacznij od opcji 'narzędzia', 'weryfikacja struktur'...",
            "",
            "Poprzednia wersja: " + version + " z dnia: " + date + ", aktualna: " + ap_ver + " z dnia: " + ap_ver_data,
            "Folder podstawowy: " + ctx.data_folder.shown(),
        };
        ui::say(lines.join(u'\n'), "NOWA WERSJA PROGRAMU " + ap_name, 10s);
        return false;
    }
    if (version != ap_ver || date != ap_ver_data) maintenance::record_version(ctx);
    return true;
}
