/*
 * Opens the stores that an order's parts lie in and issues the parts from them, one store after
 * another. The issue collects the distinct places of the part lines, tries to open each place's
 * store, and turns whatever could not be issued into marks on the lines and messages in the
 * report. The current slot, `ctx.glob_mag`, is shared state: going to a store sets it, and opening
 * the closing's warehouse reads it. Refusals met while opening are reworded to name the table and
 * the store.
 */
#include "orders/rules/closing/stores.h"

#include <algorithm>
#include <set>

#include "hox/rules/parts_issue.h"
#include "platform/base/text.h"

namespace vuk::orders::closing {

namespace {

const QString opening_failed = "Błąd otwarcia danych... ";
const QString restart = "Uruchom program ponownie...";

/// The system digit and the store number.
using Place = std::pair<int, int>;
Place place_of(const OrderLine& line) { return {line.system, line.magazyn}; }

QString missing_data_title(int code) { return "Błąd otwarcia danych magazynowych...  kod-" + str(code); }

/// The table that `open_hox` or `open_mag` could not open, or else their container.
QString failed_file(const Refusal& refusal, const Path& container) {
    // The title "Błąd otwarcia danych... ABC magazyn: 3" gives ABC. The prefix ends in a space;
    // without it `section` would return the empty piece before that space.
    const QString& title = refusal.message.title;
    return title.startsWith(opening_failed) ? title.mid(opening_failed.size()).section(u' ', 0, 0) : container.shown();
}

// Both files are looked for before anything is opened, so a wrong folder and a wrong store number
// get different codes, 2 and 3. The container is then tried ahead of the store.
Store open_store(const Context& ctx, int slot, const std::function<void(const QString&)>& working) {
    const int number = ctx.settings.hox.hox_m[slot];
    const QString folder_name = ctx.settings.hox.hox_p[slot].trimmed();
    const Path folder = ctx.path(folder_name);
    const QString where = "Ścieżka: " + folder_name + "  Magazyn: " + str(number, 2);
    const QString advice = "Sprawdź parametry magazynów  -  " + where;
    if (!(folder / "HOX.DBC").is_file()) throw Refusal(advice, missing_data_title(2), 5s);
    if (!store_file(folder, number).is_file()) throw Refusal(advice, missing_data_title(3), 5s);

    working(opening_warehouse_notice);
    try {
        // The result is dropped. The call is made for its Refusal, which is reported with the
        // folder instead of as a fault of the store.
        open_hox(ctx, folder);
    } catch (const Refusal& refusal) {
        throw Refusal(restart, "Błąd otwarcia danych - " + failed_file(refusal, folder / "HOX.DBC") + " - " + where);
    }
    working("Inicjowanie magazynu numer: " + str(number) + ", czekaj...");
    try {
        return require_store(ctx, slot);
    } catch (const Refusal& refusal) {
        throw Refusal(
            restart, opening_failed + failed_file(refusal, store_file(folder, number)) + " magazyn: " + str(number, 2));
    }
}

/// Makes the place's slot the current one, or none when its store is not to be had.
std::optional<Store> go_to_store(Context& ctx, Place place, IssueReport& report,
                                 const std::function<void(const QString&)>& working) {
    // Cleared first, so that an unknown place or a store that fails to open leaves no slot
    // current.
    ctx.glob_mag = 0;
    const int slot = slot_of(ctx, place.first, place.second);
    if (slot == 0) return std::nullopt;
    try {
        Store store = open_store(ctx, slot, working);
        ctx.glob_mag = slot;
        return store;
    } catch (const Refusal& refusal) {
        // The Refusal ends here as a message, which lets the caller go on to the next store.
        report.problems.push_back(refusal.message);
        return std::nullopt;
    }
}

int cost_category(const Draft& draft) {
    const VukSettings& by_type = draft.ctx.settings.vuk;
    const QString& type = draft.order.typ_zlec;
    // A category with its own `kod_rw` overrides the order type. Types not named below fall to
    // `vuk_kat_p`.
    if (draft.category.kod_rw != 0) return draft.category.kod_rw;
    if (type == OrderType::Internal) return by_type.vuk_kat_b;
    if (type == OrderType::WarrantyG) return by_type.vuk_kat_g;
    return type == OrderType::WarrantyC ? by_type.vuk_kat_c : by_type.vuk_kat_p;
}

/// Whether any part was marked.
bool mark_failed(OrderLines& lines, const std::function<bool(const OrderLine&)>& failed) {
    // There is no early exit, because each failing part has to be marked and not just the first.
    bool any = false;
    for (OrderLine& line : lines) {
        if (!line.is_part() || !failed(line)) continue;
        line.error = YesNo::Yes;
        any = true;
    }
    return any;
}

// Parts in places (1,2), (1,1) and (1,2) give (1,1) and (1,2), so a store is visited once however
// many lines use it. A provisional part refuses the whole issue, and as this runs before the first
// store is opened, nothing has been issued by then.
std::set<Place> places_to_issue_from(OrderLines& lines) {
    std::set<Place> places;
    for (OrderLine& line : lines) {
        if (!line.is_part()) continue;
        if (line.is_provisional())
            throw Refusal("Musisz zdjąć status tymczasowości z niektórych pozycji towarowych...", "Nic z tego...", 4s);
        // Marks of an earlier attempt go, so that those left afterwards belong to this one.
        line.error.clear();
        places.insert(place_of(line));
    }
    return places;
}

}  // namespace

Warehouse closing_warehouse(const Context& ctx) {
    // Slot 0 means that none is current, as after a store that failed to open. Slot 1 stands in
    // for it.
    const Path folder = ctx.path(ctx.settings.hox.hox_p.value(std::max(ctx.glob_mag, 1)));
    if (!(folder / "HOX.DBC").is_file()) throw Refusal(restart, missing_data_title(1), 5s);
    try {
        return open_hox(ctx, folder);
    } catch (const Refusal& refusal) {
        throw Refusal(restart, opening_failed + failed_file(refusal, folder / "HOX.DBC"));
    }
}

IssueReport issue_order_parts(Draft& draft, const std::function<void(const QString&)>& working) {
    Context& ctx = draft.ctx;
    if (ctx.settings.def.def_rw == 0)
        throw Refusal("Możliwość wystawiania RW z poziomu VUK musi być uaktywniona z poziomu HOX...", "Nic z tego...",
                      4s);
    // Taken once before the loop, so that the issues from all the stores are given the same time.
    draft.time_rej = ctx.now();
    const int category = cost_category(draft);

    IssueReport report;
    bool undefined_store = false, no_cover = false;
    for (const Place& place : places_to_issue_from(draft.lines)) {
        if (const std::optional<Store> store = go_to_store(ctx, place, report, working)) {
            const auto uncovered =
                hox::issue_parts(ctx, *store, draft.order, draft.lines, category, draft.time_rej).uncovered;
            // `|=` evaluates its right side even when the flag is already set. With `||` the lines
            // of a later store would stay unmarked.
            no_cover |= mark_failed(
                draft.lines, [&](const OrderLine& line) { return std::ranges::count(uncovered, line.rekord) > 0; });
        } else {
            // Without a store, the parts of this place that still have something to issue are
            // marked. Those issued in full earlier are not.
            undefined_store |= mark_failed(
                draft.lines, [&](const OrderLine& line) { return place_of(line) == place && line.unissued() > 0; });
        }
    }
    draft.lines_changed();

    const auto complain = [&](const QString& polish, const QString& german) {
        report.problems.push_back({ctx.pl_de(polish, german), "Nie udało się wystawić wszystkich RW", 3s});
    };
    if (undefined_store)
        complain(
            "Skoryguj parametry współpracy z magazynem (nie wszystkie użyte w zleceniu magazyny zostały zdefiniowane)...",
            "Prufen Sie Lageroptionem");
    if (no_cover)
        complain("Sprawdź stany magazynowe, nie ma pokrycia na wszystkie części zadysponowane do zlecenia...",
                 "Lagerbestand prufen");
    // This rests on the two flags and not on `report.problems`: a store that failed to open but
    // had nothing left to issue leaves its message there, and the issue still succeeds.
    if (!undefined_store && !no_cover)
        report.success = {"RW na wszystkie niezdjęte wcześniej pozycje zostało wystawione, możesz zamykać zlecenie...",
                          "Gotowe,  RW - kat." + str(category), 3s};
    return report;
}

}  // namespace vuk::orders::closing
