/*
 * Looks a vehicle up in the sales program's database, describes its sale, and takes its data and
 * buyer over into the program's own tables. Lookups open that database through ctx.jaq() and give
 * nothing when it is absent. copy_identity only fills the card in memory, while
 * mark_as_from_showroom and register_buyer store what they change. register_buyer writes on both
 * sides: a new client here, and its code on the buyer there.
 */
#include "vehicles/rules/showroom.h"

#include "lib/codes.h"
#include "lib/parties.h"
#include "lib/texts.h"
#include "platform/base/text.h"
#include "registers/rules/party_register.h"
#include "schema/jaq/odbiorcy.h"

namespace vuk::vehicles {

namespace {

const QString bought_from_us = "1";

Odbiorcy client_from(const Context& ctx, const jaq::Odbiorcy& buyer) {
    Odbiorcy client;
    client.system = "VUK";
    client.data_rej = ctx.today();
    client.user = ctx.user.has_user;
    client.nazwa = buyer.nazwa;
    client.nazwa_1 = buyer.nazwisko;
    client.nazwa_2 = buyer.imie;
    // Padding the postcode to six characters puts the town at position 7 even after a short or
    // blank postcode; save_short_card's contact splits the line at that place.
    client.nazwa_3 = pad_right(buyer.kod_poczt, 6) + " " + buyer.miasto;
    client.nazwa_4 = buyer.adres;
    client.nip = buyer.nip;
    client.nip_0 = cnv_nip(buyer.nip);
    return client;
}

int take_client_code(Context& ctx, db::Tx& tx) {
    // The settings are read again because another user may have moved the counter. The search
    // starts one above it and never below 2: a counter of 0 starts at 2, one of 57 at 58.
    const int start = std::max(ctx.reread_settings(&Settings::frst).frst_odb, 1) + 1;
    const int code = registers::first_free_code(tx, ctx.table<Odbiorcy>().any(), PartyKind::Client, start);
    // Stores the code found, not the start, so the next search skips the used codes just passed.
    ctx.change_settings(&Settings::frst, [&](FrstSettings& first) { first.frst_odb = code; });
    return code;
}

}  // namespace

std::optional<ShowroomVehicle> find_showroom_vehicle(const Context& ctx, const QString& vin) {
    // A blank VIN is settled first, without opening the other database.
    const auto showroom = is_blank(vin) ? std::nullopt : ctx.jaq();
    if (!showroom || !showroom->has_table("pojazdy")) return std::nullopt;
    return showroom->table<ShowroomVehicle>().match(ShowroomVehicle::by::pojazdy9, {vin.trimmed()}).first();
}

QString sales_state(const ShowroomVehicle& vehicle) {
    // Only the first letter counts; anything but S, M or D, a blank status too, reads as ordered.
    const QString state = vehicle.status.left(1);
    if (state == "S") return "w systemie WIN_JAQ figuruje jako sprzedany w dniu: " + vehicle.data_spr.text();
    if (state == "M" || state == "D") return "w systemie WIN_JAQ figuruje jako niesprzedany";
    return "w systemie WIN_JAQ figuruje  jako 'zamówiony'";
}

Main mark_as_from_showroom(Context& ctx, const Main& card) {
    const bool becomes_own = ctx.flags().mark_own_vehicles() && !is_yes(card.wlasny);
    Main marked = card;
    // Nothing is left to change, so no write is tried.
    if (!becomes_own && !is_blank(card.car_src)) return marked;
    // `marked` begins as a copy of the given card, so that is what the caller gets when the write
    // does not take place.
    ctx.db.write_if_free([&](db::Tx& tx) {
        marked = tx.change(card, [&](Main& row) {
            if (becomes_own) row.wlasny = YesNo::Yes;
            // A source that is already filled in is kept.
            if (is_blank(row.car_src)) row.car_src = bought_from_us;
        });
    });
    return marked;
}

Message take_over_question(const ShowroomVehicle& vehicle) {
    return {"Pojazd został znaleziony w systemie sprzedaży\n" +
                join_filled({vehicle.marka, vehicle.model, vehicle.wersja}) + "   Nr.rej." +
                vehicle.nr_rej_pl.trimmed() + "  Nr.silnika: " + vehicle.nr_siln.trimmed() + "\npobrać jego dane?",
            "To jest 'nasz' pojazd !"};
}

void copy_identity(const ShowroomVehicle& vehicle, Main& card) {
    card.marka = vehicle.marka;
    card.model = vehicle.model;
    card.wersja = vehicle.wersja;
    card.nr_silnika = vehicle.nr_siln;
    card.nr_rej_pl = vehicle.nr_rej_pl;
    card.nr_komis = vehicle.nr_komis;
    const QStringList shared_kinds{VehicleKind::Passenger, VehicleKind::Truck, VehicleKind::Van};
    // Kinds outside the three shared ones become Other, so no foreign code gets onto the card.
    card.rodzaj = shared_kinds.contains(vehicle.rodzaj) ? vehicle.rodzaj : VehicleKind::Other;
}

std::optional<int> register_buyer(Context& ctx, const ShowroomVehicle& vehicle) {
    const auto showroom = ctx.jaq();
    if (!showroom) return std::nullopt;
    const auto buyers = showroom->table<jaq::Odbiorcy>();
    return ctx.write([&](db::Tx& tx) -> std::optional<int> {
        const auto buyer = buyers.match(jaq::Odbiorcy::by::odbior1, {vehicle.odbiorca}).first();
        if (!buyer) return std::nullopt;
        // A buyer who already has a code is not entered twice.
        if (buyer->kart_cent != ClientCode::None) return buyer->kart_cent;
        Odbiorcy client = client_from(ctx, *buyer);
        client.kod = take_client_code(ctx, tx);
        tx.insert(ctx.table<Odbiorcy>(), client);
        // The code goes back onto the buyer's row, so the next call ends at the check above
        // instead of making another client.
        tx.change(*buyer, [&](jaq::Odbiorcy& row) { row.kart_cent = client.kod; });
        return client.kod;
    });
}

bool is_showroom_folder(const Context& ctx, const QString& folder) {
    // The folder is recognised by this one file, not by its tables.
    return (ctx.path(folder.trimmed()) / "JAQ.DBC").is_file();
}

void save_showroom_folder(Context& ctx, const QString& folder) {
    ctx.change_settings(&Settings::kart_cen, [&](KartCenSettings& places) { places.cent_jaq = folder.trimmed(); });
}

}  // namespace vuk::vehicles
