// The external price list: a maker's or supplier's dBase table beside the warehouse's data, searched by part number.
#pragma once

#include <memory>

#include "lib/context.h"
#include "platform/formats/table.h"

namespace vuk {

/// The part numbers of one external price list, sorted, with the file's size and time from when they were read.
/// The table's own index file is of a kind that we do not read, so this takes its place. The workstation keeps the
/// last one in `Context::external_price_index` and reads the file again when it changes.
class ExternalPriceIndex;

}  // namespace vuk

namespace vuk::hox {

/// The formats that the store page shows; "P" and "C" share one layout.
inline const QString shown_external_formats = "MDSCPNZVUE";

class ExternalPrices {
public:
    /// Nothing when no list of one of these format letters is set up, or it cannot be read.
    static std::optional<ExternalPrices> open(const Context& ctx, const QString& formats = "MSCPND");

    int size() const;
    /// The place, in the order of the part numbers and from 0, of the first one that begins with `start`.
    std::optional<int> seek(const QString& start) const;
    /// The place of exactly this part number.
    std::optional<int> find(const QString& part_code) const;
    /// Up to `count` rows from that place on. Their columns depend on the list's format.
    formats::Table read(int place, int count = 1) const;

private:
    explicit ExternalPrices(std::shared_ptr<const ExternalPriceIndex> index) : index_(std::move(index)) {}

    std::shared_ptr<const ExternalPriceIndex> index_;
};

/// One column of a format's layout on the store page.
struct ExternalColumn {
    enum class Kind {
        Field,       ///< the field as the table holds it
        GrossPrice,  ///< `cena_d` with its VAT
        PriceDate,   ///< the date of `time_cen`
        Blank,
    };
    QString caption;
    QString field;
    Kind kind = Kind::Field;
};
/// The columns of a format letter; none for a letter that the page does not know.
std::vector<ExternalColumn> external_layout(const QString& format);
/// What the column shows for a row of `table`.
Value external_value(const formats::Table& table, const formats::Record& row, const ExternalColumn& column);

}  // namespace vuk::hox
