// Labels, which an outside program prints from a file.
#pragma once

#include <QString>

#include "platform/base/path.h"

namespace vuk {

class Context;

struct LabelPrinter {
    /// The folder of QZ_LAB_PRINT.EXE.
    QString std_lab_pth;
    /// When blank, the printer list's label printer.
    QString std_lab_drk;
};

/// Has the program print `file`, waits for it and deletes the file. False when the program is missing or failed.
bool dymo_lab_dr(Context& context, const LabelPrinter& printer, const QString& label_type, const Path& file);

}  // namespace vuk
