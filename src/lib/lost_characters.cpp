/*
 * Turns an export's list of lost characters into one notice, however many texts it covers.
 */
#include "lib/lost_characters.h"

#include "lib/context.h"

namespace vuk {

void tell_lost_characters(const Context& context, const std::vector<formats::LostCharacters>& lost) {
    if (!lost.empty()) context.notify({formats::lost_characters_text(lost), "Uwaga..."});
}

}  // namespace vuk
