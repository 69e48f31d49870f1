// The dictionary of words that the maker's tools deliver with "?" in place of the letters that their transfer cannot
// carry: each damaged word and its correct form. An unknown damaged word is collected, to be translated by a person.
#pragma once

#include "lib/context.h"
#include "schema/vuk/dict.h"

namespace vuk::dealer {

/// The text with every word translated; words stand between single blanks.
QString trans_wis(Context& ctx, const QString& text);
/// The word's translation, or the word itself; an unknown word with "?" is collected.
QString trans_one(Context& ctx, const QString& word);

/// A word that nobody has translated yet still reads as it came.
bool is_untranslated(const Dict& entry);
/// In the order of the words.
std::vector<Dict> dictionary(const Context& ctx, bool untranslated_only);
/// The first translation is stamped once; every later one as a correction.
void translate(Context& ctx, const Dict& entry, const QString& translation);
void delete_word(Context& ctx, const Dict& entry);

}  // namespace vuk::dealer
