// The card under the client page's list, which is corrected in place.
#pragma once

#include "registers/rules/client_card.h"
#include "screens/screen.h"

namespace vuk::registers {

class ClientCardPane : public Pane {
public:
    explicit ClientCardPane(Context& ctx);

    /// Ends a correction without saving.
    void show_client(const Odbiorcy& client);
    void correct();
    Odbiorcy save();
    /// As he is stored, whatever is being typed.
    const Odbiorcy& client() const { return loaded_; }

private:
    Item caption(const QString& name, const QString& polish, const QString& german);
    Item name_fields();
    Item contact_fields();
    Item terms_fields();
    Item residence_box(const QString& name, ui::Text text, const QString& residence);
    ui::Predicate opened_by(bool CardAccess::*group) const;
    QString mark() const;

    Odbiorcy loaded_, card_;
    CardAccess access_;
    bool mark_clicked_ = false;
};

}  // namespace vuk::registers
