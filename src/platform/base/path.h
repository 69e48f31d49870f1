// Files and folders as the family names them: either separator, any letter case, drive letters.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <utility>
#include <vector>

#include "platform/base/date.h"

class QFileDevice;

namespace vuk {

class Failure;

/// An absolute place on this machine, or none. Operations that fail throw a Failure that names the file.
class Path {
public:
    Path() = default;
    /// From a path in this machine's own form, such as a file dialog gives.
    explicit Path(const QString& native);

    /// What `text`, as typed into a setting, means from this folder. Where the system has no drive letters,
    /// "c:\tebral" is "c/tebral" under `drives` and "\\server\share" is "net/server/share" there.
    Path resolve(const QString& text, const Path& drives) const;

    /// A file or folder below this one. Each name that exists in another letter case takes that spelling.
    Path operator/(const QString& relative) const;

    bool empty() const { return native_.isEmpty(); }
    const QString& native() const { return native_; }
    /// The place as this machine's own file manager and shell write it, for a message that the user may copy:
    /// "C:\raporty\SC_1.xls" on Windows, "/home/anna/.local/share/…/drives/c/raporty/SC_1.xls" elsewhere.
    QString shown() const;
    /// "VUK.DBC", "VUK" and "DBC".
    QString name() const;
    QString stem() const;
    QString extension() const;
    Path parent() const;

    bool exists() const;
    bool is_file() const;
    bool is_folder() const;
    qint64 size() const;
    DateTime modified() const;
    /// The folder's files (or sub-folders) that match a mask with "*" and "?" in any letter case, by name.
    std::vector<Path> files(const QString& mask = "*") const;
    std::vector<Path> folders(const QString& mask = "*") const;

    QByteArray read() const;
    /// Replaces the file in one step: a reader sees the old bytes or the new ones, never a part.
    void write(const QByteArray& bytes) const;
    /// Replaces several files that belong together, such as a table and its memo file: all are written aside first,
    /// so that a failure leaves every one of them as it was. They are then put in place in the order given.
    static void write_together(const std::vector<std::pair<Path, QByteArray>>& files);
    /// Writes the file only when there is none yet; false when someone else was first.
    [[nodiscard]] bool create(const QByteArray& bytes) const;
    void append(const QByteArray& bytes) const;
    /// These two replace a file that stands at `target`.
    void copy_to(const Path& target) const;
    void move_to(const Path& target) const;
    /// A missing file is no failure.
    void remove() const;
    /// Makes the folder and those above it.
    const Path& make_folder() const;

    friend bool operator==(const Path&, const Path&) = default;
    friend bool operator<(const Path& a, const Path& b) { return a.native_ < b.native_; }

private:
    static void write_all(const std::vector<std::pair<Path, QByteArray>>& files);
    bool create_once(const QByteArray& bytes) const;

    QString native_;
};

/// What the failure to write `file` through `device` is, and why, in the user's words: no such folder, no room on
/// the disk, a read-only disk or file, no rights; otherwise what the system said.
Failure write_failure(const Path& file, const QFileDevice& device);

/// What every write of a file does when the file or its folder turns out to be read-only: `handler` returns to have it
/// tried again, or throws to end the action. Without one, the failure ends it. The program sets it once, for its user.
void set_read_only_handler(std::function<void(const Failure&)> handler);

/// True for a name that stays inside its folder: no separator, drive, wildcard or "..".
bool is_bare_file_name(const QString& name);

/// The folder's text, trimmed, with exactly one "\" at its end; "" stays "".
QString fun_pth(const QString& folder);

}  // namespace vuk
