// Lists a folder of an FTP server with all that lies below it, and fetches single files from there. Nothing in the
// workshop's own work uses it; it is kept for the tools that look after the tablets' server.
#pragma once

#include <memory>
#include <vector>

#include "platform/os/ftp.h"

namespace vuk::exchange {

/// One entry that the listing found.
struct FtpFolderEntry {
    static constexpr int folder_attribute = 0x10;
    static constexpr int file_attribute = 0x80;

    QString fpath;  ///< the entry's whole name on the server, from "/"
    int fileattr = 0;
    /// How many files and folders the listing of the entry's folder found.
    int filecount = 0;
    int dircount = 0;
    qint64 filesize = 0;
    bool isfile = false;
    /// A folder is processed once it has been listed, or found out of reach.
    bool processed = false;
    bool accesserr = false;
};

class TftpDir {
public:
    /// Nothing when the server cannot be reached or refuses the login. `folder` is a path below the current folder,
    /// empty or ending in "/", and `mask` may hold "*" and "?".
    static std::unique_ptr<TftpDir> open(const os::FtpServer& server, const QString& folder = {},
                                         const QString& mask = "*.*");

    /// Lists the current folder and then every folder below it, each once.
    void ScanFiles();
    /// Steps into the first folder not yet listed: 1 when it could, 0 when the server refused (the entry is marked),
    /// -1 when there is none left.
    int NextNode();
    /// Adds the entries of the current folder that match the mask.
    void EnumFiles();

    /// Fetches a file of the current folder into `folder`, replacing one there. False when it could not.
    bool downloads(const QString& name, const Path& folder);

    const std::vector<FtpFolderEntry>& csResult() const { return entries_; }
    const QString my_fol;
    const QString plk_typ;

protected:
    /// "#error#" when the server does not say.
    QString GetCurrentDir();

private:
    TftpDir(const os::FtpServer& server, const QString& folder, const QString& mask);

    os::Ftp ftp_;
    std::vector<FtpFolderEntry> entries_;
};

}  // namespace vuk::exchange
