// Takes clients, suppliers or employees over from another program of the family: those whose code the register
// lacks are added, and the ones it has are left as they are.
#pragma once

#include "lib/context.h"

namespace vuk::exchange {

struct ImportedParty {
    int kod = 0;
    QString nazwa, nazwa_1, nazwa_2, nazwa_3, nazwa_4;
    QString nip;
    /// Where the record was entered, by whom and when; given only by the exchange between branches.
    QString system, user;
    Date data_rej;
};

/// The source's register of the kind ("O" clients, "D" suppliers, else employees); nothing when its table cannot be
/// opened. A Refusal for the employees of the warehouse program, which keeps none.
std::optional<std::vector<ImportedParty>> read_source_register(const Context& ctx, const QString& system,
                                                               const Path& folder, const QString& kind);

/// Adds the parties whose code the register does not have, and gives how many.
int add_new_parties(Context& ctx, const QString& kind, const std::vector<ImportedParty>& parties);

}  // namespace vuk::exchange
