// The part of a document that falls to its second payer.
#pragma once

#include "platform/base/decimal.h"

namespace vuk::documents {

/// `faktury.typ_plat`
namespace ShareType {
inline constexpr int WholeVat = 0;
inline constexpr int HalfVat = 1;
inline constexpr int WholeVatAndOwn = 2;
inline constexpr int HalfVatAndOwn = 3;
inline constexpr int Own = 4;
}  // namespace ShareType

struct SecondPayerShare {
    int plt_typ = ShareType::WholeVat;
    /// The own contribution, as under an insurance policy.
    Decimal plt_kwt;

    bool has_own_contribution() const { return plt_typ != ShareType::WholeVat && plt_typ != ShareType::HalfVat; }

    /// What he pays of a document with this much VAT.
    Decimal amount(Decimal vat) const {
        const Decimal own = has_own_contribution() ? plt_kwt : Decimal();
        if (plt_typ == ShareType::WholeVat || plt_typ == ShareType::WholeVatAndOwn) return vat + own;
        if (plt_typ == ShareType::HalfVat || plt_typ == ShareType::HalfVatAndOwn) return (vat / 2).round(2) + own;
        return own;
    }
};

}  // namespace vuk::documents
