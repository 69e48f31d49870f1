// The lower half of the client picker: it shows the list's current row, and takes a new entry in the same fields.
#pragma once

#include "registers/rules/party_entry.h"
#include "screens/screen.h"

namespace vuk::registers {

class PartyDetails : public Pane {
public:
    /// What the details need of the list above them.
    struct List {
        std::function<std::function<QColor()>(SearchKey)> mark;
        std::function<void(int code)> go_to;
        ui::Action save;
    };

    PartyDetails(Context& ctx, QString kind, List list);

    /// Ends any entry.
    void show_party(const Odbiorcy& party);
    /// Opens the name lines and the tax number of the row shown.
    void complete();
    const PartyEntry& entry() const { return entry_; }

private:
    Item name_fields();
    Item status_fields();
    Item contact_fields();
    Item information_box();
    Item entry_buttons();
    ui::Check& consent_box(const QString& name, const QString& caption, QString& consent);

    void add();
    void look_up_tax_number();
    void check_tax_number();
    void take_over();
    QString buffer_tip() const;

    const QString kind_;
    const List list_;
    const ui::Predicate is_new_ = [this] { return mode() == ui::Mode::New; };
    PartyEntry entry_;
    /// The row has no short name, without which its completion could not be saved.
    bool lacks_short_name_ = false;
    std::optional<OdbCent> central_;
    QString information_;
};

}  // namespace vuk::registers
