/*
 * Binds a whole number to a spin box. A change by the user goes through valueChanged to the
 * binding, while changes made by the code block that signal so that they are not written back. The
 * inner Box loosens Qt's checks when clamping is on.
 */
#include "platform/ui/spinner.h"

#include <QSpinBox>
#include <algorithm>

#include "platform/ui/layout.h"

namespace vuk::ui {

/// A spin box that may take a number beyond its bounds while it is typed, and bring it within them.
class Spinner::Box : public QSpinBox {
public:
    bool clamping = false;

    QValidator::State validate(QString& text, int& position) const override {
        const QValidator::State state = QSpinBox::validate(text, position);
        // With bounds of 1 to 99, QSpinBox rejects 150 while it is typed. Calling it Intermediate
        // lets it stand until fixup() turns it into 99.
        if (!clamping || state != QValidator::Invalid) return state;
        bool number = false;
        text.trimmed().toInt(&number);
        return number ? QValidator::Intermediate : state;
    }

    void fixup(QString& text) const override {
        bool number = false;
        const int typed = text.trimmed().toInt(&number);
        if (clamping && number) {
            text = QString::number(std::clamp(typed, minimum(), maximum()));
            return;
        }
        QSpinBox::fixup(text);
    }
};

Spinner::Spinner(Panel& panel, const QString& name, Binding binding)
    : ControlOf(panel, new Box, name), box_(static_cast<Box*>(widget_)), binding_(std::move(binding)) {
    box_->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    box_->setAlignment(Qt::AlignRight);
    box_->setFocusPolicy(Qt::StrongFocus);
    range(1, 99);
    if (!binding_.set) read_only();
    connect(box_, &QSpinBox::valueChanged, this, [this](int value) {
        // Nothing is run when the binding already holds this number.
        if (binding_.get().number() == value) return;
        run([&] { binding_.set(Value(value)); });
    });
}

Spinner& Spinner::range(int lowest, int highest) {
    // Narrowing the bounds moves the box's number, which is not the user's doing and must not reach the binding.
    const QSignalBlocker quiet(box_);
    box_->setRange(lowest, highest);
    return *this;
}

Spinner& Spinner::clamped() {
    box_->clamping = true;
    return *this;
}

Spinner& Spinner::step(int by) {
    box_->setSingleStep(by);
    return *this;
}

Spinner& Spinner::set_on_leave() {
    // Without tracking, valueChanged waits for Enter, the arrows or the loss of focus, so
    // half-typed numbers do not reach the binding.
    box_->setKeyboardTracking(false);
    return *this;
}

Spinner& Spinner::unit(const QString& text) {
    const Item label(text);
    companions_.push_back(label.widget);
    return add(trailing_, label);
}

Item Spinner::item() { return trailed(*box_, trailing_); }

void Spinner::show_value() {
    const int value = binding_.get().number().to_int();
    if (box_->value() == value) return;
    // A bound number beyond the range is shown as the nearest bound and not written back: 120 in 1
    // to 99 shows 99, and the binding keeps 120.
    const QSignalBlocker quiet(box_);
    box_->setValue(value);
}

void Spinner::show_state(bool enabled, bool editable) {
    box_->setEnabled(enabled);
    // A binding without a setter stays read-only whatever the panel allows.
    box_->setReadOnly(!editable || !binding_.set);
}

}  // namespace vuk::ui
