/*
 * Keeps an order marked with its user while it is edited or closed, and takes the mark off when
 * the owning object goes. Marking checks and writes in one transaction; releasing compares the
 * stored mark with the one it holds.
 */
#include "orders/rules/edit_mark.h"

#include <utility>

#include "orders/rules/order.h"
#include "platform/base/failure.h"
#include "platform/base/text.h"

namespace vuk::orders {

namespace {

/// Throws what `refusal(open)` gives when the order cannot be had.
template <class MakeRefusal>
Zlecenia mark_order(Context& ctx, int number, MakeRefusal refusal) {
    return ctx.write([&](db::Tx& tx) {
        // Looked up inside the write, so that the check and the mark belong together. A missing
        // order passes false to `refusal`, an order under edit true.
        const std::optional<Zlecenia> order = find_open_order(ctx, number);
        if (!order || is_being_edited(*order)) throw refusal(order.has_value());
        return tx.change(*order, [&](Zlecenia& row) { row.edycja = ctx.user.has_user; });
    });
}

}  // namespace

EditMark EditMark::for_editing(Context& ctx, int number) {
    const auto refusal = [&](bool) {
        return Refusal("Nie mogę edytować tego zlecenia... (numer: " + str(number) + ")", "Spróbuj za chwilę...", 4s);
    };
    return {ctx, mark_order(ctx, number, refusal)};
}

EditMark EditMark::for_closing(Context& ctx, int number) {
    const auto refusal = [](bool open) {
        const QString reason = open ? "ktoś edytuje to zlecenie" : "zlecenie nie jest aktywne";
        return Refusal("Nie mogę zamknąć tego zlecenia...", "Nic z tego, " + reason, 4s);
    };
    return {ctx, mark_order(ctx, number, refusal)};
}

// Checks and writes nothing: the order is taken with the mark it already carries.
EditMark EditMark::of_new_order(Context& ctx, const Zlecenia& order) { return {ctx, order}; }

// The source loses its context, so its destructor releases nothing and the mark has one owner.
EditMark::EditMark(EditMark&& other) noexcept
    : ctx_(std::exchange(other.ctx_, nullptr)), order_(std::move(other.order_)) {}

EditMark::~EditMark() {
    try {
        release();
    } catch (const Failure&) {
        // The mark stays, as after a power cut, and the board shows whose it is.
    }
}

void EditMark::release() {
    if (!ctx_) return;
    ctx_->write([&](db::Tx& tx) {
        tx.change(order_, [&](Zlecenia& row) {
            // A mark that has changed since belongs to someone else and is left alone.
            if (row.edycja == order_.edycja) row.edycja.clear();
        });
    });
    // Reached only after a successful write. A second call then does nothing, while a failed one
    // can be repeated.
    ctx_ = nullptr;
}

bool is_being_edited(const Zlecenia& order) { return !is_blank(order.edycja); }

// Unlike `release`, this clears the mark whoever set it.
void clear_edit_mark(Context& ctx, const Zlecenia& order) {
    ctx.write([&](db::Tx& tx) { tx.change(order, [](Zlecenia& row) { row.edycja.clear(); }); });
}

}  // namespace vuk::orders
