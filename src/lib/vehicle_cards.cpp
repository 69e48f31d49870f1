/*
 * Reads vehicle cards and work orders by key, and derives the texts and the holder that are shown
 * for a card. Which client counts for a card is decided in `client_of`, and `holder_of` builds on
 * it.
 */
#include "lib/vehicle_cards.h"

#include "lib/codes.h"
#include "lib/parties.h"
#include "platform/base/text.h"

namespace vuk {

std::optional<Main> find_vehicle(const Context& ctx, int card_number) {
    return ctx.table<Main>().match(Main::by::main7, {card_number}).first();
}

std::optional<Main> find_vehicle_by_vin(const Context& ctx, const QString& vin) {
    if (is_blank(vin)) return std::nullopt;
    return ctx.table<Main>().match(Main::by::main3, {vin.trimmed()}).first();
}

QString vehicle_name(const Main& card) { return join_filled({card.marka, card.model}); }

QString vehicle_description(const Main& card) {
    return rtrim(card.marka.trimmed() + " " + card.model.trimmed() + " " + card.wersja.trimmed());
}

QString fun_poj(const Context& ctx, int card_number, const QString& kind) {
    const auto card = find_vehicle(ctx, card_number);
    if (!card) return "???";
    if (kind == "O") return vehicle_name(*card);
    if (kind == "R") return card->nr_rej_pl;
    // An unknown kind gives "---", which tells it from a missing card.
    return kind == "N" ? card->nr_nadwoz : "---";
}

int client_of(const Main& card) {
    if (is_registered_client(card.uzytkownik)) return card.uzytkownik;
    return is_registered_client(card.wlasciciel) ? card.wlasciciel : ClientCode::None;
}

VehicleHolder holder_of(const Context& ctx, const Main& card) {
    const int code = client_of(card);
    // The two sources are not mixed: a registered client's blank telephone stays blank, even if
    // the card has one.
    if (code == ClientCode::None)
        return {code, card.nazwisko, card.imie, card.miasto, card.adres, card.telefon, card.e_mail};
    // A code that the register does not find is still returned, with blank texts.
    const Odbiorcy client = find_client(ctx, code).value_or(Odbiorcy());
    return {code, client.nazwa_1, client.nazwa_2, client.nazwa_3, client.nazwa_4, client.tel_2, client.e_mail};
}

std::optional<Zlecenia> find_order(const Context& ctx, int order_number) {
    return ctx.table<Zlecenia>().match(Zlecenia::by::zlec2, {order_number}).first();
}

// No status condition is set here, unlike in `open_orders_of`; the selection rests on the index
// `zlec4`.
db::Query<Zlecenia> open_orders(const Context& ctx) { return ctx.table<Zlecenia>().order_by(Zlecenia::by::zlec4); }

db::Query<Zlecenia> open_orders_of(const Context& ctx, int card_number) {
    return ctx.table<Zlecenia>().match(Zlecenia::by::zlec3, {OrderStatus::Open, card_number});
}

}  // namespace vuk
