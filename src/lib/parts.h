// Look-ups in the warehouse's price list: a part's name, its substitutes, and the components of a kit.
#pragma once

#include <vector>

#include "lib/context.h"
#include "lib/warehouse.h"

namespace vuk {

/// The name of the part with this index or, failing that, with this code as written or in capitals; "" when the price
/// list has neither.
QString pok_zn(const Warehouse& warehouse, int index, const QString& part_code);

struct Substitute {
    QString kod_prod;
    /// From the price list. A code that it lacks has index and record 0, and the supplier of the substitution.
    int indeks = 0;
    QString nazwa;
    int dostawca = 0;
    db::RecNo rekord = 0;
    /// The purchase price noted with the substitution.
    Decimal cenaz;
    /// 0 for a direct substitute, 1 for a substitute of one, and so on.
    int lev = 0;
};

// Both lists go depth first and hold each code once. The part itself is listed only when a chain leads back to it.

/// The goods picker's tree of substitutes, down to level 10, with codes compared as they are written. A code that the
/// price list lacks is named "---".
std::vector<Substitute> get_in_z(const Warehouse& warehouse, const QString& part_code);
/// Every substitute within 100 steps, with codes compared in capitals. A code that the price list lacks has no name.
std::vector<Substitute> dod_zam(const Warehouse& warehouse, const QString& part_code);

struct KitComponent {
    int licz_porz = 0;
    int indeks = 0;
    QString kod_prod;
    QString nazwa;
    QString jedn_miary;
    /// In one kit, and in all the kits ordered.
    Decimal ilosc_jedn;
    Decimal ilosc;
    /// "9999" and the index; with a barcode, also the check digit.
    QString kod;
    QString bars;
    Path pic_name;
};

enum class Barcodes { No, Yes };
/// Adds the components of `kits` kits to `k_tch`, numbered from 1. With barcodes, every row of `k_tch` gets its EAN-13
/// code and pattern, and its picture in the folder "doks"; a row whose code cannot become one keeps it.
void def_k_tch(const Context& ctx, const Warehouse& warehouse, std::vector<KitComponent>& k_tch, int kit_index,
               Decimal kits, Barcodes barcodes = Barcodes::Yes);

}  // namespace vuk
