// The maker's service campaigns that cover a vehicle, which are found by its VIN.
#pragma once

#include "lib/context.h"
#include "schema/vuk/aks_list.h"
#include "schema/vuk/aks_part.h"

namespace vuk {

inline constexpr int full_vin_length = 17;
/// Some cards hold the VIN without the maker's three characters.
inline constexpr int short_vin_length = 14;

/// Characters 4 to 17 of a full VIN.
QString short_vin(const QString& vin);

/// The campaign entries of a VIN, settled or not, by campaign date. A short VIN matches characters 4 to 17 of theirs,
/// any other must be equal, and a blank one has none.
std::vector<AksPart> campaign_entries(const Context& ctx, const QString& vin);

struct VehicleCampaign {
    AksPart entry;
    /// Blank when the campaign itself is gone.
    AksList campaign;
};
/// Those entries that are still to be done, each with its campaign.
std::vector<VehicleCampaign> open_campaigns(const Context& ctx, const QString& vin);

bool is_settled(const AksPart& entry);
std::optional<AksList> campaign_of(const Context& ctx, const AksPart& entry);

}  // namespace vuk
