/*
 * Answers what a user may do from the letters and lists in his record. The right checks of `User`
 * all go through `has`, so login and blocking are tested in one place, and the `require` pair
 * turns a "no" into an exception. Stations and stores are judged by their own lists, without a
 * look at login or rights.
 */
#include "lib/user.h"

#include "lib/settings/types.h"
#include "platform/base/failure.h"
#include "platform/base/text.h"

namespace vuk {

namespace {

const char* letters_of(Right right) {
    switch (right) {
        case Right::Administrator: return "A";
        case Right::Dispatcher: return "D";
        case Right::Sales: return "S";
        case Right::Purchasing: return "Z";
        case Right::CashDesk: return "K";
        case Right::Bank: return "B";
        case Right::Master: return "M";
        case Right::Reception: return "R";
        case Right::Apprentice: return "U";
        case Right::Warranty: return "G";
        case Right::Clients: return "KL";
        case Right::Corrections: return "O";
    }
    return "?";
}

}  // namespace

bool is_blocked(const QString& right_letters) { return right_letters.contains(blocked_status, Qt::CaseInsensitive); }

bool User::has(Right right) const {
    // The blocking test is needed although the letters are replaced: "BLOKADA" itself contains A,
    // B, D, K and O, which would pass for rights.
    return logged_in && !is_blocked(has_status) && has_status.contains(letters_of(right));
}

bool User::has_any(std::initializer_list<Right> rights) const {
    return std::ranges::any_of(rights, [this](Right right) { return has(right); });
}

void User::require(Right right, const QString& text) const {
    if (!has(right)) throw nothing_doing(text);
}

void User::require_any(std::initializer_list<Right> rights, const QString& text) const {
    if (!has_any(rights)) throw nothing_doing(text);
}

QString User::full_name() const { return join_filled({has_imie, has_nazwisko}); }

bool User::may_use_station(int station) const {
    // The list is plain digits without separators: "135" allows stations 1, 3 and 5.
    return PerStation<int>::has(station) && (is_blank(has_serwis) || has_serwis.contains(QString::number(station)));
}

bool User::may_use_store(int store_number) const {
    // Two digits keep store 1 apart from store 10: "01" is not found in "10,11".
    return is_blank(has_magazyn) || has_magazyn.contains(strzero(store_number, 2));
}

std::vector<int> User::stations() const {
    std::vector<int> allowed;
    for (int station = 1; station <= station_count; ++station) {
        if (may_use_station(station)) allowed.push_back(station);
    }
    return allowed;
}

// The first in the list's own order, not the lowest: "31" gives 3. An empty list reads as 0 and is
// raised to 1.
int User::default_station() const { return std::max(1, Decimal::leading(has_serwis.left(1)).to_int()); }

}  // namespace vuk
