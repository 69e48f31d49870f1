/*
 * Reads a vehicle's work orders, the branch copies of orders and the lines of work done, and makes
 * the small corrections to stored orders. work_done flattens three tables into one list of
 * OrderLine, and the functions for quantity, price, remark and striking out tell parts from labour
 * by the `typ_oper` it sets. Reading functions take a const context and write nothing;
 * attach_photo and strike_out_part write, the first through correct_order. The words, captions and
 * time-clock text are built afresh from the stored rows at each call.
 */
#include "vehicles/rules/service_history.h"

#include <map>

#include "lib/dates.h"
#include "lib/order_line.h"
#include "lib/parties.h"
#include "lib/summaries.h"
#include "lib/vehicle_campaigns.h"
#include "platform/base/text.h"
#include "schema/vuk/lista_zl.h"

namespace vuk::vehicles {

namespace {

/// `typ_oper` of a part in the list of the work done.
const QString part_done = "T";

// Serves both labour tables, whose rows share the field names used here. Code and descriptions are
// parameters because catalogue operations and additional lines get them from different places.
template <class Labour>
OrderLine labour_done(const Context& ctx, const Labour& row, const QString& code, const QString& opis_1,
                      const QString& opis_2) {
    OrderLine line;
    line.kod_prod = code;
    line.opis_1 = opis_1;
    line.opis_2 = opis_2;
    // Fields are paired by position alone, so a field added or moved on one side needs the same
    // change on the other.
    std::tie(line.stawka, line.jednostki, line.kategoria, line.typ_oper, line.kod_zero, line.tw_prc, line.rabat) =
        std::tie(row.stawka, row.jednostki, row.kategoria, row.typ_oper, row.kod_zero, row.tw_prc, row.rabat);
    copy_mechanics(row, line);
    line.vat = ctx.glob_vat_a;
    line.rekord = row.recno;
    return line;
}

// emplace does not replace an existing key, so the first row with a key is kept. The result comes
// in the order of the keys, not of the input: keys 3, 1, 3 give the row for 1 and then the first
// row for 3.
template <class Row, class KeyOf>
std::vector<Row> first_of_each(const std::vector<Row>& rows, KeyOf key_of) {
    std::map<std::invoke_result_t<KeyOf, const Row&>, Row> by_key;
    for (const Row& row : rows) by_key.emplace(key_of(row), row);
    std::vector<Row> firsts;
    for (const auto& [key, row] : by_key) firsts.push_back(row);
    return firsts;
}

}  // namespace

std::vector<Zlecenia> orders_of_vehicle(const Context& ctx, int vehicle) {
    if (vehicle == 0) return {};
    return ctx.table<Zlecenia>().match(Zlecenia::by::zlec1, {vehicle}).all();
}

Zlecenia order_as_stored(const Context& ctx, const Zlecenia& listed) {
    // Record 0 marks an order without a stored row, so there is nothing to look up and it comes
    // back unchanged.
    if (listed.recno == 0) return listed;
    if (auto stored = ctx.table<Zlecenia>().match(Zlecenia::by::zlec1, {listed.pozycja, listed.zlecenie}).first())
        return *stored;
    Zlecenia gone;
    std::tie(gone.pozycja, gone.zlecenie, gone.data, gone.licznik, gone.status, gone.mechanik, gone.doradca_2) =
        std::tie(listed.pozycja, listed.zlecenie, listed.data, listed.licznik, listed.status, listed.mechanik,
                 listed.doradca_2);
    return gone;
}

std::vector<HistZl> branch_orders(const Context& ctx, const QString& vin) {
    if (vin.trimmed().size() != full_vin_length) return {};
    // The key is number and branch together, because the same number in two branches means two
    // orders.
    return first_of_each(ctx.table<HistZl>().match(HistZl::by::hist_zl2, {vin.trimmed()}).all(),
                         [](const HistZl& order) { return std::pair(order.zlecenie, order.oddzial); });
}

std::vector<HistZp> branch_order_lines(const Context& ctx, const HistZl& order) {
    return first_of_each(ctx.table<HistZp>().match(HistZp::by::hist_zp1, {order.hstz_id}).all(),
                         [](const HistZp& line) { return line.hstp_id; });
}

QString order_type_word(const QString& type) {
    if (type == OrderType::Paid) return "płatne";
    if (type == OrderType::Internal) return "wewnętrzne";
    return is_warranty(type) ? "gwarancyjne" : "";
}

QString order_status_word(const QString& status) {
    if (status == OrderStatus::Open) return "aktywne";
    if (status == OrderStatus::Closed) return "archiwalne";
    return status == OrderStatus::Deleted ? "skasowane" : "";
}

// The number shown is that of the employee found, not `code` itself; an unknown code shows a blank
// employee's number and name.
QString adviser_caption(const Context& ctx, int code) {
    const Prac adviser = find_employee(ctx, code).value_or(Prac());
    return "[" + str(adviser.kod) + "]   " + first_name_first(adviser);
}

QString time_records_text(const Context& ctx, int order_number) {
    const auto records = ctx.table<ListaZl>().match(ListaZl::by::lista_z1, {order_number});
    // Order number 0 gets the "no data" text even if the table has records under it.
    if (order_number == 0 || !records.exists()) return "brak danych...";
    QString text;
    for (const ListaZl& record : records.all()) {
        const QString name = surname_first(find_employee(ctx, record.mechanik).value_or(Prac()));
        // A record without a stop time is still running, so its time is counted up to now and
        // grows with each call.
        const bool running = is_blank(record.stop);
        const Decimal seconds = licz_czas(record.start, running ? ctx.now().time_text() : record.stop);
        text += " [" + str(record.mechanik) + "] - " + (is_blank(name) ? "nieznany pracownik" : name) + "\n";
        text += "dnia: " + record.dnia.text() + "Czynność nr: " + str(record.czynnosc) + "\n";
        text += "Start: " + record.start + (running ? "  w toku" : "  Stop: " + record.stop) + "\n";
        // Seconds become minutes with one decimal: 5400 seconds are shown as 90.0 min.
        text += "Czas = " + str(seconds / 60, 8, 1).trimmed() + " min\n" + QString(30, u'-') + "\n";
    }
    return text;
}

OrderLines work_done(const Context& ctx, const Zlecenia& order) {
    const db::Key key{order.pozycja, order.zlecenie};
    OrderLines lines;
    // The order of the three loops is the order of the list: operations, additional lines, parts.
    for (const ZlecOp& row : ctx.table<ZlecOp>().match(ZlecOp::by::zlec_op, key).all()) {
        // The catalogue is searched with the code in capitals, while the line keeps the code as
        // stored. A code missing from the catalogue still gives a line, with blank descriptions.
        const Operacje operation =
            ctx.table<Operacje>().match(Operacje::by::oper1, {row.kod.toUpper()}).first_or_blank();
        lines.push_back(labour_done(ctx, row, row.kod, operation.opis_1, operation.opis_2));
    }
    for (const ZlecDod& row : ctx.table<ZlecDod>().match(ZlecDod::by::zlec_dod, key).all())
        lines.push_back(labour_done(ctx, row, "---", row.opis_1, row.opis_2));
    for (const Rezerw& row : ctx.table<Rezerw>().match(Rezerw::by::rezerw1, key).all()) {
        OrderLine line;
        std::tie(line.kod_prod, line.indeks, line.opis_1) = std::tie(row.kod_prod, row.indeks, row.nazwa);
        line.n_ilosc = row.ilosc;
        line.n_cena = line.n_cenar = row.cenar;
        line.n_cenas = row.cenas;
        // is_part_done tests this mark, and through it the quantity, price, remark and
        // strike_out_part depend on it.
        line.typ_oper = part_done;
        std::tie(line.tw_prc, line.vat, line.rabat, line.stat_sp) =
            std::tie(row.tw_prc, row.vat, row.rabat, row.stat_sp);
        // Record numbers here belong to Rezerw, those of labour lines to two other tables, so
        // `rekord` means nothing without the kind of line.
        line.rekord = row.recno;
        lines.push_back(line);
    }
    return lines;
}

bool is_part_done(const OrderLine& line) { return line.typ_oper == part_done; }

Decimal quantity_done(const OrderLine& line) { return is_part_done(line) ? line.n_ilosc : line.jednostki; }

// A part carries its own price; labour has only a rate code, from which us_cen gets the price.
Decimal price_done(const OrderLine& line) { return is_part_done(line) ? line.n_cenar : us_cen(line.stawka); }

QString remark_done(const OrderLine& line) {
    // Tested first, so a line marked as cost shows that and not its rate code.
    if (line.stat_sp == SaleMark::Cost) return "KOSZT";
    return is_part_done(line) ? QString() : "kod stawki: " + line.stawka;
}

QString Zlecenia::*photo_slot(int slot) {
    static constexpr std::array fields{&Zlecenia::pic_1, &Zlecenia::pic_2, &Zlecenia::pic_3, &Zlecenia::pic_4,
                                       &Zlecenia::pic_5, &Zlecenia::pic_6, &Zlecenia::pic_7, &Zlecenia::pic_8};
    // Slot 1 is element 0. at() throws std::out_of_range for 0 or 9 instead of giving a wrong
    // field.
    return fields.at(slot - 1);
}

void attach_photo(Context& ctx, const Zlecenia& order, int slot, const Path& file) {
    // The limit is the width of the slot's own field in the schema, so it follows a change there.
    // A path exactly that long is still accepted.
    const int longest = db::field_of(photo_slot(slot)).width;
    if (file.native().size() > longest)
        throw Refusal("Ścieżka do pliku jest za długa (najwyżej " + str(longest) + " znaków)...");
    correct_order(ctx, order, photo_slot(slot), file.native());
}

// The three statuses form a ring: closed, open, deleted and closed again, so repeated use returns
// to the start. An unknown status enters the ring at closed.
QString next_status(const QString& status) {
    if (status == OrderStatus::Closed) return OrderStatus::Open;
    return status == OrderStatus::Open ? OrderStatus::Deleted : OrderStatus::Closed;
}

// Spells out the step that next_status takes, so the two must be changed together.
QString status_question(const QString& status) {
    if (status == OrderStatus::Closed) return "Zmienić 'Z' na 'N'?";
    return status == OrderStatus::Open ? "Zmienić 'N' na 'S'?" : "Zmienić " + status + " na 'Z'?";
}

void strike_out_part(Context& ctx, const OrderLine& line) {
    // A labour line's `rekord` counts in another table; without this test, striking out operation
    // 5 would remove the unrelated Rezerw row 5.
    if (!is_part_done(line)) return;
    const std::optional<Rezerw> stored = ctx.table<Rezerw>().get(line.rekord);
    // A part that is already gone is passed over in silence.
    if (stored) ctx.write([&](db::Tx& tx) { tx.remove(*stored); });
}

}  // namespace vuk::vehicles
