/*
 * Builds the lists of the order editor's header from the category register, the user's stations
 * and the settings. The lists of categories and stations are never empty, because each falls back
 * on one default entry, so a header can count on something to choose.
 */
#include "orders/rules/editor/choices.h"

#include "lib/codes.h"
#include "platform/base/text.h"
#include "schema/vuk/deks.h"

namespace vuk::orders {

namespace {

constexpr int basic_sale_category = 9999;

// Drops blank settings slots and trims the rest, keeping their order: "a ", "", "b" gives "a",
// "b".
template <class Texts>
QStringList filled(const Texts& texts) {
    QStringList list;
    for (const QString& text : texts) {
        if (!is_blank(text)) list << text.trimmed();
    }
    return list;
}

}  // namespace

std::vector<OfferedCategory> offered_categories(const Context& ctx, const QString& order_type, int station,
                                                const QString& fallback) {
    std::vector<OfferedCategory> offered;
    for (const Deks& category : ctx.table<Deks>().order_by(Deks::by::deks).all()) {
        // A category with no list of stations is offered at every station.
        const bool at_station = is_blank(category.lista_sr) || category.lista_sr.contains(str(station));
        if (at_station && category.typy_zl.contains(order_type) && !is_yes(category.archiw))
            offered.push_back({category.kod, category.opis});
    }
    // The fallback also serves when categories exist but each is archived or belongs to another
    // type or station.
    if (offered.empty()) offered.push_back({basic_sale_category, fallback});
    return offered;
}

std::vector<int> offered_stations(const Context& ctx) {
    const std::vector<int> stations = ctx.user.stations();
    return stations.empty() ? std::vector{1} : stations;
}

QStringList offered_insurers(const Context& ctx) {
    // The fixed names come first, then those entered in the settings; a name in both appears
    // twice.
    return QStringList{"PZU", "Warta", "Hestia", "Axa", "Aviva", "Alianz", "Link4", "Libert Direct", "Gothaer"} +
           filled(ctx.settings.ub.ub_);
}

QStringList dissatisfaction_reasons(const Context& ctx) { return filled(ctx.settings.pozc.nzw_); }

QString order_type_description(const QString& order_type) {
    if (order_type == OrderType::Quick) return "płatne - szybki serwis";
    if (order_type == OrderType::WarrantyG) return "zlec.gwarancyjne - G";
    if (order_type == OrderType::WarrantyC) return "zlec.gwarancyjne - C";
    if (order_type == OrderType::Internal) return "zlec.wewnętrzne";
    if (order_type == OrderType::Estimate) return "zlecenie - kosztorys";
    // Any type not named above is described as an ordinary paid order.
    return "zlecenie płatne";
}

}  // namespace vuk::orders
