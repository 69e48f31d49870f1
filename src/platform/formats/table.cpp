/*
 * Converts values between a column's text and their typed form, finds columns by name and words
 * the warning about lost characters. Parsing cuts texts and rounds numbers to suit the column,
 * while padding fails on a number that is too wide for it.
 */
#include "platform/formats/table.h"

#include <ranges>

#include "platform/base/failure.h"
#include "platform/base/text.h"

namespace vuk::formats {

namespace {

QString padded_number(const Column& column, Decimal number) {
    // Decimals may give way to a wide number, but only zeros.
    const QString text = str(number, column.width, column.decimals);
    // At width 4 with 2 decimals, 12.50 may become "12.5", which parses to the same number, but
    // 12.34 as "12.3" is refused. Rounding first keeps decimals beyond the column's own from
    // counting as a loss.
    if (Decimal::parse(text) != number.round(column.decimals)) {
        throw Failure(Fault::NumericOverflow, "Liczba " + number.text() + " nie mieści się w kolumnie " + column.name);
    }
    return text;
}

}  // namespace

Value Column::parse(const QString& text) const {
    switch (type) {
        case Type::Text: return rtrim(text.left(width));
        case Type::Memo: return text;
        case Type::Number: return Decimal::leading(text).round(decimals);
        case Type::Date: return Value(text).date();
        case Type::DateTime: return Value(text).date_time();
        case Type::Flag: break;
    }
    // Case and surrounding blanks do not matter; other text, blank included, is false.
    const QString letter = text.trimmed().toUpper();
    return letter == "T" || letter == "Y";
}

QString Column::padded(const Value& value) const {
    switch (type) {
        case Type::Number: return padded_number(*this, value.number());
        case Type::Date: return pad_right(value.date().compact(), width);
        case Type::DateTime: return pad_right(value.date_time().compact(), width);
        case Type::Flag: return pad_right(value.flag() ? "T" : "F", width);
        default: return pad_right(value.text(), width);
    }
}

std::optional<int> find_column(const Columns& columns, const QString& name) {
    for (int at = 0; at < std::ssize(columns); ++at) {
        // When names differ only in case, the first one wins.
        if (columns[at].name.compare(name, Qt::CaseInsensitive) == 0) return at;
    }
    return std::nullopt;
}

Value Table::value(const Record& row, const QString& column) const {
    const auto at = find_column(columns, column);
    // An unknown column gives an empty value, not a failure.
    return at ? row.at(*at) : Value();
}

void Table::check_shape() const {
    for (const Record& row : rows) {
        if (row.size() != columns.size()) throw Failure(Fault::Internal, "Wiersz nie pasuje do kolumn pliku");
    }
}

QString lost_characters_text(const std::vector<LostCharacters>& lost) {
    constexpr size_t most_named = 10;
    if (lost.empty()) return {};
    QStringList named;
    for (const LostCharacters& value : lost | std::views::take(most_named)) {
        named.push_back(QString("wiersz %1, %2: \"%3\"").arg(value.row).arg(value.column, value.text));
    }
    // Twelve losses give ten lines and then "... i 2 innych".
    if (lost.size() > most_named) named.push_back("... i " + QString::number(lost.size() - most_named) + " innych");
    return "Niektórych znaków nie da się zapisać w stronie kodowej pliku; zapisano je bez ogonków lub jako \"?\":\n" +
           named.join("\n");
}

}  // namespace vuk::formats
