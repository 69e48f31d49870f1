// The type of the schedule's painted views: the program's font at a given size.
#pragma once

#include <QFont>

namespace vuk::schedule {

inline QFont sized(int points, bool bold = false) {
    QFont font;
    font.setPointSize(points);
    font.setBold(bold);
    return font;
}

}  // namespace vuk::schedule
