/*
 * Looks up campaign entries by a vehicle's VIN, drops the settled ones and joins each of the rest
 * to its campaign through `data` and `num_ewid`.
 */
#include "lib/vehicle_campaigns.h"

#include "platform/base/text.h"

namespace vuk {

// Give it a full VIN: the first 17 - 14 = 3 characters are cut whatever the length.
QString short_vin(const QString& vin) {
    return vin.trimmed().mid(full_vin_length - short_vin_length, short_vin_length);
}

std::vector<AksPart> campaign_entries(const Context& ctx, const QString& vin) {
    const QString key = vin.trimmed();
    if (key.isEmpty()) return {};
    // The trimmed length alone picks the index: 14 characters search `aks_p3`, any other length
    // searches `aks_p2`.
    return ctx.table<AksPart>()
        .match(key.size() == short_vin_length ? AksPart::by::aks_p3 : AksPart::by::aks_p2, {key})
        .all();
}

std::vector<VehicleCampaign> open_campaigns(const Context& ctx, const QString& vin) {
    std::vector<VehicleCampaign> open;
    for (const AksPart& entry : campaign_entries(ctx, vin)) {
        if (!is_settled(entry)) open.push_back({entry, campaign_of(ctx, entry).value_or(AksList())});
    }
    return open;
}

bool is_settled(const AksPart& entry) { return !is_blank(entry.rozliczono); }

std::optional<AksList> campaign_of(const Context& ctx, const AksPart& entry) {
    return ctx.table<AksList>().match(AksList::by::aks_l1, {entry.data, entry.num_ewid}).first();
}

}  // namespace vuk
