// `zbior_fak`: prepares, registers and prints a collective invoice, while its documents are picked in the archive.
#pragma once

#include "documents/rules/archive/collective_invoice.h"
#include "platform/ui/picture.h"
#include "screens/screen.h"

namespace vuk::documents {

class CollectiveInvoiceForm : public Screen {
public:
    /// `confirmation` decides the kind. `documents_changed` runs after a document was changed here, and at the end.
    CollectiveInvoiceForm(Context& ctx, const Faktury& confirmation, ui::Action documents_changed);

    const db::Condition& candidates() const { return invoice_.list().candidates(); }
    /// Puts the document on the list, or takes it off.
    void toggle(const Faktury& document);

private:
    void closed() override;

    void set_up_list();
    Item row_details();
    Item totals();
    Item buyer_and_dates();
    Item printout();
    Item notes();
    Item buttons();
    ui::Predicate unregistered() const;

    void show_rows();
    void show_current();
    void show_logo();
    void correct();
    void pick_buyer();
    void take_off();
    void discard();
    void register_invoice();

    CollectiveInvoice invoice_;
    const ui::Action documents_changed_;
    ui::Grid<Faktury> list_{"grid_fzb"};
    ui::Picture logo_{"logo"};
    /// A copy of the current row, into which the user types.
    Faktury row_;
    SettledAmounts by_order_;
    bool uses_currency_ = false;
};

}  // namespace vuk::documents
