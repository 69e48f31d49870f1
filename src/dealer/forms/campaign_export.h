// "Eksport danych": a campaign's letters, envelopes and address list.
#pragma once

#include "dealer/rules/campaigns.h"

namespace vuk::dealer {

void eks_aks(Context& ctx, const AksList& campaign, const std::vector<CampaignVehicle>& vehicles);

}  // namespace vuk::dealer
