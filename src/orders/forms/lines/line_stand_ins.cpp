// Stand-ins for the line forms, until the program has them.
#include "orders/forms/lines/line_forms.h"

namespace vuk::orders {

[[gnu::weak]] bool dod_usl(Context&, const LabourLineRequest&) { return false; }
[[gnu::weak]] bool dod_tow(Context&, const PartsLineRequest&) { return false; }

}  // namespace vuk::orders
