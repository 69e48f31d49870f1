// What the two query forms of the dealer tools share: asking the tool, the status box, and the look for its answer
// once a second, which ends the form when the user has done nothing for ten minutes.
#pragma once

#include "dealer/rules/tool_link.h"
#include "platform/ui/painted_view.h"
#include "screens/screen.h"

#include <memory>

namespace vuk::dealer {

/// The waiting time that is left, as a bar whose filled height shrinks from the whole bar to nothing. It stays empty
/// until the first look for the answer.
class TimeLeftBar : public ui::PaintedView {
public:
    TimeLeftBar(const QString& name, std::function<int()> percent_left, std::function<QColor()> colour,
                std::function<void()> clicked);

    void show_time() {
        shown_ = true;
        update();
    }
    /// In pixels, of the bar's inside.
    int filled_height() const;
    int full_height() const { return height() - 2; }
    QColor fill_colour() const { return colour_(); }
    QSize sizeHint() const override { return {22, 44}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    void paint(QPainter& painter) const override;
    void clicked(Click, QPoint) override { clicked_(); }

    std::function<int()> percent_left_;
    std::function<QColor()> colour_;
    std::function<void()> clicked_;
    bool shown_ = false;
};

class ToolWaiting {
public:
    /// The form reads its answers through `take`; `waiting_text` is what the status box says between looks.
    ToolWaiting(Screen& form, Tool tool, int order, QString vin, QString waiting_text);
    ~ToolWaiting();
    ToolWaiting(const ToolWaiting&) = delete;
    ToolWaiting& operator=(const ToolWaiting&) = delete;

    /// Starts the tool, unless `ask` is false (the bus dealer's variant, which waits for a pasted record).
    void start(bool ask, const QString& asked_text);
    /// Every second: the answer when one has come.
    std::optional<QString> look();
    /// The user did something in the form.
    void touch() { last_action_ = form_.ctx.now(); }
    /// Mouse movement over the form counts as an action, and so do keys but Esc when `keys_count`.
    void watch_user(bool keys_count);
    /// The form should end.
    bool bored() const { return bored_; }
    /// The form ends five seconds after the status box has told why, taking nothing more from the user.
    void give_up();

    QString status;
    /// The share of the waiting time that is left, in percent.
    int time_left() const;
    /// Green, then yellow, then red as the time runs out.
    QColor time_colour() const;
    /// The bar of the time left; a click on it counts as the user's action.
    ui::Item time_bar(const QString& name);

private:
    QString stamp() const { return form_.ctx.now().text(); }

    Screen& form_;
    Tool tool_;
    QueryFiles files_;
    QString vin_;
    QString waiting_text_;
    DateTime last_action_;
    std::unique_ptr<QObject> watch_;
    std::unique_ptr<TimeLeftBar> bar_;
    ui::Timer& erase_;
    ui::Timer& closing_;
    std::vector<Path> handled_;
    bool bored_ = false;
};

}  // namespace vuk::dealer
