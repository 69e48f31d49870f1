// The sample workshop's visits: a few a day from the day before yesterday on, booked at an adviser and on a work
// place, some confirmed, some called off, and the first ones of the open orders linked to their visit; and the working
// hours of the places and the advisers.
#include "lib/visits.h"
#include "lib/parties.h"
#include "lib/vehicle_cards.h"
#include "sample/steps.h"
#include "schedule/rules/working_hours.h"
#include "schema/vuk/kontakty.h"

namespace vuk::sample {

namespace {

constexpr int visits_a_day = 4;
constexpr const char* requests[] = {
    "przegląd okresowy",      "wymiana oleju i filtrów", "hałas z przodu przy hamowaniu",
    "wymiana opon na letnie", "kontrolka silnika",       "klimatyzacja - serwis"};

struct Booked {
    Date day;
    QString code;
    Main card;
    int client = 0;
    QString client_name;  ///< as the booking form writes it
    QString request;
    DateTime registered;
    /// The client's first contact person, whom the booking was made with, as the booking form keeps him.
    std::optional<Kontakty> contact;
};

Schedul visit_row(const Booked& visit, int column, const QString& kind, int start, int minutes) {
    Schedul row;
    row.data = visit.day;
    row.godzina = hhmm(start);
    row.czas = minutes;
    row.pracownik = column;
    row.klient = visit.client;
    row.kln_opis = visit.client_name;
    row.pozycja = visit.card.pozycja;
    row.poj_opis = vehicle_description(visit.card);
    row.oznaczenie = visit.card.nr_rej_pl;
    row.opis = visit.request;
    row.typ_zap = kind;
    row.wizyta = visit.code;
    row.time_rej = visit.registered;
    row.user_rej = "ADM";
    if (visit.contact) {
        row.osoba = visit.contact->nazwisko.trimmed() + " " + visit.contact->imie.trimmed();
        row.tel_osoba = visit.contact->komorka.trimmed();
        row.time_stamp = visit.contact->time_rej.compact();
    }
    return row;
}

/// The work places and the advisers work from Monday to Friday, from a week ago for six weeks, so that the day views
/// show what is left of each one's day.
void add_working_hours(Context& ctx, const std::vector<int>& places, int advisers) {
    schedule::HoursAnswer week{.from = "07:00", .to = "15:00", .days = 42};
    for (const int place : places) schedule::save_column_hours(ctx, ctx.today() - 7, place, week);
    week.from = "08:00";
    week.to = "16:00";
    for (int adviser = 1001; adviser < 1001 + advisers; ++adviser)
        schedule::save_column_hours(ctx, ctx.today() - 7, adviser, week);
}

}  // namespace

void add_visits(Sample& sample) {
    Context& ctx = sample.ctx;
    const GrfSettings& settings = ctx.settings.grf;
    std::vector<int> places;
    for (int number = 1; number <= std::min(settings.grf_ile[1], 22); ++number)
        if (settings.grf_off[number] != 1) places.push_back(number);
    const int advisers = std::clamp(settings.grf_dor[1], 1, 8);
    const std::vector<Zlecenia> orders = open_orders(ctx).limit(3).all();
    if (places.empty()) return;
    add_working_hours(ctx, places, advisers);
    ctx.write([&](db::Tx& tx) {
        int count = 0;
        for (int offset = -2; offset <= 6; ++offset) {
            const Date day = ctx.today() + offset;
            // The workshop books nobody on a Sunday or a public holiday, though today's visits stay with their orders.
            if (workshop_shut(day) && (offset != 0 || day.weekday() == Qt::Sunday)) continue;
            for (int n = 0; n < visits_a_day; ++n, ++count) {
                const bool with_order = offset == 0 && n < static_cast<int>(orders.size());
                const int card_number = with_order ? orders[n].pozycja : 1 + (count * 7) % 40;
                const auto card = find_vehicle(ctx, card_number);
                if (!card) continue;
                const DateTime registered = DateTime(std::min(day - 3, ctx.today() - 1), 9, 0) + 97 * count;
                const int client = client_of(*card);
                const Odbiorcy named = find_client(ctx, client).value_or(Odbiorcy());
                const Booked visit{
                    day,
                    new_visit_code(registered),
                    *card,
                    client,
                    named.nazwa_1.trimmed() + " " + named.nazwa_2.trimmed(),
                    sample.dice.pick(requests),
                    registered,
                    ctx.table<Kontakty>().match(Kontakty::by::kont1, {PartyKind::Client, client}).first()};
                const int start = (7 + 2 * n) * 60 + 10 * sample.dice.between(0, 2);
                const int length = 60 * sample.dice.between(1, 4);
                const int adviser = 1001 + n % advisers;
                std::vector<Schedul> rows{
                    visit_row(visit, adviser, EntryKind::Reception, start, settings.grf_in),
                    visit_row(visit, places[(count * 3) % places.size()], EntryKind::Place, start + 30, length),
                    visit_row(visit, adviser, EntryKind::Release, std::min(start + 30 + length, 21 * 60 + 30),
                              settings.grf_out),
                };
                const bool cancelled = count % 7 == 3;
                const bool confirmed = !cancelled && offset <= 1 && sample.dice.chance(60);
                for (Schedul& row : rows) {
                    if (offset < 0) row.typ = "3";
                    if (offset == 0) row.typ = with_order ? "2" : "1";
                    if (confirmed) {
                        row.status = visit_confirmed;
                        row.time_pot = registered + 3600;
                        row.user_pot = "ADM";
                    }
                    if (cancelled) {
                        row.time_sks = registered + 7200;
                        row.user_sks = "ADM";
                    }
                    if (with_order) {
                        row.zlecenie = orders[n].zlecenie;
                        row.zlec_time = DateTime(day, 8, 0);
                    }
                    tx.insert(ctx.table<Schedul>(), row);
                }
                if (with_order) tx.change(orders[n], [&](Zlecenia& order) { order.wizyta = visit.code; });
            }
        }
    });
}

}  // namespace vuk::sample
