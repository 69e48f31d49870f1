// "graf_dnia": the working hours of a work place or an adviser, or the workshop's opening hours, over a run of days.
#include "platform/base/text.h"
#include "schedule/rules/working_hours.h"
#include "screens/maly_form.h"
#include "screens/schedule.h"

namespace vuk::schedule {

namespace {

class HoursDialog : public MalyForm {
public:
    /// `check` refuses hours that cannot be stored, so that the user corrects them here.
    HoursDialog(Context& ctx, const HoursQuestion& question, std::function<void(const HoursAnswer&)> checking)
        : MalyForm(ctx, "graf_dnia", question.caption), check_(std::move(checking)) {
        answer_.from = question.from;
        answer_.to = question.to;
        answer_.days = 7;
        static const char* const weekdays[] = {"poniedziałki", "wtorki", "środy",    "czwartki",
                                               "piątki",       "soboty", "niedziele"};
        std::vector<Item> ticks{"Uwzględnij tylko:"};
        for (int day = 1; day <= 7; ++day)
            ticks.push_back(check("ch_" + str(day), weekdays[day - 1], answer_.weekdays[day]));
        layout(Column{
            label("lab_day", question.day_label).bold(),
            // An hour past the day's end is taken; the opener's bounds bring it back within the day.
            Fields{{"Od godziny", field("pole_godzina1", answer_.from).time().late_hours()},
                   {"Do godziny", field("pole_godzina2", answer_.to).time().late_hours()},
                   {"Zapisz grafik na kolejne:", spinner("pole_dni", answer_.days).range(1, 99).unit("dni")}},
            Column(ticks),
            Buttons{button("bt_zap", "&Zapisz", [this] { save(); }).primary(), cancel_button()},
        });
        // It is left only by its buttons or Esc.
        without_close_box();
    }

    /// Nothing when the user left without saving.
    std::optional<HoursAnswer> answer() const { return saved_; }

private:
    void save() {
        answer_.days = std::clamp(answer_.days, 1, 99);
        check_(answer_);
        saved_ = answer_;
        accept();
    }

    HoursAnswer answer_;
    std::optional<HoursAnswer> saved_;
    std::function<void(const HoursAnswer&)> check_;
};

std::optional<HoursAnswer> ask_hours(Context& ctx, const HoursQuestion& question,
                                     const std::function<void(const HoursAnswer&)>& check) {
    HoursDialog dialog(ctx, question, check);
    if (!dialog.run()) return std::nullopt;
    return dialog.answer();
}

}  // namespace

}  // namespace vuk::schedule

bool vuk::screens::get_stan_day(Context& ctx, Date day, int position) {
    using namespace schedule;
    try {
        require_hours_right(ctx);
    } catch (const Refusal& refusal) {
        ui::say(refusal.message);
        return true;
    }
    const auto question = column_hours_question(ctx, day, position);
    if (!question) return false;
    const auto answer =
        ask_hours(ctx, *question, [](const HoursAnswer& typed) { bound_column_hours(typed.from, typed.to); });
    if (answer) save_column_hours(ctx, day, position, *answer);
    return true;
}

void vuk::screens::get_all_day(Context& ctx, Date day) {
    using namespace schedule;
    try {
        require_hours_right(ctx);
    } catch (const Refusal& refusal) {
        return ui::say(refusal.message);
    }
    const auto answer = ask_hours(ctx, opening_hours_question(ctx, day),
                                  [](const HoursAnswer& typed) { bound_opening_hours(typed.from, typed.to); });
    if (answer) save_opening_hours(ctx, day, *answer);
}
