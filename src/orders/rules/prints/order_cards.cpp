// The papers that go with the work order: the reception protocol and the workshop's cards.
#include <algorithm>

#include "exchange/rules/damage_picture.h"
#include "exchange/rules/tablet_link.h"
#include "lib/barcodes.h"
#include "lib/dates.h"
#include "lib/parties.h"
#include "orders/rules/prints/papers.h"
#include "platform/base/text.h"
#include "platform/report/blocks.h"
#include "schema/vuk/lista_zl.h"
#include "vehicles/rules/acceptance_protocol.h"

namespace vuk::orders::prints {

namespace {

// The work card and the material card are skipped when their format setting equals this. The other
// papers do not test for it.
const QString no_print_format = "X";
constexpr int blank_work_card_rows = 10;
constexpr int material_card_rows = 16;
// Typed size_t so that std::max can compare it with rows.size() without a cast.
constexpr size_t fewest_time_card_rows = 6;

/// A car's and a van's protocol have a twin that lists the tablet's check items.
QString protocol_layout(const Run& run) {
    const QString layout = vehicles::acceptance_layout(run.ctx, run.card);
    const bool has_twin = layout == "pro_os" || layout == "pro_do";
    // With the link on, "pro_os" becomes "pro_os_t". Any other layout is returned unchanged, and
    // the link is not even queried for it.
    return has_twin && exchange::tablet_link_is_on(run.ctx) ? layout + "_t" : layout;
}

/// Each remark of the tablet on a line of its own: the padded run of them would fold into one sentence on paper.
QString remark_lines(const exchange::ReceptionRecord& record) {
    QStringList lines;
    for (const QString& line : record.remark_lines) {
        // Blank remarks are dropped, so the joined text has no empty lines, and a record without
        // remarks gives an empty string.
        if (!line.trimmed().isEmpty()) lines << line.trimmed();
    }
    return lines.join(u'\n');
}

/// What the tablet recorded, in words. The rest is left to be written in.
report::Data reception_in_words(const Run& run) {
    const auto& fetched = run.choices.reception;
    // A record that is absent or does not begin with a time is replaced by an empty one, the same
    // rule that set_reception applies for the run's values. The two must agree, because the
    // mileage below takes its text from p_stan.
    const auto record = fetched && fetched->begins_with_time ? *fetched : exchange::ReceptionRecord();
    // Three outcomes, not two: a question without an answer prints as nothing, so it is not
    // mistaken for "nie".
    const auto answer = [](std::optional<bool> given) { return !given ? "" : *given ? "tak" : "nie"; };
    // Presence is tested, not the number, so a fuel level of 0 prints "0%" and only a missing one
    // stays empty. Without a tablet reading the mileage falls back to the order's own counter,
    // which is itself empty when it is 0.
    return report::Data()
        .set("mileage", record.odometer ? run.values.text("p_stan") : run.values.text("licznik_km"))
        .set("fuel", record.fuel ? str(*record.fuel) + "%" : QString())
        .set("test_drive", answer(record.test_drive))
        .set("washing", answer(record.wash))
        .set("cleaning", answer(record.interior_cleaning))
        .set("remarks", remark_lines(record));
}

void set_damage_picture(report::Data& data, const Run& run) {
    const Path outline = exchange::outline_picture(run.ctx, run.card.rodzaj);
    const Path marked = exchange::fun_picture(run.ctx, outline, run.order.zlecenie);
    // An equal path means there is no marked picture of its own. Returning here also keeps the
    // outline from being deleted by the removal below.
    if (marked == outline) return;
    // The picture's content is read into the data before the file is removed. Handing over the
    // path instead would leave the layout with a file that is gone by the time it prints.
    data.set_picture("pic_car", marked.read());
    marked.remove();
}

/// By day and start. A registration that repeats the one before it is deleted.
std::vector<ListaZl> distinct_registrations(Context& ctx, int order) {
    const auto of_order = ctx.table<ListaZl>().match(ListaZl::by::lista_z1, {order});
    const auto key = [](const ListaZl& row) {
        return std::tie(row.dnia, row.start, row.stop, row.mechanik, row.czynnosc);
    };
    // The first reading only finds out whether neighbouring rows repeat, so an order without
    // repeats opens no write.
    std::vector<ListaZl> rows = of_order.all();
    if (std::ranges::adjacent_find(rows, {}, key) != rows.end()) {
        ctx.write([&](db::Tx& tx) {
            rows.clear();
            // The query runs again inside the write, so the deletions follow the rows as they
            // stand then. Each row is compared with the last one kept: of three equal neighbours
            // the first stays and two are removed.
            for (const ListaZl& row : of_order.all()) {
                if (!rows.empty() && key(rows.back()) == key(row))
                    tx.remove(row);
                else
                    rows.push_back(row);
            }
        });
    }
    // Stable, so registrations with the same day and start keep the order in which the index gave
    // them.
    std::ranges::stable_sort(rows, {}, [](const ListaZl& row) { return std::tie(row.dnia, row.start); });
    return rows;
}

int minutes_of(const ListaZl& row) {
    // An unfinished registration counts as 0 minutes. Otherwise the result of licz_czas is divided
    // by 60 and rounded, so 5400 gives 90. Rounding is done per row, which keeps the card's total
    // equal to the sum of the printed rows.
    return is_blank(row.stop) ? 0 : (Decimal(licz_czas(row.start, row.stop)) / 60).round().to_int();
}

report::Data registration_data(const Context& ctx, const ListaZl& row) {
    report::Data data(row);
    data.set("data", row.dnia).set("czas", minutes_of(row));
    // A row without a record number, such as the padding of the time card, gets empty
    // descriptions. Without this it would print as an unfinished activity and look up an employee.
    if (row.recno == 0) return data.set("mech_opis", "").set("czas_opis", "");
    const QString end = is_blank(row.stop) ? QString("   - niezakończona") : "   stop: " + row.stop;
    data.set("czas_opis",
             "czynność: " + str(row.czynnosc, 3) + " - " + row.dnia.text() + "   start: " + row.start + end);
    return data.set("mech_opis", employee_name(ctx, row.mechanik));
}

}  // namespace

void print_reception_protocol(const Run& run) {
    const Zlecenia& order = run.order;
    report::Data data = run.values;
    data.merge(vehicles::acceptance_data(run.ctx, run.card, name_and_address(run.buyer), order.serwis));
    report::set_title(data, {.title = data.text("title_block.title"),
                             .subtitle = run.choices.dat_dr.date().text(),
                             .barcode = order_barcode(order.serwis, order.zlecenie).code});
    data.set("glob_zlec_opis", run.values.text("zlec_opis")).set("reception", reception_in_words(run));
    // The merge above may have put other values under these names, so the run's own are set again
    // after it.
    for (const char* name : {"m_osoba", "printed_at"}) data.set(name, run.values.text(name));
    set_damage_picture(data, run);
    run.print(order_print::kp, {protocol_layout(run), data});
}

void print_work_card(Run& run) {
    // This changes the run's own lines before the format is looked at, so later papers see the new
    // numbers even when no card is printed here.
    for (OrderLine& line : run.lines)
        if (line.licz_porz == 0) line.licz_porz = last_in_group;
    const QString format = run.format(order_print::kpr);
    if (format == no_print_format) return;

    const ListChoice& list = run.choices.work_card_list;
    // A local list: the blank rows of this card do not reach the run's lines.
    OrderLines lines;
    if (list.blank)
        add_blank_lines(lines, blank_work_card_rows);
    else
        lines = shown_lines(run.lines, list.with_parts);
    report::Data data = run.titled(order_print::kpr);
    set_lines(data, run, lines);
    report::set_signatures(data, {{"podpis mechanika"}, {"kontrola jakości"}});
    run.print(order_print::kpr, {format == "M" ? "zkpr_m" : format == "R" ? "zlec_kpR" : "zkpr_drk", data});
}

void print_material_card(const Run& run) {
    if (run.format(order_print::km) == no_print_format) return;
    report::Data data = run.titled(order_print::km);
    data.set("poj_opis", data.text("poj_opis") + "  " + run.card.nr_nadwoz);
    // Empty entries only: the card takes no parts from the order and leaves its rows to be filled
    // in by hand.
    data.set_list("lines", std::vector<report::Data>(material_card_rows));
    report::set_signatures(data, {{"podpis magazyniera"}, {"podpis mechanika"}});
    run.print(order_print::km, {"km_emp", data});
}

void print_time_card(const Run& run) {
    std::vector<ListaZl> rows = distinct_registrations(run.ctx, run.order.zlecenie);
    // Pads with empty rows and never cuts: 2 registrations give 6 rows, 9 stay 9. The padding rows
    // are numbered too and add 0 minutes.
    rows.resize(std::max(rows.size(), fewest_time_card_rows));
    report::Data data = run.titled(order_print::kcp);
    int number = 0;
    int minutes = 0;
    for (const ListaZl& row : rows) {
        data.add("lines", registration_data(run.ctx, row).set("licz_porz", ++number));
        minutes += minutes_of(row);
    }
    // The hours come from the summed minutes, not from rounded hours per row: 135 minutes give
    // 2.25.
    data.set("minutes", minutes).set_number("hours", Decimal(minutes) / 60, 2);
    report::set_signatures(data, {{"podpis mechanika"}, {"podpis mistrza"}});
    run.print(order_print::kcp, {"zkprc_dr", data});
}

void print_deadline_card(const Run& run) {
    if (run.order.termin.empty() || is_blank(run.order.termin_g)) return;
    run.print(order_print::kt, {"zkt_dr", run.titled(order_print::kt)});
}

}  // namespace vuk::orders::prints
