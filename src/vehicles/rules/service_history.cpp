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

template <class Labour>
WorkDone labour_done(const Labour& line, const QString& code, const QStringList& description) {
    return {.code = code,
            .description = join_filled(description),
            .quantity = line.jednostki,
            .price = us_cen(line.stawka),
            .remark = "kod stawki: " + line.stawka,
            .mechanics = {line.mechanik, line.mech_2, line.mech_3, line.mech_4, line.mech_5},
            .shares = {100 - line.udzial_2 - line.udzial_3 - line.udzial_4 - line.udzial_5, line.udzial_2,
                       line.udzial_3, line.udzial_4, line.udzial_5}};
}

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

QString adviser_caption(const Context& ctx, int code) {
    const Prac adviser = find_employee(ctx, code).value_or(Prac());
    return "[" + str(adviser.kod) + "]   " + first_name_first(adviser);
}

QString time_records_text(const Context& ctx, int order_number) {
    const auto records = ctx.table<ListaZl>().match(ListaZl::by::lista_z1, {order_number});
    if (order_number == 0 || !records.exists()) return "brak danych...";
    QString text;
    for (const ListaZl& record : records.all()) {
        const QString name = surname_first(find_employee(ctx, record.mechanik).value_or(Prac()));
        const bool running = is_blank(record.stop);
        const Decimal seconds = licz_czas(record.start, running ? ctx.now().time_text() : record.stop);
        text += " [" + str(record.mechanik) + "] - " + (is_blank(name) ? "nieznany pracownik" : name) + "\n";
        text += "dnia: " + record.dnia.text() + "Czynność nr: " + str(record.czynnosc) + "\n";
        text += "Start: " + record.start + (running ? "  w toku" : "  Stop: " + record.stop) + "\n";
        text += "Czas = " + str(seconds / 60, 8, 1).trimmed() + " min\n" + QString(30, u'-') + "\n";
    }
    return text;
}

std::vector<WorkDone> work_done(const Context& ctx, const Zlecenia& order) {
    const db::Key key{order.pozycja, order.zlecenie};
    std::vector<WorkDone> lines;
    for (const ZlecOp& line : ctx.table<ZlecOp>().match(ZlecOp::by::zlec_op, key).all()) {
        const Operacje operation =
            ctx.table<Operacje>().match(Operacje::by::oper1, {line.kod.toUpper()}).first_or_blank();
        lines.push_back(labour_done(line, line.kod, {operation.opis_1, operation.opis_2}));
    }
    for (const ZlecDod& line : ctx.table<ZlecDod>().match(ZlecDod::by::zlec_dod, key).all())
        lines.push_back(labour_done(line, "---", {line.opis_1, line.opis_2}));
    for (const Rezerw& line : ctx.table<Rezerw>().match(Rezerw::by::rezerw1, key).all()) {
        lines.push_back({.code = line.kod_prod,
                         .description = line.nazwa,
                         .quantity = line.ilosc,
                         .price = line.cenar,
                         .remark = line.stat_sp == SaleMark::Cost ? "KOSZT" : "",
                         .part = line});
    }
    return lines;
}

QString Zlecenia::*photo_slot(int slot) {
    static constexpr std::array fields{&Zlecenia::pic_1, &Zlecenia::pic_2, &Zlecenia::pic_3, &Zlecenia::pic_4,
                                       &Zlecenia::pic_5, &Zlecenia::pic_6, &Zlecenia::pic_7, &Zlecenia::pic_8};
    return fields.at(slot - 1);
}

void attach_photo(Context& ctx, const Zlecenia& order, int slot, const Path& file) {
    const int longest = db::field_of(photo_slot(slot)).width;
    if (file.native().size() > longest)
        throw Refusal("Ścieżka do pliku jest za długa (najwyżej " + str(longest) + " znaków)...");
    correct_order(ctx, order, photo_slot(slot), file.native());
}

QString next_status(const QString& status) {
    if (status == OrderStatus::Closed) return OrderStatus::Open;
    return status == OrderStatus::Open ? OrderStatus::Deleted : OrderStatus::Closed;
}

QString status_question(const QString& status) {
    if (status == OrderStatus::Closed) return "Zmienić 'Z' na 'N'?";
    return status == OrderStatus::Open ? "Zmienić 'N' na 'S'?" : "Zmienić " + status + " na 'Z'?";
}

void strike_out_part(Context& ctx, const Rezerw& line) {
    ctx.write([&](db::Tx& tx) { tx.remove(line); });
}

}  // namespace vuk::vehicles
