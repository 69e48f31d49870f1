/*
 * Hands out document numbers by raising counters kept in table rows, inside the caller's
 * transaction. For sales documents the settings, the station, the series and the document class
 * together choose a row, a field in it and a suffix; taking a number and previewing it share that
 * choice, so both look at the same counter. Warehouse documents count in a table of their store
 * instead, where the field is found by its name.
 */
#include "lib/numbering.h"

#include <map>

#include "lib/codes.h"
#include "platform/base/text.h"
#include "schema/hox/num_par.h"

namespace vuk {

namespace {

constexpr int shared_station = 1;

/// Where a series counts, and what its numbers end with.
struct Counter {
    int station = shared_station;
    int NumPar::*field = &NumPar::pb;
    QString suffix;
};

/// Collective invoices are the whole firm's.
std::optional<Counter> collective_counter(const VukSettings& suffixes, const QString& series) {
    if (series == "ZP") return Counter{shared_station, &NumPar::zb_p, suffixes.vuk_zpk1};
    if (series == "KZP") return Counter{shared_station, &NumPar::kzb_p, suffixes.vuk_kzpk1};
    if (series == "ZG") return Counter{shared_station, &NumPar::zb_g, suffixes.vuk_zgk1};
    if (series == "KZG") return Counter{shared_station, &NumPar::kzb_g, suffixes.vuk_kzgk1};
    return {};
}

struct StationSeries {
    PerStation<QString> VukSettings::*suffixes;
    /// One for each DocumentClass, or one for them all.
    std::vector<int NumPar::*> fields;
};

// A list of three fields must keep the order of DocumentClass (invoice, receipt, confirmation),
// because counter_of turns the class into an index. The map is built once, on the first call.
const std::map<QString, StationSeries>& station_series() {
    static const std::map<QString, StationSeries> all{
        {"P", {&VukSettings::vuk_pk, {&NumPar::vp, &NumPar::rp, &NumPar::wp}}},
        {"KP", {&VukSettings::vuk_kpk, {&NumPar::kvp, &NumPar::krp, &NumPar::kwp}}},
        {"S", {&VukSettings::vuk_sk, {&NumPar::vs, &NumPar::rs, &NumPar::ws}}},
        {"KS", {&VukSettings::vuk_ksk, {&NumPar::kvs, &NumPar::krs, &NumPar::kws}}},
        {"G", {&VukSettings::vuk_gk, {&NumPar::pg}}},
        {"KG", {&VukSettings::vuk_kgk, {&NumPar::kpg}}},
        {"C", {&VukSettings::vuk_ck, {&NumPar::pc}}},
        {"KC", {&VukSettings::vuk_kck, {&NumPar::kpc}}},
        {"B", {&VukSettings::vuk_bk, {&NumPar::pb}}},
        {"KB", {&VukSettings::vuk_kbk, {&NumPar::kpb}}},
    };
    return all;
}

Counter counter_of(const Settings& settings, int station, const QString& series, DocumentClass document) {
    // The station is checked before the series, so a collective invoice is refused for a bad
    // station too, although it counts in the shared row.
    if (!PerStation<int>::has(station)) throw Refusal("Błędny numer serwisu: " + str(station), "Nie mogę nadać numeru");
    if (const auto collective = collective_counter(settings.vuk, series)) return *collective;

    Counter counter;
    // Stations share the row of station 1 unless this setting gives the station a row of its own.
    if (settings.num_par.num_lok[station] == 1) counter.station = station;
    const auto known = station_series().find(series);
    if (known == station_series().end()) return counter;

    const auto& [suffixes, fields] = known->second;
    // A receipt is class 2 and so takes the second field. With std_fwsp on, or a list of one
    // field, the first serves all classes.
    const bool by_class = fields.size() > 1 && !is_yes(settings.std_.std_fwsp);
    counter.field = fields.at(by_class ? static_cast<int>(document) - 1 : 0);
    // The suffix can differ from the row: station 3 counting in the shared row gets its own suffix
    // when std_dopl is on, and that of station 1 otherwise.
    counter.suffix = (settings.vuk.*suffixes)[is_yes(settings.std_.std_dopl) ? station : counter.station];
    return counter;
}

db::Query<NumPar> row_of(const Context& ctx, int station) {
    return ctx.table<NumPar>().match(NumPar::by::num_par, {station});
}

int short_year(const Context& ctx) { return ctx.today().year() - 2000; }

}  // namespace

// Any kind that is neither a receipt nor an internal paid document counts as an invoice.
DocumentClass document_class(const QString& document_kind) {
    if (document_kind == DocumentKind::Receipt) return DocumentClass::Receipt;
    return document_kind == DocumentKind::InternalPaid ? DocumentClass::Confirmation : DocumentClass::Invoice;
}

QString correction_series(const Context& ctx, const QString& series) {
    return ctx.settings.std_.os_kor() ? "K" + series.trimmed() : series;
}

DocumentNumber get_fnum(const Context& ctx, db::Tx& tx, int station, const QString& series, DocumentClass document) {
    const Counter counter = counter_of(ctx.settings, station, series.trimmed(), document);
    // The number is read from the changed row, so a counter that stood at 41 gives 42.
    const NumPar counted =
        tx.change(station_counters(ctx, tx, counter.station), [&](NumPar& row) { ++(row.*counter.field); });
    return {counted.*counter.field, short_year(ctx), counter.suffix};
}

DocumentNumber peek_fnum(const Context& ctx, int station, const QString& series, DocumentClass document) {
    const Counter counter = counter_of(ctx.settings, station, series.trimmed(), document);
    // The counter has not been raised here, hence the 1. A station without a row is read as a
    // blank one, and the row is left for get_fnum to insert.
    return {row_of(ctx, counter.station).first_or_blank().*counter.field + 1, short_year(ctx), counter.suffix};
}

NumPar station_counters(const Context& ctx, db::Tx& tx, int station) {
    if (const auto row = row_of(ctx, station).first()) return *row;
    NumPar row;
    row.serwis = station;
    return tx.insert(ctx.table<NumPar>(), row);
}

int get_fnumm(const Context& ctx, db::Tx& tx, const Store& store, const QString& type) {
    // The counters are the fields "num_" and the code; a code counts only in capitals, as the list writes it.
    QString counted = type;
    // With std_fwsp on, "FR" counts as "FV" and "FRK" as "FVK", so each pair shares one counter.
    if (is_yes(ctx.settings.std_.std_fwsp) && (counted == "FR" || counted == "FRK")) counted.replace("FR", "FV");
    // The field name is built in lower case, so without this test "rw" would reach num_rw just as
    // "RW" does.
    const bool listed = !counted.isEmpty() && counted == counted.toUpper() && !counted.contains(u' ');
    const db::FieldDef* field = listed ? hox::NumPar::definition().find_field("num_" + counted.toLower()) : nullptr;
    if (!field) throw Refusal("Błędny typ dokumentu...", "Nie mogę nadać numeru", 1s);

    const auto counters = store.table<hox::NumPar>();
    auto row = counters.match(hox::NumPar::by::num_par1, {store.number}).first();
    // The row goes in blank; the change below gives it the store's number together with the first
    // count.
    if (!row) row = tx.insert(counters, {});
    const int number = field->get(*row).as<int>() + 1;
    tx.change(*row, [&](hox::NumPar& stored) {
        stored.magazyn = store.number;
        field->set(stored, number);
    });
    return number;
}

}  // namespace vuk
