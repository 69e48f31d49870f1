// What an export says when its file could not hold every character of what it wrote.
#pragma once

#include "platform/formats/table.h"

namespace vuk {

class Context;

/// Tells the user which texts went into the file without some of their characters; says nothing when none did.
void tell_lost_characters(const Context& context, const std::vector<formats::LostCharacters>& lost);

}  // namespace vuk
