/*
 * Builds the texts for the terminal's boxes: who is present, the registrations, and an order's
 * header, lines and notes. day_texts goes once through the rows chosen by rows_of_the_day and
 * fills both of its texts. The order texts join the order with its vehicle card and its two tables
 * of lines. Nothing is written here, and a missing employee, vehicle or operation leaves a gap in
 * the text instead of failing.
 */
#include "worktime/rules/terminal_texts.h"

#include "lib/codes.h"
#include "lib/labour.h"
#include "lib/parties.h"
#include "lib/vehicle_cards.h"
#include "platform/base/text.h"
#include "schema/vuk/lista_zl.h"
#include "schema/vuk/main.h"
#include "schema/vuk/operacje.h"
#include "schema/vuk/zlec_dod.h"
#include "schema/vuk/zlec_op.h"
#include "worktime/rules/clock_codes.h"

namespace vuk::worktime {

namespace {

constexpr int rows_without_today = 11;

// Before the first registration of the day the latest earlier rows are shown instead, so the box
// is not empty in the morning. A table of 10 rows or fewer gives nothing in that case.
std::vector<ListaZl> rows_of_the_day(const Context& ctx) {
    const auto all = ctx.table<ListaZl>();
    if (all.match(ListaZl::by::lista_z4, {ctx.today()}).exists())
        return all.from(ListaZl::by::lista_z4, {ctx.today()}).all();
    if (all.record_count() <= 10) return {};
    std::vector<ListaZl> rows = all.order_by(ListaZl::by::lista_z4).reversed().limit(rows_without_today).all();
    // The rows were taken from the newest end; turning them round restores the date order that
    // day_texts expects.
    std::ranges::reverse(rows);
    return rows;
}

QString surname_and_first_name(const std::optional<Prac>& employee) {
    return employee ? employee->nazwisko.trimmed() + " " + employee->imie.trimmed() : QString();
}

QString vehicle_line(const Main& card, const QString& before_plate) {
    return join_filled({card.marka.trimmed(), card.model.trimmed(), card.wersja.trimmed()}) + before_plate +
           card.nr_rej_pl.trimmed();
}

QString row_block(const Context& ctx, const ListaZl& row, const std::optional<Prac>& employee) {
    QString block = "Mechanik: [" + strzero(row.mechanik, 4) + "]  " + surname_and_first_name(employee);
    // A work time code has no order or vehicle, so it is described by its own text and no order is
    // looked up.
    if (is_work_time_code(row.zlecenie)) {
        block += "\nKod czynności: [" + str(row.zlecenie, 6) + "]  (" + in_ops(row.zlecenie) + ")";
    } else {
        const auto order = find_order(ctx, row.zlecenie);
        block += "\nZlecenie: [" + str(row.zlecenie) + "]  z dnia: " + (order ? order->data.text() : QString()) +
                 "  Czynność nr: " + str(row.czynnosc, 2) + "  " +
                 (row.czynnosc == car_wash_operation ? "(myjnia)" : "");
        // The vehicle is reached through the order, so when the order is not found the block has
        // neither date nor vehicle line.
        if (const auto card = order ? find_vehicle(ctx, order->pozycja) : std::nullopt)
            block += "\n" + vehicle_line(*card, " - ");
    }
    block += "\nDnia: " + row.dnia.text() + " czas rozpoczęcia: " + row.start;
    if (!is_blank(row.stop)) block += "   Czas zakończenia: " + row.stop;
    return block;
}

QString mechanics_line(int main_mechanic, const std::array<int, 4>& others, const std::array<int, 4>& shares) {
    QString line = "Mech: [" + str(main_mechanic) + "] ";
    for (size_t at = 0; at < others.size(); ++at) {
        // A helper is named only with both a number and a share: helpers 15 and 18 with shares 30
        // and 0 leave only 15 in the line.
        if (others[at] != 0 && shares[at] != 0)
            line += "(" + str(others[at]) + " - " + Decimal(shares[at]).text(1) + "%)";
    }
    return line;
}

// Works for both kinds of order line, which name their mechanic and share fields alike.
template <class Line>
QString mechanics_of(const Line& line) {
    return mechanics_line(line.mechanik, {line.mech_2, line.mech_3, line.mech_4, line.mech_5},
                          {line.udzial_2, line.udzial_3, line.udzial_4, line.udzial_5});
}

QString line_entry(int number, const QString& code, const QString& first, const QString& second,
                   const QString& mechanics) {
    return "\n" + str(number, 3) + ". [" + code.trimmed() + "] " + first.trimmed() + " " + second.trimmed() + "\n" +
           mechanics + "\n";
}

}  // namespace

DayTexts day_texts(const Context& ctx, int worker) {
    DayTexts texts;
    for (const ListaZl& row : rows_of_the_day(ctx)) {
        const auto employee = find_employee(ctx, row.mechanik);
        // The date is tested because the rows may be earlier ones shown in place of today's; an
        // unclosed day among those does not make anybody present.
        if (row.dnia == ctx.today() && row.zlecenie == ClockCode::DayStartOrEnd && is_blank(row.stop)) {
            texts.present +=
                "\n[" + str(row.mechanik) + "]  " + surname_and_first_name(employee) + "  od: " + row.start;
        }
        // Comes after the presence test on purpose: the filter narrows the registrations to one
        // worker, while the list of those present stays complete.
        if (worker != 0 && row.mechanik != worker) continue;
        // Each block is put in front, so the rows read last stand at the top.
        texts.registrations = row_block(ctx, row, employee) + "\n" + QString(100, u'-') + "\n" + texts.registrations;
    }
    return texts;
}

QString order_header(const Context& ctx, const Zlecenia& order) {
    const Main card = find_vehicle(ctx, order.pozycja).value_or(Main());
    return "Zlecenie nr: [" + str(order.zlecenie) + "] z dnia: " + order.data.text() + "\n" +
           join_filled({card.marka.trimmed(), card.model.trimmed(), card.wersja.trimmed(), card.nr_rej_pl.trimmed()});
}

QString order_lines(const Context& ctx, const Zlecenia& order) {
    QString text = "\nCzynności predefiniowane";
    // One count runs through both tables: after three predefined lines the first additional one is
    // number 4. If it is still 0 at the end, the text says there are none.
    int number = 0;
    const db::Key key{order.pozycja, order.zlecenie};
    for (const ZlecOp& line : ctx.table<ZlecOp>().match(ZlecOp::by::zlec_op, key).all()) {
        // The code is trimmed and put in capitals for the lookup, so " ab1 " finds "AB1". A code
        // not in the catalogue is still listed, without a description.
        const Operacje operation =
            ctx.table<Operacje>().match(Operacje::by::oper1, {line.kod.trimmed().toUpper()}).first_or_blank();
        text += line_entry(++number, line.kod, operation.opis_1, operation.opis_2, mechanics_of(line));
    }
    for (const ZlecDod& line : ctx.table<ZlecDod>().match(ZlecDod::by::zlec_dod, key).all())
        text += line_entry(++number, line.oper_mb, line.opis_1, line.opis_2, mechanics_of(line));
    if (number == 0) text += "\n\nB R A K";
    return text;
}

QString order_notes(const Zlecenia& order) { return order.info + "\n---\n" + order.diagnoza; }

}  // namespace vuk::worktime
