// Amounts in words, as documents and contracts print them.
#pragma once

#include "platform/base/decimal.h"

namespace vuk {

enum class Spelling {
    Polish,        ///< "złotych jeden tysiąc dwieścietrzydzieścicztery /groszy pięćdziesiątsześć "
    GermanDigits,  ///< "eins * zwei * drei * vier *  * 56 /100 EUR"
};

/// The words of each group of three digits run together, so that nothing can be written in between.
/// From a trillion on there are no Polish words, and the amount stands in digits.
QString slownie(Decimal amount, const QString& currency, Spelling spelling);
/// In German.
QString wortlich(Decimal amount, const QString& currency = "EUR");

/// Which form a noun takes after a number: "tysiąc", "tysiące", "tysięcy".
enum class Plural { None, One, Few, Many };

struct NumberWords {
    QString words;
    Plural plural = Plural::None;
};
/// For 0 to 999.
NumberWords slowo(int value);

}  // namespace vuk
