// From a draft to its registered document: the checks in the order in which they are made, the hand-over to the sale,
// what follows it, and the print.
#pragma once

#include "orders/rules/closing/draft.h"

namespace vuk::orders::closing {

/// The offer to enter the vehicle's dates, when the settings require one that is missing or past.
std::optional<Message> missing_vehicle_dates(const Draft& draft);
/// Lists the lines for the last time and fixes the registration's time.
void begin_registration(Draft& draft);
/// What the user must confirm about the kind of document. A Refusal where the settings leave him no choice.
std::optional<Message> doubt_about_kind(const Draft& draft);
void require_lines_ready(const Draft& draft);
/// Prices the costs at 0 and compares the listed parts with the stored ones. After a difference the closing starts
/// over.
std::optional<Message> cross_check_parts(Draft& draft);
/// The buyer, the follow-up, that the order is still open, and the form of payment.
void require_terms_settled(const Draft& draft);

documents::SaleRequest sale_request(const Draft& draft);
/// After the sale's form, whether or not it registered anything.
void end_registration(Draft& draft, std::optional<documents::SaleResult> result);

/// The pro-forma, or the registered document. `confirm` asks whether a warranty claim is to be mailed too.
void print_closing(const Draft& draft, const std::function<bool(const Message&)>& confirm);

}  // namespace vuk::orders::closing
