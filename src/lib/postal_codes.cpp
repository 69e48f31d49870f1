/*
 * Finds the voivodeship of a postal code by comparing it with wildcard patterns. A compact table,
 * with one string of patterns for each voivodeship, is unfolded once into a flat list, which
 * `ask_kod` then goes through from the top until a pattern fits.
 */
#include "lib/postal_codes.h"

#include "lib/texts.h"

namespace vuk {

namespace {

// The length of a full code with its hyphen, such as "90-001".
constexpr int code_length = 6;

// Patterns are separated by exactly one space. Where a string runs over several literals, the
// space at the end of each piece keeps two patterns from merging. Some areas are split down to
// single codes: "38-244" belongs to podkarpackie, "38-245" to małopolskie.
constexpr std::pair<const char*, const char*> patterns_by_voivodeship[] = {
    {"dolnośląskie", "5*-*** 67-2**"},
    {"kujawsko-pomorskie", "85-*** 86-*** 87-*** 88-*** 89-1** 89-2** 89-4** 89-5**"},
    {"lubelskie", "08-5** 20-*** 21-*** 22-*** 23-*** 24-***"},
    {"lubuskie", "65-*** 66-*** 67-1** 67-3** 67-4** 68-*** 69-***"},
    {"łódzkie", "26-3** 90-*** 91-*** 92-*** 93-*** 94-*** 95-*** 96-1** 96-2** 97-*** 98-*** 99-***"},
    {"mazowieckie",
     "00-*** 01-*** 02-*** 03-*** 04-*** 05-*** 06-*** 07-*** 08-1** 08-2** 08-3** 08-4** "
     "09-*** 26-4** 26-5** 26-6** 26-7** 26-8** 26-9** 27-1** 27-3** 96-3** 96-5**"},
    {"małopolskie",
     "30-*** 31-*** 32-*** 33-*** 34-1** 34-2** 34-4** 34-5** 34-6** 34-7** 38-245 38-246 "
     "38-247 38-3**"},
    {"opolskie", "45-*** 46-*** 47-1** 47-2** 47-3** 48-*** 49-***"},
    {"podkarpackie",
     "35-*** 36-*** 37-*** 38-1** 38-20* 38-21* 38-22* 38-23* 38-241 38-242 38-243 38-244 "
     "38-4** 38-5** 38-6** 38-7** 39-***"},
    {"podlaskie", "15-*** 16-*** 17-*** 18-*** 19-1** 19-2**"},
    {"pomorskie",
     "76-2** 77-1** 77-2** 77-3** 80-*** 81-*** 82-1** 82-2** 82-4** 82-5** 83-*** 84-*** "
     "89-6**"},
    {"śląskie", "34-3** 40-*** 41-*** 42-*** 43-*** 44-*** 47-4**"},
    {"świętokrzyskie", "25-*** 26-0** 26-1** 26-2** 27-2** 27-4** 27-5** 27-6** 28-*** 29-***"},
    {"warmińsko-mazurskie", "10-*** 11-*** 12-*** 13-*** 14-*** 19-3** 19-4** 19-5** 82-3**"},
    {"wielkopolskie", "60-*** 61-*** 62-*** 63-*** 64-*** 77-4** 89-3**"},
    {"zachodniopomorskie", "70-*** 71-*** 72-*** 73-*** 74-*** 75-*** 76-0** 76-1** 78-***"},
};

}  // namespace

const std::vector<PostalArea>& fill_kod() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<PostalArea> ko_po = [] {
        std::vector<PostalArea> areas;
        for (const auto& [voivodeship, patterns] : patterns_by_voivodeship) {
            for (const QString& pattern : QString(patterns).split(u' ')) areas.push_back({pattern, voivodeship});
        }
        return areas;
    }();
    return ko_po;
}

QString ask_kod(const QString& postal_code) {
    // A space anywhere in the code, even at its end, means no answer.
    if (postal_code.contains(u' ')) return {};
    for (const PostalArea& area : fill_kod()) {
        if (comp_str(postal_code, rep_znak(area.pattern, u'*', u'?'), code_length))
            return without_polish_letters(area.voivodeship);
    }
    return {};
}

}  // namespace vuk
