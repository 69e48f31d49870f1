// The texts of a shown document and of its order. A right click opens one for a user who may change it.
#pragma once

#include "documents/rules/view/shown_document.h"
#include "screens/screen.h"

namespace vuk::documents {

class DocumentNotesPanel : public Pane {
public:
    DocumentNotesPanel(Context& ctx, ShownDocument& shown);
    /// After the view has turned to another document.
    void read_texts();

private:
    Item remarks();
    Item order_memo(const QString& caption, const QString& name, QString Zlecenia::*text);
    /// A header, footer or comment line, opened after its question.
    Item fixed_line(const QString& name, QString Faktury::*text, const QString& question);
    void open_memo(const QString& name);

    ShownDocument& shown_;
    /// Copies, into which the user types.
    Faktury document_;
    Zlecenia order_;
    QString open_memo_;
};

}  // namespace vuk::documents
