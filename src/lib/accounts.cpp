/*
 * Completes and matches ledger account numbers by character position. Matching pads the account
 * first, so a short one can be compared at each position of the pattern.
 */
#include "lib/accounts.h"

#include "platform/base/text.h"

namespace vuk {

namespace {

constexpr int account_width = 15;
constexpr int first_dash = 3;
constexpr int second_dash = 8;

// Zeros mark a level as unused: "201-0001-000000" ends at the second level and fits a pattern of 8
// characters, but not one of 3. Blanks do not count as zeros here.
bool ends_at_level_of(const QString& account, const QString& pattern) {
    const bool no_second_level = account.mid(first_dash + 1, 4) == "0000";
    const bool no_third_level = account.mid(second_dash + 1) == "000000";
    switch (pattern.size()) {
        case first_dash: return no_second_level && no_third_level;
        case second_dash: return !no_second_level && no_third_level;
        default: return !no_third_level;
    }
}

}  // namespace

QString fill_knt(const QString& account) {
    QString filled = pad_right(account, account_width).replace(u' ', u'0');
    // The dashes are set after the zeros, which have filled their places too: "201" becomes
    // "201-0000-000000".
    filled[first_dash] = filled[second_dash] = u'-';
    return filled;
}

bool test_zgod(const QString& account, const QString& pattern, bool strict) {
    const QString number = pad_right(account, account_width);
    if (strict && !ends_at_level_of(number, pattern)) return false;
    for (int at = 0; at < pattern.size() && at < account_width; ++at) {
        // A dash in its usual place is not compared with the account.
        const bool separator = pattern[at] == u'-' && (at == first_dash || at == second_dash);
        if (!separator && pattern[at] != u'?' && pattern[at] != number[at]) return false;
    }
    return true;
}

bool test_zgod4(const QString& account, const QString& a, const QString& b, const QString& not_c,
                const QString& not_d) {
    const auto matches = [&](const QString& pattern) { return pattern != any_account && test_zgod(account, pattern); };
    // Without any inclusion pattern every account is included; once one is given, the other's
    // default no longer lets everything in.
    const bool included = (a == any_account && b == any_account) || matches(a) || matches(b);
    return included && !matches(not_c) && !matches(not_d);
}

}  // namespace vuk
