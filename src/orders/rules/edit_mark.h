// The edit mark `edycja`: the one lock that keeps two workstations out of the same order. It holds the user's login
// code, and it outlives a workstation that dies; the board can then clear it by hand.
#pragma once

#include "lib/context.h"
#include "schema/vuk/zlecenia.h"

namespace vuk::orders {

/// Holds the mark of one order until it is released or destroyed.
class EditMark {
public:
    /// Each tests and sets the mark in one step, and throws its screen's Refusal when the order is missing, not open
    /// or marked already, even by the same user.
    static EditMark for_editing(Context& ctx, int number);
    static EditMark for_closing(Context& ctx, int number);
    /// Takes charge of the mark with which the caller has just stored a new order.
    static EditMark of_new_order(Context& ctx, const Zlecenia& order);

    EditMark(EditMark&& other) noexcept;
    EditMark& operator=(EditMark&&) = delete;
    /// Releases the mark, but can report no failure: call `release` on the ordinary ways out.
    ~EditMark();

    /// The order as it was when the mark was taken.
    const Zlecenia& order() const { return order_; }

    /// Clears the mark, unless it was cleared by hand meanwhile and is now someone else's. A second call does nothing.
    void release();

private:
    EditMark(Context& ctx, Zlecenia order) : ctx_(&ctx), order_(std::move(order)) {}

    /// Null once released.
    Context* ctx_;
    Zlecenia order_;
};

bool is_being_edited(const Zlecenia& order);
/// Clears the mark, whoever holds it.
void clear_edit_mark(Context& ctx, const Zlecenia& order);

}  // namespace vuk::orders
