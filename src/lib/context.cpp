#include "lib/context.h"

#include "platform/base/text.h"
#include "platform/db/maintenance.h"
#include "platform/os/secrets.h"
#include "schema/catalogue.h"

namespace vuk {

namespace {

template <class Service>
Service& present(Service* service) {
    if (!service) throw Failure(Fault::Internal, "Ta operacja jest dostępna tylko w programie okienkowym.");
    return *service;
}

/// A register's folder may be left blank, which means the data folder.
Path container_file(const Context& ctx, const QString& folder, const QString& type) {
    return (is_blank(folder) ? ctx.data_folder : ctx.path(folder)) / (type.trimmed() + ".DBC");
}

/// We can work without a sibling's container, so one that cannot be opened counts as missing.
std::optional<db::Container> optional_container(const Context& ctx, const Path& file, const QStringList& tables) {
    try {
        std::optional<db::Container> container = ctx.db.find(file);
        const auto is_there = [&](const QString& name) { return container->has_table(name); };
        return container && std::ranges::all_of(tables, is_there) ? container : std::nullopt;
    } catch (const Failure&) {
        if (db::in_transaction()) throw;
        return std::nullopt;
    }
}

std::vector<db::FieldDef> missing_fields(const db::Container& container, const db::TableDef& table) {
    const std::vector<db::FieldDef> stored = db::stored_fields(container, table.name);
    std::vector<db::FieldDef> missing;
    if (stored.empty()) return missing;
    for (const db::FieldDef& field : table.fields)
        if (std::ranges::find(stored, field.name, &db::FieldDef::name) == stored.end()) missing.push_back(field);
    return missing;
}

/// A showroom made before our definitions gained a field (the schedule's contract code) lacks it, and reading or
/// writing such a table would fail. Each such table is converted to what it stores with the missing fields after it,
/// empty: its rows, their record numbers and the fields that the vehicle-sales program keeps and we don't define all
/// stay. As with an older price list, the work asks again under the lock, a workstation that finds another writing
/// leaves it for its next opening, and a role that may not alter the tables leaves them as they are. True when
/// nothing is left missing.
bool add_missing_fields(const Context& ctx, const db::Container& container) {
    const auto incomplete = [&] {
        std::vector<const db::TableDef*> tables;
        for (const db::TableDef* table : tables_of(Family::Jaq))
            if (!missing_fields(container, *table).empty()) tables.push_back(table);
        return tables;
    };
    if (incomplete().empty()) return true;
    try {
        return ctx.db.write_if_free([&](db::Tx&) {
            for (const db::TableDef* table : incomplete()) {
                db::TableDef completed{table->name, db::stored_fields(container, table->name), table->tags};
                std::ranges::copy(missing_fields(container, *table), std::back_inserter(completed.fields));
                db::convert_table(container, completed);
            }
        });
    } catch (const Failure& failure) {
        if (failure.fault != Fault::AccessDenied && failure.fault != Fault::ReadOnly) throw;
        return true;
    }
}

}  // namespace

Context::Context(const Folders& folders, OutsideWorld world)
    : data_folder(folders.data), program_folder(folders.program), drives_root(folders.drives), world_(world) {}

db::AnyQuery Context::table(const db::TableDef& definition) const {
    if (!belongs_to(Family::Vuk, definition)) {
        throw Failure(Fault::Internal, "Tabela " + definition.name + " należy do innego programu.");
    }
    static const QStringList client_tables{"odbiorcy", "odb_cent", "kontakty", "kategor", "klucze"};
    if (client_tables.contains(definition.name)) return client_register().table(definition);
    if (definition.name == "dostawcy") return supplier_register().table(definition);
    return own_container().table(definition);
}

const db::Container& Context::own_container() const {
    if (!own_) own_ = db.open(data_folder / "VUK.DBC");
    return *own_;
}

const db::Container& Context::client_register() const {
    if (!clients_) clients_ = register_container(settings.kart_cen.cent_pth, settings.kart_cen.cent_typ);
    return *clients_;
}

const db::Container& Context::supplier_register() const {
    if (!suppliers_) suppliers_ = register_container(settings.kart_cen.cent_dpth, settings.kart_cen.cent_dtyp);
    return *suppliers_;
}

db::Container Context::register_container(const QString& folder, const QString& type) const {
    const Path file = container_file(*this, folder, type);
    return file.is_file() ? db.open(file) : own_container();
}

std::optional<db::Container> Context::employee_register() const {
    const KartCenSettings& places = settings.kart_cen;
    if (places.cent_ptyp != "JAQ" && places.cent_ptyp != "XOL") return std::nullopt;
    return optional_container(*this, container_file(*this, places.cent_ppth, places.cent_ptyp), {"prac"});
}

std::optional<db::Container> Context::jaq() const {
    const Path file = container_file(*this, settings.kart_cen.cent_jaq, "JAQ");
    std::optional<db::Container> container = optional_container(*this, file, {"pojazdy", "odbiorcy"});
    if (container && jaq_complete_ != file && !db::in_transaction() && add_missing_fields(*this, *container)) {
        jaq_complete_ = file;
    }
    return container;
}

void Context::forget_containers() {
    own_.reset();
    clients_.reset();
    suppliers_.reset();
    jaq_complete_.reset();
}

os::SecretBox Context::secrets() const { return os::SecretBox(data_folder / "VUK.KEY"); }
QString Context::reveal(const Secret& secret) const { return secrets().decrypt(secret.stored); }

Path Context::path(const QString& text) const {
    return is_blank(text) ? Path() : data_folder.resolve(text, drives_root);
}

os::Printers& Context::printers() const { return present(world_.printers); }
os::Programs& Context::programs() const { return present(world_.programs); }
os::Desktop& Context::desktop() const { return present(world_.desktop); }
report::PrintService& Context::prints() const { return present(world_.prints); }

}  // namespace vuk
