// An exact decimal number of 34 digits, for money, quantities and percentages.
#pragma once

#include <QString>
#include <compare>
#include <concepts>
#include <cstdint>
#include <optional>

namespace vuk {

class Decimal {
public:
    constexpr Decimal() = default;
    template <std::integral T>
    requires(!std::same_as<T, bool>) Decimal(T whole) : Decimal(from_integer(static_cast<qint64>(whole))) {}
    /// Binary fractions never carry money: write 12.5_d.
    template <std::floating_point T>
    Decimal(T) = delete;

    /// The whole text as a number, with a point or a comma and blanks around it; nothing when it is not one.
    static std::optional<Decimal> parse(QStringView text);
    /// The number that the text begins with ("12 szt." is 12), or 0.
    static Decimal leading(QStringView text);
    /// For files that hold binary fractions (spreadsheets): the nearest number of 15 significant digits.
    static Decimal from_double(double value);

    /// Halves go away from zero. Negative `decimals` round to tens, hundreds and so on.
    [[nodiscard]] Decimal round(int decimals = 0) const;
    /// Drops the further digits, towards zero.
    [[nodiscard]] Decimal trunc(int decimals = 0) const;
    [[nodiscard]] Decimal floor() const;
    [[nodiscard]] Decimal ceil() const;
    [[nodiscard]] Decimal abs() const { return *this < Decimal() ? -*this : *this; }
    bool is_zero() const { return *this == Decimal(); }

    /// The whole part, towards zero. Fails when it does not fit.
    int to_int() const;
    qint64 to_int64() const;
    /// For drawing and spreadsheets only.
    double to_double() const;
    /// As short as possible, with a point: "12.5".
    QString text() const;
    /// Rounded to exactly so many decimals: "12.50".
    QString text(int decimals) const;

    Decimal operator-() const { return Decimal() - *this; }
    friend Decimal operator+(Decimal a, Decimal b);
    friend Decimal operator-(Decimal a, Decimal b);
    friend Decimal operator*(Decimal a, Decimal b);
    /// Dividing by zero is a Failure.
    friend Decimal operator/(Decimal a, Decimal b);
    Decimal& operator+=(Decimal other) { return *this = *this + other; }
    Decimal& operator-=(Decimal other) { return *this = *this - other; }
    Decimal& operator*=(Decimal other) { return *this = *this * other; }
    Decimal& operator/=(Decimal other) { return *this = *this / other; }
    friend bool operator==(Decimal a, Decimal b);
    friend std::strong_ordering operator<=>(Decimal a, Decimal b);

private:
    friend struct DecimalBits;
    static Decimal from_integer(qint64 whole);

    // IEEE 754 decimal128 in its binary encoding; this is zero with the exponent 0.
    std::uint64_t low_ = 0;
    std::uint64_t high_ = 0x3040000000000000;
};

/// An exact literal: 0.23_d.
Decimal operator""_d(const char* digits);

}  // namespace vuk
