// The register of vehicle cards as a whole: searching it, and storing, removing and renumbering a card.
#pragma once

#include "lib/context.h"
#include "schema/vuk/main.h"

namespace vuk::vehicles {

/// `std_masz`: the cards describe machines.
bool holds_machines(const Context& ctx);
/// `std_cfc`: a card without a category can neither be saved nor get an order.
bool lacks_required_category(const Context& ctx, const Main& card);

/// The picker looks neither among the firm's own vehicles first nor at the end of the VIN.
enum class SearchDepth { Picker, Full };
struct SearchHit {
    /// The tag of the hit, or the last one tried.
    db::Tag order;
    std::optional<Main> card;
};
/// The first card whose make, engine number, VIN, registration, surname, owner code, number or second code begins with
/// what the user typed, tried in that order.
SearchHit search_cards(const Context& ctx, const QString& typed, SearchDepth depth);

/// Whose vehicle it is, for a list.
QString holder_caption(const Context& ctx, const Main& card);
/// A client's three lines, or "niezdefiniowany".
QString describe_client(const Context& ctx, int code);

/// A Refusal that names the card which already holds exactly this VIN.
void require_new_vin(const Context& ctx, const QString& vin);

/// Writes what `edited` changed in `stored`; without a stored card, appends `edited` under the next number.
Main store_card(const Context& ctx, db::Tx& tx, const std::optional<Main>& stored, Main edited);
/// The card that a correction began on; a Refusal when there was none, or it has been removed since.
Main card_to_correct(db::Tx& tx, const Main& shown);

/// Nothing on it tells which vehicle it is.
bool is_empty_card(const Main& card);
void remove_card(Context& ctx, const Main& card);

/// A Refusal for a vehicle that has any work order.
void require_renumberable(const Context& ctx, const Main& card);
/// Gives the card another fleet number, and takes along the rows that refer to it. Zero changes nothing.
void renumber_card(Context& ctx, const Main& card, int number);

}  // namespace vuk::vehicles
