/*
 * Turns one day's bookings and the reception settings into rectangles, rows and text sizes for a
 * screen of a given size. board_input gathers everything from the context: names, pictures,
 * bookings and the present hour. board_picture then works from that input alone, so the same input
 * gives the same picture. The heading heights are settled first, because the hour pitch is what
 * they leave of the screen. The scale and the pitch must be set before rows, columns and bars are
 * laid out, and the bars need the finished columns.
 */
#include "schedule/rules/wall_board.h"

#include <cmath>

#include "lib/dates.h"
#include "lib/visits.h"
#include "platform/base/text.h"

namespace vuk::schedule {

namespace {

constexpr int margin = 10;
/// The vertical bar beside the hour scale, and the separators, start this far down and end this far above the bottom.
constexpr int frame_top = 30;

// Whole minutes after midnight, so that "08:30" gives 510.
int minutes_of(const QString& hhmm) { return timetosec(hhmm.trimmed()) / 60; }

/// The mark is 9 points; on a screen wider or taller than 1200 pixels 14, and 24 where the columns are fewer than 10.
int mark_points_for(QSize size, int columns) {
    // A screen of 1920 by 1080 gives 24 points with 8 columns and 14 with 10.
    return size.width() <= 1200 && size.height() <= 1200 ? 9 : (columns < 10 ? 24 : 14);
}

// All nine rows are filled, also those past the hours shown, which only carry shown = false. Hours
// wrap at midnight: a first hour of 22 gives 22, 23, 0, 1 and so on.
void lay_out_rows(BoardPicture& picture) {
    for (int row = 0; row < board_hour_rows; ++row) {
        BoardHour& hour = picture.rows[row];
        hour.hour = (picture.first_hour + row) % 24;
        hour.top = picture.top + row * picture.pitch;
        hour.shown = row < picture.hours;
    }
}

// Reads the scale's right edge, so the scale must be set by now. The columns may not exceed 16,
// the size of the name and photo arrays.
void lay_out_columns(BoardPicture& picture, const BoardInput& input, int photo_height, int name_height) {
    const int left = picture.scale.right() + margin;
    // At a width of 1920 the scale ends at 183, so the columns start at 193 and 8 of them get
    // (1920 - 10 - 193) / 8 = 214 pixels each, of which 10 stay free as the gap.
    const int pitch = std::max(1, (input.size.width() - margin - left) / std::max(1, input.columns));
    for (int column = 1; column <= input.columns; ++column) {
        BoardColumn& shown = picture.columns.emplace_back();
        shown.adviser = first_adviser + column - 1;
        shown.name = input.names[column - 1].trimmed();
        shown.photo = input.photos[column - 1];
        shown.left = left + (column - 1) * pitch;
        shown.width = std::max(1, pitch - margin);
        shown.photo_box = QRect(shown.left, frame_top, shown.width, photo_height);
        shown.name_box = QRect(shown.left, frame_top + photo_height + 2, shown.width, name_height);
    }
}

// Bars come out grouped by column, and within a column in the order of the input's bookings.
void lay_out_bars(BoardPicture& picture, const BoardInput& input) {
    // All bars share one width, whatever room the columns have.
    const int width = std::max(1, int(std::lround((input.size.width() - 240.0) / std::max(1, input.columns))));
    for (const BoardColumn& column : picture.columns) {
        for (const Schedul& booking : input.bookings) {
            // Cancelled bookings are tested here too, since the picture must hold for any input,
            // not only for one filled by board_bookings.
            if (booking.pracownik != column.adviser || is_cancelled(booking)) continue;
            const int start = minutes_of(booking.godzina);
            const int start_hour = start / 60;
            // A booking that began before the first row is left out, even when it reaches into the rows.
            if (start_hour < picture.first_hour || start_hour > picture.first_hour + picture.hours) continue;
            const int offset = start - picture.first_hour * 60;
            // A booking of zero or very few minutes still gets the height of five. With 1.5 pixels
            // a minute and a first hour of 8, 60 minutes from 09:30 start 90 * 1.5 + 5 = 140
            // pixels below the first row's top and are 90 high.
            const int length = std::max(5, booking.czas);
            const QRect box(column.left, picture.top + int(std::lround(offset * picture.minute)) + 5, width,
                            int(std::lround(length * picture.minute)));
            picture.bars.push_back({column.adviser, box, booking.oznaczenie.trimmed(),
                                    booking.typ_zap == "P" ? booking.poj_opis.trimmed() : QString()});
        }
    }
}

}  // namespace

// One index lookup per adviser, in ascending number, is what puts the result in adviser order.
std::vector<Schedul> board_bookings(const Context& ctx, Date day) {
    std::vector<Schedul> found;
    for (int adviser = first_adviser; adviser < first_adviser + board_max_columns; ++adviser) {
        ctx.table<Schedul>().match(Schedul::by::schedul3, {adviser, day}).each([&](const Schedul& row) {
            if (!is_cancelled(row)) found.push_back(row);
        });
    }
    return found;
}

// The result stays within 1 to 16, the size of the input's arrays: a first setting of 5 gives 5,
// and 8 with a second setting of 3 gives 11.
int board_columns(const GrfSettings& grf) {
    const int first = std::clamp(grf.grf_dor[1], 1, 8);
    return first == 8 ? first + std::clamp(grf.grf_dor[2], 1, 8) : first;
}

int board_hours(const GrfSettings& grf) { return std::clamp(grf.grf_dlugosc, 4, board_hour_rows); }

int board_first_hour(int present_hour) { return std::max(0, present_hour - 1); }

// Any scheme other than "W" gives the dark one. The values follow the order of the struct's
// fields, and the last, empty one leaves the shadow unset.
BoardColours board_colours(const QString& scheme) {
    if (scheme == "W") {
        return {QColor(240, 240, 240), Qt::black, Qt::black, QColor(220, 220, 220), Qt::black, Qt::black,
                QColor(127, 127, 127)};
    }
    return {Qt::black, Qt::white, QColor(240, 240, 240), Qt::black, QColor(240, 240, 240), QColor(240, 240, 240), {}};
}

QString BoardHour::label() const { return strzero(hour, 2) + ":00"; }

// Takes the row with the greatest hour not after the given one, whether it is shown or not, and
// goes down by the minute's share of the pitch. With a pitch of 80, half past is 40 pixels below
// the row's top.
std::optional<int> BoardPicture::time_line(int hour, int minute) const {
    const BoardHour* latest = nullptr;
    for (const BoardHour& row : rows) {
        if (row.hour <= hour && (!latest || row.hour > latest->hour)) latest = &row;
    }
    if (!latest) return std::nullopt;
    return latest->top + int(std::lround(pitch * minute / 60.0));
}

// A line counts as level with the clock from a quarter of the pitch above it. With the clock's top
// at 990 and a pitch of 80, a line at 970 stops short and one at 969 runs to the right margin.
int BoardPicture::line_end(int top) const {
    return top >= clock.top() - pitch / 4 ? clock.left() - margin : size.width() - margin;
}

BoardInput board_input(const Context& ctx, QSize size) {
    const GrfSettings& grf = ctx.settings.grf;
    BoardInput input;
    input.size = size;
    input.present_hour = ctx.now().hour();
    input.columns = board_columns(grf);
    input.hours = board_hours(grf);
    // All 16 places are filled whatever the number of columns; the settings count from 1, the
    // input's arrays from 0.
    for (int column = 1; column <= board_max_columns; ++column) {
        input.names[column - 1] = grf.grf_dor_names[column];
        const Path photo = ctx.path(grf.grf_pdor[column]);
        if (!photo.empty() && photo.is_file()) input.photos[column - 1] = photo.native();
    }
    input.bookings = board_bookings(ctx, ctx.today());
    return input;
}

BoardPicture board_picture(const BoardInput& input) {
    BoardPicture picture;
    picture.size = input.size;
    // At least 1 keeps the pitch's division from zero, and at most 9 matches the rows array.
    picture.hours = std::clamp(input.hours, 1, board_hour_rows);
    picture.first_hour = board_first_hour(input.present_hour);
    const int width = input.size.width();
    const int height = input.size.height();

    // The heading: pictures, then names, scaled to the screen.
    const int photo_height = std::clamp(height / 7, 40, 220);
    const int name_height = std::clamp(height / 18, 22, 70);
    picture.name_points = std::clamp(name_height * 9 / 20, 9, 28);
    picture.top = frame_top + photo_height + name_height + 2 * margin;
    // A height of 1080 gives photos of 154 and names of 60, so the rows start at 264 and nine
    // hours get (1080 - 264 - 30) / 9 = 87 pixels each.
    picture.pitch = std::max(12, (height - picture.top - frame_top) / picture.hours);
    // Bars are placed with this rounded value, but rows and the time line with the pitch itself. A
    // pitch of 80 gives 1.33, so a bar nine hours down lies about 2 pixels higher than its row.
    picture.minute = std::round(picture.pitch / 60.0 * 100) / 100;
    picture.hour_points = std::clamp(picture.pitch / 5, 10, 40);

    const int scale_width = std::clamp(width / 11, 90, 200);
    picture.scale = QRect(margin, frame_top, scale_width, height - 2 * frame_top);
    // The two controls keep a margin from the scale's bar.
    picture.close_box = QRect(margin, frame_top, scale_width - margin, name_height);
    picture.maximise_box = QRect(margin, frame_top + name_height + margin / 2, scale_width - margin, name_height);
    const int clock_width = std::clamp(width / 5, 160, 420);
    const int clock_height = std::clamp(height / 14, 30, 90);
    picture.clock = QRect(width - margin - clock_width, height - margin - clock_height, clock_width, clock_height);

    lay_out_rows(picture);
    lay_out_columns(picture, input, photo_height, name_height);
    lay_out_bars(picture, input);
    picture.mark_points = mark_points_for(input.size, input.columns);
    return picture;
}

Path change_marker(const Context& ctx) { return ctx.data_folder / "gr_test.vuk"; }

}  // namespace vuk::schedule
