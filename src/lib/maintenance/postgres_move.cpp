#include "lib/maintenance/postgres_move.h"

#include "platform/base/old_copy.h"
#include "platform/base/text.h"
#include "platform/db/maintenance.h"

namespace vuk::maintenance {

namespace {

struct Move {
    ContainerPlace place;
    db::PostgresAddress address;
    bool copied = false;
    /// Where the SQLite file went.
    Path old_copy;
};

class Plan {
public:
    explicit Plan(SiteOptions server) : server_(std::move(server)) {}

    /// A container that is missing or already planned is passed over. A warehouse brings its stores along.
    void add(const Path& folder, const QString& name) {
        static const std::map<QString, Family> families{
            {"VUK", Family::Vuk}, {"HOX", Family::Hox}, {"JAQ", Family::Jaq}, {"XOL", Family::Xol}};
        const auto family = families.find(name.trimmed().toUpper());
        if (family == families.end()) return;
        const QString schema = free_schema(family->first.toLower());
        if (!add({folder / (family->first + ".DBC"), family->second}, schema) || family->second != Family::Hox) return;
        for (const Path& store : folder.folders("MAG_??")) {
            for (const Path& file : store.files("HOX_" + store.name().right(2) + ".DBC")) {
                add({file, Family::Mag}, schema + "_" + store.name().right(2).toLower());
            }
        }
    }

    std::vector<Move> moves;

private:
    bool add(ContainerPlace place, const QString& schema) {
        if (!place.file.is_file()) return false;
        place.file = Path(QFileInfo(place.file.native()).canonicalFilePath());
        if (std::ranges::any_of(moves, [&](const Move& move) { return move.place.file == place.file; })) return false;
        if (db::container_kind(place.file) != db::ContainerKind::Sqlite) {
            throw Refusal("Plik " + place.file.native() + " nie jest bazą SQLite, więc nie mogę go przenieść.");
        }
        moves.push_back({place, {server_.postgres, schema}});
        return true;
    }

    /// A second warehouse's schema is "hox2".
    QString free_schema(const QString& name) const {
        QString schema = server_.schema_prefix + name;
        const auto is_taken = [&](const Move& move) { return move.address.schema == schema; };
        for (int number = 2; std::ranges::any_of(moves, is_taken); ++number) {
            schema = server_.schema_prefix + name + QString::number(number);
        }
        return schema;
    }

    SiteOptions server_;
};

std::vector<Move> plan_moves(const Context& ctx, const SiteOptions& server) {
    const HoxSettings stores = ctx.stored_settings(&Settings::hox);
    const KartCenSettings places = ctx.stored_settings(&Settings::kart_cen);
    const auto folder = [&](const QString& text) { return is_blank(text) ? ctx.data_folder : ctx.path(text); };

    Plan plan(server);
    plan.add(ctx.data_folder, "VUK");
    for (const QString& warehouse : stores.hox_p) plan.add(ctx.path(warehouse), "HOX");
    plan.add(folder(places.cent_jaq), "JAQ");
    plan.add(folder(places.cent_pth), places.cent_typ);
    plan.add(folder(places.cent_dpth), places.cent_dtyp);
    plan.add(folder(places.cent_ppth), places.cent_ptyp);
    return plan.moves;
}

void copy(Move& move, const Progress& progress) {
    db::Database database;
    db::copy_to_postgres(database.open(move.place.file), tables_of(move.place.family), move.address,
                         [&](const QString& table) { progress(move.place.file.name() + ": " + table.toUpper()); });
    move.copied = true;
}

void switch_over(Move& move) {
    const Path old_copy = old_copy_of(move.place.file);
    move.place.file.move_to(old_copy);
    move.old_copy = old_copy;
    db::point_to_postgres(move.place.file, move.address);
}

void undo(const std::vector<Move>& moves) {
    for (const Move& move : moves) {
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
        throw;
    }
    std::vector<Path> files;
    for (const Move& move : moves) files.push_back(move.place.file);
    return files;
}

}  // namespace vuk::maintenance
