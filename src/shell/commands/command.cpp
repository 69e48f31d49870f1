/*
 * Hands out the words typed after a command, removing each as it is taken, so that whatever is
 * left at `finish` counts as a mistake and brings the usage Refusal. Options have to go first,
 * because `next` refuses a word that starts with two dashes. `text_table` stands apart: one pass
 * measures the columns, a second pads them.
 */
#include "shell/commands/command.h"

#include "platform/base/text.h"

namespace vuk::shell {

std::optional<QString> Arguments::option(const QString& name, const std::optional<QString>& implied) {
    const qsizetype at = words_.indexOf(name);
    if (at < 0) return std::nullopt;
    words_.removeAt(at);
    // The name is already gone, so `at` is now the word after it, or past the end, where `value`
    // gives an empty string. With "1" implied, `--sample 5` takes the 5, while `--sample
    // --history` leaves `--history` alone and returns "1".
    if (implied && !Decimal::parse(words_.value(at))) return implied;
    if (is_blank(words_.value(at)) || words_[at].startsWith("--")) refuse();
    return words_.takeAt(at);
}

QString Arguments::next() {
    if (words_.isEmpty() || is_blank(words_.first()) || words_.first().startsWith("--")) refuse();
    return words_.takeFirst();
}

QString Arguments::rest() {
    if (words_.isEmpty()) refuse();
    return std::exchange(words_, {}).join(u' ');
}

void Arguments::finish() const {
    if (!words_.isEmpty()) refuse();
}

void Arguments::refuse() const { throw Refusal("Użycie: " + usage_); }

QString text_table(const std::vector<QStringList>& lines) {
    const auto one_line = [](QString cell) { return cell.replace(u'\r', u' ').replace(u'\n', u' '); };
    std::vector<qsizetype> widths;
    for (const QStringList& cells : lines) {
        // Rows may differ in length; a column first met in a later row starts at width 0.
        widths.resize(std::max<std::size_t>(widths.size(), cells.size()));
        for (qsizetype at = 0; at < cells.size(); ++at) widths[at] = std::max(widths[at], cells[at].size());
    }
    QStringList text;
    for (const QStringList& cells : lines) {
        QStringList padded;
        for (qsizetype at = 0; at < cells.size(); ++at) padded << one_line(cells[at]).leftJustified(widths[at]);
        text << rtrim(padded.join("  "));
    }
    return text.join(u'\n');
}

}  // namespace vuk::shell
