/*
 * Gathers a client's documents from two programs into one list and one table of monthly sums. Both
 * read methods hand each document to add, which stores it and raises the debt and the turnover at
 * once. The totals therefore cover just what has been read so far, and reading a source twice
 * would count it twice. The two line functions later fetch a document's items by the key that its
 * Receivable carries.
 */
#include "registers/rules/receivables.h"

#include "hox/rules/price_list.h"
#include "lib/codes.h"
#include "lib/dates.h"
#include "lib/document_lines.h"
#include "platform/base/text.h"
#include "schema/hox/faktury.h"
#include "schema/mag/obroty.h"
#include "schema/vuk/faktury.h"

namespace vuk::registers {

namespace {

constexpr int total_month = 13;

}  // namespace

QString Receivable::uwagi() const {
    return QStringList{str(magazyn, 2), data.padded(), strzero(num_ewid, 6), time_rej.text()}.join(u'-');
}

Receivables::Receivables(const Context& ctx, int client) : ctx_(ctx), client_(client), today_(ctx.today()) {
    // The rows must stand in month order, since add finds month m at index m - 1 and the total at
    // index 12.
    for (int month = 1; month < total_month; ++month) turnover_.push_back({month, mies(month)});
    turnover_.push_back({total_month, "RAZEM"});
}

template <class Document>
void Receivables::add(const QString& issuer, const Document& document, int store) {
    const Date due = std::max(document.termin, document.data);
    const Decimal amount = (document.wartosc - document.zal_kwt).round(2);
    // With a value of 1230, an advance of 230, 400 in zaplacono and 100 in doplata, the amount is
    // 1000 and 500 is left. A negative rest is kept and lowers the sum owed.
    const Decimal left = amount - document.zaplacono - document.doplata;
    documents_.push_back(
        {.system = issuer,
         .data = document.data,
         .dokument = strzero(document.faktura, 6) + "/" + strzero(document.rok, 2) + "/" + document.opis,
         .termin = due,
         .dni = today_ - due,
         .kwota = amount,
         .pozostaje = left,
         .magazyn = store,
         .num_ewid = document.num_ewid,
         .time_rej = document.time_rej});
    owed_ += left;
    // A document due today is not overdue yet.
    if (due < today_) overdue_ += left;

    const int year = document.data.year() - first_year();
    // In 2026 the years 2023 to 2026 take the places 0 to 3. An older document still counts in the
    // debt, but not in the turnover.
    if (year < 0 || year >= turnover_years) return;
    // Books the net value twice, in its own month and in the total. Advances are not taken off
    // here, unlike in the amount to pay.
    for (const int month : {document.data.month(), total_month}) {
        turnover_[month - 1].years[year] += document.wartosc - document.vat;
    }
}

void Receivables::read_workshop() {
    const auto bought = ctx_.table<Faktury>().match(Faktury::by::faktury2, {client_});
    bought.where(db::col(&Faktury::rodzaj).in({DocumentKind::Invoice, DocumentKind::Receipt}))
        .each([&](const Faktury& document) { add(Issuer::Workshop, document, 0); });
}

bool Receivables::read_warehouse(const Warehouse& warehouse) {
    if (!warehouse.container.has_table(hox::Faktury::definition().name)) return false;
    warehouse.table<hox::Faktury>()
        .match(hox::Faktury::by::faktury5, {client_})
        .each([&](const hox::Faktury& document) { add(Issuer::Warehouse, document, document.magazyn); });
    return true;
}

std::vector<Receivable> Receivables::documents() const {
    // Reversing before the stable sort puts the document read last first among those with the same
    // due date.
    std::vector<Receivable> listed(documents_.rbegin(), documents_.rend());
    std::ranges::stable_sort(listed, std::greater(), &Receivable::termin);
    return listed;
}

std::vector<SoldLine> workshop_lines(const Context& ctx, const Receivable& document) {
    // document_rows takes an invoice, so a blank one is given the three fields that Receivable
    // keeps of the key.
    Faktury key;
    key.data = document.data;
    key.num_ewid = document.num_ewid;
    key.time_rej = document.time_rej;
    std::vector<SoldLine> lines;
    for (const Obroty& row : document_rows(ctx.table<Obroty>(), key)) {
        const QString code = is_yes(row.to_mb) ? framed_code(row.kod) : row.kod;
        const QString name = join_filled({row.opis, row.opis_2});
        // An ilosc of -2 with an n_ilosc of 3 gives two lines; an ilosc of 0 with an n_ilosc of 3
        // gives just the second. An uncorrected row is listed even with a quantity of zero.
        const bool corrected = !row.n_ilosc.is_zero() || !row.n_cenar.is_zero();
        if (!corrected || !row.ilosc.is_zero()) lines.push_back({code, name, row.ilosc, row.cenar});
        if (corrected) lines.push_back({code, name, row.n_ilosc, row.n_cenar});
    }
    return lines;
}

std::vector<SoldLine> warehouse_lines(const Context& ctx, const Warehouse& warehouse, const Receivable& document) {
    const auto movements = open_mag(ctx, warehouse, document.magazyn).table<mag::Obroty>();
    std::vector<SoldLine> lines;
    for (const mag::Obroty& row :
         movements.match(mag::Obroty::by::obroty4, {document.num_ewid, document.data, document.time_rej}).all()) {
        // An item not found in the price list leaves its code and name empty, but the line still
        // shows its index, quantity and price.
        const hox::Cennik item = hox::find_item(warehouse, row.indeks).value_or(hox::Cennik());
        lines.push_back({"[" + str(row.indeks) + "] " + item.kod_prod, item.nazwa, row.ilosc, row.cenar});
    }
    return lines;
}

}  // namespace vuk::registers
