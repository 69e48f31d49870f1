/*
 * Turns the bytes of a dBase table and its memo file into typed records. Opening reads the header
 * and the field descriptors, which fill columns_ and slots_ side by side, so that one index serves
 * both. read() then fetches a record by its number, cuts it up by the slots and has value_of
 * convert each piece, going to the memo file where a field holds a block number. The converters
 * give an empty optional for bytes that they cannot accept, and read() turns that into a rejection
 * that names the record and the field.
 */
#include <cmath>

#include "platform/base/text.h"
#include "platform/formats/binary.h"
#include "platform/formats/dbase.h"
#include "platform/formats/dbase_layout.h"

namespace vuk::formats {

using namespace dbase;

namespace {

bool is_known(quint8 version) {
    constexpr std::array known{FoxBase,        Plain,         Extended,           ExtendedWithCounters,
                               ThreeWithMemos, FourWithMemos, Version2xWithMemos, FoxBaseWithMemos};
    return std::ranges::count(known, version) > 0;
}

bool uses_dbt(quint8 version) {
    return version == ThreeWithMemos || version == FourWithMemos || version == FoxBaseWithMemos;
}

/// Nothing for a type that we do not know, or a length that it cannot have.
std::optional<Column> column_of(const QString& name, char type, int length, int decimals) {
    const auto when = [](bool sound, const Column& column) { return sound ? std::optional(column) : std::nullopt; };
    switch (type) {
        case 'C': return Column::text(name, length);
        case 'N':
        // A length of 0 is refused here too, as no count of decimals is below it.
        case 'F': return when(length <= 32 && decimals < length, Column::number(name, length, decimals));
        // The length checked is that of the binary field, while the column's width is for the
        // number in digits: -2147483648 takes 11 characters.
        case 'I': return when(length == 4, Column::number(name, 11));
        case 'Y': return when(length == 8, Column::number(name, 20, 4));
        case 'B': return when(length == 8 && decimals <= 18, Column::number(name, 20, decimals));
        case 'D': return when(length == 8, Column::date(name));
        case 'T': return when(length == 8, Column::date_time(name));
        case 'L': return when(length == 1, Column::flag(name));
        case 'M': return when(length == 4 || length == 10, Column::memo(name));
        default: return std::nullopt;
    }
}

/// Null flags, embedded objects and pictures: fields that give no column.
bool is_passed_over(char type) { return type == '0' || type == 'G' || type == 'P'; }

QByteArray without_nulls(QByteArray bytes) { return bytes.replace('\0', ' '); }

std::optional<Value> from_real(double number) {
    return std::isfinite(number) ? std::optional<Value>(Decimal::from_double(number)) : std::nullopt;
}

// Decimal::parse has the first say. What it does not take is 0 when it consists of nothing but
// stars and points, or of nothing at all, and is otherwise tried as a number with an exponent.
std::optional<Value> from_digits(const QByteArray& bytes) {
    const QByteArray digits = without_nulls(bytes).trimmed();
    if (const auto number = Decimal::parse(QString::fromLatin1(digits))) return *number;
    // A field that was never filled, or that overflowed when it was written.
    if (std::ranges::all_of(digits, [](char each) { return each == '*' || each == '.'; })) return 0;
    bool sound = false;
    const double with_exponent = digits.toDouble(&sound);
    return sound ? from_real(with_exponent) : std::nullopt;
}

std::optional<Value> from_day(const QByteArray& bytes) {
    if (bytes == "00000000") return Date();
    return Date::parse(QString::fromLatin1(without_nulls(bytes)));
}

std::optional<Value> from_moment(const QByteArray& bytes) {
    const quint32 julian_day = little<quint32>(bytes, 0);
    const quint32 milliseconds = little<quint32>(bytes, 4);
    // A blank field must be caught here: spaces read as a number would give a day far out of
    // range, and the whole record would be refused.
    if (julian_day == 0 || bytes.trimmed().isEmpty()) return DateTime();
    const QDate day = QDate::fromJulianDay(julian_day);
    if (day.year() < 1 || day.year() > 9999 || milliseconds > 86'400'000) return std::nullopt;
    // Rounds to the nearest second: 43199999 milliseconds become 43200 seconds, which is noon.
    return DateTime(Date(day)) + (milliseconds + 500) / 1000;
}

/// Four binary bytes or ten digits; 0 stands for no text.
std::optional<quint32> memo_block(const QByteArray& bytes) {
    // Four spaces are a field never filled; as a number they would point to block 538976288.
    if (bytes.size() == 4) return bytes == "    " ? 0 : little<quint32>(bytes, 0);
    const QByteArray digits = without_nulls(bytes).trimmed();
    bool sound = true;
    const quint32 block = digits.isEmpty() ? 0 : digits.toUInt(&sound);
    return sound ? std::optional(block) : std::nullopt;
}

// These memos state no length, so blocks are read until one has the end mark. A text of 600 bytes
// takes all of the first block and 88 bytes of the second. The last block of the file may be
// short.
QByteArray read_to_end_mark(Input& memos, qint64 start) {
    QByteArray text;
    for (qint64 at = start; at < memos.size(); at += dbt_block_size) {
        const QByteArray block = memos.read(at, std::min<qint64>(dbt_block_size, memos.size() - at));
        const qsizetype end = block.indexOf(end_mark);
        if (end >= 0) return text + block.left(end);
        text += block;
    }
    memos.reject("plik jest niekompletny");
}

}  // namespace

DbaseReader::DbaseReader(const Path& file, DbaseText text) : table_(file) {
    // Must come before the memo file is opened: whether there is one, and its extension, follow
    // from the fields and the version read here.
    read_header(text);
    if (has_memos()) memos_.emplace(file.parent() / (file.stem() + (uses_dbt(version_) ? ".DBT" : ".FPT")));
}

DbaseReader::DbaseReader(Input table, std::optional<Input> memos, DbaseText text)
    : table_(std::move(table)), memos_(std::move(memos)) {
    read_header(text);
    // memo() uses memos_ without a check and relies on this refusal.
    if (has_memos() && !memos_) table_.reject("brak pliku z polami memo");
}

bool DbaseReader::has_memos() const { return std::ranges::count(slots_, 'M', &Slot::type) > 0; }

void DbaseReader::read_header(DbaseText text) {
    const QByteArray header = table_.read(0, entry_size);
    version_ = little<quint8>(header, 0);
    if (!is_known(version_)) table_.reject("to nie jest tabela dBase");
    // Kept in 64 bits, so that the product with the record length below cannot overflow.
    const qint64 count = little<quint32>(header, 4);
    header_length_ = little<quint16>(header, 8);
    record_length_ = little<quint16>(header, 10);
    // The record length must be set by now, because read_fields compares the fields with it.
    read_fields(table_.read(0, header_length_));
    // With a header of 97 bytes, 3 records of 21 bytes need a file of at least 160; an end mark is
    // not asked for.
    if (count > std::numeric_limits<int>::max() || header_length_ + count * record_length_ > table_.size()) {
        table_.reject("plik jest niekompletny");
    }
    record_count_ = static_cast<int>(count);
    page_ = text.page;
    for (const auto& [mark, page] : code_page_marks) {
        // A mark that is not in the list leaves the caller's page in force.
        if (!text.ignore_mark && mark == little<quint8>(header, 29)) page_ = page;
    }
}

void DbaseReader::read_fields(const QByteArray& header) {
    int offset = 1;  // after the deletion mark
    for (int at = entry_size; at + entry_size <= header.size() && header[at] != end_of_fields; at += entry_size) {
        const QString name = QString::fromLatin1(header.mid(at, 11).split('\0').front()).trimmed().toLower();
        const char type = header[at + 11];
        const int length = little<quint8>(header, at + 16);
        if (!is_passed_over(type)) {
            const auto column = column_of(name, type, length, little<quint8>(header, at + 17));
            if (!column || name.isEmpty()) table_.reject("błędny opis pola " + name);
            columns_.push_back(*column);
            slots_.push_back({type, offset, length});
        }
        // Fields that give no column still take up room in the record, so the offset moves past
        // them as well.
        offset += length;
    }
    // The deletion mark and the fields must fill the record exactly: lengths 10 and 5 need a
    // record length of 16. This also keeps every slot inside the bytes that read() fetches.
    if (columns_.empty() || offset != record_length_) table_.reject("błędny nagłówek tabeli");
}

DbaseRecord DbaseReader::read(int recno) {
    if (recno < 1 || recno > record_count_) table_.reject(QString("brak rekordu %1").arg(recno));
    const QByteArray bytes = table_.read(header_length_ + qint64(recno - 1) * record_length_, record_length_);
    // A zero byte counts as not deleted, just as a space does.
    if (bytes[0] != ' ' && bytes[0] != '*' && bytes[0] != '\0') table_.reject(QString("błędny rekord %1").arg(recno));
    DbaseRecord record{recno, bytes[0] == '*'};
    record.values.reserve(slots_.size());
    for (size_t at = 0; at < slots_.size(); ++at) {
        const Slot& slot = slots_[at];
        auto value = value_of(slot.type, bytes.mid(slot.offset, slot.length));
        if (!value) table_.reject(QString("błędna wartość w rekordzie %1, pole %2").arg(recno).arg(columns_[at].name));
        record.values.push_back(std::move(*value));
    }
    // Set only once the whole record is sound. After a failure next() tries the same record again,
    // until a successful read() moves the position.
    last_read_ = recno;
    return record;
}

std::optional<DbaseRecord> DbaseReader::next() {
    if (last_read_ == record_count_) return std::nullopt;
    return read(last_read_ + 1);
}

std::optional<Value> DbaseReader::value_of(char type, const QByteArray& bytes) {
    switch (type) {
        case 'C': return rtrim(decode(without_nulls(bytes), page_));
        case 'N':
        case 'F': return from_digits(bytes);
        case 'I': return little<qint32>(bytes, 0);
        // The field holds ten-thousandths as a whole number: 12500 is 1.25.
        case 'Y': return Decimal(little<qint64>(bytes, 0)) / 10000;
        case 'B': return from_real(little<double>(bytes, 0));
        case 'D': return from_day(bytes);
        case 'T': return from_moment(bytes);
        case 'L': return Column::flag({}).parse(QString::fromLatin1(bytes));
        default: break;
    }
    // Only memo fields come this far, since column_of let no other type through. Block 0 gives an
    // empty text without touching the memo file.
    const auto block = memo_block(bytes);
    if (!block) return std::nullopt;
    return *block == 0 ? QString() : decode(without_nulls(memo(*block)), page_);
}

QByteArray DbaseReader::memo(qint64 block) {
    if (uses_dbt(version_) && version_ != FourWithMemos) return read_to_end_mark(*memos_, block * dbt_block_size);
    // The other kinds state their block size, and each text's length in the eight bytes before it.
    const bool four = version_ == FourWithMemos;
    const QByteArray header = memos_->read(0, entry_size);
    const qint64 start = block * (four ? little<quint16>(header, 20) : big<quint16>(header, 6));
    // Block 8 of 64 bytes starts at 512, the first place after the memo header. A smaller start,
    // as from a block size of 0, would take header bytes for text.
    if (start < memo_header_size) memos_->reject("błędny numer bloku");
    const QByteArray lead = memos_->read(start, 8);
    // In the FourWithMemos kind the stated length includes the eight bytes before the text, so 108
    // means 100 bytes of text; in the other kind it is the text alone.
    return memos_->read(start + 8, four ? qint64(little<quint32>(lead, 4)) - 8 : big<quint32>(lead, 4));
}

Table read_dbase(const Path& file, DbaseText text) {
    DbaseReader reader(file, text);
    Table table{reader.columns()};
    while (auto record = reader.next()) {
        // Deleted records are decoded before they are dropped here, so a garbled one still makes
        // the whole call fail.
        if (!record->deleted) table.rows.push_back(std::move(record->values));
    }
    return table;
}

}  // namespace vuk::formats
