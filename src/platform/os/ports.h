// The workstation's serial and parallel ports, and the system's words for its error codes.
#pragma once

#include <QByteArray>
#include <QString>

namespace vuk::os {

/// "Ok" when the serial port ("COM1", or the system's own name for it) is there and free; it is left closed.
/// Otherwise "Error ", the system's code, ". " and its message.
QString TestPort(const QString& port);

/// The system's message for an error code, on one line; "[]" when it has none.
QString GetErrorMessage(int code);

/// Whether a printer on the port ("LPT1") would take bytes now.
bool port_ready(const QString& port);
/// False when the port did not take all the bytes, or stood still for some seconds.
[[nodiscard]] bool write_to_port(const QString& port, const QByteArray& bytes);

}  // namespace vuk::os
