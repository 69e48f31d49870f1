// A layout filled with its values and cut into A4 pages, which look the same on paper, in a PDF file and on screen.
#pragma once

#include <QPageLayout>
#include <QPainter>
#include <QTextDocument>
#include <memory>
#include <vector>

#include "platform/report/fill.h"
#include "platform/report/page_breaks.h"
#include "platform/report/page_setup.h"
#include "platform/report/print_service.h"

class QPagedPaintDevice;

namespace vuk::report {

class Pages {
public:
    /// A Failure when the layout is missing or broken.
    Pages(const Layouts& layouts, const Part& part);

    int count() const { return static_cast<int>(pages_.size()); }
    bool landscape() const { return setup_.landscape; }
    QSizeF paper_mm() const { return setup_.paper_mm(); }

    /// Draws the page, counted from 0, as large as fits into `paper`.
    void paint(QPainter& painter, int page, const QRectF& paper) const;

    /// All that the pages say, with single blanks between words, cells and lines.
    QString text() const;
    /// Names that the layout asked for and the data lacks.
    const QStringList& unknown_names() const { return filled_.unknown_names; }

private:
    struct Page {
        const QTextDocument* section = nullptr;
        Slice slice;
    };

    /// The paper inside its margins, in the documents' units.
    QRectF printable() const;
    std::unique_ptr<QTextDocument> lay_out(const QString& html, double height) const;
    std::unique_ptr<QTextDocument> footer(int page, int of_pages) const;

    FilledLayout filled_;
    PageSetup setup_;
    std::vector<std::unique_ptr<QTextDocument>> sections_;
    std::vector<Page> pages_;
};

/// One page of a job.
/// A page of a laid-out print; without pages it is a blank sheet.
struct Sheet {
    std::shared_ptr<const Pages> pages;
    int index = 0;
};

/// The sheets `copies` times over, for a printer that cannot make copies itself. In a two-sided job a blank page
/// follows a copy of odd length, so that the next copy does not start on the back of the last sheet.
std::vector<Sheet> copies_of(const std::vector<Sheet>& sheets, int copies, bool two_sided);

std::vector<Sheet> sheets_of(const std::shared_ptr<const Pages>& pages);
std::vector<Sheet> sheets_of(const Layouts& layouts, const Job& job);

/// Draws the sheets on a printer or a PDF writer. False when the device fails.
[[nodiscard]] bool paint_sheets(const std::vector<Sheet>& sheets, QPagedPaintDevice& device);
/// A PDF file of the sheets, on A4 without margins unless `paper` says otherwise.
QByteArray to_pdf(const std::vector<Sheet>& sheets, const QString& title, const QPageLayout& paper = {});

}  // namespace vuk::report
