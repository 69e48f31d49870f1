/*
 * Loads the clock entries of a document's order once and turns them into durations for a text and
 * for a printed report. Each duration is worked out on demand, so a running interval grows between
 * two calls although the rows stay the same. The context is held by reference and has to outlive
 * the object.
 */
#include "documents/rules/view/order_time.h"

#include "documents/rules/stored_document.h"
#include "documents/rules/view/view_texts.h"
#include "lib/dates.h"
#include "lib/letterhead.h"
#include "platform/base/text.h"
#include "platform/report/blocks.h"
#include "platform/report/print_service.h"

namespace vuk::documents {

OrderTime::OrderTime(const Context& ctx, const Faktury& document) : ctx_(ctx), document_(document) {
    // Without an order the list stays empty: the text then says that there is no data, and
    // printing is refused.
    if (document.zlecenie != 0) rows_ = ctx.table<ListaZl>().match(ListaZl::by::lista_z1, {document.zlecenie}).all();
}

int OrderTime::seconds(const ListaZl& row) const {
    return licz_czas(row.start, is_blank(row.stop) ? ctx_.now().time_text() : row.stop);
}

// 90 seconds show as 1.5.
QString OrderTime::minutes(const ListaZl& row) const { return (Decimal(seconds(row)) / 60).text(1); }

QString OrderTime::worker(const ListaZl& row) const {
    const QString name = mechanic_name(ctx_, row.mechanik);
    return "[" + str(row.mechanik) + "] - " + (is_blank(name) ? "pracownik nieznany" : name);
}

Decimal OrderTime::hours() const {
    Decimal total;
    // Whole seconds are added and divided once at the end, so nothing is lost in between: three
    // entries of 1200 seconds make exactly 1 hour.
    for (const ListaZl& row : rows_) total += seconds(row);
    return total / 3600;
}

QString OrderTime::text() const {
    if (empty()) return "brak danych...";
    QStringList lines;
    for (const ListaZl& row : rows_) {
        lines << " " + worker(row) << "dnia: " + row.dnia.text() + "Czynność nr: " + str(row.czynnosc)
              << "Start: " + row.start + (is_blank(row.stop) ? "  w toku" : "  Stop: " + row.stop)
              << "Czas = " + minutes(row) + " min" << QString(30, u'-');
    }
    return lines.join(u'\n');
}

void OrderTime::print_with(const QString& layout) const {
    if (empty()) throw Refusal("Brak zapisów czasu pracy dla tego zlecenia", "Nic z tego...", 3s);
    const Zlecenia order = order_of(ctx_, document_).value_or(Zlecenia());
    const QString ops_zl =
        "Zlecenie: [" + order.typ_zlec + "-" + str(document_.zlecenie) + "]  z dnia: " + order.data.text();
    report::Data data = letterhead_data(ctx_, document_.serwis);
    report::set_title(data, {.title = "Rejestr czasu pracy", .subtitle = ops_zl});
    // Each entry goes to the layout with its stored fields, and the worker and minutes are added
    // because the row does not hold them.
    data.set("ops_zl", ops_zl).set_number("hours", hours(), 2).set_list("times", rows_, [this](const ListaZl& row) {
        return report::Data(row).set("worker", worker(row)).set("minutes", minutes(row));
    });
    ctx_.prints().print({.parts = {{layout, data}}, .destination = report::Destination::Ask});
}

}  // namespace vuk::documents
