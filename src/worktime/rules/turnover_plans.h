// The advisers' turnover plans: a year beside the year before, and the net turnover invoiced on the orders that each
// adviser opened or closed.
#pragma once

#include "worktime/rules/plan_versions.h"

namespace vuk::worktime {

/// A row of the list: one adviser in one year.
struct TurnoverRow {
    int rok = 0;
    int kod = 0;
    /// "XXX" for a code that the recount found outside the advisers.
    QString doradca;
    QString uwagi;
    Months plan{}, services{}, parts{};

    Decimal realised(size_t month) const { return services[month] + parts[month]; }
};

/// Who gets a document's turnover: the adviser who opened its order, the one who closed it, or half each.
enum class Attribution { Opener, Closer, Halves };

struct TurnoverMaxima {
    /// Of one row, and of all rows together, in the chosen year.
    Decimal one, all;
};

/// Two rows for each adviser (kinds "D" and "U"), the year before first, in the order of the list.
std::vector<TurnoverRow> turnover_list(const Context& ctx, int year);
/// Fills the realisation from the sales documents of the two years. Collective invoices never count; corrections count
/// in the month of their own date.
TurnoverMaxima recount_turnover(const Context& ctx, int year, Attribution attribution, bool paid_only,
                                std::vector<TurnoverRow>& list);

/// The panel's four rows of one year, rounded to whole numbers.
struct TurnoverBlock {
    Months plan{}, realised{}, services{}, parts{};
};
/// One employee, or with `code` -1 all rows of the year added up, "XXX" ones too.
TurnoverBlock turnover_block(const std::vector<TurnoverRow>& list, int code, int year);

void save_turnover_plan(Context& ctx, int code, int year, const Months& months);

}  // namespace vuk::worktime
