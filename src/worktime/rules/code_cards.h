// The sheets of code cards for the terminal's reader: the codes, the workers and the operation numbers.
#pragma once

#include "lib/context.h"

namespace vuk::worktime {

struct CodeCard {
    /// The 8 digits with the check digit.
    QString code;
    QString text;
    /// "1" for each dark module and "0" for each light one.
    QString bars;
};

struct CardSheet {
    QString title;
    std::vector<CodeCard> cards;
};

/// "KARTA KODÓW", "KODY PRACOWNIKÓW" (mechanics only) and "KODY NUMERU CZYNNOŚCI".
std::vector<CardSheet> card_sheets(const Context& ctx);

/// Each sheet is a print job of its own, with its own choice of printer. False when one was not printed.
bool print_card_sheets(const Context& ctx);

}  // namespace vuk::worktime
