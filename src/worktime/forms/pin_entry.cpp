/*
 * Asks for a PIN in a small dialog and hands the number back. get_pin() runs the form once, while
 * check() judges each Enter by the mode and closes the form only on an entry it accepts. Until
 * then the user may try again or cancel, which gives nullopt.
 */
#include "worktime/forms/pin_entry.h"

#include "lib/parties.h"
#include "screens/screen.h"

namespace vuk::worktime {

namespace {

class PinForm : public Screen {
public:
    PinForm(Context& ctx, int employee, int mode) : Screen(ctx, "get_pin", "Podaj swój PIN "), mode_(mode) {
        const auto found = find_employee(ctx, employee);
        const QString name = found ? found->nazwisko.trimmed() + " " + found->imie.trimmed() : "nieznany";
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        layout(Column{
            Row{label("lab_kod", "[" + QString::number(employee) + "]").bold(), label("lab_nazwisko", name)},
            label("lab_potw", mode == PinMode::Confirm ? "Potwierdź podany PIN" : "")
                .visible_when([mode] { return mode == PinMode::Confirm; })
                .bold(),
            Fields{{"&PIN", field("pole_pin", typed_).width(6).password(u'*').on_enter([this] { check(); })}},
            Buttons{cancel_button()},
        });
        set_size(320, 140);
    }

    std::optional<int> entered() const { return entered_; }

private:
    void check() {
        const int pin = typed_;
        // Cleared before the test, so a refused entry leaves an empty field for the next try.
        typed_ = 0;
        const bool any_accepted = mode_ == PinMode::New || mode_ == PinMode::Confirm;
        // In mode 4711 only 4711 passes, while New and Confirm take any number above 0. A mode of
        // 0 or another negative one matches nothing, since pin > 0 is required.
        if (pin > 0 && (any_accepted || pin == mode_)) {
            entered_ = pin;
            return accept();
        }
        QString text = "Podałeś błędny kod PIN...";
        if (mode_ < 0) text += "\nTak naprawdę to nie masz zdefiniowanego PIN-u a to się robi w programie VUK...";
        ui::say(text, "Nic z tego...", 4s);
    }

    const int mode_;
    int typed_ = 0;
    std::optional<int> entered_;
};

}  // namespace

std::optional<int> get_pin(Context& ctx, int employee, int mode) {
    PinForm form(ctx, employee, mode);
    if (!form.run()) return std::nullopt;
    return form.entered();
}

}  // namespace vuk::worktime
