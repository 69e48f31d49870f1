// Settling a vehicle's service campaigns, and adding a file's VINs to a campaign.
#pragma once

#include "lib/vehicle_campaigns.h"

namespace vuk::vehicles {

/// The unsettled ones first.
std::vector<VehicleCampaign> campaigns_of_vehicle(const Context& ctx, const QString& vin);
/// Stores each entry's settlement text. The first text that an entry ever gets is stamped.
void save_settlements(Context& ctx, const std::vector<VehicleCampaign>& campaigns);

/// Where the VIN stands in a list file: the `aks_` settings.
struct VinListFormat {
    QString folder;
    /// "TXT" or "XLS".
    QString kind;
    int start = 1;
    int length = full_vin_length;
    int column = 1;

    bool is_text() const { return kind == "TXT"; }
};
inline constexpr int vin_list_columns = 9;

VinListFormat saved_vin_list_format(const Context& ctx);
void save_vin_list_format(Context& ctx, const VinListFormat& format, const QString& file_name);

/// A text file's line, or the first cells of a spreadsheet's row.
using VinListRow = QStringList;
std::vector<VinListRow> read_vin_list(const VinListFormat& format, const Path& file);
/// Gives how many of the VINs were new to the campaign.
int import_vins(Context& ctx, int campaign, Date campaign_date, const VinListFormat& format,
                const std::vector<VinListRow>& rows);

}  // namespace vuk::vehicles
