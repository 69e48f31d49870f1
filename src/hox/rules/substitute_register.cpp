/*
 * Keeps a register of directed pairs, part to substitute, fed by single entries or by a list from
 * a file. An entered pair travels as a `PairDraft`, which price-list lookups complete before it is
 * stored. A list is first read whole into `SubstitutionRecord`s and then applied one by one. A
 * two-way substitution is two rows, one for each direction.
 */
#include "hox/rules/substitute_register.h"

#include <QFile>

#include "hox/rules/price_list.h"
#include "lib/parts.h"
#include "platform/base/text.h"
#include "platform/formats/excel.h"
#include "schema/hox/cennik.h"

namespace vuk::hox {

namespace {

constexpr int code_width = 20;
constexpr int longest_line = 500;

// Trims and upper-cases both codes for the key, so callers need not. Direction counts: the pair A
// to B is not found when asked for B to A.
std::optional<Zamien> registered(const Warehouse& warehouse, const QString& part, const QString& substitute) {
    return warehouse.table<Zamien>()
        .match(Zamien::by::zamien1, {part.trimmed().toUpper(), substitute.trimmed().toUpper()})
        .first();
}

// The part's own name, `draft.nazwa`, is not stored; `shown_pair` looks it up again.
Zamien pair_of(const PairDraft& draft) {
    Zamien pair;
    pair.indeks = draft.indeks;
    pair.kod_prod = draft.kod_prod.left(code_width);
    pair.indeks_z = draft.indeks_z;
    pair.kod_prod_z = draft.kod_prod_z.left(code_width);
    pair.nazwa_z = draft.nazwa_z;
    pair.dostawca = draft.dostawca;
    pair.cenaz = draft.cenaz;
    pair.kod_zam1 = draft.kod_zam1;
    pair.kod_zam2 = draft.kod_zam2;
    return pair;
}

// An index other than 0 is kept together with its name. Otherwise the code decides, and one that
// the price list lacks leaves index 0 and an empty name, so the part is registered by code alone.
void take_from_price_list(const Warehouse& warehouse, int& index, const QString& code, QString& name) {
    if (index != 0) return;
    const auto item = find_item_by_code(warehouse, code);
    index = item ? item->indeks : 0;
    name = item ? item->nazwa : QString();
}

}  // namespace

// An index other than 0 takes precedence over the code. Whichever is used stays in the draft even
// when the price list lacks it.
PairDraft opening_pair(const Warehouse& warehouse, int index, const QString& part_code) {
    PairDraft draft;
    if (index != 0) {
        draft.indeks = index;
        const Cennik item = find_item(warehouse, index).value_or(Cennik());
        draft.kod_prod = item.kod_prod;
        draft.nazwa = item.nazwa;
    } else {
        draft.kod_prod = part_code;
        const auto item = warehouse.table<Cennik>().match(Cennik::by::cennik2, {part_code.trimmed()}).first();
        draft.indeks = item ? item->indeks : 0;
        draft.nazwa = item ? item->nazwa : QString();
    }
    return draft;
}

PairDraft shown_pair(const Warehouse& warehouse, const Zamien& pair) {
    PairDraft draft;
    draft.indeks = pair.indeks;
    draft.kod_prod = pair.kod_prod;
    draft.nazwa = pok_zn(warehouse, pair.indeks, pair.kod_prod);
    draft.indeks_z = pair.indeks_z;
    draft.kod_prod_z = pair.kod_prod_z;
    draft.nazwa_z = pok_zn(warehouse, pair.indeks_z, pair.kod_prod_z);
    draft.dostawca = pair.dostawca;
    draft.cenaz = pair.cenaz;
    draft.kod_zam1 = pair.kod_zam1;
    draft.kod_zam2 = pair.kod_zam2;
    return draft;
}

void take_part_by_index(const Warehouse& warehouse, PairDraft& draft) {
    if (const auto item = find_item(warehouse, draft.indeks))
        std::tie(draft.kod_prod, draft.nazwa) = std::tie(item->kod_prod, item->nazwa);
}

// Fills in only the name, so what the user typed is not overwritten and the index stays as it was.
void take_part_by_code(const Warehouse& warehouse, PairDraft& draft) {
    if (const auto item = find_item_by_start(warehouse, draft.kod_prod)) draft.nazwa = item->nazwa;
}

void take_substitute_by_index(const Warehouse& warehouse, PairDraft& draft) {
    if (const auto item = find_item(warehouse, draft.indeks_z)) {
        std::tie(draft.kod_prod_z, draft.nazwa_z, draft.dostawca) =
            std::tie(item->kod_prod, item->nazwa, item->dostawca);
    }
}

void take_substitute_by_code(const Warehouse& warehouse, PairDraft& draft) {
    if (const auto item = find_item_by_start(warehouse, draft.kod_prod_z))
        std::tie(draft.nazwa_z, draft.dostawca) = std::tie(item->nazwa, item->dostawca);
}

Zamien add_pair(Context& ctx, const Warehouse& warehouse, PairDraft draft) {
    take_from_price_list(warehouse, draft.indeks, draft.kod_prod, draft.nazwa);
    take_from_price_list(warehouse, draft.indeks_z, draft.kod_prod_z, draft.nazwa_z);
    // The check and both insertions share one transaction, so a two-way pair is stored in both
    // directions or not at all.
    return ctx.write([&](db::Tx& tx) {
        if (registered(warehouse, draft.kod_prod, draft.kod_prod_z))
            throw Refusal("Taki zamiennik był już zarejestrowany...", "Nic z tego...", 4s);
        const Zamien added = tx.insert(warehouse.table<Zamien>(), pair_of(draft));
        if (draft.kod_zam2 == "2") {
            PairDraft reverse = draft;
            // For A to B this also stores B to A, with A's name as the substitute's. Supplier,
            // price and both `kod_zam` values are carried over unchanged.
            std::tie(reverse.indeks, reverse.kod_prod) = std::tie(draft.indeks_z, draft.kod_prod_z);
            std::tie(reverse.indeks_z, reverse.kod_prod_z, reverse.nazwa_z) =
                std::tie(draft.indeks, draft.kod_prod, draft.nazwa);
            tx.insert(warehouse.table<Zamien>(), pair_of(reverse));
        }
        return added;
    });
}

void delete_pair(Context& ctx, const Zamien& pair) {
    ctx.write([&](db::Tx& tx) { tx.remove(pair); });
}

std::optional<Zamien> seek_pair(const Warehouse& warehouse, const QString& typed, bool by_substitute) {
    const QString start = typed.trimmed().toUpper();
    // An empty start would match whichever pair comes first, so it finds nothing instead.
    if (start.isEmpty()) return std::nullopt;
    return warehouse.table<Zamien>().seek(by_substitute ? Zamien::by::zamien2 : Zamien::by::zamien1, {start}).first();
}

QString tag_value(const QString& line, const QString& tag) {
    // The brackets are part of the search, so "PTN" does not match "<PTNNEW>". Without a closing
    // tag the rest of the line is taken.
    const QString opening = "<" + tag + ">";
    const int start = line.indexOf(opening, 0, Qt::CaseInsensitive);
    if (start < 0) return {};
    const int from = start + opening.size();
    const int end = line.indexOf("</" + tag + ">", from, Qt::CaseInsensitive);
    return (end < 0 ? line.mid(from) : line.mid(from, end - from)).trimmed();
}

QString maker_code(const QString& code) {
    QString bare = code;
    bare.remove(u' ');
    // Cut before the first character is dropped: "P B12 345" becomes "PB12345" and then "B12345",
    // but a longer code starting with "P" ends up with 19 characters.
    bare = bare.left(code_width);
    if (!bare.isEmpty() && bare[0] != u'B' && bare[0] != u'Q') bare.remove(0, 1);
    return bare;
}

std::vector<SubstitutionRecord> read_substitution_list(const Path& file, const std::function<void(int)>& step) {
    QFile in(file.native());
    if (!in.open(QIODevice::ReadOnly)) throw Failure(Fault::FileMissing, "Brak pliku: " + file.shown());
    const qint64 size = std::max<qint64>(in.size(), 1);
    std::vector<SubstitutionRecord> records;
    for (int count = 1; !in.atEnd(); ++count) {
        // A record is read from a single line, of which the first 500 characters count.
        // Upper-casing lets the later comparisons, and `maker_code`, test for capitals only.
        const QString line = QString::fromUtf8(in.readLine()).left(longest_line).toUpper();
        if (step && count % 100 == 0) step(static_cast<int>(in.pos() * 100 / size));
        if (!line.contains("<SET>")) continue;
        SubstitutionRecord record{maker_code(tag_value(line, "PTN")), maker_code(tag_value(line, "PTNNEW")),
                                  tag_value(line, "PSSINFOTYPE").left(6), tag_value(line, "ACTION").left(1)};
        if (tag_value(line, "PTN").isEmpty() || tag_value(line, "PTNNEW").isEmpty()) continue;
        records.push_back(record);
    }
    return records;
}

std::vector<SubstitutionRecord> read_substitution_sheet(const Path& file) {
    std::vector<SubstitutionRecord> records;
    const std::vector<formats::Sheet> sheets = formats::read_excel(file);
    for (const formats::Record& row : sheets.front().rows) {
        // A row left empty between pairs is no pair: it would register a blank code as a substitute of a blank one.
        if (row.size() < 2 || (is_blank(row[0].text()) && is_blank(row[1].text()))) continue;
        // Kind and action stay empty, since `apply_substitutions` reads them only for the maker's
        // list.
        records.push_back({row[0].text().left(code_width), row[1].text().left(code_width), {}, {}});
    }
    return records;
}

int apply_substitutions(Context& ctx, const Warehouse& warehouse, const std::vector<SubstitutionRecord>& records,
                        bool from_maker, const std::function<void(int)>& step) {
    int changes = 0;
    int done = 0;
    for (const SubstitutionRecord& record : records) {
        if (step && ++done % 100 == 0) step(done);
        // Each record has its own transaction, so a failure part-way keeps the records already
        // applied. A `return` inside ends this record only.
        ctx.write([&](db::Tx& tx) {
            const auto pair = registered(warehouse, record.ptn, record.ptnnew);
            if (from_maker && record.action == "D") {
                if (pair) tx.remove(*pair);
                changes += pair ? 1 : 0;
                return;
            }
            if (!pair) {
                Zamien added;
                std::tie(added.kod_prod, added.kod_prod_z) = std::tie(record.ptn, record.ptnnew);
                tx.insert(warehouse.table<Zamien>(), added);
                ++changes;
            }
            if (!from_maker) return;
            const QString kind = record.kind.trimmed();
            // The kind is acted on even when the pair itself was already registered. An "A" whose
            // reverse exists, or an "AE" without one, changes nothing more.
            const auto reverse = registered(warehouse, record.ptnnew, record.ptn);
            if (kind == "A" && !reverse) {
                Zamien added;
                std::tie(added.kod_prod, added.kod_prod_z) = std::tie(record.ptnnew, record.ptn);
                tx.insert(warehouse.table<Zamien>(), added);
            } else if (kind == "AE" && reverse) {
                tx.remove(*reverse);
            } else if (kind == "AV" || kind == "AEZ") {
                // Without such an item the pair added above still stays. With it, a new pair of
                // kind "AV" counts as 2 changes.
                const auto item = warehouse.table<Cennik>().match(Cennik::by::cennik2, {record.ptn}).first();
                if (!item) return;
                // `item_class` then makes the item Blocked, unless it is Service or Special.
                tx.change(*item, [&](Cennik& row) { row.zamiennik = record.ptnnew; });
                ++changes;
            }
        });
    }
    return changes;
}

}  // namespace vuk::hox
