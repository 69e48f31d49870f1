/*
 * Moves values between row structs and code that knows a table only through its definition. A
 * field's storage and byte offset lead to the member, and Value carries its content in or out.
 * Setting a member converts the type but checks no width; that is left to fit(), which gives the
 * value as it would be stored.
 */
#include "platform/db/definition.h"

#include "platform/base/failure.h"
#include "platform/base/text.h"

namespace vuk::db {

namespace {

/// Calls `use` with the member that `field` describes.
template <class Byte, class Use>
auto with_member(const FieldDef& field, Byte* row, Use use) {
    // The cast is right only if `storage` names the member's real type and `offset` counts from
    // the Row part. A const row yields a const member.
    const auto as = [&]<class T>(std::type_identity<T>) {
        return use(*reinterpret_cast<std::conditional_t<std::is_const_v<Byte>, const T, T>*>(row + field.offset));
    };
    switch (field.storage) {
        case Storage::Int: return as(std::type_identity<int>());
        case Storage::Int64: return as(std::type_identity<qint64>());
        case Storage::Decimal: return as(std::type_identity<Decimal>());
        case Storage::Date: return as(std::type_identity<Date>());
        case Storage::DateTime: return as(std::type_identity<DateTime>());
        default: return as(std::type_identity<QString>());
    }
}

}  // namespace

Value FieldDef::get(const Row& row) const {
    return with_member(*this, reinterpret_cast<const char*>(&row), [](const auto& member) { return Value(member); });
}

void FieldDef::set(Row& row, const Value& value) const {
    with_member(*this, reinterpret_cast<char*>(&row), [&]<class T>(T& member) { member = value.as<T>(); });
}

Value FieldDef::fit(const Value& value) const {
    switch (storage) {
        // Zero characters become blanks before the trim, so those at the end vanish with the other
        // blanks. In width 5, "ABCD EF" is cut after the blank and stored as "ABCD".
        case Storage::Text: return rtrim(value.text().left(width).replace(QChar(0), u' '));
        case Storage::Memo: return value.text().replace(QChar(0), u' ');
        case Storage::Date: return value.date();
        case Storage::DateTime: return value.date_time();
        default: break;
    }
    // Rounding comes before the width check because it can add a digit: with width 5 and 2
    // decimals, 99999.996 becomes 100000 and fails.
    const Decimal number = value.number().round(decimals);
    // The decimals give way to the whole part, so 100 fits a percentage declared as 5 characters with 2 decimals.
    if (number.trunc().text().size() > width) {
        throw Failure(Fault::NumericOverflow, "Liczba " + number.text() + " nie mieści się w polu " + name + ".");
    }
    return number;
}

const FieldDef* TableDef::find_field(QStringView field_name) const {
    const auto found = std::ranges::find_if(fields, [&](const FieldDef& field) { return field.name == field_name; });
    return found == fields.end() ? nullptr : &*found;
}

const FieldDef& TableDef::field_at(std::ptrdiff_t offset) const {
    const auto found = std::ranges::find(fields, offset, &FieldDef::offset);
    if (found == fields.end()) throw Failure(Fault::Internal, "To nie jest pole tabeli " + name);
    return *found;
}

void copy_fields(const TableDef& from_table, const Row& from, const TableDef& to_table, Row& to) {
    for (const FieldDef& target : to_table.fields) {
        // Fields that `from` lacks keep their value in `to`. Nothing is fitted, so a long text
        // stays whole even if the target field is narrower.
        if (const FieldDef* source = from_table.find_field(target.name)) target.set(to, source->get(from));
    }
}

}  // namespace vuk::db
