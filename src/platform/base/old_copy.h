// The name under which a file is kept when a new one takes its place.
#pragma once

#include "platform/base/path.h"

namespace vuk {

/// "VUK.DBC.OLD", or "VUK.DBC.OLD2" and so on: the first that is free.
inline Path old_copy_of(const Path& file) {
    Path copy(file.native() + ".OLD");
    for (int number = 2; copy.exists(); ++number) copy = Path(file.native() + ".OLD" + QString::number(number));
    return copy;
}

}  // namespace vuk
