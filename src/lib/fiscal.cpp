/*
 * Carries receipts and reports to the fiscal printer by one of two ways and turns the outcome into
 * a FiscalResult. The driver's way writes a request file, runs the outside program on it, waits,
 * and reads the answer back from the same file. The queue's way sends ready frames as one raw
 * print job. The internal steps report trouble by throwing a Refusal, which outcome_of turns into
 * a value at the edge, so that a caller can go on with its document.
 */
#include "lib/fiscal.h"

#include <QDir>
#include <thread>

#include "lib/context.h"
#include "lib/raw_print.h"
#include "platform/base/code_page.h"
#include "platform/base/text.h"
#include "platform/os/programs.h"

namespace vuk {

namespace {

// Every message of fiscal printing closes by itself after a while; the document stays unmarked.

[[noreturn]] void refuse(const QString& reason) {
    throw Refusal(reason + " - fiskalizacja niemożliwa...", "Nic z tego...", 4s);
}

[[noreturn]] void report_failure(const QString& detail) {
    throw Refusal("Fiskalizacja nie powiodła się...\r" + detail, "Hm...", 4s);
}

// An exception of another type than Refusal passes through to the caller.
FiscalResult outcome_of(const std::function<void()>& sending) {
    try {
        sending();
        return {};
    } catch (const Refusal& refusal) {
        return {refusal.message};
    }
}

// The till keeps a reference to the settings inside the context, so it must not outlive the
// context.
FiscalTill till_of(const Context& context) {
    return {context.settings.fisk, context.glob_vat_a, context.user.has_imie, context.user.has_nazwisko,
            context.today()};
}

/// A folder as the user reads it in a message, ending with its separator.
QString with_separator(const Path& folder) {
    const QString shown = folder.shown();
    return shown.endsWith(QDir::separator()) ? shown : shown + QDir::separator();
}

// User 12 at 10:00:00, which is second 36000, gets PAR_00126000.FSK. The time part repeats after
// 10000 seconds.
Path write_request(const Context& context, const QByteArray& request) {
    const QString name =
        "PAR_" + strzero(context.user.has_prac, 6).right(4) + str(context.now().seconds_of_day(), 10).right(4) + ".FSK";
    const Path folder = is_blank(context.user.has_folder) ? context.data_folder : context.path(context.user.has_folder);
    const Path file = folder / name;
    // A folder on the network may take a moment to show what was written into it.
    constexpr auto settling = 200ms;
    // The paper feed request "3LINIE" is exactly six bytes long, so a higher limit would refuse
    // it.
    constexpr qint64 least_written = 6;
    // A Failure while writing is dropped, so that it ends in the same refusal as a file that is
    // not seen or is too short.
    try {
        file.write(request);
        std::this_thread::sleep_for(settling);
        if (file.is_file() && file.size() >= least_written) return file;
    } catch (const Failure&) {
    }
    refuse("Brak dostępu do foldera: " + with_separator(folder));
}

// A failure before anything was read returns its own text in place of the answer, for run_driver
// to show.
QString take_answer(const Path& file) {
    QString answer;
    try {
        if (file.exists()) answer = decode(file.read());
        file.remove();
    } catch (const Failure& failure) {
        // A file that cannot be erased does not take back a receipt that the driver has confirmed.
        if (answer.isEmpty()) return failure.message();
    }
    return answer;
}

void run_driver(Context& context, const QByteArray& request) {
    const FiskSettings& settings = context.settings.fisk;
    const Path driver = context.path(settings.fisk_prg) / "fisk_phd.exe";
    // Checked before the request is written, so that a missing driver leaves no file behind.
    if (!driver.is_file()) refuse("Brak programu komunikacyjnego FISK_PHD");
    const Path file = write_request(context, request);

    const bool serial = settings.fisk_com != 0;
    // With fisk_com 3 the second and third arguments are COM and 3. With 0 they are the network
    // address and its port.
    const QStringList arguments{settings.fisk_tpd.trimmed(), serial ? "COM" : settings.fisk_ip.trimmed(),
                                str(serial ? settings.fisk_com : settings.fisk_port), file.native()};
    // Stopping the driver could leave a receipt printed that we take for failed.
    const os::RunResult run = context.programs().run({driver, arguments}, os::no_time_limit);

    // Taken before the start is checked, so that the request file is cleared away even when the
    // program never ran. After a start it is this text that decides success, not the exit code.
    const QString answer = take_answer(file);
    if (run.end == os::RunResult::End::NotStarted) report_failure("Nie mogę uruchomić programu " + driver.shown());
    if (!answer.startsWith("GOTOWE")) report_failure(answer);
}

bool has_queue(const FiskSettings& settings) {
    return settings.fisk_opc == FiscalMode::Queue && !is_blank(settings.fisk_d_name);
}

// The frames come as a function so that they are built inside outcome_of, where a refused VAT
// letter becomes a result, and are not built at all without a queue.
FiscalResult send_frames(Context& context, const std::function<QByteArrayList()>& frames) {
    if (!has_queue(context.settings.fisk)) return {.done = false};
    return outcome_of([&] {
        const QString queue = context.settings.fisk.fisk_d_name.trimmed();
        RawPrint job(context, {.pd_tppl = "N"});
        job.use_queue(queue);
        // The whole list is built before its first frame enters the job, so a refusal while
        // building adds no part of a receipt.
        for (const QByteArray& frame : frames()) job.ldr(decode(frame));
        if (!job.stop_druk()) report_failure("Drukarka " + queue + " nie przyjęła wydruku.");
    });
}

}  // namespace

bool has_fiscal_printer(const FiskSettings& settings) {
    return settings.fisk_opc == FiscalMode::Driver || has_queue(settings);
}

// Any mode other than Driver goes to the queue's way, which itself answers done = false unless the
// mode is Queue and a queue is named.
FiscalResult fiscalise(Context& context, const FiscalReceipt& receipt) {
    return context.settings.fisk.fisk_opc == FiscalMode::Driver ? fisk_hd(context, receipt)
                                                                : fisk_fak(context, receipt);
}

FiscalResult fisk_hd(Context& context, const FiscalReceipt& receipt) {
    return outcome_of([&] {
        // Without a request the driver is not run and the result counts as success.
        if (const auto request = driver_request(receipt, till_of(context))) run_driver(context, *request);
    });
}

FiscalResult fisk_hd_feed_paper(Context& context) {
    return outcome_of([&] { run_driver(context, "3LINIE"); });
}

FiscalResult fisk_fak(Context& context, const FiscalReceipt& receipt) {
    return send_frames(context, [&] { return receipt_frames(receipt, till_of(context)).value_or(QByteArrayList()); });
}

FiscalResult fisk_fak_daily_report(Context& context) {
    return send_frames(context, [] { return QByteArrayList{daily_report_frame()}; });
}

FiscalResult fisk_fak_periodic_report(Context& context, Date from, Date to) {
    return send_frames(context, [&] { return QByteArrayList{periodic_report_frame(from, to)}; });
}

}  // namespace vuk
