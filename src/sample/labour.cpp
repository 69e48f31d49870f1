// The sample labour rates, model types, operations and what each operation is worth on each type.
#include "lib/codes.h"
#include "sample/steps.h"
#include "schema/vuk/jednost.h"
#include "schema/vuk/operacje.h"
#include "schema/vuk/typy_mdl.h"

namespace vuk::sample {

namespace {

// Builds the labour price list from two constant tables, model types and operations, and crosses
// them: each operation gets one valuation row per model type. The labour rates go into the
// settings first; operations and valuations carry a rate code. The codes in the tables tie the
// three kinds of rows together, so a code has to be the same in an operation and its valuations,
// which is why both are built from the same entry.
struct ModelType {
    const char* code;
    const char* model;
    const char* version;
    const char* fuel;
    int capacity;
    /// How long its repairs take, against the middle model's 100.
    int effort;
};

// Both versions of a model share its effort, from 90 for the Mistral to 130 for the Cargo.
constexpr ModelType model_types[] = {{"101012", "Mistral", "1.2 Komfort", "benzyna", 1198, 90},
                                     {"101015", "Mistral", "1.5 D Komfort", "diesel", 1499, 90},
                                     {"204016", "Zefir", "1.6 T Elegancja", "benzyna", 1598, 100},
                                     {"204020", "Zefir", "2.0 D Kombi", "diesel", 1997, 100},
                                     {"310020", "Halny", "2.0 T 4x4", "benzyna", 1998, 120},
                                     {"310030", "Halny", "3.0 D 4x4", "diesel", 2987, 120},
                                     {"620022", "Cargo", "2.2 D Furgon", "diesel", 2198, 130},
                                     {"620023", "Cargo", "2.3 D Maxi", "diesel", 2299, 130}};

struct Operation {
    const char* code;
    const char* text;
    /// Tenths of an hour on the middle model; 0 for an operation at a fixed amount.
    int tenths;
    // A code kept as text; the table uses values from "0" to "5", and set_rates lists six rates.
    const char* rate = "0";
    // Filled only where tenths is 0, so an operation is priced by time or by amount, not both.
    int amount = 0;
    /// `operacje.status`; empty for labour.
    QString kind = {};
};

const Operation operations[] = {
    {"00-1001", "Przegląd okresowy mały", 12},
    {"00-1002", "Przegląd okresowy duży", 25},
    {"00-1010", "Przegląd przed sprzedażą", 15, "2"},
    {"00-2001", "Diagnostyka komputerowa", 5, "3"},
    {"00-2002", "Jazda próbna", 3},
    {"01-1001", "Wymiana oleju silnikowego i filtra", 5},
    {"01-1002", "Wymiana filtra powietrza", 2},
    {"01-1003", "Wymiana filtra paliwa", 5},
    {"01-2001", "Wymiana świec zapłonowych", 6},
    {"01-3001", "Wymiana paska rozrządu z rolkami", 38},
    {"01-3002", "Wymiana pompy cieczy chłodzącej", 22},
    {"25-1001", "Wymiana sprzęgła", 56},
    {"32-1001", "Wymiana amortyzatorów przednich", 24},
    {"32-1002", "Wymiana łącznika stabilizatora", 5},
    {"32-2001", "Ustawienie geometrii kół", 0, "0", 180},
    {"40-1001", "Wymiana i wyważenie czterech kół", 0, "0", 130},
    {"42-1001", "Wymiana klocków hamulcowych przednich", 8},
    {"42-1002", "Wymiana klocków hamulcowych tylnych", 9},
    {"42-1003", "Wymiana tarcz i klocków przednich", 14},
    {"42-2001", "Wymiana płynu hamulcowego", 6},
    {"54-1001", "Wymiana akumulatora", 4, "3"},
    {"54-2001", "Wymiana żarówki reflektora", 3, "3"},
    {"54-3001", "Aktualizacja oprogramowania sterownika", 7, "3"},
    {"67-1001", "Wymiana szyby czołowej", 26, "4"},
    {"83-1001", "Obsługa klimatyzacji", 0, "0", 220},
    {"83-1002", "Wymiana filtra kabinowego", 3},
    {"88-1001", "Wymiana zderzaka przedniego", 18, "4"},
    {"88-1002", "Naprawa błotnika przedniego", 25, "4"},
    {"98-1001", "Lakierowanie elementu nadwozia", 32, "5"},
    {"99-0001", "Mycie pojazdu", 0, "0", 40},
    {"MAT", "Materiały pomocnicze", 0, "0", 25, LineKind::Material},
    {"HOL", "Holowanie pojazdu", 0, "0", 250, LineKind::OutsideService},
};

void set_rates(WskcSettings& rates) {
    // Rates and names pair up by place: 240 is Stawka podstawowa, 280 Elektryczna and 230
    // Lakiernicza. A rate added in one list needs its name in the other.
    rates.wskc_ = {{240, 180, 120, 280, 220, 230}, 1};
    rates.wskc_names = {{"Stawka podstawowa", "Gwarancyjna", "Wewnętrzna", "Elektryczna", "Blacharska", "Lakiernicza"},
                        "Stawka"};
    rates.wskc_zg = rates.wskc_zc = "1";
    rates.wskc_zb = "2";
}

TypyMdl row_of(const ModelType& type) {
    TypyMdl row;
    row.kod = type.code;
    row.model = type.model;
    row.wersja = type.version;
    row.opis = row.model + " " + row.wersja;
    row.paliwo = type.fuel;
    row.pojemnosc = type.capacity;
    row.stawka = "0";
    return row;
}

Operacje row_of(const Operation& operation) {
    Operacje row;
    row.kod = operation.code;
    row.opis_1 = operation.text;
    row.status = operation.kind;
    row.stawka = row.stawka_m = operation.rate;
    row.cena = operation.amount;
    // The fixed-price mark follows from the time alone, so a new operation with tenths at 0 gets
    // it whatever its amount.
    row.ryczalt = yes_no(operation.tenths == 0);
    return row;
}

Jednost valuation(const Operation& operation, const ModelType& type) {
    Jednost row;
    row.operacja = operation.code;
    row.model_typ = type.code;
    // Tenths of an hour times percent, hence the division by 1000, in Decimal so that the fraction
    // is kept. A small service of 12 on a Mistral at 90 gives 1080 / 1000 = 1.08, rounded to 1.1
    // hours; on a Cargo at 130 it gives 1.56, so 1.6.
    row.jednostki = (Decimal(operation.tenths * type.effort) / 1000).round(1);
    row.stawka = row.stawka_m = operation.rate;
    // The amount is not scaled by effort: wheel alignment is 180 on each model.
    row.kwota = operation.amount;
    return row;
}

}  // namespace

void add_labour(Sample& sample) {
    Context& ctx = sample.ctx;
    ctx.change_settings(&Settings::wskc, set_rates);
    ctx.write([&](db::Tx& tx) {
        for (const ModelType& type : model_types) tx.insert(ctx.table<TypyMdl>(), row_of(type));
        for (const Operation& operation : operations) {
            tx.insert(ctx.table<Operacje>(), row_of(operation));
            // 32 operations on 8 types make 256 valuations; one more operation adds nine rows, its
            // own and eight of these.
            for (const ModelType& type : model_types) tx.insert(ctx.table<Jednost>(), valuation(operation, type));
        }
    });
}

}  // namespace vuk::sample
