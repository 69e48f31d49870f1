// What every test includes: GoogleTest, readable failures for our value types, and scratch folders.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <functional>

#include "platform/base/failure.h"
#include "platform/base/path.h"
#include "platform/base/value.h"

inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QByteArray& bytes, std::ostream* out) { *out << testing::PrintToString(bytes.toStdString()); }
inline std::ostream& operator<<(std::ostream& out, const QString& text) { return out << text.toStdString(); }

namespace vuk {

inline void PrintTo(Decimal number, std::ostream* out) { *out << number.text(); }
inline void PrintTo(Date date, std::ostream* out) { *out << date.padded(); }
inline void PrintTo(DateTime moment, std::ostream* out) { *out << '[' << moment.text() << ']'; }
inline void PrintTo(const Value& value, std::ostream* out) { *out << '[' << value.text() << ']'; }
inline void PrintTo(const Path& path, std::ostream* out) { *out << path.native(); }
inline void PrintTo(const Message& message, std::ostream* out) { *out << message.title << ": " << message.text; }

}  // namespace vuk

namespace vuk::test {

/// A folder that is removed with all it holds.
class TempFolder {
public:
    Path path() const { return Path(folder_.path()); }
    Path operator/(const QString& name) const { return path() / name; }

private:
    QTemporaryDir folder_;
};

/// The root of the checkout, and the build folder that this program stands in.
Path source_folder();
Path build_folder();

/// The text of the Refusal that `action` throws, or "" when it throws none.
QString refusal_of(const std::function<void()>& action);
/// The kind of the Failure that `action` throws, if it does.
std::optional<Fault> fault_of(const std::function<void()>& action);
/// The Failure that `action` throws, or an internal one that says nothing failed.
Failure failure_of(const std::function<void()>& action);

/// Matches a QString that holds `part`.
MATCHER_P(HasText, part, "") { return QString(arg).contains(QString(part)); }

}  // namespace vuk::test
