/*
 * Clicks through a grid's rows and, with each row current, checks its cells and the named
 * controls, collecting the texts that do not fit; an empty grid gives an empty list.
 */
#include "kit/ui/shown_whole.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>

#include "platform/ui/grid_view.h"

namespace vuk::test {

namespace {

bool is_cut(const QWidget& widget) {
    if (const auto* box = qobject_cast<const QPlainTextEdit*>(&widget)) return box->verticalScrollBar()->maximum() > 0;
    const auto* edit = qobject_cast<const QLineEdit*>(&widget);
    // Whatever is neither a text box nor a line edit must be a QLabel, as the result of the cast
    // is used unchecked.
    const QString text = edit ? edit->displayText() : qobject_cast<const QLabel*>(&widget)->text();
    // A line edit keeps a few pixels of its own on either side of the text.
    const int room = edit ? widget.contentsRect().width() - 6 : widget.contentsRect().width();
    // Measured without wrapping: a line edit 100 pixels wide inside has room for 94, so a text of
    // 95 counts as cut.
    return widget.fontMetrics().boundingRect(QRect(0, 0, 5000, 500), 0, text).width() > room;
}

}  // namespace

QStringList cut_texts(Driver& user, const QString& grid, const QStringList& controls) {
    QStringList cut;
    const auto& view = user.find<ui::GridView>(grid);
    for (int row = 0; row < view.row_count(); ++row) {
        user.click_row(grid, row);
        for (int column = 0; column < view.column_count(); ++column) {
            // A tooltip on a cell serves as the sign that its text is cut.
            if (!view.cell_tooltip(row, column).isEmpty())
                cut << view.captions()[column] + " in row " + QString::number(row + 1);
        }
        for (const QString& name : controls) {
            if (is_cut(user.find<QWidget>(name))) cut << name + " in row " + QString::number(row + 1);
        }
    }
    cut.removeDuplicates();
    return cut;
}

}  // namespace vuk::test
