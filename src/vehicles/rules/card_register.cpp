/*
 * Looks up vehicle cards, captions them for lists, and holds the rules for storing, removing and
 * renumbering them. The searches and checks read through the Context, store_card() and
 * card_to_correct() work within a transaction that the caller holds, while remove_card() and
 * renumber_card() open their own. Other tables point to a card by its pozycja, so a new card gets
 * that number only as it is inserted, and a later change of it is carried into those tables.
 */
#include "vehicles/rules/card_register.h"

#include "lib/codes.h"
#include "lib/numbers.h"
#include "lib/parties.h"
#include "lib/vehicle_cards.h"
#include "platform/base/text.h"
#include "schema/vuk/dokums.h"
#include "schema/vuk/kierowcy.h"
#include "schema/vuk/schedul.h"
#include "schema/vuk/spady.h"
#include "schema/vuk/wyposaz.h"

namespace vuk::vehicles {

namespace {

constexpr int highest_code = 999'999;

// The member pointer picks the column, so the same helper serves pozycja in the other tables and
// part_of in Main.
template <db::RowStruct R>
void move_rows(const Context& ctx, db::Tx& tx, int R::*vehicle, int from, int to) {
    tx.change_all(ctx.table<R>().where(vehicle, from), [&](R& row) { row.*vehicle = to; });
}

}  // namespace

bool holds_machines(const Context& ctx) { return is_yes(ctx.settings.std_.std_masz); }

bool lacks_required_category(const Context& ctx, const Main& card) {
    return ctx.settings.std_.std_cfc == 1 && is_blank(card.rodz_poj);
}

SearchHit search_cards(const Context& ctx, const QString& typed, SearchDepth depth) {
    using By = Main::by;
    const QString text = typed.trimmed().toUpper();
    const bool full = depth == SearchDepth::Full;

    std::vector<std::pair<db::Tag, Value>> steps;
    // An emptied field is sought too: every key begins with nothing, so it finds the first own vehicle by VIN.
    if (full) steps.emplace_back(By::main11, text);
    for (const db::Tag tag : {By::main1, By::main2, By::main3, By::main4, By::main5}) steps.emplace_back(tag, text);
    // For "12ab" the text keys get "12AB" and these two number keys get 12; "1234567" exceeds
    // highest_code and is tried as text only.
    if (!text.isEmpty() && text.front().isDigit() && Decimal::leading(text) <= highest_code) {
        for (const db::Tag tag : {By::main6, By::main7}) steps.emplace_back(tag, Decimal::leading(text).to_int());
    }
    steps.emplace_back(By::main8, text);
    if (full) steps.emplace_back(By::main9, text);

    for (const auto& [tag, key] : steps) {
        if (auto card = ctx.table<Main>().seek(tag, {key}).first()) return {tag, std::move(card)};
    }
    return {steps.back().first, std::nullopt};
}

QString holder_caption(const Context& ctx, const Main& card) {
    if (card.uzytkownik == ClientCode::None || card.uzytkownik == ClientCode::OneOffShort)
        return join_filled({card.nazwisko, card.imie});
    return "[" + str(card.uzytkownik) + "]  " + fun_klio(ctx, PartyKind::Client, card.uzytkownik, card);
}

QString describe_client(const Context& ctx, int code) {
    const bool nobody = code == ClientCode::None || code == ClientCode::OneOffShort;
    const auto client = nobody ? std::nullopt : find_client(ctx, code);
    return client ? client_block(*client) : "niezdefiniowany";
}

// No card is exempt, so a stored card checked against its own unchanged VIN is refused too: this
// is for cards not yet stored.
void require_new_vin(const Context& ctx, const QString& vin) {
    const auto card = find_vehicle_by_vin(ctx, vin);
    if (!card) return;
    throw Refusal("Podałeś numer nadwozia, który występuje już w kartotece na pozycji:[" + str(card->pozycja) +
                  "]\nDotyczy on pojazdu: " + vehicle_description(*card) + "   Nr.rej." + card->nr_rej_pl.trimmed());
}

Main store_card(const Context& ctx, db::Tx& tx, const std::optional<Main>& stored, Main edited) {
    if (stored) return tx.save(*stored, std::move(edited));
    edited.pozycja = next_number(tx, ctx.table<Main>(), &Main::pozycja);
    return tx.insert(ctx.table<Main>(), std::move(edited));
}

Main card_to_correct(db::Tx& tx, const Main& shown) {
    // recno 0 marks a card that was never stored, so it is tested before fresh() reads the row
    // again. What is returned is the card as shown, not the row just read.
    if (shown.recno == 0 || tx.fresh(shown).deleted) throw Refusal("Powtórz edycję...", "...", 4s);
    return shown;
}

bool is_empty_card(const Main& card) {
    return is_blank(QString(card.marka + card.model + card.wersja + card.nr_nadwoz + card.nr_rej_pl));
}

void remove_card(Context& ctx, const Main& card) {
    ctx.write([&](db::Tx& tx) { tx.remove(card); });
}

void require_renumberable(const Context& ctx, const Main& card) {
    if (!ctx.table<Zlecenia>().match(Zlecenia::by::zlec1, {card.pozycja}).exists()) return;
    throw Refusal("Nie można zmieniać numerów taborowych pojazdów, na których są zarejestrowane jakieś zlecenia...",
                  "Nic z tego...", 4s);
}

void renumber_card(Context& ctx, const Main& card, int number) {
    ctx.write([&](db::Tx& tx) {
        // The row is read again so that the old number and the checks below do not rest on a copy
        // read earlier.
        const Main stored = tx.fresh(card);
        const int old = stored.pozycja;
        // An unchanged number must return here, as the search below would find the card itself and
        // call the number taken.
        if (number <= 0 || number == old) return;
        require_renumberable(ctx, stored);
        // Moving 12 to a taken 40 would mix the rows of two vehicles under one number, with
        // nothing left to tell them apart.
        if (find_vehicle(ctx, number)) {
            throw Refusal("Proponowany numer " + str(number) + " jest już zajęty przez inny pojazd...",
                          "Nic z tego, zostaje " + str(old) + "...", 4s);
        }
        tx.change(stored, [&](Main& row) { row.pozycja = number; });
        if (old == 0) return;  // in the other tables that means no vehicle
        move_rows(ctx, tx, &Kierowcy::pozycja, old, number);
        move_rows(ctx, tx, &Wyposaz::pozycja, old, number);
        move_rows(ctx, tx, &Dokums::pozycja, old, number);
        move_rows(ctx, tx, &Schedul::pozycja, old, number);
        move_rows(ctx, tx, &Spady::pozycja, old, number);
        move_rows(ctx, tx, &Main::part_of, old, number);
    });
}

}  // namespace vuk::vehicles
