/*
 * Maintains the catalogue of operations and the price of each operation for each model type. A
 * pricing row holds either hours, valued at an hourly rate when read, or a fixed amount;
 * save_pricing enforces that choice and pricing_of depends on it. Pricing rows refer to operations
 * and model types by trimmed code, so the deletions here remove them along with what they refer
 * to.
 */
#include "dealer/rules/operations.h"

#include "lib/vat.h"
#include "platform/base/text.h"
#include "schema/vuk/jednost.h"

namespace vuk::dealer {

namespace {

// Matching on the operation alone, the first part of the key, covers its rows for all model types.
db::Query<Jednost> pricing_rows(const Context& ctx, const QString& operation) {
    return ctx.table<Jednost>().match(Jednost::by::jednost, {operation.trimmed()});
}

}  // namespace

Decimal default_max_discount(const QString& kind) { return kind == operation_kind::discount ? 0_d : 100_d; }

db::Query<Operacje> operations(const Context& ctx, bool by_text) {
    return ctx.table<Operacje>().order_by(by_text ? Operacje::by::oper2 : Operacje::by::oper1);
}

std::optional<Operacje> find_operation(const Context& ctx, const QString& code) {
    return ctx.table<Operacje>().match(Operacje::by::oper1, {code.trimmed().toUpper()}).first();
}

// Codes take precedence over descriptions. The flag in the result tells that the description index
// was used, and it is set even when nothing was found there.
Found search_operation(const Context& ctx, const QString& typed) {
    const QString key = typed.trimmed().toUpper();
    if (auto by_code = ctx.table<Operacje>().seek(Operacje::by::oper1, {key}).first()) return {by_code, false};
    return {ctx.table<Operacje>().seek(Operacje::by::oper2, {key}).first(), true};
}

// The length check matters because contains would also accept an empty string or several
// neighbouring characters of the list. When neither the code nor the fallback is valid, "0" is
// used.
QString valid_rate_code(const QString& code, const QString& fallback) {
    const auto valid = [](const QString& c) { return c.size() == 1 && QString(lista_stawek).contains(c); };
    if (valid(code)) return code;
    return valid(fallback) ? fallback : QString("0");
}

std::vector<ModelPricing> pricing_of(const Context& ctx, const QString& operation, const QString& default_rate) {
    std::vector<ModelPricing> list;
    const auto types = ctx.table<TypyMdl>().order_by(TypyMdl::by::typy_mdl);
    // Without a single model type that has a code there is nothing to price, and the list stays
    // empty.
    if (!types.where(db::col(&TypyMdl::kod) != "").exists()) return list;
    for (const TypyMdl& type : types.all()) {
        ModelPricing shown{.type = type};
        const auto row =
            ctx.table<Jednost>().match(Jednost::by::jednost, {operation.trimmed(), type.kod.trimmed()}).first();
        // A type without a pricing row, or a blank operation, still gets its line, with no stored
        // values filled in.
        if (row && !operation.trimmed().isEmpty()) {
            shown.hours = row->jednostki;
            shown.rate_code = row->stawka;
            shown.amount = row->kwota;
            // A fixed amount wins over the hours. Otherwise the net price is computed: 1.5 hours
            // at a rate of 100 give 150.00. The default rate stands in for an invalid code in this
            // calculation, while rate_code shows what is stored.
            if (shown.amount.is_zero())
                shown.amount =
                    (row->jednostki * ctx.settings.wskc.rate(valid_rate_code(row->stawka, default_rate))).round(2);
        }
        shown.gross = gross_of(shown.amount, ctx.glob_vat_a);
        list.push_back(shown);
    }
    return list;
}

Operacje add_operation(Context& ctx, const Operacje& draft) {
    return ctx.write([&](db::Tx& tx) {
        // A blank code matches no stored one, so an operation without a code is stored as it stands.
        if (!draft.kod.trimmed().isEmpty() && find_operation(ctx, draft.kod))
            throw nothing_doing("Operacja o takim kodzie już istnieje...").at("pole_kod");
        Operacje row = draft;
        row.kod = draft.kod.trimmed();
        return tx.insert(ctx.table<Operacje>(), row);
    });
}

// The draft's code selects the operation to change, so a code cannot be renamed here: a different
// one would address another operation or be refused.
Operacje correct_operation(Context& ctx, const Operacje& draft) {
    return ctx.write([&](db::Tx& tx) {
        const auto stored = find_operation(ctx, draft.kod);
        if (!stored) throw nothing_doing("Tej operacji już nie ma w katalogu...");
        return tx.change(*stored, [&](Operacje& row) {
            row.opis_1 = draft.opis_1;
            row.opis_2 = draft.opis_2;
            row.status = draft.status;
            row.max_rab = draft.max_rab;
            row.stawka_m = draft.stawka_m;
        });
    });
}

void delete_operation(Context& ctx, const Operacje& operation) {
    ctx.write([&](db::Tx& tx) {
        tx.remove(operation);
        // Pricing left behind would attach itself to a later operation entered under the same
        // code.
        tx.remove_all(pricing_rows(ctx, operation.kod));
    });
}

void save_pricing(Context& ctx, const QString& operation, const QString& model_type, Decimal hours,
                  const QString& rate_code, Decimal amount) {
    ctx.write([&](db::Tx& tx) {
        auto row =
            ctx.table<Jednost>().match(Jednost::by::jednost, {operation.trimmed(), model_type.trimmed()}).first();
        if (!row) {
            Jednost added;
            added.operacja = operation.trimmed();
            added.model_typ = model_type.trimmed();
            row = tx.insert(ctx.table<Jednost>(), added);
        }
        tx.change(*row, [&](Jednost& stored) {
            stored.jednostki = hours;
            stored.stawka = rate_code;
            // Hours and a fixed amount exclude each other: 1.5 hours with an amount of 200 store 0
            // as the amount, so that pricing_of works from the hours, while 0 hours store the 200.
            stored.kwota = hours.is_zero() ? amount : 0_d;
        });
    });
}

void delete_model_type_priced(Context& ctx, const QString& model_type) {
    ctx.write([&](db::Tx& tx) {
        // The pricing index starts with the operation, so rows of one model type across all
        // operations are selected by the field instead.
        tx.remove_all(ctx.table<Jednost>().where(&Jednost::model_typ, model_type.trimmed()));
        tx.remove_all(ctx.table<TypyMdl>().match(TypyMdl::by::typy_mdl, {model_type.trimmed()}));
    });
}

}  // namespace vuk::dealer
