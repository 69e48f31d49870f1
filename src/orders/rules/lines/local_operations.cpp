/*
 * Looks operations up by the start of a code or description, or by text found inside them, and
 * copies an operation with its valuation for one model type into an editable entry and back.
 * Saving normalises the code, then writes the operation row and the valuation row in one
 * transaction. For both rows, the copy read inside that transaction decides whether the result is
 * inserted or saved over it.
 */
#include "orders/rules/lines/local_operations.h"

#include "lib/texts.h"
#include "platform/base/text.h"
#include "schema/vuk/jednost.h"

namespace vuk::orders {

namespace {

constexpr int rows_per_read = 200;

QString key_of(const QString& text) { return text.trimmed().toUpper(); }

Jednost valuation_of(const Context& ctx, const QString& code, const QString& model_type) {
    return ctx.table<Jednost>().match(Jednost::by::jednost, {code, model_type}).first_or_blank();
}

// A recno of 0 marks a blank row that was not found in the table, so it is inserted; any other is
// saved against its stored state.
template <class Row>
void put(const Context& ctx, db::Tx& tx, const Row& stored, const Row& edited) {
    stored.recno == 0 ? tx.insert(ctx.table<Row>(), edited) : tx.save(stored, edited);
}

}  // namespace

std::optional<Operacje> operation_by_code_start(const Context& ctx, const QString& text) {
    return ctx.table<Operacje>().seek(Operacje::by::oper1, {key_of(text)}).first();
}

std::optional<Operacje> operation_by_description_start(const Context& ctx, const QString& text) {
    return ctx.table<Operacje>().seek(Operacje::by::oper2, {key_of(text)}).first();
}

// Reads the rows in batches and resumes after the last row of each, so a long catalogue is not
// loaded whole. A blank text is contained in anything and so gives the first row.
std::optional<Operacje> operation_containing(const db::Query<Operacje>& rows, const QString& text) {
    const QString key = key_of(without_polish_letters(text));
    for (auto batch = rows.limit(rows_per_read).all(); !batch.empty();
         batch = rows.after(batch.back()).limit(rows_per_read).all()) {
        for (const Operacje& row : batch) {
            if (without_polish_letters(row.opis_1.trimmed() + row.opis_2.trimmed() + row.kod).contains(key)) return row;
        }
    }
    return std::nullopt;
}

bool is_free_operation_code(const Context& ctx, const QString& code) {
    return !is_blank(code) && !operation_by_code_start(ctx, code);
}

OperationEntry operation_entry(const Context& ctx, const Operacje& operation, const QString& model_type) {
    OperationEntry entry;
    entry.kod = operation.kod;
    entry.opis_1 = operation.opis_1;
    entry.opis_2 = operation.opis_2;
    // A blank status leaves the entry's default, labour.
    if (!is_blank(operation.status)) entry.status = operation.status;
    entry.max_rab = operation.max_rab;
    entry.stawka_m = operation.stawka_m;
    // Without a valuation for this model type the entry keeps no hours, no amount and rate "0".
    if (const Jednost valuation = valuation_of(ctx, operation.kod, model_type); valuation.recno != 0) {
        entry.jednostki = valuation.jednostki;
        entry.stawka = valuation.stawka;
        entry.kwota = valuation.kwota;
    }
    return entry;
}

QString save_operation_entry(Context& ctx, const OperationEntry& entry, const QString& model_type) {
    // The cut to the column's width comes first, so the lookups below use the code exactly as it
    // will be stored.
    const QString code = key_of(entry.kod.left(db::field_of(&Operacje::kod).width));
    if (code.isEmpty()) throw Refusal("Podaj kod operacji...").at("pole_kod");
    ctx.write([&](db::Tx& tx) {
        const Operacje stored = catalogue_operation(ctx, code);
        Operacje operation = stored;
        if (stored.recno == 0) operation.kod = code;
        operation.opis_1 = entry.opis_1;
        operation.opis_2 = entry.opis_2;
        operation.status = entry.status;
        operation.max_rab = entry.status == LineKind::Correction ? Decimal() : entry.max_rab;
        operation.stawka_m = entry.stawka_m;
        put(ctx, tx, stored, operation);

        const Jednost valued = valuation_of(ctx, code, model_type);
        Jednost valuation = valued;
        valuation.operacja = code;
        valuation.model_typ = model_type;
        valuation.jednostki = entry.jednostki;
        valuation.stawka = entry.stawka;
        // Hours win over an amount: 1.5 hours with 200 stores an amount of 0, while 0 hours with
        // 200 stores 200.
        valuation.kwota = entry.jednostki.is_zero() ? entry.kwota : Decimal();
        put(ctx, tx, valued, valuation);
    });
    return code;
}

}  // namespace vuk::orders
