// A parts line while it is being entered or corrected, with the stock that it draws on.
#pragma once

#include "hox/rules/goods_search.h"
#include "orders/rules/lines/part_pricing.h"
#include "orders/rules/lines/slot_choice.h"

namespace vuk::orders {

/// Its values are there to be read. One that has a setter is changed only through it, because others follow from it.
/// The stock is as it was when the part was looked up; saving reads it again.
class PartsDraft {
public:
    /// Reads the warehouse's settings afresh. There is no store until `open`.
    PartsDraft(Context& ctx, PartsLineRequest request);

    /// Blank while no part is chosen.
    hox::Cennik item;
    hox::BranchStock branches;
    PartPricing prices;
    Decimal quantity, reservation, to_order;
    int line_number = 0;
    QString damage_code;
    bool provisional = false;
    /// How the warehouse is to order what is missing: "S", "P" or "E".
    QString order_kind = "S";

    const PartsLineRequest& request() const { return request_; }
    bool is_new() const { return request_.line == 0; }
    /// The line that is being corrected, or a blank one.
    const Rezerw& stored() const { return stored_; }
    const SlotOffers& offers() const { return offers_; }
    const std::optional<Store>& store() const { return store_; }
    /// 0 for a corrected line whose store is in no slot.
    int slot() const { return slot_; }

    QString title() const;
    QString store_caption() const;
    /// The branches' stock and the item's notes.
    QString notes() const;
    QString shelf() const { return stock_ ? stock_->lokal : QString(); }
    /// Both are -999999 when the store does not carry the part.
    Decimal book_stock() const;
    Decimal available_stock() const;
    bool takes_quantity() const { return book_stock() >= 0; }
    bool can_save() const;

    /// Opens the line's own store, or for a new line the current one. After a Refusal nothing can be saved.
    void open();
    /// The part is looked up again there. A Refusal leaves everything in the former store.
    void switch_store(int slot);
    /// A kit, like index 0, leaves the line without a part.
    void set_item(int index);

    /// Proposes to reserve as much as is free, except on a cost estimate.
    void set_quantity(Decimal wanted);
    void set_reservation(Decimal reserved);
    void set_provisional(bool waits);

    /// Writes the line and charges the stock in one transaction. True when it also went into the demand log.
    bool save();

private:
    bool is_estimate() const { return request_.order_type == OrderType::Estimate; }
    Decimal free_quantity() const;
    void load();
    void look_up(const hox::Cennik& found);
    void count_shortage();
    void fill(db::Tx& tx, Rezerw& line) const;

    Context& ctx_;
    PartsLineRequest request_;
    Rezerw stored_;
    SlotOffers offers_;
    int slot_ = 0;
    std::optional<Store> store_;
    std::optional<mag::Magazyn> stock_;
    /// The user has chosen another store since the form opened.
    bool switched_ = false;
};

}  // namespace vuk::orders
