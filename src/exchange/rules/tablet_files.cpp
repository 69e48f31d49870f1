/*
 * Reads the reception record that a tablet sends back and writes the two files it takes: the
 * remarks and the list of open orders. Record lines are a key of ten characters, a separator and a
 * value; parse_reception_record hands each one to take_line, which fills the record. In the other
 * direction lines are built with the same widths and closed with a checksum of their bytes. A
 * parsed record can then be compared with the stored order to see whether it is at least as new.
 */
#include "exchange/rules/tablet_files.h"

#include <algorithm>

#include "lib/memo_lines.h"
#include "lib/parties.h"
#include "lib/vehicle_cards.h"
#include "platform/base/code_page.h"
#include "platform/base/text.h"

namespace vuk::exchange {

namespace {

constexpr int key_width = 10;
constexpr int value_width = 100;
constexpr int remark_width = 50;
constexpr int highest_odometer = 9'999'999;

// The number is limited before it is converted, so an overlong run of digits ends at 9,999,999
// instead of overflowing an int.
int number_in(const QString& text) {
    return std::clamp(Decimal::leading(text), Decimal(-highest_odometer), Decimal(highest_odometer)).to_int();
}

// Items count from 1, and numbers outside the array are ignored. An answer of 1 gives "+", -1
// gives "-", and anything else clears the mark, even one set by an earlier line.
void mark_item(std::array<QString, ReceptionRecord::items>& marks, const QString& item_text, const QString& value) {
    const int item = number_in(item_text);
    if (item < 1 || item > ReceptionRecord::items) return;
    const int answer = number_in(value.left(2));
    marks.at(item - 1) = answer == 1 ? "+" : answer == -1 ? "-" : "";
}

// Only the four quarter marks are accepted; 60, for example, becomes 0.
int fuel_level(const QString& value) {
    const Decimal level = Decimal::leading(value);
    return level == 25 || level == 50 || level == 75 || level == 100 ? level.to_int() : 0;
}

// Keys arrive cut to ten characters, so no name tested here may be longer. For a repeated key the
// last line wins, except that remarks and damage marks pile up. The item number follows the name
// and one more character: "STAN_03" is item 3.
void take_line(ReceptionRecord& record, const QString& key, const QString& value) {
    const bool yes = value.startsWith("TAK");
    if (key.startsWith("LICZNIK")) record.odometer = number_in(value);
    if (key.startsWith("PALIWO")) record.fuel = fuel_level(value);
    if (key.startsWith("JAZDA_PROB")) record.test_drive = yes;
    if (key.startsWith("MYCIE_POJA")) record.wash = yes;
    if (key.startsWith("SPRZ_WNETR")) record.interior_cleaning = yes;
    if (key.startsWith("UWAGI")) record.remark_lines << rtrim(value);
    if (key.startsWith("STAN")) mark_item(record.checks, substr(key, 6, 2), value);
    if (key.startsWith("ZGODA")) mark_item(record.consents, substr(key, 7, 2), value);
    // The value holds two numbers of five characters each, so "0012000340" is the mark 120, 340.
    if (key.startsWith("ZNAK"))
        record.damage_marks.emplace_back(number_in(substr(value, 1, 5)), number_in(substr(value, 6, 5)));
}

/// The text's lines without their trailing blanks, wrapped as memos are; no empty line closes them, but a text of
/// one empty line keeps it.
QStringList wrapped(const QString& text, int width) {
    // Blanks at the end of the whole text go first, then those of each paragraph, so that they do
    // not count towards the wrapping width.
    QStringList paragraphs = split_lines(rtrim(text));
    if (paragraphs.last().isEmpty()) paragraphs.removeLast();
    if (paragraphs.isEmpty()) return {};
    for (QString& paragraph : paragraphs) paragraph = rtrim(paragraph);
    const QStringList lines = memo_lines(paragraphs.join(u'\n'), width);
    return lines.isEmpty() ? QStringList{QString()} : lines;
}

// "UWAGI" is padded to ten characters before the separator, so the value starts where
// parse_reception_record looks for it.
QString keyed(const QString& key, const QString& value) { return pad_right(key, key_width) + "|" + value; }

/// The lines, and after them `trailer` completed with the sum of their bytes.
QByteArray with_checksum(const QStringList& lines, const QString& trailer) {
    QByteArray file;
    qint64 sum = 0;
    for (const QString& line : lines) {
        const QByteArray bytes = encode(line);
        // Bytes are added as unsigned, since letters above 127 would otherwise lower the sum where
        // char is signed. Line ends and the trailer are left out: a single line "AB" gives 65 + 66
        // = 131.
        for (const char byte : bytes) sum += static_cast<unsigned char>(byte);
        file += bytes + "\r\n";
    }
    return file + encode(trailer + QString::number(sum)) + "\r\n";
}

/// A value must not end its line early.
QString list_column(const QString& text, int width) { return pad_right(split_lines(text).join(u' '), width); }

QString list_line(const Context& ctx, const Zlecenia& order) {
    // A vehicle or client that is not found leaves its columns blank, so the order stays on the
    // list and the columns keep their places.
    const Main card = find_vehicle(ctx, order.pozycja).value_or(Main());
    const Odbiorcy buyer = find_client(ctx, order.nabywca).value_or(Odbiorcy());
    return QStringList{str(order.zlecenie, 6),
                       str(order.serwis, 1),
                       order.data.padded(),
                       str(order.pozycja, 6),
                       list_column(card.nr_rej_pl.trimmed(), 20),
                       list_column(vehicle_description(card), 50),
                       list_column(card.rodzaj, 1),
                       str(order.nabywca, 6),
                       list_column(buyer.nazwa_1.trimmed() + " " + buyer.nazwa_2.trimmed(), 100)}
        .join(u'|');
}

}  // namespace

QString ReceptionRecord::remarks() const {
    return remark_lines.isEmpty() ? QString() : remark_lines.join(u'\r') + "\r";
}

// A record without a time stamp never replaces the order's data. With equal dates the times
// decide, and an equal time counts in the record's favour.
bool ReceptionRecord::supersedes(const Zlecenia& order) const {
    if (!begins_with_time) return false;
    return order.data_upd != time.date() ? order.data_upd < time.date() : order.godz_upd <= time.time_text();
}

ReceptionRecord parse_reception_record(const QByteArray& bytes) {
    ReceptionRecord record;
    const QStringList lines = split_lines(decode(bytes));
    const auto value_of = [](const QString& line) { return line.mid(key_width + 1, value_width); };
    // Without the stamp the lines are still read, and only the time stays unset.
    record.begins_with_time = lines.first().startsWith("TIME_REJ");
    if (record.begins_with_time) {
        const QString stamp = value_of(lines.first());
        // The date is taken from characters 1 to 10 and the time from 12 to 19, whatever stands
        // between them. A stamp that cannot be parsed gives a default DateTime, while
        // begins_with_time stays true.
        record.time =
            DateTime::parse(QString(substr(stamp, 1, 10) + " " + substr(stamp, 12, 8)).trimmed()).value_or(DateTime());
    }
    for (const QString& line : lines) take_line(record, line.left(key_width), value_of(line));
    return record;
}

// Remarks are wrapped to 50 characters, and each piece gets its own "UWAGI" line; empty remarks
// leave just the time stamp and the checksum.
QByteArray remarks_file(const QString& remarks, DateTime moment) {
    QStringList lines{keyed("TIME_REJ", moment.text())};
    for (const QString& line : wrapped(remarks, remark_width)) lines << keyed("UWAGI", line);
    return with_checksum(lines, keyed("C_SUM=", ""));
}

QByteArray open_order_list(const Context& ctx) {
    QStringList lines;
    for (const Zlecenia& order : open_orders(ctx).all()) lines << list_line(ctx, order);
    // The trailer starts with the number of orders in six digits, so twelve orders give "000012",
    // and the checksum follows at its end.
    return with_checksum(lines, strzero(lines.size(), 6) + "|0|" + ctx.today().text() + "|000000|C_SUM=");
}

}  // namespace vuk::exchange
