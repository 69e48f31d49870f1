// The service stations with their number suffixes and counters, as the options form edits them.
#pragma once

#include "schema/vuk/num_par.h"
#include "settings/rules/settings_draft.h"

namespace vuk::settings {

/// The documents of one order type, as a line of a station's page.
struct NumberingLine {
    const char* caption;
    PerStation<QString> VukSettings::*suffix;
    PerStation<QString> VukSettings::*correction_suffix;
    /// Invoice, receipt and confirmation, each followed by its correction. Some types have only the first pair.
    std::vector<int NumPar::*> counters;
};
const std::vector<NumberingLine>& numbering_lines();

class StationNumbering {
public:
    /// Starts on station 1.
    explicit StationNumbering(Context& ctx);

    int station() const { return station_; }
    /// Loads the station's counters. Counters typed for another station are dropped; typed suffixes stay.
    void show(int station);
    bool is_local(int station) const { return local.edited.num_lok[station] == 1; }

    /// Stores the shown station's suffixes and the counters that the user changed, with everything firm-wide.
    /// Refuses, storing nothing, when a document has meanwhile taken a number from one of those counters.
    void save();

    SettingsDraft<VukSettings> stations;
    SettingsDraft<NumParSettings> local;
    SettingsDraft<StdSettings> options;
    NumPar counters;

private:
    void save_counters();

    Context& ctx_;
    int station_ = 1;
    NumPar shown_counters_;
};

}  // namespace vuk::settings
