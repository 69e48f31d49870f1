// Making sure that what was written has reached the disk.
#pragma once

#include <QFileDevice>

namespace vuk::os {

/// Flushes the file's buffers and has the system write what it holds of the file to the disk before returning.
/// False when the file is not open or the system could not.
[[nodiscard]] bool force_to_disk(QFileDevice& file);

}  // namespace vuk::os
