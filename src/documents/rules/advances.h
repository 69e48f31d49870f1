// The advances that a sale can settle. They stand in the warehouse program's payment register.
#pragma once

#include "documents/rules/sale.h"
#include "schema/hox/wplaty.h"

namespace vuk::documents {

/// `wplaty.status`
namespace AdvanceStatus {
inline const QString Announced = "BLK";  ///< no advance invoice yet
inline const QString Ready = "NEW";
inline const QString Settled = "OLD";
inline const QString Returned = "ZWR";
}  // namespace AdvanceStatus

enum class AdvanceChoice { Undecided = -1, Keep = 0, Settle = 1 };

struct Advance {
    hox::Wplaty payment;
    /// In the document's currency; nothing when that takes an exchange rate which is missing.
    std::optional<Decimal> converted;
    AdvanceChoice choice = AdvanceChoice::Keep;

    bool is_ready() const { return payment.status == AdvanceStatus::Ready; }
    /// The advance invoice's number, right-aligned in six places.
    QString number() const;
    /// In its own currency, and that currency's label.
    Decimal amount() const;
    QString currency_label() const;
    /// The party's code and the payment's text.
    QString description() const;
    int vat_rate() const;
};

/// The sums of the advances that are to be settled.
struct AdvanceSums {
    static constexpr int no_rate = -9;
    static constexpr int mixed_rates = 999;

    Decimal total;        ///< `pole_zaliczki`
    Decimal vat;          ///< `pole_vat`
    QString description;  ///< `pole_op`
    int rate = no_rate;   ///< `pole_proc`: their common VAT rate
};

class Advances {
public:
    static constexpr int most_listed = 9;

    Advances() = default;
    /// The open advances of the buyer and the payers. Only invoices and receipts have any.
    Advances(const Context& ctx, const SaleRequest& request, const QString& document_currency);

    const std::vector<Advance>& rows() const { return rows_; }
    /// Refuses an advance whose value in the document's currency is not known.
    void choose(int row, bool settle);
    bool all_decided() const;
    AdvanceSums sums() const;

    /// Marks the chosen ones as settled by `document`. Refuses when one is no longer as it was listed.
    void settle(db::Tx& tx, const Faktury& document) const;

private:
    std::vector<Advance> rows_;
};

}  // namespace vuk::documents
