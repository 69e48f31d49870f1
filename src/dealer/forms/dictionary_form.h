// "Słownik", which the form of labour times opens.
#pragma once

#include "screens/screen.h"

namespace vuk::dealer {

void slownik(Context& ctx);

}  // namespace vuk::dealer
