/*
 * Builds the texts that the main window shows about the installation and the time, and records the
 * start and end of work in the log. The text functions only read the context; read_status_line
 * looks at the data folder and, through test_grad, at a warehouse on each call. log_work is the
 * one function here that writes.
 */
#include "mainwin/status.h"

#include "lib/dates.h"
#include "lib/program.h"
#include "lib/warehouse.h"
#include "platform/base/text.h"
#include "schema/vuk/log_par.h"

namespace vuk::mainwin {

namespace {

// The code "N" wins over everything else, and a code other than "HD" shows the plain device name.
// For "HD" a port number other than 0 decides: 3 gives "POSNET HD COM-3", while 0 gives the IP
// address with its port in brackets.
QString fiscal_printer_name(const FiskSettings& fisk) {
    if (fisk.fisk_opc == "N") return "brak";
    if (fisk.fisk_opc != "HD") return fisk.fisk_d_name;
    return "POSNET HD " +
           (fisk.fisk_com != 0 ? "COM-" + str(fisk.fisk_com) : fisk.fisk_ip + " (" + str(fisk.fisk_port) + ")");
}

// A glob_mag below 1 is looked up as warehouse 1. A warehouse that is not found counts as one
// without a scanner log.
bool test_grad(const Context& ctx) {
    if (!external_price_list(ctx)) return false;
    const auto warehouse = find_warehouse(ctx, std::max(ctx.glob_mag, 1));
    return warehouse && warehouse->has_scanner_log();
}

}  // namespace

QString window_caption(const Context& ctx) {
    const WubSettings& own = ctx.settings.wub;
    const QString place =
        is_blank(own.wub_cent_adr) ? ctx.settings.installation.firm_line() : "  > " + own.wub_cent_adr + " <";
    return (ctx.flags().test_qy() ? "QY  (" : "(") + ap_name + ") " + place + " " + own.wub_cent_dop;
}

QString clock_text(DateTime now) {
    return now.date().text() + " - " + dzien(now.date()).trimmed() + " - " + now.hhmm();
}

QString opening_clock_text(Date today) { return today.text() + " - " + dzien(today).trimmed() + " "; }

StatusLine read_status_line(const Context& ctx) {
    const bool german = (ctx.data_folder / "LANG.GER").exists();
    const OlejSettings& oil = ctx.settings.olej;
    const QString oil_state =
        oil.olej_typ == 0 ? " - BRAK" : " - AKTYWNY - typ: (" + str(oil.olej_typ) + ") folder: " + oil.olej_pth;
    return {
        .folder = (german ? "Ordner: " : "Folder roboczy: ") + ctx.data_folder.shown(),
        .fiscal_printer = german ? "Modus: GERMANY" : "Drukarka fiskalna: " + fiscal_printer_name(ctx.settings.fisk),
        .oil_dispensers = (german ? "Ölvertrieb" : "System dystrybucji oleju") + oil_state,
        .scanner_log = QString("s-grad: ") + (test_grad(ctx) ? "ON" : "OFF"),
    };
}

// Only a Failure is swallowed; an exception of another type still reaches the caller.
void log_work(Context& ctx, WorkEvent event, const QString& login) {
    LogPar entry;
    entry.time_rej = ctx.now();
    entry.user = login;
    entry.rodzaj = event == WorkEvent::Opened ? "IVK" : "OVK";
    try {
        ctx.write([&](db::Tx& tx) { tx.insert(ctx.table<LogPar>(), entry); });
    } catch (const Failure&) {
        // Whatever is wrong with the data, the first real action will report it.
    }
}

}  // namespace vuk::mainwin
