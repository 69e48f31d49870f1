// The working line's layout as a table of field rows, which a working list of lines can be created from.
#pragma once

#include <QStringList>
#include <array>
#include <vector>

namespace vuk {

/// A field's 18 columns, in the order that creating a working table from a list of fields takes them.
struct LineLayoutRow {
    QString name;                   ///< 1
    QString type;                   ///< 2: "C", "N" or "D"
    int width = 0;                  ///< 3
    int decimals = 0;               ///< 4
    bool accepts_null = true;       ///< 5
    bool not_translated = true;     ///< 6: no code-page translation
    std::array<QString, 10> rules;  ///< 7 to 16: validation rules and messages, default, long name, triggers, comment
    int next_value = 0;             ///< 17: of an automatic counter
    int step = 0;                   ///< 18
};

/// `tbdok` and the 107 definition lines `strct` ("kod,C,14,0") that it is read from.
struct LineLayout {
    QStringList strct;
    std::vector<LineLayoutRow> tbdok;
};

/// Rebuilds `layout` from scratch, the lines first and the table from them. Always true.
bool fun_dok(LineLayout& layout);

}  // namespace vuk
