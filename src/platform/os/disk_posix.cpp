#include <unistd.h>

#include "platform/os/disk.h"

namespace vuk::os {

bool force_to_disk(QFileDevice& file) { return file.isOpen() && file.flush() && ::fsync(file.handle()) == 0; }

}  // namespace vuk::os
