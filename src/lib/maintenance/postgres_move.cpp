/*
 * Moves the site's SQLite containers to PostgreSQL schemas. The plan is made first and refuses
 * unsuitable files before anything is written. Then all containers are copied, and only after the
 * last copy are the files switched, so a failure while copying finds every SQLite file still in
 * place. Each Move records how far it got, and undo goes by those records.
 */
#include "lib/maintenance/postgres_move.h"

#include "lib/maintenance/linked_containers.h"
#include "platform/base/old_copy.h"
#include "platform/base/text.h"
#include "platform/db/maintenance.h"

namespace vuk::maintenance {

namespace {

struct Move {
    ContainerPlace place;
    db::PostgresAddress address;
    // Set only when the whole copy has succeeded; undo drops just the schemas marked here.
    bool copied = false;
    /// Where the SQLite file went.
    Path old_copy;
};

/// Each container gets the schema named for its family, a store its warehouse's with the store's number: "hox_01".
/// A second warehouse's schema is "hox2".
std::vector<Move> plan_moves(const Context& ctx, const SiteOptions& server) {
    std::vector<Move> moves;
    const auto is_taken = [&](const QString& schema) {
        return std::ranges::any_of(moves, [&](const Move& move) { return move.address.schema == schema; });
    };
    // Holds the schema of the warehouse met last. It is right for a store only because
    // linked_containers lists stores directly after their warehouse.
    QString warehouse;
    for (const ContainerPlace& place : linked_containers(ctx)) {
        if (db::container_kind(place.file) != db::ContainerKind::Sqlite) {
            throw Refusal("Plik " + place.file.shown() + " nie jest bazą SQLite, więc nie mogę go przenieść.");
        }
        QString schema;
        if (place.family == Family::Mag) {
            // A store in MAG_01 under the warehouse schema "hox2" gets "hox2_01".
            schema = warehouse + "_" + place.file.parent().name().right(2).toLower();
        } else {
            static const std::map<Family, QString> names{
                {Family::Vuk, "vuk"}, {Family::Hox, "hox"}, {Family::Jaq, "jaq"}, {Family::Xol, "xol"}};
            const QString name = server.schema_prefix + names.at(place.family);
            schema = name;
            // Numbering starts at 2 and looks only at the schemas planned so far: a third "hox"
            // becomes "hox3".
            for (int number = 2; is_taken(schema); ++number) schema = name + QString::number(number);
            if (place.family == Family::Hox) warehouse = schema;
        }
        moves.push_back({place, {server.postgres, schema}});
    }
    return moves;
}

void copy(Move& move, const Progress& progress) {
    // The database is local, so the SQLite file is closed again before switch_over renames it.
    db::Database database;
    db::copy_to_postgres(database.open(move.place.file), tables_of(move.place.family), move.address,
                         [&](const QString& table) { progress(move.place.file.name() + ": " + table.toUpper()); });
    move.copied = true;
}

void switch_over(Move& move) {
    const Path old_copy = old_copy_of(move.place.file);
    move.place.file.move_to(old_copy);
    // Recorded after the move has succeeded and before the pointer is written, so that undo puts
    // the file back if writing the pointer fails.
    move.old_copy = old_copy;
    db::point_to_postgres(move.place.file, move.address);
}

void undo(const std::vector<Move>& moves) {
    for (const Move& move : moves) {
        // Files are restored before the server is contacted, since dropping the schemas may fail
        // when the connection is lost.
        if (!move.old_copy.empty()) move.old_copy.move_to(move.place.file);
    }
    try {
        for (const Move& move : moves) {
            if (move.copied) db::drop_postgres_schema(move.address);
        }
    } catch (const Failure&) {
        // The server is gone, and the failure that brought us here says so.
    }
}

}  // namespace

std::vector<Path> move_to_postgres(const Context& ctx, const SiteOptions& server, const Progress& progress) {
    std::vector<Move> moves = plan_moves(ctx, server);
    try {
        for (Move& move : moves) copy(move, progress);
        for (Move& move : moves) switch_over(move);
    } catch (...) {
        undo(moves);
        // Passes on the original failure, once undo has done its work.
        throw;
    }
    std::vector<Path> files;
    // The paths are unchanged, but each file now points to its PostgreSQL schema.
    for (const Move& move : moves) files.push_back(move.place.file);
    return files;
}

}  // namespace vuk::maintenance
