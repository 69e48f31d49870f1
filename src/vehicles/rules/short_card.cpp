/*
 * Fills, copies and saves the short form of a vehicle card. save_short_card stores the card and
 * adds its contact person in one transaction, then calls the client export for the saved card. The
 * contact and the export take their client from the same function, contact_client, so they cannot
 * differ.
 */
#include "vehicles/rules/short_card.h"

#include "exchange/rules/client_files.h"
#include "lib/codes.h"
#include "lib/parties.h"
#include "platform/base/text.h"
#include "schema/vuk/kontakty.h"
#include "vehicles/rules/card_register.h"

namespace vuk::vehicles {

namespace {

// The vehicle's user goes before its owner. The result can still be no client, when the owner is
// none either.
int contact_client(const Main& card) {
    const bool has_user = card.uzytkownik != ClientCode::None && card.uzytkownik != ClientCode::OneOff;
    return has_user ? card.uzytkownik : card.wlasciciel;
}

void add_contact(const Context& ctx, db::Tx& tx, const Main& card) {
    Kontakty contact;
    contact.rodzaj = PartyKind::Client;
    contact.kod = contact_client(card);
    contact.nazwisko = card.nazwisko;
    contact.imie = card.imie;
    // The town line holds the postcode in its first six characters, then one separator, then the
    // town: "00-950 Warszawa" splits into "00-950" and "Warszawa".
    contact.kod_poczt = card.miasto.left(6);
    contact.miasto = card.miasto.mid(7, 30);
    contact.adres = card.adres;
    contact.telefon = card.telefon;
    contact.e_mail = card.e_mail;
    // Every save with a telephone adds its person, a correction too, also one like a person already listed; without a
    // client the person would belong to nobody.
    if (contact.kod == ClientCode::None || is_blank(contact.telefon)) return;
    tx.insert(ctx.table<Kontakty>(), contact);
}

}  // namespace

Main new_short_card(const Main& before) {
    Main card;
    card.marka = before.marka;
    card.model = before.model;
    card.wersja = before.wersja;
    card.tw = before.tw;
    card.paliwo = "benzyna";
    card.rodzaj = VehicleKind::Passenger;
    card.zgoda = card.zgoda_2 = YesNo::Yes;
    return card;
}

bool copy_client_lines(const Context& ctx, int code, Main& card) {
    if (code == ClientCode::None || code == ClientCode::OneOffShort) return false;
    // A code that is not in the register blanks the six fields and still returns true.
    const Odbiorcy client = find_client(ctx, code).value_or(Odbiorcy());
    card.nazwisko = client.nazwa_1;
    card.imie = client.nazwa_2;
    card.miasto = client.nazwa_3;
    card.adres = client.nazwa_4;
    card.telefon = client.tel_2;
    card.e_mail = client.e_mail;
    return true;
}

Main save_short_card(Context& ctx, const std::optional<Main>& shown, Main edited) {
    // Brings whatever the boxes hold to one of the two stored forms before the card is written.
    for (QString* box : {&edited.zgoda, &edited.zgoda_2, &edited.tw}) *box = yes_no(is_yes(*box));
    const Main saved = ctx.write([&](db::Tx& tx) {
        // For a correction, the card to change is fetched inside the transaction from the one
        // shown; a new card passes nothing.
        const Main card = store_card(ctx, tx, shown ? std::optional(card_to_correct(tx, *shown)) : shown, edited);
        add_contact(ctx, tx, card);
        return card;
    });
    // Runs only after the write has returned, so a failed save exports nothing.
    exchange::fexp_xml(ctx, saved.pozycja, contact_client(saved));
    return saved;
}

}  // namespace vuk::vehicles
