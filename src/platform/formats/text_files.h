// Text files: line by line, with separated values, and with fixed-width columns.
// Lines are written with CR LF; reading also takes LF alone and an end-of-file character (26) after the last line.
#pragma once

#include "platform/base/code_page.h"
#include "platform/formats/input.h"
#include "platform/formats/table.h"

namespace vuk::formats {

/// Reads a file of any size: `while (const auto line = reader.next())`.
class LineReader {
public:
    explicit LineReader(Input input, CodePage page = CodePage::Windows1250) : input_(std::move(input)), page_(page) {}

    /// The next line without its end; nothing after the last. A line of more than a megabyte makes the file bad.
    std::optional<QString> next();
    /// The same, but a line of more than `longest` characters comes in pieces of that many (the rest of it in the
    /// last), each piece given as a line of its own; a line of any length is read.
    std::optional<QString> next(qsizetype longest);
    /// The next line's first `longest` characters; the rest of a longer line, however long, is passed over.
    std::optional<QString> next_cut(qsizetype longest);
    /// Of the line given last, from 1.
    int line_number() const { return line_number_; }
    /// How much of the file has been given, for a progress bar.
    int percent() const;

private:
    /// Reads on until the buffer holds the end of the line being read, `enough` bytes of it, or the file's end.
    /// Gives where the line ends in the buffer, or -1.
    qsizetype fetch_line(qsizetype enough);

    Input input_;
    CodePage page_;
    QByteArray buffer_;
    qsizetype consumed_ = 0;  ///< of the buffer
    qint64 fetched_ = 0;      ///< of the file
    int line_number_ = 0;
    bool within_line_ = false;  ///< the piece given last was not the end of its line
};

/// Text stands in double quotes, with its own quotes doubled; numbers and dates (yyyy.mm.dd) stand bare.
struct Delimited {
    QChar separator = u',';
    /// The first line names the columns.
    bool heading = true;
    CodePage page = CodePage::Windows1250;
};
inline constexpr Delimited csv{};
inline constexpr Delimited tab_separated{u'\t', false};

QByteArray delimited_bytes(const Table& table, const Delimited& style = csv);
void write_delimited(const Path& file, const Table& table, const Delimited& style = csv);
/// The values of every line that is not empty, the heading too. Quotes are optional.
std::vector<QStringList> split_delimited(Input input, const Delimited& style = csv);
/// Values are taken by position: missing ones are empty, further ones ignored.
Table read_delimited(Input input, const Columns& columns, const Delimited& style = csv);

/// A short line leaves the last columns empty, and what follows the last column is ignored.
Record cut_fixed_width(const QString& line, const Columns& columns);
/// Empty lines give no row.
Table read_fixed_width(Input input, const Columns& columns, CodePage page = CodePage::Windows1250);
/// Line breaks inside a value become blanks.
QByteArray fixed_width_bytes(const Table& table, CodePage page = CodePage::Windows1250);
void write_fixed_width(const Path& file, const Table& table, CodePage page = CodePage::Windows1250);

}  // namespace vuk::formats
