// Keeping the list of order categories.
#pragma once

#include "lib/context.h"
#include "schema/vuk/deks.h"

namespace vuk::settings {

/// In the order of their codes, archived ones included.
db::Query<Deks> order_categories(const Context& ctx);
/// Gives a list without any code the three basic categories.
void ensure_basic_categories(Context& ctx);
/// "kat.archiwalna, koszty salonu".
QString category_remarks(const Deks& category);

/// A category being edited. It starts exactly as stored; only the user's ticks bring the rules of the boxes into play.
class CategoryDraft {
public:
    CategoryDraft() = default;
    explicit CategoryDraft(Deks stored) : row(std::move(stored)) {}
    static CategoryDraft blank();

    bool serves(QChar order_type) const { return row.typy_zl.contains(order_type); }
    /// A category serves paid and quick-service orders, or warranty orders, or free ones.
    void set_serves(QChar order_type, bool ticked);

    bool may_charge_costs() const { return serves(u'B'); }
    bool may_settle_campaigns() const { return serves(u'G') || serves(u'C'); }
    void set_settles_campaigns(bool ticked);

    Deks row;
};

/// Refuses a code that exists.
Deks add_category(Context& ctx, const CategoryDraft& draft);
Deks correct_category(Context& ctx, const CategoryDraft& draft);
/// The row stays, because orders and documents name it.
void archive_category(Context& ctx, const Deks& category);

}  // namespace vuk::settings
