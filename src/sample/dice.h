// Chance that repeats: the same seed gives the same throws on every machine.
#pragma once

#include <QString>
#include <iterator>
#include <random>

namespace vuk::sample {

class Dice {
public:
    explicit Dice(const QString& seed) : engine_(qChecksum(seed.toUtf8())) {}

    /// Both ends included. Throw once in a statement: the order of a call's arguments differs between compilers.
    int between(int least, int most) { return least + static_cast<int>(engine_() % (most - least + 1)); }
    bool chance(int percent) { return between(1, 100) <= percent; }
    template <class Items>
    const auto& pick(const Items& items) {
        return std::data(items)[between(0, static_cast<int>(std::size(items)) - 1)];
    }
    /// The pattern with a digit for each "9" and a capital for each "X".
    QString fill(QString pattern) {
        static constexpr char capitals[] = "ACEFGHJKLMNPRSTUVWY";
        for (QChar& place : pattern) {
            if (place == u'9') {
                place = QChar(u'0' + between(0, 9));
            } else if (place == u'X') {
                place = QChar(capitals[between(0, sizeof capitals - 2)]);
            }
        }
        return pattern;
    }

private:
    std::mt19937 engine_;
};

}  // namespace vuk::sample
