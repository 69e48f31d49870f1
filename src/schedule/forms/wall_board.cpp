// "Grafik przyjęć do serwisu": the board that hangs in the reception. It paints everything itself from one layout, so
// a day of rebuilds creates nothing that stays behind.

#include <QScreen>

#include "schedule/forms/board_view.h"
#include "schedule/rules/schedule_page.h"
#include "screens/common.h"
#include "screens/schedule.h"
#include "screens/screen.h"

namespace vuk::schedule {

namespace {

class WallBoard : public Screen {
public:
    WallBoard(Context& ctx, const QString& start_switch)
        : Screen(ctx, "vuk_t", "Grafik przyjęć do serwisu"), whole_screen_(start_switch.toUpper() == "TM") {
        layout(Column{ui::grow(view_)});
        edge_to_edge();
        // In a window the board is a tool window, the type that asks the window manager for the small title bar; it
        // has no control box and no close button, so it ends by its own controls only.
        setWindowFlags(window_type(false));
        set_size(1024, 700);
        setAutoFillBackground(true);
        view_.on_close = [this] { close(); };
        view_.on_maximise = [this] { maximise(); };
        view_.on_background = [this] { rebuild(); };
        shortcut(QKeySequence(Qt::Key_Minus), [this] { close(); });
    }

    const BoardPicture& picture() const { return view_.picture(); }

private:
    // The clock greets until its first tick.
    void opened() override {
        lay_out();
        // "TM" takes the board onto the whole screen a moment after it opens: the window manager shows a window that
        // is made anew before it has framed the first one at the first one's size.
        if (whole_screen_) whole_screen_later_.once(500ms);
    }

    void closed() override { screens::quit_program(ctx); }

    // Window managers fill the screen with a normal window only, so the whole screen takes that type; it has no title
    // bar there.
    static Qt::WindowFlags window_type(bool whole_screen) {
        return (whole_screen ? Qt::Window : Qt::Tool) | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    }

    void maximise() {
        if (view_.maximised) return;
        view_.maximised = true;
        // A new type makes a new window, which is shown on the whole screen from the start.
        setWindowFlags(window_type(true));
        showFullScreen();
        activateWindow();
        refills_left_ = 5;
    }

    /// A window manager busy framing the new window may leave it at its old size; the board, which no longer offers
    /// "Rozwiń", then asks again, a few times.
    void keep_whole_screen() {
        if (!view_.maximised || refills_left_ == 0 || !screen() || geometry() == screen()->geometry()) return;
        --refills_left_;
        showNormal();
        showFullScreen();
        activateWindow();
    }

    void lay_out() {
        shown_size_ = view_.size();
        const BoardColours colours = board_colours(ctx.settings.grf.grf_kolor);
        ui::set_colour(this, QPalette::Window, colours.paper);
        view_.show(board_picture(board_input(ctx, shown_size_)), colours);
        publish_schedule_page(ctx);
    }

    void rebuild() {
        lay_out();
        tick();
    }

    void tick() {
        const DateTime now = ctx.now();
        if (now.hhmm() == "23:59") {
            close();
            return;
        }
        const std::optional<int> line = view_.picture().time_line(now.hour(), now.minute());
        view_.set_clock(now.time_text(), line);
        // A pause already running leaves the board to move on with the hours.
        if (!pause_.running() && change_marker(ctx).exists()) {
            pause_.once(5s);
            return;
        }
        // Past two thirds of the height the board moves on an hour, and so the present hour is back in the second row.
        const bool far_down = !line || *line > height() * 2 / 3;
        if (far_down && board_first_hour(now.hour()) != view_.picture().first_hour) rebuild();
    }

    void end_pause() {
        change_marker(ctx).remove();
        rebuild();
    }

    void watch_size() {
        keep_whole_screen();
        if (view_.size() != shown_size_) rebuild();
    }

    bool whole_screen_;
    int refills_left_ = 0;
    QSize shown_size_;
    BoardView view_;
    ui::Timer& size_watch_ = every(1s, [this] { watch_size(); });
    ui::Timer& clock_ = every(800ms, [this] { tick(); });
    ui::Timer& pause_ = timer([this] { end_pause(); });
    ui::Timer& whole_screen_later_ = timer([this] { maximise(); });
};

}  // namespace

}  // namespace vuk::schedule

void vuk::screens::vuk_t(Context& ctx, const QString& start_switch) {
    open_once<schedule::WallBoard>(ctx, start_switch);
}
