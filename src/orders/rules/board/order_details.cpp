/*
 * Collects the texts and sums that describe one order. order_facts only reads, and show_order
 * builds on it: it fetches the row anew, lets order_facts fill the common part and then adds the
 * summary, the category and the loyalty. An order numbered 0 stands for none and ends both early
 * with blank fields. Showing an order can also write to the database, through add_loyalty and the
 * removal of stale parts lines.
 */
#include "orders/rules/board/order_details.h"

#include "hox/rules/reservation.h"
#include "lib/codes.h"
#include "lib/dates.h"
#include "lib/parties.h"
#include "orders/rules/board/handling.h"
#include "orders/rules/shown_lines.h"
#include "platform/base/text.h"
#include "schema/vuk/deks.h"
#include "schema/vuk/lista_zl.h"

namespace vuk::orders::board {

namespace {

QString rule_off(int dashes) { return QString(dashes, u'-'); }

// An unknown code falls back to a blank employee instead of failing; add_clock_records puts its
// own words in place of an empty name.
QString employee_text(const Context& ctx, int code) {
    return surname_first(find_employee(ctx, code).value_or(Prac())).trimmed();
}

void add_clock_records(const Context& ctx, OrderFacts& facts) {
    QStringList lines;
    int total = 0;
    for (const ListaZl& record : ctx.table<ListaZl>().match(ListaZl::by::lista_z1, {facts.order.zlecenie}).all()) {
        // A record without a stop is still running, so it is measured up to the present and its
        // total grows each time the order is shown.
        const bool running = is_blank(record.stop);
        const int seconds = licz_czas(record.start, running ? ctx.now().time_text() : record.stop);
        const QString name = employee_text(ctx, record.mechanik);
        lines << "dnia: " + record.dnia.text() + " [" + str(record.mechanik) + "] - " +
                     (name.isEmpty() ? "pracownik nieznany" : name)
              << "Czynność nr: " + str(record.czynnosc) + "  Start: " + record.start +
                     (running ? "  w toku" : "  Stop: " + record.stop) + " = " + (Decimal(seconds) / 60).text(1) +
                     " min"
              << rule_off(80);
        total += seconds;
    }
    // Each record begins with a line break of its own, so the first one too stands below an empty line.
    facts.clock_records = lines.isEmpty() ? "brak danych..." : "\n" + lines.join(u'\n');
    // The seconds are added up first and rounded once. Three records of 100 seconds show as 1.7
    // minutes each and make 300 seconds, which is 0.1 hour; rounded to hours one by one they would
    // vanish.
    facts.clock_hours = (Decimal(total) / 3600).round(1);
}

// The amount is the one stored in the line; it is not multiplied out here.
QString price_text(const OrderLine& line) {
    return line.ilosc.text(3) + " x " + line.cenar.text(2) + "zł = " + line.wartosc.text(2) + "zł";
}

// Only the texts are put together here. The sums come ready from order_summary, so they do not
// depend on how the lines are worded.
void add_summary(const Context& ctx, OrderDetails& details) {
    const OrderSummary summary = order_summary(ctx, details.order);
    QStringList labour, parts;
    for (const OrderLine& line : summary.labour)
        labour << join_filled({line.opis_1, line.opis_2}) << price_text(line) << rule_off(50);
    for (const OrderLine& line : summary.parts) {
        parts << join_filled({line.kod_prod, line.opis_1}) + " (" + str(line.indeks) + ")"
              << price_text(line) + "   " + (line.gotowe > 0 ? "-  wystawiono RW" : "");
        if (line.doradca > 0) parts << "Doradca nr: " + str(line.doradca);
        parts << rule_off(50);
    }
    details.labour = labour.join(u'\n');
    details.parts = parts.join(u'\n');
    details.labour_sum = summary.labour_sum;
    details.parts_sum = summary.parts_sum;
    details.parts_in_order = summary.parts_in_order;
}

// The number is shown even when the category is not found, only without a description.
QString category_text(const Context& ctx, int code) {
    const auto category = ctx.table<Deks>().match(Deks::by::deks, {code}).first();
    return "[" + strzero(code, 4) + "]" + (category ? " - " + category->opis : QString());
}

void add_loyalty(Context& ctx, OrderDetails& details) {
    // What `tw_ile` can hold; a mistyped year of registration must not stop the board.
    constexpr int most_years = 99;
    const Date registered = details.card.dat_rej_pl;
    const bool counts = is_yes(details.order.tw) && !registered.empty();
    // The year under way counts as a whole one: registered today gives 1, and 400 days ago gives
    // 400 / 365 + 1 = 2. Without the loyalty mark or the date of registration the result is 0,
    // which also replaces an older stored value.
    const int years = counts ? std::clamp((ctx.today() - registered) / 365 + 1, 0, most_years) : 0;
    if (is_yes(details.order.tw)) details.loyalty = "pr.loj. - " + str(years);
    // Without this test every look at an order would write to it.
    if (details.order.tw_ile == years) return;
    // When the write is skipped, the stored number still differs, so a later showing tries again.
    // The caption above is right either way, as it uses the computed years.
    ctx.db.write_if_free([&](db::Tx& tx) { tx.change(details.order, [&](Zlecenia& row) { row.tw_ile = years; }); });
}

}  // namespace

OrderFacts order_facts(const Context& ctx, const Zlecenia& order) {
    OrderFacts facts{.order = order};
    if (order.zlecenie == 0) return facts;
    // A vehicle that cannot be found leaves a blank card, and the rest of the facts are still
    // gathered.
    if (order.pozycja != 0) facts.card = find_vehicle(ctx, order.pozycja).value_or(Main());
    facts.deadline = deadline_caption(ctx, order);
    const Odbiorcy buyer = find_client(ctx, order.nabywca).value_or(Odbiorcy());
    facts.buyer = client_block(buyer);
    if (is_registered_client(order.nabywca)) facts.buyer_mark = client_mark(buyer);
    facts.adviser = employee_text(ctx, order.mechanik);
    add_clock_records(ctx, facts);
    return facts;
}

OrderDetails show_order(Context& ctx, const Zlecenia& listed) {
    // The listed row may be old, so only its record number is used. A row that is gone becomes a
    // blank order and leaves by the test below.
    OrderDetails details{order_facts(ctx, ctx.table<Zlecenia>().get(listed.recno).value_or(Zlecenia()))};
    const Zlecenia& order = details.order;
    if (order.zlecenie == 0) return details;
    details.vehicle_papers = details.card.nr_komis != 0 ? strzero(details.card.nr_komis, 10) : details.card.num_opg;
    details.category = category_text(ctx, order.kod_sp);
    if (order.zlec_main != 0) details.main_order = "zlecenie dodatk.do: " + str(order.zlec_main);
    details.handling_hours = handling_hours(order, ctx.now()).round(1);
    add_loyalty(ctx, details);
    add_summary(ctx, details);
    // The details are complete by now, and nothing that this call does goes into what is returned.
    hox::remove_stale_parts_lines(ctx, order);
    return details;
}

}  // namespace vuk::orders::board
