/*
 * Collects a text print job as raw bytes, with the printer's own control codes among the text, and
 * sends it to a file, a port or a print queue. `sprawdz_druk` comes first and settles the
 * destination, `ldr`, `firm_nagl` and `dr_liczba` then add to the job, and `stop_druk` delivers it
 * and leaves the buffer empty for the next one.
 */
#include "lib/raw_print.h"

#include "lib/context.h"
#include "lib/texts.h"
#include "platform/base/code_page.h"
#include "platform/base/text.h"
#include "platform/os/desktop.h"
#include "platform/os/ports.h"
#include "platform/os/printers.h"

namespace vuk {

namespace {

PrinterControls pcl_controls(const QString& symbol_set, bool scales) {
    PrinterControls codes{.nlq1 = "\033(s2Q",
                          .nlq0 = "\033(s0Q",
                          .n1 = "\033(s3B",
                          .n0 = "\033(s0B",
                          .und1 = "\033&d1D",
                          .und0 = "\033&d@",
                          .wysuw = "\f"};
    if (scales) {
        codes.scl1 = "\033&k6W";
        codes.scl0 = "\033&k5W";
        codes.land1 = "\033&l1O";
        codes.land0 = "\033&l0O";
    }
    // Reads `scl0` when called, so it must come after the block that sets it. In PCL a small
    // letter carries a sequence on and a capital ends it, so what follows `(s0p` up to `T` is one
    // command.
    const auto pitch = [&](const char* per_inch) -> QString {
        return codes.scl0 + "\033&k5W\033(" + symbol_set + "\033(s0p" + per_inch + "h12v0b3T";
    };
    codes.p5 = pitch("06");
    codes.p10 = pitch("10");
    codes.p12 = pitch("12");
    codes.p15 = pitch("16.67");
    codes.p20 = pitch("20");
    return codes;
}

PrinterControls esc_p_controls() {
    // Starts by cancelling condensed and double-width print, so a pitch can follow any other
    // without a reset. For the same reason `condensed` has to come after it in `p15` and `p20`;
    // put in front, it would be cancelled at once.
    const QString pica = "\022\033P\033W0";
    const QString elite = pica + "\033M";
    const QString condensed = "\017";
    return {.nlq1 = "\033x1\033E",
            .nlq0 = "\033x0\033F",
            .n1 = "\033E\033G",
            .n0 = "\033F\033H",
            .und1 = "\033-1",
            .und0 = "\033-0",
            .p5 = "\022\033P\033W1",
            .p10 = pica,
            .p12 = elite,
            .p15 = pica + condensed,
            .p20 = elite + condensed,
            .wysuw = "\f"};
}

PrinterControls controls_for(const RawPrintSetup& setup) {
    if (setup.pri_prt == "P" || setup.pri_prt == "H") return pcl_controls(setup.pri_pag, setup.pri_prt == "P");
    // Another printer type gets empty codes, and its text goes out plain.
    return setup.pri_prt == "E" ? esc_p_controls() : PrinterControls{};
}

}  // namespace

RawPrint::RawPrint(Context& context, RawPrintSetup setup)
    : context_(context), setup_(std::move(setup)), controls_(controls_for(setup_)) {}

bool RawPrint::sprawdz_druk() {
    queue_.clear();
    if (to_file()) return true;
    if (to_port()) return os::port_ready(port());
    // A cancelled choice leaves the queue name empty, which makes the result false.
    queue_ = context_.printers().choose().value_or(QString());
    return !queue_.isEmpty();
}

bool RawPrint::stop_druk() {
    // The buffer is emptied before sending, so a job that fails is not sent again with the next
    // one.
    const QByteArray job = std::exchange(job_, {});
    if (to_file()) {
        const Path file = context_.path("RAPORT.TXT");
        file.write(job);
        context_.desktop().open(file);
        return true;
    }
    if (job.isEmpty()) return true;
    if (to_port()) return os::write_to_port(port(), job);
    // The default printer steps in when no queue was chosen beforehand.
    return context_.printers().send_raw(queue_.isEmpty() ? context_.printers().default_printer() : queue_, job);
}

void RawPrint::ldr(const QString& line) {
    const QChar code_page = setup_.pd_tppl.size() == 1 ? setup_.pd_tppl[0] : QChar(u'N');
    const QByteArray bytes = cnv_pl(encode(line), u'W', code_page);
    // With `fisk_ek` set, lines gather in the context's `glob_line` and the job stays as it was.
    if (context_.settings.fisk.fisk_ek != 0) {
        context_.glob_line += bytes + "\r\n";
    } else {
        // In a file the line break comes before the text, so the last line stays open and
        // `dr_liczba` can add to it. On a printer it comes after, and a number then starts a new
        // line.
        job_ += to_file() ? QByteArray("\r\n" + bytes) : QByteArray(bytes + "\r\n");
    }
}

void RawPrint::firm_nagl(int& ll) {
    const InstallationSettings& firm = context_.settings.installation;
    const PrinterControls& c = controls_;
    // Prints three lines and counts them in the caller's `ll`. Just the name is in wide print;
    // `p10` at its end brings back the normal pitch.
    const auto address = [&](const QString& name, const QString& second, const QString& third) {
        ldr(c.nlq1 + c.p5 + name + c.p10);
        ldr(second);
        ldr(third);
        ll += 3;
    };
    if (!firm.is_accounting_office() || is_blank(firm.firm_line())) {
        address(firm.line_adr1, firm.line_adr2, firm.line_adr3);
    } else {
        address(firm.adf_[1], firm.adf_[2], firm.adf_[3]);
        ldr(c.nlq0);
        ldr(c.p15 + "Sporządzono w biurze rachunkowym:" + c.p10);
        ldr(c.n1 + c.p12 + join_trimmed({firm.line_adr1, firm.line_adr2, firm.line_adr3}) + c.n0);
        ll += 3;
    }
    ldr(c.nlq0 + c.n0 + c.p10);
}

// Sets the number so that its last character stands in `column`, counted from 0: "12.50" at column
// 20 starts at 16. Text too wide for that starts at 0 and runs past the column.
void RawPrint::dr_liczba(Decimal number, const QString& picture, int column) {
    const QString text = transform(number, picture).trimmed();
    const qsizetype start = std::max<qsizetype>(column + 1 - text.size(), 0);
    // Bytes since the last line break or carriage return. With neither in the job, `lastIndexOf`
    // gives -1 and the whole length counts.
    qsizetype reached = job_.size() - std::max(job_.lastIndexOf('\r'), job_.lastIndexOf('\n')) - 1;
    if (reached > start) {  // the head goes back, and prints over the same line
        job_ += '\r';
        reached = 0;
    }
    job_ += QByteArray(start - reached, ' ') + encode(text);
}

}  // namespace vuk
