/*
 * Carries text files between the program and the tablet, by FTP when con_on is 1 and otherwise
 * through a folder both sides can reach. Outgoing files are first written to the working folder
 * and then handed to `deliver`; an incoming record is brought to that same folder and parsed from
 * the local copy. The file work runs inside `reporting_failure`, which turns a Failure into a
 * notice so that the caller goes on.
 */
#include "exchange/rules/tablet_link.h"

#include "lib/tablet_server.h"
#include "platform/base/text.h"

namespace vuk::exchange {

namespace {

enum class Delivery { Done, Failed, NoFolder };

bool uses_ftp(const Context& ctx) { return ctx.settings.con_par.con_on == 1; }

Path shared_folder(const Context& ctx) { return ctx.path(ctx.settings.con_par.con_pth); }

void report_failed_transfer(const Context& ctx) { ctx.notify({"Spróbuj ponownie...", "Transfer nieudany...", 4s}); }

// Failed comes from the FTP branch only. In the folder branch a read or write that goes wrong
// leaves as an exception, which `reporting_failure` has to catch.
Delivery deliver(const Context& ctx, const Path& file, const Progress& progress) {
    if (uses_ftp(ctx)) {
        const bool sent =
            FtpPut(ctx, tablet_server(ctx), file, tablet_file(ctx, file.name()), os::FtpTransfer::Text, progress);
        return sent ? Delivery::Done : Delivery::Failed;
    }
    if (!shared_folder(ctx).is_folder()) return Delivery::NoFolder;
    (shared_folder(ctx) / file.name()).write(file.read());
    return Delivery::Done;
}

/// The order is saved by now, so a file that cannot be written must not end the caller's work.
template <class Work>
void reporting_failure(const Context& ctx, Work&& work) {
    // Only Failure and what derives from it stops here; any other exception still reaches the
    // caller.
    try {
        work();
    } catch (const Failure&) {
        report_failed_transfer(ctx);
    }
}

}  // namespace

// Either switch turns the link on. With both set FTP is used, because the other functions ask
// `uses_ftp` first.
bool tablet_link_is_on(const Context& ctx) { return uses_ftp(ctx) || ctx.settings.con_par.con_lok == 1; }

Path working_folder(const Context& ctx) { return (ctx.data_folder / "doks").make_folder(); }

int ref_tabl(const Context& ctx, const Progress& progress) {
    if (!tablet_link_is_on(ctx)) return -1;
    progress("Aktualizacja listy zleceń - czekaj...", {});
    // Built outside `reporting_failure`: if the list itself cannot be made, the exception reaches
    // the caller and the old file is left as it was.
    const QByteArray list = open_order_list(ctx);
    reporting_failure(ctx, [&] {
        const Path file = working_folder(ctx) / "zlecenia.txt";
        file.write(list);
        // The tablet is better off with no list than with a stale one, should the new one not go.
        if (uses_ftp(ctx)) del_ftp(ctx, file.name());
        const Delivery delivery = deliver(ctx, file, progress);
        if (delivery == Delivery::Failed) report_failed_transfer(ctx);
        if (delivery == Delivery::NoFolder) {
            ctx.notify({"Folder: " + shared_folder(ctx).shown() + " nie jest dostępny...", "Nic z tego...", 4s});
        }
    });
    return 1;
}

QString reception_record_name(int order_number) { return "z_" + strzero(order_number, 6); }

std::optional<ReceptionRecord> fetch_reception_record(const Context& ctx, int order_number, const Progress& progress) {
    if (!tablet_link_is_on(ctx)) return std::nullopt;
    const QString name = reception_record_name(order_number) + ".zlc";
    std::optional<ReceptionRecord> record;
    reporting_failure(ctx, [&] {
        const Path local = working_folder(ctx) / name;
        if (uses_ftp(ctx)) {
            // The return leaves the lambda only, so the caller gets an empty record and no notice
            // is added here.
            if (!FtpGet(ctx, tablet_server(ctx), tablet_file(ctx, name), local, os::FtpTransfer::Text, progress))
                return;
        } else {
            const Path shared = shared_folder(ctx) / name;
            if (!shared.is_file()) return;
            local.write(shared.read());
        }
        record = parse_reception_record(local.read());
    });
    return record;
}

void send_order_remarks(const Context& ctx, int order_number, const QString& remarks, const Progress& progress) {
    reporting_failure(ctx, [&] {
        const Path file = working_folder(ctx) / ("u_" + strzero(order_number, 6) + ".zlc");
        file.write(remarks_file(remarks, ctx.now()));
        if (!tablet_link_is_on(ctx)) return;
        // So that a failed upload leaves the tablet no remarks of an older save.
        if (uses_ftp(ctx)) del_ftp(ctx, file.name());
        const Delivery delivery = deliver(ctx, file, progress);
        if (delivery == Delivery::Failed) report_failed_transfer(ctx);
        // A site may share the working folder itself with the tablet.
        const bool delivered_in_place = !uses_ftp(ctx) && shared_folder(ctx) == file.parent();
        // Only a completed delivery removes the working copy; after Failed or NoFolder it stays.
        if (delivery == Delivery::Done && !delivered_in_place) file.remove();
    });
}

}  // namespace vuk::exchange
