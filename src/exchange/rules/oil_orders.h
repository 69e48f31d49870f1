// Telling the oil dispensers which work orders they may dispense against.
// A folder that cannot be made or written to is passed over in silence: the work on the order goes on.
#pragma once

#include "lib/context.h"
#include "schema/vuk/zlecenia.h"

namespace vuk::exchange {

/// `olej_typ`
namespace OilLink {
inline constexpr int Off = 0;
inline constexpr int XmlFiles = 1;
inline constexpr int TextInLitres = 2;
inline constexpr int TextInTenths = 3;
}  // namespace OilLink

/// For the two text variants, rewrites "ZLECENIA.TXT" with the orders in service. Call it whenever an order's handling
/// starts or stops.
void write_oil_order_list(const Context& ctx);

/// After every save of an order: the first save announces it in the way of the link's variant, and a later one only
/// replaces an XML file that is gone.
void announce_order_to_oil_system(const Context& ctx, const Zlecenia& order, bool first_save);

}  // namespace vuk::exchange
