// The sample vehicle cards, and a few cars that wait in the showroom.
#include "lib/codes.h"
#include "lib/stamps.h"
#include "platform/base/text.h"
#include "platform/db/maintenance.h"
#include "sample/steps.h"
#include "schema/jaq/pojazdy.h"
#include "schema/vuk/main.h"
#include "schema/vuk/odbiorcy.h"
#include "schema/vuk/typy_mdl.h"

namespace vuk::sample {

namespace {

constexpr char make[] = "Astor";
/// The last cards are the firm's own replacement vehicles.
constexpr int own_vehicles = 3;
constexpr int showroom_vehicles = 6;

// The digits come from the serial: 7 gives 100007, so two vehicles with different serials get
// different numbers. The part stays six digits long for serials up to 899999.
QString vin(const TypyMdl& type, int serial) { return "SZA" + type.kod + "1A" + strzero(100000 + serial, 6); }

Main new_card(Sample& sample, int number, const TypyMdl& type) {
    Dice& dice = sample.dice;
    Main card;
    card.pozycja = number;
    card.marka = make;
    card.model = type.model;
    card.model_typ = type.kod;
    card.wersja = type.wersja;
    card.paliwo = type.paliwo;
    card.pojemnosc = type.pojemnosc;
    // The body kind hangs on the model's exact text, "Cargo". showroom_vehicle makes the same
    // test, so a renamed model has to be changed in both places.
    card.rodzaj = type.model == "Cargo" ? VehicleKind::Van : VehicleKind::Passenger;
    card.rodz_poj = "10";
    card.nr_nadwoz = vin(type, number);
    card.nr_silnika = dice.fill("XX99999999");
    card.nr_rej_pl = dice.fill(dice.pick(std::array{"WPI99999", "WPI9X999", "WN9999X", "WGR99999", "WPR9999X"}));
    card.kolor = dice.fill("999");
    card.car_src = dice.chance(70) ? "1" : "2";
    card.system = "VUK";
    return card;
}

// The first registration comes first, because the production year and the creation stamp below are
// taken from it.
void set_dates(Main& card, Sample& sample) {
    Dice& dice = sample.dice;
    const Date today = sample.ctx.today();
    card.dat_rej_pl = card.start_gwar = today - dice.between(60, 3200);
    card.rok_prod = card.dat_rej_pl.year();
    // The lower bounds are negative, so some cards have an inspection overdue by up to 10 days or
    // an oil change overdue by up to 30. The insurance below starts at 5 days ahead and so is
    // still running on the day the sample is made.
    card.nast_przeg = today + dice.between(-10, 355);
    card.nast_olej = today + dice.between(-30, 335);
    card.data_oc = card.data_ac = today + dice.between(5, 365);
    card.ubezp_oc = card.ubezp_ac = sample.ctx.settings.ub.ub_[dice.between(1, 5)];
    stamp_new(sample.ctx, card, DateTime(card.dat_rej_pl, 12));
}

void set_holder(Main& card, const Odbiorcy& client) {
    card.wlasciciel = card.uzytkownik = client.kod;
    card.wlasny = client.kod == own_firm ? YesNo::Yes : QString();
    card.nazwisko = client.nazwa_1;
    card.imie = client.nazwa_2;
    // One client line holds both postcode and town: "00-950 Warszawa" gives "00-950" and
    // "Warszawa", the character between them being dropped. A line of seven characters or fewer
    // leaves the town empty.
    card.kod_poczt = client.nazwa_3.left(6);
    card.miasto = client.nazwa_3.mid(7);
    card.adres = client.nazwa_4;
    card.nip = client.nip;
    card.telefon = card.tel_osoba = client.tel_2;
    card.osoba = client.kontakt.isEmpty() ? client.nazwa_2 + " " + client.nazwa_1 : client.kontakt;
    card.e_mail = client.e_mail;
    card.zgoda = client.zgoda;
    card.zgoda_2 = client.zgoda_2;
    card.zgoda_3 = client.zgoda_3;
}

jaq::Pojazdy showroom_vehicle(int number, int serial, const TypyMdl& type) {
    jaq::Pojazdy row;
    row.pozycja = number;
    row.marka = make;
    row.model = type.model;
    row.wersja = type.wersja;
    row.rodzaj = type.model == "Cargo" ? VehicleKind::Van : VehicleKind::Passenger;
    row.nr_podw = vin(type, serial);
    row.nr_komis = 7000100 + number;
    row.status = "M";
    return row;
}

}  // namespace

void add_vehicles(Sample& sample) {
    Context& ctx = sample.ctx;
    const std::vector<TypyMdl> types = ctx.table<TypyMdl>().all();
    const std::vector<Odbiorcy> holders = ctx.table<Odbiorcy>().where(db::col(&Odbiorcy::kod) > insurer).all();
    const Odbiorcy firm = ctx.table<Odbiorcy>().where(&Odbiorcy::kod, own_firm).require();
    const int count = vehicles_per_scale * sample.scale;

    // Every client has a vehicle, and some have several.
    const auto holder_of = [&](int number) -> const Odbiorcy& {
        // This test precedes the others, so the firm gets the last three numbers: with a count of
        // 40, these are 38, 39 and 40.
        if (number > count - own_vehicles) return firm;
        return number <= std::ssize(holders) ? holders[number - 1] : sample.dice.pick(holders);
    };
    // The card is also the counter: next_card reads its pozycja to know which number follows. The
    // same object is overwritten and returned at each call, so a row must be used before the next
    // is asked for. A null pointer ends the supply.
    Main card;
    const auto next_card = [&]() -> db::Row* {
        if (card.pozycja == count) return nullptr;
        card = new_card(sample, card.pozycja + 1, sample.dice.pick(types));
        set_dates(card, sample);
        set_holder(card, holder_of(card.pozycja));
        return &card;
    };
    const auto showroom = ctx.jaq().value().table<jaq::Pojazdy>();
    ctx.write([&](db::Tx& tx) {
        db::insert_rows(ctx.table<Main>().any(), next_card);
        for (int number = 1; number <= showroom_vehicles; ++number) {
            // Serials go on after the last card's, so that a showroom car never shares its VIN
            // serial with a card.
            tx.insert(showroom, showroom_vehicle(number, count + number, sample.dice.pick(types)));
        }
    });
}

}  // namespace vuk::sample
