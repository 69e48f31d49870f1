/*
 * Turns price-list items into what the store page displays: a class for the row, short texts, and
 * a report of the item's reservations. The class, remark, marks and group come from the `Cennik`
 * row alone, while the slot check, the supplier text and the history also need the context. The
 * history looks up the order and the vehicle of each parts line separately.
 */
#include "hox/rules/store_catalogue.h"

#include "lib/codes.h"
#include "lib/parties.h"
#include "lib/vehicle_cards.h"
#include "platform/base/text.h"
#include "schema/vuk/rezerw.h"
#include "schema/vuk/zlecenia.h"

namespace vuk::hox {

namespace {

constexpr int slot_count = 8;

QString order_state(const QString& status) {
    if (status == OrderStatus::Open) return "aktualne";
    return status == OrderStatus::Deleted ? "skasowane" : "archiwalne";
}

QString quantity_text(Decimal quantity) { return quantity.round(2).text(2); }

QString history_entry(const Context& ctx, const Rezerw& line) {
    const auto order = ctx.table<Zlecenia>().match(Zlecenia::by::zlec1, {line.pozycja, line.zlecenie}).first();
    QString entry = "Zlecenie: [" + str(line.zlecenie) + "]  z dnia: ";
    entry += order ? order->data.text() + "  (" + order_state(order->status) + ")" : "???";
    const auto card = find_vehicle(ctx, line.pozycja);
    QStringList vehicle;
    if (card) {
        for (const QString& part : {card->marka, card->model, card->wersja, card->nr_rej_pl}) vehicle << part.trimmed();
    }
    entry += "\nPojazd: [" + str(line.pozycja) + "]  " + (card ? vehicle.join(u' ') : "???");
    entry += "\nDysp. " + quantity_text(line.ilosc) + "  Rez." + quantity_text(line.rezerwacja) +
             "  Wydano na RW: " + quantity_text(line.gotowe) + "  Zrealizowano: " + quantity_text(line.realizacja);
    return entry;
}

}  // namespace

bool is_usable_slot(const Context& ctx, int slot) {
    // The range is tested first, because the slot then indexes `hox_m`.
    if (slot < 1 || slot > slot_count || !slot_exists(ctx, slot)) return false;
    return ctx.user.may_use_store(ctx.settings.hox.hox_m[slot]);
}

ItemClass item_class(const Cennik& item) {
    // The first match wins: an item with both a leading "U" in `uzup` and a status letter is a
    // Service.
    if (item.uzup.startsWith(u'U')) return ItemClass::Service;
    if (!is_blank(item.status_1) || item.marza_2 > 0) return ItemClass::Special;
    const bool blocked = item.blok_typ == "T" || item.blok_min == "T" || item.blok_licz == "T";
    return blocked || !is_blank(item.zamiennik) ? ItemClass::Blocked : ItemClass::Plain;
}

QString supplier_text(const Context& ctx, int supplier) {
    return "[" + str(supplier) + "] " + fun_klio(ctx, PartyKind::Supplier, supplier);
}

QString item_remark(const Cennik& item) {
    if (item.status_1 == "B") return "bubel";
    if (item.status_1 == "P") return "promocja";
    if (item.status_1 == "V") return "blokada rabatów";
    return item.status_1 == "M" ? "cena sztywna wg marży" : QString();
}

QString item_marks(const Cennik& item) { return (item.znacznik == 1 ? "#" : "") + item.zestaw; }

// Positions count from 0, so "U123" gives "23"; a text of two characters or fewer gives an empty
// group.
QString discount_group(const Cennik& item) { return item.uzup.mid(2, 2); }

QString reservation_history(const Context& ctx, const Cennik& item, int limit) {
    QString text =
        "Archiwum rezerwacji towaru: [" + str(item.indeks) + " - " + item.kod_prod.trimmed() + "]  " + item.nazwa;
    // Reversed before the limit, so that the cut drops the oldest lines. With no lines the heading
    // stands alone.
    const auto lines = ctx.table<Rezerw>().match(Rezerw::by::rezerw2, {item.indeks}).reversed().limit(limit).all();
    for (const Rezerw& line : lines) text += "\n" + history_entry(ctx, line) + "\n" + QString(100, u'-');
    return text;
}

}  // namespace vuk::hox
