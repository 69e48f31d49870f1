/*
 * Lists, seeds, adds, corrects and archives the order categories, and keeps the boxes of an edited
 * category consistent. A form changes a CategoryDraft in memory, where ticking one box can clear
 * others. The draft then goes to add_category or correct_category, which copy the same set of
 * details into the row inside a write transaction.
 */
#include "settings/rules/order_categories.h"

namespace vuk::settings {

namespace {

constexpr char all_stations[] = "12345678";

/// The order types that one category may serve together with this one.
QString kindred_types(QChar order_type) {
    // P goes with S and G with C; B has no partner and comes back alone.
    for (const QString kindred : {"PS", "GC"}) {
        if (kindred.contains(order_type)) return kindred;
    }
    return order_type;
}

void take_details(Deks& category, const Deks& typed) {
    category.opis = typed.opis;
    category.typy_zl = typed.typy_zl;
    category.sys_kst = typed.sys_kst;
    category.gwr_aks = typed.gwr_aks;
    category.kod_rw = typed.kod_rw;
    // The cost mark has a meaning only beside a nonzero kod_rw, so with 0 it is stored empty
    // whatever the draft holds.
    category.to_koszt = typed.kod_rw != 0 ? typed.to_koszt : "";
    category.lista_sr = typed.lista_sr;
}

}  // namespace

db::Query<Deks> order_categories(const Context& ctx) { return ctx.table<Deks>().order_by(Deks::by::deks); }

void ensure_basic_categories(Context& ctx) {
    ctx.write([&](db::Tx& tx) {
        // Rows with code 0 do not count, so a list holding only those still gets the basic three.
        // The check shares the transaction with the inserts.
        if (order_categories(ctx).where(db::col(&Deks::kod) != 0).exists()) return;
        for (const auto& [code, types] : {std::pair(100, "PS"), {200, "GC"}, {300, "B"}}) {
            Deks category = CategoryDraft::blank().row;
            category.kod = code;
            category.opis = "SPRZEDAŻ PODSTAWOWA";
            category.typy_zl = types;
            tx.insert(ctx.table<Deks>(), category);
        }
    });
}

QString category_remarks(const Deks& category) {
    const QString archived = category.archiw == "T" ? "kat.archiwalna, " : "";
    // The first match wins: a row with gwr_aks "T" is described by its campaigns even if sys_kst
    // is set too.
    if (category.gwr_aks == "T") return archived + "akcje serwisowe";
    if (category.sys_kst == "JAQ") return archived + "koszty salonu";
    if (category.sys_kst == "VUK") return archived + "koszty serwisu";
    return archived;
}

CategoryDraft CategoryDraft::blank() {
    CategoryDraft draft;
    draft.row.lista_sr = all_stations;
    return draft;
}

void CategoryDraft::set_serves(QChar order_type, bool ticked) {
    QString types;
    for (const QChar type : QString("PSGCB")) {
        // Unticking leaves the other types alone, while ticking keeps only the kindred ones. With
        // "PS" stored, ticking G gives "G"; ticking C after that gives "GC", in the fixed order of
        // the loop.
        const bool stays = serves(type) && (!ticked || kindred_types(order_type).contains(type));
        if (type == order_type ? ticked : stays) {
            types += type;
        } else if (serves(type)) {
            if (type == u'B') row.sys_kst.clear();
            if (type == u'G' || type == u'C') row.gwr_aks.clear();
        }
    }
    // Assigned only after the loop, because serves() reads this field and must see the old types
    // throughout.
    row.typy_zl = types;
}

void CategoryDraft::set_settles_campaigns(bool ticked) {
    row.gwr_aks = ticked ? "T" : "";
    // Settling campaigns excludes service costs, but a sys_kst of "JAQ" stays.
    if (ticked && row.sys_kst == "VUK") row.sys_kst.clear();
}

Deks add_category(Context& ctx, const CategoryDraft& draft) {
    return ctx.write([&](db::Tx& tx) {
        if (ctx.table<Deks>().match(Deks::by::deks, {draft.row.kod}).exists()) {
            throw Refusal("Podałeś istniejący już kod kategorii, wymyśl jakiś inny...", "Nic z tego...", 4s)
                .at("kat_kod");
        }
        // Starts from an empty row, so only the code and the details are taken from the draft; an
        // archive mark in it is not carried over.
        Deks category;
        category.kod = draft.row.kod;
        take_details(category, draft.row);
        return tx.insert(ctx.table<Deks>(), category);
    });
}

Deks correct_category(Context& ctx, const CategoryDraft& draft) {
    // The code is not among the copied details, so a code altered in the draft has no effect here.
    return ctx.write(
        [&](db::Tx& tx) { return tx.change(draft.row, [&](Deks& category) { take_details(category, draft.row); }); });
}

void archive_category(Context& ctx, const Deks& category) {
    ctx.write([&](db::Tx& tx) { tx.change(category, [](Deks& stored) { stored.archiw = "T"; }); });
}

}  // namespace vuk::settings
