/*
 * Gathers a vehicle's past orders once and feeds the same rows to two outputs, an Excel workbook
 * and a printed report. history_of picks the orders and lines_of collects their labour and parts;
 * workbook_of then flattens this to one row per line, while order_data keeps the nesting and
 * splits the lines into two lists. druk_hist runs the steps and writes the workbook before it
 * checks for an empty history.
 */
#include "exchange/rules/history_print.h"

#include "lib/letterhead.h"
#include "lib/lost_characters.h"
#include "lib/order_line.h"
#include "lib/parties.h"
#include "lib/vehicle_cards.h"
#include "platform/base/text.h"
#include "platform/formats/excel.h"
#include "platform/report/blocks.h"
#include "platform/report/print_service.h"

namespace vuk::exchange {

namespace {

struct HistoryLine {
    /// One of the two is blank.
    OrderLine labour;
    // A `recno` other than 0 marks the line as a part; order_data tells the two kinds apart by it.
    Rezerw part;
};

struct PastOrder {
    Zlecenia order;
    std::vector<HistoryLine> lines;
};

/// The working line leaves the category out; only the history carries it.
OrderLine with_category(OrderLine line, const QString& category) {
    line.kategoria = category;
    return line;
}

// Catalogue labour comes first, then the additional work, then the parts, and both outputs keep
// this order.
std::vector<HistoryLine> lines_of(const Context& ctx, const Zlecenia& order, HistoryLines wanted) {
    const db::Key key{order.pozycja, order.zlecenie};
    std::vector<HistoryLine> lines;
    for (const ZlecOp& row : ctx.table<ZlecOp>().match(ZlecOp::by::zlec_op, key).all()) {
        // The code is looked up in capitals. An operation that is not in the catalogue gives a
        // blank record, and the line stays in the history.
        const Operacje operation =
            ctx.table<Operacje>().match(Operacje::by::oper1, {row.kod.toUpper()}).first_or_blank();
        lines.push_back({.labour = with_category(order_line(row, operation), row.kategoria)});
    }
    for (const ZlecDod& row : ctx.table<ZlecDod>().match(ZlecDod::by::zlec_dod, key).all()) {
        lines.push_back({.labour = with_category(order_line(row), row.kategoria)});
    }
    if (wanted == HistoryLines::LabourOnly) return lines;
    for (const Rezerw& row : ctx.table<Rezerw>().match(Rezerw::by::rezerw1, key).all()) lines.push_back({.part = row});
    return lines;
}

std::vector<PastOrder> history_of(const Context& ctx, int card_number, HistoryLines wanted) {
    std::vector<PastOrder> history;
    for (const Zlecenia& order : ctx.table<Zlecenia>().match(Zlecenia::by::zlec1, {card_number}).all()) {
        if (is_yes(order.not_hist)) continue;
        // An order without lines is dropped, and what counts as a line depends on `wanted`: an
        // order with two parts and no labour is listed under WithParts but missing under
        // LabourOnly.
        if (auto lines = lines_of(ctx, order, wanted); !lines.empty()) history.push_back({order, std::move(lines)});
    }
    return history;
}

// Each column stands beside its value, so headings and cells cannot get out of step; the order of
// this list is the order of the columns in the workbook. The order's own fields repeat on each of
// its lines, and the cells of the blank half, labour or part, come out blank or zero.
std::vector<std::pair<formats::Column, Value>> cells_of(const Zlecenia& order, const HistoryLine& line) {
    using C = formats::Column;
    const OrderLine& labour = line.labour;
    const Rezerw& part = line.part;
    return {
        {C::number("pozycja", 6), order.pozycja},
        {C::number("zlecenie", 6), order.zlecenie},
        {C::date("data"), order.data},
        {C::number("licznik", 7), order.licznik},
        {C::number("doradca_1", 6), order.mechanik},
        {C::number("doradca_2", 6), order.doradca_2},
        {C::text("kod", 14), labour.kod},
        {C::text("opis_1", 60), labour.opis_1},
        {C::text("opis_2", 60), labour.opis_2},
        {C::number("mechanik", 6), labour.mechanik},
        {C::number("wskaznik", 15, 3), 0},
        {C::text("typ_oper", 1), labour.typ_oper},
        {C::number("mech_2", 6), labour.mech_2},
        {C::number("mech_3", 6), labour.mech_3},
        {C::number("mech_4", 6), labour.mech_4},
        {C::number("mech_5", 6), labour.mech_5},
        {C::number("udzial_2", 3), labour.udzial_2},
        {C::number("udzial_3", 3), labour.udzial_3},
        {C::number("udzial_4", 3), labour.udzial_4},
        {C::number("udzial_5", 3), labour.udzial_5},
        {C::text("kategoria", 1), labour.kategoria},
        {C::number("indeks", 8), part.indeks},
        {C::text("nazwa", 50), part.nazwa},
        {C::text("kod_prod", 20), part.kod_prod},
        {C::text("producent", 10), part.producent},
        {C::text("jedn_miary", 5), part.jedn_miary},
        {C::number("ilosc", 9, 2), part.ilosc},
        {C::memo("uwagi"), order.uwagi},
        {C::memo("stan_opis"), order.stan_opis},
        {C::memo("diagnoza"), order.diagnoza},
        {C::text("typ_zlec", 1), order.typ_zlec},
        {C::number("kod_sp", 4), order.kod_sp},
    };
}

formats::Table workbook_of(const std::vector<PastOrder>& history) {
    formats::Table table;
    // A blank order and line are enough to get the columns, so the headings are there even when
    // the history is empty.
    for (const auto& [column, blank] : cells_of({}, {})) table.columns.push_back(column);
    for (const auto& [order, lines] : history) {
        // An order with three labour lines and two parts gives five rows.
        for (const HistoryLine& line : lines) {
            formats::Record& row = table.rows.emplace_back();
            for (const auto& [column, value] : cells_of(order, line)) row.push_back(value);
        }
    }
    return table;
}

report::Data order_data(const Context& ctx, const PastOrder& past) {
    report::Data data(past.order);
    // Both lists are set up front, so an order with only labour still has a "parts" list, though
    // an empty one.
    data.set("adviser", employee_name(ctx, past.order.mechanik)).set_list("labour").set_list("parts");
    for (const auto& [labour, part] : past.lines) {
        if (part.recno != 0) {
            // Replaces the record's own quantity with one shown to two decimals.
            data.add("parts", report::Data(part).set_number("ilosc", part.ilosc, 2));
        } else {
            // Mechanic number 0 means none was entered, and the name is left empty without a
            // lookup.
            data.add("labour", report::Data()
                                   .set("kod", labour.kod)
                                   .set("work", labour.description())
                                   .set("mechanic", labour.mechanik == 0 ? "" : employee_name(ctx, labour.mechanik)));
        }
    }
    return data;
}

}  // namespace

void druk_hist(const Context& ctx, int card_number, HistoryLines wanted) {
    const std::vector<PastOrder> history = history_of(ctx, card_number, wanted);
    // The workbook is a by-product: without the folder it is skipped and the print goes on. Card
    // 123 gives "H_123.xls", the same name on every run and for both kinds of history.
    if (const Path folder = ctx.path("c:\\raporty"); folder.is_folder()) {
        tell_lost_characters(ctx,
                             formats::write_excel(folder / ("H_" + str(card_number) + ".xls"), workbook_of(history)));
    }
    // Comes after the workbook, so a vehicle without history still leaves a file with headings
    // only.
    if (history.empty()) {
        throw Refusal("Przykro mi ale na tym pojeździe nie zarejestrowano żadnej historii...", "Nic z tego...", 3s);
    }
    // The history prints even when the card is gone; the vehicle's details are then blank.
    const Main card = find_vehicle(ctx, card_number).value_or(Main());
    report::Data data = letterhead_data(ctx);
    report::set_title(data, {.title = "Historia serwisowa pojazdu",
                             .subtitle = wanted == HistoryLines::LabourOnly ? "tylko usługi, bez listy części" : "",
                             .note = "Karta pojazdu nr " + str(card_number)});
    data.set("car", card).set("car_description", vehicle_description(card));
    data.set_list("orders", history, [&](const PastOrder& past) { return order_data(ctx, past); });
    ctx.prints().print({.parts = {{"drk_hist", data}}, .destination = report::Destination::Ask});
}

}  // namespace vuk::exchange
