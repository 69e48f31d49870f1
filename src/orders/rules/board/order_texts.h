// The words in which the board and the monitor describe an order.
#pragma once

#include "orders/rules/order.h"

namespace vuk::orders::board {

// Cells of the lists.

/// "obs.", "zak." or nothing.
QString handling_cell(const Zlecenia& order);
/// An additional order's number stands in parentheses.
QString number_cell(const Zlecenia& order);
QString vehicle_cell(const Context& ctx, const Zlecenia& order);
QString buyer_cell(const Context& ctx, const Zlecenia& order);
/// The order's type, and who is editing it.
QString remarks_cell(const Zlecenia& order);

// Captions of the details.

QString type_caption(const Zlecenia& order);

struct DeadlineCaption {
    QString text = "---";
    bool urgent = false;
};
DeadlineCaption deadline_caption(const Context& ctx, const Zlecenia& order);

/// An order keeps each of its moments as a day and an HH:MM. An empty hour is the start of the day.
DateTime moment_of(Date day, const QString& hour);
void set_moment(Date& day, QString& hour, DateTime moment);
/// "2026.03.14 09:05"; nothing without a day.
QString moment_text(Date day, const QString& hour);
/// "2026-03-14 09:05", as the board's detail page shows a moment; nothing without a day.
QString dashed_moment_text(Date day, const QString& hour);

}  // namespace vuk::orders::board
