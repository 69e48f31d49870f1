#include "platform/formats/text_files.h"

#include "platform/base/text.h"
#include "platform/formats/binary.h"

namespace vuk::formats {

namespace {

constexpr qint64 chunk_size = 64 * 1024;
constexpr qsizetype longest_line = 1024 * 1024;
constexpr QChar quote = u'"';

QString delimited_value(const Column& column, const Value& value) {
    switch (column.type) {
        case Column::Type::Number: return value.number().text(column.decimals);
        case Column::Type::Date: return value.date().text();
        case Column::Type::DateTime: return value.date_time().text();
        case Column::Type::Flag: return column.padded(value);
        default: return quote + rtrim(value.text()).replace(quote, "\"\"") + quote;
    }
}

/// Takes one value after another from the whole text, because a quoted value may span lines.
class ValueScanner {
public:
    ValueScanner(Input& input, const Delimited& style)
        : input_(input), text_(decode(input.read_all(), style.page)), separator_(style.separator) {
        while (text_.endsWith(QChar(end_mark))) text_.chop(1);
    }

    /// Moves to the start of the next line that is not empty; false at the end.
    bool find_line() {
        while (at_ < text_.size() && is_line_end(at_)) ++at_;
        return at_ < text_.size();
    }

    QStringList line() {
        QStringList values{value()};
        while (!is_line_end(at_)) {
            ++at_;
            values << value();
        }
        return values;
    }

private:
    bool is_quote(qsizetype at) const { return at < text_.size() && text_[at] == quote; }
    bool is_line_end(qsizetype at) const { return at >= text_.size() || text_[at] == u'\r' || text_[at] == u'\n'; }
    bool is_value_end(qsizetype at) const { return is_line_end(at) || text_[at] == separator_; }

    QString value() {
        const qsizetype start = at_;
        if (!is_quote(start)) return bare_value();
        qsizetype closing = text_.indexOf(quote, start + 1);
        while (closing >= 0 && is_quote(closing + 1)) closing = text_.indexOf(quote, closing + 2);
        if (closing >= 0 && is_value_end(closing + 1)) {
            at_ = closing + 1;
            return text_.mid(start + 1, closing - start - 1).replace("\"\"", quote);
        }
        // A quote that nothing closes means that the file was cut inside a value.
        if (closing < 0) input_.reject("plik jest niekompletny");
        // Other programs leave the quotes inside a name undoubled, with or without quotes around it.
        const QString bare = bare_value();
        return bare.size() > 1 && bare.endsWith(quote) ? bare.mid(1, bare.size() - 2) : bare;
    }

    QString bare_value() {
        const qsizetype start = at_;
        while (!is_value_end(at_)) ++at_;
        return text_.mid(start, at_ - start);
    }

    Input& input_;
    QString text_;
    QChar separator_;
    qsizetype at_ = 0;
};

}  // namespace

qsizetype LineReader::fetch_line(qsizetype enough) {
    qsizetype end = buffer_.indexOf('\n', consumed_);
    while (end < 0 && buffer_.size() - consumed_ < enough && fetched_ < input_.size()) {
        buffer_.remove(0, std::exchange(consumed_, 0));
        const qint64 length = std::min(chunk_size, input_.size() - fetched_);
        buffer_ += input_.read(fetched_, length);
        fetched_ += length;
        end = buffer_.indexOf('\n');
    }
    return end;
}

std::optional<QString> LineReader::next() {
    const qsizetype end = fetch_line(longest_line + 1);
    if (end < 0 && buffer_.size() - consumed_ > longest_line) {
        input_.reject(QString("wiersz %1 jest za długi").arg(line_number_ + 1));
    }
    const bool last = end < 0;
    QByteArray line = buffer_.mid(consumed_, last ? -1 : end - consumed_);
    consumed_ = last ? buffer_.size() : end + 1;
    while (last && line.endsWith(end_mark)) line.chop(1);
    if (last && line.isEmpty()) return std::nullopt;
    if (line.endsWith('\r')) line.chop(1);
    ++line_number_;
    within_line_ = false;
    return decode(line, page_);
}

std::optional<QString> LineReader::next(qsizetype longest) {
    const bool utf8 = page_ == CodePage::Utf8;
    const qsizetype end = fetch_line((utf8 ? 4 : 1) * longest + 2);
    const QByteArrayView rest(buffer_.constData() + consumed_, (end < 0 ? buffer_.size() : end) - consumed_);
    // The bytes of the first `longest` characters; in UTF-8 a character's further bytes are 10xxxxxx.
    qsizetype piece = 0;
    for (qsizetype characters = 0; piece < rest.size(); ++piece) {
        if (utf8 && (static_cast<uchar>(rest[piece]) & 0xC0) == 0x80) continue;
        if (characters++ == longest) break;
    }
    if (piece == rest.size() || (piece == rest.size() - 1 && rest.back() == '\r')) return next();
    consumed_ += piece;
    ++line_number_;
    within_line_ = true;
    return decode(rest.first(piece).toByteArray(), page_);
}

std::optional<QString> LineReader::next_cut(qsizetype longest) {
    const int number = line_number_ + 1;
    std::optional<QString> line = next(longest);
    while (within_line_) next(longest);
    if (line) line_number_ = number;
    return line;
}

int LineReader::percent() const {
    const qint64 given = fetched_ - (buffer_.size() - consumed_);
    return input_.size() == 0 ? 100 : static_cast<int>(given * 100 / input_.size());
}

QByteArray delimited_bytes(const Table& table, const Delimited& style) {
    table.check_shape();
    QByteArray bytes;
    QStringList values;
    const auto end_line = [&] {
        bytes += encode(std::exchange(values, {}).join(style.separator), style.page) + "\r\n";
    };
    if (style.heading) {
        for (const Column& column : table.columns) values << column.name;
        end_line();
    }
    for (const Record& row : table.rows) {
        for (size_t at = 0; at < row.size(); ++at) values << delimited_value(table.columns[at], row[at]);
        end_line();
    }
    return bytes;
}

void write_delimited(const Path& file, const Table& table, const Delimited& style) {
    file.write(delimited_bytes(table, style));
}

std::vector<QStringList> split_delimited(Input input, const Delimited& style) {
    std::vector<QStringList> lines;
    for (ValueScanner scanner(input, style); scanner.find_line();) lines.push_back(scanner.line());
    return lines;
}

Table read_delimited(Input input, const Columns& columns, const Delimited& style) {
    Table table{columns};
    const std::vector<QStringList> lines = split_delimited(std::move(input), style);
    for (const QStringList& line : lines | std::views::drop(style.heading ? 1 : 0)) {
        Record& row = table.rows.emplace_back();
        for (const Column& column : columns) row.push_back(column.parse(line.value(std::ssize(row))));
    }
    return table;
}

Record cut_fixed_width(const QString& line, const Columns& columns) {
    Record row;
    row.reserve(columns.size());
    qsizetype start = 0;
    for (const Column& column : columns) {
        row.push_back(column.parse(line.mid(start, column.width)));
        start += column.width;
    }
    return row;
}

Table read_fixed_width(Input input, const Columns& columns, CodePage page) {
    Table table{columns};
    LineReader reader(std::move(input), page);
    while (const auto line = reader.next()) {
        if (!line->isEmpty()) table.rows.push_back(cut_fixed_width(*line, columns));
    }
    return table;
}

QByteArray fixed_width_bytes(const Table& table, CodePage page) {
    table.check_shape();
    QByteArray bytes;
    for (const Record& row : table.rows) {
        QString line;
        for (size_t at = 0; at < row.size(); ++at) line += table.columns[at].padded(row[at]);
        bytes += encode(line.replace(u'\r', u' ').replace(u'\n', u' '), page) + "\r\n";
    }
    return bytes;
}

void write_fixed_width(const Path& file, const Table& table, CodePage page) {
    file.write(fixed_width_bytes(table, page));
}

}  // namespace vuk::formats
