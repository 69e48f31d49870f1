/*
 * Repairs the whole vehicle register: drops repeated numbers, and fills gaps or adds cards from
 * work orders or from a completion file. The two sources are treated differently:
 * copy_from_order() overwrites, whereas fill_empty_fields() keeps what the card already has.
 */
#include "vehicles/rules/register_repair.h"

#include "lib/vehicle_cards.h"
#include "platform/base/text.h"
#include "platform/formats/dbase.h"
#include "schema/file_table.h"

namespace vuk::vehicles {

namespace {

// A blank VIN or registration in the order leaves the card's own, but the three client codes are
// taken over unconditionally.
void copy_from_order(const Zlecenia& order, Main& card) {
    if (!is_blank(order.nr_nadwoz)) card.nr_nadwoz = order.nr_nadwoz;
    if (!is_blank(order.nr_rej_pl)) card.nr_rej_pl = order.nr_rej_pl;
    card.wlasciciel = order.wlasciciel;
    card.platnik = order.platnik;
    card.uzytkownik = order.nabywca;
}

void fill_empty_fields(const Main& source, Main& card) {
    // A card with a make but no model keeps its make and takes the source's model.
    const auto fill = [&](auto... members) {
        ((card.*members = (Value(card.*members).empty() ? source : card).*members), ...);
    };
    fill(&Main::marka, &Main::model, &Main::wersja, &Main::nr_nadwoz, &Main::nr_rej_pl, &Main::dat_rej_pl,
         &Main::uzytkownik, &Main::wlasciciel, &Main::platnik, &Main::rodzaj, &Main::rodz_poj, &Main::wlasny,
         &Main::klasa);
}

std::vector<Main> read_completion_file(const Path& file) {
    try {
        return rows_from_file<Main>(formats::read_dbase(file));
    } catch (const Failure&) {
        throw Refusal("Nie mogę otworzyć pliku uzupełnienia...", "Nic z tego....", 4s);
    }
}

}  // namespace

int remove_duplicate_numbers(Context& ctx) {
    return ctx.write([&](db::Tx& tx) {
        int removed = 0;
        std::optional<int> previous;
        ctx.table<Main>().order_by(Main::by::main7).each([&](const Main& card) {
            // The sorting brings equal numbers together, so comparing with the previous card is
            // enough: of 5, 5, 7 the second 5 goes. `previous` starts without a value, so the
            // first card stays even when its number is 0.
            if (std::exchange(previous, card.pozycja) != card.pozycja) return;
            tx.remove(card);
            ++removed;
        });
        return removed;
    });
}

void rebuild_cards_from_orders(Context& ctx) {
    const auto cards = ctx.table<Main>();
    const auto orders = ctx.table<Zlecenia>();
    ctx.write([&](db::Tx& tx) {
        const auto incomplete = db::col(&Main::nr_nadwoz).empty() || db::col(&Main::nr_rej_pl).empty();
        tx.change_all(cards.where(incomplete && db::col(&Main::pozycja) != 0), [&](Main& card) {
            // The orders are applied in turn, so the last one decides the client codes, and the
            // last filled one the VIN and the registration.
            for (const Zlecenia& order : orders.match(Zlecenia::by::zlec1, {card.pozycja}).all())
                copy_from_order(order, card);
        });
        int checked = 0;
        orders.order_by(Zlecenia::by::zlec1).each([&](const Zlecenia& order) {
            // Of orders for vehicles 3, 3, 8 the second 3 is skipped without a search, so a new
            // card is made from its first order alone. `checked` starts at 0 to pass over leading
            // orders with vehicle 0.
            if (std::exchange(checked, order.pozycja) == order.pozycja || find_vehicle(ctx, order.pozycja)) return;
            Main card;
            card.pozycja = order.pozycja;
            copy_from_order(order, card);
            tx.insert(cards, card);
        });
        tx.remove_all(cards.match(Main::by::main7, {0}));
    });
}

Path require_completion_file(const Context& ctx) {
    const Path file = ctx.path(ctx.settings.installation.completion_file);
    if (!file.is_file()) throw Refusal("Brak pliku uzupełnienia...", "Nic z tego...", 4s);
    return file;
}

void complete_register(Context& ctx, const Path& file, const std::function<void(int)>& reached) {
    // Read before the transaction opens, so an unreadable file is refused with no card touched.
    const std::vector<Main> vehicles = read_completion_file(file);
    ctx.write([&](db::Tx& tx) {
        for (const Main& source : vehicles) {
            if (source.pozycja == 0) continue;
            reached(source.pozycja);
            if (const auto card = find_vehicle(ctx, source.pozycja)) {
                tx.change(*card, [&](Main& row) { fill_empty_fields(source, row); });
                continue;
            }
            Main card;
            card.pozycja = source.pozycja;
            fill_empty_fields(source, card);
            tx.insert(ctx.table<Main>(), card);
        }
    });
}

}  // namespace vuk::vehicles
