/*
 * Cuts a TOML file into pieces that together hold all its lines and joins them again for saving,
 * so that lines nobody changed keep their wording. The parser supplies the values and their line
 * positions, while the text comes from the file's own lines. An update reads, edits and writes
 * under one lock, and writes only if a value was changed. The index from lower-case name to piece
 * stays right because pieces are only added at the end.
 */
#include "platform/base/settings_file.h"

#include <toml++/toml.h>

#include <QLockFile>
#include <QRegularExpression>

#include "platform/base/failure.h"
#include "platform/base/old_copy.h"

namespace vuk {

namespace {

constexpr int lock_patience_ms = 5000;

[[noreturn]] void fail_to_parse(const Path& file, int line, const QString& reason) {
    throw Failure(Fault::BadFile,
                  QString("Błąd w pliku ustawień %1, wiersz %2: %3").arg(file.native(), QString::number(line), reason));
}

toml::table parse(const Path& file, const QByteArray& bytes) {
    try {
        return toml::parse(std::string_view(bytes.constData(), bytes.size()));
    } catch (const toml::parse_error& error) {
        const std::string_view reason = error.description();
        fail_to_parse(file, error.source().begin.line, QString::fromUtf8(reason.data(), reason.size()));
    }
}

Date date_of(const toml::date& date) { return {date.year, date.month, date.day}; }

/// The parser gives a fraction as a binary number, so its digits are taken from the line itself.
Decimal exact_number(const QString& line, double nearest) {
    // Takes the digits between "=" and the end of the line or a comment: "x = 1_000.25 # a" gives
    // 1000.25. Other spellings, such as 1e3, fall back to the binary value, and infinity or "nan"
    // to 0.
    static const QRegularExpression digits(R"(=\s*\+?(-?[\d_]+\.[\d_]+)\s*(#.*)?$)");
    return Decimal::parse(digits.match(line.trimmed()).captured(1).remove(u'_'))
        .value_or(std::isfinite(nearest) ? Decimal::from_double(nearest) : Decimal());
}

// Arrays, tables and a time without a date have no value here. Of a date with a time, the fraction
// of a second and the offset are left out.
std::optional<Value> value_of(const toml::node& node, const QString& line) {
    if (const auto* text = node.as_string()) return QString::fromStdString(text->get());
    if (const auto* whole = node.as_integer()) return whole->get();
    if (const auto* fraction = node.as_floating_point()) return exact_number(line, fraction->get());
    if (const auto* flag = node.as_boolean()) return flag->get();
    if (const auto* date = node.as_date()) return date_of(date->get());
    if (const auto* moment = node.as_date_time()) {
        const toml::time& time = moment->get().time;
        return DateTime(date_of(moment->get().date), time.hour, time.minute, time.second);
    }
    return std::nullopt;
}

bool is_control(QChar character) { return character.unicode() < 0x20 || character.unicode() == 0x7f; }

QString quoted(const QString& text) {
    // Backslashes stay readable between single quotes, as in 'C:\dane', but TOML has no escapes
    // there, so an apostrophe or a control character calls for double quotes.
    const bool is_plain = !text.contains(u'\'') && std::none_of(text.begin(), text.end(), is_control);
    if (is_plain && text.contains(u'\\')) return "'" + text + "'";

    QString escaped;
    for (const QChar character : text) {
        if (character == u'"' || character == u'\\') {
            escaped += QString("\\") + character;
        } else if (is_control(character) && character != u'\n') {
            // Carriage returns are escaped too, or the next read would turn "\r\n" inside a value
            // into "\n".
            escaped += QString::asprintf("\\u%04X", character.unicode());
        } else {
            escaped += character;
        }
    }
    // TOML drops a line end directly after the opening quotes, so the one added here is not part
    // of the value.
    return text.contains(u'\n') ? "\"\"\"\n" + escaped + "\"\"\"" : "\"" + escaped + "\"";
}

QString spelt(const Value& value) {
    switch (value.kind()) {
        case Value::Kind::Text: return quoted(value.text());
        case Value::Kind::Number: return value.number().text();
        case Value::Kind::Flag: return value.flag() ? "true" : "false";
        case Value::Kind::Date: return value.empty() ? quoted({}) : value.date().iso();
        case Value::Kind::DateTime:
            return value.empty() ? quoted({}) : value.date().iso() + "T" + value.date_time().time_text();
    }
    return {};
}

struct Entry {
    QString name;
    const toml::node* node;
    /// Its lines, counted from 0; `end` is not among them.
    int begin;
    int end;
};

std::vector<Entry> entries_by_line(const toml::table& table) {
    std::vector<Entry> entries;
    for (const auto& [key, node] : table) {
        const int begin = static_cast<int>(key.source().begin.line) - 1;
        entries.push_back({QString::fromStdString(std::string(key.str())).toLower(), &node, begin,
                           std::max(begin + 1, static_cast<int>(node.source().end.line))});
    }
    // The table iterates by name, while the reader takes the lines from top to bottom.
    std::ranges::sort(entries, {}, &Entry::begin);
    return entries;
}

}  // namespace

SettingsFile SettingsFile::read(const Path& file) {
    SettingsFile result;
    if (!file.exists()) return result;
    QByteArray bytes = file.read().replace("\r\n", "\n");
    if (!bytes.endsWith('\n')) bytes += '\n';
    const toml::table table = parse(file, bytes);

    const QStringList lines = QString::fromUtf8(bytes.chopped(1)).split(u'\n');
    int next = 0;
    // Moves `next` only forward, so each line lands in one piece; an end already passed gives
    // empty text.
    const auto take_until = [&](qsizetype end) {
        QString text;
        while (next < std::min(end, lines.size())) text += lines[next++] + u'\n';
        return text;
    };
    for (const Entry& entry : entries_by_line(table)) {
        result.pieces_.push_back({take_until(entry.begin)});
        // In line order, whatever follows the first table header belongs to a table, so the rest
        // is kept as one text.
        if (lines.value(entry.begin).trimmed().startsWith(u'[')) {
            result.tables_ = take_until(lines.size());
            break;
        }
        const std::optional<Value> value = value_of(*entry.node, lines.value(entry.begin));
        // The size is the index that the value's piece gets when it is pushed below. TOML tells
        // "Kasa" from "kasa", but here they are one name, and the second is a failure.
        if (!result.piece_of_name_.emplace(entry.name, result.pieces_.size()).second) {
            fail_to_parse(file, entry.begin + 1, "powtórzona nazwa " + entry.name);
        }
        result.pieces_.push_back({take_until(entry.end), value.value_or(Value())});
    }
    result.pieces_.push_back({take_until(lines.size())});
    return result;
}

void SettingsFile::update(const Path& file, const std::function<void(SettingsFile&)>& edit) {
    // The lock has a file of its own because the write replaces the settings file. Once taken, it
    // is held until the function ends, so no other update comes between the read and the write.
    QLockFile lock(file.native() + ".lock");
    // Where the lock cannot be made at all, neither can the file, and writing it gives the better message.
    if (!lock.tryLock(lock_patience_ms) && lock.error() == QLockFile::LockFailedError) {
        throw Failure(Fault::Busy, "Plik " + file.shown() + " jest właśnie zapisywany na innym stanowisku.");
    }
    SettingsFile contents = read(file);
    edit(contents);
    if (contents.changed_) file.write(contents.text().toUtf8());
}

bool SettingsFile::is_binary(const Path& file) {
    if (!file.is_file()) return false;
    const QByteArray bytes = file.read();
    // UTF-16 text has zero bytes as well; its first two bytes tell it from a binary file.
    const bool is_utf16_text = bytes.startsWith("\xff\xfe") || bytes.startsWith("\xfe\xff");
    return bytes.contains('\0') && !is_utf16_text;
}

std::optional<Path> SettingsFile::move_aside_if_binary(const Path& file) {
    if (!is_binary(file)) return std::nullopt;
    const Path aside = old_copy_of(file);
    file.move_to(aside);
    return aside;
}

std::optional<Value> SettingsFile::find(const QString& name) const {
    const auto found = piece_of_name_.find(name.toLower());
    if (found == piece_of_name_.end()) return std::nullopt;
    return pieces_[found->second].value;
}

QStringList SettingsFile::names() const {
    QStringList all;
    for (const auto& [name, piece] : piece_of_name_) all << name;
    return all;
}

void SettingsFile::set(const QString& name, const Value& value, const QString& comment) {
    const QString key = name.toLower();
    // A name not in the file differs even from an empty value, so it is added. An equal value
    // returns before `changed_` is set, and the line keeps its hand-written form.
    if (find(key) == value) return;
    if (!piece_of_name_.contains(key)) {
        if (!comment.isEmpty()) pieces_.push_back({"# " + comment + "\n"});
        // The index is recorded before the piece is added: with 4 pieces, a comment takes index 4
        // and the value 5.
        piece_of_name_[key] = pieces_.size();
        pieces_.emplace_back();
    }
    pieces_[piece_of_name_[key]] = {key + " = " + spelt(value) + "\n", value};
    changed_ = true;
}

QString SettingsFile::text() const {
    QString all;
    for (const Piece& piece : pieces_) all += piece.text;
    return all + tables_;
}

}  // namespace vuk
