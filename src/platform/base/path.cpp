/*
 * Keeps a place on disk as one absolute text and does file work through it. Text from settings
 * goes through resolve and operator/, which match each name against what is on the disk, so that
 * the stored text can then be used as it is. Writes run inside until_written, and write_failure
 * turns a failed one into a Failure with its cause in the user's words. When that cause is a
 * read-only file, the handler shared by all paths decides whether the write is tried again.
 */
#include "platform/base/path.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStorageInfo>
#include <filesystem>
#include <functional>
#include <memory>

#include "platform/base/failure.h"

namespace vuk {

namespace {

QString with_slashes(QString text) { return text.replace(u'\\', u'/'); }

// Tries the exact spelling first, then an entry that differs only in letter case. A name that is
// not there comes back unchanged, so a new file gets the spelling asked for.
QString spelling_in(const QString& folder, const QString& name) {
    if (name == "." || name == ".." || QFileInfo::exists(folder + "/" + name)) return name;
    for (const QString& entry : QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return entry;
    }
    return name;
}

/// The kind of a failed write and why it failed, in the user's words; `system_text` is what the system said.
std::pair<Fault, QString> why_not_written(const Path& file, const QString& system_text) {
    const Path folder = file.is_folder() ? file : file.parent();
    // A missing folder has to be ruled out first, because the checks below ask about the disk and
    // the rights of a folder that is there.
    if (!folder.is_folder()) return {Fault::InvalidPath, "nie ma folderu " + folder.shown()};
    const QStorageInfo disk(folder.native());
    if (disk.isValid() && disk.bytesAvailable() == 0) return {Fault::DiskFull, "brak miejsca na dysku"};
    if (disk.isValid() && disk.isReadOnly()) return {Fault::ReadOnly, "dysk jest tylko do odczytu"};
    const QFileInfo target(file.native());
    if (target.isFile() && !(target.permissions() & QFileDevice::WriteUser) && target.isReadable()) {
        return {Fault::ReadOnly, "plik jest tylko do odczytu"};
    }
    if (!QFileInfo(target.exists() ? file.native() : folder.native()).isWritable()) {
        return {Fault::ReadOnly, "brak uprawnień do zapisu"};
    }
    return {Fault::WriteFailed, system_text.isEmpty() ? "błąd zapisu na dysku" : "błąd zapisu (" + system_text + ")"};
}

std::function<void(const Failure&)> read_only_handler;

/// Runs `write` again for as long as it fails on a read-only file and the handler returns.
template <class Write>
auto until_written(Write&& write) {
    return retrying_while_read_only(write, [](const Failure& failure) {
        // Without a handler, false lets the failure go on to the caller. A handler that returns
        // has the write run again from its beginning.
        if (!read_only_handler) return false;
        read_only_handler(failure);
        return true;
    });
}

[[noreturn]] void fail_to_write(const Path& path, const QFileDevice& file) { throw write_failure(path, file); }

std::vector<Path> entries(const Path& folder, const QString& mask, QDir::Filters kind) {
    std::vector<Path> found;
    if (folder.empty()) return found;
    // As a Qt mask "*.*" asks for a dot, so names without one, such as "README", would be left
    // out.
    const QString pattern = mask == "*.*" ? "*" : mask;
    for (const QString& name : QDir(folder.native()).entryList({pattern}, kind, QDir::Name | QDir::IgnoreCase)) {
        found.emplace_back(folder.native() + "/" + name);
    }
    return found;
}

}  // namespace

Path::Path(const QString& native) {
    // A relative text is completed from the working folder, and "." and ".." are worked out. Empty
    // stays empty instead of turning into the working folder.
    if (!native.isEmpty()) native_ = QDir::cleanPath(QFileInfo(native).absoluteFilePath());
}

Path Path::resolve(const QString& text, [[maybe_unused]] const Path& drives) const {
    const QString path = with_slashes(text.trimmed());
#ifdef Q_OS_WIN
    if (QDir::isAbsolutePath(path)) return Path(path);
#else
    // "C:\tebral" arrives as "C:/tebral" and is split into "c" and "/tebral"; operator/ skips the
    // empty name before the slash. The "//" test must precede the one for "/", which would match
    // as well.
    if (path.size() >= 2 && path[0].isLetter() && path[1] == u':') return drives / path.left(1).toLower() / path.mid(2);
    if (path.startsWith("//")) return drives / "net" / path;
    if (path.startsWith(u'/')) return Path("/") / path;
#endif
    return *this / path;
}

Path Path::operator/(const QString& relative) const {
    if (empty()) return {};
    QString result = native_;
    for (const QString& name : with_slashes(relative).split(u'/', Qt::SkipEmptyParts)) {
        // Each name is looked up in the folder reached so far, so ".." is worked out at every
        // step. The root counts as empty text here, or it would give "//etc".
        result = QDir::cleanPath((result == "/" ? QString() : result) + "/" + spelling_in(result, name));
    }
    return Path(result);
}

QString Path::shown() const { return QDir::toNativeSeparators(native_); }

QString Path::name() const { return QFileInfo(native_).fileName(); }
QString Path::stem() const { return QFileInfo(native_).completeBaseName(); }
QString Path::extension() const { return QFileInfo(native_).suffix(); }
Path Path::parent() const { return empty() ? Path() : Path(QFileInfo(native_).path()); }

bool Path::exists() const { return QFileInfo::exists(native_); }
bool Path::is_file() const { return QFileInfo(native_).isFile(); }
bool Path::is_folder() const { return QFileInfo(native_).isDir(); }
qint64 Path::size() const { return QFileInfo(native_).size(); }

DateTime Path::modified() const {
    const QDateTime moment = QFileInfo(native_).lastModified();
    // The time goes in as whole seconds since midnight, with the fraction dropped: 01:00:05.900 is
    // 3605.
    return DateTime(Date(moment.date()), 0, 0, moment.time().msecsSinceStartOfDay() / 1000);
}

std::vector<Path> Path::files(const QString& mask) const { return entries(*this, mask, QDir::Files); }
std::vector<Path> Path::folders(const QString& mask) const {
    return entries(*this, mask, QDir::Dirs | QDir::NoDotAndDotDot);
}

QByteArray Path::read() const {
    if (!is_file()) throw Failure(Fault::FileMissing, "Brak pliku: " + shown());
    QFile file(native_);
    // A failed opening gives empty bytes just as an empty file does; the error state below tells
    // them apart.
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (file.error() != QFileDevice::NoError) {
        throw Failure(Fault::AccessDenied, "Nie mogę odczytać pliku " + shown() + ": " + file.errorString())
            .about(shown());
    }
    return bytes;
}

void Path::write(const QByteArray& bytes) const {
    until_written([&] {
        // Made anew for each attempt. Until the commit the bytes are in a temporary file, which is
        // thrown away when a failure comes first.
        QSaveFile file(native_);
        // A buffer that cannot be written out is not always reported by the commit, which would then put an empty or
        // a cut-off file in place of the old one: flushing first is what tells.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush() || !file.commit()) {
            fail_to_write(*this, file);
        }
    });
}

void Path::write_together(const std::vector<std::pair<Path, QByteArray>>& files) {
    until_written([&] { write_all(files); });
}

void Path::write_all(const std::vector<std::pair<Path, QByteArray>>& files) {
    std::vector<std::unique_ptr<QSaveFile>> staged;
    for (const auto& [path, bytes] : files) {
        auto& file = *staged.emplace_back(std::make_unique<QSaveFile>(path.native()));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush()) {
            fail_to_write(path, file);
        }
    }
    // Nothing is put in place until all the files have been written and flushed; a failure above
    // drops the staged ones with the vector.
    for (size_t at = 0; at < files.size(); ++at) {
        if (!staged[at]->commit()) fail_to_write(files[at].first, *staged[at]);
    }
}

bool Path::create(const QByteArray& bytes) const {
    return until_written([&] { return create_once(bytes); });
}

bool Path::create_once(const QByteArray& bytes) const {
    QFile file(native_);
    // NewOnly lets the system decide who is first, with no gap between a check and the making of
    // the file. Unbuffered lets the write below report a full disk itself.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
        if (exists()) return false;
        fail_to_write(*this, file);
    }
    if (file.write(bytes) != bytes.size()) {
        QFile::remove(native_);
        fail_to_write(*this, file);
    }
    return true;
}

void Path::append(const QByteArray& bytes) const {
    until_written([&] {
        QFile file(native_);
        if (!file.open(QIODevice::Append) || file.write(bytes) != bytes.size() || !file.flush()) {
            fail_to_write(*this, file);
        }
    });
}

void Path::copy_to(const Path& target) const { target.write(read()); }

void Path::move_to(const Path& target) const {
    std::error_code error;
    // Renaming replaces the target at once but does not work between disks. The fallback removes
    // the source only after the copy is written, so a failed copy loses nothing.
    std::filesystem::rename(native_.toStdU16String(), target.native_.toStdU16String(), error);
    if (!error) return;
    copy_to(target);  // another disk; or this says what is wrong
    remove();
}

void Path::remove() const {
    if (exists() && !QFile::remove(native_)) {
        throw Failure(Fault::AccessDenied, "Nie mogę usunąć pliku " + shown()).about(shown());
    }
}

const Path& Path::make_folder() const {
    if (empty()) throw Failure(Fault::InvalidPath, "Nie mogę utworzyć folderu: nie podano jego nazwy.");
    if (!QDir().mkpath(native_)) {
        // The nearest of it and the folders above that is there, a file where a folder should be, or a folder in which
        // nothing can be made.
        Path nearest = *this;
        while (!nearest.exists() && nearest.parent() != nearest) nearest = nearest.parent();
        // If "/a/b" is a file, making "/a/b/c" stops with `nearest` at "/a/b", and the message
        // names it. The climb ends at the root, which is its own parent.
        const QString why = nearest.is_folder() ? why_not_written(nearest, {}).second
                                                : "w miejscu folderu jest plik " + nearest.shown();
        throw Failure(Fault::InvalidPath, "Nie mogę utworzyć folderu " + shown() + ": " + why + ".").about(shown());
    }
    return *this;
}

Failure write_failure(const Path& file, const QFileDevice& device) {
    auto [fault, why] = why_not_written(file, device.errorString());
    // A disk may be full for this write and still have a few bytes left.
    if (device.error() == QFileDevice::ResourceError && fault == Fault::WriteFailed) {
        // With 100 bytes free and 4096 to write, the disk did not count as full above; the
        // device's own error tells. A more exact cause found earlier is kept.
        fault = Fault::DiskFull;
        why = "brak miejsca na dysku";
    }
    return Failure(fault, "Nie mogę zapisać pliku " + file.shown() + ": " + why + ".").about(file.shown());
}

void set_read_only_handler(std::function<void(const Failure&)> handler) { read_only_handler = std::move(handler); }

bool is_bare_file_name(const QString& name) {
    static const QRegularExpression unsafe(R"([\\/:*?"<>|\x00-\x1f]|\.\.)");
    return !name.trimmed().isEmpty() && name != "." && !name.contains(unsafe);
}

QString fun_pth(const QString& folder) {
    QString text = folder.trimmed();
    // Without this, no folder at all would become "\". "C:\dane//" loses both slashes and gets one
    // "\".
    if (text.isEmpty()) return text;
    while (text.endsWith(u'\\') || text.endsWith(u'/')) text.chop(1);
    return text + "\\";
}

}  // namespace vuk
