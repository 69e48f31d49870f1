// The register of the maker's service campaigns and of the VINs that each covers, with the vehicles that this program
// and the vehicle-sales program know by those VINs.
#pragma once

#include "lib/context.h"
#include "lib/vehicle_campaigns.h"

namespace vuk::dealer {

/// In date order, or in the order of the markers.
db::Query<AksList> campaigns(const Context& ctx, bool by_marker = false);
/// The first campaign whose marker begins with what was typed, in any letter case.
std::optional<AksList> search_campaign(const Context& ctx, const QString& typed);
/// The campaign as stored now.
std::optional<AksList> find_campaign(const Context& ctx, int number, Date date);

/// A VIN of a campaign, and the cards that carry it: 0 for none.
struct CampaignVehicle {
    AksPart entry;
    int jaq = 0;
    int vuk = 0;
};
/// In VIN order. The campaign's count of VINs is stored again on the way.
std::vector<CampaignVehicle> campaign_vehicles(Context& ctx, const AksList& campaign);

/// A new campaign takes the number after that of the campaign entered last.
AksList add_campaign(Context& ctx, const AksList& draft);
AksList correct_campaign(Context& ctx, const AksList& draft);
/// With all its VINs.
void delete_campaign(Context& ctx, const AksList& campaign);

/// Adds the VIN to the campaign, unless it has it already, and writes its settlement text. A blank VIN is refused.
AksPart save_campaign_vin(Context& ctx, const AksList& campaign, const QString& vin, const QString& settlement);
void delete_campaign_vin(Context& ctx, const AksPart& entry);

}  // namespace vuk::dealer
