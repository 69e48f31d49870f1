// Moving parts lines from one open order to another. A line that was issued moves in the store's books too: each
// store gets an RWK that takes the parts off the old order and an RW that issues them to the new one.
#pragma once

#include <functional>

#include "hox/rules/parts_card.h"
#include "hox/rules/store_document.h"
#include "lib/warehouse.h"

namespace vuk::hox {

struct PartsMove {
    Zlecenia source;
    Zlecenia target;
    /// The RW category of both documents.
    int category = 0;
    /// One moment for every row of the move.
    DateTime time_rej;
};

/// Refuses a source order that is not open.
void check_movable(const Zlecenia& source);

/// Gives the marked lines that nothing was issued for to the target order, logs each, and unmarks them.
/// Returns how many moved.
int move_unissued(Context& ctx, const PartsMove& move, std::vector<CardLine>& lines);

/// The marked lines of one store.
struct StoreGroup {
    int system = 0;
    int magazyn = 0;
    std::vector<Rezerw> lines;
};
/// In the order of system digit and store number.
std::vector<StoreGroup> store_groups(const std::vector<CardLine>& lines);

struct GroupStore {
    std::optional<Store> store;
    /// Why the slot that matched could not be opened.
    std::optional<Message> problem;
};
/// The store of the first slot with the group's system digit and store number; store number 0 matches none. `waiting`
/// is told what the user waits for before the warehouse and then the store are opened.
GroupStore open_group_store(const Context& ctx, int system, int store_number,
                            const std::function<void(const QString&)>& waiting = {});
/// What is said when a group's store cannot be used; the group's lines stay where they are.
Message unusable_store(int store_number);

/// A line of a new RW as printed.
struct MovedPart {
    QString dokument;
    Date data;
    int indeks = 0;
    QString nazwa, kod_prod, jedn_miary;
    Decimal ilosc, cenaz, cenar, cenas;
};
/// In one transaction: the group's lines go to the target, with an RWK on the source and an RW on the target.
/// Returns the lines of the RW.
std::vector<MovedPart> move_store_group(Context& ctx, const Store& store, const PartsMove& move,
                                        const StoreGroup& group);

/// The new RW documents of a move, with both orders and the category. False when the user cancelled.
bool print_moved_parts(Context& ctx, const PartsMove& move, const Warehouse& warehouse,
                       const std::vector<MovedPart>& parts);

}  // namespace vuk::hox
