/*
 * Gathers an order's RW documents from the stores that hold them and prints them as one statement.
 * collective_rw sorts the documents, opens their stores through a map that lives for that one
 * call, and splits the result into documents with movements and documents left out.
 * left_out_message and print_collective_rw work on that result, so all reading of the stores is
 * over before the print is laid out. Amounts are worked out only during printing, from quantity
 * and cenaz.
 */
#include "hox/rules/collective_rw.h"

#include <algorithm>
#include <map>

#include "hox/rules/parts_card.h"
#include "hox/rules/price_list.h"
#include "hox/rules/stock.h"
#include "lib/letterhead.h"
#include "lib/parties.h"
#include "lib/warehouse.h"
#include "platform/base/text.h"
#include "platform/report/blocks.h"
#include "platform/report/print_service.h"
#include "schema/hox/zof_dek.h"
#include "schema/mag/obroty.h"
#include "schema/vuk/main.h"

namespace vuk::hox {

namespace {

using Place = std::pair<int, int>;  // system digit and store number
using OpenedStores = std::map<Place, std::optional<Store>>;

// Turns a refusal, whether from the warehouse folder or from the store, into an empty result, so
// that one closed store does not stop the others.
std::optional<Store> open_in_slot(const Context& ctx, int slot, int number) {
    try {
        return open_mag(ctx, open_hox(ctx, ctx.path(ctx.settings.hox.hox_p[slot])), number);
    } catch (const Refusal&) {
        return std::nullopt;
    }
}

std::optional<Store> store_of_document(const Context& ctx, const ListaRw& document) {
    // Slot 0 means that there is nowhere to look: the document names no store, or slot_of finds no
    // slot for its digit and number.
    const int slot = document.magazyn == 0 ? 0 : slot_of(ctx, document.system, document.magazyn);
    if (slot == 0) return std::nullopt;
    return open_in_slot(ctx, slot, document.magazyn);
}

/// The print starts with store 1 of the first slot open; it serves the documents of that store, and when it cannot be
/// opened the print goes on without it. A store of that number under another slot's folder is opened on its own.
OpenedStores first_store(const Context& ctx) {
    OpenedStores opened;
    std::optional<Store> first = open_in_slot(ctx, 1, 1);
    const Place place(ctx.settings.hox.hox_s[1], 1);
    // Filed only when slot 1 is the one that slot_of gives for this place; otherwise documents of
    // the place would be read from the wrong folder. A failed opening files nothing, so the first
    // document of that place tries once more.
    if (first && slot_of(ctx, place.first, place.second) == 1) opened[place] = std::move(first);
    return opened;
}

// Gives a single space, not an empty text, both for no employee and for one that is not found.
QString receiver(const Context& ctx, int employee) {
    if (employee == 0) return " ";
    const auto person = find_employee(ctx, employee);
    return person ? person->nazwisko.trimmed() + " " + person->imie.trimmed() : " ";
}

std::vector<PrintedMovement> movements(const Store& store, const ListaRw& document) {
    std::vector<PrintedMovement> rows;
    // The record number, date and time together tie a movement to its document.
    const auto stored = store.table<mag::Obroty>()
                            .match(mag::Obroty::by::obroty4, {document.num_ewid, document.data, document.time_rej})
                            .all();
    for (const mag::Obroty& movement : stored) {
        // A movement whose item or stock row is gone is still printed, with the item's texts or
        // the location left empty.
        const Cennik item = find_item(store.warehouse, movement.indeks).value_or(Cennik());
        const auto stock = find_stock(store, movement.indeks);
        // The values go in by position and must keep the order of PrintedMovement's fields; the
        // three prices share a type, so a swap would compile unnoticed.
        rows.push_back({movement.indeks, item.kod_prod, item.nazwa, item.jedn_miary, stock ? stock->lokal : QString(),
                        movement.ilosc, movement.cenaz, movement.cenar, movement.cenas});
    }
    return rows;
}

}  // namespace

CollectiveRw collective_rw(const Context& ctx, int vehicle, int order) {
    auto documents = ctx.table<ListaRw>().match(ListaRw::by::lista_r1, {vehicle, order}).all();
    // The system digit is not part of the key, so documents of two stores with the same number
    // under different digits mix by num_ewid within a day. Full ties keep the order in which they
    // were read.
    std::ranges::stable_sort(documents, {}, [](const ListaRw& row) {
        return std::tuple(row.data, row.magazyn, row.num_ewid, row.time_rej);
    });
    CollectiveRw result;
    OpenedStores stores = first_store(ctx);
    for (const ListaRw& document : documents) {
        const Place place(document.system, document.magazyn);
        // A failed opening is kept in the map as an empty value, so a closed store is tried once
        // here and its further documents go straight to left_out.
        if (!stores.contains(place)) stores[place] = store_of_document(ctx, document);
        const std::optional<Store>& store = stores[place];
        if (!store) {
            result.left_out.push_back(document);
            continue;
        }
        try {
            // The category is sought under "RW" for each document. An unknown one prints its code
            // with no name, as "[0007] - ".
            const auto category =
                store->table<ZofDek>().match(ZofDek::by::zof_dek1, {"RW", document.kategoria}).first_or_blank();
            result.documents.push_back({document, "[" + strzero(document.kategoria, 4) + "] - " + category.nazwa,
                                        receiver(ctx, document.odbiera), movements(*store, document)});
        } catch (const Failure& failure) {
            // A lost connection has its own handling, which offers to go on.
            if (failure.fault == Fault::ConnectionLost) throw;
            // The exception drops everything gathered so far, so no partial result reaches the
            // print.
            throw Refusal("Chwilowy problem, powtórz wydruk...", "Hm...", 4s);
        }
    }
    return result;
}

// An empty list still yields the sentence, with nothing after the colon, so the message makes
// sense only when left_out has rows.
Message left_out_message(const std::vector<ListaRw>& left_out) {
    QStringList named;
    for (const ListaRw& document : left_out)
        named << document.dokument.trimmed() + " (magazyn " + strzero(document.magazyn, 2) + ")";
    return {"Nie mogę otworzyć magazynu, więc na wydruku zabraknie dokumentów:\n" + named.join("\n"),
            "Wydruk niepełny...", 0s};
}

bool print_collective_rw(Context& ctx, const Zlecenia& order, const CollectiveRw& documents) {
    const Main card = ctx.table<Main>().match(Main::by::main7, {order.pozycja}).first_or_blank();
    report::Data data = letterhead_data(ctx, order.serwis);
    report::set_title(data, {.title = "Zestawienie dokumentów RW", .subtitle = "zlecenie " + order_caption(order)});
    report::set_signatures(data, {{"podpis wydającego"}, {"podpis odbierającego"}});
    data.set("zlec_opis", order_caption(order))
        .set("poj_opis", "[" + str(card.pozycja) + "]  " + card.marka.trimmed() + " " + card.model.trimmed() + " " +
                             card.wersja.trimmed() + "  (" + card.nr_rej_pl.trimmed() + ")")
        .set("rw_vin", card.nr_nadwoz)
        .set("rw_typ", "RW");
    // Summed inside the callback below, so it is complete only once set_list has gone through the
    // documents; "total" has to be set after that.
    Decimal total;
    data.set_list("documents", documents.documents, [&](const PrintedDocument& printed) {
        report::Data document(printed.document);
        document.set("kat_opis", printed.kat_opis).set("odbiera_opis", printed.odbiera_opis);
        Decimal value;
        document.set_list("lines", printed.movements, [&](const PrintedMovement& row) {
            // Each line is rounded before it is added, so the printed lines add up to the printed
            // sum: two lines of 0.7 at 0.51 give 0.36 each and 0.72 together, where rounding 0.714
            // at the end would give 0.71.
            value += (row.ilosc * row.cenaz).round(2);
            report::Data line;
            line.set("indeks", row.indeks).set("kod_prod", row.kod_prod).set("nazwa", row.nazwa);
            line.set("jedn_miary", row.jedn_miary).set("lokal", row.lokal).set_number("ilosc", row.ilosc, 2);
            return line.set_money("cenaz", row.cenaz).set_money("value", (row.ilosc * row.cenaz).round(2));
        });
        total += value;
        return document.set_money("value", value);
    });
    data.set_money("total", total);
    return ctx.prints().print({.parts = {{"rw_zb", data}}, .destination = report::Destination::Ask});
}

}  // namespace vuk::hox
