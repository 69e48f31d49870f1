// Whether a list shows its texts whole.
#pragma once

#include <gtest/gtest.h>
#include <QTableView>

namespace vuk::test {

/// Fails for every cell or caption of the list that its column is too narrow to show whole.
inline void expect_list_whole(const QTableView& list) {
    const QAbstractItemModel& model = *list.model();
    for (int column = 0; column < model.columnCount(); ++column) {
        QStringList texts{model.headerData(column, Qt::Horizontal).toString()};
        for (int row = 0; row < model.rowCount(); ++row) texts << model.index(row, column).data().toString();
        for (const QString& text : texts)
            EXPECT_LT(list.fontMetrics().horizontalAdvance(text), list.columnWidth(column)) << text.toStdString();
    }
}

}  // namespace vuk::test
