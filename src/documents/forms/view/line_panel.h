// "Bieżąca czynność": the document view's current line, with its mechanics, its correction and its repairs.
#pragma once

#include "documents/rules/view/shown_document.h"
#include "screens/screen.h"

namespace vuk::documents {

class DocumentLinePanel : public Pane {
public:
    /// `changed` runs after a line was changed; the view then shows the current line anew.
    DocumentLinePanel(Context& ctx, ShownDocument& shown, ui::Action changed, ui::Action pick_category);

    /// Also ends every edit, without storing it.
    void show_line(const OrderLine& line);
    const OrderLine& line() const { return line_; }
    /// Opens the code and the descriptions, and for some users the quantity, the price and the deletion.
    void begin_repair();

private:
    Item amounts();
    Item correction();
    Item repair();
    Item mechanics();
    Fields::Line mechanic_row(int slot, int OrderLine::*code, int OrderLine::*share);
    ui::Field& overridable(const QString& name, Decimal OrderLine::*shown, Decimal Obroty::*stored);
    void store(void (ShownDocument::*change)(const OrderLine&));
    bool is_stored_labour() const { return line_.rekord != 0 && !line_.is_part(); }

    ShownDocument& shown_;
    ui::Action changed_, pick_category_;
    /// A copy, into which the user types.
    OrderLine line_;
    std::array<QString, 5> mechanic_names_;
    LineRepair repair_;
    bool repairing_ = false;
    /// The quantity or the price that was opened last for overwriting.
    Decimal OrderLine::*typed_override_ = nullptr;
    Decimal Obroty::*overridden_ = nullptr;
};

}  // namespace vuk::documents
