// A whole number within bounds, typed or stepped by its arrows, the Up and Down keys and the wheel.
#pragma once

#include "platform/ui/control.h"

class QSpinBox;

namespace vuk::ui {

/// The bound number is written at each keystroke that gives a number within the bounds (unless `set_on_leave`); what
/// lies outside them is never handed back, and leaving the field shows the last number taken.
class Spinner : public ControlOf<Spinner> {
public:
    Spinner(Panel& panel, const QString& name, Binding binding);

    Spinner& range(int lowest, int highest);
    /// A number typed beyond the bounds is not refused but brought within them when the field is left: 30 typed
    /// into 1-22 gives 22, 0 gives 1.
    Spinner& clamped();
    /// How far an arrow, the Up and Down keys and the wheel move the number; 1 unless set.
    Spinner& step(int by);
    /// The bound number is written only once it is complete: when the field is left, on Enter, or when an arrow
    /// moves it. What is being typed meanwhile is not handed back, as a part of it would be.
    Spinner& set_on_leave();
    /// Text after the field, such as a unit.
    Spinner& unit(const QString& text);

    Item item() override;

private:
    void show_value() override;
    void show_state(bool enabled, bool editable) override;

    class Box;
    Box* box_;
    Binding binding_;
    std::vector<Item> trailing_;
};

}  // namespace vuk::ui
