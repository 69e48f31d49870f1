/*
 * Moves marked parts lines from one work order to another. `move_unissued` has to run first: it
 * hands over the lines without issued parts and clears their marks, while `store_groups` takes
 * whatever is still marked. Each group's store is then opened by `open_group_store`, and
 * `move_store_group` moves the lines with a pair of store documents, one for each order. It
 * returns the parts that `print_moved_parts` prints. Both moves read each line again inside their
 * transaction and skip one that has left the source order.
 */
#include "hox/rules/parts_move.h"

#include <map>

#include "hox/rules/price_list.h"
#include "hox/rules/reservation.h"
#include "lib/codes.h"
#include "lib/letterhead.h"
#include "lib/printer_list.h"
#include "platform/base/text.h"
#include "platform/report/blocks.h"
#include "platform/report/print_service.h"
#include "schema/hox/zof_dek.h"
#include "schema/vuk/zmiany.h"

namespace vuk::hox {

namespace {

// Changes the line and logs the change in the caller's transaction, so neither is stored without
// the other. The old order and vehicle in the log come from `move.source`, so the caller must have
// checked that the line is still there.
void give_to_target(const Context& ctx, db::Tx& tx, const PartsMove& move, const Rezerw& line, bool with_documents) {
    tx.change(line, [&](Rezerw& row) {
        row.zlecenie = move.target.zlecenie;
        row.pozycja = move.target.pozycja;
    });
    Zmiany logged;
    logged.time_rej = move.time_rej;
    logged.user_rej = ctx.user.has_user;
    // "T" when the move also writes store documents, "N" when it only changes the line.
    logged.rw = with_documents ? "T" : "N";
    logged.indeks = line.indeks;
    logged.zlec_old = move.source.zlecenie;
    logged.poz_old = move.source.pozycja;
    logged.zlec_new = move.target.zlecenie;
    logged.poz_new = move.target.pozycja;
    logged.ilosc = line.ilosc;
    tx.insert(ctx.table<Zmiany>(), logged);
}

/// Whether the line is still the source order's own: another workstation may have moved or deleted it since the card
/// read it, and moving it again would give it a second log row and its parts a second pair of documents.
bool still_on_source(const PartsMove& move, const Rezerw& line) {
    return !line.deleted && line.zlecenie == move.source.zlecenie && line.pozycja == move.source.pozycja;
}

/// The slot's folder as it is set.
QString store_description(const QString& folder, int number) {
    return "Ścieżka: " + folder.trimmed() + "  Magazyn: " + str(number, 2);
}

QString order_line(const Zlecenia& order) {
    return "[" + str(order.zlecenie) + "] - " + order.typ_zlec + " z dnia: " + order.data.text() + "  " +
           order.nr_rej_pl;
}

}  // namespace

// The moving functions do not test the source's status themselves, so this has to be called before
// them.
void check_movable(const Zlecenia& source) {
    if (source.status == OrderStatus::Open) return;
    throw Refusal("Możliwość przenoszenia części pomiędzy zleceniami dotyczy jedynie zleceń otwartych...",
                  "Nic z tego...", 4s);
}

int move_unissued(Context& ctx, const PartsMove& move, std::vector<CardLine>& lines) {
    return ctx.write([&](db::Tx& tx) {
        int moved = 0;
        for (CardLine& entry : lines) {
            // An issued line keeps its mark here, which is how `store_groups` finds it later.
            if (!entry.marked || !issued_quantity(entry.line).is_zero()) continue;
            const Rezerw fresh = tx.fresh(entry.line);
            // The mark goes even when the line turns out to have left the source order; otherwise
            // `store_groups` would pick it up. Only lines really moved are counted: of three, one
            // of them already gone, the result is 2.
            entry.marked = false;
            if (!still_on_source(move, fresh)) continue;
            give_to_target(ctx, tx, move, fresh, false);
            ++moved;
        }
        return moved;
    });
}

std::vector<StoreGroup> store_groups(const std::vector<CardLine>& lines) {
    // The map's key sorts the groups by system and then by store number. Within a group the lines
    // keep the card's order.
    std::map<std::pair<int, int>, StoreGroup> groups;
    for (const CardLine& entry : lines) {
        if (!entry.marked) continue;
        StoreGroup& group = groups[{entry.line.system, entry.line.magazyn}];
        std::tie(group.system, group.magazyn) = std::tuple(entry.line.system, entry.line.magazyn);
        group.lines.push_back(entry.line);
    }
    std::vector<StoreGroup> ordered;
    for (auto& [place, group] : groups) ordered.push_back(std::move(group));
    return ordered;
}

// Opens the store in stages and turns the failures it foresees into a message for the user. The
// slot, the two files, the warehouse and the store are tried in that order, so the message can
// name the stage that failed.
GroupStore open_group_store(const Context& ctx, int system, int store_number,
                            const std::function<void(const QString&)>& waiting) {
    const auto wait_for = [&](const QString& text) {
        // `waiting` may be empty, and calling an empty `std::function` throws.
        if (waiting) waiting(text);
    };
    const int slot = store_number == 0 ? 0 : slot_of(ctx, system, store_number);
    // Store number 0 or no matching slot gives an empty result without a message, so the caller
    // has to handle that case itself.
    if (slot == 0) return {};
    const Path folder = ctx.path(ctx.settings.hox.hox_p[slot]);
    const QString described = store_description(ctx.settings.hox.hox_p[slot], store_number);
    const QString text = "Sprawdź parametry magazynów  -  " + described;
    // The files are looked for before anything is opened, so a wrong path gets its own code: kod-2
    // for the database, kod-3 for the store's table.
    if (!(folder / "HOX.DBC").is_file()) return {{}, Message{text, "Błąd otwarcia danych magazynowych...  kod-2", 5s}};
    if (!store_file(folder, store_number).is_file())
        return {{}, Message{text, "Błąd otwarcia danych magazynowych...  kod-3", 5s}};
    try {
        wait_for("Inicjowanie systemu HOX, czekaj...");
        const Warehouse warehouse = open_hox(ctx, folder);
        // The inner block keeps a store that will not open apart from a warehouse that will not;
        // the outer handler words its message differently.
        try {
            wait_for("Inicjowanie magazynu numer: " + str(store_number) + ", czekaj...");
            Store store = open_mag(ctx, warehouse, store_number);
            // `open_mag` gets only the warehouse and the number, so the slot, system and name are
            // filled in here.
            std::tie(store.slot, store.system, store.name) = std::tuple(slot, system, ctx.settings.hox.hox_n[slot]);
            return {store, {}};
        } catch (const Refusal& refusal) {
            // A missing table is named by the opening; a database that would not open is named here.
            const QString prefix = "Błąd otwarcia danych... ";
            const QString title =
                refusal.message.title.startsWith(prefix)
                    ? refusal.message.title
                    : prefix + store_file(folder, store_number).name() + " magazyn: " + str(store_number, 2);
            return {{}, Message{"Uruchom program ponownie...", title}};
        }
    } catch (const Refusal& refusal) {
        // Takes what follows the first "... " of the title: "Błąd otwarcia danych... X" gives "X".
        // A title without it leaves the name empty.
        const QString table = refusal.message.title.section("... ", 1);
        return {{}, Message{"Uruchom program ponownie...", "Błąd otwarcia danych - " + table + " - " + described}};
    }
}

Message unusable_store(int store_number) {
    return {"Jest problem z otwarciem magazynu nr: " + str(store_number, 2) + " - sprawdź parametry...",
            "Niestety... nie mogę zarejestrować...", 4s};
}

// Both documents, the changed lines and their log rows belong to one transaction, so a failure in
// any of them must be left to leave the function as an exception.
std::vector<MovedPart> move_store_group(Context& ctx, const Store& store, const PartsMove& move,
                                        const StoreGroup& group) {
    return ctx.write([&](db::Tx& tx) {
        StoreDocument taken_back{StoreDocumentKind::MoveOut, move.category, move.time_rej, {}};
        for (const Rezerw& line : group.lines) {
            const Rezerw fresh = tx.fresh(line);
            if (!still_on_source(move, fresh)) continue;
            taken_back.lines.push_back(moved_line(fresh));
            give_to_target(ctx, tx, move, fresh, true);
        }
        // When other workstations have taken all the lines, no documents are written and the
        // caller gets an empty list.
        if (taken_back.lines.empty()) return std::vector<MovedPart>();
        // Both documents carry the same lines, category and time and differ in kind: the first
        // takes the parts back from the source order, the second issues them to the target.
        StoreDocument issued = taken_back;
        issued.kind = StoreDocumentKind::MoveIn;
        write_store_document(ctx, tx, store, tx.fresh(move.source), taken_back);
        // This second document, the issue to the target, is the one whose number and date the
        // printed parts show.
        const ListaRw document = write_store_document(ctx, tx, store, tx.fresh(move.target), issued);

        std::vector<MovedPart> parts;
        for (const StoreDocumentLine& line : issued.lines) {
            // A line with a zero quantity stays in the documents but is left out of the print.
            if (line.ilosc.is_zero()) continue;
            // Name, part number and unit come from the price list, not from the line, and are
            // blank for an item it lacks; only the unit then falls back to "szt".
            const Cennik item = find_item(store.warehouse, line.indeks).value_or(Cennik());
            parts.push_back({document.dokument, document.data, line.indeks, item.nazwa, item.kod_prod,
                             is_blank(item.jedn_miary) ? "szt" : item.jedn_miary, line.ilosc, line.cenaz, line.cenar,
                             line.cenas});
        }
        return parts;
    });
}

bool print_moved_parts(Context& ctx, const PartsMove& move, const Warehouse& warehouse,
                       const std::vector<MovedPart>& parts) {
    const auto category = warehouse.table<ZofDek>().match(ZofDek::by::zof_dek1, {"RW", move.category}).first();
    report::Data data = letterhead_data(ctx, move.target.serwis);
    report::set_title(data, {.title = "Przeniesienie części pomiędzy zleceniami",
                             .subtitle = "RWK na zleceniu " + str(move.source.zlecenie) + ", RW na zleceniu " +
                                         str(move.target.zlecenie),
                             .note = move.time_rej.text()});
    report::set_signatures(data, {{"podpis wydającego"}, {"podpis odbierającego"}});
    // A category that is not found prints its number with an empty name.
    data.set("rw_pds1", order_line(move.source))
        .set("rw_pds2", order_line(move.target))
        .set("kat_opis", "[" + str(move.category) + "]  -  " + (category ? category->nazwa : QString()));
    Decimal total;
    data.set_list("lines", parts, [&](const MovedPart& part) {
        // The sum grows while the list is being filled, so `total` can be set only afterwards.
        // Each value is rounded as it is printed, so the total matches the column: two lines of
        // 0.33 at 1.01 give 0.66.
        total += (part.ilosc * part.cenaz).round(2);
        report::Data line;
        line.set("dokument", part.dokument).set("data", part.data).set("indeks", part.indeks);
        line.set("nazwa", part.nazwa).set("kod_prod", part.kod_prod).set("jedn_miary", part.jedn_miary);
        line.set_number("ilosc", part.ilosc, 2).set_money("cenaz", part.cenaz).set_money("cenar", part.cenar);
        return line.set_money("cenas", part.cenas).set_money("value", (part.ilosc * part.cenaz).round(2));
    });
    data.set_money("total", total);
    return ctx.prints().print({.parts = {{"rw_drk", data}}, .destination = report::Destination::Ask});
}

}  // namespace vuk::hox
