/*
 * Finds a help topic by its code in a fixed table and reads its text from the resources built into
 * the program. The list of codes comes from the same table, so each code it gives is one that the
 * lookup knows.
 */
#include "settings/rules/help.h"

#include "platform/base/path.h"

// Stands outside the namespace because Qt's Q_INIT_RESOURCE does not work inside one.
static void link_help_texts() { Q_INIT_RESOURCE(help); }

namespace vuk::settings {

namespace {

// A new topic needs a line here and a resource named after its code in small letters: GRAFIK is
// read from :/help/grafik.txt.
constexpr std::pair<const char*, const char*> titles[] = {
    {"GRAFIK", "Grafik planowanych zleceń"},
    {"MONIT", "Monitor stanu zleceń"},
    {"ABC", "Analizator stanów optymalnych"},
    {"ABCXYZ", "Analizator stanów optymalnych"},
    {"ROZLICZ", "Parowanie zapisów - rozliczenia"},
    {"ZAMOW", "Zamówienia automatyczne"},
    {"PRD", "Planowanie produkcji"},
    {"JAQ1", "Definiowanie umowy i oświadczenia"},
    {"JAQ2", "Procedury programu"},
    {"HASLA", "Definiowanie indentyfikatorów i uprawnień"},
    {"QUMA", "Obsługa modułu kasowego"},
    {"VUK1", "Obsługa bieżących zleceń"},
    {"VUK2", "Obsługa dokumentów archiwalnych"},
    {"REM", "Obsługa remanentu"},
    {"CFC", "Struktura plików typu CFC"},
    {"PIRO", "Moduł sprzedaży PIRO"},
    {"QIV1", "Stawki VAT"},
    {"MERVOK1", "Dane dla programu MERVOK, transfer faktur i zamówień"},
};

}  // namespace

QStringList help_codes() {
    QStringList codes;
    for (const auto& [code, title] : titles) codes << code;
    return codes;
}

HelpTopic help_topic(const QString& code) {
    link_help_texts();
    for (const auto& [known, title] : titles) {
        if (code == known) return {title, "\n" + QString::fromUtf8(Path(":/help/" + code.toLower() + ".txt").read())};
    }
    return {"", "Brak informacji na podany temat..."};
}

}  // namespace vuk::settings
