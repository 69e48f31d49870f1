// The older task list's completion, laid over its detail panel: the last comment, the client's satisfaction and
// consents, and what becomes of the visit in the schedule and of the sale's work order.
#pragma once

#include "crm/rules/records.h"
#include "screens/screen.h"

namespace vuk::crm {

class OlderCompletion : public Pane {
public:
    explicit OlderCompletion(Context& ctx);

    /// What the list's detail panel shows beside the task: the boxes offered, and their ticks.
    struct Marks {
        bool visit_boxes = false;
        bool order_box = false;
        bool confirmed = false;
        bool cancelled = false;
        bool flag_order = false;
    };

    /// Starts the completion of the task; `party` is the client's description as the list shows it.
    void start(const Crm& task, const QString& party, const Marks& marks);
    /// Saves it. Gives what was written; nothing when the task was no longer in progress.
    std::optional<Completed> save();

    const Crm& task() const { return task_; }
    /// Runs after "Gotowe - zapisz" has saved.
    std::function<void(const std::optional<Completed>&)> saved;

private:
    Item answers();
    void visit_confirmed_changed();
    void booking_cancelled_changed();

    Crm task_;
    QString party_;
    Completion answers_;
    QString follow_up_;
    std::array<QString, 4> classes_;
    QString reason_;
    bool visit_boxes_ = false;
    bool order_box_ = false;
    bool confirmed_ = false;
    bool cancelled_ = false;
    bool cancel_locked_ = false;
};

}  // namespace vuk::crm
