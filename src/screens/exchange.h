// The forms of the exchange with other programs, and the transfers that show their progress.
// What needs no window is called straight from exchange/rules: `wns_send`, `info_qy`, `pok_uw`, `druk_hist`,
// `fun_picture`, `fun_obrc`, `fexp_xml`, `fexp_ktr` and `cnv_um`.
#pragma once

#include <memory>
#include <optional>

#include "exchange/rules/payments_list.h"
#include "exchange/rules/tablet_files.h"
#include "screens/registers.h"

namespace vuk {
class Context;
}

namespace vuk::screens {

/// The showroom's hand-over requests for the station `ctx.akt_ser`; modeless.
void zam_sa(Context& ctx);
/// The settings of the tablet link.
void vuk_opct(Context& ctx);

// The tablet link of exchange/rules/tablet_link.h. These report their own trouble and never end the caller's action.

/// Rebuilds and delivers the list of open orders; nothing when the link is off.
void ref_tabl(Context& ctx);
/// The tablet's record of an order's reception, when the link is on and there is one.
std::optional<exchange::ReceptionRecord> fetch_reception_record(Context& ctx, int order);
/// Writes the order's remarks for the tablet, and delivers them when the link is on.
void send_order_remarks(Context& ctx, int order, const QString& remarks);

// Kept for the sibling programs; nothing here opens them.

/// Asks for the hours of a day: "hh:mmhh:mm", from and to, as given when the user changes nothing.
QString get_godz(Context& ctx, int year, int month, int day, const QString& from, const QString& to);
/// The first and last day of the financial year, in ZOF.MEM.
void def_rbl(Context& ctx);
/// The payments of one of the invoicing program's documents.
void pok_wpl(Context& ctx, const exchange::InvoicingBooks& books, const exchange::PaymentsOf& document);
/// Takes the clients ("O"), suppliers ("D") or employees (any other kind) that the register lacks from another
/// program of the family.
void imp_ktr(Context& ctx, const QString& kind = "O");
/// The client (kind "O") or supplier ("D") picker.
std::optional<ChosenParty> znajdz_kli(Context& ctx, const QString& kind);

}  // namespace vuk::screens
