// The recent visits of a schedule, as the booking form offers them for a new booking of the same visit: a workstation's
// work after a reception, or the release of a vehicle that was received.
#pragma once

#include "lib/context.h"

namespace vuk::schedule {

struct VisitEntry {
    QString kod;
    /// Its reception, work and release: the day and start of the last row of each kind that stands.
    Date data_in, data_ser, data_out;
    QString godz_in, godz_ser, godz_out;
    QString oznaczenie, kln_opis;
    /// "T" when one of its rows asked for a confirmation task.
    QString crm;
};

/// Visits whose code was made in the 60 days before `day` or later, in order of code. A visit counts for the schedule
/// when its first standing row is at one of the schedule's advisers or at a workstation up to the schedule's last.
/// `kind` "D" (a release is being booked) leaves out the visits that have their release; "M" those released before
/// `day`.
std::vector<VisitEntry> recent_visits(const Context& ctx, const QString& kind, Date day, const QString& group);

/// Whether the picker shows it at first: received yesterday or later.
bool received_lately(const VisitEntry& visit, Date today);
/// Whether its registration or its client holds the text, in any case.
bool mentions(const VisitEntry& visit, const QString& sought);

}  // namespace vuk::schedule
