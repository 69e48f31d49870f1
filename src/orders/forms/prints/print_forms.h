// What the order's print form and its options share.
#pragma once

#include <QString>

#include "lib/context.h"

namespace vuk::orders::prints {

/// The ending of a document's control names and settings keys, by `order_print`.
inline const Numbered<QString, 9> document_suffix{{"zw", "kp", "kpr", "km", "po", "zal", "kcp", "kt", "zg"}, ""};

/// The print options. Opening them reads ZDRK.MEM again, also when nothing is then saved.
void zlec_opc(Context& ctx);

}  // namespace vuk::orders::prints
