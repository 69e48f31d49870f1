// The painted face of the reception's wall board: one layout, drawn whole at each repaint.
#pragma once

#include <QImage>

#include "platform/ui/painted_view.h"
#include "schedule/rules/wall_board.h"

namespace vuk::schedule {

class BoardView : public ui::PaintedView {
public:
    BoardView();

    /// Loads the pictures anew, each scaled once to its box.
    void show(BoardPicture picture, BoardColours colours);
    const BoardPicture& picture() const { return picture_; }
    void set_clock(const QString& text, std::optional<int> line);
    const QString& clock() const { return clock_; }
    std::optional<int> line() const { return line_; }
    /// What the last drawing of the bars made: the column separators, and each booking's shadow, bar and texts.
    int lp_t() const;

    bool maximised = false;
    std::function<void()> on_close;
    std::function<void()> on_maximise;
    std::function<void()> on_background;

    QSize sizeHint() const override { return {1024, 700}; }
    QSize minimumSizeHint() const override { return {480, 360}; }

private:
    void clicked(Click click, QPoint point) override;
    /// Pictures, names, bars and hours take no clicks.
    bool on_picture(QPoint point) const;

    void paint(QPainter& painter) const override;
    void paint_controls(QPainter& painter) const;
    void paint_hours(QPainter& painter) const;
    void paint_columns(QPainter& painter) const;
    void paint_bar(QPainter& painter, const BoardBar& bar) const;

    BoardPicture picture_;
    BoardColours colours_ = board_colours("B");
    std::vector<QImage> photos_;
    QString clock_ = "Cześć pracy !";
    std::optional<int> line_;
};

}  // namespace vuk::schedule
