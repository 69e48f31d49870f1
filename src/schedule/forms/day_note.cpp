// "Informacje dnia": the note of one day of the schedule. The day view that opens it holds the note's lock.
#include "schedule/rules/day_actions.h"
#include "schedule/rules/day_notes.h"
#include "screens/schedule.h"
#include "screens/screen.h"

namespace vuk::schedule {

namespace {

class DayNoteForm : public Screen {
public:
    DayNoteForm(Context& ctx, Date day) : Screen(ctx, "day_inf", "Informacje dnia"), day_(day) {
        const auto note = day_note(ctx, day);
        had_note_ = note.has_value();
        text_ = note ? note->info : QString();
        ui::Button& save_button = button("bt_zap", "&Zapisz", [this] { save(); }).primary();
        ui::Button& cancel = cancel_button();
        layout(Column{
            label("lab_dzien", day_note_caption(day)).bold(),
            grow(memo("pole_info", text_).lines(12)),
            Buttons{save_button, cancel},
        });
        // Tab stays in the note: the buttons are reached by the mouse and their access keys.
        for (ui::Button* one : {&save_button, &cancel}) one->widget()->setFocusPolicy(Qt::ClickFocus);
        set_size(620, 420);
    }

private:
    void save() {
        save_day_note(ctx, day_, had_note_, text_);
        accept();
    }

    const Date day_;
    bool had_note_ = false;
    QString text_;
};

}  // namespace

}  // namespace vuk::schedule

void vuk::screens::day_inf(Context& ctx, Date day) {
    schedule::DayNoteForm form(ctx, day);
    form.run();
}
