/*
 * Finds, drafts and stores contract categories in a table of the warehouse database. A draft takes
 * the typed fields of a model and adds a number and today's date. Saving a new category inserts
 * such a draft first and then edits it exactly as it would an existing row, all in one
 * transaction.
 */
#include "documents/rules/view/contract_categories.h"

#include "lib/numbers.h"
#include "lib/parties.h"
#include "lib/warehouse.h"
#include "platform/base/text.h"

namespace vuk::documents {

using hox::Kontrakt;

namespace {

void copy_typed(const Kontrakt& from, Kontrakt& to) {
    to.kontr_kat = from.kontr_kat;
    to.kontr_opis = from.kontr_opis;
    to.kontrahent = from.kontrahent;
    to.nasz_kod = from.nasz_kod;
    to.konto_k = from.konto_k;
}

}  // namespace

ContractCategories::ContractCategories(Context& ctx) : ctx_(ctx), table_(require_warehouse(ctx).table<Kontrakt>()) {}

std::optional<Kontrakt> ContractCategories::search(const QString& code_start) const {
    return table_.seek(Kontrakt::by::kontrakt2, {code_start.trimmed()}).first();
}

QString ContractCategories::client_name(int code) const {
    const auto client = find_client(ctx_, code);
    return client ? client->nazwa : "nieznany";
}

Kontrakt ContractCategories::blank_like(const Kontrakt& model) const {
    Kontrakt category;
    copy_typed(model, category);
    category.kontr_nr = peek_number(table_, &Kontrakt::kontr_nr);
    category.kontr_dt = ctx_.today();
    return category;
}

Kontrakt ContractCategories::save(const Kontrakt& typed) {
    const auto refuse = [](const QString& why) { throw Refusal(why, "Nic z tego...", 4s).at("pole_kat"); };
    // Trailing blanks are dropped before the test, so "AB " passes as "AB", while " AB" and "A B"
    // are refused.
    const QString code = rtrim(typed.kontr_kat);
    if (code.isEmpty() || code.contains(u' ')) refuse("Kod kategorii nie może być pusty ani zawierać spacji...");
    return ctx_.write([&](db::Tx& tx) {
        // The row being edited is left out, or saving it under its own code would be refused as a
        // duplicate.
        if (table_.match(Kontrakt::by::kontrakt2, {code}).where(db::Column::recno() != typed.recno).exists())
            refuse("Kod kategorii powinien być unikatowy, podaj lepszy...");
        // A new row gets its number here, inside the transaction, so it may differ from the one
        // shown before. The edit leaves number and date alone.
        return tx.change(typed.recno != 0 ? typed : tx.insert(table_, blank_like(typed)), [&](Kontrakt& row) {
            copy_typed(typed, row);
            row.ktr_opis = client_name(typed.kontrahent);
        });
    });
}

}  // namespace vuk::documents
