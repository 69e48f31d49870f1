// Audit stamps: when and by whom a row was entered, last changed and deleted. Each function fills those of the stamp's
// fields that the row's table has.
#pragma once

#include "lib/context.h"

namespace vuk {

/// Fills `time_`, `data_`, `godz_`, `stamp_`, `user_` and `prac_` followed by `ending`.
void stamp(const db::TableDef& table, db::Row& row, const QString& ending, const User& user, DateTime moment);

/// `time_rej`, `user_rej` and their like. An empty `moment` means now, here and below.
template <db::RowStruct R>
void stamp_new(const Context& ctx, R& row, DateTime moment = {}) {
    stamp(R::definition(), row, "rej", ctx.user, moment.empty() ? ctx.now() : moment);
}

/// `time_upd`, `user_upd` and their like.
template <db::RowStruct R>
void stamp_changed(const Context& ctx, R& row, DateTime moment = {}) {
    stamp(R::definition(), row, "upd", ctx.user, moment.empty() ? ctx.now() : moment);
}

/// `time_del`, `user_del` and `prac_del`.
template <db::RowStruct R>
void stamp_deleted(const Context& ctx, R& row, DateTime moment = {}) {
    stamp(R::definition(), row, "del", ctx.user, moment.empty() ? ctx.now() : moment);
}

}  // namespace vuk
