// The register of substitutions `zamien`: adding and deleting pairs, finding one as the user types, and bringing it up
// to date from the car maker's substitution list (XML) or from a spreadsheet of pairs.
#pragma once

#include <functional>

#include "lib/context.h"
#include "lib/warehouse.h"
#include "schema/hox/zamien.h"

namespace vuk::hox {

/// The pair being entered, with the names that the price list gives both parts.
struct PairDraft {
    int indeks = 0;
    QString kod_prod, nazwa;
    int indeks_z = 0;
    QString kod_prod_z, nazwa_z;
    int dostawca = 0;
    Decimal cenaz;
    QString kod_zam1;
    /// "1" one-way, "2" two-way.
    QString kod_zam2 = "1";
};

/// The part that the register was opened for, and nothing of a substitute yet.
PairDraft opening_pair(const Warehouse& warehouse, int index, const QString& part_code);
/// A stored pair, with both parts' names from the price list.
PairDraft shown_pair(const Warehouse& warehouse, const Zamien& pair);

// What typing into a detail field takes from the price list. A code is looked up by its first 18 characters.
void take_part_by_index(const Warehouse& warehouse, PairDraft& draft);
void take_part_by_code(const Warehouse& warehouse, PairDraft& draft);
void take_substitute_by_index(const Warehouse& warehouse, PairDraft& draft);
void take_substitute_by_code(const Warehouse& warehouse, PairDraft& draft);

/// Appends the pair and, for a two-way one, its reverse. Refuses a pair that is registered. Returns the first new one.
Zamien add_pair(Context& ctx, const Warehouse& warehouse, PairDraft draft);
void delete_pair(Context& ctx, const Zamien& pair);

/// The first pair whose part code, or substitute code, begins with the text in any letter case.
std::optional<Zamien> seek_pair(const Warehouse& warehouse, const QString& typed, bool by_substitute);

/// One record of a substitution list.
struct SubstitutionRecord {
    QString ptn, ptnnew;
    QString kind;
    QString action;
};
/// The text between <TAG> and </TAG> in the line; "" when the tag is not there.
QString tag_value(const QString& line, const QString& tag);
/// Without blanks, at most 20 characters, and without its first character unless that is "B" or "Q".
QString maker_code(const QString& code);
/// The records of the maker's XML list: its lines with "<SET>" whose two codes are not empty.
std::vector<SubstitutionRecord> read_substitution_list(const Path& file, const std::function<void(int percent)>& step);
/// The pairs of the spreadsheet's first two columns, as they stand; rows with neither code are left out.
std::vector<SubstitutionRecord> read_substitution_sheet(const Path& file);

/// Brings the register up to date; from the maker's list it may also set an item's designated substitute.
/// Returns the count of changes: deleted and added pairs (not the reverse ones) and designated substitutes set.
int apply_substitutions(Context& ctx, const Warehouse& warehouse, const std::vector<SubstitutionRecord>& records,
                        bool from_maker, const std::function<void(int done)>& step = {});

}  // namespace vuk::hox
