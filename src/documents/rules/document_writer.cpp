/*
 * Numbers documents, stores them and formats their numbers. A caller takes the series number with
 * `take_number` and then hands the header and its lines to `write_document`, which adds the
 * internal key and the times. All writing goes through the caller's transaction, which is neither
 * begun nor committed here.
 */
#include "documents/rules/document_writer.h"

#include "lib/numbers.h"
#include "lib/parties.h"
#include "lib/texts.h"
#include "platform/base/text.h"
#include "schema/vuk/odbiorcy.h"

namespace vuk::documents {

void take_number(const Context& ctx, db::Tx& tx, Faktury& header, int station, const QString& series) {
    const DocumentNumber taken = get_fnum(ctx, tx, station, series, document_class(header.rodzaj));
    header.faktura = taken.number;
    header.rok = taken.year;
    header.opis = taken.suffix;
    header.opis_dod = ctx.settings.wub.wub_cent_dop;
}

Faktury write_document(const Context& ctx, db::Tx& tx, Faktury header, std::vector<Obroty> lines) {
    const DateTime now = ctx.now();
    header.num_ewid = next_number(tx, ctx.table<Faktury>(), &Faktury::num_ewid);
    header.data_rej = now.date();
    header.godzina = now.time_text();
    header.sprzedawca = ctx.user.has_user;
    // Dates the caller has set are kept; `data_rej` and `godzina` above are always those of the
    // moment of storing.
    if (header.data.empty()) header.data = now.date();
    if (header.time_rej.empty()) header.time_rej = now;
    // Years are kept in two digits: 2024 becomes 24. After `take_number` the year is normally
    // there already.
    if (header.rok == 0) header.rok = now.date().year() % 100;
    // The header goes in first, and the lines copy their key and dates from the row that comes
    // back.
    header = tx.insert(ctx.table<Faktury>(), header);

    for (Obroty& line : lines) {
        // These overwrite whatever the caller put in the line, so lines and header cannot differ
        // in them.
        line.num_ewid = header.num_ewid;
        line.data = header.data;
        line.time_rej = header.time_rej;
        line.data_rej = header.data_rej;
        line.rodzaj = header.rodzaj;
        line.wskaznik = 1;
        tx.insert(ctx.table<Obroty>(), line);
    }
    return header;
}

Obroty document_row(const OrderLine& line, int vehicle_card) {
    Obroty row;
    row.kontrahent = vehicle_card;
    row.win_vuk = YesNo::Yes;
    row.kod = line.kod;
    row.opis = line.opis_1;
    row.opis_2 = line.opis_2;
    row.typ_oper = line.typ_oper;
    row.ilosc = line.ilosc;
    row.jedn_miary = line.jedn_miary;
    row.cenar = line.cenar;
    row.cenas = line.cenas;
    row.cenaz = line.cenaz;
    row.rabat = line.rabat;
    row.rabat_dod = line.rabat_dod;
    row.vat = line.vat;
    row.indeks = line.indeks;
    row.system = line.system;
    row.firma = line.firma;
    row.magazyn = line.magazyn;
    row.doradca = line.doradca;
    row.tw = line.tw;
    copy_mechanics(line, row);
    return row;
}

void note_sale_to_buyer(const Context& ctx, db::Tx& tx, int buyer, int points) {
    const auto client = find_client(ctx, buyer);
    // A buyer without a record is passed over silently.
    if (!client) return;
    tx.change(*client, [&](Odbiorcy& row) {
        row.data_opr = ctx.today();
        row.system_opr = ctx.glob_sys;
        // Added to the row that `change` hands over, not to the `client` read above.
        row.suma_punkt += points;
    });
}

QString document_number(const Faktury& document) {
    return str(document.faktura) + "/" + strzero(document.rok, 2) + "/" + document.opis + fk_dop(document.opis_dod);
}

QString document_number(const Faktury& document, int width) {
    // In a width of 6, number 45 gets four spaces in front. A number wider than that gets none and
    // is not cut.
    return QString(width - str(document.faktura).size(), u' ') + document_number(document);
}

}  // namespace vuk::documents
