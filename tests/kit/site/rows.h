// Rows that many tests set up alike: an employee by code and name, and a client whose names and address fill their
// fields to the last character.
#pragma once

#include "kit/site/site.h"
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
