/*
 * Holds rules that work on plain values and touch no stored settings: each function takes what was
 * loaded or typed and returns the result. Proposed places pass through the same settling step as
 * saved ones, so a form starts from values that saving would leave alone.
 */
#include "settings/rules/options.h"

#include <QRegularExpression>
#include <map>

namespace vuk::settings {

namespace {

// Only HOX and XOL keep a folder. Any other type, an empty one included, becomes VUK and loses its
// folder.
void settle(QString& type, QString& folder) {
    if (type == "HOX" || type == "XOL") return;
    type = "VUK";
    folder.clear();
}

}  // namespace

QString price_list_file(const QString& format_letter) {
    static const std::map<QString, QString> files{
        {"M", "CENY_MB"}, {"D", "CENY_DB"}, {"S", "CENY_SB"}, {"P", "CENY_PG"}, {"C", "CENY_PG"},
        {"N", "CENY_NS"}, {"Z", "CENY_MZ"}, {"V", "CENY_VL"}, {"U", "CENY_SU"}, {"E", "CENY_QY"},
    };
    const auto found = files.find(format_letter);
    return found == files.end() ? "niezdefiniowany" : found->second;
}

KartCenSettings proposed_places(KartCenSettings stored) {
    if (stored.cent_ppth.isEmpty() || stored.cent_ptyp.isEmpty()) {
        stored.cent_ppth = stored.cent_jaq;
        stored.cent_ptyp = "JAQ";
    }
    if (stored.cent_ptyp != "XOL") stored.cent_ptyp = "JAQ";
    // Must come before the settling: an empty supplier type would otherwise become VUK at once and
    // never follow the clients.
    if (stored.cent_dtyp.isEmpty()) {
        stored.cent_dtyp = stored.cent_typ;
        stored.cent_dpth = stored.cent_pth;
    }
    return settled_places(stored);
}

KartCenSettings settled_places(KartCenSettings typed) {
    settle(typed.cent_typ, typed.cent_pth);
    settle(typed.cent_dtyp, typed.cent_dpth);
    return typed;
}

QString grouped_account(const QString& typed) {
    static const QRegularExpression account("^[0-9]{1,26}$");
    QString digits = QString(typed).remove(u' ');
    if (!account.match(digits).hasMatch()) return typed;
    // Each step of 5 passes four digits and the space just inserted: 12345678901 becomes "12 3456
    // 7890 1". Typed spaces were removed first, so a number already grouped comes out the same.
    for (qsizetype at = 2; at < digits.size(); at += 5) digits.insert(at, u' ');
    return digits;
}

}  // namespace vuk::settings
