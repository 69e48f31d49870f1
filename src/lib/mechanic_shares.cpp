/*
 * Splits one order line's value among up to five mechanics by percentage and adds the parts to a
 * list of totals that the caller keeps.
 */
#include "lib/mechanic_shares.h"

#include <algorithm>

namespace vuk {

void add_mechanic_shares(std::vector<MechanicTotal>& totals, const OrderLine& line) {
    const std::pair<int, int> shares[] = {{line.mechanik, line.first_mechanic_share()},
                                          {line.mech_2, line.udzial_2},
                                          {line.mech_3, line.udzial_3},
                                          {line.mech_4, line.udzial_4},
                                          {line.mech_5, line.udzial_5}};
    for (const auto& [code, share] : shares) {
        if (share == 0) continue;
        const int mechanic = code != 0 ? code : unnamed_mechanic;
        auto total = std::ranges::find(totals, mechanic, &MechanicTotal::mechanic);
        if (total == totals.end()) total = totals.insert(total, {.mechanic = mechanic});
        // Each part is rounded alone, so 33, 33 and 34 percent of 0.10 add up to 0.09.
        total->amount += (line.ilosc * line.cenar * share / 100).round(2);
    }
}

}  // namespace vuk
