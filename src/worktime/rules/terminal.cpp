/*
 * Runs the time clock as a small state machine: enter reads a scan according to what the terminal
 * expects, and a worker, then a number, then for an order an operation lead to rows in ListaZl.
 * The Terminal object carries the worker and number from one scan to the next, and each step
 * returns the Step to show. A row with a blank stop is a running interval, and scanning its number
 * again closes it. The two closes stop intervals that nobody ended, and reset forgets the worker.
 */
#include "worktime/rules/terminal.h"

#include "exchange/rules/mechanic_turnover.h"
#include "exchange/rules/oil_orders.h"
#include "lib/codes.h"
#include "lib/parties.h"
#include "lib/vehicle_cards.h"
#include "orders/rules/board/handling.h"
#include "platform/base/text.h"
#include "schema/vuk/lista_zl.h"
#include "worktime/rules/terminal_texts.h"

namespace vuk::worktime {

const QString worker_prompt = "podaj swój kod...  ('Alt+X' lub '-'  wyjście z programu)";

namespace {

/// How many days before today the start-up still closes.
constexpr int days_closed_at_start = 3;

// The info, order and registration boxes are left unset, so they keep their text unless the caller
// fills them in.
Step message(const QString& text, std::chrono::milliseconds reset_after) {
    return {.prompt = text, .alarm = true, .reset = reset_after};
}

Step written() { return message("zapis...", after_writing); }

auto running() { return db::col(&ListaZl::stop).empty(); }

/// A car-wash worker is known by his kind; anybody may register the wash itself.
constexpr char car_wash_kind[] = "J";

// The number goes into both zlecenie and kod_zlec, and the worker into both mechanik and kod_mech.
// The stop is not set here, which leaves the interval running until a later scan or a close.
ListaZl new_row(const Context& ctx, int number, int operation, int worker) {
    ListaZl row;
    row.zlecenie = number;
    row.kod_zlec = number;
    row.czynnosc = std::clamp(operation, 0, car_wash_operation);
    row.mechanik = row.kod_mech = worker;
    row.dnia = ctx.today();
    row.start = ctx.now().time_text();
    return row;
}

Step identify(Context& ctx, Terminal& terminal, qint64 code) {
    // Cleared before the lookup, so that an unknown code cannot inherit the car-wash mark of the
    // worker before.
    terminal.car_wash = false;
    // The range is tested before the cast, as a longer scan would not fit an int and could turn
    // into somebody else's code.
    const auto employee = code > 0 && code <= 999999 ? find_employee(ctx, static_cast<int>(code)) : std::nullopt;
    if (!employee) return message("nieznany kod pracownika", after_unknown);
    terminal.car_wash = employee->rodzaj == car_wash_kind;
    terminal.worker = employee->kod;
    // The step moves on only for a known worker; after an unknown code the terminal still expects
    // a worker.
    terminal.expecting = Expecting::Order;
    terminal.worker_info =
        "Mechanik: [" + str(employee->kod) + "]  \n" + employee->imie.trimmed() + " " + employee->nazwisko.trimmed();
    return {.prompt = "podaj numer zlecenia lub wciśnij esc...",
            .info = terminal.worker_info,
            .registrations = day_texts(ctx, employee->kod).registrations};
}

Step show_turnover(Context& ctx, const Terminal& terminal, int code, const std::function<void(const QString&)>& busy) {
    // Has to come before the report, which is worked out in this same call. The terminal's state
    // is not touched and no reset delay is set: the step waits for a key instead.
    busy("analiza obrotu, czekaj...");
    const auto period =
        code == ClockCode::TurnoverOfWeek ? exchange::TurnoverPeriod::Week : exchange::TurnoverPeriod::Month;
    QString report = exchange::fun_obrc(ctx, period, terminal.worker);
    report.replace(u'\r', u'\n');
    return {.prompt = "wciśnij dowolny klawisz...", .registrations = report, .waits_for_key = true};
}

/// Refuses an order that is closed, deleted or, unless for the car wash, done with.
std::optional<Step> refusal_of(const Zlecenia& order, const Terminal& terminal) {
    if (order.status == OrderStatus::Closed)
        return message("nic z tego, zlecenie zostało już zamknięte...", after_unknown);
    if (order.status == OrderStatus::Deleted)
        return message("nic z tego, zlecenie zostało skasowane...", after_unknown);
    if (!terminal.car_wash && order.stat_obs == HandlingState::Finished)
        return message("nic z tego, obsługa tego zlecenia została już zakończona...", after_unknown);
    return std::nullopt;
}

// What one worker has today: whether the day is started and not ended, and the other intervals
// still running. The day's own row never goes into open, otherwise being present would itself
// block every new order.
struct WorkersDay {
    bool present = false;
    std::vector<ListaZl> open;
};

WorkersDay workers_day(const Context& ctx, int worker) {
    WorkersDay day;
    for (const ListaZl& row : ctx.table<ListaZl>().match(ListaZl::by::lista_z3, {ctx.today(), worker}).all()) {
        if (row.zlecenie == ClockCode::DayStartOrEnd) {
            // Assigned, not accumulated, so the last day row read decides: a day ended and started
            // again counts as present.
            day.present = is_blank(row.stop);
        } else if (is_blank(row.stop)) {
            day.open.push_back(row);
        }
    }
    return day;
}

/// The worker's running interval on the number. One left open on an earlier day is closed as the start-up closes
/// it, and does not count: its stop must be of its own date.
std::optional<ListaZl> running_interval(Context& ctx, db::Tx& tx, int number, int worker) {
    // The worker's running rows of any date. Those from earlier days are closed first, so that
    // first() is left with an interval of today; otherwise a scan could stop yesterday's work with
    // today's time.
    const auto rows = ctx.table<ListaZl>().match(ListaZl::by::lista_z1, {number, worker}).where(running());
    tx.change_all(rows.where(db::col(&ListaZl::dnia) < ctx.today()), [](ListaZl& row) { row.stop = start_up_stop; });
    return rows.first();
}

void stop_now(const Context& ctx, db::Tx& tx, const ListaZl& row) {
    tx.change(row, [&](ListaZl& stopped) { stopped.stop = ctx.now().time_text(); });
}

// The same scan starts or stops, depending on whether the number is already running for this
// worker. The order is read only when the number is not a work time code. Refusals are returned as
// steps, not thrown.
Step register_number(Context& ctx, Terminal& terminal, int number, const std::optional<Zlecenia>& order) {
    const bool is_code = is_work_time_code(number);
    const QString header = order && !is_code ? order_header(ctx, *order) : QString();
    return ctx.write([&](db::Tx& tx) -> Step {
        const WorkersDay day = workers_day(ctx, terminal.worker);
        const bool among_open =
            std::ranges::any_of(day.open, [&](const ListaZl& row) { return row.zlecenie == number; });
        // One piece of work at a time: with order 1200 running, a scan of 1300 is refused and the
        // info box lists 1200, while 1200 itself passes and is closed further down. The day code
        // passes too, because ending the day closes everything.
        if (!day.open.empty() && !among_open && number != ClockCode::DayStartOrEnd) {
            QStringList numbers;
            for (const ListaZl& row : day.open) numbers << str(row.zlecenie, 6);
            Step refused = message("najpierw zakończ inne zlecenia...", after_refusal);
            refused.info = numbers.join(u'\n');
            return refused;
        }
        if (number != ClockCode::DayStartOrEnd && !day.present) {
            Step refused = message("nie jesteś zalogowany w systemie, użyj kodu 999000", after_refusal);
            refused.info = "";
            return refused;
        }
        const auto open = running_interval(ctx, tx, number, terminal.worker);
        if (is_code) {
            // Being stored matters only for starting; a code that is already running can still be
            // closed.
            if (!open && !is_stored_code(number)) {
                Step refused =
                    message("nieobsługiwany kod czasu nieproduktywnego (" + str(number, 6) + ")", after_refusal);
                refused.info = "";
                return refused;
            }
            Step done = written();
            done.info = terminal.worker_info;
            if (!open) {
                done.info = *done.info + "\n" + start_text(number);
                tx.insert(ctx.table<ListaZl>(), new_row(ctx, number, 0, terminal.worker));
                return done;
            }
            // Ending the day stops all of the worker's running intervals of today, the day row
            // among them.
            if (number == ClockCode::DayStartOrEnd) {
                const auto of_today = ctx.table<ListaZl>().match(ListaZl::by::lista_z3, {ctx.today(), terminal.worker});
                tx.change_all(of_today.where(running()), [&](ListaZl& row) { row.stop = ctx.now().time_text(); });
            }
            // The row may just have been changed by the statement above, so it is read again and
            // the older copy in open is not written back.
            stop_now(ctx, tx, tx.fresh(*open));
            return done;
        }
        const QString with_header =
            terminal.worker_info + "\n" + QString(30, u'-') + "\n" + header + "\n" + QString(30, u'-');
        if (open) {
            stop_now(ctx, tx, *open);
            Step done = written();
            done.info = with_header;
            return done;
        }
        // Nothing is stored for a new order yet. The row is written when the operation is scanned,
        // so leaving at this prompt starts no interval.
        terminal.expecting = Expecting::Operation;
        return {.prompt = "podaj numer czynności lub wciśnij esc...",
                .info = with_header + order_lines(ctx, *order),
                .order_box = order_notes(*order)};
    });
}

Step scan_number(Context& ctx, Terminal& terminal, qint64 scanned, const std::function<void(const QString&)>& busy) {
    // Anything outside six digits becomes -1, which skips the order lookup.
    const int number = scanned >= 0 && scanned <= 999999 ? static_cast<int>(scanned) : -1;
    const auto order = number > 0 ? find_order(ctx, number) : std::nullopt;
    if (!order && !is_listed_code(number)) return message("nieznany numer zlecenia", after_unknown);
    // Answered before the terminal remembers the number, as a turnover request registers nothing.
    if (number == ClockCode::TurnoverOfWeek || number == ClockCode::TurnoverOfMonth)
        return show_turnover(ctx, terminal, number, busy);
    // A listed code stays a code even if an order has the same number, so the state of that order
    // cannot refuse it.
    if (order && !is_listed_code(number)) {
        if (auto refused = refusal_of(*order, terminal)) return *refused;
    }
    // Kept for register_operation, which gets only the operation from the next scan.
    terminal.number = number;
    terminal.operation = 0;
    return register_number(ctx, terminal, number, order);
}

/// The wash is on record whoever registers it; the first registration puts the order into service.
void start_service(const Context& ctx, Zlecenia& order, int operation, int worker) {
    if (operation == car_wash_operation) {
        order.time_myj = ctx.now();
        order.prac_myj = worker;
    }
    orders::board::start_on_first_registration(order, ctx.now());
}

Step register_operation(Context& ctx, Terminal& terminal, qint64 scanned) {
    // Clamped before the cast, so that a long scan cannot wrap round into a valid operation.
    const int operation = static_cast<int>(std::clamp<qint64>(scanned, -999, 999));
    // Read again, because the order may have changed or gone since its number was scanned. If it
    // is gone the terminal resets without a box; a car-wash worker's wrong operation also gets the
    // explanation.
    const auto order = find_order(ctx, terminal.number);
    if (!order || (terminal.car_wash && operation != car_wash_operation)) {
        Step step = message("reset...", after_writing);
        if (order) step.box = Message{"Dopuszczalny dla myjni kod czynności to '99'", "Nic z tego...", 2s};
        return step;
    }
    terminal.operation = operation;
    bool started = false;
    ctx.write([&](db::Tx& tx) {
        tx.change(*order, [&](Zlecenia& row) {
            // Must be read before start_service, which may move the order out of this state.
            started = row.stat_obs == HandlingState::NotStarted;
            start_service(ctx, row, operation, terminal.worker);
        });
        ListaZl row = new_row(ctx, order->zlecenie, operation, terminal.worker);
        // A wash is a moment, not an interval: with stop equal to start it never counts as running
        // and does not block the worker's next order.
        if (operation == car_wash_operation) row.stop = row.start;
        tx.insert(ctx.table<ListaZl>(), row);
    });
    // Written after the transaction, and only when this registration found the order not started.
    if (started) exchange::write_oil_order_list(ctx);
    return written();
}

}  // namespace

int close_earlier_days(Context& ctx) {
    const Date today = ctx.today();
    // On the 16th this covers the 13th, 14th and 15th. Today is left out, so restarting the
    // terminal during the day does not stop work in progress.
    const auto rows = ctx.table<ListaZl>()
                          .from(ListaZl::by::lista_z4, {today - days_closed_at_start})
                          .where(db::col(&ListaZl::dnia) < today)
                          .where(running());
    return ctx.write([&](db::Tx& tx) { return tx.change_all(rows, [](ListaZl& row) { row.stop = start_up_stop; }); });
}

int close_day(Context& ctx) {
    const auto rows = ctx.table<ListaZl>().match(ListaZl::by::lista_z4, {ctx.today()}).where(running());
    return ctx.write([&](db::Tx& tx) { return tx.change_all(rows, [](ListaZl& row) { row.stop = day_close_stop; }); });
}

// Worker 0 asks day_texts for everybody's registrations. Replacing the whole Terminal also drops
// the number and the car-wash mark, so nothing passes to the next worker.
Step reset(const Context& ctx, Terminal& terminal) {
    terminal = Terminal();
    const DayTexts texts = day_texts(ctx, 0);
    return {.prompt = worker_prompt,
            .info = ctx.today().text() + " - obecni w pracy:\n" + texts.present,
            .order_box = "",
            .registrations = texts.registrations};
}

Step enter(Context& ctx, Terminal& terminal, const QString& input, const std::function<void(const QString&)>& busy) {
    const auto scanned = read_scan(terminal.expecting, input);
    // An input that cannot be read changes no state and sends the terminal back to waiting at
    // once.
    if (!scanned) return {.reset = 0ms};
    switch (terminal.expecting) {
        case Expecting::Worker: return identify(ctx, terminal, *scanned);
        case Expecting::Order: return scan_number(ctx, terminal, *scanned, busy);
        case Expecting::Operation: return register_operation(ctx, terminal, *scanned);
    }
    return {};
}

}  // namespace vuk::worktime
