// The protocol that is filled in and signed when a vehicle is left at the workshop.
#pragma once

#include "lib/context.h"
#include "platform/report/data.h"
#include "schema/vuk/main.h"

namespace vuk::vehicles {

/// The layout for this kind and make of vehicle, one of reports/vehicles/pro_*.html.
QString acceptance_layout(const Context& ctx, const Main& card);

/// Every value that those layouts use, as for a vehicle without an order. The print of an order then replaces
/// `glob_zlec_opis`, `m_osoba`, `pic_car` and the title, and sets what is known of `reception` (`mileage`, `fuel`,
/// `test_drive`, `washing`, `cleaning`, `remarks`); a blank one is left to be written in.
report::Data acceptance_data(const Context& ctx, const Main& card, const QString& client, int station = 0);

/// Asks for the printer.
void print_acceptance_protocol(const Context& ctx, const Main& card, const QString& client);

}  // namespace vuk::vehicles
