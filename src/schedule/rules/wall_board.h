// The reception's wall board: today's bookings of the service advisers over the next few hours, laid out for a screen
// of any size. Everything here is plain geometry, so that what the customers see can be tested without a screen.
#pragma once

#include <QColor>
#include <QRect>

#include "lib/context.h"
#include "schedule/rules/schedule_settings.h"
#include "schema/vuk/schedul.h"

namespace vuk::schedule {

/// Column i of the board is adviser 1000 + i: schedule A's eight advisers, then schedule B's.
inline constexpr int board_max_columns = 2 * advisers_per_schedule;
inline constexpr int board_hour_rows = 9;

/// The day's bookings of advisers 1001-1016 that are not cancelled, by adviser and start.
std::vector<Schedul> board_bookings(const Context& ctx, Date day);

/// Schedule A's advisers, followed by schedule B's only when all eight of A's places are in use.
int board_columns(const GrfSettings& grf);
/// The hours shown, kept to 4..9 whatever the file says.
int board_hours(const GrfSettings& grf);
/// The hour of the first row: the one before the present, but never before midnight.
int board_first_hour(int present_hour);

/// The board's two colour schemes: "B" light on black, "W" black on light grey.
struct BoardColours {
    QColor paper;
    QColor ink;
    QColor separator;
    QColor bar_fill;
    QColor bar_border;
    QColor bar_ink;
    /// None in the dark scheme.
    std::optional<QColor> shadow;
};
BoardColours board_colours(const QString& scheme);

struct BoardHour {
    int hour = 0;
    /// The top of its marker; its label and line stand level with it.
    int top = 0;
    bool shown = false;
    /// "09:00"
    QString label() const;
};

struct BoardColumn {
    int adviser = 0;
    QString name;
    /// The picture's file, when it exists.
    QString photo;
    QRect photo_box;
    QRect name_box;
    /// The column's room for its bars.
    int left = 0;
    int width = 0;
};

struct BoardBar {
    int adviser = 0;
    QRect box;
    QString mark;
    /// Only for a reception.
    QString vehicle;
};

/// What the board shows at one size and hour.
struct BoardPicture {
    QSize size;
    int first_hour = 0;
    int hours = 0;
    /// The height of one hour, and of one minute rounded to two decimals.
    int pitch = 0;
    double minute = 1.0;
    /// Top of the first hour row.
    int top = 0;
    std::array<BoardHour, board_hour_rows> rows;
    std::vector<BoardColumn> columns;
    std::vector<BoardBar> bars;
    /// The points of a bar's registration mark; the vehicle is written smaller.
    int mark_points = 9;
    int hour_points = 12;
    int name_points = 12;
    QRect scale;
    QRect clock;
    QRect close_box;
    QRect maximise_box;

    /// The top of the present-time line, or none when no row holds the present hour.
    std::optional<int> time_line(int hour, int minute) const;
    /// How far an hour line reaches to the right: it stops short of the clock.
    int line_end(int top) const;
};

struct BoardInput {
    QSize size;
    int present_hour = 0;
    /// Columns 1 to 16: the adviser's name and the picture's file where it exists.
    std::array<QString, board_max_columns> names;
    std::array<QString, board_max_columns> photos;
    int columns = 1;
    int hours = 4;
    std::vector<Schedul> bookings;
};

BoardInput board_input(const Context& ctx, QSize size);
BoardPicture board_picture(const BoardInput& input);

/// The change marker that a saved booking leaves in the data folder.
Path change_marker(const Context& ctx);

}  // namespace vuk::schedule
