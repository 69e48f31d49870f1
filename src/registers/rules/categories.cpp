/*
 * Classification data for parties, vehicles and work orders: lookups narrow first by kind and then
 * by code, and saving relies on that same lookup to choose between changing a row and inserting
 * one.
 */
#include "registers/rules/categories.h"

namespace vuk::registers {

db::Query<Kategor> categories_of(const Context& ctx, const QString& kind) {
    return ctx.table<Kategor>().match(Kategor::by::kategor, {kind});
}

std::optional<Kategor> find_category(const Context& ctx, const QString& kind, int code) {
    return categories_of(ctx, kind).where(&Kategor::kod, code).first();
}

bool may_edit_categories(const Context& ctx) { return ctx.user.has_any({Right::Dispatcher, Right::Administrator}); }

Kategor save_category(Context& ctx, const Kategor& typed) {
    return ctx.write([&](db::Tx& tx) {
        if (const auto stored = find_category(ctx, typed.rodzaj, typed.kod)) {
            // A stored row changes only in its description; kind and code are what identified it.
            return tx.change(*stored, [&](Kategor& row) { row.opis = typed.opis; });
        }
        return tx.insert(ctx.table<Kategor>(), typed);
    });
}

std::vector<Deks> order_categories_allowing(const Context& ctx, const QString& order_type) {
    // An order without a type gets an empty list, and the containment test is not asked about an
    // empty text.
    if (order_type.isEmpty()) return {};
    return ctx.table<Deks>().where(db::col(&Deks::typy_zl).contains(order_type)).order_by(Deks::by::deks).all();
}

}  // namespace vuk::registers
