// Files to and from the reception tablet, by FTP or through a shared folder. Forms call this through
// screens/exchange.h, which shows the progress. Trouble is reported through Context::notify and stops nothing.
#pragma once

#include "exchange/rules/ftp_transfers.h"
#include "exchange/rules/tablet_files.h"

namespace vuk::exchange {

bool tablet_link_is_on(const Context& ctx);

/// "doks" in the data folder, through which the files pass. It is made when missing.
Path working_folder(const Context& ctx);

/// Rebuilds the list of open orders and delivers it: -1 when the link is off, else 1, delivered or not.
int ref_tabl(const Context& ctx, const Progress& progress = unwatched);

/// The name of an order's reception record without its extension: "z_000123".
QString reception_record_name(int order_number);
/// Brings the order's record into the working folder and reads it. Nothing when the link is off or there is no record.
std::optional<ReceptionRecord> fetch_reception_record(const Context& ctx, int order_number,
                                                      const Progress& progress = unwatched);

/// Writes the order's remarks file, whether or not the link is on. It stays in the working folder until it is
/// delivered.
void send_order_remarks(const Context& ctx, int order_number, const QString& remarks,
                        const Progress& progress = unwatched);

}  // namespace vuk::exchange
