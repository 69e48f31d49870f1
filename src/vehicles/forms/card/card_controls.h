// The groups of fields that the vehicle page's card and the vehicle picker have in common.
#pragma once

#include "schema/vuk/main.h"
#include "screens/screen.h"

namespace vuk::vehicles {

/// Makes controls on `panel` that are bound to `card`, and are editable while the panel is editing.
class CardControls {
public:
    CardControls(ui::Panel& panel, const Context& ctx, Main& card, bool machines = false)
        : panel_(panel), ctx_(ctx), card_(card), machines_(machines) {}

    /// A field's label in the user's language; `for_machines` replaces the Polish one where the cards are machines.
    ui::Item caption(const QString& polish, const QString& german = {}, const QString& for_machines = {}) const;
    template <class T>
    ui::Field& entry(const QString& name, T Main::*member) const {
        return panel_.field(name, card_, member).in_edit().blank_zero();
    }

    /// The vehicle's names and numbers. The caller makes the VIN's field, and what follows the model.
    ui::Item identity(ui::Field& vin, const ui::Item& model_type = {}) const;
    ui::Item technical_data() const;
    /// The kind's letter and its options.
    ui::Item kind(bool with_motorcycles) const;
    ui::Item maker_codes() const;

    /// Widens a field to a line of so many letters of a name: capitals with blanks between the words take about a
    /// digit each, a surname of capitals alone more.
    ui::Field& holds_name(ui::Field& field, int characters, bool without_blanks = false) const;

private:
    ui::Panel& panel_;
    const Context& ctx_;
    Main& card_;
    bool machines_;
};

}  // namespace vuk::vehicles
