// Vehicle cards: finding one, the texts that describe it, its client and its work orders.
#pragma once

#include <optional>

#include "lib/context.h"
#include "schema/vuk/main.h"
#include "schema/vuk/zlecenia.h"

namespace vuk {

std::optional<Main> find_vehicle(const Context& ctx, int card_number);
/// The first card with exactly this VIN; a blank VIN finds none.
std::optional<Main> find_vehicle_by_vin(const Context& ctx, const QString& vin);

/// Make and model.
QString vehicle_name(const Main& card);
/// Make, model and version.
QString vehicle_description(const Main& card);

/// A card's text for a grid column: "O" make and model, "R" registration, "N" VIN. "???" when there is no such card.
QString fun_poj(const Context& ctx, int card_number, const QString& kind);

/// The card's user when he is a registered client, else its owner when he is one, else 0.
int client_of(const Main& card);

/// Whom a card shows: its client from the register, or else the person typed on the card itself.
struct VehicleHolder {
    int client = 0;
    QString surname;
    QString first_name;
    QString town;
    QString address;
    QString telephone;
    QString e_mail;
};
VehicleHolder holder_of(const Context& ctx, const Main& card);

/// A work order of any status, by its number.
std::optional<Zlecenia> find_order(const Context& ctx, int order_number);
/// The open orders of all stations, or of one vehicle, in the order of their numbers.
db::Query<Zlecenia> open_orders(const Context& ctx);
db::Query<Zlecenia> open_orders_of(const Context& ctx, int card_number);

}  // namespace vuk
