// The helpers of the CRM entries: the responsible person's day, as a list and a time bar on which a click picks
// the due hour, the client's other open tasks, which the save may close, and the row of quick durations.
#pragma once

#include "crm/rules/day_bar.h"
#include "crm/rules/entry.h"
#include "platform/ui/time_bar.h"
#include "screens/screen.h"

namespace vuk::crm {

class DayView : public Pane {
public:
    /// `pick_hour` gets the time clicked on the bar; `tips` says what the bar's tooltips tell.
    DayView(Context& ctx, std::function<void(const QString&)> pick_hour, BarTips tips = BarTips::TextOnly);
    /// The bar alone, which only tells: no list of the day's tasks, and a click on the bar takes nothing.
    DayView(Context& ctx, BarTips tips);

    void show_day(Date day, int employee);
    const QString& caption() const { return caption_; }
    /// The day shown stands once more in a label of its own, beside the caption.
    void with_date_label() { date_label_ = true; }
    /// A day more than that many days before today is not shown: the view keeps the day it has.
    void back_at_most(int days) { back_at_most_ = days; }

private:
    DayView(Context& ctx, std::function<void(const QString&)> pick_hour, BarTips tips, bool with_list);
    void show_selected();

    std::function<void(const QString&)> pick_hour_;
    BarTips tips_;
    std::vector<Crm> records_;
    QString caption_, details_, note_;
    Date day_;
    bool date_label_ = false;
    std::optional<int> back_at_most_;
    ui::Grid<Crm> list_{"Grid2"};
    ui::TimeBar bar_{"sh_bar"};
};

/// The buttons that set a task's duration (15 minutes to 6 hours) or add an hour or a day to it.
ui::Item duration_buttons(ui::Panel& form, int& minutes);

class ThreadPanel : public Pane {
public:
    ThreadPanel(Context& ctx, Entry& entry);

    /// After the entry's client has changed.
    void reload();

private:
    Entry& entry_;
    ui::Grid<Thread> list_{"Grid3"};
};

}  // namespace vuk::crm
