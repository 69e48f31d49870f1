// A vehicle's important dates, and the CRM tasks that remind its client of those that fall due.
#pragma once

#include "lib/context.h"
#include "schema/vuk/main.h"

namespace vuk::orders {

struct DateReminders {
    bool wanted = true;
    /// Only a deadline further ahead than this gets a task, which falls due `lead_days` before it.
    int horizon_days = 30;
    int lead_days = 14;
    int client = 0;
    QString person, phone, e_mail, vin;
};

/// Name, address and tax number with the loyalty points, on three lines.
QString reminded_client_text(const Context& ctx, int client, const QString& line_break);

/// Takes the dates of `typed` onto its card. A deadline only ever moves forward, and may then get a task.
void save_important_dates(Context& ctx, const Main& typed, const DateReminders& reminders);

}  // namespace vuk::orders
