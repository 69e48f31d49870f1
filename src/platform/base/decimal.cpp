/*
 * Does exact decimal arithmetic on 128-bit decimal floating-point numbers of the BID library. A
 * `Decimal` holds such a number as two 64-bit words, and `DecimalBits` turns it into the library's
 * type and back. What the library calculates returns through `DecimalBits::from`, which throws on
 * infinity and NaN, so the operators and the comparisons can count on finite numbers. Text,
 * literals and doubles enter through `from_ascii`.
 */
#include "platform/base/decimal.h"

#include <array>
#include <utility>

#include "platform/base/failure.h"

// The library is built with arguments by value, and the rounding mode and status flags as parameters.
#define DECIMAL_CALL_BY_REFERENCE 0
// These settings must stand above the library's headers, which choose their declarations by them.
#define DECIMAL_GLOBAL_ROUNDING 0
#define DECIMAL_GLOBAL_EXCEPTION_FLAGS 0
#include <bid_conf.h>
#include <bid_functions.h>

namespace vuk {

struct DecimalBits {
    static BID_UINT128 of(Decimal number) { return {{number.low_, number.high_}}; }

    static Decimal from(BID_UINT128 bits) {
        // An overflow arrives as infinity and an impossible operation as NaN, so this one test
        // replaces a look at the status flags after each call.
        if (!bid128_isFinite(bits)) throw Failure(Fault::NumericOverflow, "Przekroczony zakres liczby.");
        Decimal number;
        number.low_ = bits.w[0];
        number.high_ = bits.w[1];
        return number;
    }
};

namespace {

// Halves go away from zero: 2.5 becomes 3 and -2.5 becomes -3.
constexpr _IDEC_round nearest = BID_ROUNDING_TIES_AWAY;

// Taken by value because the library wants a pointer to writable characters. Text that is no
// number becomes NaN and throws.
Decimal from_ascii(QByteArray digits) {
    _IDEC_flags flags = 0;
    return DecimalBits::from(bid128_from_string(digits.data(), nearest, &flags));
}

template <class Operation>
Decimal apply(Operation operation, Decimal a, Decimal b) {
    _IDEC_flags flags = 0;
    return DecimalBits::from(operation(DecimalBits::of(a), DecimalBits::of(b), nearest, &flags));
}

Decimal quantize(Decimal number, int decimals, _IDEC_round mode) {
    _IDEC_flags flags = 0;
    // The step's exponent sets the places kept: 2 decimals give 0.01, and -2 give 100, which
    // rounds 1250 to 1300.
    const BID_UINT128 step = bid128_scalbn(bid128_from_int32(1), -decimals, nearest, &flags);
    // A result that would need more than 34 digits at this step becomes NaN and so throws.
    return DecimalBits::from(bid128_quantize(DecimalBits::of(number), step, mode, &flags));
}

/// How many characters at the start of `text` form a number; 0 when none do.
qsizetype number_length(QStringView text) {
    qsizetype at = text.startsWith(u'-') || text.startsWith(u'+') ? 1 : 0;
    bool digits = false;
    bool point = false;
    for (; at < text.size(); ++at) {
        if (text[at] >= u'0' && text[at] <= u'9') {
            digits = true;
        } else if (!point && (text[at] == u'.' || text[at] == u',')) {
            // A second separator ends the number: of "1.2.3" the first three characters count.
            point = true;
        } else {
            break;
        }
    }
    constexpr qsizetype longest = 100;
    // A lone sign or point is no number, and a longer run than the limit counts as none rather
    // than being cut.
    return digits && at <= longest ? at : 0;
}

}  // namespace

Decimal Decimal::from_integer(qint64 whole) { return DecimalBits::from(bid128_from_int64(whole)); }

std::optional<Decimal> Decimal::parse(QStringView text) {
    text = text.trimmed();
    // The whole text must be a number: "12 kg" is refused here, while `leading` reads 12 from it.
    if (text.isEmpty() || number_length(text) != text.size()) return std::nullopt;
    return from_ascii(text.toLatin1().replace(',', '.'));
}

Decimal Decimal::leading(QStringView text) {
    text = text.trimmed();
    return parse(text.left(number_length(text))).value_or(Decimal());
}

// One digit before the point and 14 after it drop the noise of binary fractions: 0.1 + 0.2 comes
// out as 0.3. An infinite or NaN value throws.
Decimal Decimal::from_double(double value) { return from_ascii(QByteArray::number(value, 'e', 14)); }

Decimal Decimal::round(int decimals) const { return quantize(*this, decimals, nearest); }
// For -2.5, `trunc` gives -2, `floor` -3 and `ceil` -2.
Decimal Decimal::trunc(int decimals) const { return quantize(*this, decimals, BID_ROUNDING_TO_ZERO); }
Decimal Decimal::floor() const { return quantize(*this, 0, BID_ROUNDING_DOWN); }
Decimal Decimal::ceil() const { return quantize(*this, 0, BID_ROUNDING_UP); }

qint64 Decimal::to_int64() const {
    _IDEC_flags flags = 0;
    // Drops the fraction, 2.9 giving 2, so a caller who wants rounding must round first. Out of
    // range, only the flag tells that the returned value is no result.
    const qint64 whole = bid128_to_int64_int(DecimalBits::of(*this), &flags);
    if (flags & BID_INVALID_EXCEPTION) throw Failure(Fault::NumericOverflow, "Liczba jest za duża: " + text());
    return whole;
}

int Decimal::to_int() const {
    const qint64 whole = to_int64();
    if (!std::in_range<int>(whole)) throw Failure(Fault::NumericOverflow, "Liczba jest za duża: " + text());
    return static_cast<int>(whole);
}

double Decimal::to_double() const {
    _IDEC_flags flags = 0;
    return bid128_to_binary64(DecimalBits::of(*this), BID_ROUNDING_TO_NEAREST, &flags);
}

QString Decimal::text() const {
    // A zero can carry a sign and an exponent of its own; it is always written plainly.
    if (is_zero()) return "0";
    std::array<char, 64> buffer{};
    _IDEC_flags flags = 0;
    bid128_to_string(buffer.data(), DecimalBits::of(*this), &flags);  // "-1250E-2"
    const QString raw = QString::fromLatin1(buffer.data());
    const qsizetype mark = raw.indexOf(u'E');
    // The library writes a sign in front of positive numbers too, so the digits start at 1.
    QString digits = raw.mid(1, mark - 1);
    int exponent = QStringView(raw).mid(mark + 1).toInt();
    // Removes trailing zeros of the fraction only: 1250 with exponent -2 becomes 125 with -1, and
    // then "12.5".
    for (; exponent < 0 && digits.endsWith(u'0'); ++exponent) digits.chop(1);
    if (exponent >= 0) {
        digits += QString(exponent, u'0');
    } else {
        // Leaves at least one digit before the point: 5 with exponent -2 is padded to "005" and
        // becomes "0.05".
        digits = digits.rightJustified(1 - exponent, u'0');
        digits.insert(digits.size() + exponent, u'.');
    }
    return raw.startsWith(u'-') ? "-" + digits : digits;
}

QString Decimal::text(int decimals) const {
    QString digits = round(decimals).text();
    if (decimals <= 0) return digits;
    if (!digits.contains(u'.')) digits += u'.';
    // Puts back the zeros that `text()` removed: 12.5 with 2 decimals is "12.50".
    return digits.leftJustified(digits.indexOf(u'.') + 1 + decimals, u'0');
}

Decimal operator+(Decimal a, Decimal b) { return apply(bid128_add, a, b); }
Decimal operator-(Decimal a, Decimal b) { return apply(bid128_sub, a, b); }
Decimal operator*(Decimal a, Decimal b) { return apply(bid128_mul, a, b); }

Decimal operator/(Decimal a, Decimal b) {
    // Tested first, since the library would return infinity and `from` would report it as an
    // overflow.
    if (b.is_zero()) throw Failure(Fault::DivisionByZero, "Dzielenie przez zero.");
    return apply(bid128_div, a, b);
}

bool operator==(Decimal a, Decimal b) {
    _IDEC_flags flags = 0;
    // Compares values and not bits: 1.0 equals 1.00 although they are stored differently.
    return bid128_quiet_equal(DecimalBits::of(a), DecimalBits::of(b), &flags) != 0;
}

std::strong_ordering operator<=>(Decimal a, Decimal b) {
    _IDEC_flags flags = 0;
    if (bid128_quiet_less(DecimalBits::of(a), DecimalBits::of(b), &flags)) return std::strong_ordering::less;
    // With NaN kept out, a number neither less nor equal must be greater.
    return a == b ? std::strong_ordering::equal : std::strong_ordering::greater;
}

// The literal arrives as written, so digit separators as in 1'000.50_d have to be removed.
Decimal operator""_d(const char* digits) { return from_ascii(QByteArray(digits).replace('\'', "")); }

}  // namespace vuk
