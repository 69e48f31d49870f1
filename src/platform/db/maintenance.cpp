// The part of maintenance.h that deals with whole containers.
#include "platform/db/maintenance.h"

#include <QScopeGuard>
#include <QUuid>

#include "platform/db/engine/row_writer.h"
#include "platform/db/engine/sqlite_file.h"

namespace vuk::db {

namespace {

void require_absent(const Path& file) {
    if (file.exists()) throw Failure(Fault::WriteFailed, "Plik " + file.native() + " już istnieje.");
}

/// Has `fill` make the container under another name, so that nobody ever meets it half made.
void create_file(const Path& file, const std::function<void(const Path& draft)>& fill) {
    require_absent(file);
    file.parent().make_folder();
    const Path draft(file.native() + "." + QUuid::createUuid().toString(QUuid::Id128));
    const auto tidy = qScopeGuard([&] { QFile::remove(draft.native()); });
    fill(draft);
    if (!QFile::rename(draft.native(), file.native())) {
        throw Failure(Fault::WriteFailed, "Nie mogę utworzyć pliku " + file.native());
    }
}

}  // namespace

ContainerKind container_kind(const Path& file) { return inspect_container(file).kind; }

void create_container(const Path& file, const Tables& tables) {
    create_file(file, [&](const Path& draft) {
        SqliteFile(draft, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)
            .run_script("PRAGMA synchronous = OFF; PRAGMA user_version = 1");
        Database database;
        const Container container = database.open(draft);
        database.write([&](Tx&) {
            for (const TableDef* table : tables) create_table(container, *table);
        });
    });
}

}  // namespace vuk::db
