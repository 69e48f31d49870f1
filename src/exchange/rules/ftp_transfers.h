// Single files to and from an FTP server, each over a connection of its own. A transfer that fails says so through
// Context::notify and gives false; none of this may run inside a transaction.
#pragma once

#include <functional>

#include "lib/context.h"
#include "platform/os/ftp.h"

namespace vuk::exchange {

/// Takes the passing texts of a transfer. One with a time stays that long after the work is over; the others give way
/// to the next.
using Progress = std::function<void(const QString& text, std::chrono::milliseconds stays)>;
inline const Progress unwatched = [](const QString&, std::chrono::milliseconds) {};

/// The file on the server into `local`, replacing it; false, and the local file as it was, when it cannot be fetched
/// or written. Gives no Failure.
bool fetched(os::Ftp& ftp, const QString& remote, const Path& local, os::FtpTransfer transfer = os::FtpTransfer::Text);

/// Both replace the file that is there. The old one on the server goes first only when the server insists.
bool FtpGet(const Context& ctx, const os::FtpServer& server, const QString& remote, const Path& local,
            os::FtpTransfer transfer = os::FtpTransfer::Text, const Progress& progress = unwatched);
bool FtpPut(const Context& ctx, const os::FtpServer& server, const Path& local, const QString& remote,
            os::FtpTransfer transfer = os::FtpTransfer::Text, const Progress& progress = unwatched);
/// Says nothing when it fails.
bool FptDelete(const os::FtpServer& server, const QString& remote);
/// Makes a folder on the server. False only when the server cannot be reached or refuses the login, which it says: a
/// folder that is there already, or one the server will not make, is not told.
bool FtpCreateDir(const Context& ctx, const os::FtpServer& server, const QString& folder);

/// A Refusal when the server has no name.
void require_ftp_server(const os::FtpServer& server);
/// Tries to log in and to reach the folder on the server, and gives the outcome in words.
QString test_ftp_connection(const os::FtpServer& server, const QString& folder = {});

}  // namespace vuk::exchange
