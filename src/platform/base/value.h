// A value whose type is known only at run time: a cell of a grid or a file, a query parameter, a setting.
#pragma once

#include <QString>
#include <variant>

#include "platform/base/date.h"
#include "platform/base/decimal.h"

namespace vuk {

class Value {
public:
    enum class Kind { Text, Number, Date, DateTime, Flag };

    Value() = default;
    Value(QString text) : held_(std::move(text)) {}
    Value(const char* text) : held_(QString::fromUtf8(text)) {}
    Value(Decimal number) : held_(number) {}
    template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>) Value(T whole) : held_(Decimal(whole)) {}
    Value(Date date) : held_(date) {}
    Value(DateTime moment) : held_(moment) {}
    template <std::same_as<bool> T>
    Value(T flag) : held_(std::in_place_type<bool>, flag) {}

    Kind kind() const { return static_cast<Kind>(held_.index()); }
    /// Blank text, zero, an empty date or false.
    bool empty() const;

    /// The conversions never fail: what makes no sense gives zero or the empty date. A flag's text is "T" or "N".
    QString text() const;
    Decimal number() const;
    Date date() const;
    DateTime date_time() const;
    bool flag() const;

    template <class T>
    T as() const {
        if constexpr (std::same_as<T, QString>)
            return text();
        else if constexpr (std::same_as<T, Decimal>)
            return number();
        else if constexpr (std::same_as<T, Date>)
            return date();
        else if constexpr (std::same_as<T, DateTime>)
            return date_time();
        else if constexpr (std::same_as<T, bool>)
            return flag();
        else if constexpr (std::same_as<T, Value>)
            return *this;
        else if constexpr (std::same_as<T, qint64>)
            return number().round().to_int64();
        else
            return static_cast<T>(number().round().to_int());
    }

    friend bool operator==(const Value& a, const Value& b) { return a.held_ == b.held_; }
    friend bool operator<(const Value& a, const Value& b) { return a.held_ < b.held_; }

private:
    std::variant<QString, Decimal, Date, DateTime, bool> held_;
};

}  // namespace vuk
