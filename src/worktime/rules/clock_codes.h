// The codes of the time-clock cards: what a scan means in each state of the terminal, and the non-productive codes.
#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace vuk::worktime {

/// What the terminal waits for (`pole_co`).
enum class Expecting { Worker, Order, Operation };

/// The non-productive codes that may be stored, and the two that only show a mechanic's turnover.
namespace ClockCode {
inline constexpr int DayStartOrEnd = 999000;
inline constexpr int TurnoverOfWeek = 999101;
inline constexpr int TurnoverOfMonth = 999102;
}  // namespace ClockCode

/// Operation 99 on an order is the car wash: an instant without length.
inline constexpr int car_wash_operation = 99;

/// The scanned value that resets the terminal in every state. Its body is "9000000".
inline constexpr char reset_card[] = "90000003";

/// The scanned or typed input as a number of the awaited kind; nothing for the reset codes.
/// Cards are read by character position and their check digit is never verified: printed cards rely on this.
std::optional<qint64> read_scan(Expecting expecting, const QString& input);

/// 999000-999009, 999013 and 999023: the codes that a registration may store.
bool is_stored_code(int number);
/// The stored codes and the two turnover codes.
bool is_listed_code(int number);

/// The code's text on a card and in the info box.
QString code_text(int code);
/// The text that the info box adds when an interval of the code starts.
QString start_text(int code);
/// The line of the legend beside the terminal's field: "999005 - śniadanie".
QString legend_line(int code);

/// The codes in the order of the legend.
const std::vector<int>& legend_codes();

}  // namespace vuk::worktime
