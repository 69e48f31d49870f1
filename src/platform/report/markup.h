// Small tools for the few tags that are dealt with before a layout reaches QTextDocument.
#pragma once

#include <QRegularExpression>
#include <QString>
#include <functional>
#include <map>

namespace vuk::report {

/// A pattern that ignores letter case and whose "." also matches a line break.
QRegularExpression markup_pattern(const QString& pattern);

QString replace_matches(const QString& text, const QRegularExpression& pattern,
                        const std::function<QString(const QRegularExpressionMatch&)>& replacement);

/// The name="value" pairs of a tag, with the names in small letters.
std::map<QString, QString> attributes_of(const QString& tag);

}  // namespace vuk::report
