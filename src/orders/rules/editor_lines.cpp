/*
 * Prices an order's labour and parts lines and builds the two lists that show them. The reprice
 * functions write discounts and prices into the stored rows, each in one transaction; the list
 * functions read those rows back and pass each line through append, which keeps the totals.
 * billed_value is the one place that turns a line into its net, so both lists count hidden, cost
 * and collective lines alike. Parts also need their warehouse stores, which are opened per line
 * and may fail one by one.
 */
#include "orders/rules/editor_lines.h"

#include <algorithm>

#include "hox/rules/line_stores.h"
#include "hox/rules/price_list.h"
#include "lib/prices.h"
#include "platform/base/text.h"
#include "schema/vuk/nis_par.h"

namespace vuk::orders {

namespace {

/// The list shows a labour-time catalogue's code in the blanks of its stored width, between ">" and "<".
QString framed_at_full_width(const QString& code) {
    // Blanks fill a short code up to the width, so "A12" is shown as ">A12     <"; a longer code
    // is not cut.
    constexpr int code_width = 8;
    return ">" + code.leftJustified(code_width) + "<";
}

const QString reopen_editor = "Uruchom ponownie edycję zlecenia...";

bool is_outside_vat(const EditorTerms& terms) {
    return is_warranty(terms.order_type) || terms.order_type == OrderType::Internal;
}

// `taxed_at` is passed apart from `line.vat` because a part may show one rate and be summed under
// another. The line's value must be final by now, since the net is worked out here and never
// again.
void append(LineList& list, const OrderLine& line, int taxed_at) {
    const Decimal net = billed_value(line);
    add_line(list.totals, line, SideRule::ByIndex, taxed_at, net);
    list.gross += gross_of(net, taxed_at);
    if (line.is_provisional()) list.awaiting += net;
    list.lines.push_back(line);
}

/// A text may run on from the end of the first description into the second.
bool is_loyalty_work(const Context& ctx, const QString& first, const QString& second) {
    // Padding the first description to its field width puts back the blanks lost at its end, so
    // words on either side of the join do not merge and a text that spans both fields is found.
    const QString description = pad_right(first, db::field_of(&Operacje::opis_1).width) + second;
    return std::ranges::any_of(ctx.settings.loj.loj_tekst, [&](const QString& text) {
        return !is_blank(text) && description.contains(text.trimmed(), Qt::CaseInsensitive);
    });
}

template <class Row>
void take_header_discount(const Context& ctx, const EditorTerms& terms, Row& row, bool loyalty_work) {
    const bool loyalty = terms.loyalty && loyalty_work;
    const Flags flags = ctx.flags();
    row.tw = loyalty ? YesNo::Yes : QString();
    row.rabat = loyalty ? terms.loyalty_labour_discount : terms.labour_discount;
    // When loyalty runs at one rate, a row with any other rate code loses its basic discount, the
    // ordinary one as well as the loyalty one.
    if (flags.loyalty_at_one_rate() && row.stawka != rtrim(flags.loyalty_rate_code())) row.rabat = 0;
}

bool is_loyalty_part(const Context& ctx, const QString& part_code) {
    // The part code is cut to the width of the indexed field, so a longer code is matched by its
    // beginning only.
    const QString key = part_code.left(db::field_of(&NisPar::partnr).width);
    return ctx.table<NisPar>().match(NisPar::by::nis_par2, {rtrim(key)}).exists();
}

void reprice_part(const Context& ctx, const EditorTerms& terms, const Store& store, Rezerw& row) {
    const std::optional<hox::Cennik> listed = hox::find_item(store.warehouse, row.indeks);
    hox::Cennik item = listed.value_or(hox::Cennik());
    item.indeks = row.indeks;

    const bool loyalty = terms.loyalty && is_loyalty_part(ctx, row.kod_prod);
    if (is_blank(row.kod_prod) && is_blank(row.nazwa)) hox::take_item_names(row, item);
    row.tw = loyalty ? YesNo::Yes : QString();
    row.rabat = (loyalty ? terms.loyalty_goods_discount : terms.goods_discount).round(2);
    // A zero retail price keeps the `cenas` already stored, and a zero `cenas` keeps `cenar`, so a
    // part without a list price does not lose the price it has. Both discounts go into `cenar`
    // here, which is why billed_value takes none off a part.
    if (const Decimal retail = test_cena(ctx, store, item, PriceKind::Retail, terms.buyer); !retail.is_zero())
        row.cenas = retail;
    if (!row.cenas.is_zero()) row.cenar = hox::sale_price(item, row.cenas, row.rabat + row.rabat_dod);
}

/// Null when it cannot be opened.
const Store* reachable_store(hox::LineStores& stores, const Rezerw& row) {
    try {
        return &stores.store_of(row);
    } catch (const Refusal&) {
        return nullptr;
    }
}

void tell(const Working& working, const QString& text) {
    if (working) working(text);
}

QString store_file_name(int number) { return "HOX_" + strzero(number, 2) + ".DBC"; }

Message unreachable_store(int number) {
    return {reopen_editor, "Błąd otwarcia danych WIN_HOX... " + store_file_name(number) + " magazyn: " + str(number, 2),
            4s};
}

}  // namespace

Decimal billed_value(const OrderLine& line) {
    if (line.is_hidden()) return 0;
    // The hidden test comes first and covers both sources. A part is billed from `cenar`, which is
    // already discounted, while labour is discounted here, except for a collective line, whose
    // value counts as it stands.
    if (line.typ_rek == LineSource::Part) return line.is_cost() ? Decimal() : line_value(line.ilosc, line.cenar);
    return line.is_collective() ? line.wartosc : discounted(line.wartosc, line.discount());
}

void reprice_labour(Context& ctx, const EditorTerms& terms) {
    ctx.write([&](db::Tx& tx) {
        tx.change_all(operations_of(ctx, terms.order), [&](ZlecOp& row) {
            const Operacje operation = catalogue_operation(ctx, row.kod);
            take_header_discount(ctx, terms, row, is_loyalty_work(ctx, operation.opis_1, operation.opis_2));
            // This must follow take_header_discount, which would otherwise write the header's
            // discount back into a correction.
            if (row.jedn_miary == LineUnit::Correction) row.rabat = row.rabat_dod = 0;
        });
        tx.change_all(additional_lines_of(ctx, terms.order), [&](ZlecDod& row) {
            if (row.typ_oper == LineKind::Labour)
                take_header_discount(ctx, terms, row, is_loyalty_work(ctx, row.opis_1, row.opis_2));
            if (row.jedn_miary == LineUnit::Correction || row.stat_hd == PackageMark::Collective)
                row.rabat = row.rabat_dod = 0;
        });
    });
}

LineList list_labour(const Context& ctx, const EditorTerms& terms) {
    // One rate serves the whole list, and a zero-rated buyer is tested before the order type.
    const int vat = terms.zero_rated ? 0 : is_outside_vat(terms) ? VatCode::NotSubject : ctx.glob_vat_a;
    LineList list;
    for (OrderLine& line : labour_lines(ctx, terms.order)) {
        if (line.typ_rek == LineSource::Additional) {
            line.kod = is_blank(line.oper_mb)
                           ? kind_word(line.typ_oper, ctx.settings.std_.std_usl_obc, "korekta płatności")
                           : framed_at_full_width(line.oper_mb);
        }
        value_labour_for_editing(line, hourly_rate(ctx, line.stawka, terms.rate_code));
        line.vat = vat;
        append(list, line, vat);
    }
    return list;
}

int check_editor_store(const Context& ctx, const Working& working) {
    const QString no_access = "Chwilowy brak dostępu do systemu WIN_HOX... ";
    const int slot = hox::current_slot(ctx);
    if (!(ctx.path(ctx.settings.hox.hox_p[slot]) / "HOX.DBC").is_file())
        throw Refusal("Uruchom program ponownie...", "Niezdefiniowane położenie systemu WIN_HOX...", 4s);
    tell(working, "- Inicjowanie systemu HOX, czekaj...");
    const std::optional<Warehouse> warehouse = find_warehouse(ctx, slot);
    if (!warehouse) throw Refusal(reopen_editor, no_access + "HOX.DBC", 4s);

    // A `glob_mag` of 0 reads the setting's first entry, and a store number outside 1 to
    // last_store_number falls back to store 1.
    int number = ctx.settings.hox.hox_m.value(std::max(ctx.glob_mag, 1));
    if (number < 1 || number > last_store_number) number = 1;
    tell(working, "+ Inicjowanie magazynu numer: " + str(number) + ", czekaj...");
    try {
        open_mag(ctx, *warehouse, number);
    } catch (const Refusal&) {
        // The refusal is replaced by one that names the store file and tells the user to reopen
        // the editor.
        throw Refusal(reopen_editor, no_access + "(" + store_file_name(number) + ") magazyn: " + str(number, 2), 4s);
    }
    return number;
}

void reprice_parts(Context& ctx, const EditorTerms& terms, int open_store, const Working& working) {
    const auto parts = parts_of(ctx, terms.order);
    // Opened beforehand, where a damaged store is a refusal and does not undo the other stores' prices.
    hox::LineStores stores(ctx);
    // Null stands both for store 0 and for a store that did not open. The pointers come from
    // `stores`, which stays in scope until the write below is done.
    std::map<db::RecNo, const Store*> store_of_row;
    for (const Rezerw& row : parts.all()) {
        if (row.magazyn == 0) {
            store_of_row[row.recno] = nullptr;
            continue;
        }
        // With store 2 open and lines in stores 2, 3, 3 and 2, the user is told of store 3 once
        // and then of store 2 again.
        if (row.magazyn != open_store)
            tell(working, "++ Inicjowanie magazynu numer: " + str(row.magazyn) + ", czekaj...");
        store_of_row[row.recno] = reachable_store(stores, row);
        // A store that failed is tried again by the next line.
        open_store = store_of_row[row.recno] ? row.magazyn : 0;
    }
    if (store_of_row.empty()) return;

    ctx.write([&](db::Tx& tx) {
        // Once the store 0 rows are gone, a null in the map means that the row keeps its prices. A
        // row that the first pass did not see also gets a null, from the map's operator[], and is
        // left alone.
        tx.remove_all(parts.where(&Rezerw::magazyn, 0));
        tx.change_all(parts, [&](Rezerw& row) {
            if (const Store* store = store_of_row[row.recno]) reprice_part(ctx, terms, *store, row);
        });
    });
}

LineList list_parts(const Context& ctx, const EditorTerms& terms) {
    hox::LineStores stores(ctx);
    LineList list;
    for (const Rezerw& row : parts_of(ctx, terms.order).all()) {
        if (row.magazyn == 0) continue;
        // The store is tried before the item is read from it, so that one bad store costs its own
        // lines and not the whole list.
        if (!reachable_store(stores, row)) {
            list.problems.push_back(unreachable_store(row.magazyn));
            continue;
        }
        const hox::Cennik item = stores.item_of(row);
        OrderLine line = order_line(row);
        line.opis_1 = item.nazwa;
        // The lock shows only where the line has no mark of its own.
        if (line.stat_sp.isEmpty() && hox::is_price_locked(item)) line.stat_sp = SaleMark::PriceLocked;
        // The shown value uses `cenas`, before discounts, whereas append bills the line from
        // `cenar`.
        line.wartosc = line_value(line.ilosc, line.cenas);
        // The list shows the part's own rate even where the order as a whole bears no VAT.
        line.vat = hox::sale_vat(ctx, item, terms.zero_rated);
        append(list, line, is_outside_vat(terms) ? VatCode::NotSubject : line.vat);
    }
    return list;
}

}  // namespace vuk::orders
