// The colours of CRM rows and months, and the family's colour and font schemes.
#pragma once

#include <QColor>
#include <array>

#include "lib/context.h"

namespace vuk {

/// The colour of a CRM record's row. `due_time` is HH:MM, and `system` the record's source.
QColor fun_kol_stat(const QString& status, Date due, const QString& due_time, const QString& system, DateTime now);
/// The colour chosen for a month; a dull grey outside 1..12.
QColor fun_kol_mies(const Context& ctx, int month);
/// Red when `first` is after `second`, otherwise the month's colour.
QColor fun_kol_miesR(const Context& ctx, int month, Date first, Date second);

/// One of the 16 standard colours as "red,green,blue"; white for any other number.
QString check_kolor(int number);

struct ColourScheme {
    /// `wyn_01` to `wyn_10`: each the text's and the background's "red,green,blue", joined by a comma.
    std::array<QString, 10> wyn;
    QColor col_FORE;
    QColor col_BACK;
    QColor col_Fczyt;
    QColor col_Bczyt;
    QColor col_sort{206, 204, 187};
};
/// Black on yellow and black on red, unless COLORS.MEM gives other standard colours as `text_1`, `back_1`, `text_2`
/// and `back_2`. These two are the pairs 2 and 6; the other pairs come from the file alone.
ColourScheme INIT_KOLOR(const Context& ctx);

struct MenuFonts {
    /// The name in quotes, a comma and the size.
    QString men_akt_1;
    QString men_akt_2;
};
/// Arial 14 and 18, unless FONTY.MEM says otherwise in `font_1`, `size_1`, `font_2` and `size_2`.
MenuFonts INIT_FONT(const Context& ctx);

}  // namespace vuk
