/*
 * Turns values into the text cells that the engines exchange, turns cells back into values, and
 * grows a statement piece by piece. Binding adds the placeholder and the cell in one step, so the
 * two stay in the same order. Literals pass through the same conversion but end up in the
 * statement's text.
 */
#include "platform/db/engine/dialect.h"

#include <charconv>

namespace vuk::db {

namespace {

QString text_of(std::string_view cell) {
    return cell.empty() ? QString() : QString::fromUtf8(cell.data(), cell.size());
}

Decimal number_of(std::string_view cell) {
    // "12" is read whole here; "12.50" stops at the point and goes on to the decimal parser. Text
    // that neither can read becomes the default Decimal.
    qint64 whole = 0;
    const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), whole);
    if (error == std::errc() && end == cell.data() + cell.size()) return whole;
    return Decimal::parse(text_of(cell)).value_or(Decimal());
}

/// Reads "2026-03-14" or "2026-03-14 09:05:00"; all else is the empty value.
DateTime moment_of(std::string_view cell) {
    // A part beyond the cell's end counts as 0, so a bare date gets the time 00:00:00.
    const auto digits = [&](std::size_t from, std::size_t count) {
        int number = 0;
        if (from + count <= cell.size()) std::from_chars(cell.data() + from, cell.data() + from + count, number);
        return number;
    };
    // "-infinity" also ends here, because "-inf" is no number.
    if (digits(0, 4) <= 0) return {};
    return DateTime(Date(digits(0, 4), digits(5, 2), digits(8, 2)), digits(11, 2), digits(14, 2), digits(17, 2));
}

}  // namespace

QString quoted(const QString& identifier) { return u'"' + QString(identifier).replace(u'"', u"\"\""_qs) + u'"'; }

QByteArray to_cell(const Dialect& dialect, const Value& value) {
    switch (value.kind()) {
        case Value::Kind::Date: return value.empty() ? dialect.empty_date : value.date().iso().toUtf8();
        case Value::Kind::DateTime:
            if (value.empty()) return dialect.empty_date;
            return (value.date().iso() + u' ' + value.date_time().time_text()).toUtf8();
        default: return value.text().toUtf8();
    }
}

Value from_cell(Storage storage, std::string_view cell) {
    switch (storage) {
        case Storage::Text:
        case Storage::Memo: return text_of(cell);
        case Storage::Date: return moment_of(cell).date();
        case Storage::DateTime: return moment_of(cell);
        default: return number_of(cell);
    }
}

Sql& Sql::bind(const Value& value) {
    parameters.push_back(to_cell(dialect, value));
    // The cell is already stored, so the first parameter is $1.
    if (dialect.numbered_parameters) return *this << u'$' + QString::number(parameters.size());
    text += u'?';
    return *this;
}

Sql& Sql::literal(const Value& value) {
    QString cell = QString::fromUtf8(to_cell(dialect, value));
    // Only a number without a decimal point is written bare; O'Neil becomes 'O''Neil'.
    const bool whole = value.kind() == Value::Kind::Number && !cell.contains(u'.');
    return *this << (whole ? cell : "'" + cell.replace("'", "''") + "'");
}

}  // namespace vuk::db
