/*
 * Builds an Excel 5 workbook as a stream of records and wraps it in a compound file. The rows are
 * cut into sheets, each finished as its own run of bytes, and the part that goes before them is
 * made last, because it lists where each sheet begins. Cells name their format by its position
 * alone, so the order in which formats are written and the values of Look must change together.
 * Values that lose characters to the code page are noted on the way.
 */
#include "platform/base/code_page.h"
#include "platform/base/text.h"
#include "platform/formats/binary.h"
#include "platform/formats/compound_file.h"
#include "platform/formats/excel.h"
#include "platform/formats/excel_records.h"

namespace vuk::formats {

using namespace biff;

namespace {

constexpr size_t rows_below_heading = 16383;
constexpr int longest_text = 255;
constexpr int most_decimals = 9;
constexpr int first_own_format = 164;

/// Cell formats by their position. The first fifteen are styles that every workbook must have.
enum Look { Plain = 15, Heading, Day, Moment, Whole /* and one more for each count of decimals */ };

void put(Bytes& out, RecordType type, const Bytes& body) { out.u16(type).u16(body.data.size()).raw(body.data); }

void put_begin(Bytes& out, bool sheet) { put(out, Begin, Bytes().u16(excel_5).u16(sheet ? 0x10 : 0x05).u16(0).u16(0)); }

QByteArray counted(const QByteArray& text) { return Bytes().u8(text.size()).raw(text).data; }

void put_fonts(Bytes& out) {
    constexpr int ten_points = 200, automatic_colour = 0x7FFF, central_european = 238;
    for (const int weight : {400, 700, 400, 400}) {
        Bytes font;
        font.u16(ten_points).u16(0).u16(automatic_colour).u16(weight).zeros(4).u8(central_european).u8(0);
        put(out, Font, font.raw(counted("Arial")));
    }
}

void put_looks(Bytes& out) {
    // Must follow the order of Look from Day on: Day is 17 and takes the first picture, Whole is
    // 19 and takes "0", and Whole + 2 is 21 and takes "0.00".
    QByteArrayList pictures{"yyyy\\.mm\\.dd", "yyyy\\.mm\\.dd\\ hh:mm:ss", "0"};
    for (int decimals = 1; decimals <= most_decimals; ++decimals) pictures << "0." + QByteArray(decimals, '0');
    for (int at = 0; at < pictures.size(); ++at) {
        put(out, NumberFormat, Bytes().u16(first_own_format + at).raw(counted(pictures[at])));
    }
    const auto put_look = [&](int font, int format, bool style) {
        constexpr int at_bottom = 0x20, own_format_and_font = 0x0C00, default_colours = 0x20C0;
        Bytes look;
        look.u16(font).u16(format).u16(style ? 0xFFF5 : 0x0001).u16(at_bottom | (style ? 0 : own_format_and_font));
        put(out, CellFormat, look.u32(default_colours).u32(0));
    };
    // Positions 0 to 14 become styles and 15 is Plain; Heading follows at 16 with the bold font,
    // number 1.
    for (int look = 0; look <= Plain; ++look) put_look(0, 0, look < Plain);
    put_look(1, 0, false);
    for (int at = 0; at < pictures.size(); ++at) put_look(0, first_own_format + at, false);
    put(out, Style, Bytes().u16(0x8000).u8(0).u8(0xFF));
}

/// The part that comes before the sheets. Its length does not depend on `start`, where the first sheet begins.
QByteArray book_globals(const std::vector<QByteArray>& sheets, qint64 start) {
    Bytes out;
    put_begin(out, false);
    put(out, Encoding, Bytes().u16(1250));
    put(out, BookWindow, Bytes().u32(0).u16(16000).u16(9000).u16(0x38).u32(0).u16(1).u16(600));
    put(out, DateMode, Bytes().u16(0));
    put_fonts(out);
    put_looks(out);
    int number = 0;
    // With `start` 900 and sheets of 1000 and 500 bytes, the entries say 900 and 1900.
    for (const QByteArray& sheet : sheets) {
        put(out, SheetEntry, Bytes().u32(start).u16(0).raw(counted("Arkusz" + QByteArray::number(++number))));
        start += sheet.size();
    }
    put(out, End, {});
    return out.data;
}

/// Gives true when the code page could not hold the whole text.
bool put_text(Bytes& out, int row, int column, const QString& text, Look look = Plain) {
    // Cutting and trimming come before the comparison below, so only characters that the code page
    // changed count as lost.
    const QString written = rtrim(text.left(longest_text)).remove(u'\r');
    const QByteArray bytes = encode(written);
    if (!bytes.isEmpty()) put(out, Label, Bytes().u16(row).u16(column).u16(look).u16(bytes.size()).raw(bytes));
    return decode(bytes) != written;
}

bool put_cell(Bytes& out, int row, int column, const Value& value, int decimals) {
    const auto put_number = [&](int look, double number) {
        put(out, Number, Bytes().u16(row).u16(column).u16(look).real(number));
    };
    const bool dated = value.kind() == Value::Kind::Date || value.kind() == Value::Kind::DateTime;
    if (value.kind() == Value::Kind::Number) {
        // A column of 12 decimals is shown with 9, by format 19 + 9 = 28, while the cell keeps the
        // number as a double.
        put_number(Whole + std::min(decimals, most_decimals), value.number().to_double());
        return false;
    } else if (dated && value.date() >= Date(1900, 3, 1)) {  // earlier days have no sound serial number
        // Days since 30 December 1899, with the time as a fraction: 1 March 1900 is 61 and its
        // noon 61.5. Excel counts a 29 February 1900 that never was, so earlier dates go on as
        // text.
        const qint64 seconds = value.date_time() - DateTime(Date(1899, 12, 30));
        put_number(value.kind() == Value::Kind::Date ? Day : Moment, static_cast<double>(seconds) / 86400);
        return false;
    }
    return put_text(out, row, column, value.text());
}

int shown_width(const Column& column) {
    switch (column.type) {
        case Column::Type::Date: return 10;
        case Column::Type::DateTime: return 19;
        case Column::Type::Memo: return 50;
        default: return std::clamp<int>(std::max<qsizetype>(column.width, column.name.size()), 4, 50);
    }
}

/// `first` is the number of the sheet's first row in the whole table.
QByteArray sheet_stream(const Columns& columns, std::span<const Record> rows, int first, bool selected,
                        std::vector<LostCharacters>& lost) {
    const int count = static_cast<int>(columns.size());
    Bytes out;
    put_begin(out, true);
    for (int at = 0; at < count; ++at) {
        // Widths are in 1/256 of a character, with two characters to spare: a date gives (10 + 2)
        // * 256 = 3072.
        put(out, ColumnInfo, Bytes().u16(at).u16(at).u16((shown_width(columns[at]) + 2) * 256).u16(Plain).u32(0));
    }
    // The extra row is the heading. The reader refuses cells that come before this record.
    put(out, Dimensions, Bytes().u16(0).u16(std::ssize(rows) + 1).u16(0).u16(count).u16(0));
    for (int at = 0; at < count; ++at) put_text(out, 0, at, columns[at].name, Heading);
    for (int row = 0; row < std::ssize(rows); ++row) {
        for (int at = 0; at < count; ++at) {
            if (put_cell(out, row + 1, at, rows[row][at], columns[at].decimals)) {
                lost.push_back({first + row, columns[at].name, rows[row][at].text().trimmed()});
            }
        }
    }
    put(out, SheetWindow, Bytes().u16(selected ? 0x06B6 : 0x00B6).zeros(8));
    put(out, End, {});
    return out.data;
}

}  // namespace

QByteArray excel_bytes(const Table& table, std::vector<LostCharacters>* lost) {
    // sheet_stream indexes each row by the column's position, so a row that is too short must be
    // stopped here.
    table.check_shape();
    if (table.columns.size() > most_columns) throw Failure(Fault::Internal, "Za dużo kolumn dla arkusza");
    std::vector<LostCharacters> losses;
    std::vector<QByteArray> sheets;
    std::span<const Record> rest = table.rows;
    // Runs once even without rows, so an empty table still gives a sheet with its heading. With
    // 40,000 rows the sheets take 16,383, 16,383 and 7,234 of them, and `first` is 1, 16,384 and
    // 32,767.
    do {
        const size_t count = std::min(rest.size(), rows_below_heading);
        const int first = static_cast<int>(table.rows.size() - rest.size()) + 1;
        sheets.push_back(sheet_stream(table.columns, rest.first(count), first, sheets.empty(), losses));
        rest = rest.subspan(count);
    } while (!rest.empty());
    // The inner call only measures this part, as the first sheet begins where it ends; the outer
    // one writes the true offsets.
    QByteArray stream = book_globals(sheets, book_globals(sheets, 0).size());
    for (const QByteArray& sheet : sheets) stream += sheet;
    if (lost) *lost = std::move(losses);
    return wrap_stream("Book", stream);
}

// The bytes are complete before the file is written, so a table that fails its checks leaves the
// file as it was.
std::vector<LostCharacters> write_excel(const Path& file, const Table& table) {
    std::vector<LostCharacters> lost;
    file.write(excel_bytes(table, &lost));
    return lost;
}

}  // namespace vuk::formats
