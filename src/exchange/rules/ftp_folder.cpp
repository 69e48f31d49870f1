/*
 * Walks a server's folder tree breadth first over one connection. entries_ is both the result and
 * the work queue: EnumFiles appends rows at its end, and NextNode takes the first unprocessed one
 * from the front and makes it the current folder for the next EnumFiles.
 */
#include "exchange/rules/ftp_folder.h"

#include "exchange/rules/ftp_transfers.h"

namespace vuk::exchange {

TftpDir::TftpDir(const os::FtpServer& server, const QString& folder, const QString& mask)
    : my_fol(folder), plk_typ(mask.isEmpty() ? QString("*.*") : mask), ftp_(server) {}

std::unique_ptr<TftpDir> TftpDir::open(const os::FtpServer& server, const QString& folder, const QString& mask) {
    std::unique_ptr<TftpDir> lister(new TftpDir(server, folder, mask));
    if (lister->ftp_.connect() != os::FtpResult::Done) return nullptr;
    return lister;
}

QString TftpDir::GetCurrentDir() { return ftp_.current_folder().value_or("#error#"); }

void TftpDir::EnumFiles() {
    const QString here = GetCurrentDir();
    const std::optional<std::vector<os::FtpEntry>> found = ftp_.list(my_fol, plk_typ);
    if (!found) return;
    const QString prefix = (here.endsWith(u'/') ? here : here + "/") + my_fol;
    const size_t first = entries_.size();
    int files = 0, folders = 0;
    for (const os::FtpEntry& entry : *found) {
        FtpFolderEntry& row = entries_.emplace_back();
        row.fpath = prefix + entry.name;
        row.filesize = entry.size;
        row.isfile = !entry.is_folder;
        // Files start out processed, so NextNode only ever stops at folders.
        row.processed = row.isfile;
        row.fileattr = entry.is_folder ? FtpFolderEntry::folder_attribute : FtpFolderEntry::file_attribute;
        ++(entry.is_folder ? folders : files);
    }
    // The totals are known only after the whole listing; with 3 files and 2 folders, all five new
    // rows get 3 and 2, while rows before `first` keep theirs.
    for (size_t at = first; at < entries_.size(); ++at) entries_[at].filecount = files, entries_[at].dircount = folders;
}

int TftpDir::NextNode() {
    const auto next = std::ranges::find_if(entries_, [](const FtpFolderEntry& row) { return !row.processed; });
    if (next == entries_.end()) return -1;
    // Marked before the attempt, so a refused folder is not tried again and ScanFiles comes to an
    // end.
    next->processed = true;
    if (ftp_.change_folder(next->fpath) != os::FtpResult::Done) {
        next->accesserr = true;
        return 0;
    }
    return 1;
}

void TftpDir::ScanFiles() {
    EnumFiles();
    for (int step = NextNode(); step != -1; step = NextNode()) {
        if (step == 1) EnumFiles();
    }
}

bool TftpDir::downloads(const QString& name, const Path& folder) {
    // The local name is the last part only: "a\b.txt" is stored as "b.txt".
    const QString file = QString(name).replace(u'\\', u'/').section(u'/', -1);
    return fetched(ftp_, name, folder / file);
}

}  // namespace vuk::exchange
