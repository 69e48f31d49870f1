// Tells the kinds of .DBC file apart, and reads and writes the kind that points to PostgreSQL.
#include <QFileInfo>

#include "platform/db/engine/sqlite_file.h"

namespace vuk::db {

ContainerFile inspect_container(const Path& file) {
    // A path that is no file keeps the kind Missing and its name as given.
    if (!file.is_file()) return {file};
    ContainerFile container{Path(QFileInfo(file.native()).canonicalFilePath()), ContainerKind::Unknown};
    const QByteArray head = SqliteFile(container.file, SQLITE_OPEN_READONLY).read_bytes(0, 4096);
    if (head.startsWith("SQLite format 3")) {
        container.kind = ContainerKind::Sqlite;
        return container;
    }
    std::map<QString, QString> entries;
    for (const QString& line : QString::fromUtf8(head).split(u'\n')) {
        // Only the first "=" divides a line, so "conninfo = host=db port=5432" yields the value
        // "host=db port=5432". When a name comes twice, the later line wins.
        entries[line.section(u'=', 0, 0).trimmed()] = line.section(u'=', 1).trimmed();
    }
    if (entries["engine"] == "postgresql" && !entries["schema"].isEmpty()) {
        container.kind = ContainerKind::Postgres;
        container.address = {entries["conninfo"], entries["schema"]};
    }
    return container;
}

QByteArray postgres_container_text(const PostgresAddress& address) {
    // A line break within the connection string would end its line and be read back as another
    // entry, so it becomes a blank.
    return ("engine = postgresql\nconninfo = " + QString(address.conninfo).replace(u'\n', u' ') +
            "\nschema = " + address.schema + "\n")
        .toUtf8();
}

}  // namespace vuk::db
