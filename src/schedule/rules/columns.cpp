/*
 * Maps schedule letters and column numbers onto each other and reads names, counts and captions
 * out of the settings. schedule_index is the hub: the offsets, the suffix and the per-schedule
 * lookups go through it, so an unknown letter leads to schedule A throughout. Places and adviser
 * slots count from 1, so an index within a schedule plus that schedule's offset gives the position
 * in the settings.
 */
#include "schedule/rules/columns.h"

#include <algorithm>

namespace vuk::schedule {

int schedule_index(const QString& letter) {
    static const QStringList letters{"A", "B", "C", "D"};
    // indexOf gives -1 for an unknown or empty letter, which max turns into 0; " c" becomes "C"
    // and gives 2.
    return std::max<int>(0, letters.indexOf(letter.trimmed().toUpper()));
}

QString schedule_letter(int index) { return QString(QChar(u'A' + std::clamp(index, 0, 3))); }

QString settings_suffix(const QString& letter) {
    static const QStringList suffixes{"", "b", "c", "d"};
    return suffixes[schedule_index(letter)];
}

int place_offset(const QString& letter) { return places_per_schedule * schedule_index(letter); }

int adviser_offset(const QString& letter) { return advisers_per_schedule * schedule_index(letter); }

bool is_place(int number) { return number >= 1 && number <= last_place; }

bool is_adviser(int number) { return number >= first_adviser && number <= last_adviser; }

std::optional<int> schedule_of(int number) {
    // Taking off the first number before dividing keeps the last column in its own schedule: place
    // 22 gives 21 / 22 = 0, place 23 gives 1.
    if (is_place(number)) return (number - 1) / places_per_schedule;
    if (is_adviser(number)) return (number - first_adviser) / advisers_per_schedule;
    return std::nullopt;
}

QString opis_stan(const GrfSettings& settings, int number) {
    return is_place(number) ? settings.grf_naz[number] : QString();
}

QString column_name(const GrfSettings& settings, int number) {
    if (is_adviser(number)) return settings.grf_dor_names[number - 1000];
    return opis_stan(settings, number);
}

std::vector<Place> schedule_places(const GrfSettings& settings, const QString& letter) {
    struct Listed {
        Place place;
        int order;
    };
    std::vector<Listed> listed;
    // The per-schedule settings count from 1, hence the + 1. The cap keeps a count above 22 from
    // running into the next schedule's places.
    const int in_use = std::min(settings.grf_ile[schedule_index(letter) + 1], places_per_schedule);
    for (int index = 1; index <= in_use; ++index) {
        const int number = index + place_offset(letter);
        if (settings.grf_off[number] == 1) continue;
        listed.push_back({{settings.grf_naz[number].left(30), index, number}, settings.grf_poz[number]});
    }
    std::ranges::stable_sort(listed, {}, &Listed::order);
    std::vector<Place> places;
    for (const Listed& entry : listed) places.push_back(entry.place);
    return places;
}

int adviser_count(const GrfSettings& settings, const QString& letter) {
    return std::clamp(settings.grf_dor[schedule_index(letter) + 1], 0, advisers_per_schedule);
}

std::vector<Adviser> schedule_advisers(const GrfSettings& settings, const QString& letter) {
    std::vector<Adviser> advisers;
    for (int index = 1; index <= adviser_count(settings, letter); ++index) {
        const int slot = index + adviser_offset(letter);
        advisers.push_back({slot, 1000 + slot, settings.grf_dor_names[slot]});
    }
    return advisers;
}

bool colours_follow_orders(const GrfSettings& settings, const QString& letter) {
    return settings.grf_aut[schedule_index(letter) + 1] == "T";
}

QString status_caption(const GrfSettings& settings, const QString& letter, const QString& status) {
    bool digit = false;
    const int code = status.toInt(&digit);
    // Text that is no number fails toInt, and the range check keeps a code such as 7 from indexing
    // past the captions.
    if (!digit || code < 0 || code > 3) return {};
    return settings.grf_c[schedule_index(letter) + 1][code];
}

QColor status_colour(const QString& status) {
    if (status == BookingStatus::Waiting) return {250, 128, 114};
    if (status == BookingStatus::InService) return {143, 188, 143};
    if (status == BookingStatus::Finished) return {255, 165, 0};
    return {245, 222, 179};
}

QColor place_colour(int colour_index) {
    static const QColor colours[] = {
        {216, 191, 216}, {255, 235, 205}, {220, 220, 220}, {240, 230, 140}, {255, 228, 225}};
    // Adding 5 lifts a negative remainder: -1 gives 4. Place 5 takes the first colour, place 6 the
    // second.
    return colours[((colour_index % 5) + 5) % 5];
}

}  // namespace vuk::schedule
