// The FTP server through which files go to and from the workshop's tablets.
#pragma once

#include "platform/os/ftp.h"

namespace vuk {

class Context;

/// The server and login of CON_PAR.MEM.
os::FtpServer tablet_server(const Context& context);
/// A file's name on that server, behind the folder of the settings.
QString tablet_file(const Context& context, const QString& name);
/// The folder is put before the name as it was typed, without its surrounding blanks: a folder ends with the server's
/// separator, and an empty one is the one that the login leads to. The tablets find the files by the same rule.
QString ftp_file_in(const QString& folder, const QString& name);

/// Deletes the file there, if it can: an upload that follows fails or succeeds by itself.
void del_ftp(const Context& context, const QString& name);

}  // namespace vuk
