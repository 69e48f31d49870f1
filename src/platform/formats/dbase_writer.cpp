#include <QFile>
#include <QLockFile>

#include "platform/formats/binary.h"
#include "platform/formats/dbase.h"
#include "platform/formats/dbase_layout.h"

namespace vuk::formats {

using namespace dbase;

namespace {

using Type = Column::Type;

constexpr int fpt_block_size = 64;
constexpr int longest_text = 254;
constexpr int most_columns = 255;
/// An extended table names its container here; a free one has zeros.
constexpr int container_link_size = 263;

class Writer {
public:
    Writer(const Table& table, CodePage page, DbaseDialect dialect) : page_(page), dialect_(dialect) {
        for (const Column& column : table.columns) columns_.push_back(as_stored(column));
        memos_.zeros(memo_header_size);
        put_header(std::ssize(table.rows));
        for (const Record& row : table.rows) {
            table_.u8(' ');
            ++row_;
            for (size_t at = 0; at < row.size(); ++at) put_value(columns_[at], row[at]);
        }
        table_.u8(end_mark);
    }

    /// Only for the bytes of single fields, through field().
    explicit Writer(CodePage page) : page_(page), dialect_(DbaseDialect::Three) {}

    /// The field's bytes as a table of the dBase III kind holds them.
    QByteArray field(const Column& column, const Value& value) {
        table_.data.clear();
        put_value(column, value);
        return table_.data;
    }

    /// The table and its memo file are replaced together or not at all; the memos are put in place first, so that
    /// the new table never points past their end.
    void save(const Path& file) {
        std::vector<std::pair<Path, QByteArray>> files;
        if (has_memos()) {
            const qint64 free_block = memos_.data.size() / block_size();
            const QByteArray header =
                (uses_dbt() ? Bytes().u32(free_block) : Bytes().big_u32(free_block).big_u32(block_size())).data;
            const QString extension = uses_dbt() ? ".DBT" : ".FPT";
            const QString name = file.stem() + (file.extension() == "dbf" ? extension.toLower() : extension);
            files.emplace_back(file.parent() / name, memos_.data.replace(0, header.size(), header));
        }
        files.emplace_back(file, table_.data);
        Path::write_together(files);
    }

    const std::vector<LostCharacters>& lost() const { return lost_; }

private:
    bool extended() const { return dialect_ == DbaseDialect::Extended; }
    bool uses_dbt() const { return dialect_ == DbaseDialect::Three; }
    bool has_memos() const { return std::ranges::count(columns_, Type::Memo, &Column::type) > 0; }
    int block_size() const { return uses_dbt() ? dbt_block_size : fpt_block_size; }

    /// The column with the type and the width that it has in the file.
    Column as_stored(const Column& column) const {
        switch (column.type) {
            case Type::Text: return Column::text(column.name, std::clamp(column.width, 1, longest_text));
            case Type::Memo: return {column.name, Type::Memo, extended() ? 4 : 10};
            case Type::Date: return Column::date(column.name);
            case Type::DateTime: return {column.name, extended() ? Type::DateTime : Type::Date, 8};
            default: return column;
        }
    }

    Version version() const {
        if (extended()) return Extended;
        if (!has_memos()) return Plain;
        return uses_dbt() ? ThreeWithMemos : Version2xWithMemos;
    }

    void put_header(qint64 record_count) {
        const QDate today = QDate::currentDate();
        const int link_size = extended() ? container_link_size : 0;
        int record_length = 1;
        for (const Column& column : columns_) record_length += column.width;
        const auto* mark = std::ranges::find(code_page_marks, page_, &std::pair<quint8, CodePage>::second);

        table_.u8(version()).u8(today.year() - 1900).u8(today.month()).u8(today.day()).u32(record_count);
        table_.u16(entry_size * (std::ssize(columns_) + 1) + 1 + link_size).u16(record_length).zeros(16);
        table_.u8(extended() && has_memos() ? 2 : 0).u8(mark == std::end(code_page_marks) ? 0 : mark->first).zeros(2);
        int offset = 1;
        for (const Column& column : columns_) {
            constexpr std::string_view type_letters = "CMNDTL";  // in the order of Column::Type
            table_.raw(encode(column.name.toUpper().left(10), CodePage::Ascii).leftJustified(11, '\0'));
            table_.u8(type_letters[static_cast<int>(column.type)]).u32(uses_dbt() ? 0 : offset);
            table_.u8(column.width).u8(column.decimals).align(entry_size);
            offset += column.width;
        }
        table_.u8(end_of_fields).zeros(link_size);
    }

    QByteArray encoded(const Column& column, const QString& text) {
        QByteArray bytes = encode(text, page_);
        if (decode(bytes, page_) != text) lost_.push_back({row_, column.name, text.trimmed()});
        return bytes;
    }

    void put_value(const Column& column, const Value& value) {
        if (column.type == Type::Memo) {
            const qint64 block = put_memo(encoded(column, value.text()));
            if (extended()) {
                table_.u32(block);
            } else {
                table_.raw((block ? QByteArray::number(block) : QByteArray()).rightJustified(column.width));
            }
        } else if (column.type == Type::DateTime) {
            const DateTime moment = value.date_time();
            table_.u32(moment.empty() ? 0 : moment.date().qdate().toJulianDay()).u32(moment.seconds_of_day() * 1000);
        } else {
            table_.raw((column.type == Type::Text ? encoded(column, column.padded(value))
                                                  : encode(column.padded(value), page_))
                           .left(column.width));
        }
    }

    /// Gives the text's first block, or 0 for no text.
    qint64 put_memo(QByteArray text) {
        if (text.isEmpty()) return 0;
        const qint64 block = memos_.data.size() / block_size();
        if (uses_dbt()) {
            memos_.raw(text.replace(end_mark, ' ')).u8(end_mark).u8(end_mark);
        } else {
            constexpr int text_block = 1;
            memos_.big_u32(text_block).big_u32(text.size()).raw(text);
        }
        memos_.align(block_size());
        return block;
    }

    CodePage page_;
    DbaseDialect dialect_;
    int row_ = 0;
    std::vector<LostCharacters> lost_;
    Columns columns_;
    Bytes table_;
    Bytes memos_;
};

/// A field of a table on disk, as its descriptor states it.
struct Field {
    QString name;
    char type;
    int length;
    int decimals;
};

std::vector<Field> fields_of(Input& table, int header_length) {
    const QByteArray header = table.read(0, header_length);
    std::vector<Field> fields;
    for (int at = entry_size; at + entry_size <= header.size() && header[at] != end_of_fields; at += entry_size) {
        fields.push_back({QString::fromLatin1(header.mid(at, 11).split('\0').front()).trimmed().toLower(),
                          header[at + 11], little<quint8>(header, at + 16), little<quint8>(header, at + 17)});
    }
    return fields;
}

/// The column that writes the field, for the kinds whose bytes are text.
std::optional<Column> text_column(const Field& field) {
    switch (field.type) {
        case 'C': return Column::text(field.name, field.length);
        case 'N':
        case 'F': return Column::number(field.name, field.length, field.decimals);
        case 'D': return Column::date(field.name);
        case 'L': return Column::flag(field.name);
        default: return std::nullopt;
    }
}

/// The field left empty: blanks where it holds text, zeros where it holds a binary number or a block.
QByteArray empty_field(const Field& field) {
    const bool as_text = text_column(field) || (field.type == 'M' && field.length == 10);
    return QByteArray(field.length, as_text ? ' ' : '\0');
}

void put_at(const Path& file, QFile& device, qint64 offset, const QByteArray& bytes) {
    if (!device.seek(offset) || device.write(bytes) != bytes.size()) throw write_failure(file, device);
}

std::vector<LostCharacters> append_in_place(const Path& file, const Columns& columns, const Record& record,
                                            CodePage page) {
    auto opened = std::make_unique<QFile>(file.native());
    QFile& device = *opened;
    // Unbuffered, so that a write that the disk refuses is known before the count is raised.
    if (!device.open(QIODevice::ReadWrite | QIODevice::ExistingOnly | QIODevice::Unbuffered)) {
        throw write_failure(file, device);
    }
    Input table(std::move(opened), file.native());
    const QByteArray header = table.read(0, entry_size);
    const qint64 count = little<quint32>(header, 4);
    const int header_length = little<quint16>(header, 8);
    const int record_length = little<quint16>(header, 10);
    const std::vector<Field> fields = fields_of(table, header_length);
    int length = 1;
    for (const Field& field : fields) length += field.length;
    if (length != record_length || header_length + count * record_length > table.size()) {
        table.reject("błędny nagłówek tabeli");
    }

    Writer writer(page);
    QByteArray bytes(1, ' ');
    for (const Field& field : fields) {
        const auto given = find_column(columns, field.name);
        const auto column = text_column(field);
        if (given && !column && !record[*given].text().isEmpty()) {
            table.reject("pola " + field.name + " nie umiem dopisać", Fault::Internal);
        }
        bytes += given && column ? writer.field(*column, record[*given]) : empty_field(field);
    }
    bytes += end_mark;

    // The record and the end mark go first, the count after them. A write cut short (a full disk) is undone: the
    // file takes back its length and the bytes that the record covered, so the table stays as it was.
    const QDate today = QDate::currentDate();
    const qint64 end = header_length + count * record_length;
    const qint64 old_size = table.size();
    const QByteArray covered = table.read(end, std::min<qint64>(bytes.size(), old_size - end));
    try {
        put_at(file, device, end, bytes);
        put_at(file, device, 1, Bytes().u8(today.year() - 1900).u8(today.month()).u8(today.day()).u32(count + 1).data);
    } catch (const Failure&) {
        device.resize(old_size);
        if (device.seek(end)) device.write(covered);
        throw;
    }
    std::vector<LostCharacters> lost = writer.lost();
    for (LostCharacters& each : lost) each.row = static_cast<int>(count + 1);
    return lost;
}

/// How long an append waits for another workstation's append to the same table.
constexpr int append_patience_ms = 5000;

}  // namespace

std::vector<LostCharacters> append_dbase(const Path& file, const Columns& columns, const Record& record,
                                         CodePage page) {
    // Two workstations that append at the same moment would both write at the old end, and one record would be
    // lost; so would one of two tables made at once. Appends take turns by the table's lock file.
    QLockFile lock(file.native() + ".lock");
    // Where the lock cannot be made at all, neither can the record, and writing it gives the better message.
    if (!lock.tryLock(append_patience_ms) && lock.error() == QLockFile::LockFailedError) {
        throw Failure(Fault::Busy, "Tabela " + file.shown() + " jest właśnie zapisywana na innym stanowisku.");
    }
    if (!file.exists()) return write_dbase(file, {columns, {record}}, page);
    return append_in_place(file, columns, record, page);
}

std::vector<LostCharacters> write_dbase(const Path& file, const Table& table, CodePage page, DbaseDialect dialect) {
    table.check_shape();
    if (table.columns.size() > most_columns) throw Failure(Fault::Internal, "Za dużo kolumn dla tabeli dBase");
    Writer writer(table, page, dialect);
    writer.save(file);
    return writer.lost();
}

}  // namespace vuk::formats
