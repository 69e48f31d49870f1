// Correcting a client's card: who may change what, and how far a discount may be raised.
#pragma once

#include "lib/context.h"
#include "schema/vuk/main.h"
#include "schema/vuk/odbiorcy.h"

namespace vuk::registers {

/// The groups of fields that open for the logged-in user, beside those that open for everybody who may correct.
struct CardAccess {
    bool name_line_1 = false;
    bool name_line_2_and_tax_number = false;
    bool address = false;
    /// Discounts, payment terms, marks and the VAT status.
    bool terms = false;
};

/// A Refusal when the user may not correct clients at all.
CardAccess card_access(const Context& ctx);

/// A user may lower any discount, raise one up to his cap, and keep a higher one that was granted before.
Decimal capped_discount(Decimal typed, Decimal stored, int cap);

/// Writes the fields in which `edited` differs from `loaded`, and stamps the row.
Odbiorcy save_client_card(Context& ctx, const Odbiorcy& loaded, Odbiorcy edited);

/// The status that takes over when the box of this one is cleared.
QString next_residence(const QString& residence);

/// A letter for each of the three priorities: "-" for none, "A" to "D", and `beyond` for any other value.
QString priority_letters(const Odbiorcy& client, QChar beyond);

std::vector<Main> vehicles_of_client(const Context& ctx, int client);

/// Advances are kept only by the warehouse program and the family's register program.
bool register_keeps_advances(const Context& ctx);
/// Where the clients' documents are filed.
QString client_documents_folder(const Context& ctx);

}  // namespace vuk::registers
