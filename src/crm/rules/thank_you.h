// The thank-you task that the showroom proposes after a vehicle order has been noted in its CRM: a letter to be sent a
// week after the order's due day.
#pragma once

#include <array>

#include "lib/context.h"
#include "schema/vuk/crm.h"

namespace vuk::crm {

struct ThankYou {
    int client = 0;
    int central = 0;
    QString client_description;
    QString person;
    QString phone;
    /// The vehicle for sale.
    int vehicle = 0;
    int employee = 0;
    std::array<QString, 4> classes;
    Date due;
    QString due_hour = "09:00";
    QString text = "Wysłanie listu z podziękowaniem za zamówienie pojazdu";
};

/// The proposal after the order record.
ThankYou thank_you_for(const Context& ctx, const Crm& order);
/// Describes the client anew; the person and the phone are left to the caller.
void set_thank_you_client(const Context& ctx, ThankYou& task, int client);
/// The vehicle's make, and on a second line its model and version; "" when there is none, and under any code but the
/// vehicle-sales program's.
QString sale_vehicle_description(const Context& ctx, int vehicle);
/// "Jan\nKowalski" of the family's employee file.
QString employee_two_lines(const Context& ctx, int employee);

/// Appends the task to the showroom's CRM. A Refusal, and nothing written, without a client, an employee or a vehicle.
Crm save_thank_you(Context& ctx, const ThankYou& task);

}  // namespace vuk::crm
