// Ledger account numbers, which have three levels and 15 characters: "201-0001-000123".
#pragma once

#include <QString>

namespace vuk {

/// The pattern that stands for "none given" in `test_zgod4`.
inline const QString any_account = R"(???-????-??????)";

/// The account with its two dashes, and zeros for its blanks.
QString fill_knt(const QString& account);

/// Whether the account begins as the pattern says, in which "?" is any character. With `strict` the account must also
/// end at the pattern's level: the first for a pattern of 3 characters, the second for 8, otherwise the third.
bool test_zgod(const QString& account, const QString& pattern, bool strict = false);

/// Whether the account matches `a` or `b`, and neither `not_c` nor `not_d`. Patterns that are not given do not count.
bool test_zgod4(const QString& account, const QString& a, const QString& b, const QString& not_c, const QString& not_d);

}  // namespace vuk
