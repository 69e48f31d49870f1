/*
 * Lists a vehicle's orders in two forms at once: lines of text to read and rows for a spreadsheet.
 * `list_history` drives a `HistoryWriter`, which takes each order's labour and then its parts, and
 * adds each line to both forms. Orders from the branches come last and go into the text only. The
 * export functions write a finished listing to files named after the vehicle, and the removal
 * finds them by the same name.
 */
#include "orders/rules/lines/vehicle_history.h"

#include "lib/lost_characters.h"
#include "lib/parties.h"
#include "orders/rules/order.h"
#include "platform/base/code_page.h"
#include "platform/base/text.h"
#include "platform/formats/excel.h"
#include "schema/vuk/hist_zl.h"
#include "schema/vuk/hist_zp.h"

namespace vuk::orders {

namespace {

using formats::Column;

constexpr int vin_length = 17;
const QString indent(5, u' ');

// The rows in `add_labour` and `add_part` are filled by position, so a column added or moved here
// must be changed in both of them.
formats::Columns sheet_columns() {
    return {Column::number("zlecenie", 6),     Column::date("z_dnia"),          Column::date("data_start"),
            Column::text("godz_start", 5),     Column::date("data_stop"),       Column::text("godz_stop", 5),
            Column::number("licznik", 8),      Column::text("rodzaj", 1),       Column::text("kod", 20),
            Column::text("opis_1", 60),        Column::text("opis_2", 60),      Column::number("ilosc", 12, 3),
            Column::number("przychod", 12, 2), Column::number("koszty", 12, 2), Column::number("doradca", 6)};
}

QString order_heading(int number, Date date) {
    return "Zlecenie: " + str(number) + " z dnia: " + date.padded() + "   ";
}

// Holds references only, so the context and the scope must outlive it.
struct HistoryWriter {
    const Context& ctx;
    const HistoryScope& scope;
    HistoryListing listing{{}, {sheet_columns(), {}}};

    /// By its unit alone, a flat-rate line too: the amount of one unit, or an hour at today's rate of the line's code
    /// (of the current code, when the line has none: the history is valued as work would cost now).
    Decimal history_value(const OrderLine& line) const {
        // Any other unit counts as hours. An hourly line without a valid rate code of its own
        // takes the rate of `glob_st_k`, which `list_history` has made valid beforehand.
        const bool by_amount = line.jedn_miary == LineUnit::Material || line.jedn_miary == LineUnit::FixedAmount ||
                               line.jedn_miary == LineUnit::Correction;
        return line_value(line.jednostki, by_amount ? line.wskaznik : hourly_rate(ctx, line.stawka, ctx.glob_st_k));
    }

    QString value_text(Decimal value) const { return scope.with_values ? " > " + value.text(2) + " zł" : QString(); }

    // Parts are listed in either case; `parts_only` leaves out just the labour. The remark in the
    // heading needs both flags.
    void add_order(const Zlecenia& order) {
        listing.lines << order_heading(order.zlecenie, order.data) + str(order.licznik) + " km " +
                             (scope.parts_only && scope.parts_marked ? " - tylko części" : "");
        if (!scope.parts_only) {
            for (const ZlecOp& row : operations_of(ctx, order).all())
                add_labour(order, order_line(row, catalogue_operation(ctx, row.kod)), row.kod,
                           "[" + row.kod.trimmed() + "] - ");
            for (const ZlecDod& row : additional_lines_of(ctx, order).all()) {
                add_labour(order, order_line(row), row.oper_mb,
                           "[" + pad_right(row.typ_oper, 1) + "] " + row.oper_mb.trimmed() + "  ");
            }
        }
        for (const Rezerw& row : parts_of(ctx, order).all()) add_part(order, row);
    }

    // The line is taken by value, because its amount is replaced by today's valuation and the
    // caller's row must not change.
    void add_labour(const Zlecenia& order, OrderLine line, const QString& code, const QString& lead) {
        line.wartosc = history_value(line);
        listing.lines << indent + lead + line.opis_1.trimmed() + " " + line.opis_2.trimmed() + "  (" +
                             str(line.doradca, 4) + ")  " + value_text(line.wartosc);
        // A 0 means that the place is empty. Mechanics appear in the text only.
        for (const int mechanic : {line.mechanik, line.mech_2, line.mech_3, line.mech_4, line.mech_5}) {
            if (mechanic != 0)
                listing.lines << QString(30, u' ') + "[" + str(mechanic) + " ] - " + employee_name(ctx, mechanic);
        }
        // Only additional lines carry the order's start and stop. For the others a blank order
        // fills these four columns, so that the later ones stay in place.
        const Zlecenia handled = line.typ_rek == LineSource::Additional ? order : Zlecenia();
        listing.sheet.rows.push_back({order.zlecenie, order.data, handled.data_start, handled.godz_start,
                                      handled.data_stop, handled.godz_stop, order.licznik, LineKind::Labour, code,
                                      line.opis_1, line.opis_2, 1, line.wartosc, 0, line.doradca});
    }

    // The sheet shows the sale value at `cenar` as income and the value at `cenaz` as cost, both
    // for the same quantity. Labour rows have a cost of 0.
    void add_part(const Zlecenia& order, const Rezerw& row) {
        const Decimal value = line_value(row.ilosc, row.cenar);
        listing.lines << indent + "(" + str(row.indeks) + ") [" + row.kod_prod.trimmed() + "]  " + row.nazwa.trimmed() +
                             "   " + value_text(value);
        listing.sheet.rows.push_back({order.zlecenie, order.data, Date(), "", Date(), "", order.licznik,
                                      LineKind::Material, row.kod_prod, row.nazwa, row.kod_prod, row.ilosc, value,
                                      line_value(row.ilosc, row.cenaz), row.doradca});
    }

    void add_branches(const QString& vin) {
        // The branches' orders are matched by the vehicle's number alone, so one that is not 17
        // characters long, such as an empty one, is not searched for.
        if (vin.trimmed().size() != vin_length) return;
        const std::vector<HistZl> orders = ctx.table<HistZl>().match(HistZl::by::hist_zl2, {vin}).all();
        if (orders.empty()) return;
        const QString rule(50, u'-');
        listing.lines << rule << "HISTORIA W \tOODZIAŁACH" << rule;
        for (const HistZl& order : orders) {
            listing.lines << order_heading(order.zlecenie, order.time_rej) + "Oddzial: [" +
                                 pad_right(order.oddzial, 1) + "]";
            // These rows are ready text without amounts, so neither `with_values` nor `parts_only`
            // affects them.
            for (const HistZp& row : ctx.table<HistZp>().match(HistZp::by::hist_zp1, {order.hstz_id}).all())
                listing.lines << indent + pad_right(row.opis, db::field_of(&HistZp::opis).width);
        }
        listing.lines << rule;
    }
};

// The name depends only on the vehicle and the extension, so each vehicle has one file of each
// kind. The folder is made when it is missing, even if the call is for a removal.
Path export_file(const Context& ctx, int vehicle, const QString& extension) {
    return (ctx.data_folder / "doks").make_folder() / ("h_" + strzero(vehicle, 6) + extension);
}

}  // namespace

HistoryListing list_history(Context& ctx, const HistoryScope& scope) {
    // This must precede the listing, which values labour by this code. It changes the shared
    // context, so the "0" remains after the call.
    if (!WskcSettings::is_code(ctx.glob_st_k)) ctx.glob_st_k = "0";
    HistoryWriter writer{ctx, scope};
    // Only the first part of the key is given, which yields all the orders of the vehicle card.
    for (const Zlecenia& order : ctx.table<Zlecenia>().match(Zlecenia::by::zlec1, {scope.vehicle}).all()) {
        if (order.zlecenie != scope.except_order) writer.add_order(order);
    }
    // A vehicle that is not found gives a blank card, and `add_branches` then returns at its
    // length test.
    writer.add_branches(find_vehicle(ctx, scope.vehicle).value_or(Main()).nr_nadwoz);
    // A member of a local object is not moved by itself on return; without the move the whole
    // listing would be copied.
    return std::move(writer.listing);
}

Path export_history_text(const Context& ctx, int vehicle, const QString& title, const HistoryListing& history) {
    const Path file = export_file(ctx, vehicle, ".txt");
    file.write(encode(title + "\r\n\r\n" + history.lines.join("\r\n") + "\r\n"));
    return file;
}

Path export_history_sheet(const Context& ctx, int vehicle, const HistoryListing& history) {
    const Path file = export_file(ctx, vehicle, ".xls");
    // The workbook is written first, since the message depends on what the writing returns.
    tell_lost_characters(ctx, formats::write_excel(file, history.sheet));
    return file;
}

void remove_history_exports(const Context& ctx, int vehicle) {
    for (const char* extension : {".txt", ".xls"}) {
        // The `try` stands inside the loop, so a text file that cannot be removed does not keep
        // the sheet from being tried.
        try {
            export_file(ctx, vehicle, extension).remove();
        } catch (const Failure&) {
            // The next export replaces it.
        }
    }
}

}  // namespace vuk::orders
