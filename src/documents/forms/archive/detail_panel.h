// The archive's selected document in detail, with the repairs of its header that a right click opens.
#pragma once

#include "documents/forms/archive/settlement_panel.h"
#include "documents/rules/archive/archive_list.h"
#include "screens/screen.h"

namespace vuk::documents {

class ArchiveDetailPanel : public Pane {
public:
    /// `changed` runs after the document was changed.
    ArchiveDetailPanel(Context& ctx, ui::Action changed);

    /// Also locks whatever was opened on the last document.
    void show_document(const Faktury& document);

private:
    Item identity();
    Item amounts();
    Item parties();
    Item remarks();

    /// A locked field. An administrator opens it by a right click, a question and, with a `prompt`, the phrase.
    template <class T>
    ui::Field& repairable(const QString& name, T Faktury::*member, const QString& question, const QString& prompt = {});
    bool confirm_repair(const QString& question);
    /// Asks for the phrase under `prompt`; no prompt needs none.
    bool phrase_given(const QString& prompt);
    void open_repair(const QString& name, const QString& prompt);
    /// The correction's reason: a locked box of two lines, opened as the fields are.
    ui::Memo& reason_box();
    void store(const std::function<void(Faktury&)>& edit);

    ui::Field& station_field();
    void drop_currency();
    void change_payment_form();
    void change_category();
    bool in_currency() const;

    ui::Action changed_;
    SettlementPanel settlement_;
    /// As stored, and a copy into which the user types.
    Faktury stored_, typed_;
    ArchiveDetail detail_;
    bool fiscal_mark_open_ = false, reason_open_ = false;
};

}  // namespace vuk::documents
