// What settings groups are made of.
//
// A group is a plain struct in one of the *_groups.h headers, and that is the only place where a setting is declared:
// tools/generate_settings.py reads those headers, so a new member is loaded, saved, reachable from the console and
// documented without further ado. Give every member a doc comment and one of the types QString, int, Decimal, Date,
// DateTime, Secret, Password or Numbered. A member's key in the file is its name, and an array's keys are its name with
// each index. Other keys are spelt out at the start of the comment: `[stp_{1..4}_naz]`. With two pairs of braces the
// last pair is the first index.
#pragma once

#include <QString>
#include <algorithm>
#include <array>
#include <initializer_list>

#include "platform/base/date.h"
#include "platform/base/decimal.h"

namespace vuk {

/// How the start-up treats a group's file.
enum class Loading {
    Created,      ///< read, or written with the defaults when it is missing
    WhenPresent,  ///< read when it is there
    OnDemand,     ///< left to the feature that uses it
};

struct GroupFile {
    const char* name;
    Loading loading;
};

[[noreturn]] void fail_as_out_of_range(int index, int first, int last);

/// Default texts that end with their own index: "Serwis nr 1", "Serwis nr 2" and so on.
struct Counted {
    constexpr explicit Counted(const char* prefix) : prefix(prefix) {}
    const char* prefix;
};

/// A family of settings that differ by a number. An index outside First..Last is a Failure.
template <class T, int Last, int First = 1>
class Numbered {
public:
    Numbered() = default;
    /// The leading values, and one for all the rest.
    Numbered(std::initializer_list<T> leading, const T& rest) {
        values_.fill(rest);
        std::copy(leading.begin(), leading.end(), values_.begin());
    }
    explicit Numbered(Counted all) : Numbered({}, all) {}
    Numbered(std::initializer_list<T> leading, Counted rest) {
        for (int index = First; index <= Last; ++index) (*this)[index] = rest.prefix + QString::number(index);
        std::copy(leading.begin(), leading.end(), values_.begin());
    }

    static constexpr int first = First;
    static constexpr int last = Last;
    static constexpr bool has(int index) { return index >= First && index <= Last; }

    T& operator[](int index) { return values_[place_of(index)]; }
    const T& operator[](int index) const { return values_[place_of(index)]; }
    /// For an index that comes from a row: `otherwise` when it is out of range.
    T value(int index, const T& otherwise = T()) const { return has(index) ? (*this)[index] : otherwise; }

    auto begin() { return values_.begin(); }
    auto end() { return values_.end(); }
    auto begin() const { return values_.begin(); }
    auto end() const { return values_.end(); }

private:
    static int place_of(int index) {
        if (!has(index)) fail_as_out_of_range(index, First, Last);
        return index - First;
    }

    std::array<T, Last - First + 1> values_{};
};

inline constexpr int station_count = 8;
inline constexpr int slot_count = 8;

/// One value for each service station, and for each warehouse slot.
template <class T>
using PerStation = Numbered<T, station_count>;
template <class T>
using PerSlot = Numbered<T, slot_count>;

/// A password that the program must present to someone else: Context::reveal gives its text.
/// Assign it in the clear; saving encrypts it.
struct Secret {
    QString stored;
};

/// A password that the program only checks. Assign it in the clear; saving replaces it by its digest.
struct Password {
    QString stored;
};

/// A colour as 0xRRGGBB, which QColor::fromRgb takes.
constexpr int rgb(int red, int green, int blue) { return red << 16 | green << 8 | blue; }

}  // namespace vuk
