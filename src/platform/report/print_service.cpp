#include "platform/report/print_service.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QTimer>

#include "platform/db/database.h"
#include "platform/os/printers.h"
#include "platform/report/pages.h"
#include "platform/report/preview.h"
#include "platform/ui/action.h"

namespace vuk::report {
namespace {

QPrinterInfo find_printer(const QString& name) {
    return name.isEmpty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(name);
}

void set_up(QPrinter& printer, const Job& job, const std::vector<Sheet>& sheets) {
    printer.setDocName(title_of(job));
    printer.setFullPage(true);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(sheets.front().pages->landscape() ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setCopyCount(job.copies);
    printer.setCollateCopies(true);
    if (job.duplex) printer.setDuplex(QPrinter::DuplexLongSide);
}

/// The pages that the print dialog left chosen, repeated when the printer cannot make copies itself.
std::vector<Sheet> chosen_sheets(const QPrinter& printer, const std::vector<Sheet>& sheets) {
    const QPageRanges ranges = printer.pageRanges();
    std::vector<Sheet> one_copy;
    for (int page = 1; page <= std::ssize(sheets); ++page) {
        if (ranges.isEmpty() || ranges.contains(page)) one_copy.push_back(sheets[page - 1]);
    }
    std::vector<Sheet> chosen = copies_of(one_copy, printer.supportsMultipleCopies() ? 1 : printer.copyCount(),
                                          printer.duplex() != QPrinter::DuplexNone);
    if (printer.pageOrder() == QPrinter::LastPageFirst) std::ranges::reverse(chosen);
    return chosen;
}

/// A dialog shown right after another one closed may be left without the keyboard by the window manager, which
/// hands it to the window beneath; the program's own windows ask for it in the same way.
void take_keyboard_when_shown(QDialog& dialog) {
    QTimer::singleShot(0, &dialog, [&dialog] {
        dialog.raise();
        dialog.activateWindow();
    });
}

Refusal refused(const QString& queue, const QString& reason) {
    return Refusal(
        QString("Drukarka \"%1\" nie przyjęła wydruku (%2). Nic nie zostało wydrukowane.").arg(queue, reason),
        "Drukarka odmówiła...");
}

bool send(QPrinter& printer, const std::vector<Sheet>& sheets) {
    const std::vector<Sheet> chosen = chosen_sheets(printer, sheets);
    if (chosen.empty()) return false;
    // Qt writes a file unchecked, so that a full disk leaves it empty and the print seems done: the file is written as
    // every other file is.
    if (const QString file = printer.outputFileName(); !file.isEmpty()) {
        const QPageLayout paper(printer.pageLayout().pageSize(), printer.pageLayout().orientation(), {});
        Path(file).write(to_pdf(chosen, printer.docName(), paper));
        return true;
    }
    printer.setFullPage(true);
    // Qt reports a page handed to a queue as printed even when the queue refused it.
    const bool to_queue = printer.outputFormat() == QPrinter::NativeFormat;
    const os::QueueState queue = to_queue ? os::queue_state(printer.printerName()) : os::QueueState{};
    if (!queue.refusal.isEmpty()) throw refused(printer.printerName(), queue.refusal);
    const bool painted = paint_sheets(chosen, printer);
    if (printer.printerState() == QPrinter::Aborted) return false;
    if (const QString refusal = queue.known ? os::last_job_refusal() : QString(); !refusal.isEmpty())
        throw refused(printer.printerName(), refusal);
    if (painted && printer.printerState() != QPrinter::Error) return true;
    throw Failure(Fault::WriteFailed, QString("Wydruk nie powiódł się (%1).").arg(printer.printerName()));
}

bool print_at_once(const Job& job, const std::vector<Sheet>& sheets) {
    const QPrinterInfo info = find_printer(job.printer);
    if (info.isNull()) {
        throw Failure(Fault::WriteFailed, job.printer.isEmpty()
                                              ? "W systemie nie ma drukarki domyślnej."
                                              : QString("W systemie nie ma drukarki \"%1\".").arg(job.printer));
    }
    QPrinter printer(info, QPrinter::HighResolution);
    set_up(printer, job, sheets);
    return send(printer, sheets);
}

bool ask_and_print(const Job& job, const std::vector<Sheet>& sheets) {
    QPrinter printer(find_printer(job.printer), QPrinter::HighResolution);
    set_up(printer, job, sheets);
    // The dialog proposes the document's name for a PDF file; the queue and the file get the whole title.
    printer.setDocName(file_name_of(title_of(job)));
    QPrintDialog dialog(&printer, ui::acting_window());
    dialog.setWindowTitle("Drukowanie - " + title_of(job));
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setMinMax(1, static_cast<int>(sheets.size()));
    take_keyboard_when_shown(dialog);
    if (dialog.exec() != QDialog::Accepted) return false;
    printer.setDocName(title_of(job));
    return send(printer, sheets);
}

class SystemPrintService : public PrintService {
public:
    explicit SystemPrintService(const Path& own_layouts) : layouts_(own_layouts) {}

    bool print(const Job& job) override {
        if (!has_work(job)) return false;
        const std::vector<Sheet> sheets = sheets_of(layouts_, job);
        if (job.destination == Destination::Printer) return print_at_once(job, sheets);
        if (job.destination == Destination::Ask) return ask_and_print(job, sheets);
        Preview preview(ui::acting_window(), title_of(job), sheets, [&] { return ask_and_print(job, sheets); });
        take_keyboard_when_shown(preview);
        return preview.exec() == QDialog::Accepted;
    }

    bool has_layout(const QString& name) const override { return layouts_.has(name); }

private:
    Layouts layouts_;
};

}  // namespace

QString file_name_of(const QString& title) {
    // Blanks too, which a file name may hold but which are easily lost when the name is typed or passed on.
    static const QRegularExpression unfit(R"([\\/:*?"<>|\x00-\x20]+)");
    const QString name = title.trimmed().replace(unfit, "_");
    return name.isEmpty() ? "wydruk" : name;
}

bool PrintService::has_work(const Job& job) {
    if (db::in_transaction()) throw Failure(Fault::Internal, "Próba drukowania w trakcie zapisu danych.");
    return !job.parts.empty() && job.copies > 0;
}

std::unique_ptr<PrintService> make_print_service(const Path& own_layouts) {
    return std::make_unique<SystemPrintService>(own_layouts);
}

}  // namespace vuk::report
