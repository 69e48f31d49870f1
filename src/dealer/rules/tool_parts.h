// The parts that the maker's parts catalogue lists for a VIN: reading its answer, finding each part in the warehouse's
// price list (where a missing one is added), pricing it for the order's buyer, and saving the parts as the order's
// lines with their stock reserved.
#pragma once

#include "lib/context.h"
#include "lib/warehouse.h"

namespace vuk::dealer {

enum class StockCover { Whole, Part, None };

struct ToolPart {
    QString kod;  ///< the answer's flag followed by the part number
    QString nazwa;
    Decimal ilosc;
    QString info1, info2, info3;

    // What the warehouse says of it.
    int indeks = 0;
    QString uzup;
    QString jedn_miary;
    int vat = 0;
    Decimal stan, stan_dp;
    Decimal cenas;  ///< the price of the chosen kind
    Decimal cenaz;  ///< the unit cost
    Decimal kwota;
    Decimal cen_z;  ///< in the external price list; 0 when the part is not there
    Decimal cen_d;  ///< the item's currency price
    QString waluta;

    QString flaga() const { return kod.left(1); }
    QString kod_prod() const { return kod.mid(1); }
    /// What the store lacks for the quantity.
    Decimal to_order() const;
    StockCover cover() const;
};

/// The answer's lines after its heading, one part on each, with columns separated by "|".
std::vector<ToolPart> read_parts_answer(const QString& text);

struct PartsTotals {
    Decimal net;
    /// A negative VAT code (exempt, not subject) counts as 0 %.
    Decimal gross;
};
PartsTotals totals_of(const std::vector<ToolPart>& parts);

/// The external price list's currency in the store's warehouse, and its rate of today.
struct ExternalCurrency {
    QString currency;
    Decimal rate;
};
ExternalCurrency external_currency(Context& ctx, const Store& store);

/// Finds each part in the price list, adding an item with its currency price and an empty stock row where the list
/// lacks one, and prices it in `kind` for `buyer`. What it adds stays, whatever the user does next.
void match_parts(Context& ctx, const Store& store, const QString& kind, int buyer, std::vector<ToolPart>& parts);

struct PartsOrder {
    int vehicle = 0;
    int order = 0;
    int buyer = 0;
    /// "K", a cost estimate, reserves nothing.
    QString order_type;
    QString price_kind;
    /// "S", "P" or "E".
    QString stat_zam = "S";
    bool provisional = false;
    QString damage_code;
    Decimal exchange_rate;
};
/// Appends a parts line for every part with a quantity and reserves what the store has free, all in one write.
/// Gives the number of lines.
int save_parts(Context& ctx, const Store& store, const PartsOrder& order, const std::vector<ToolPart>& parts);

/// A part as a warehouse document of the calling program takes it into its own list of lines.
struct HandedPart {
    int indeks = 0;
    QString kod_prod;  ///< as the answer wrote it
    QString nazwa;
    Decimal ilosc;
    Decimal cenaz;  ///< the unit cost
    Decimal cenas;  ///< the retail price
    Decimal cenar;  ///< the price of the chosen kind
    /// The program's usual rate, whatever the item's own.
    int vat = 0;
    // A parts order ("ZMO") takes these as well; an invoice leaves them empty.
    QString flaga;
    QString priorytet;
    QString stat_zam;
};
/// In place of `save_parts`, for the warehouse program's parts order ("ZMO") or invoice ("FV"): appends every part
/// with a quantity, priced as a parts line would be, to that document's list. No line is written and nothing is
/// reserved. Gives the number of parts.
int hand_parts_over(Context& ctx, const Store& store, const PartsOrder& order, const QString& system,
                    const std::vector<ToolPart>& parts, std::vector<HandedPart>& list);

/// Whether the order has a line of this item already.
bool order_has_item(const Context& ctx, int vehicle, int order, int index);
/// Gives the item and the part its new name.
void rename_item(Context& ctx, const Store& store, ToolPart& part, const QString& name);

/// The list as a text for the user's editor: one line a part, then the totals.
QString parts_listing(const std::vector<ToolPart>& parts);

}  // namespace vuk::dealer
