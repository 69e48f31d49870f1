// The sample price list, the two stores' stock, discount groups and substitutes.
#include "lib/stamps.h"
#include "lib/warehouse.h"
#include "platform/base/text.h"
#include "platform/db/maintenance.h"
#include "sample/steps.h"
#include "schema/hox/cennik.h"
#include "schema/hox/rab_gr.h"
#include "schema/hox/zamien.h"
#include "schema/mag/magazyn.h"

namespace vuk::sample {

namespace {

// The position of a kind in the list below decides its item indexes and part of its product code,
// so inserting one in the middle renumbers those after it.
struct PartKind {
    const char* name;
    /// The usual net retail price.
    int price;
    // The slot of the one store that stocks the kind, from 1 to `stores`.
    int store = 1;
    const char* unit = "szt";
};

constexpr PartKind kinds[] = {
    {"Filtr oleju", 48},
    {"Filtr powietrza", 75},
    {"Filtr paliwa", 130},
    {"Filtr kabinowy", 85},
    {"Świeca zapłonowa", 42},
    {"Klocki hamulcowe przód", 260, 1, "kpl"},
    {"Klocki hamulcowe tył", 210, 1, "kpl"},
    {"Tarcza hamulcowa przód", 290},
    {"Zestaw paska rozrządu", 720, 1, "kpl"},
    {"Pompa cieczy chłodzącej", 430},
    {"Sprzęgło", 1450, 1, "kpl"},
    {"Amortyzator przedni", 480},
    {"Łącznik stabilizatora", 95},
    {"Akumulator", 560},
    {"Reflektor lewy", 1650},
    {"Zderzak przedni", 1280},
    {"Błotnik przedni prawy", 690},
    {"Szyba czołowa", 1390},
    {"Olej silnikowy 5W-30", 52, 2, "l"},
    {"Płyn hamulcowy DOT 4", 38, 2, "l"},
    {"Płyn chłodzący", 29, 2, "l"},
    {"Pióra wycieraczek", 120, 2, "kpl"},
    {"Żarówka H7", 35, 2},
    {"Dywaniki gumowe", 190, 2, "kpl"},
};
constexpr int kind_count = std::size(kinds);

/// Each kind comes once in each series. The last is another maker's cheaper line, which stands in for the first.
constexpr std::array series{"Mistral", "Zefir", "Halny", "Cargo", "Mistral (zamiennik)"};
// The substitutes are recognised by being last in the list, so a new series belongs before them.
constexpr int substitute_series = series.size() - 1;
// 24 kinds in 5 series make 120 items. Each unit of scale therefore holds whole series, and every
// substitute finds its original within the same unit.
static_assert(kind_count * series.size() == parts_per_scale);

// Indexes start at 1, hence the subtraction: 1 and 25 are both the first kind, 24 is the last.
const PartKind& kind_of(int index) { return kinds[(index - 1) % kind_count]; }
// The series changes every 24 items and starts over after five: index 97 gives 96 / 24 = 4, the
// substitutes, and index 121 gives 5 % 5 = 0, the first series again.
int series_of(int index) { return (index - 1) / kind_count % series.size(); }

hox::Cennik item_of(const Context& ctx, int index) {
    const PartKind& kind = kind_of(index);
    const bool is_substitute = series_of(index) == substitute_series;
    hox::Cennik item;
    item.indeks = index;
    item.nazwa = QString(kind.name) + " " + series[series_of(index)];
    // The three digits in the middle follow the kind, from 100 for the first to 560 for the 24th,
    // and the index at the end keeps the codes distinct. Index 1 becomes A1000000001 and its
    // substitute, index 97, MH1000000097.
    item.kod_prod = (is_substitute ? "MH" : "A") + strzero((index - 1) % kind_count * 20 + 100, 3) + strzero(index, 7);
    item.producent = is_substitute ? "MOTOHURT" : "ASTOR";
    item.dostawca = is_substitute ? 2 : 1;
    item.jedn_miary = kind.unit;
    item.uzup = "  " + strzero(kind.store, 2);
    item.vat = ctx.glob_vat_a;
    stamp_new(ctx, item);
    return item;
}

mag::Magazyn stock_of(int index, Dice& dice) {
    const PartKind& kind = kind_of(index);
    // A percentage of the usual price, with a lower range for substitutes, so that a substitute
    // always costs less than its original.
    const int price_level = series_of(index) == substitute_series ? dice.between(60, 75) : dice.between(90, 125);
    // Kinds under 100 are stocked in quantity: 30 to 60 pieces, against 4 to 8 of the dearer ones.
    const int most = kind.price < 100 ? 60 : 8;
    mag::Magazyn stock;
    stock.indeks = index;
    // The product is formed in whole numbers and divided as a Decimal, so no grosz is lost: 48 at
    // 110 % gives 52.80.
    stock.cenas = Decimal(kind.price * price_level) / 100;
    stock.cenar = (stock.cenas * 0.88_d).round(2);
    // This and the price above are shares of the retail price, which must be set before them:
    // 100.00 gives 88.00 and 68.00.
    stock.cenaz = stock.cenad = (stock.cenas * 0.68_d).round(2);
    // Every seventh item has run out.
    stock.stan = stock.stan_dp = index % 7 == 0 ? 0 : dice.between(most / 2, most);
    // The stock is valued at the purchase price, so both the quantity and that price must be set
    // by now; an item that has run out is worth 0.
    stock.stan_wz = stock.stan * stock.cenaz;
    stock.lokal = dice.fill("X-99-9");
    return stock;
}

// States one direction only: `substitute` may replace `part`. A pair that works both ways needs
// two rows.
hox::Zamien substitution(const hox::Cennik& part, const hox::Cennik& substitute) {
    hox::Zamien row;
    row.indeks = part.indeks;
    row.kod_prod = part.kod_prod;
    row.indeks_z = substitute.indeks;
    row.kod_prod_z = substitute.kod_prod;
    row.nazwa_z = substitute.nazwa;
    row.dostawca = substitute.dostawca;
    row.kod_zam2 = "2";
    return row;
}

hox::RabGr discount_group(const Store& store) {
    hox::RabGr group;
    group.indeks = store.number;
    group.oznaczenie = "G" + str(store.number);
    group.nazwa = store.name;
    group.grupa_1 = 3;
    group.grupa_2 = 5;
    group.grupa_3 = 10;
    group.marza_1 = 47;
    group.marza_1a = 29;
    return group;
}

}  // namespace

// All rows are first built in memory, where a substitute can look up its original, and only then
// written in one transaction.
void add_parts(Sample& sample) {
    Context& ctx = sample.ctx;
    std::vector<hox::Cennik> items;
    std::vector<hox::Zamien> substitutions;
    Numbered<std::vector<mag::Magazyn>, stores> stock;
    for (int index = 1; index <= parts_per_scale * sample.scale; ++index) {
        // The reference points into the vector and holds only until the next item is added, so it
        // must not outlive this turn of the loop.
        const hox::Cennik& item = items.emplace_back(item_of(ctx, index));
        stock[kind_of(index).store].push_back(stock_of(index, sample.dice));
        if (series_of(index) != substitute_series) continue;
        // Steps back over four series to the same kind in the first one: index 97 reads position
        // 97 - 1 - 96 = 0, which is item 1. The original is always there already, because indexes
        // rise.
        const hox::Cennik& original = items[index - 1 - substitute_series * kind_count];
        substitutions.push_back(substitution(original, item));
        substitutions.push_back(substitution(item, original));
    }
    const Warehouse warehouse = require_warehouse(ctx);
    ctx.write([&](db::Tx& tx) {
        db::insert_rows(warehouse.table<hox::Cennik>(), std::move(items));
        db::insert_rows(warehouse.table<hox::Zamien>(), std::move(substitutions));
        for (int slot = 1; slot <= stores; ++slot) {
            const Store store = require_store(ctx, slot);
            // The rows are moved out, so each slot can be written only once.
            db::insert_rows(store.table<mag::Magazyn>(), std::move(stock[slot]));
            tx.insert(store.table<hox::RabGr>(), discount_group(store));
        }
    });
}

}  // namespace vuk::sample
