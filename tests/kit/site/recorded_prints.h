// The print service of tests: it lays every job out for real and keeps a record in place of paper.
#pragma once

#include <QStringList>
#include <functional>
#include <vector>

#include "platform/report/print_service.h"

namespace vuk::test {

/// One layout of one job.
struct Print {
    /// In small letters.
    QString layout;
    report::Destination destination = report::Destination::Printer;
    QString printer;
    int copies = 1;
    bool duplex = false;
    QString title;
    /// Counts the jobs from 1; the parts of one job share it.
    int job = 0;
    int pages = 0;
    /// All that the pages say, footer included, with single blanks between words, cells and lines.
    QString text;
    report::Data data;
};

/// A layout that names a value which its data lacks fails the running test. The first print of each layout is also
/// saved as build/gallery/reports/<layout>.pdf.
class RecordedPrints : public report::PrintService {
public:
    explicit RecordedPrints(const Path& own_layouts = {}) : own_layouts_(own_layouts) {}

    /// A preview is recorded too, and counts as closed without printing.
    bool print(const report::Job& job) override;
    bool has_layout(const QString& name) const override;

    /// The next job is not recorded: the user cancels it.
    void cancel_next() { cancel_next_ = true; }
    /// The user lets so many more jobs through and cancels the one after them.
    void cancel_after(int jobs) { cancel_after_ = jobs; }

    const std::vector<Print>& all() const { return prints_; }
    /// Throws when nothing was printed.
    const Print& last() const;
    QStringList layouts() const;
    /// For a variant of a layout that is worth a look of its own.
    void save_last_in_gallery(const QString& name) const;
    void clear() { prints_.clear(); }

    /// Runs as each layout is recorded, while the job is still printing: for what it needs only meanwhile.
    std::function<void(const Print&)> on_print;

private:
    Path own_layouts_;
    std::vector<Print> prints_;
    bool cancel_next_ = false;
    int cancel_after_ = -1;
    int jobs_ = 0;
};

}  // namespace vuk::test
