/*
 * Works out the hints shown beside the editor's header: counts of campaigns, earlier visits,
 * declined work and time spent. Everything here only reads, so it can be called again whenever the
 * header is refreshed. The time trace goes through the order's clock intervals once, building the
 * text and the total together.
 */
#include "orders/rules/editor/indicators.h"

#include "lib/dates.h"
#include "lib/parties.h"
#include "lib/vehicle_campaigns.h"
#include "platform/base/text.h"
#include "schema/vuk/hist_zl.h"
#include "schema/vuk/lista_zl.h"
#include "schema/vuk/spady.h"

namespace vuk::orders {

namespace {

QString trace_entry(const Context& ctx, const ListaZl& interval, int seconds) {
    const QString name = surname_first(find_employee(ctx, interval.mechanik).value_or(Prac())).trimmed();
    // A blank `stop` marks an interval still running, printed as "w toku". The time is in minutes
    // with one decimal, so 90 seconds gives 1.5.
    const QStringList lines{
        " [" + str(interval.mechanik) + "] - " + (name.isEmpty() ? "pracownik nieznany" : name),
        "dnia: " + interval.dnia.text() + "Czynność nr: " + str(interval.czynnosc),
        "Start: " + interval.start + (is_blank(interval.stop) ? "  w toku" : "  Stop: " + interval.stop),
        "Czas = " + (Decimal(seconds) / 60).text(1) + " min",
        QString(30, u'-'),
    };
    return lines.join("\n") + "\n";
}

}  // namespace

CampaignCount count_campaigns(const Context& ctx, const QString& vin) {
    CampaignCount count;
    for (const AksPart& entry : campaign_entries(ctx, vin.trimmed())) {
        ++count.all;
        if (!is_settled(entry)) ++count.unsettled;
    }
    return count;
}

bool has_earlier_service(const Context& ctx, const Zlecenia& order) {
    // Only the first order of the vehicle in this index is needed: if it is another one, the
    // vehicle has been here already.
    const auto first = ctx.table<Zlecenia>().match(Zlecenia::by::zlec1, {order.pozycja}).first();
    if (first && first->zlecenie != order.zlecenie) return true;
    const QString vin = order.nr_nadwoz.trimmed();
    // A blank VIN identifies no vehicle, so the history is not searched for it.
    return !vin.isEmpty() && ctx.table<HistZl>().seek(HistZl::by::hist_zl2, {vin}).exists();
}

bool has_declined_work(const Context& ctx, int card) {
    return ctx.table<Spady>().match(Spady::by::spady1, {card}).exists();
}

TimeTrace time_trace(const Context& ctx, int order_number) {
    TimeTrace trace;
    int total = 0;
    for (const ListaZl& interval : ctx.table<ListaZl>().match(ListaZl::by::lista_z1, {order_number}).all()) {
        const int seconds = licz_czas(interval.start, is_blank(interval.stop) ? ctx.now().time_text() : interval.stop);
        total += seconds;
        trace.text += trace_entry(ctx, interval, seconds);
    }
    if (trace.text.isEmpty()) trace.text = "brak danych...";
    // Rounded once, from the sum of seconds: three intervals of 10 minutes give 0.5 hours, where
    // rounding each to 0.2 first would give 0.6.
    trace.hours = (Decimal(total) / 3600).round(1);
    return trace;
}

}  // namespace vuk::orders
