#include "lib/memo_lines.h"

#include "platform/base/text.h"

namespace vuk {

namespace {

void wrap_paragraph(QString paragraph, int width, QStringList& lines) {
    while (paragraph.size() > width) {
        // The blank that ends the line stays behind it; a word that fills the line alone is cut.
        const int blank = paragraph.lastIndexOf(u' ', width);
        const int cut = blank > 0 ? blank : width;
        lines << paragraph.left(cut);
        paragraph = paragraph.mid(blank > 0 ? cut + 1 : cut);
    }
    lines << paragraph;
}

}  // namespace

QStringList memo_lines(const QString& text, int width) {
    QStringList lines;
    if (text.isEmpty()) return lines;
    for (const QString& paragraph : split_lines(text)) wrap_paragraph(paragraph, std::max(1, width), lines);
    return lines;
}

QString first_lines(const QString& text, int count, int width) {
    QStringList lines = memo_lines(text, width).mid(0, count);
    for (QString& line : lines) line = line.trimmed();
    return lines.join(u' ');
}

}  // namespace vuk
