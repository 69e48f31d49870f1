// FreeXL decodes the cells, but it trusts a file's sector chains, lengths and dimensions. So it never sees the file
// itself, only a copy in which those have been checked. It also takes some number formats for dates, so dates are
// told apart here.
#include <freexl.h>

#include <QTemporaryDir>
#include <cmath>
#include <set>

#include "platform/formats/binary.h"
#include "platform/formats/compound_file.h"
#include "platform/formats/excel.h"
#include "platform/formats/excel_records.h"

namespace vuk::formats {

using namespace biff;

namespace {

constexpr int longest_record = 8224;
constexpr int cell_header_size = 6;  // row, column and format
/// A record type that means nothing. Records keep their places, because sheets are found by their offsets.
constexpr quint16 ignored = 0x7FFF;

[[noreturn]] void reject(const Input& input, const QString& reason = "to nie jest poprawny arkusz Excel 5 ani 97") {
    input.reject(reason, Fault::BadSpreadsheet);
}

/// What a cell's format makes of its number.
enum class Meaning { Number, Day, Moment };
/// The cells of a sheet that hold dates, by row and column.
using DatedCells = std::map<std::pair<int, int>, Meaning>;

Meaning meaning_of(QString picture) {
    static const QRegularExpression literal(R"("[^"]*"|\[[^\]]*\]|[\\_*].|standard)");
    picture = picture.toLower().remove(literal);
    if (!picture.contains(u'y') && !picture.contains(u'd')) return Meaning::Number;
    return picture.contains(u'h') ? Meaning::Moment : Meaning::Day;
}

/// Checks a workbook stream, blanks out the records that we do not need and makes each sheet state its true size.
class Screening {
public:
    Screening(const Input& input, QByteArray stream) : input_(input), stream_(std::move(stream)) {}

    QByteArray run() {
        require(little<quint16>(stream_, 0) == Begin);
        version_ = little<quint16>(stream_, record_header_size);
        require(version_ == excel_5 || version_ == excel_97);
        while (depth_ > 0 || little<quint16>(stream_, at_) == Begin) {
            const int length = little<quint16>(stream_, at_ + 2);
            require(length <= longest_record && at_ + record_header_size + length <= stream_.size());
            const QByteArray body = stream_.mid(at_ + record_header_size, length);
            patch(at_, Bytes().u16(screened(little<quint16>(stream_, at_), body)));
            at_ += record_header_size + length;
        }
        require(!sheet_starts_.empty());
        for (const qint64 start : sheet_starts_) require(start > 0 && parts_.contains(start));
        return stream_.left(at_);
    }

    int sheet_count() const { return static_cast<int>(sheet_starts_.size()); }
    const DatedCells& dated_cells(int sheet) const { return parts_.at(sheet_starts_.at(sheet)); }
    /// The day whose serial number is 0.
    Date epoch() const { return epoch_; }

private:
    void require(bool sound) const {
        if (!sound) reject(input_);
    }

    void patch(qint64 at, const Bytes& bytes) { std::ranges::copy(bytes.data, stream_.begin() + at); }

    /// Gives the type that the record is to have.
    quint16 screened(quint16 type, const QByteArray& body) {
        // A chart is a part of its own inside its sheet.
        if (type == Begin && ++depth_ == 1) {
            require(little<quint16>(body, 0) == version_);
            // FreeXL would take the cells of a part that no sheet entry names for another sheet's.
            require(parts_.empty() || std::ranges::count(sheet_starts_, at_) > 0);
            parts_[at_] = {};
            return type;
        }
        if (type == End && --depth_ == 0) {
            state_size();
            return type;
        }
        if (depth_ > 1 || type == End) return ignored;
        return parts_.size() == 1 ? screened_global(type, body) : screened_cell(type, body);
    }

    quint16 screened_global(quint16 type, const QByteArray& body) {
        switch (type) {
            case Password: reject(input_, "arkusz jest chroniony hasłem");
            case SheetEntry:
                require_text(body, 7, little<quint8>(body, 6));
                require(std::ranges::count(sheet_starts_, little<quint32>(body, 0)) == 0);
                sheet_starts_.push_back(little<quint32>(body, 0));
                return type;
            case NumberFormat: {
                QByteArray picture = body.mid(version_ == excel_97 ? 5 : 3);
                formats_[little<quint16>(body, 0)] = meaning_of(QString::fromLatin1(picture.replace('\0', "")));
                return ignored;
            }
            case CellFormat:
                require(body.size() >= 4);
                looks_.push_back(formats_[little<quint16>(body, 2)]);
                patch(at_ + record_header_size + 2, Bytes().u16(0));
                return type;
            case DateMode:
                if (little<quint16>(body, 0) == 1) epoch_ = Date(1904, 1, 1);
                return ignored;
            case SharedTexts: require(little<quint32>(body, 4) <= stream_.size()); return type;
            case Continue:
            case Encoding: return type;
            default: return ignored;
        }
    }

    quint16 screened_cell(quint16 type, const QByteArray& body) {
        switch (type) {
            case Dimensions:
                require(!dimensions_ && body.size() >= (version_ == excel_97 ? 12 : 8));
                dimensions_ = at_ + record_header_size;
                return type;
            case Formula:
                // It begins as a number cell does, unless its result is something else.
                if (little<quint16>(body, 12) == 0xFFFF) return ignored;
                [[fallthrough]];
            case Number: count_cells(body, 8); return Number;
            case RichLabel:
            case Label:
                require_text(body, 8, little<quint16>(body, 6));
                count_cells(body, 2);
                return Label;
            case ShortNumber:
            case SharedLabel: count_cells(body, 4); return type;
            case ShortNumbers: count_cells(body, 6, static_cast<int>(body.size() - 6) / 6); return type;
            case Boolean: count_cells(body, 2); return type;
            default: return ignored;
        }
    }

    /// In Excel 97 a text begins with flags: two bytes a character, and the lengths of formatting that follows.
    void require_text(const QByteArray& body, int start, int characters) const {
        const int flags = version_ == excel_97 ? little<quint8>(body, start++) : 0;
        start += (flags & 8 ? 2 : 0) + (flags & 4 ? 4 : 0);
        require(start + characters * (flags & 1 ? 2 : 1) <= body.size());
    }

    void count_cells(const QByteArray& body, int value_size, int count = 1) {
        rows_ = std::max(rows_, little<quint16>(body, 0) + 1);
        columns_ = std::max(columns_, little<quint16>(body, 2) + count);
        require(dimensions_ && body.size() >= cell_header_size + value_size && columns_ <= most_columns);
        for (int at = 0; at < count; ++at) {
            const size_t look = little<quint16>(body, 4 + at * value_size);
            require(look < looks_.size());
            const std::pair<int, int> cell{little<quint16>(body, 0), little<quint16>(body, 2) + at};
            // A second value for a cell would make FreeXL lose track of the first one's memory.
            require(filled_.insert(cell).second);
            if (looks_[look] != Meaning::Number) parts_.rbegin()->second[cell] = looks_[look];
        }
    }

    void state_size() {
        // Empty cells cost memory too, so there may be only so many for each byte of the file.
        cells_ += qint64(rows_) * columns_;
        if (cells_ > 1'000'000 + stream_.size()) reject(input_, "arkusz ma za dużo pustych komórek");
        if (dimensions_) {
            require(version_ == excel_97 || rows_ <= 0xFFFF);
            Bytes size = version_ == excel_97 ? Bytes().u32(0).u32(rows_) : Bytes().u16(0).u16(rows_);
            patch(dimensions_, size.u16(0).u16(columns_));
        }
        dimensions_ = 0;
        rows_ = columns_ = 1;
        filled_.clear();
    }

    const Input& input_;
    QByteArray stream_;
    int version_ = 0;
    qint64 at_ = 0;
    int depth_ = 0;
    std::map<qint64, DatedCells> parts_;  ///< by their offsets
    std::vector<qint64> sheet_starts_;
    /// By their numbers; these are the built-in formats of dates.
    std::map<int, Meaning> formats_{
        {14, Meaning::Day}, {15, Meaning::Day}, {16, Meaning::Day}, {17, Meaning::Day}, {22, Meaning::Moment}};
    std::vector<Meaning> looks_;
    Date epoch_{1899, 12, 30};
    qint64 cells_ = 0;
    // Of the sheet being read:
    qint64 dimensions_ = 0;
    int rows_ = 1;
    int columns_ = 1;
    std::set<std::pair<int, int>> filled_;
};

Value value_of(const FreeXL_CellValue& cell) {
    switch (cell.type) {
        case FREEXL_CELL_INT: return cell.value.int_value;
        case FREEXL_CELL_DOUBLE:
            return std::isfinite(cell.value.double_value) ? Decimal::from_double(cell.value.double_value) : Value();
        case FREEXL_CELL_TEXT:
        case FREEXL_CELL_SST_TEXT: return QString::fromUtf8(cell.value.text_value);
        default: return {};
    }
}

void restore_dates(Sheet& sheet, const DatedCells& cells, Date epoch) {
    constexpr int past_last_day = 2'957'004;  // about the year 9999
    for (const auto& [cell, meaning] : cells) {
        const auto [row, column] = cell;
        if (row >= std::ssize(sheet.rows) || column >= std::ssize(sheet.rows[row])) continue;
        Value& value = sheet.rows[row][column];
        if (value.kind() != Value::Kind::Number || value.number() < 1 || value.number() >= past_last_day) continue;
        const DateTime moment = DateTime(epoch) + (value.number() * 86400).round().to_int64();
        value = meaning == Meaning::Day ? Value(moment.date()) : Value(moment);
    }
}

Sheet read_sheet(const Input& input, const void* book, unsigned short index) {
    const char* name = nullptr;
    unsigned int rows = 0;
    unsigned short columns = 0;
    if (freexl_get_worksheet_name(book, index, &name) != FREEXL_OK ||
        freexl_select_active_worksheet(book, index) != FREEXL_OK ||
        freexl_worksheet_dimensions(book, &rows, &columns) != FREEXL_OK) {
        reject(input);
    }
    Sheet sheet{QString::fromUtf8(name)};
    for (unsigned int row = 0; row < rows; ++row) {
        Record& values = sheet.rows.emplace_back();
        for (unsigned short column = 0; column < columns; ++column) {
            FreeXL_CellValue cell;
            if (freexl_get_cell_value(book, row, column, &cell) != FREEXL_OK) reject(input);
            values.push_back(value_of(cell));
        }
    }
    const auto is_unused = [](const Value& value) { return value == Value(); };
    while (!sheet.rows.empty() && std::ranges::all_of(sheet.rows.back(), is_unused)) sheet.rows.pop_back();
    return sheet;
}

}  // namespace

std::vector<Sheet> read_excel(Input input) {
    const QByteArray file = input.read_all();
    auto stream = unwrap_stream(file, "Workbook");
    if (!stream) stream = unwrap_stream(file, "Book");
    if (!stream) reject(input);

    const QTemporaryDir folder;
    if (!folder.isValid()) throw Failure(Fault::WriteFailed, "Nie mogę utworzyć folderu tymczasowego");
    const Path copy(folder.filePath("screened.xls"));
    Screening screening(input, *stream);
    copy.write(wrap_stream("Workbook", screening.run()));

    const void* book = nullptr;
    const int opened = freexl_open(QFile::encodeName(copy.native()).constData(), &book);
    const auto closer = qScopeGuard([book] { freexl_close(book); });
    if (opened != FREEXL_OK) reject(input);
    std::vector<Sheet> sheets;
    for (int index = 0; index < screening.sheet_count(); ++index) {
        sheets.push_back(read_sheet(input, book, index));
        restore_dates(sheets.back(), screening.dated_cells(index), screening.epoch());
    }
    return sheets;
}

}  // namespace vuk::formats
