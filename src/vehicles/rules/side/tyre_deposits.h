// Tyres and wheels that clients leave in store. The table is the warehouse program's; a deposit is no item of stock.
#pragma once

#include <array>

#include "lib/context.h"
#include "schema/hox/depozyty.h"
#include "schema/vuk/main.h"

namespace vuk::vehicles {

using Deposit = hox::Depozyty;

namespace DepositStatus {
inline const QString Provisional = "0";
inline const QString InStore = "A";
inline const QString Returned = "Z";
inline const QString Deleted = "S";
}  // namespace DepositStatus

QString deposit_status_text(const QString& status);

struct TyreLine {
    QString tyre;
    /// "S" steel, "A" alloy, "-" none.
    QString rim = "-";
    /// In millimetres.
    int tread = 0;
};
using TyreLines = std::array<TyreLine, 5>;

TyreLines tyre_lines(const Deposit& deposit);
QString next_rim(const QString& rim);

/// Those with the card's VIN or number and those of its owner, oldest first. A blank VIN and a 0 match nothing.
std::vector<Deposit> deposits_of(const Context& ctx, const Main& card);
/// Who took it in, and then who returned, deleted or moved it, a line each. For a new one, who is entering it.
QString deposit_stamps(const Context& ctx, const Deposit& deposit);

/// What a new entry starts from.
Deposit blank_deposit(const Context& ctx, const Main& card);
/// Stores it as a provisional intake. Refuses a client who is not in the register.
Deposit register_deposit(Context& ctx, Deposit entry, const TyreLines& tyres);

/// These three are false, and write nothing, when the stored row is gone or its status is no longer the one required.
bool confirm_deposit(Context& ctx, const Deposit& deposit);
bool return_deposit(Context& ctx, const Deposit& deposit);
bool relocate_deposit(Context& ctx, const Deposit& deposit, const QString& location);

/// `dr_dpz`, and with `tyre_cards` a `dr_dpk` for each whole unit, each on a printer asked for anew.
void print_deposit(Context& ctx, const Deposit& deposit, bool tyre_cards);

/// What the list is narrowed to: at most two conditions.
class DepositFilter {
public:
    /// Adds the row's client as a condition; with two in force, removes them.
    void step_by_client(const Deposit& row);
    /// Shows only the row's status; with any condition in force, removes it.
    void toggle_status(const Deposit& row);
    bool empty() const { return !status_ && clients_.empty(); }
    bool lets_through(const Deposit& row) const;

private:
    std::optional<QString> status_;
    std::vector<int> clients_;
};

}  // namespace vuk::vehicles
