// Reading the withdrawals that the oil dispensers report.
#pragma once

#include <vector>

#include "platform/base/path.h"
#include "schema/vuk/pobrania.h"

namespace vuk::orders::board {

/// The lines of "WYDANIA.TXT" in one of the two text variants. A line that cannot be read is left out.
std::vector<Pobrania> read_withdrawal_lines(const Path& file, int variant);

struct XmlWithdrawals {
    /// None when the file is not well-formed or has a document type, which could bring in entities.
    std::vector<Pobrania> rows;
    /// False when the file holds more than could be read.
    bool complete = true;
};
/// The root has an element for each withdrawal, and that has one for each field.
XmlWithdrawals read_withdrawal_xml(const QByteArray& bytes);

}  // namespace vuk::orders::board
