/*
 * Adds up the stretches of work clocked on an order and describes each in a paragraph of the
 * trace.
 */
#include "orders/rules/closing/work_time.h"

#include "lib/dates.h"
#include "lib/parties.h"
#include "platform/base/text.h"
#include "schema/vuk/lista_zl.h"

namespace vuk::orders::closing {

WorkTime work_time_of(const Context& ctx, int order_number) {
    const auto stretches = ctx.table<ListaZl>().match(ListaZl::by::lista_z1, {order_number}).all();
    // Number 0 gives the same answer as an order without stretches, even if rows with number 0
    // exist.
    if (order_number == 0 || stretches.empty()) return {.trace = "brak danych..."};

    WorkTime time;
    Decimal all_seconds;
    for (const ListaZl& stretch : stretches) {
        const bool running = is_blank(stretch.stop);
        const Decimal seconds = licz_czas(stretch.start, running ? ctx.now().time_text() : stretch.stop);
        // An employee who is not found becomes an empty `Prac`, whose blank name is replaced
        // below.
        const QString name = surname_first(find_employee(ctx, stretch.mechanik).value_or(Prac())).trimmed();
        const QStringList paragraph{
            " [" + str(stretch.mechanik) + "] - " + (name.isEmpty() ? "Nieznany pracownik" : name),
            "dnia: " + stretch.dnia.text(),
            "Czynność nr: " + str(stretch.czynnosc),
            "Start: " + stretch.start + (running ? "  w toku" : "  Stop: " + stretch.stop),
            "Czas = " + (seconds / 60).text(1) + " min",
            QString(30, u'-'),
        };
        time.trace += paragraph.join(u'\n') + "\n";
        all_seconds += seconds;
    }
    // Rounded only after summing: three stretches of 600 seconds give 1800 / 3600 = 0.5, where
    // rounding each to 0.2 would give 0.6.
    time.hours = (all_seconds / 3600).round(1);
    return time;
}

}  // namespace vuk::orders::closing
