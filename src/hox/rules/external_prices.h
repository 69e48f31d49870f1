// The external price list: a maker's or supplier's dBase table beside the warehouse's data, searched by part number.
#pragma once

#include <memory>

#include "lib/context.h"
#include "platform/formats/table.h"

namespace vuk::hox {

/// The table's own index file is of a kind that we do not read. Its part numbers are therefore sorted in memory, once
/// for as long as the file stays the same.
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
    struct Index;
    explicit ExternalPrices(std::shared_ptr<const Index> index) : index_(std::move(index)) {}

    std::shared_ptr<const Index> index_;
};

}  // namespace vuk::hox
