#include "hox/rules/external_prices.h"

#include <algorithm>

#include "lib/warehouse.h"
#include "platform/formats/dbase.h"

namespace vuk::hox {

struct ExternalPrices::Index {
    struct Entry {
        QString code;
        int recno;
    };

    explicit Index(const Path& table) : file(table), bytes(table.size()), modified(table.modified()) {
        formats::DbaseReader reader(file);
        const auto column = formats::find_column(reader.columns(), "kod_prod");
        if (!column) return;
        while (const auto record = reader.next()) {
            if (!record->deleted)
                entries.push_back({record->values[*column].text().trimmed().toUpper(), record->recno});
        }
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

std::optional<ExternalPrices> ExternalPrices::open(const Context& ctx, const QString& formats) {
    // Only a memory of the file's content, so workstations in one process may share it.
    static std::shared_ptr<const Index> last;
    const std::optional<Path> table = external_price_list(ctx, formats);
    if (!table) return std::nullopt;
    try {
        if (!last || !last->describes(*table)) last = std::make_shared<const Index>(*table);
    } catch (const Failure&) {
        return std::nullopt;
    }
    return ExternalPrices(last);
}

int ExternalPrices::size() const { return static_cast<int>(index_->entries.size()); }

std::optional<int> ExternalPrices::seek(const QString& start) const {
    const QString key = start.trimmed().toUpper();
    const auto entry = std::ranges::lower_bound(index_->entries, key, {}, &Index::Entry::code);
    if (entry == index_->entries.end() || !entry->code.startsWith(key)) return std::nullopt;
    return static_cast<int>(entry - index_->entries.begin());
}

std::optional<int> ExternalPrices::find(const QString& part_code) const {
    const std::optional<int> place = seek(part_code);
    return place && index_->entries[*place].code == part_code.trimmed().toUpper() ? place : std::nullopt;
}

formats::Table ExternalPrices::read(int place, int count) const {
    formats::DbaseReader reader(index_->file);
    formats::Table table{reader.columns(), {}};
    for (int at = place; at < std::min(place + count, size()); ++at)
        table.rows.push_back(reader.read(index_->entries.at(at).recno).values);
    return table;
}

}  // namespace vuk::hox
