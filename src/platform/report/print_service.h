// The one door through which layouts reach a printer or the preview.
#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "platform/base/path.h"
#include "platform/report/data.h"

namespace vuk::report {

/// A layout with its values. It starts on a new page and numbers its own pages.
struct Part {
    /// The layout's bare name, in any letter case: "faktura" is reports/<any folder>/faktura.html.
    QString layout;
    Data data;
};

enum class Destination {
    Printer,  ///< the job's printer, without a question
    Ask,      ///< the system's print dialog, with the job's printer chosen at first
    Preview,  ///< a window from which the user may print or save a PDF file
};

/// `prints.print({.parts = {{"faktura", data}}, .destination = Destination::Ask})`
struct Job {
    std::vector<Part> parts;
    Destination destination = Destination::Printer;
    /// Empty for the system's default printer.
    QString printer;
    int copies = 1;
    /// On both sides of the paper: the second part follows on the back of the first.
    bool duplex = false;
    /// Names the job in the print queue and the preview; when empty, the first part's heading (its title block), or
    /// else its layout's name.
    QString title;
};

inline QString title_of(const Job& job) {
    if (!job.title.isEmpty() || job.parts.empty()) return job.title;
    const QString heading = job.parts.front().data.text("title_block.title").trimmed();
    return heading.isEmpty() ? job.parts.front().layout : heading;
}

/// A title as a file's name, each run of blanks and of what no file name may hold made one "_": "FAKTURA: 6/26/S-P"
/// gives "FAKTURA_6_26_S-P".
QString file_name_of(const QString& title);

class PrintService {
public:
    virtual ~PrintService() = default;

    /// True when the job went to a printer; false when the user cancelled, or closed the preview without printing.
    /// A Failure when a layout is missing or broken or the printer fails, a Refusal when the print queue does not take
    /// the job. Never call it inside a transaction.
    virtual bool print(const Job& job) = 0;

    /// Whether there is such a layout, built in or the installation's own.
    virtual bool has_layout(const QString& name) const = 0;

protected:
    /// False for a job of no parts or no copies. A Failure inside a transaction, which would hold up every workstation.
    static bool has_work(const Job& job);
};

/// The service on the system's printers. A file in `own_layouts` replaces the built-in file of the same name.
std::unique_ptr<PrintService> make_print_service(const Path& own_layouts);

}  // namespace vuk::report
