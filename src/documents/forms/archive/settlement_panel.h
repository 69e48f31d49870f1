// How far the archive's selected confirmation is settled, and the amounts that it is to be settled with.
#pragma once

#include "documents/rules/archive/settlement.h"
#include "screens/screen.h"

namespace vuk::documents {

/// The rows of this panel and of the collective invoice's, as `settled_amounts` has them, and their controls' endings.
inline constexpr std::array<std::pair<const char*, const char*>, 4> settled_amount_names{
    {{"usługi", "u"}, {"usługi obce", "o"}, {"materiały", "m"}, {"inne koszty", "a"}}};

class SettlementPanel : public Pane {
public:
    /// `changed` runs after the document was changed.
    SettlementPanel(Context& ctx, ui::Action changed);

    /// Also drops a correction that was begun on the last document.
    void show_document(const Faktury& document);

private:
    Item amounts();
    Item claim();
    void correct();
    void mark_by_hand();

    ui::Action changed_;
    Faktury document_;
    SettledAmounts by_order_, to_settle_;
};

}  // namespace vuk::documents
