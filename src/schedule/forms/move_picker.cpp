// "move_graf": a booking moves to another workstation with one click on its square.
#include "schedule/rules/move_picker.h"
#include "platform/base/text.h"
#include "screens/maly_form.h"
#include "screens/schedule.h"

namespace vuk::schedule {

namespace {

// Each square carries the number of its workstation, and a click ends the dialog only if the move
// succeeds. The booking stays the same for the life of the dialog.
class MovePicker : public MalyForm {
public:
    MovePicker(Context& ctx, db::RecNo booking, const QString& caption, const std::vector<PickerPlace>& places)
        : MalyForm(ctx, "move_graf", caption), booking_(booking) {
        // Squares of 30 pixels, 40 pixels apart, named in 9-point type.
        std::vector<Item> squares;
        for (const PickerPlace& place : places) {
            // Number and colour are copied into the lambdas: places is a temporary of the caller,
            // gone before run() lets the user click.
            ui::Button& square =
                button("lab_" + str(place.number), place.name, [this, number = place.number] { move_to(number); })
                    .small()
                    .font(12)
                    .tooltip(place.name)
                    .background([colour = place.colour] { return colour; })
                    .exact_colours();
            square.widget()->setFixedSize(30, 30);
            squares.push_back(square);
        }
        squares.push_back(Stretch());
        const Row row(squares);
        row.layout->setSpacing(10);
        layout(Column{row, Buttons{cancel_button(".", "bt_end")}});
    }

private:
    void move_to(int number) {
        // A refused move leaves the dialog open, so another square can be tried.
        if (!move_to_workstation(ctx, booking_, number)) return;
        accept();
    }

    db::RecNo booking_;
};

}  // namespace

}  // namespace vuk::schedule

void vuk::screens::move_graf(Context& ctx, db::RecNo booking, QPoint from, const QString& caption,
                             const QString& group) {
    using namespace schedule;
    // Record number 0 stands for no booking, so there is nothing to move.
    if (booking == 0) return;
    MovePicker picker(ctx, booking, caption, picker_places(working_list(ctx, group)));
    picker.move(from + QPoint(80, 550));
    // Only a completed move accepts the dialog; after a cancel the schedule is not reported as
    // changed.
    if (picker.run()) schedule_changed(ctx);
}
