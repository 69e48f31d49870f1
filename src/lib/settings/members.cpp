/*
 * Moves values between their general form and the typed members that settings point to, and gives
 * those members their keys. Both `set` and `reads` go through `converted`, so they agree on what
 * fits.
 */
#include "lib/settings/members.h"

#include "platform/base/failure.h"

namespace vuk {

namespace {

template <class T>
concept Confidential = std::same_as<T, Secret> || std::same_as<T, Password>;

// An empty value becomes the default Decimal instead of being refused; only text that does not
// parse gives nullopt.
std::optional<Decimal> as_number(const Value& value) {
    if (value.kind() == Value::Kind::Flag) return value.flag() ? 1 : 0;
    return value.empty() ? Decimal() : Decimal::parse(value.text());
}

template <class T>
std::optional<T> converted(const Value& value) {
    if constexpr (std::same_as<T, QString> || Confidential<T>) {
        return T{value.text()};
    } else if constexpr (std::same_as<T, Decimal>) {
        return as_number(value);
    } else if constexpr (std::same_as<T, int>) {
        const std::optional<Decimal> number = as_number(value);
        // Refuses instead of rounding or wrapping: 2.5 and 3000000000 do not fit, and neither does
        // -2147483648, whose absolute value exceeds the maximum.
        if (!number || *number != number->trunc() || number->abs() > std::numeric_limits<int>::max()) return {};
        return number->to_int();
    } else {
        return T::parse(value.text());
    }
}

}  // namespace

Value Setting::get() const {
    return std::visit(
        []<class T>(const T* held) -> Value {
            if constexpr (Confidential<T>) {
                return held->stored;
            } else {
                return *held;
            }
        },
        member);
}

bool Setting::set(const Value& value) const {
    return std::visit(
        [&]<class T>(T* held) {
            const std::optional<T> fitting = converted<T>(value);
            if (fitting) *held = *fitting;
            return fitting.has_value();
        },
        member);
}

bool Setting::reads(const Value& value) const {
    return std::visit([&]<class T>(T*) { return converted<T>(value).has_value(); }, member);
}

bool Setting::is_confidential() const {
    return std::holds_alternative<Secret*>(member) || std::holds_alternative<Password*>(member);
}

void GroupMembers::name_from(std::size_t first, const char* keys, const char* member_note, const char* code_name) {
    const QStringList names = QString(keys).split(u' ');
    // `bind` has already appended the entries, so the keys must match them exactly: 10 earlier
    // entries and 8 keys need 18. A doubled blank counts as an empty key.
    if (first + names.size() != settings.size()) {
        throw Failure(Fault::Internal, "Klucze nie pasują do tablicy ustawień: " + names.first());
    }
    for (int element = 0; element < names.size(); ++element) {
        Setting& setting = settings[first + element];
        // Keeps the pointer and `first_index` from `bind`; an array index is `element +
        // first_index`.
        setting = {names[element], setting.member, member_note, element, code_name, setting.first_index};
    }
}

}  // namespace vuk
