// Settling the confirmations that no client pays: by a collective invoice, or by hand.
#pragma once

#include "lib/context.h"
#include "schema/vuk/faktury.h"

namespace vuk::documents {

/// `faktury.rozl_gw`
namespace SettlementMark {
inline const QString Listed = "!";
/// Also on the collective invoice itself.
inline const QString ByHand = "X";
}  // namespace SettlementMark

/// `faktury.um_ser`
inline const QString service_contract_mark = "U";
/// A kind of document that older data holds. It counts as a warranty confirmation.
inline const QString older_warranty_kind = "C";

bool is_warranty_confirmation(const Faktury& document);
/// A warranty confirmation, or the internal one of a paid order.
bool is_settled_later(const Faktury& document);

enum class Settlement { Open, Listed, ByInvoice, ByHand };
Settlement settlement_of(const Faktury& document);
QString settlement_text(const Faktury& document);

/// Net amounts.
struct SettledAmounts {
    Decimal labour, outside_services, materials, other;

    Decimal sum() const { return labour + outside_services + materials + other; }
    bool operator==(const SettledAmounts&) const = default;
};
/// The four, in the order in which screens and tables have them.
inline constexpr std::array settled_amounts{&SettledAmounts::labour, &SettledAmounts::outside_services,
                                            &SettledAmounts::materials, &SettledAmounts::other};
inline constexpr std::array zloty_fields{&Faktury::wart_gw_r, &Faktury::wart_gw_o, &Faktury::wart_gw_m,
                                         &Faktury::wart_gw_a};
inline constexpr std::array currency_fields{&Faktury::wrt_wgw_r, &Faktury::wrt_wgw_o, &Faktury::wrt_wgw_m,
                                            &Faktury::wrt_wgw_a};
using AmountFields = decltype(zloty_fields);

SettledAmounts amounts_in(const Faktury& document, const AmountFields& fields);
void put_amounts(Faktury& document, const AmountFields& fields, const SettledAmounts& amounts);

SettledAmounts amounts_by_order(const Context& ctx, const Faktury& document);
/// Those stored for settling, or those by order while none are.
SettledAmounts amounts_to_settle(const Context& ctx, const Faktury& document);

/// Stores the amounts, and on a warranty confirmation the claim's number and date that `typed` has.
void correct_settlement(Context& ctx, const Faktury& typed, const SettledAmounts& amounts);
void toggle_settled_by_hand(Context& ctx, const Faktury& document);

}  // namespace vuk::documents
