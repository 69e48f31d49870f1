// A long text laid out in lines of a fixed width, as lists, exports and prints show the start of a CRM text.
#pragma once

#include <QString>
#include <QStringList>

namespace vuk {

/// The text in lines of at most `width` characters: a line break starts a new line, a longer paragraph wraps at a
/// blank, and a word longer than a line is split.
QStringList memo_lines(const QString& text, int width = 50);
/// The first `count` of those lines, each trimmed, joined by single blanks.
QString first_lines(const QString& text, int count = 4, int width = 50);

}  // namespace vuk
