/*
 * Looks up parts in the price list, gathers their substitutes and builds the component rows of a
 * kit. A `SubstituteSearch` walks the substitution pairs recursively, and one set of listed codes,
 * shared by the whole walk, keeps a code from being listed twice and ends chains that run in a
 * circle. The two public searches differ in depth, in how codes are compared and in when a code is
 * claimed. Kit rows first get a plain twelve-digit code, which a second pass can turn into a
 * barcode with a picture.
 */
#include "lib/parts.h"

#include <set>

#include "lib/barcode_file.h"
#include "lib/barcodes.h"
#include "lib/texts.h"
#include "platform/base/text.h"
#include "schema/hox/cennik.h"
#include "schema/hox/zamien.h"
#include "schema/hox/zestawy.h"

namespace vuk {

namespace {

using hox::Cennik;

std::optional<Cennik> item_by_index(const Warehouse& warehouse, int index) {
    return warehouse.table<Cennik>().match(Cennik::by::cennik1, {index}).first();
}

std::optional<Cennik> item_by_code(const Warehouse& warehouse, const QString& code) {
    // A blank code finds no item, and the table is not asked.
    if (is_blank(code)) return {};
    return warehouse.table<Cennik>().match(Cennik::by::cennik2, {code}).first();
}

/// How a search compares part codes: as they are written, or in capitals.
QString compared(const QString& code, Qt::CaseSensitivity letters) {
    return letters == Qt::CaseSensitive ? rtrim(code) : up_pl(rtrim(code));
}

struct SubstituteSearch {
    const Warehouse& warehouse;
    int deepest_level;
    QString unknown_name;
    Qt::CaseSensitivity letters;
    std::vector<Substitute> found = {};
    std::set<QString> listed = {};

    std::vector<hox::Zamien> pairs_of(const QString& code) const {
        // The substitutions' tag is in capitals, so it finds the pairs of either case.
        std::vector<hox::Zamien> pairs =
            warehouse.table<hox::Zamien>().match(hox::Zamien::by::zamien1, {up_pl(code)}).all();
        // "ab1" and "AB1" share one tag value, so a case-sensitive search for "ab1" has to drop
        // the pairs of "AB1" here.
        std::erase_if(pairs, [&](const hox::Zamien& pair) {
            return compared(pair.kod_prod, letters) != compared(code, letters);
        });
        return pairs;
    }

    /// True when the pair's substitute was not listed yet; it is listed from now on.
    bool is_new(const hox::Zamien& pair) { return listed.insert(compared(pair.kod_prod_z, letters)).second; }

    // Goes down into a substitute before it turns to the next pair. If A has the pairs B and C, in
    // that order, and B has C, a start at level 0 lists B at 0 and C at 1 below it; the pair A-C
    // is then skipped, because C is already listed.
    void follow(const QString& code, int level) {
        if (level > deepest_level) return;
        for (const auto& pair : pairs_of(code)) {
            if (!is_new(pair)) continue;
            found.push_back(describe(pair, level));
            follow(pair.kod_prod_z, level + 1);
        }
    }

    Substitute describe(const hox::Zamien& pair, int level) const {
        // Both returns fill `Substitute` by position, so they must follow the order of its fields.
        if (const auto item = item_by_code(warehouse, compared(pair.kod_prod_z, letters)))
            return {pair.kod_prod_z, item->indeks, item->nazwa, item->dostawca, item->recno, pair.cenaz, level};
        return {pair.kod_prod_z, 0, unknown_name, pair.dostawca, 0, pair.cenaz, level};
    }
};

std::vector<Substitute> substitutes(SubstituteSearch search, const QString& part_code) {
    search.follow(part_code, 0);
    return std::move(search.found);
}

// Index 1234 comes in as "999900001234" and leaves as "9999000012346", the last 6 being the EAN-13
// check digit. When no code can be made, the early return leaves `bars` and `pic_name` untouched
// too.
void add_barcode(const Context& ctx, KitComponent& component) {
    const Barcode barcode = gen_ean13(component.kod.trimmed());
    if (barcode.code.isEmpty()) return;
    component.kod = barcode.code;
    component.bars = barcode.pattern;
    component.pic_name = listed_barcode_picture(ctx, barcode.code);
    component.pic_name.write(draw_ean(barcode.pattern, 2, 0.5));
}

}  // namespace

QString pok_zn(const Warehouse& warehouse, int index, const QString& part_code) {
    // Index 0 stands for no index and is not looked up.
    auto item = index != 0 ? item_by_index(warehouse, index) : std::nullopt;
    if (!item) item = item_by_code(warehouse, rtrim(part_code));
    if (!item) item = item_by_code(warehouse, up_pl(rtrim(part_code)));
    return item ? item->nazwa : QString();
}

std::vector<Substitute> get_in_z(const Warehouse& warehouse, const QString& part_code) {
    SubstituteSearch search{
        .warehouse = warehouse, .deepest_level = 10, .unknown_name = "---", .letters = Qt::CaseSensitive};
    // Every direct substitute is listed before the deeper ones are looked for, so that each keeps level 0 and the
    // substitutes below it are looked for from there. The list still goes depth first.
    std::vector<Substitute> direct;
    // If A has the pairs B and C, and B has C, both are claimed here at level 0, so `follow` finds
    // nothing new below B.
    for (const auto& pair : search.pairs_of(part_code)) {
        if (search.is_new(pair)) direct.push_back(search.describe(pair, 0));
    }
    for (const Substitute& substitute : direct) {
        search.found.push_back(substitute);
        search.follow(substitute.kod_prod, 1);
    }
    return std::move(search.found);
}

std::vector<Substitute> dod_zam(const Warehouse& warehouse, const QString& part_code) {
    return substitutes(
        {.warehouse = warehouse, .deepest_level = 99, .unknown_name = "", .letters = Qt::CaseInsensitive}, part_code);
}

void def_k_tch(const Context& ctx, const Warehouse& warehouse, std::vector<KitComponent>& k_tch, int kit_index,
               Decimal kits, Barcodes barcodes) {
    int line = 0;
    for (const auto& row : warehouse.table<hox::Zestawy>().match(hox::Zestawy::by::zestawy1, {kit_index}).all()) {
        // A component that the price list lacks still gets its row, with its index and quantities
        // but a blank code, name and unit.
        const Cennik item = item_by_index(warehouse, row.indeks_bis).value_or(Cennik());
        KitComponent& component = k_tch.emplace_back();
        component.licz_porz = ++line;
        component.indeks = row.indeks_bis;
        component.kod_prod = item.kod_prod;
        component.nazwa = item.nazwa;
        component.jedn_miary = item.jedn_miary;
        component.ilosc_jedn = row.ilosc;
        component.ilosc = row.ilosc * kits;
        component.kod = "9999" + strzero(row.indeks_bis, 8);
    }
    if (barcodes == Barcodes::Yes) {
        // Runs over the whole list, so rows that the caller had put there before the call are
        // converted as well.
        for (KitComponent& component : k_tch) add_barcode(ctx, component);
    }
}

}  // namespace vuk
