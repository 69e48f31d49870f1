// Filling the numbered placeholders of a contract's or a declaration's template.
#pragma once

#include "platform/db/definition.h"

namespace vuk::exchange {

/// Puts the row's fields `px_01` to `py_99`, trimmed, for "@PX01@" to "@PY99@", and a tab for the number 00, the
/// first of each in turn, pass after pass until a pass fills nothing. One that the row has no field for stays as it
/// is; a value holding its own placeholder stops at the last pass.
QString cnv_um(const QString& text, const db::TableDef& table, const db::Row& row);

template <db::RowStruct R>
QString cnv_um(const QString& text, const R& row) {
    return cnv_um(text, R::definition(), row);
}

}  // namespace vuk::exchange
