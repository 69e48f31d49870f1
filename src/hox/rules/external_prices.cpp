/*
 * Searches a dBase price list by part number through an index held in memory. `open` picks the
 * table and reuses the index kept in the context as long as it still describes the file. `seek`
 * and `find` turn a part number into a place in the sorted entries, and `read` turns places back
 * into rows, which it takes from the file by record number. A place therefore has a meaning only
 * with the index that gave it. `external_layout` names the columns of a format, and
 * `external_value` works out what each of them shows.
 */
#include "hox/rules/external_prices.h"

#include <algorithm>

#include "lib/warehouse.h"
#include "platform/formats/dbase.h"

namespace vuk {

class ExternalPriceIndex {
public:
    struct Entry {
        QString code;
        int recno;
    };

    // Size and time are noted before the records are read. If either changes while the reading
    // goes on, `describes` fails at the next `open` and the file is read again.
    explicit ExternalPriceIndex(const Path& table) : file(table), bytes(table.size()), modified(table.modified()) {
        formats::DbaseReader reader(file);
        const auto column = formats::find_column(reader.columns(), "kod_prod");
        // A table without this column gives an empty index and no failure, so `size` is 0 and the
        // searches find nothing.
        if (!column) return;
        while (const auto record = reader.next()) {
            // Deleted records get no entry, so places count the live ones. The code is trimmed and
            // put in upper case just as `seek` does with its key; the two must stay alike or the
            // binary search misses.
            if (!record->deleted)
                entries.push_back({record->values[*column].text().trimmed().toUpper(), record->recno});
        }
        // The binary search needs this order. Being stable, the sort leaves records with equal
        // part numbers in table order, and a search lands on the earliest.
        std::ranges::stable_sort(entries, {}, &Entry::code);
    }

    bool describes(const Path& table) const {
        return table == file && table.size() == bytes && table.modified() == modified;
    }

    Path file;
    qint64 bytes;
    DateTime modified;
    std::vector<Entry> entries;
};

}  // namespace vuk

namespace vuk::hox {

using Entry = ExternalPriceIndex::Entry;

std::optional<ExternalPrices> ExternalPrices::open(const Context& ctx, const QString& formats) {
    const std::optional<Path> table = external_price_list(ctx, formats);
    if (!table) return std::nullopt;
    auto& kept = ctx.external_price_index;
    try {
        // The new index is assigned only after it has been read in full, so a failure leaves the
        // former one in place. `ExternalPrices` objects that share the former one keep it alive
        // after it is replaced.
        if (!kept || !kept->describes(*table)) kept = std::make_shared<const ExternalPriceIndex>(*table);
    } catch (const Failure&) {
        return std::nullopt;
    }
    return ExternalPrices(kept);
}

int ExternalPrices::size() const { return static_cast<int>(index_->entries.size()); }

std::optional<int> ExternalPrices::seek(const QString& start) const {
    const QString key = start.trimmed().toUpper();
    // Codes with the same beginning stand together, so testing the first code not below the key is
    // enough. With "A1", "B10" and "B12", "B1" gives place 1; "B11" stops at "B12", which does not
    // begin with it, and gives nothing.
    const auto entry = std::ranges::lower_bound(index_->entries, key, {}, &Entry::code);
    if (entry == index_->entries.end() || !entry->code.startsWith(key)) return std::nullopt;
    return static_cast<int>(entry - index_->entries.begin());
}

std::optional<int> ExternalPrices::find(const QString& part_code) const {
    // An exact code sorts before the longer ones that begin with it, "A1" before "A10", so if the
    // list has it, `seek` stops on it.
    const std::optional<int> place = seek(part_code);
    return place && index_->entries[*place].code == part_code.trimmed().toUpper() ? place : std::nullopt;
}

formats::Table ExternalPrices::read(int place, int count) const {
    formats::DbaseReader reader(index_->file);
    formats::Table table{reader.columns(), {}};
    // The range is cut to the list at both ends. With 10 entries, place 8 and count 5 give places
    // 8 and 9; place -2 and count 5 give 0 to 2. With no rows left the table still has its
    // columns.
    for (int at = std::max(place, 0); at < std::min(place + count, size()); ++at)
        table.rows.push_back(reader.read(index_->entries.at(at).recno).values);
    return table;
}

std::vector<ExternalColumn> external_layout(const QString& format) {
    using enum ExternalColumn::Kind;
    const ExternalColumn code{"Oznaczenie", "kod_prod"}, name{"Nazwa", "nazwa"}, vat{"VAT", "vat"};
    // `gross` and `retail` read the same field; only the kind makes `external_value` add the VAT.
    const ExternalColumn gross{"Cena z VAT", "cena_d", GrossPrice};
    const ExternalColumn old_price{"Cena pop.", "cena_old"}, retail{"Cena det.", "cena_d"};
    const ExternalColumn bought{"Cena zak.", "cena_t"}, brand_name{"Nazwa org.", "nazwa_brd"};
    const ExternalColumn marketing{"Kod mark.", "kod_market"}, weight{"Waga", "waga"};
    // The column without a field name is of the kind `Blank`, for which `external_value` returns
    // before it looks a field up.
    if (format == "E")
        return {{"Fl.", "flaga"},
                code,
                {"Grp.", "grupa"},
                name,
                {"Jedn.m.", "jedn_miary"},
                vat,
                old_price,
                retail,
                gross,
                {"", "", Blank},
                {"Cena zak.", "cena_z"}};
    if (format == "Z") return {code, name, vat, bought, old_price, retail, gross, {"Data ceny", "time_cen", PriceDate}};
    if (format == "V")
        return {code,
                name,
                {"Nazwa org.", "nazwa_eng"},
                {"Grupa", "grupa"},
                {"Grupa prd.", "grupa_prd"},
                {"Grupa fn.", "grupa_fn"},
                {"Objęt.cm3", "objetosc"},
                {"Waga gram", "waga"},
                {"Pakow.1", "pakow_1"},
                {"Pakow.2", "pakow_2"},
                {"Cena netto", "cena"},
                {"Jedn.m.", "jedn_miary"}};
    if (format == "N")
        return {code, name, {"Zam.1", "zamien_1"}, {"Zam.2", "zamien_2"}, {"Cena", "cena"}, {"Kategoria", "kategor"},
                vat};
    if (format == "P" || format == "C")
        return {code,
                name,
                brand_name,
                {"Zamien.", "zamiennik"},
                {"Cena", "cena"},
                {"Grupa", "grupa"},
                {"Kod", "kod"},
                weight,
                {"Rabat", "rabat"},
                marketing};
    if (format == "M")
        return {code,
                name,
                brand_name,
                {"Fl.", "kod"},
                bought,
                old_price,
                retail,
                {"Grupa", "grupa"},
                weight,
                marketing,
                {"Pakow.1", "pakow_1"},
                {"Pakow.2", "pakow_2"},
                {"Fix.", "wymusz"}};
    if (format == "D")
        return {{"Fl.", "kod"}, code,   {"Grupa", "grupa"}, name, brand_name, {"Nazwa org.2", "nazwa_eng"}, old_price,
                retail,         weight, marketing};
    if (format == "S")
        return {code,
                name,
                {"Kod.dodat.", "kod_bis"},
                bought,
                {"Cena det.", "cena"},
                {"Grupa", "grupa"},
                {"Pakow.", "pakow"}};
    if (format == "U") return {code, name, bought, {"Cena gwar.", "cena_g"}, {"Cena det.", "cena"}, {"Rabat", "rabat"}};
    return {};
}

Value external_value(const formats::Table& table, const formats::Record& row, const ExternalColumn& column) {
    switch (column.kind) {
        case ExternalColumn::Kind::Blank: return QString();
        case ExternalColumn::Kind::PriceDate: return table.value(row, column.field).date_time().date();
        case ExternalColumn::Kind::GrossPrice: {
            const Decimal net = table.value(row, column.field).number();
            // A net 10.55 with VAT 23 is 10.55 * 123 / 100 = 12.9765 and shows as "12.98". The
            // table must hold a `vat` field for this. The result is text, not a number.
            return (net * (100 + table.value(row, "vat").number()) / 100).round(2).text(2);
        }
        case ExternalColumn::Kind::Field: break;
    }
    return table.value(row, column.field);
}

}  // namespace vuk::hox
