#include "dealer/rules/tool_parts.h"

#include "hox/rules/external_prices.h"
#include "hox/rules/price_list.h"
#include "hox/rules/reservation.h"
#include "hox/rules/stock.h"
#include "lib/prices.h"
#include "lib/stamps.h"
#include "lib/vat.h"
#include "platform/base/text.h"
#include "schema/hox/ceny_dew.h"
#include "schema/vuk/rezerw.h"

namespace vuk::dealer {

namespace {

constexpr int last_new_index = 99999998;

struct ExternalEntry {
    Decimal price;
    QString group;  ///< its first two characters
};

std::optional<ExternalEntry> external_entry(const std::optional<hox::ExternalPrices>& list, const QString& part) {
    const auto place = list ? list->find(part) : std::nullopt;
    if (!place) return std::nullopt;
    const formats::Table found = list->read(*place);
    if (found.rows.empty()) return std::nullopt;
    return ExternalEntry{found.value(found.rows.front(), "cena_d").number(),
                         found.value(found.rows.front(), "grupa").text().left(2)};
}

/// The item of the part, added with the next free index when the price list lacks it.
hox::Cennik item_for(Context& ctx, db::Tx& tx, const Store& store, const ToolPart& part,
                     const std::optional<ExternalEntry>& external, int& last_index) {
    const QString code = part.kod_prod().trimmed().toUpper();
    if (auto item = store.warehouse.table<hox::Cennik>().match(hox::Cennik::by::cennik2, {code}).first()) return *item;
    hox::Cennik item;
    item.indeks = hox::first_free_item_index(tx, store, std::max(last_index, 1));
    if (item.indeks > last_new_index) throw Refusal("Brak wolnych indeksów w cenniku...");
    item.kod_prod = code;
    item.uzup = " " + part.flaga() + (external ? external->group : QString("  "));
    item.nazwa = part.nazwa;
    item.vat = ctx.glob_vat_a;
    item.jedn_miary = "szt.";
    item.dostawca = ctx.settings.cen_zew.cen_dost;
    stamp_new(ctx, item);
    last_index = item.indeks;
    return hox::add_item(tx, store, item);
}

/// The item's currency price, made or completed from the external list.
hox::CenyDew currency_price_for(db::Tx& tx, const Context& ctx, const Store& store, const hox::Cennik& item,
                                const std::optional<ExternalEntry>& external) {
    const auto table = store.warehouse.table<hox::CenyDew>();
    auto row = table.match(hox::CenyDew::by::ceny_dew1, {item.indeks}).first();
    const QString currency = ctx.settings.cen_zew.cen_waluta;
    const Decimal price = external ? external->price : 0_d;
    if (!row) {
        hox::CenyDew added;
        added.indeks = item.indeks;
        added.kod_prod = item.kod_prod;
        added.waluta = added.waluta_r = currency;
        added.cenar = price;
        return tx.insert(table, added);
    }
    if (!row->cenar.is_zero()) return *row;
    return tx.change(*row, [&](hox::CenyDew& prices) {
        prices.cenar = price;
        prices.waluta = prices.waluta_r = currency;
    });
}

Decimal cost_of(const mag::Magazyn& stock) { return hox::unit_cost(stock, hox::CostRule::PartsCatalogue); }

}  // namespace

Decimal ToolPart::to_order() const { return std::max(0_d, ilosc - std::min(stan, stan_dp)); }

StockCover ToolPart::cover() const {
    if (ilosc <= std::min(stan, stan_dp)) return StockCover::Whole;
    return stan_dp > 0 ? StockCover::Part : StockCover::None;
}

std::vector<ToolPart> read_parts_answer(const QString& text) {
    std::vector<ToolPart> parts;
    QStringList lines = text.split('\n');
    if (!lines.isEmpty()) lines.removeFirst();
    for (QString line : lines) {
        line.remove('\r');
        if (line.trimmed().isEmpty()) continue;
        const QStringList columns = line.split('|');
        const auto column = [&](int number, int width) { return columns.value(number - 1).trimmed().left(width); };
        ToolPart part;
        part.kod = columns.value(0).left(20);  // a blank flag stands first
        while (part.kod.endsWith(' ')) part.kod.chop(1);
        part.nazwa = column(2, 50);
        part.ilosc = Decimal::leading(column(3, 20)).round(0);
        part.info1 = column(4, 50);
        part.info2 = column(5, 50);
        part.info3 = column(6, 50);
        parts.push_back(part);
    }
    return parts;
}

PartsTotals totals_of(const std::vector<ToolPart>& parts) {
    PartsTotals totals;
    for (const ToolPart& part : parts) {
        totals.net += part.kwota;
        totals.gross += gross_of(part.kwota, part.vat);
    }
    return totals;
}

ExternalCurrency external_currency(Context& ctx, const Store& store) {
    const QString currency = ctx.reread_settings(&Settings::cen_zew, store.warehouse.folder).cen_waluta;
    return {currency, ask_krs(store.warehouse, currency, ctx.today()).rate};
}

void match_parts(Context& ctx, const Store& store, const QString& kind, int buyer, std::vector<ToolPart>& parts) {
    ctx.reread_settings(&Settings::cen_zew, store.warehouse.folder);
    const auto external = hox::ExternalPrices::open(ctx);
    int last_index = hox::last_catalogue_index(ctx);
    const int first_last = last_index;
    ctx.write([&](db::Tx& tx) {
        for (ToolPart& part : parts) {
            const auto entry = external_entry(external, part.kod_prod().trimmed().toUpper());
            const hox::Cennik item = item_for(ctx, tx, store, part, entry, last_index);
            const hox::CenyDew currency = currency_price_for(tx, ctx, store, item, entry);
            const mag::Magazyn stock = hox::stock_row(tx, store, item.indeks);
            part.indeks = item.indeks;
            part.nazwa = item.nazwa;
            part.uzup = item.uzup;
            part.jedn_miary = item.jedn_miary;
            part.vat = item.vat;
            part.cen_z = entry ? entry->price : 0_d;
            part.cen_d = currency.cenar;
            part.waluta = currency.waluta + " / " + currency.waluta_r;
            part.stan = stock.stan;
            part.stan_dp = stock.stan_dp;
            part.cenaz = cost_of(stock);
            part.cenas = test_cena(ctx, store, item, kind, buyer);
            part.kwota = (part.ilosc * part.cenas).round(2);
        }
    });
    if (last_index != first_last) hox::save_last_catalogue_index(ctx, last_index);
}

namespace {

/// What a saved part is priced at: its unit cost, its retail price (from the external list at the day's rate where
/// the store has none) and its price of the chosen kind.
struct SavedPart {
    hox::Cennik item;
    mag::Magazyn stock;
    Decimal cenaz, cenas, cenar;
};

SavedPart priced_for_saving(Context& ctx, db::Tx& tx, const Store& store,
                            const std::optional<hox::ExternalPrices>& external, const PartsOrder& order,
                            const ToolPart& part) {
    const auto item = hox::find_item(store.warehouse, part.indeks);
    if (!item) throw Refusal("Towaru " + part.kod_prod().trimmed() + " nie ma już w cenniku...");
    SavedPart saved{.item = *item, .stock = hox::stock_row(tx, store, item->indeks)};
    saved.cenaz = cost_of(saved.stock);
    saved.cenas = test_cena(ctx, store, *item, "D");
    if (saved.cenas.is_zero()) {
        if (const auto entry = external_entry(external, item->kod_prod))
            saved.cenas = (entry->price * order.exchange_rate).round(2);
    }
    saved.cenar = test_cena(ctx, store, *item, order.price_kind, order.buyer);
    return saved;
}

}  // namespace

int save_parts(Context& ctx, const Store& store, const PartsOrder& order, const std::vector<ToolPart>& parts) {
    const auto external = hox::ExternalPrices::open(ctx);
    return ctx.write([&](db::Tx& tx) {
        int saved = 0;
        for (const ToolPart& part : parts) {
            if (part.ilosc.is_zero()) continue;
            const SavedPart priced = priced_for_saving(ctx, tx, store, external, order, part);
            Rezerw line;
            line.pozycja = order.vehicle;
            line.zlecenie = order.order;
            line.magazyn = store.number;
            line.system = store.system;
            line.indeks = priced.item.indeks;
            line.kod_prod = part.kod_prod();
            line.nazwa = part.nazwa;
            line.uzup = priced.item.uzup;
            line.jedn_miary = priced.item.jedn_miary;
            line.ilosc = part.ilosc;
            line.cenaz = priced.cenaz;
            line.cenas = priced.cenas;
            line.cenar = priced.cenar;
            line.stat_zam = order.stat_zam;
            line.ext_op = order.provisional ? "T" : "";
            line.doradca = ctx.user.has_dor;
            line.ssl = order.damage_code;
            stamp_new(ctx, line);
            stamp_changed(ctx, line);
            hox::add_parts_line(ctx, tx, store, line, order.order_type == "K" ? 0_d : part.ilosc);
            ++saved;
        }
        return saved;
    });
}

int hand_parts_over(Context& ctx, const Store& store, const PartsOrder& order, const QString& system,
                    const std::vector<ToolPart>& parts, std::vector<HandedPart>& list) {
    const auto external = hox::ExternalPrices::open(ctx);
    std::vector<HandedPart> handed;
    ctx.write([&](db::Tx& tx) {
        for (const ToolPart& part : parts) {
            if (part.ilosc.is_zero()) continue;
            const SavedPart priced = priced_for_saving(ctx, tx, store, external, order, part);
            HandedPart handed_part{.indeks = priced.item.indeks,
                                   .kod_prod = part.kod_prod(),
                                   .nazwa = part.nazwa,
                                   .ilosc = part.ilosc,
                                   .cenaz = priced.cenaz,
                                   .cenas = priced.cenas,
                                   .cenar = priced.cenar,
                                   .vat = ctx.glob_vat_a};
            if (system == "ZMO") {
                handed_part.flaga = part.flaga();
                handed_part.priorytet = "1";
                handed_part.stat_zam = order.stat_zam;
            }
            handed.push_back(handed_part);
        }
    });
    list.insert(list.end(), handed.begin(), handed.end());  // all of them or, when one fails, none
    return static_cast<int>(handed.size());
}

bool order_has_item(const Context& ctx, int vehicle, int order, int index) {
    return ctx.table<Rezerw>().match(Rezerw::by::rezerw1, {vehicle, order, index}).exists();
}

void rename_item(Context& ctx, const Store& store, ToolPart& part, const QString& name) {
    ctx.write([&](db::Tx& tx) {
        if (const auto item = hox::find_item(store.warehouse, part.indeks))
            tx.change(*item, [&](hox::Cennik& row) { row.nazwa = name; });
    });
    part.nazwa = name.left(50);
}

QString parts_listing(const std::vector<ToolPart>& parts) {
    QString text;
    for (const ToolPart& part : parts) {
        text += str(part.indeks) + "   " + part.kod.toUpper() + "   " + part.nazwa + "   " + part.ilosc.text(2) + " " +
                part.jedn_miary + " x " + part.cenas.text(2) + " = " + part.kwota.text(2) + " zł\r\n";
    }
    const PartsTotals totals = totals_of(parts);
    text += "\r\nRAZEM\r\nnetto: " + totals.net.text(2) + " zł\r\nbrutto: " + totals.gross.text(2) + " zł\r\n";
    return text;
}

}  // namespace vuk::dealer
