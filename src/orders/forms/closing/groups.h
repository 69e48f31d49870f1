// The groups of the closing form that only show the draft and pass the user's choices on to it.
#pragma once

#include "orders/rules/closing/draft.h"
#include "screens/screen.h"

namespace vuk::orders::closing {

/// Each makes its controls in `form`.
ui::Item order_group(Screen& form, Draft& draft);
ui::Item document_group(Screen& form, Draft& draft);
ui::Item parties_group(Screen& form, Draft& draft);
ui::Item payers_group(Screen& form, Draft& draft);
ui::Item payment_group(Screen& form, Draft& draft);
ui::Item pricing_row(Screen& form, Draft& draft);
ui::Item texts_column(Screen& form, Draft& draft);
ui::Item follow_up_column(Screen& form, Draft& draft);
ui::Item totals_group(Screen& form, Draft& draft);
ui::Item print_options(Screen& form, Draft& draft);

}  // namespace vuk::orders::closing
