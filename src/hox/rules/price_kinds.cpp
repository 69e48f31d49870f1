/*
 * Works out which price kinds a user may choose: the whole list for a dispatcher or for
 * `any_client`, otherwise retail plus the kinds of up to two registered clients.
 */
#include "hox/rules/price_kinds.h"

#include "lib/codes.h"
#include "lib/parties.h"

namespace vuk::hox {

const QStringList& sale_price_kinds() {
    static const QStringList kinds{
        PriceKind::Retail, PriceKind::Wholesale, "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    return kinds;
}

QStringList allowed_price_kinds(const Context& ctx, int client, int second_client) {
    if (ctx.user.has(Right::Dispatcher) || client == any_client) return sale_price_kinds();
    QStringList kinds{PriceKind::Retail};
    for (const int code : {client, second_client}) {
        const auto found = is_registered_client(code) ? find_client(ctx, code) : std::nullopt;
        // A `kod_ceny` outside the list adds nothing, leaving retail.
        if (found && sale_price_kinds().contains(found->kod_ceny)) kinds << found->kod_ceny;
    }
    return kinds;
}

}  // namespace vuk::hox
