// Labour and parts that a client declined, which wait in `spady` to be offered again.
#pragma once

#include "lib/context.h"
#include "schema/vuk/main.h"
#include "schema/vuk/spady.h"

namespace vuk::vehicles {

/// By the order that they came from; within it labour first.
db::Query<Spady> waiting_declined_lines(const Context& ctx, int vehicle);

inline bool is_declined_part(const Spady& line) { return line.indeks != 0; }
QString declined_code(const Spady& line);
/// The part's name or the labour's first text, and the same followed by the second text.
QString declined_name(const Spady& line);
QString declined_description(const Spady& line);
Decimal declined_quantity(const Spady& line);

/// Makes the line a new, unpriced line of the order. False, and nothing is written, when it waits no longer.
bool move_declined_line(Context& ctx, const Spady& line, int order);
void delete_declined_line(Context& ctx, const Spady& line);

/// `spd_rap`, on a printer that the user chooses.
void print_declined_lines(Context& ctx, const Main& card, const std::vector<Spady>& lines);

}  // namespace vuk::vehicles
