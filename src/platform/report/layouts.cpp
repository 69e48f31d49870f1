/*
 * Looks up layout texts by file name and splices included layouts into them, recursively. A lookup
 * tries the installation's folder before the built-in resources, so a single own file replaces its
 * built-in namesake and leaves the others in use. Problems are thrown as a Failure.
 */
#include "platform/report/layouts.h"

#include <QDirIterator>
#include <QStringDecoder>

#include "platform/report/markup.h"

// The macro works only outside every namespace.
static void load_built_in_layouts() { Q_INIT_RESOURCE(reports); }

namespace vuk::report {
namespace {

constexpr int deepest_partial = 8;

/// Empty when there is no such file.
QString built_in_file(const QString& file_name) {
    static const QStringList files = built_in_files();
    for (const QString& file : files) {
        if (QFileInfo(file).fileName().compare(file_name, Qt::CaseInsensitive) == 0) return file;
    }
    return {};
}

}  // namespace

QStringList built_in_files() {
    load_built_in_layouts();
    QStringList files;
    for (QDirIterator each(":/reports", QDir::Files, QDirIterator::Subdirectories); each.hasNext();)
        files << each.next();
    return files;
}

bool Layouts::has(const QString& name) const {
    return !own_file(name + ".html").empty() || !built_in_file(name + ".html").isEmpty();
}

Failure Layouts::broken(const QString& name, const QString& reason) const {
    const Path own = own_file(name + ".html");
    return {Fault::BadFile, QString("Błąd we wzorze wydruku %1: %2.").arg(own.empty() ? name : own.native(), reason)};
}

QString Layouts::expand(const QString& name, int depth) const {
    static const auto partial = markup_pattern(R"(\{\{\s*>\s*(.*?)\s*\}\})");
    // Depth counts nesting, not the number of inclusions: the requested layout is 0, a partial at
    // 8 still expands, and one at 9 is taken for a cycle.
    if (depth > deepest_partial) throw broken(name, "wzór dołącza sam siebie");
    return replace_matches(read(name + ".html"), partial, [&](const QRegularExpressionMatch& match) {
        // Checked here so that the error names the layout that holds the tag; read would name only
        // the absent file.
        if (!has(match.captured(1))) throw broken(name, "brak dołączanego wzoru " + match.captured(1));
        return expand(match.captured(1), depth + 1).trimmed();
    });
}

QString Layouts::read(const QString& file_name) const {
    if (const Path own = own_file(file_name); !own.empty()) {
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        // The decoder converts only when its result becomes a QString, so the error check has to
        // come after this line. Stateless makes a sequence cut off at the end count as an error.
        const QString text = decoder(own.read());
        if (decoder.hasError())
            throw Failure(Fault::BadFile, QString("Wzór wydruku %1 musi być zapisany w UTF-8.").arg(own.shown()));
        return text;
    }
    QFile file(built_in_file(file_name));
    if (file.fileName().isEmpty() || !file.open(QIODevice::ReadOnly))
        throw Failure(Fault::FileMissing, QString("Brak wzoru wydruku %1.").arg(file_name));
    return QString::fromUtf8(file.readAll());
}

Path Layouts::own_file(const QString& file_name) const {
    // A name that fails this test counts as not found, and read then goes on to the built-in
    // files.
    if (own_folder_.empty() || !is_bare_file_name(file_name)) return {};
    const Path file = own_folder_ / file_name;
    return file.is_file() ? file : Path();
}

}  // namespace vuk::report
