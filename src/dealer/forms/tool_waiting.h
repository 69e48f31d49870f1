// What the two query forms of the dealer tools share: asking the tool, the status box, and the look for its answer
// once a second, which ends the form when the user has done nothing for ten minutes.
#pragma once

#include "dealer/rules/tool_link.h"
#include "screens/screen.h"

#include <memory>

namespace vuk::dealer {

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

    QString status;
    /// The share of the waiting time that is left, in percent.
    int time_left() const;
    /// Green, then yellow, then red as the time runs out.
    QColor time_colour() const;
    /// A label that shows the time left.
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
    bool bored_ = false;
};

}  // namespace vuk::dealer
