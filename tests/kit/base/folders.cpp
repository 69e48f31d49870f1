/*
 * Locates the checkout by a macro, usable before QApplication exists, and the build folder.
 */
#include <QCoreApplication>

#include "platform/base/path.h"

namespace vuk::test {

Path source_folder() { return Path(VUK_SOURCE_FOLDER); }
Path build_folder() { return Path(QCoreApplication::applicationDirPath()).parent(); }

}  // namespace vuk::test
