// A site with a few cards, for the tests of the vehicle register's screens.
#pragma once

#include "kit/site/screen_test.h"
#include "lib/parties.h"
#include "lib/vehicle_cards.h"
#include "screens/vehicles.h"

namespace vuk::test {

// Seeds a site with two vehicle cards and one client, then offers helpers that add or alter rows
// and open the register's page. The constructor stores each card with add_card and passes the
// result to describe, so the members hold the rows as they stood after both steps. Tests change
// the stored rows first and open the page afterwards, then compare against fresh copies.
class VehiclesTest : public ScreenTest {
public:
    static constexpr char astra_vin[] = "W0L0AHL4885123456";
    // No card of the fixture carries this VIN, so a test can enter it as a new vehicle.
    static constexpr char unknown_vin[] = "WDB9066331S777888";

    VehiclesTest() {
        astra = describe(add_card(1, "OPEL", astra_vin, "WA 12345", "NOWAK", 12), "Astra", "1.6 Enjoy", "Z16XER 1043",
                         Date(2018, 5, 14));
        // Owner 0 leaves this card without a client, unlike the first one, which points to client
        // 12.
        transit = describe(add_card(2, "FORD", "WF0XXXTTGXAB00777", "KR 900XY", "ZIELIŃSKI", 0), "Transit",
                           "2.2 TDCi Van 350 L3", "QVFA 80512", Date(2016, 9, 2));
        client = add_client(12, "NOWAK", "600100200");
    }

    Main add_card(int number, const QString& make, const QString& vin, const QString& plate = {},
                  const QString& surname = {}, int owner = 0) {
        return add<Main>([&](Main& card) {
            card.pozycja = number;
            card.marka = make;
            card.nr_nadwoz = vin;
            card.nr_rej_pl = plate;
            card.nazwisko = surname;
            card.wlasciciel = owner;
        });
    }
    /// What the register shows of a card beside its make and owner.
    Main describe(const Main& card, const QString& model, const QString& version, const QString& engine,
                  Date registered) {
        return change(card, [&](Main& row) {
            std::tie(row.model, row.wersja, row.nr_silnika) = std::tuple(model, version, engine);
            // The production year is taken from the first registration: 14 May 2018 gives 2018.
            std::tie(row.dat_rej_pl, row.rok_prod) = std::tuple(registered, registered.year());
        });
    }
    Odbiorcy add_client(int code, const QString& name, const QString& telephone) {
        return add<Odbiorcy>([&](Odbiorcy& row) {
            row.kod = code;
            row.nazwa = row.nazwa_1 = name;
            row.tel_2 = telephone;
        });
    }
    Zlecenia add_order(int vehicle, int number, const QString& status = "Z") {
        return add<Zlecenia>([&](Zlecenia& order) {
            // The order hangs on its card by this number: add_order(1, 100) gives card 1 the order
            // 100.
            order.pozycja = vehicle;
            order.zlecenie = number;
            order.status = status;
            order.typ_zlec = "P";
            order.data = Date(2026, 1, 12);
            order.licznik = 84'200;
        });
    }
    /// The client of the first card, with names, address and e-mail at the full width of their fields.
    Odbiorcy widen_client() {
        return client = change(client, [](Odbiorcy& row) {
                   // The new code breaks the first card's link, which still says 12; a test that
                   // needs the owner must set wlasciciel to 123456 itself.
                   row.kod = 123'456;
                   // In capitals, as a firm's papers give them.
                   row.nazwa_1 = "PRZEDSIĘBIORSTWO HANDLOWO-USŁUGOWE AUTO-SERWIS MOTO-CENTRUM";
                   row.nazwa_2 = "WIŚNIEWSKI I SYNOWIE SPÓŁKA JAWNA, ODDZIAŁ W PIASECZNIE NR 2";
                   row.nazwa_3 = "05-500 PIASECZNO-ZALESIE GÓRNE, POWIAT PIASECZYŃSKI, POLSKA";
                   row.nazwa_4 = "UL. KONSTYTUCJI TRZECIEGO MAJA 140/142 LOK. 12, BUDYNEK C";
                   row.nip = "PL1234567890";
                   row.e_mail = "serwis.piaseczno@przedsiebiorstwo-moto.pl";
               });
    }
    MainPage& open_page() { return show_page(screens::vehicles_page(ctx)); }
    void confirm_with(const QString& phrase) {
        // The yes/no question has to be answered before the field for the phrase can be filled.
        user.answer(true);
        user.enter("pole_haslo", phrase);
    }

    // Copies, not live rows: later changes in the database show only through fresh().
    Main astra, transit;
    Odbiorcy client;
};

}  // namespace vuk::test
