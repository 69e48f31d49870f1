// Entering a client, a supplier or an employee in the picker, and completing one who has no name yet.
#pragma once

#include "registers/rules/party_register.h"
#include "schema/vuk/kontakty.h"
#include "schema/vuk/odb_cent.h"
#include "schema/vuk/prac.h"

namespace vuk::registers {

inline constexpr int shortest_tax_number = 10;

struct PartyEntry {
    /// An employee too is typed as name lines. With a code, this completes that row.
    Odbiorcy party;
    /// The first contact person of a new client or supplier.
    Kontakty contact;

    /// Domestic, and agreeing to the processing of his data.
    static PartyEntry blank();

    /// The contact person's surname and first name follow these two.
    void set_line_1(const QString& text);
    void set_line_2(const QString& text);
    void take_over(const OdbCent& entry);
    void take_buffer(const Numbered<QString, 4>& lines);
};

/// All four name lines are empty.
bool is_nameless(const Odbiorcy& party);

/// These two refuse an entry without its first name line or short name.
Odbiorcy save_party(Context& ctx, const QString& kind, const PartyEntry& entry);
Prac save_own_employee(Context& ctx, const Odbiorcy& typed);

/// What follows a save and cannot undo it: the file for the other programs and, for a new row, the code at which the
/// next search for a free one starts.
void announce_party(Context& ctx, const QString& kind, const Odbiorcy& saved, bool is_new);

}  // namespace vuk::registers
