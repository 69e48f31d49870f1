// The schedule options as their form edits them: the four schedules' work places and advisers, the contract templates,
// the wall board, and what is corrected on saving. Only the counts reach the settings in memory before "Gotowe-zapisz".
#pragma once

#include "lib/context.h"
#include "schedule/rules/schedule_settings.h"
#include "settings/rules/settings_draft.h"

namespace vuk::schedule {

inline constexpr int contract_count = 5;

/// What "<>" makes of a template's name; the fifth template also serves the inspection card and the tyre deposit.
QString next_contract_name(const QString& name, int contract);
/// The window of the schedule's day as saved: a time with a blank in it takes the usual hour, and then the window is
/// kept within 01:00 and 23:00.
QString saved_first_hour(const QString& typed);
QString saved_last_hour(const QString& typed);
/// The refresh of the published page: 60, 120, 300, 600, or else 1800 seconds.
int refresh_choice(int seconds);

struct ContractPage {
    QString name;
    QString description;
    QString body;
    QString lender;
    QString borrower;
};

class ScheduleOptions {
public:
    /// Starts from "GRF.MEM", which also replaces the settings in memory.
    explicit ScheduleOptions(Context& ctx);

    GrfSettings& grf() { return draft_.edited; }
    const GrfSettings& grf() const { return draft_.edited; }

    // What the form holds apart from the settings until it is saved.
    QString first_hour;
    QString last_hour;
    std::array<ContractPage, contract_count> contracts;
    QString notice;
    bool old_crm = false;
    bool publish_page = false;
    int refresh = 300;
    Date export_from;
    Date export_to;
    QString export_folder = "c:\\raporty";

    /// The counts are kept in range, and the vehicles never outnumber the places in use. Each takes effect in memory
    /// at once.
    void set_places(int schedule, int count);
    void set_advisers(int schedule, int count);
    void set_vehicles(int schedule, int count);
    bool place_in_use(int schedule, int row) const;
    bool adviser_in_use(int schedule, int row) const;
    void step_contract_name(int contract);

    /// Writes what the user changed, with the corrections of the hours and the wall board's length.
    void save();
    /// The older form shows schedule A, the first template's text and the notice, and keeps every work place's
    /// productivity within 0 to 100; what it does not show is saved as it was.
    void save_older();
    /// The older form offers the make and registration up to the first vehicle, until the count of places changes.
    bool older_vehicle_fields(int row) const;
    /// Writes the schedule rows of the export's days, cancelled ones too, to "SC_<from>_<to>.xls" in its folder, and
    /// gives that file's name as the message names it. Refuses a folder that cannot be made.
    QString export_schedule() const;

private:
    /// A box that holds a blank shows the usual hour from the saving on.
    void correct_hours();
    GrfSettings settled() const;

    Context& ctx_;
    settings::SettingsDraft<GrfSettings> draft_;
    /// The places offered to vehicles in the older form.
    std::optional<int> vehicle_bound_;
};

}  // namespace vuk::schedule
