/*
 * Turns a string of digits into a row of dark and light modules and draws that row as an image.
 * The pattern is built from the completed code, so the check digit is settled before any bars. The
 * drawing step sees only the pattern and tells the two kinds of code apart by its length.
 */
#include "platform/report/ean.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <array>

namespace vuk::report {
namespace {

constexpr int light_modules_before = 11;
constexpr int light_modules_after = 10;

constexpr std::array set_a = {"0001101", "0011001", "0010011", "0111101", "0100011",
                              "0110001", "0101111", "0111011", "0110111", "0001011"};
/// The sets of an EAN-13's left half, by its first digit, which has no bars of its own.
constexpr std::array left_sets = {"AAAAAA", "AABABB", "AABBAB", "AABBBA", "ABAABB",
                                  "ABBAAB", "ABBBAA", "ABABAB", "ABABBA", "ABBABA"};

int value_of(QChar digit) { return digit >= u'0' && digit <= u'9' ? digit.unicode() - u'0' : 0; }

/// Set C is set A with dark and light exchanged, and set B is set C read backwards.
QString modules_of(QChar digit, char set) {
    // For the digit 0, set A gives 0001101, set C gives 1110010 and set B gives 0100111.
    QString modules = set_a.at(value_of(digit));
    if (set != 'A') {
        for (QChar& module : modules) module = module == u'1' ? u'0' : u'1';
    }
    if (set == 'B') std::reverse(modules.begin(), modules.end());
    return modules;
}

bool is_guard(const QString& pattern, int module) {
    // The lengths are 3 + 8 * 7 + 5 + 3 = 67 and 3 + 12 * 7 + 5 + 3 = 95. The middle guard is the
    // five modules around length / 2: 31 to 35, or 45 to 49.
    const int length = pattern.size() < 90 ? 67 : 95;
    return module < 3 || module >= length - 3 || std::abs(module - length / 2) <= 2;
}

}  // namespace

QChar ean_check_digit(QStringView body) {
    int sum = 0;
    // Weights alternate 3, 1, 3 from the right, so one rule serves both lengths. 5512345 gives 15
    // + 5 + 3 + 2 + 9 + 4 + 15 = 53 and so the digit 7; the outer remainder turns a 10 into 0.
    for (qsizetype i = 0; i < body.size(); ++i) sum += value_of(body[i]) * ((body.size() - i) % 2 == 1 ? 3 : 1);
    return QChar(u'0' + (10 - sum % 10) % 10);
}

QString ean_code(const QString& digits) {
    if (digits.size() == 7 || digits.size() == 12) return digits + ean_check_digit(digits);
    return digits.size() == 8 || digits.size() == 13 ? digits : QString();
}

QString ean_pattern(const QString& digits) {
    const QString code = ean_code(digits);
    if (code.isEmpty()) return {};
    const bool is_long = code.size() == 13;
    // An EAN-8 draws all its digits and uses the first four letters of entry 0, so its left half
    // is all set A.
    const char* sets = left_sets.at(is_long ? value_of(code[0]) : 0);
    const QString drawn = code.mid(is_long ? 1 : 0);
    const qsizetype half = drawn.size() / 2;

    QString pattern = "101";
    for (qsizetype i = 0; i < half; ++i) pattern += modules_of(drawn[i], sets[i]);
    pattern += "01010";
    for (const QChar digit : drawn.mid(half)) pattern += modules_of(digit, 'C');
    return pattern + "101";
}

QImage ean_picture(const QString& pattern, const BarSizes& sizes) {
    const int modules = static_cast<int>(pattern.size());
    QImage picture(sizes.module * (light_modules_before + modules + light_modules_after),
                   sizes.guard_height + 2 * sizes.margin, QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels.
    picture.fill(Qt::white);
    QPainter painter(&picture);
    for (int i = 0; i < modules; ++i) {
        if (pattern[i] != u'1') continue;
        painter.fillRect(sizes.module * (light_modules_before + i), sizes.margin, sizes.module,
                         is_guard(pattern, i) ? sizes.guard_height : sizes.bar_height, Qt::black);
    }
    painter.end();
    return picture;
}

}  // namespace vuk::report
