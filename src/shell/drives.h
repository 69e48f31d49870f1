// Where the drive letters of the settings lead, on a system that has none.
#pragma once

#include <QStandardPaths>

#include "platform/base/path.h"

namespace vuk::shell {

inline Path users_drives() {
    return Path(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)) / "win_vuk/drives";
}

}  // namespace vuk::shell
