// Whether a form shows its texts whole: a grid's cells without an ellipsis, a field's text without scrolling.
#pragma once

#include "kit/ui/driver.h"

namespace vuk::test {

/// The cells of the grid's rows, and the named fields, boxes and labels, each marked with its name where cut.
QStringList cut_texts(Driver& user, const QString& grid, const QStringList& controls = {});

}  // namespace vuk::test
