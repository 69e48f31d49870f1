// The texts that pass between the program and the reception tablet. tablet_link.h carries them.
#pragma once

#include <QPoint>
#include <array>
#include <optional>

#include "lib/context.h"
#include "schema/vuk/zlecenia.h"

namespace vuk::exchange {

/// What the adviser recorded at the car. What the tablet did not say is left unset.
struct ReceptionRecord {
    static constexpr int items = 14;

    /// A file that does not begin with its time is good for its damage marks only.
    bool begins_with_time = false;
    /// Empty when it cannot be read.
    DateTime time;

    std::optional<int> odometer;
    /// 0, 25, 50, 75 or 100 percent.
    std::optional<int> fuel;
    std::optional<bool> test_drive;
    std::optional<bool> wash;
    std::optional<bool> interior_cleaning;
    QStringList remark_lines;
    /// The items 1 to 14 as they are printed: "+", "-" or "".
    std::array<QString, items> checks;
    std::array<QString, items> consents;
    /// In pixels of the vehicle's outline picture.
    std::vector<QPoint> damage_marks;

    /// Each line followed by CR, as an order keeps its remarks.
    QString remarks() const;
    /// Whether the editor should take the record over: the order was not changed after it.
    bool supersedes(const Zlecenia& order) const;
};

ReceptionRecord parse_reception_record(const QByteArray& bytes);

/// An order's remarks for the tablet, in lines of 50 characters, with the time and a checksum.
QByteArray remarks_file(const QString& remarks, DateTime moment);

/// "zlecenia.txt": a line for each open order, and a trailer with their count and checksum.
QByteArray open_order_list(const Context& ctx);

}  // namespace vuk::exchange
