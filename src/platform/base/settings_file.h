// A file of named values, in TOML. People edit these files by hand, so a save keeps their comments and unknown keys.
#pragma once

#include <QStringList>
#include <functional>
#include <map>
#include <optional>

#include "platform/base/path.h"
#include "platform/base/value.h"

namespace vuk {

/// Names are matched in any letter case. TOML has no empty date: it is written as "".
class SettingsFile {
public:
    /// A missing file reads as empty. One that cannot be parsed is a Failure (Fault::BadFile) that gives the line.
    static SettingsFile read(const Path& file);

    /// Reads the file, lets `edit` change it and replaces it in one step; other workstations wait their turn meanwhile.
    /// Nothing is written when nothing changed or the file cannot be parsed.
    static void update(const Path& file, const std::function<void(SettingsFile&)>& edit);

    /// Earlier versions of the program wrote binary files under the same names.
    static bool is_binary(const Path& file);
    /// Renames such a file and says where it went. Any other file stays.
    static std::optional<Path> move_aside_if_binary(const Path& file);

    std::optional<Value> find(const QString& name) const;
    /// The names of the values it holds, in lower case.
    QStringList names() const;
    /// A name that is new to the file gets `comment` on the line above it.
    void set(const QString& name, const Value& value, const QString& comment = {});

private:
    /// Lines of the file: one value's, or whatever stands between two values.
    struct Piece {
        QString text;
        Value value;
    };

    QString text() const;

    std::vector<Piece> pieces_;
    std::map<QString, std::size_t> piece_of_name_;
    /// From the first [table] on; new names must stand before it.
    QString tables_;
    bool changed_ = false;
};

}  // namespace vuk
