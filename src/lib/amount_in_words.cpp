/*
 * Spells amounts in Polish by groups of three digits, or in German digit by digit. The Polish way
 * goes from milliards down to units, and slowo gives both a group's words and the form of the noun
 * after them. Zero and amounts too large for the groups return early.
 */
#include "lib/amount_in_words.h"

#include <QStringList>
#include <array>

namespace vuk {

namespace {

struct Group {
    qint64 unit;
    std::array<const char*, 3> names;  // for Plural::One, Few and Many
};

// The order must stay descending: the words are joined in it, and the first unit also sets the
// upper limit.
constexpr std::array groups{
    Group{1'000'000'000, {"miliard", "miliardy", "miliardów"}},
    Group{1'000'000, {"milion", "miliony", "milionów"}},
    Group{1'000, {"tysiąc", "tysiące", "tysięcy"}},
    Group{1, {"", "", ""}},
};

QString polish_words(Decimal amount, const QString& currency) {
    // This is a substring test, so "ZL" counts as home currency with or without its blank.
    const bool home = QString("PLN|ZLP|ZL | ZL").contains(currency);
    QString text = home ? "złotych" : currency;
    if (amount < 0) text += "_minus";
    if (amount.is_zero()) return text + " zero";

    const Decimal size = amount.abs();
    if (size >= groups.front().unit * 1000) return text + " " + size.text(2);
    for (const Group& group : groups) {
        // For 1234.56 the thousands give 1, "jeden tysiąc", and the units 234,
        // "dwieścietrzydzieścicztery". A group of zero adds nothing, not even its noun.
        const auto [words, plural] = slowo(static_cast<int>(size.to_int64() / group.unit % 1000));
        // Plural::None has no name in the array, hence the step back by one.
        if (plural != Plural::None) text += " " + words + " " + group.names.at(static_cast<int>(plural) - 1);
    }
    if (const int grosze = ((size - size.trunc()) * 100).to_int())
        text += (home ? "/groszy " : "/ ") + slowo(grosze).words + " ";
    return text;
}

}  // namespace

NumberWords slowo(int value) {
    static const QStringList ones{"", "jeden", "dwa", "trzy", "cztery", "pięć", "sześć", "siedem", "osiem", "dziewięć"};
    static const QStringList teens{"dziesięć",   "jedenaście", "dwanaście",    "trzynaście",  "czternaście",
                                   "piętnaście", "szesnaście", "siedemnaście", "osiemnaście", "dziewiętnaście"};
    static const QStringList tens{"",
                                  "",
                                  "dwadzieścia",
                                  "trzydzieści",
                                  "czterdzieści",
                                  "pięćdziesiąt",
                                  "sześćdziesiąt",
                                  "siedemdziesiąt",
                                  "osiemdziesiąt",
                                  "dziewięćdziesiąt"};
    static const QStringList hundreds{"",        "sto",      "dwieście",  "trzysta",  "czterysta",
                                      "pięćset", "sześćset", "siedemset", "osiemset", "dziewięćset"};
    if (value == 0) return {};
    const int ten = value / 10 % 10;
    const int one = value % 10;
    const QString start = hundreds.value(value / 100);
    // Teens leave before the plural is chosen, since 12 takes the Many form although it ends in 2.
    if (ten == 1) return {start + teens.value(one), Plural::Many};
    // One is for the number 1 alone: 21 takes Many, 22 takes Few.
    const Plural plural = value == 1 ? Plural::One : one >= 2 && one <= 4 ? Plural::Few : Plural::Many;
    return {start + tens.value(ten) + ones.value(one), plural};
}

QString wortlich(Decimal amount, const QString& currency) {
    static const QStringList dr_zam{"null", "eins", "zwei", "drei", "vier", "fünf", "sechs", "sieben", "acht", "neun"};
    const QString digits = amount.text(2);
    QString text;
    // Drops the decimal sign and two decimals, which follow as figures: -12.50 gives "-eins * zwei
    // *  * 50 /100 EUR".
    for (const QChar c : digits.chopped(3)) text += c == u'-' ? "-" : dr_zam.value(c.digitValue()) + " * ";
    return text + " * " + digits.right(2) + " /100 " + currency;
}

QString slownie(Decimal amount, const QString& currency, Spelling spelling) {
    // Rounding comes first, so that whole part and grosze agree: 1.999 reads as two with no
    // grosze.
    return spelling == Spelling::Polish ? polish_words(amount.round(2), currency) : wortlich(amount, currency);
}

}  // namespace vuk
