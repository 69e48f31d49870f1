/*
 * Reads a run-time value as text, a number, a date or a flag by switching on the kind it holds.
 * The readers lean on one another: a number's flag() asks empty(), which asks number(). Such
 * detours end at the held value or a fixed default, so a new kind needs its own case or they could
 * circle.
 */
#include "platform/base/value.h"

#include "platform/base/text.h"

namespace vuk {

bool Value::empty() const {
    switch (kind()) {
        case Kind::Text: return is_blank(text());
        // Dates are tested as dates, since number() gives zero for them.
        case Kind::Date:
        case Kind::DateTime: return date().empty();
        default: return number().is_zero();
    }
}

QString Value::text() const {
    switch (kind()) {
        case Kind::Text: return std::get<QString>(held_);
        case Kind::Number: return number().text();
        case Kind::Date: return date().text();
        case Kind::DateTime: return date_time().text();
        default: return flag() ? "T" : "N";
    }
}

Decimal Value::number() const {
    switch (kind()) {
        case Kind::Text: return Decimal::leading(text());
        case Kind::Number: return std::get<Decimal>(held_);
        case Kind::Flag: return flag() ? 1 : 0;
        default: return {};
    }
}

Date Value::date() const { return kind() == Kind::Date ? std::get<Date>(held_) : date_time().date(); }

DateTime Value::date_time() const {
    switch (kind()) {
        case Kind::Text: return DateTime::parse(text()).value_or(DateTime());
        case Kind::Date: return DateTime(date());
        case Kind::DateTime: return std::get<DateTime>(held_);
        default: return {};
    }
}

bool Value::flag() const {
    switch (kind()) {
        // "N" and "1" both read as false, although neither is empty.
        case Kind::Text: return text().trimmed() == "T";
        case Kind::Flag: return std::get<bool>(held_);
        default: return !empty();
    }
}

}  // namespace vuk
