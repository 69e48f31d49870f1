// The sample clients with their contact persons, and the suppliers.
#include "lib/codes.h"
#include "lib/stamps.h"
#include "lib/texts.h"
#include "platform/db/maintenance.h"
#include "sample/steps.h"
#include "schema/vuk/dostawcy.h"
#include "schema/vuk/klucze.h"
#include "schema/vuk/kontakty.h"

namespace vuk::sample {

namespace {

// Fills the sample's tables of clients, contact persons, lookup keys and suppliers with made-up
// parties. For each client code a person is drawn first and the client row is derived from that
// person; the address then goes back from the client to the person, so both rows agree. Rows
// gather in memory and are written in one transaction, where the suppliers are drawn last. All
// draws come from the one Dice in Sample, so adding or moving a throw shifts the values drawn
// after it.
constexpr std::array men{"Andrzej",  "Krzysztof", "Stanisław", "Marcin", "Jakub",    "Zbigniew",
                         "Wojciech", "Dariusz",   "Mateusz",   "Jerzy",  "Mirosław", "Kamil"};
constexpr std::array women{"Anna",     "Katarzyna", "Małgorzata", "Agnieszka", "Barbara",
                           "Krystyna", "Elżbieta",  "Joanna",     "Monika",    "Zofia"};
constexpr std::array surnames{"Kowalski",   "Wiśniewski", "Kamiński",    "Lewandowski", "Szymański", "Woźniak",
                              "Kozłowski",  "Jankowski",  "Kwiatkowski", "Piotrowski",  "Grabowski", "Michalski",
                              "Król",       "Wieczorek",  "Jabłoński",   "Majewski",    "Olszewski", "Stępień",
                              "Malinowski", "Adamczyk",   "Zając",       "Rutkowski",   "Ostrowski", "Duda",
                              "Szewczyk",   "Pietrzak",   "Żukowski",    "Cieślak"};
constexpr std::array towns{"05-500 Piaseczno",     "02-781 Warszawa", "02-495 Warszawa", "05-520 Konstancin-Jeziorna",
                           "05-530 Góra Kalwaria", "05-600 Grójec",   "05-800 Pruszków", "05-090 Raszyn"};
constexpr std::array streets{"Leśna",    "Słoneczna", "Krótka",   "Szkolna",  "Ogrodowa",  "Lipowa",
                             "Brzozowa", "Łąkowa",    "Kwiatowa", "Kolejowa", "Spacerowa", "Źródlana"};
constexpr std::array firm_stems{"Trans", "Bud", "Agro", "Elektro", "Med", "Stal", "Eko", "Term", "Dach", "Info"};
constexpr std::array firm_endings{"wektor", "lux", "nova", "serwis", "system", "partner", "projekt"};
constexpr std::array legal_forms{"Sp. z o.o.", "S.A.", "Sp.j.", "s.c."};

/// In the order of their codes, from 1.
constexpr std::array regular_payers{"Astor Polska", "Auto Centrum Dąbrowa", "TU Parasol"};

// Draws a Polish tax number (NIP) whose check digit holds. The first nine digits are weighted and
// summed, and the sum modulo 11 is the tenth digit: 123456321 gives 118, and 118 % 11 = 8, so the
// result is 123-456-32-18.
QString tax_number(Dice& dice) {
    constexpr std::array weights{6, 5, 7, 2, 3, 4, 5, 6, 7};
    for (;;) {
        QString digits = dice.fill("123999999");
        int sum = 0;
        for (int place = 0; place < digits.size(); ++place) sum += weights[place] * digits[place].digitValue();
        // A remainder of 10 does not fit in one digit, so the whole number is drawn again.
        if (sum % 11 == 10) continue;
        digits += QString::number(sum % 11);
        // Dashes go in from the right, so that an insertion does not shift the places still to be
        // filled.
        return digits.insert(8, u'-').insert(6, u'-').insert(3, u'-');
    }
}

QString plain_word(const QString& text) { return without_polish_letters(text).toLower().remove(u' '); }

Kontakty new_person(Sample& sample, int client_code) {
    Dice& dice = sample.dice;
    Kontakty person;
    person.rodzaj = "O";
    person.kod = client_code;
    person.plec = dice.chance(40) ? "K" : "M";
    person.imie = person.plec == "K" ? dice.pick(women) : dice.pick(men);
    person.nazwisko = dice.pick(surnames);
    // Surnames in -ski change for a woman: Kowalski becomes Kowalska, while Duda and Król stay.
    // This must come before the e-mail address, which is built from the surname.
    if (person.plec == "K" && person.nazwisko.endsWith("ski")) person.nazwisko.back() = u'a';
    person.komorka = dice.fill("599 999 999");
    person.e_mail = plain_word(person.imie + "." + person.nazwisko) + QString::number(client_code) + "@poczta.example";
    person.zgoda_a = person.zgoda_t = yes_no(dice.chance(90));
    // Each group of consents needs the one before it, so about 90, 54 and 27 percent of people
    // give them. After a refusal && skips the next throw.
    person.zgoda_b = person.zgoda_s = person.zgoda_e = yes_no(is_yes(person.zgoda_a) && dice.chance(60));
    person.zgoda_c = person.zgoda_p = yes_no(is_yes(person.zgoda_b) && dice.chance(50));
    return person;
}

void give_address(Odbiorcy& party, Dice& dice) {
    party.nazwa_3 = dice.pick(towns);
    party.nazwa_4 = QString("ul. ") + dice.pick(streets);
    // A separate statement, so that the street is drawn before the house number whatever the
    // compiler.
    party.nazwa_4 += " " + QString::number(dice.between(1, 80));
    party.status = "K";
    party.kraj = "PL";
    party.kod_ceny = PriceKind::Retail;
    party.system = "VUK";
}

// Needs party.kod set beforehand: codes 1 to 3 take "Sp. z o.o." without a throw, higher ones draw
// a legal form. Suppliers come through here too, by their own codes.
void make_firm(Odbiorcy& party, const QString& name, Dice& dice) {
    party.nazwa = without_polish_letters(name).toUpper();
    party.nazwa_1 = name + " " + (party.kod <= std::ssize(regular_payers) ? legal_forms[0] : dice.pick(legal_forms));
    party.nip = tax_number(dice);
    party.nip_0 = cnv_nip(party.nip);
    party.forma = PaymentForm::Transfer;
    party.termin = dice.pick(std::array{7, 14, 14, 30});
    party.e_mail = "biuro@" + plain_word(name) + ".example";
}

Odbiorcy client_of(const Kontakty& person, Dice& dice) {
    Odbiorcy client;
    client.kod = person.kod;
    give_address(client, dice);
    client.tel_2 = person.komorka;
    client.zgoda = person.zgoda_a;
    client.zgoda_2 = person.zgoda_b;
    client.zgoda_3 = person.zgoda_c;
    // Codes 1 to 3 are the regular payers, found at kod - 1. After them a code divisible by 4 is a
    // firm with a made-up name and the rest are private persons, so 4 is a firm and 5 a person.
    if (client.kod <= std::ssize(regular_payers)) {
        make_firm(client, regular_payers[client.kod - 1], dice);
    } else if (client.kod % 4 == 0) {
        const QString stem = dice.pick(firm_stems);
        make_firm(client, stem + dice.pick(firm_endings), dice);
        client.kontakt = person.imie + " " + person.nazwisko;
        client.rabat = client.rabat_2 = dice.pick(std::array{0, 5, 10});
    } else {
        client.nazwa = without_polish_letters(person.nazwisko + " " + person.imie).toUpper();
        client.nazwa_1 = person.nazwisko;
        client.nazwa_2 = person.imie;
        client.forma = dice.chance(50) ? PaymentForm::Cash : PaymentForm::Card;
        client.e_mail = person.e_mail;
    }
    return client;
}

// Gives a person two keys, e-mail and phone, both leading to the client's code. It copies time_rej
// as it stands, so it is called after the person is stamped.
void add_keys(std::vector<Klucze>& keys, const Kontakty& person) {
    for (const QString& text : {person.e_mail, trans_9(person.komorka)}) {
        Klucze& key = keys.emplace_back();
        key.klucz = text;
        key.rodzaj = person.rodzaj;
        key.kod_cent = person.kod;
        key.time_rej = person.time_rej;
    }
}

std::vector<Dostawcy> suppliers(Sample& sample) {
    std::vector<Dostawcy> rows;
    for (const char* name : {"Astor Polska", "Motohurt", "Olejpol", "Lakiernia Połysk"}) {
        Dostawcy& supplier = rows.emplace_back();
        // The size after emplace_back numbers the suppliers from 1; make_firm reads this code, so
        // it is set first.
        supplier.kod = static_cast<int>(rows.size());
        give_address(supplier, sample.dice);
        make_firm(supplier, name, sample.dice);
        stamp_new(sample.ctx, supplier);
    }
    return rows;
}

}  // namespace

void add_clients(Sample& sample) {
    Context& ctx = sample.ctx;
    std::vector<Odbiorcy> clients;
    std::vector<Kontakty> contacts;
    std::vector<Klucze> keys;
    for (int code = 1; code <= clients_per_scale * sample.scale; ++code) {
        if (is_one_off_client(code)) continue;
        const DateTime entered(ctx.today() - sample.dice.between(30, 1500), 9);
        Kontakty& person = contacts.emplace_back(new_person(sample, code));
        Odbiorcy& client = clients.emplace_back(client_of(person, sample.dice));
        // Splits "05-500 Piaseczno" by position into "05-500" and "Piaseczno", so every entry in
        // towns needs a six-character postcode and one space.
        person.kod_poczt = client.nazwa_3.left(6);
        person.miasto = client.nazwa_3.mid(7);
        person.adres = client.nazwa_4;
        stamp_new(ctx, person, entered);
        stamp_new(ctx, client, entered);
        add_keys(keys, person);
    }
    ctx.write([&](db::Tx&) {
        db::insert_rows(ctx.table<Odbiorcy>(), std::move(clients));
        db::insert_rows(ctx.table<Kontakty>(), std::move(contacts));
        db::insert_rows(ctx.table<Klucze>(), std::move(keys));
        db::insert_rows(ctx.table<Dostawcy>(), suppliers(sample));
    });
}

}  // namespace vuk::sample
