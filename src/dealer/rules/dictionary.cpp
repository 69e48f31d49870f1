/*
 * Translates text word by word through a stored dictionary and collects unknown words containing
 * "?" as it goes, so a translation call may write. A collected word starts with both text columns
 * equal, and that equality is what marks it as untranslated until translate changes one of them.
 */
#include "dealer/rules/dictionary.h"

namespace vuk::dealer {

namespace {

constexpr int word_width = 40;

}  // namespace

QString trans_wis(Context& ctx, const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return {};
    QStringList words = trimmed.split(' ');
    for (QString& word : words) {
        // Empty parts come from repeated blanks; they are kept, so that the join restores the
        // inner spacing.
        if (!word.isEmpty()) word = trans_one(ctx, word);
    }
    return words.join(' ');
}

QString trans_one(Context& ctx, const QString& word) {
    // Lookup and storage both use the first 40 characters, so longer words that agree up to there
    // share one entry.
    const QString key = word.left(word_width).toUpper();
    if (const auto entry = ctx.table<Dict>().match(Dict::by::dict2, {key}).first()) return entry->tekst_pl.trimmed();
    if (!word.contains('?')) return word;
    ctx.write([&](db::Tx& tx) {
        // Looked up again inside the write, since the word may have been added after the first
        // lookup.
        if (ctx.table<Dict>().match(Dict::by::dict2, {key}).exists()) return;
        Dict added;
        added.tekst_brd = added.tekst_pl = word.left(word_width);
        added.user_rej = ctx.user.has_user;
        added.time_rej = ctx.now();
        tx.insert(ctx.table<Dict>(), added);
    });
    return word;
}

bool is_untranslated(const Dict& entry) { return entry.tekst_brd == entry.tekst_pl; }

std::vector<Dict> dictionary(const Context& ctx, bool untranslated_only) {
    std::vector<Dict> entries = ctx.table<Dict>().order_by(Dict::by::dict2).all();
    if (untranslated_only) std::erase_if(entries, [](const Dict& entry) { return !is_untranslated(entry); });
    return entries;
}

void translate(Context& ctx, const Dict& entry, const QString& translation) {
    ctx.write([&](db::Tx& tx) {
        tx.change(entry, [&](Dict& row) {
            row.tekst_pl = translation;
            // An empty first-translation time decides which pair of stamps is set.
            if (row.time_trn.empty()) {
                row.user_trn = ctx.user.has_user;
                row.time_trn = ctx.now();
            } else {
                row.user_pop = ctx.user.has_user;
                row.time_pop = ctx.now();
            }
        });
    });
}

void delete_word(Context& ctx, const Dict& entry) {
    ctx.write([&](db::Tx& tx) { tx.remove(entry); });
}

}  // namespace vuk::dealer
