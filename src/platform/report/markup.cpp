/*
 * Wraps QRegularExpression for work on layout text: making patterns, replacing matches through a
 * callback and reading a tag's attributes.
 */
#include "platform/report/markup.h"

namespace vuk::report {

QRegularExpression markup_pattern(const QString& pattern) {
    return QRegularExpression(
        pattern, QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
}

QString replace_matches(const QString& text, const QRegularExpression& pattern,
                        const std::function<QString(const QRegularExpressionMatch&)>& replacement) {
    // Matches are sought in the original text, so what a replacement returns is not searched
    // again.
    QString result;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : pattern.globalMatch(text)) {
        result += QStringView(text).mid(done, match.capturedStart() - done);
        result += replacement(match);
        done = match.capturedEnd();
    }
    return result + text.mid(done);
}

std::map<QString, QString> attributes_of(const QString& tag) {
    // The branch reset (?|...) puts the value in group 2 whether it is double-quoted,
    // single-quoted or bare. A name that occurs twice keeps its last value.
    static const auto attribute = markup_pattern(R"re(([\w-]+)\s*=\s*(?|"([^"]*)"|'([^']*)'|([^\s>]+)))re");
    std::map<QString, QString> attributes;
    for (const QRegularExpressionMatch& match : attribute.globalMatch(tag))
        attributes[match.captured(1).toLower()] = match.captured(2);
    return attributes;
}

}  // namespace vuk::report
