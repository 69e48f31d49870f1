/*
 * Builds a table with one row per line and writes it as an Excel file. An ordinary document
 * exports the lines it was given, all with the same vehicle, document and rate columns. A
 * collective invoice is unfolded instead: each of its lines is decoded into the key of a
 * confirmation, whose stored lines become the rows. Both ways end in the same record layout, whose
 * order has to match the column list.
 */
#include "documents/rules/view/lines_export.h"

#include "documents/rules/stored_document.h"
#include "documents/rules/view/correction.h"
#include "lib/lost_characters.h"
#include "lib/vehicle_cards.h"
#include "platform/base/text.h"
#include "platform/formats/excel.h"
#include "schema/vuk/obroty.h"

namespace vuk::documents {

namespace {

using formats::Column;

/// The columns that all the rows of one document share.
struct Origin {
    QString vin, registration, number;
    Date date;
    Decimal rate;
    int mileage = 0;
};

formats::Columns export_columns() {
    // The values are matched to these columns by position, so a column added or moved here needs
    // the same change in record_of.
    return {Column::number("lp", 10),         Column::text("kod", 14),          Column::number("indeks", 8),
            Column::text("opis_1", 60),       Column::text("opis_2", 60),       Column::text("jedn_miary", 6),
            Column::number("vat", 2),         Column::number("ilosc", 12, 3),   Column::number("cenaz", 12, 2),
            Column::number("cenar", 12, 2),   Column::number("cenas", 12, 2),   Column::number("n_ilosc", 12, 3),
            Column::number("n_cenaz", 12, 2), Column::number("n_cenar", 12, 2), Column::number("n_cenas", 12, 2),
            Column::text("vin", 20),          Column::text("nr_rej", 20),       Column::text("dokument", 20),
            Column::date("z_dnia"),           Column::number("kurs", 12, 6),    Column::number("licznik", 8)};
}

/// `Line` is a working line or a stored one.
template <class Line>
formats::Record record_of(int number, const Line& line, const QString& description, const Origin& origin) {
    // The description comes as a parameter because the two line types name it differently,
    // `opis_1` and `opis`. Prices are rounded to the two decimals of their columns.
    return {number,
            line.kod.left(14),
            line.indeks,
            description,
            line.opis_2,
            line.jedn_miary,
            line.vat,
            line.ilosc,
            line.cenaz.round(2),
            line.cenar.round(2),
            line.cenas.round(2),
            line.n_ilosc,
            line.n_cenaz.round(2),
            line.n_cenar.round(2),
            line.n_cenas.round(2),
            origin.vin,
            origin.registration.left(20),
            origin.number,
            origin.date,
            origin.rate,
            origin.mileage};
}

void add_own_lines(const Context& ctx, formats::Table& table, const Faktury& document, const OrderLines& lines) {
    const Main card = find_vehicle(ctx, document.pozycja).value_or(Main());
    const FirstDocument first = first_document(document);
    // Filled by position, in the order of the fields of Origin. A document without a currency
    // value gets the rate 1, and a missing vehicle or order leaves its columns at their defaults.
    const Origin origin{card.nr_nadwoz,
                        card.nr_rej_pl,
                        first.number,
                        first.date,
                        has_currency_value(document) ? document.kurs : 1,
                        order_of(ctx, document).value_or(Zlecenia()).licznik};
    for (const OrderLine& line : lines) table.rows.push_back(record_of(line.licz_porz, line, line.opis_1, origin));
}

/// The collective line's code holds the confirmation's id and date, and its description begins with the VIN.
void add_confirmation(const Context& ctx, formats::Table& table, int ordinal, const OrderLine& collective) {
    // The first six characters are the id, padded with blanks or not, and the next eight are the
    // date with a two-digit year, which "20" completes. Text that is no number gives the id 0, and
    // an unreadable date an empty one.
    const int id = collective.kod.left(6).trimmed().toInt();
    const Date date = Date::parse("20" + collective.kod.mid(6, 8)).value_or(Date());
    const Faktury source = ctx.table<Faktury>().match(Faktury::by::faktury4, {id, date}).first_or_blank();
    const QString vin = collective.opis_1.left(20).trimmed();
    // The mileage is not given, so it stays 0 for these rows.
    const Origin origin{vin, find_vehicle_by_vin(ctx, vin).value_or(Main()).nr_rej_pl,
                        str(source.faktura, 6) + "/" + str(source.rok, 2) + "/" + source.opis, source.data,
                        source.kurs};
    // The rows of one confirmation share the ordinal of its collective line, which shows in the
    // sheet where they belong.
    for (const Obroty& row : ctx.table<Obroty>().match(Obroty::by::obroty1, {date, id}).all())
        table.rows.push_back(record_of(ordinal, row, row.opis, origin));
}

}  // namespace

QString export_name(const Faktury& document) { return document.rodzaj + "_" + str(document.faktura); }

Path export_lines(const Context& ctx, const Faktury& document, const OrderLines& lines) {
    formats::Table table{export_columns()};
    // Station 0 marks the collective invoice here.
    if (document.serwis != 0) {
        add_own_lines(ctx, table, document, lines);
    } else {
        int ordinal = 0;
        for (const OrderLine& line : lines) add_confirmation(ctx, table, ++ordinal, line);
    }
    // The name holds only kind and number, so a second export of the document goes to the same
    // path.
    const Path file = ctx.path(fun_pth(ctx.user.has_folder) + export_name(document) + ".xls");
    tell_lost_characters(ctx, formats::write_excel(file, table));
    return file;
}

}  // namespace vuk::documents
