#include "lib/maintenance/site_backup.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include "lib/maintenance/linked_containers.h"
#include "platform/base/old_copy.h"
#include "platform/base/text.h"
#include "platform/db/maintenance.h"

namespace vuk::maintenance {

namespace {

/// Says which folder of the copy holds which of the site's folders: "1" and its path on each line.
const QString contents_file = "FOLDERY.TXT";

/// With links resolved, also for a place that does not exist yet.
QString canonical(const Path& path) {
    QString rest;
    for (Path existing = path; !existing.empty(); existing = existing.parent()) {
        if (existing.exists()) return QDir::cleanPath(QFileInfo(existing.native()).canonicalFilePath() + rest);
        rest = "/" + existing.name() + rest;
        if (existing.parent() == existing) break;
    }
    return QDir::cleanPath(path.native());
}

bool is_inside(const Path& path, const Path& folder) {
    const QString inner = canonical(path);
    const QString outer = canonical(folder);
    return inner == outer || inner.startsWith(outer + "/");
}

/// Lock files hold the workstations' locks, which closing any copy of them would drop; the journals belong to the
/// containers, whose copies are taken whole.
bool is_passed_over(const QFileInfo& entry) {
    if (entry.isDir()) return entry.fileName().endsWith(".LCK", Qt::CaseInsensitive);
    return entry.fileName().endsWith("-journal", Qt::CaseInsensitive) ||
           entry.fileName().contains("-mj", Qt::CaseInsensitive);
}

/// The files below `folder` by their paths relative to it, leaving out whatever lies inside a passed-over folder.
QStringList files_below(const Path& folder) {
    QStringList files;
    const QDir root(folder.native());
    QDirIterator walk(folder.native(), QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    while (walk.hasNext()) {
        const QFileInfo entry(walk.next());
        if (is_passed_over(entry)) continue;
        if (entry.isDir()) {
            for (const QString& below : files_below(Path(entry.filePath()))) files << entry.fileName() + "/" + below;
        } else {
            files << root.relativeFilePath(entry.filePath());
        }
    }
    return files;
}

/// Each folder that holds a container, but none that lies inside another one of them.
std::vector<Path> folders_of(const std::vector<ContainerPlace>& containers) {
    std::vector<Path> folders;
    for (const ContainerPlace& place : containers) {
        const Path folder = place.family == Family::Mag ? place.file.parent().parent() : place.file.parent();
        if (std::ranges::none_of(folders, [&](const Path& known) { return is_inside(folder, known); })) {
            folders.push_back(folder);
        }
    }
    return folders;
}

std::vector<std::pair<QString, Path>> contents_of(const Path& backup) {
    const Path list = backup / contents_file;
    if (!list.is_file())
        throw Refusal("W folderze " + backup.shown() + " nie ma kopii danych (brak pliku " + contents_file + ").");
    std::vector<std::pair<QString, Path>> folders;
    for (const QString& line : QString::fromUtf8(list.read()).split(u'\n', Qt::SkipEmptyParts)) {
        const QString number = line.section(u'\t', 0, 0);
        if (!is_bare_file_name(number) || !(backup / number).is_folder() || line.count(u'\t') != 1) {
            throw Refusal("Plik " + list.shown() + " jest uszkodzony.");
        }
        folders.emplace_back(number, Path(line.section(u'\t', 1)));
    }
    if (folders.empty()) throw Refusal("Plik " + list.shown() + " jest pusty.");
    return folders;
}

}  // namespace

SiteBackup back_up_site(const Context& ctx, const Path& target, const Progress& progress) {
    if (target.exists()) throw Refusal("Folder " + target.shown() + " już istnieje. Wskaż nowy folder na kopię.");
    const std::vector<ContainerPlace> containers = linked_containers(ctx);
    SiteBackup done{folders_of(containers), {}};
    for (const Path& folder : done.folders) {
        if (is_inside(target, folder)) {
            throw Refusal("Kopii nie można zapisać w folderze z danymi: " + folder.shown() + ".");
        }
    }

    // Where each file of those folders goes in the copy.
    std::map<QString, Path> places;
    QString contents;
    for (std::size_t at = 0; at < done.folders.size(); ++at) {
        const QString number = QString::number(at + 1);
        contents += number + "\t" + done.folders[at].native() + "\n";
        for (const QString& file : files_below(done.folders[at])) {
            places[canonical(done.folders[at] / file)] = target / number / file;
        }
    }

    std::vector<db::FileCopy> snapshots;
    for (const ContainerPlace& place : containers) {
        if (db::container_kind(place.file) == db::ContainerKind::Sqlite) {
            snapshots.push_back({place.file, places.at(canonical(place.file))});
            places.erase(canonical(place.file));
        } else {
            done.on_server.push_back(place.file);
        }
    }
    target.make_folder();
    try {
        progress("Kopiuję bazy danych...");
        db::copy_at_once(snapshots);
        progress("Kopiuję pozostałe pliki...");
        for (const auto& [source, copy] : places) {
            copy.parent().make_folder();
            Path(source).copy_to(copy);
        }
        // Written last, so that a copy that was cut short cannot be put back.
        (target / contents_file).write(contents.toUtf8());
    } catch (...) {
        QDir(target.native()).removeRecursively();
        throw;
    }
    return done;
}

std::vector<Path> restore_site(const Context& ctx, const Path& backup, const Progress& progress) {
    const std::vector<std::pair<QString, Path>> folders = contents_of(backup);
    std::vector<Path> old_copies;
    for (std::size_t at = 0; at < folders.size(); ++at) {
        const Path place = at == 0 ? ctx.data_folder : folders[at].second;
        progress(place.shown());
        for (const QString& file : files_below(backup / folders[at].first)) {
            const Path copy = backup / folders[at].first / file;
            const Path original = place / file;
            original.parent().make_folder();
            // A file that names a schema on the server is the same in the copy, and need not be kept.
            if (original.extension().toUpper() == "DBC" && db::container_kind(original) == db::ContainerKind::Sqlite) {
                old_copies.push_back(old_copy_of(original));
                original.move_to(old_copies.back());
            }
            copy.copy_to(original);
        }
    }
    return old_copies;
}

}  // namespace vuk::maintenance
