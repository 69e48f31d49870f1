// One passive-mode connection to an FTP server. Every operation blocks, and none outwaits a silent server.
#pragma once

#include <QStringList>
#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include "platform/base/path.h"

namespace vuk::os {

struct FtpServer {
    /// A name or an address, with ":port" when the port is not the usual one.
    QString host;
    /// Empty for an anonymous login.
    QString user;
    QString password;
    /// The longest silence that is waited out.
    std::chrono::seconds timeout{15};
};

enum class FtpResult {
    Done,
    Unreachable,  ///< no connection, or it broke
    TimedOut,
    LoginRefused,
    Refused,  ///< no such file or folder, or no right to it
};

enum class FtpTransfer {
    Text = 1,  ///< the server keeps its own line ends; here they are CR LF
    Binary = 2,
};

struct FtpEntry {
    QString name;
    qint64 size = 0;
    bool is_folder = false;

    bool operator==(const FtpEntry&) const = default;
};

/// Remote names take either separator. Those that do not begin with one count from the current folder.
class Ftp {
public:
    explicit Ftp(FtpServer server);
    ~Ftp();

    /// Logs in. The other operations do so by themselves when they must.
    FtpResult connect();

    /// `local` is replaced only when the whole file has come. Trouble with a local file is a Failure.
    FtpResult get(const QString& remote, const Path& local, FtpTransfer transfer);
    FtpResult put(const Path& local, const QString& remote, FtpTransfer transfer);
    FtpResult remove(const QString& remote);
    FtpResult rename(const QString& remote, const QString& new_name);

    FtpResult make_folder(const QString& folder);
    FtpResult change_folder(const QString& folder);
    /// These two give nothing when they fail.
    std::optional<QString> current_folder();
    /// The folder's files and sub-folders that match a mask with "*" and "?" in any letter case.
    std::optional<std::vector<FtpEntry>> list(const QString& folder = {}, const QString& mask = "*");

private:
    class Handle;

    QString full_name(const QString& remote) const;
    FtpResult send(const QStringList& commands);

    std::unique_ptr<Handle> handle_;
    /// Where `change_folder` has led. The connection itself stays where the login put it, so it can be made anew.
    QString folder_;
};

/// The entries of a LIST answer in the Unix or the DOS form, without "." and "..".
std::vector<FtpEntry> parse_ftp_listing(const QString& listing);

}  // namespace vuk::os
