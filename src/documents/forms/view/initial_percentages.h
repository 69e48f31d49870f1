// "KOREKTA SPRZEDAŻY": asks by how much a correction changes all prices at its start.
#pragma once

#include "documents/rules/view/correction.h"

namespace vuk::documents {

/// All zeros when the user declines; the correction goes on either way.
InitialPercentages fak_korp(Context& ctx);

}  // namespace vuk::documents
