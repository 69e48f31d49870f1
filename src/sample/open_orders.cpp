// The sample workshop's open orders: every type and handling state, due around the present hour.
#include "lib/codes.h"
#include "lib/numbers.h"
#include "lib/vehicle_cards.h"
#include "sample/order_making.h"
#include "schema/vuk/lista_zl.h"

namespace vuk::sample {

namespace {

/// The orders are for the cards from this one on, so the first vehicles have none open.
constexpr int first_card = 21;

constexpr Visit visits[] = {
    {1, "P", "Z", 98, -1500},    {2, "P", "O", 75, 2900}, {1, "G", "Z", 50, -60}, {1, "B", "O", 49, 1440},
    {1, "P", "O", 26, -30, 120}, {2, "P", "Z", 25, 60},   {1, "C", "O", 24, 30},  {1, "K", "", 23, 4320},
    {2, "G", "O", 22, 75},       {1, "P", "Z", 20, 120},  {1, "S", "Z", 3, 15},   {1, "P", "O", 3, -15},
    {2, "P", "O", 3, 300},       {1, "G", "O", 2, 80},    {1, "P", "O", 2, 240},  {2, "K", "", 2, 2880},
    {1, "S", "", 1, 45},         {1, "P", "", 1, 360},    {2, "B", "", 1, 1500},  {1, "P", "", 0, 420},
};

/// A record lies within one day, so only one that began today can still be running.
ListaZl clock_record(const Zlecenia& order, int mechanic, Date today) {
    ListaZl record;
    record.zlecenie = record.kod_zlec = order.zlecenie;
    record.czynnosc = 1;
    record.mechanik = record.kod_mech = mechanic;
    record.dnia = order.data_start;
    record.start = order.godz_start + ":00";
    const int stop = std::min(minutes_of_day(order.godz_start).value() + 95, 24 * 60 - 1);
    if (order.stat_obs == HandlingState::Finished || record.dnia != today) record.stop = hhmm(stop) + ":00";
    return record;
}

}  // namespace

void add_open_orders(Sample& sample) {
    Context& ctx = sample.ctx;
    ctx.write([&](db::Tx& tx) {
        for (size_t at = 0; at < std::size(visits); ++at) {
            const Job& job = jobs()[at % jobs().size()];
            const Main card = find_vehicle(ctx, first_card + static_cast<int>(at)).value();
            const int mechanic = mechanics[at % mechanics.size()];
            Zlecenia order = order_header(sample, visits[at], job, card);
            order.zlecenie = next_number(tx, ctx.table<Zlecenia>(), &Zlecenia::zlecenie);
            tx.insert(ctx.table<Zlecenia>(), order);
            add_operations(ctx, tx, order, job, card, mechanic);
            for (const QString& name : job.parts) reserve_part(ctx, tx, order, name);
            if (!order.data_start.empty()) tx.insert(ctx.table<ListaZl>(), clock_record(order, mechanic, ctx.today()));
        }
    });
}

}  // namespace vuk::sample
