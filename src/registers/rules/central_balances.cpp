/*
 * Turns a partly typed tax number into an entry of the central file and renders that entry as text
 * for display, with each line ended by "\r".
 */
#include "registers/rules/central_balances.h"

#include "platform/base/text.h"
#include "registers/rules/party_register.h"

namespace vuk::registers {

std::optional<OdbCent> find_central_entry(const Context& ctx, const QString& typed_tax_number) {
    const QString key = tax_key(typed_tax_number);
    // With nothing left to search for, a search by beginning would match any entry, so none is
    // offered.
    if (key.isEmpty()) return std::nullopt;
    return ctx.table<OdbCent>().seek(OdbCent::by::odb_cent, {key}).first();
}

QString central_entry_summary(const OdbCent& entry) {
    QString text = "NIP: " + entry.nip + "\r" + join_filled({entry.nazwa_1, entry.nazwa_2}) + "\r" +
                   join_filled({entry.nazwa_3, entry.nazwa_4}) + "\r";
    // The position in this array is the branch number that gets printed, so the pairs must stay in
    // order.
    const std::pair<int, Decimal> branches[] = {{entry.kod_0, entry.zalega_0},
                                                {entry.kod_1, entry.zalega_1},
                                                {entry.kod_2, entry.zalega_2},
                                                {entry.kod_3, entry.zalega_3},
                                                {entry.kod_4, entry.zalega_4}};
    for (int branch = 0; branch < std::ssize(branches); ++branch) {
        const auto& [code, overdue] = branches[branch];
        // Code 0 marks a branch without this client. With kod_2 = 17 and no arrears, the only
        // branch line is " - oddz.2 kod: 17".
        if (code == 0) continue;
        text += " - oddz." + str(branch) + " kod: " + str(code);
        if (!overdue.is_zero()) text += "  zalega: " + overdue.text(2) + " zł";
        text += "\r";
    }
    return text;
}

Refusal already_registered() {
    return Refusal("Masz już kontrahenta o takim NIP-ie w kartotece...", "Przycisk odmawia współpracy", 4s);
}

}  // namespace vuk::registers
