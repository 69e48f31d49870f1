/*
 * Writes a vehicle card's notes to a text file in the working folder and has the desktop open it.
 */
#include "exchange/rules/vehicle_notes.h"

#include "exchange/rules/tablet_link.h"
#include "lib/vehicle_cards.h"
#include "platform/base/code_page.h"
#include "platform/base/text.h"
#include "platform/os/desktop.h"

namespace vuk::exchange {

void pok_uw(const Context& ctx, int card_number) {
    if (ctx.flags().skip_vehicle_note_file()) return;
    const auto card = find_vehicle(ctx, card_number);
    if (!card || card->info.trimmed().isEmpty()) return;
    // The ending keeps the notes of card 123, u_000123.txt, apart from the remarks of order 123,
    // u_000123.zlc, in the same folder.
    const Path file = working_folder(ctx) / ("u_" + strzero(card_number, 6) + ".txt");
    file.write(encode("UWAGI ZAPISANE W KARTOTECE POJAZDU NR: " + str(card_number) + "\r\n\r\n" + card->info));
    ctx.desktop().open(file);
}

}  // namespace vuk::exchange
