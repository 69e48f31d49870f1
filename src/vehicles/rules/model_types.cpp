/*
 * Looks up, searches, saves and deletes the entries of the model type list. The code identifies an
 * entry: save_model_type() looks for the one to overwrite through find_model_type(), so saving a
 * draft under a changed code leaves the old entry in place.
 */
#include "vehicles/rules/model_types.h"

namespace vuk::vehicles {

db::Query<TypyMdl> model_types(const Context& ctx) { return ctx.table<TypyMdl>().order_by(TypyMdl::by::typy_mdl); }

std::optional<TypyMdl> find_model_type(const Context& ctx, const QString& code) {
    return ctx.table<TypyMdl>().match(TypyMdl::by::typy_mdl, {code.trimmed()}).first();
}

std::optional<TypyMdl> search_model_type(const Context& ctx, const QString& typed) {
    return ctx.table<TypyMdl>().seek(TypyMdl::by::typy_mdl, {typed.trimmed().toUpper()}).first();
}

void ensure_base_model_type(Context& ctx) {
    // Rows with an empty code do not count, so a list holding only those still gets its base type.
    if (model_types(ctx).where(db::col(&TypyMdl::kod) != "").exists()) return;
    TypyMdl base;
    base.kod = "999999";
    base.opis = "Model bazowy";
    save_model_type(ctx, base);
}

TypyMdl save_model_type(Context& ctx, const TypyMdl& draft) {
    return ctx.write([&](db::Tx& tx) {
        auto stored = find_model_type(ctx, draft.kod);
        // A blank row comes first, so that new and existing types are filled by the same change.
        if (!stored) stored = tx.insert(ctx.table<TypyMdl>(), {});
        return tx.change(*stored, [&](TypyMdl& type) {
            type.kod = draft.kod.trimmed();
            type.opis = draft.opis;
            type.model = draft.model;
            type.wersja = draft.wersja;
            type.paliwo = draft.paliwo;
            type.pojemnosc = draft.pojemnosc;
            type.stawka = draft.stawka;
            type.kod_silnik = draft.kod_silnik;
        });
    });
}

void delete_model_type(Context& ctx, const TypyMdl& type) {
    ctx.write([&](db::Tx& tx) { tx.remove(type); });
}

QString model_rate_code(const QString& code) {
    // The length is tested because contains() also accepts an empty string and longer runs of the
    // list.
    return code.size() == 1 && (QString(lista_stawek) + "S").contains(code) ? code : QString();
}

}  // namespace vuk::vehicles
