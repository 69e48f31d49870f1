// Clients, suppliers and vehicles as files for the family's other programs. Each function does nothing unless
// FRST.MEM names its folder and the folder can be made.
#pragma once

#include "lib/context.h"
#include "schema/vuk/odbiorcy.h"

namespace vuk::exchange {

/// Writes a saved client (kind "O") or supplier (any other) to a new ".ODB" or ".DST" file.
void fexp_ktr(Context& ctx, const QString& kind, const Odbiorcy& party);

/// Writes a card with its client as XML, when that is the export format and both exist.
void fexp_xml(const Context& ctx, int card_number, int client_code);

/// Adds the clients and suppliers of the waiting ".ODB" files that the registers lack, and deletes the files.
/// Does nothing while another workstation is at it.
void fimp_ktr(Context& ctx);

}  // namespace vuk::exchange
