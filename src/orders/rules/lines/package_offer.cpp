/*
 * Turns an offer file for a vehicle into a package offer, and the offer into order lines. Taking
 * an offer goes from the file to the package variant that fits the model, then through that
 * variant's rows, which give the labour operation, the parts and the listing. Parts missing from
 * the warehouse are adopted from the external price list on the way, so taking an offer already
 * writes to the database. Adding the package is a separate step that works only from the offer
 * built before, the store and the order.
 */
#include "orders/rules/lines/package_offer.h"

#include "hox/rules/external_prices.h"
#include "hox/rules/price_list.h"
#include "hox/rules/stock.h"
#include "lib/stamps.h"
#include "platform/base/code_page.h"
#include "platform/base/text.h"
#include "schema/hox/ceny_dew.h"
#include "schema/vuk/pakiety.h"

namespace vuk::orders {

namespace {

/// `pakiety.typ_rek`
namespace PackageRow {
const QString Name = "O";
const QString Labour = "U";
const QString Part = "T";
}  // namespace PackageRow

const QString entered_automatically = "A";
constexpr int longest_line = 200;

struct OfferFile {
    QString model, maker, package;
    Decimal gross_price;
};

// Scans the text line by line instead of parsing it as XML, so an attribute is found only on a
// line that also holds "vehicle" or "package". When several lines give the same attribute, the
// last one counts.
OfferFile read_offer(const Path& file) {
    OfferFile offer;
    // A carriage return with a line feed yields an extra empty line, which matches nothing.
    for (const QString& whole : decode(file.read()).replace(u'\r', u'\n').split(u'\n')) {
        const QString line = whole.left(longest_line).trimmed();
        const auto take = [&](const QString& attribute, int length, QString& into) {
            const qsizetype at = line.indexOf(attribute + "=");
            // The 2 skips the equals sign and the opening quote, and the value ends at the next
            // quote. For id="12345" the ten characters taken may run past the closing quote, but
            // only 12345 is kept. A missing attribute leaves the earlier value.
            if (at >= 0) into = line.mid(at + attribute.size() + 2, length).section(u'"', 0, 0);
        };
        if (line.contains("vehicle")) {
            take("model", 6, offer.model);
            take("wmc", 3, offer.maker);
        }
        if (line.contains("package")) {
            // Starts from the price read so far, so a package line without a price attribute does
            // not reset it to zero.
            QString price = offer.gross_price.text();
            take("id", 10, offer.package);
            take("price", longest_line, price);
            offer.gross_price = Decimal::leading(price);
        }
    }
    return offer;
}

OfferFile consume_offer(const Context& ctx, const QString& maker, const QString& model) {
    const QString setting = ctx.settings.std_.std_paki_pth;
    const Path folder = is_blank(setting) ? ctx.data_folder : ctx.path(setting);
    for (const Path& file : folder.files("*.xml")) {
        const OfferFile offer = read_offer(file);
        // A file for another vehicle, or one without a package number or price, is passed over and
        // stays in the folder.
        if (offer.model != model || offer.maker != maker || is_blank(offer.package) || offer.gross_price.is_zero())
            continue;
        file.remove();
        return offer;
    }
    throw Refusal("W folderze: " + setting + " nie znalazłem żadnych pakietów dla: " + maker + " " + model,
                  "Nic z tego...", 4s);
}

/// The last variant whose range holds the model, provided that one of them names the model itself.
Pakiety variant_for(const Context& ctx, const OfferFile& offer) {
    Pakiety chosen;
    bool named = false;
    for (const Pakiety& variant :
         ctx.table<Pakiety>().match(Pakiety::by::pakiet2, {offer.package, offer.maker}).all()) {
        // The codes are compared as text, and both ends of the range belong to it.
        if (offer.model < variant.baum_od || offer.model > variant.baum_do) continue;
        chosen = variant;
        named = named || substr(variant.operacja, 7, 6) == offer.model;
    }
    // Also reached when no range holds the model, since nothing was named then.
    if (!named) throw Refusal("Nie znaleziono pakietu dla tego modelu...", offer.model, 4s);
    return chosen;
}

// Keeps one price row for each item. A new row is inserted with its registration stamp and then
// takes the same change as an existing one, so it ends up with both stamps.
void put_euro_price(const Context& ctx, db::Tx& tx, const Store& store, int index, Decimal price) {
    const auto table = store.table<hox::CenyDew>();
    hox::CenyDew row = table.match(hox::CenyDew::by::ceny_dew1, {index}).first_or_blank();
    if (row.recno == 0) {
        row.indeks = index;
        row.time_rej = ctx.now();
        row.jak_rej = entered_automatically;
        row = tx.insert(table, row);
    }
    tx.change(row, [&](hox::CenyDew& prices) {
        prices.cenar = price;
        prices.waluta = "EUR";
        prices.time_upd = ctx.now();
        prices.jak_upd = entered_automatically;
    });
}

// The warehouse's own price list comes first, and the external one is opened only when the code is
// missing there. Nothing is returned for a blank code, when there is no external list, or when
// that list lacks the code too.
std::optional<hox::Cennik> find_or_adopt(Context& ctx, const Store& store, const QString& part_code) {
    if (is_blank(part_code)) return std::nullopt;
    if (const auto item = hox::find_item_by_code(store.warehouse, part_code)) return item;
    const auto external = hox::ExternalPrices::open(ctx);
    const auto place = external ? external->find(part_code) : std::nullopt;
    if (!place) return std::nullopt;
    const formats::Table found = external->read(*place);
    const auto value = [&](const QString& column) { return found.value(found.rows.front(), column); };
    return ctx.write([&](db::Tx& tx) {
        // Someone else may have added the part since the first search, so it is sought again
        // inside the transaction to avoid a second item with the same code.
        if (const auto meanwhile = hox::find_item_by_code(store.warehouse, part_code)) return *meanwhile;
        hox::Cennik item;
        item.nazwa = value("nazwa").text();
        item.kod_prod = part_code.trimmed().toUpper();
        item.uzup = " " + value("kod").text();
        item.vat = ctx.glob_vat_a;
        stamp_new(ctx, item);
        item = hox::add_item(tx, store, item);
        // The price row is keyed by indeks, so it can be written only after add_item has returned
        // the stored item.
        put_euro_price(ctx, tx, store, item.indeks, value("cena_d").number());
        return item;
    });
}

/// Adds the part to the offer, and gives its line of the listing.
QString offer_part(Context& ctx, const Store& store, const Pakiety& row, PackageOffer& offer) {
    const QString start =
        "Towar: " + pad_right(row.flaga, 1) + " " + row.kod_bis.trimmed() + " ilość: " + row.ilosc.text(3) + " - ";
    const auto item = find_or_adopt(ctx, store, row.kod_bis);
    if (!item) {
        // One unknown part makes the whole offer unavailable, but the caller goes on, so the
        // listing still shows the remaining parts.
        offer.available = false;
        return start + "nieznany towar";
    }
    offer.parts.push_back({*item, row.ilosc});
    const auto stock = hox::find_stock(store, item->indeks);
    // The available stock is shown only when the store has a row for the item.
    return start + item->nazwa.trimmed() + (stock ? ", Stan dysp: " + stock->stan_dp.text(3) : QString());
}

// Fills what the collective line and the part lines have in common. Both carry the offer number in
// ssl, which ties the lines of one package together.
template <class Row>
Row package_line(const Context& ctx, OrderKey order, const PackageOffer& offer, const QString& mark) {
    Row row;
    row.pozycja = order.pozycja;
    row.zlecenie = order.zlecenie;
    row.doradca = ctx.user.has_dor;
    row.stat_hd = mark;
    row.ssl = offer.number;
    stamp_new(ctx, row);
    stamp_changed(ctx, row);
    return row;
}

}  // namespace

int package_store_number(const Context& ctx) {
    // A current slot of 0 is read as slot 1.
    const int set = ctx.settings.hox.hox_m.value(std::max(ctx.glob_mag, 1));
    return set >= 1 && set <= last_store_number ? set : 1;
}

Store package_store(const Context& ctx) {
    const int slot = std::max(ctx.glob_mag, 1);
    const int number = package_store_number(ctx);
    // A Refusal from finding the warehouse or opening the store is replaced by one that tells the
    // user to reopen the order; other failures pass through.
    try {
        Store store = open_mag(ctx, require_warehouse(ctx, slot), number);
        store.system = ctx.settings.hox.hox_s.value(slot);
        return store;
    } catch (const Refusal&) {
        throw Refusal("Uruchom ponownie edycję zlecenia...",
                      "Chwilowy brak dostępu do systemu WIN_HOX... (HOX_" + strzero(number, 2) +
                          ".DBC) magazyn: " + str(number, 2),
                      4s);
    }
}

PackageOffer take_package_offer(Context& ctx, const Store& store, const QString& vin) {
    // Positions count from 1: a number starting "ABC210074" gives maker "ABC" and model "210074".
    const OfferFile file = consume_offer(ctx, substr(vin, 1, 3), substr(vin, 4, 6));
    const Pakiety variant = variant_for(ctx, file);
    PackageOffer offer;
    offer.number = file.package;
    offer.name = variant.opis;
    // The file states a gross price while the order line takes a net one: at a rate of 23 percent,
    // 1230.00 becomes 1000.00.
    offer.net_price = net_of(file.gross_price, ctx.glob_vat_a);

    QStringList listing;
    // The variant's own operacja completes the key, so rows of the package's other variants stay
    // out.
    const db::Key key{file.package, file.maker, variant.operacja};
    for (const Pakiety& row : ctx.table<Pakiety>().match(Pakiety::by::pakiet1, key).all()) {
        if (row.typ_rek == PackageRow::Name) {
            listing << "Nazwa pakietu: " + row.opis.trimmed();
        } else if (row.typ_rek == PackageRow::Labour) {
            listing << "Operacja: " + row.kod_bis;
            if (offer.operation.isEmpty()) offer.operation = row.kod_bis;
        } else {
            // A row of an unknown type is only listed as an error; it adds no part and leaves the
            // offer available.
            listing << (row.typ_rek == PackageRow::Part ? offer_part(ctx, store, row, offer) : "Error: " + row.kod_bis);
        }
    }
    // Each entry ends with a line break, and the listing with one more.
    offer.text = "Pakiet nr: " + offer.number + ", w cenie netto: " + offer.net_price.text(2) + " zł\n\n";
    for (const QString& entry : listing) offer.text += entry + "\n";
    offer.text += "\n";
    return offer;
}

// All the lines are written in one transaction, so the price does not reach the order without its
// parts. The caller has to look at the offer's available flag itself, as it is not tested here.
void add_offered_package(Context& ctx, const Store& store, OrderKey order, const PackageOffer& offer, int mechanic) {
    ctx.write([&](db::Tx& tx) {
        auto collective = package_line<ZlecDod>(ctx, order, offer, PackageMark::Collective);
        collective.opis_1 = offer.name;
        collective.typ_oper = LineKind::Labour;
        // On a fixed-amount line jednostki holds the money, not hours: a package at 1000.00 net
        // stores 1000 here, with a wskaznik of 1.
        collective.jednostki = offer.net_price;
        collective.wskaznik = 1;
        collective.jedn_miary = LineUnit::FixedAmount;
        collective.oper_mb = offer.operation;
        collective.mechanik = mechanic;
        tx.insert(ctx.table<ZlecDod>(), collective);

        for (const auto& [item, quantity] : offer.parts) {
            auto line = package_line<Rezerw>(ctx, order, offer, PackageMark::Hidden);
            line.system = store.system;
            line.magazyn = store.number;
            line.indeks = item.indeks;
            hox::take_item_names(line, item);
            line.ilosc = quantity;
            // An item with no stock row takes the cost of a blank one.
            line.cenaz = hox::find_stock(store, item.indeks).value_or(mag::Magazyn()).cenaz;
            tx.insert(ctx.table<Rezerw>(), line);
        }
    });
}

}  // namespace vuk::orders
