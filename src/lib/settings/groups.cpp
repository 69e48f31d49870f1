// What the settings groups derive from their values.
#include "lib/settings/settings.h"
#include "platform/base/failure.h"
#include "platform/base/text.h"

namespace vuk {

void fail_as_out_of_range(int index, int first, int last) {
    throw Failure(Fault::Internal, QString("Numer %1 jest spoza zakresu %2-%3.").arg(index).arg(first).arg(last));
}

// Padding to `position - 1` first gives `replace` a place to start, as it does nothing beyond the
// end of the text. A longer row is not cut: "01" with "11" from position 5 becomes "0100", then
// "010011".
QString with_flags(QString std_param, int position, const QString& characters) {
    return std_param.leftJustified(position - 1, u'0').replace(position - 1, characters.size(), characters);
}

QString InstallationSettings::firm_line() const { return join_filled({line_adr1, line_adr2, line_adr3}); }

bool InstallationSettings::offers_responder() const {
    return std::ranges::any_of(responder_firm, [this](const QString& firm) {
        // A blank entry has to be skipped first, since an empty text is contained in every
        // address.
        return !is_blank(firm) && line_adr1.contains(firm, Qt::CaseInsensitive);
    });
}

int WskcSettings::index_of(const QString& code) {
    // A rate code is one of the list as it is written: a small "n" is no code, and its line takes rate "0".
    return code.size() == 1 ? static_cast<int>(QLatin1String(lista_stawek).indexOf(code[0])) : -1;
}

// An unknown order type and a blank setting both give an empty code, for which `index_of` returns
// -1.
QString WskcSettings::default_code(const QString& order_type) const {
    const std::map<QString, QString> codes{{"P", wskc_zp}, {"S", wskc_zs}, {"G", wskc_zg},
                                           {"C", wskc_zc}, {"B", wskc_zb}, {"K", wskc_zk}};
    const auto found = codes.find(order_type);
    return found == codes.end() ? QString() : found->second.trimmed();
}

std::vector<VehicleCategory> KatsSettings::tb_kats() const {
    std::vector<VehicleCategory> categories;
    for (int number = kats_.first; number <= kats_.last; ++number) {
        // Blank names leave no gap, so a place in the result is not the category's number.
        if (!is_blank(kats_[number])) categories.push_back({kats_[number], kats_n[number]});
    }
    // Callers can rely on at least one category.
    if (categories.empty()) categories.push_back({"10", "Kategoria numer 10"});
    return categories;
}

int KolorySettings::kol(int number) const {
    // A level of 300 counts as 255, and -5 as 0.
    const auto channel = [number](const auto& levels) { return std::clamp(levels[number], 0, 255); };
    // Only `skol_r` is asked about the number, so `skol_g` and `skol_b` must cover the same range.
    return skol_r.has(number) ? rgb(channel(skol_r), channel(skol_g), channel(skol_b)) : kol_bad;
}

}  // namespace vuk
