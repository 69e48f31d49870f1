// The selected CRM record in detail, below a CRM list: its texts, its contact, its party with the consents, and its
// history. A "NEW" task offers a taking comment, which the list's take uses.
#pragma once

#include <functional>

#include "crm/rules/details.h"
#include "crm/rules/records.h"
#include "screens/screen.h"

namespace vuk::crm {

class DetailPanel : public Pane {
public:
    /// `with_vehicle`: a done task's vehicle, when the register knows its VIN, heads the completion box.
    explicit DetailPanel(Context& ctx, SatisfactionShown shown = SatisfactionShown::Word, bool with_vehicle = true,
                         const QString& phone_caption = "Telefon");

    /// Nothing empties every box.
    void show_record(const std::optional<Crm>& record);
    const std::optional<Crm>& record() const { return record_; }
    /// What stands in the taking box.
    const QString& taking_comment() const { return taking_; }
    /// What the list has the entry form doing while it runs.
    enum class Entering { Nothing, New, Correction };
    /// Runs the entry form through `open`: meanwhile the history box says who registers or corrects, and
    /// `entering()` tells the list's buttons which.
    void while_entering(Entering what, ui::Panel& list, const std::function<void()>& open);
    Entering entering() const { return entering_; }
    /// The party's description as the panel shows it.
    const QString& party_description() const { return party_.description; }
    /// Takes the shown "NEW" task with the comment of the taking box; false when no record is shown. An empty
    /// comment turns the box yellow and puts the focus there before the refusal.
    bool take(TakeOptions options = {});
    /// Turns the taking box yellow, after an empty comment was refused.
    void mark_empty_comment() { comment_missing_ = true; }
    /// The task box holds the task's text alone, without the due day, hour and duration above it.
    void show_task_text_alone() { task_text_alone_ = true; }

private:
    Item texts();
    Item party(const QString& phone_caption);
    /// The larger view of a box's text, while it is not empty.
    void view(const QString& name, const QString& text);
    ui::Check& consent(const QString& name, const QString& caption, const QString& answer, bool red_when_given);

    SatisfactionShown shown_;
    bool with_vehicle_;
    std::optional<Crm> record_;
    QString task_, taking_, completion_, person_, phone_, history_;
    Party party_;
    bool comment_missing_ = false;
    Entering entering_ = Entering::Nothing;
    bool task_text_alone_ = false;
};

}  // namespace vuk::crm
