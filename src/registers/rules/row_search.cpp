/*
 * Turns what the user typed into a key value, a code or a condition on text columns, for the
 * pickers' searches.
 */
#include "registers/rules/row_search.h"

#include "lib/texts.h"
#include "registers/rules/party_register.h"

namespace vuk::registers {

std::optional<Value> key_value(SearchKey key, const QString& typed) {
    QString text = typed.trimmed().toUpper();
    if (key == SearchKey::Code || key == SearchKey::SecondCode) {
        const Decimal code = Decimal::leading(text).round();
        // The range is checked before the conversion to int. Without a value search_by_keys passes
        // over the step.
        if (code < 1 || code > highest_code) return std::nullopt;
        return Value(code.to_int());
    }
    if (key == SearchKey::TaxNumber || key == SearchKey::Regon) text = tax_key(text);
    if (text.isEmpty()) return std::nullopt;
    return Value(text);
}

int typed_code(const QString& typed) {
    const QString start = typed.left(db::field_of(&Odbiorcy::kod).width).trimmed();
    return start == only_dig(start) ? start.toInt() : 0;
}

db::Condition holds_text(const std::vector<db::Column>& columns, const QString& typed) {
    const QString text = typed.trimmed().toUpper();
    // The negated empty condition matches nothing, so each column can only add rows, and an empty
    // list of columns finds none.
    db::Condition any = !db::Condition();
    for (const db::Column& column : columns) any = any || column.upper().contains(text);
    return any;
}

}  // namespace vuk::registers
