// Settings by name: what loading, saving, the console and the reference page work on.
#pragma once

#include <QStringList>
#include <variant>
#include <vector>

#include "lib/settings/settings.h"
#include "platform/base/value.h"

namespace vuk {

/// One key of a file, and the member that holds its value.
struct Setting {
    QString key;
    std::variant<QString*, int*, Decimal*, Date*, DateTime*, Secret*, Password*> member;
    /// Shared by the keys of one array.
    const char* note = "";
    /// The key's place in its array, from 0.
    int element = 0;
    /// The member of the group's struct that holds it, as the code names it: `wskc_` for the keys `wskc_0` …
    const char* code_name = "";
    /// For an element of an array: the index of the array's first element.
    int first_index = 0;

    /// A secret or a password gives its stored form.
    Value get() const;
    /// False, and nothing changes, when the value cannot be read as the member's type.
    [[nodiscard]] bool set(const Value& value) const;
    /// Whether `set` would take the value.
    bool reads(const Value& value) const;
    bool is_confidential() const;
};

/// Points into a group's struct, and must not outlive it.
struct GroupMembers {
    GroupFile file;
    const char* note = "";
    std::vector<Setting> settings;

    /// `keys` has one key for each element of `member`, separated by blanks.
    template <class T>
    void add(T& member, const char* keys, const char* member_note, const char* code_name = "") {
        const std::size_t first = settings.size();
        bind(member);
        name_from(first, keys, member_note, code_name);
    }

private:
    template <class T>
    void bind(T& member) {
        settings.push_back({.member = &member});
    }
    template <class T, int Last, int First>
    void bind(Numbered<T, Last, First>& array) {
        for (T& element : array) bind(element);
        for (auto setting = settings.end() - (Last - First + 1); setting != settings.end(); ++setting) {
            setting->first_index = First;
        }
    }
    void name_from(std::size_t first, const char* keys, const char* member_note, const char* code_name);
};

struct GroupEntry {
    GroupFile file;
    GroupMembers (*members)(Settings& settings);
    /// As the code names them: the member of `Settings`, its struct and the header that declares it.
    const char* member = "";
    const char* type = "";
    const char* header = "";
    /// "at start-up", "after the login" or "when a feature asks for it".
    const char* read = "";
};

/// In the order of the struct Settings.
const std::vector<GroupEntry>& all_groups();

struct FlagNote {
    const char* position;
    const char* note;
};

/// What each position of `std_param` means.
std::vector<FlagNote> flag_notes();

}  // namespace vuk
