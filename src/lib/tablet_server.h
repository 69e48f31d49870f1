// The FTP server through which files go to and from the workshop's tablets.
#pragma once

#include "platform/os/ftp.h"

namespace vuk {

class Context;

/// The server and login of CON_PAR.MEM.
os::FtpServer tablet_server(const Context& context);
/// A file's name on that server.
QString tablet_file(const Context& context, const QString& name);

/// Deletes the file there, if it can: an upload that follows fails or succeeds by itself.
void del_ftp(const Context& context, const QString& name);

}  // namespace vuk
