// What a start mode does before its first form: it checks that its tables are there, removes stray blank rows and
// gives empty tables their first rows. With nothing to mend it only reads a few rows; it never waits for a writer,
// and leaves the mending for the next time instead.
#pragma once

#include "lib/context.h"

namespace vuk {

struct Faktury;
struct Main;

struct [[nodiscard]] Opening {
    /// The first table that could not be opened, in capitals (`glob_file`); "" when all is well.
    QString failed_table;
    /// What the storage said, when the table is not simply missing.
    QString reason;

    explicit operator bool() const { return failed_table.isEmpty(); }
    /// Throws the Refusal that tells the user of the failure.
    void require() const;
};

/// The live tables, the warehouse's contract categories and the registers.
Opening open_all(Context& ctx);
/// The employees and the client and supplier registers.
Opening open_ktr(Context& ctx);
/// The few tables of the time-clock terminal.
Opening open_czas(Context& ctx);
inline bool open_jaq(const Context& ctx) { return ctx.jaq().has_value(); }

/// Users' employee numbers once served as adviser numbers. While no user has an adviser number, they are moved there.
void move_user_numbers(Context& ctx);

/// The rows on which the lists of vehicles and documents start: a screenful before the end of a long table, else its
/// first row. Deleted rows that are not yet packed count towards the length.
std::optional<Main> starting_vehicle(const Context& ctx);
std::optional<Faktury> starting_document(const Context& ctx);

}  // namespace vuk
