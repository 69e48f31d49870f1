// A day of the time clock: yesterday's full day of each mechanic, and this morning's clock-in.
#include "lib/codes.h"
#include "lib/dates.h"
#include "sample/steps.h"
#include "schema/vuk/lista_zl.h"
#include "schema/vuk/zlecenia.h"

namespace vuk::sample {

namespace {

constexpr int breakfast = 999005;

// Times are minutes from midnight: 425 is written as "07:05:00". A negative end leaves the stop
// time unset, which is how a stretch still running is recorded.
ListaZl stretch(int number, int operation, int mechanic, Date day, int from, int to) {
    ListaZl row;
    row.zlecenie = number;
    row.kod_zlec = number;
    row.czynnosc = operation;
    row.mechanik = row.kod_mech = mechanic;
    row.dnia = day;
    row.start = hhmm(from) + ":00";
    if (to >= 0) row.stop = hhmm(to) + ":00";
    return row;
}

}  // namespace

void add_time_clock(Sample& sample) {
    Context& ctx = sample.ctx;
    const std::vector<Zlecenia> orders = ctx.table<Zlecenia>().order_by(Zlecenia::by::zlec4).all();
    const Date yesterday = working_days_before(ctx.today(), 1, false);
    const int now = ctx.now().seconds_of_day() / 60;
    ctx.write([&](db::Tx& tx) {
        const auto clock = ctx.table<ListaZl>();
        // The index runs on from one mechanic to the next and wraps round: with three orders the
        // first mechanic gets orders 0 and 1, the second 2 and 0.
        size_t next_order = 0;
        for (const int mechanic : mechanics) {
            const int arrival = 7 * 60 + sample.dice.between(0, 10);
            tx.insert(clock, stretch(WorkTimeCode::Attendance, 0, mechanic, yesterday, arrival, 15 * 60 + 30));
            // An arrival at 07:05 gives a first job from 07:10 to 10:00, breakfast until 10:20 and
            // a second job until 15:20, all within the attendance that ends at 15:30. Without
            // orders the attendance stands alone.
            int from = arrival + 5;
            for (int job = 0; job < 2 && !orders.empty(); ++job) {
                const int to = job == 0 ? 10 * 60 : 15 * 60 + 20;
                const Zlecenia& order = orders[next_order++ % orders.size()];
                tx.insert(clock, stretch(order.zlecenie, job + 1, mechanic, yesterday, from, to));
                if (job == 0) tx.insert(clock, stretch(breakfast, 0, mechanic, yesterday, to, to + 20));
                from = 10 * 60 + 20;
            }
            // Today reuses yesterday's arrival minute, and the clock-in is left out while that
            // minute is still to come, so no record lies in the future.
            if (now > arrival && !workshop_shut(ctx.today()))
                tx.insert(clock, stretch(WorkTimeCode::Attendance, 0, mechanic, ctx.today(), arrival, -1));
        }
    });
}

}  // namespace vuk::sample
