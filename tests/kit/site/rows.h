// Rows that many tests set up alike: an employee by code and name, a client or supplier by code and name lines, a
// vehicle card by its number, make, model, registration and VIN, and a client whose names and address fill their
// fields to the last character.
#pragma once

#include <functional>

#include "kit/site/site.h"
#include "schema/vuk/main.h"
#include "schema/vuk/odbiorcy.h"
#include "schema/vuk/prac.h"

namespace vuk::test {

/// An employee of the dictionary; `kind` is his `rodzaj` ("M" a mechanic, "J" the car wash).
inline Prac add_employee(Workstation& at, int code, const QString& first_name, const QString& surname,
                         const QString& kind = {}) {
    return at.add<Prac>([&](Prac& row) {
        std::tie(row.kod, row.imie, row.nazwisko, row.rodzaj) = std::tie(code, first_name, surname, kind);
    });
}

/// A client or supplier (both registers share one layout) by its code and its four name lines; `more` sets the rest.
template <class Party>
Party add_party(Workstation& at, int code, const QStringList& lines, const std::function<void(Party&)>& more = {}) {
    return at.add<Party>([&](Party& row) {
        row.kod = code;
        QString* name_lines[] = {&row.nazwa_1, &row.nazwa_2, &row.nazwa_3, &row.nazwa_4};
        for (int line = 0; line < std::min<int>(lines.size(), 4); ++line) *name_lines[line] = lines[line];
        if (more) more(row);
    });
}

/// A vehicle card by its number, make, model, registration and VIN; `more` sets the rest.
inline Main add_vehicle(Workstation& at, int number, const QString& make, const QString& model,
                        const QString& registration, const QString& vin, const std::function<void(Main&)>& more = {}) {
    return at.add<Main>([&](Main& card) {
        std::tie(card.pozycja, card.marka, card.model, card.nr_rej_pl, card.nr_nadwoz) =
            std::tie(number, make, model, registration, vin);
        if (more) more(card);
    });
}

/// A firm whose two name lines, town and address are each 60 characters, the last ones "X".
inline Odbiorcy add_full_width_client(Workstation& at, int code) {
    const auto full = [](const QString& text) { return text.leftJustified(60, u'X'); };
    return at.add<Odbiorcy>([&](Odbiorcy& client) {
        client.kod = code;
        client.nazwa_1 = full("Przedsiębiorstwo Handlowo-Usługowe Transport Ciężarowy");
        client.nazwa_2 = full("Spółka z ograniczoną odpowiedzialnością");
        client.nazwa_3 = full("00-950 Warszawa");
        client.nazwa_4 = full("ul. Generała Władysława Andersa 101/103");
    });
}

}  // namespace vuk::test
