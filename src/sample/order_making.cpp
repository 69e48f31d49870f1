/*
 * Turns a visit, a job and a vehicle card into an order with its lines. order_header only fills an
 * order in memory; the caller has to number and insert it, and then passes it to add_operations
 * and reserve_part, which copy its number, its card position and its adviser into the lines they
 * write. Times are all counted from the clock of the context, and the varied values come from the
 * step's dice, so the order of calls shapes the data.
 */
#include "sample/order_making.h"

#include "hox/rules/price_list.h"
#include "hox/rules/reservation.h"
#include "hox/rules/stock.h"
#include "lib/codes.h"
#include "lib/numbers.h"
#include "lib/stamps.h"
#include "lib/vehicle_cards.h"
#include "orders/rules/board/order_texts.h"
#include "orders/rules/deadline.h"
#include "schema/vuk/jednost.h"
#include "schema/vuk/zlec_op.h"

namespace vuk::sample {

namespace {

using orders::board::set_moment;

// DateTime arithmetic counts in seconds here, so an hour comes to 3600.
constexpr int minute = 60;
constexpr int hour = 60 * minute;

// Each operation code needs a valuation for the model type of the vehicle that the job meets,
// because add_operations requires one. Part names are prefixes that reserve_part looks up:
// "Klocki" finds both the front and the rear brake pads. A job without advice keeps the empty
// default.
const Job job_list[] = {
    {"Przegląd okresowy, wymiana oleju.",
     {"00-1001", "01-1001"},
     {"Filtr oleju", "Olej"},
     "Olej i filtr do wymiany według planu, poza tym bez uwag.",
     "Klocki hamulcowe przednie zużyte w 70 %."},
    {"Piszczą hamulce z przodu.",
     {"42-1001", "00-2002"},
     {"Klocki"},
     "Klocki przednie zużyte do wskaźnika, tarcze w normie.",
     "Wymienić płyn hamulcowy przy następnym przeglądzie."},
    {"Stuki w zawieszeniu na nierównościach.",
     {"32-1001", "32-2001"},
     {"Amortyzator"},
     "Wyciek z amortyzatora przedniego lewego.",
     "Sprawdzić geometrię kół po wymianie."},
    {"Świeci kontrolka silnika, nierówna praca na zimno.",
     {"00-2001", "01-2001"},
     {"Świeca"},
     "Błąd P0301, przerwy zapłonu na cylindrze 1; świece do wymiany."},
    {"Duży przegląd przed wyjazdem.",
     {"00-1002", "01-1002", "01-1003"},
     {"Filtr powietrza", "Filtr paliwa"},
     "Filtry do wymiany, pióra wycieraczek zużyte.",
     "Wymienić pióra wycieraczek."},
    {"Wymiana rozrządu według przebiegu.",
     {"01-3001", "01-3002"},
     {"Pompa"},
     "Pasek rozrządu z pęknięciami, pompa wody do wymiany razem z nim."},
    {"Sezonowa wymiana kół.", {"40-1001"}, {}, "Bieżnik opon zimowych 4 mm.", "Opony zimowe na jeszcze jeden sezon."},
};

// Arrival is the base for the start and the stop, while the deadline is counted from now. For 3
// hours here, -60 minutes left and a finished state at 15:30, arrival is 12:30, start 12:50, stop
// 15:10 and deadline 14:30. A finished visit needs at least 3 hours here, and a started one at
// least 1, or its moments would lie in the future.
void set_times(Zlecenia& order, const Visit& visit, DateTime now) {
    const DateTime arrival = now - visit.hours_here * hour;
    order.data = arrival.date();
    order.stat_obs = visit.state;
    // With 0 hours here the reception fields stay blank, though the order is still dated today.
    if (visit.hours_here > 0) set_moment(order.data_przyj, order.godz_przyj, arrival);
    if (order.stat_obs != HandlingState::NotStarted)
        set_moment(order.data_start, order.godz_start, arrival + 20 * minute);
    if (order.stat_obs == HandlingState::Finished) set_moment(order.data_stop, order.godz_stop, arrival + 160 * minute);
    set_moment(order.termin, order.termin_g, now + visit.minutes_left * minute);
    order.opoznienie = visit.delay;
    // Comes last, since the order handed over must already hold its deadline, state and delay.
    order.czas_tmp = orders::whole_minutes_left(order, now);
}

/// Among those of the firm's step.
int category_of(const QString& type) {
    // Warranty is tested first, so a type that counts as warranty gets 200 before the comparison
    // with Internal is reached.
    if (is_warranty(type)) return 200;
    return type == OrderType::Internal ? 300 : 100;
}

}  // namespace

// The span points into a static array, so callers may keep references to its jobs.
std::span<const Job> jobs() { return job_list; }

Zlecenia order_header(Sample& sample, const Visit& visit, const Job& job, const Main& card) {
    Zlecenia order;
    order.pozycja = card.pozycja;
    order.nr_nadwoz = card.nr_nadwoz;
    order.nr_rej_pl = card.nr_rej_pl;
    order.rodz_poj = card.rodzaj;
    order.osoba = card.osoba;
    order.tel_osoba = card.tel_osoba;
    order.status = OrderStatus::Open;
    order.serwis = visit.station;
    order.typ_zlec = visit.type;
    order.rodzaj = order.sub_zlec = OrderCategory::Repair;
    order.kod_sp = category_of(order.typ_zlec);
    order.typ_cen = "0";
    order.kod_ceny = PriceKind::Retail;
    order.wlasciciel = card.wlasciciel;
    // An internal order is billed to the firm itself, while the owner above stays the one on the
    // card.
    order.nabywca = order.platnik = order.typ_zlec == OrderType::Internal ? own_firm : card.wlasciciel;
    // Station 1 draws one of the first three advisers; any other station gets the fourth without a
    // draw. The station therefore also changes how many numbers the dice give out, and with them
    // every later value of the step.
    order.mechanik = advisers[visit.station == 1 ? sample.dice.between(0, 2) : 3];
    order.mistrz = mechanics[0];
    // The mileage is the vehicle's age in days times 30 to 70 a day: 1000 days at 50 make 50000.
    order.licznik = (sample.ctx.today() - card.dat_rej_pl) * sample.dice.between(30, 70);
    order.paliwo = 25 * sample.dice.between(1, 4);
    order.uwagi = job.complaint;
    order.stan_opis = sample.dice.chance(30) ? "Rysa na tylnym zderzaku." : "Bez widocznych uszkodzeń.";
    set_times(order, visit, sample.ctx.now());
    // The state was copied from the visit by set_times, so this test has to follow that call. An
    // order not yet started has no findings to show.
    if (order.stat_obs != HandlingState::NotStarted) {
        order.diagnoza = job.diagnosis;
        order.info = job.advice;
    }
    // The stamp gets the moment of arrival instead of the present, so that it agrees with the
    // order's date.
    stamp_new(sample.ctx, order, sample.ctx.now() - visit.hours_here * hour);
    return order;
}

void add_operations(const Context& ctx, db::Tx& tx, const Zlecenia& order, const Job& job, const Main& card,
                    int mechanic) {
    int number = 0;
    for (const QString& code : job.operations) {
        // The price depends on the pair of code and model type, and a missing pair is not skipped:
        // the row is required.
        const Jednost valuation =
            ctx.table<Jednost>().where(&Jednost::operacja, code).where(&Jednost::model_typ, card.model_typ).require();
        // A valuation without an amount is charged by time. With a zero amount and 1.5 units the
        // line holds 1.5 hours; with an amount of 200 it holds 200 as a fixed amount, and the
        // units are not used.
        const bool by_the_hour = valuation.kwota.is_zero();
        ZlecOp line;
        line.pozycja = order.pozycja;
        line.zlecenie = order.zlecenie;
        line.licz_porz = ++number;
        line.kod = code;
        line.typ_oper = LineKind::Labour;
        line.jedn_miary = by_the_hour ? LineUnit::Hours : LineUnit::FixedAmount;
        line.jednostki = by_the_hour ? valuation.jednostki : valuation.kwota;
        line.wskaznik = 1;
        line.stawka = valuation.stawka;
        line.mechanik = mechanic;
        // On the order this field holds the adviser that order_header chose, not the mechanic who
        // does the work.
        line.doradca = order.mechanik;
        tx.insert(ctx.table<ZlecOp>(), line);
    }
}

// Looks through at most ten items whose names begin with `name`. If none has a whole piece free in
// any store, the order simply gets no line and the caller is not told.
void reserve_part(const Context& ctx, db::Tx& tx, const Zlecenia& order, const QString& name) {
    const auto items = require_warehouse(ctx).table<hox::Cennik>();
    for (const hox::Cennik& item : items.where(db::col(&hox::Cennik::nazwa).starts_with(name)).limit(10).all()) {
        // Both stores are tried for one item before the next item, so an earlier item in store 2
        // wins over a later one in store 1.
        for (int slot = 1; slot <= stores; ++slot) {
            const Store store = require_store(ctx, slot);
            const auto stock = hox::find_stock(store, item.indeks);
            // An item may have no stock record in this store, so that is tested before the record
            // is read.
            if (!stock || hox::free_stock(*stock) < 1) continue;
            Rezerw line;
            line.pozycja = order.pozycja;
            line.zlecenie = order.zlecenie;
            line.indeks = item.indeks;
            line.ilosc = 1;
            line.cenaz = stock->cenaz;
            line.cenar = line.cenas = stock->cenas;
            line.vat = item.vat;
            line.doradca = order.mechanik;
            hox::take_item_names(line, item);
            // The line always asks for one piece, but for an estimate the last argument is 0
            // instead of that quantity.
            hox::add_parts_line(ctx, tx, store, line, order.typ_zlec == OrderType::Estimate ? 0 : line.ilosc);
            // Leaves both loops, so one name never reserves more than one line.
            return;
        }
    }
}

}  // namespace vuk::sample
