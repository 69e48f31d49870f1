// What each operating system does in its own way. The files named *_posix.cpp hold the Linux side.
#pragma once

#include <QByteArray>
#include <QString>

namespace vuk::os {

/// The work of Printers::send_raw.
bool spool_raw(const QString& queue, const QByteArray& bytes);

}  // namespace vuk::os
