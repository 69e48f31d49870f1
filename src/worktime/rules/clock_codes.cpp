/*
 * Turns what is scanned or typed at the terminal into a number, and gives the texts of the
 * non-productive codes. read_scan() first cuts the number out of a card by position, according to
 * what is awaited, and otherwise reads the input as typed. The remaining functions answer from one
 * table, codes(), which decides both which codes exist and how they are worded.
 */
#include "worktime/rules/clock_codes.h"

#include <map>

namespace vuk::worktime {

namespace {

// An empty `started` or `legend` means that the plain text serves there too; start_text() and
// legend_line() make that choice.
struct CodeTexts {
    QString text;
    QString started = {};
    QString legend = {};
};

const std::map<int, CodeTexts>& codes() {
    static const std::map<int, CodeTexts> all{
        {999000, {"początek / koniec pracy", "początek pracy"}},
        {999001, {"aktywne wydanie"}},
        {999002, {"przerwa na papierosa"}},
        {999003, {"oczekiwanie na zlecenie"}},
        {999004, {"prace wskazane przez mistrza"}},
        {999005, {"śniadanie"}},
        {999006, {"pomoc stażystom i uczniom"}},
        {999007, {"reklamacje i poprawki"}},
        {999008, {"oczekiwanie na części"}},
        {999009, {"aktywne przyjęcie"}},
        {999013, {"oczekiwanie na zlecenie - odmowa", {}, "999013 - oczek.na zlecenie - odmowa"}},
        {999023, {"oczekiwanie na zlecenie - brak kwalifikacji", {}, "999023 - oczek.na zlec.- brak kwalifikac."}},
        {999101, {"przerób w tym tygodniu"}},
        {999102, {"przerób w tym miesiącu"}},
    };
    return all;
}

/// Characters `from` to `to` (counted from 1), when the input is a whole card of 8 characters with `prefix`.
std::optional<QString> card_part(const QString& input, const QString& prefix, int from, int to) {
    if (input.size() != 8 || !input.startsWith(prefix)) return std::nullopt;
    // For the worker card "00012345", positions 4 to 7 give "1234"; the last character is the
    // check digit and is left out.
    return input.mid(from - 1, to - from + 1);
}

/// The number that the text begins with, as typed by hand: "12a" is 12, and a text without one is 0.
qint64 number_of(const QString& text) {
    qint64 value = 0;
    int at = 0;
    const bool negative = text.startsWith(u'-');
    if (negative || text.startsWith(u'+')) at = 1;
    // The bound is tested before each digit, so the value stays below 10^13 and a long run of
    // digits cannot overflow.
    for (; at < text.size() && text[at].isDigit() && value < 1'000'000'000'000; ++at)
        value = value * 10 + text[at].digitValue();
    return negative ? -value : value;
}

}  // namespace

std::optional<qint64> read_scan(Expecting expecting, const QString& typed) {
    const QString input = typed.trimmed();
    // This must come before the cards are cut up: "90000003" would otherwise pass for an order
    // card with the number 0.
    if (input == reset_card || input == "00000000") return std::nullopt;
    std::optional<QString> part;
    switch (expecting) {
        case Expecting::Worker: part = card_part(input, "000", 4, 7); break;
        case Expecting::Order:
            // Positions 2 to 7 hold six digits, so "91234567" gives 123456. Non-productive codes
            // arrive the same way, as "9", the code and a check digit. Input starting with 0 is
            // not cut but read whole.
            if (!input.startsWith(u'0')) part = card_part(input, "", 2, 7);
            break;
        case Expecting::Operation: part = card_part(input, "91", 3, 7); break;
    }
    // Whatever is not a card of the awaited kind counts as typed by hand, so "1234" is simply
    // 1234.
    return number_of(part.value_or(input));
}

// Defined by exclusion: a code added to codes() can be stored at once unless it is named here.
bool is_stored_code(int number) {
    return is_listed_code(number) && number != ClockCode::TurnoverOfWeek && number != ClockCode::TurnoverOfMonth;
}

bool is_listed_code(int number) { return codes().contains(number); }

QString code_text(int code) {
    const auto found = codes().find(code);
    return found == codes().end() ? QString() : found->second.text;
}

QString start_text(int code) {
    const auto found = codes().find(code);
    if (found == codes().end()) return {};
    return found->second.started.isEmpty() ? found->second.text : found->second.started;
}

QString legend_line(int code) {
    const auto found = codes().find(code);
    if (found == codes().end()) return {};
    return found->second.legend.isEmpty() ? QString::number(code) + " - " + found->second.text : found->second.legend;
}

// Kept apart from codes(), so a new code has to be added here too before the legend shows it; one
// missing from codes() would give an empty line.
const std::vector<int>& legend_codes() {
    static const std::vector<int> order{999000, 999001, 999002, 999003, 999004, 999005, 999006,
                                        999007, 999008, 999009, 999013, 999023, 999101, 999102};
    return order;
}

}  // namespace vuk::worktime
