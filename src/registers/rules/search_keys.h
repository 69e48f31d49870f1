// The table `klucze`, which leads from a contact person's e-mail address or telephone number to his firm.
#pragma once

#include "lib/context.h"
#include "schema/vuk/klucze.h"
#include "schema/vuk/kontakty.h"

namespace vuk::registers {

/// Adds those of the person's keys that his owner lacks. Keys are never taken away.
void add_search_keys(const Context& ctx, db::Tx& tx, const Kontakty& person, DateTime moment);

/// Adds the missing keys of all contact persons of clients and suppliers, in many short transactions.
void build_search_keys(Context& ctx);

/// The rows with exactly this key, by kind and owner. A telephone number's key is its `trans_9`.
db::Query<Klucze> key_holders(const Context& ctx, const QString& key);

}  // namespace vuk::registers
