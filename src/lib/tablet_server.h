// The FTP server through which files go to and from the workshop's tablets.
#pragma once

#include "platform/os/ftp.h"

namespace vuk {

class Context;

/// The server and login of CON_PAR.MEM.
os::FtpServer tablet_server(const Context& context);
/// A file's name on that server: in the folder of the settings, typed with a final separator or without one.
QString tablet_file(const Context& context, const QString& name);
/// The file in the folder, with one "/" between them; an empty folder is the one that the login leads to.
QString ftp_file_in(const QString& folder, const QString& name);

/// Deletes the file there, if it can: an upload that follows fails or succeeds by itself.
void del_ftp(const Context& context, const QString& name);

}  // namespace vuk
