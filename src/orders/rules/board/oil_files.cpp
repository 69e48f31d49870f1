/*
 * Turns the dispensers' reports, fixed-width text or XML, into withdrawal rows. Both readers first
 * gather the fields as texts, and withdrawal_of() alone decides whether they make a valid row. A
 * bad text line is simply left out, while a bad XML element also marks the result as incomplete,
 * so that the caller can tell that something was missed.
 */
#include "orders/rules/board/oil_files.h"

#include <QHash>
#include <QXmlStreamReader>

#include "exchange/rules/oil_orders.h"
#include "platform/base/text.h"
#include "platform/formats/text_files.h"

namespace vuk::orders::board {

namespace {

struct WithdrawalTexts {
    QString moment, user, order, fluid, quantity;
    int units_per_litre = 1;
};

// The range is tested before the conversion, so to_int() gets only numbers within it. A fraction
// such as 12.5 gives nothing; it is not rounded.
std::optional<int> whole_number(const QString& text, int highest) {
    const auto number = Decimal::parse(text);
    if (!number || *number < 0 || *number > highest || *number != number->trunc()) return std::nullopt;
    return number->to_int();
}

/// The limits are what the withdrawal's row and the order's parts line can hold.
std::optional<Pobrania> withdrawal_of(const WithdrawalTexts& texts) {
    const DateTime moment = DateTime::parse(texts.moment).value_or(DateTime());
    const auto user = whole_number(texts.user, 999'999);
    const auto order = whole_number(texts.order, 999'999'999);
    const auto fluid = whole_number(texts.fluid, 99'999'999);
    const auto quantity = Decimal::parse(texts.quantity);
    if (moment.empty() || !user || !order || !fluid || !quantity || quantity->abs() > 999'999.999_d)
        return std::nullopt;
    Pobrania row;
    row.timestamp = moment;
    row.user = *user;
    row.order = *order;
    row.fluid = *fluid;
    // In the variant that reports tenths, 125 becomes 12.5 litres. The limit above applies to the
    // number as reported, before this division.
    row.value = *quantity / texts.units_per_litre;
    return row;
}

WithdrawalTexts cut(const QString& line, int variant) {
    const auto at = [&](int from, int width) { return substr(line, from, width); };
    // Blanks in place of the time must not pass for midnight.
    const auto moment = [](QString digits) { return digits.replace(u' ', u'?'); };
    if (variant == exchange::OilLink::TextInTenths)
        return {moment(at(28, 14)), at(1, 4), at(6, 6), at(13, 8), at(22, 5), 10};
    // Date and time stand in separate columns here and are joined into the same 14 digits that the
    // other variant has in one piece.
    return {moment(at(1, 8) + at(10, 6)), at(17, 4), at(22, 6), at(29, 8), at(38, 10)};
}

WithdrawalTexts read_row(QXmlStreamReader& xml) {
    QHash<QString, QString> fields;
    while (xml.readNextStartElement()) {
        const QString name = xml.name().toString().toLower();
        // Reading the text also moves past the field's end tag, so the loop ends at the
        // withdrawal's own. A repeated field keeps its last value, and a missing one is left as an
        // empty text.
        fields[name] = xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
    }
    return {fields.value("timestamp").replace(u'T', u' '), fields.value("user"), fields.value("order"),
            fields.value("fluid"), fields.value("value")};
}

}  // namespace

std::vector<Pobrania> read_withdrawal_lines(const Path& file, int variant) {
    std::vector<Pobrania> rows;
    formats::LineReader reader(file);
    while (const auto line = reader.next()) {
        if (const auto row = withdrawal_of(cut(*line, variant))) rows.push_back(*row);
    }
    return rows;
}

XmlWithdrawals read_withdrawal_xml(const QByteArray& bytes) {
    const XmlWithdrawals unreadable{.complete = false};
    XmlWithdrawals found;
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd() && !xml.isStartElement()) {
        if (xml.readNext() == QXmlStreamReader::DTD) return unreadable;
    }
    while (xml.readNextStartElement()) {
        if (xml.name() == u"schema") {
            xml.skipCurrentElement();
        } else if (const auto row = withdrawal_of(read_row(xml))) {
            found.rows.push_back(*row);
        } else {
            found.complete = false;
        }
    }
    while (!xml.atEnd()) xml.readNext();
    // An error near the end, as in a file cut short, also discards the rows already read, so
    // nothing is taken from half a file.
    return xml.hasError() ? unreadable : found;
}

}  // namespace vuk::orders::board
