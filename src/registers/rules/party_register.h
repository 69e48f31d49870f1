// The registers of clients and suppliers, wherever they are kept, and the codes of their new rows.
#pragma once

#include "lib/context.h"
#include "registers/rules/row_search.h"
#include "schema/vuk/odbiorcy.h"

namespace vuk::registers {

inline constexpr int highest_code = 999'999;

/// `odbiorcy.status`
namespace Residence {
inline const QString Domestic = "K";
inline const QString Union = "U";
inline const QString Foreign = "Z";
}  // namespace Residence
/// A status that is none of the three counts as domestic.
QString residence_of(const Odbiorcy& party);

/// Name lines 3 and 4.
QString client_address(const Odbiorcy& party);
/// The two halves of a third name line: "00-950 Warszawa".
QString postcode_of(const QString& line);
QString town_of(const QString& line);
QString postcode_with_town(const QString& postcode, const QString& town);
/// Capitals without Polish letters, as new short names are stored.
QString plain_short_name(const QString& typed);
/// `cnv_nip` without its padding.
QString tax_key(const QString& tax_number);

/// An employee or a showroom's client, whose name and address have fields of their own, in a client's fields.
template <class Person>
Odbiorcy as_name_lines(const Person& person) {
    Odbiorcy party;
    party.recno = person.recno;
    party.kod = person.kod;
    party.nazwa = person.nazwa;
    party.nazwa_1 = person.nazwisko;
    party.nazwa_2 = person.imie;
    party.nazwa_3 = postcode_with_town(person.kod_poczt, person.miasto);
    party.nazwa_4 = person.adres;
    party.nip = person.nip;
    return party;
}

/// A register as a picker lists and searches it.
template <class R>
struct Register {
    db::Query<R> rows;
    db::Tag by_code;
    db::Tag by_short_name;
    /// What is tried after the code and the short name.
    std::vector<SearchStep> further_keys;
    /// Where a text is looked for.
    std::vector<db::Column> texts;

    std::vector<SearchStep> keys() const {
        std::vector<SearchStep> all{{SearchKey::Code, by_code}, {SearchKey::ShortName, by_short_name}};
        all.insert(all.end(), further_keys.begin(), further_keys.end());
        return all;
    }
    std::optional<R> find(int code) const { return rows.match(by_code, {code}).first(); }
};

/// Whether a picker's kind means clients or suppliers; any other means employees.
bool is_firm_kind(const QString& kind);
Register<Odbiorcy> party_register(const Context& ctx, const QString& kind);

/// The client or supplier, other than the row `except`, who has this tax number.
std::optional<Odbiorcy> tax_number_holder(const Context& ctx, const QString& kind, const QString& tax_number,
                                          db::RecNo except = 0);

/// The first code from `start` on that no row of `table` has. For clients it is never that of the one-off customer.
/// A Refusal when there is none.
int first_free_code(db::Tx& tx, const db::AnyQuery& table, const QString& kind, int start);

}  // namespace vuk::registers
