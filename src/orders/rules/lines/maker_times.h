// Reading the car maker's labour-time catalogue for one model designation.
#pragma once

#include <vector>

#include "lib/context.h"

namespace vuk::orders {

/// False until the maker's files have been imported.
bool has_maker_times(const Context& ctx);

/// The first two characters of what was typed. A Refusal when they can be no construction group.
QString construction_group(const QString& typed);

struct TimedOperation {
    QString code;
    QString text;
    Decimal hours;
    /// Of the time line within its operation, from 0.
    int place = 0;
};

class MakerTimes {
public:
    /// A designation that the catalogue lacks gives way to its first substitute; a Refusal when that is missing too.
    MakerTimes(const Context& ctx, const QString& designation);

    /// The designation whose times are read.
    const QString& designation() const { return designation_; }

    /// The operation with this full number of eight digits; it has 0 hours when there is no time for the model.
    std::optional<TimedOperation> find(const QString& number) const;
    /// One entry "0123-02" for each time line, and one "-??" for an operation that has none.
    /// A Refusal when there is no such group.
    std::vector<TimedOperation> group(const QString& group) const;

private:
    const Context& ctx_;
    QString designation_;
    QString text_book_, time_book_;
    /// Null when the model names none of the twenty.
    const db::FieldDef* time_column_ = nullptr;
};

}  // namespace vuk::orders
