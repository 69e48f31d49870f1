// Cuts a document that is laid out as one long strip into pages.
// QTextDocument's own paging is not used, because it splits table rows and leaves headings behind.
#pragma once

#include <QTextDocument>
#include <vector>

namespace vuk::report {

/// A stretch of the strip's height, in the document's units.
struct Band {
    double top = 0;
    double bottom = 0;

    double height() const { return bottom - top; }
};

/// What one page shows: the heading rows of a table that began on an earlier page, if any, and then the body.
struct Slice {
    Band heading;
    Band body;
};

/// At least one slice. `units_per_px` is the scale of the document's paddings.
std::vector<Slice> slice_into_pages(const QTextDocument& document, double page_height, double units_per_px);

}  // namespace vuk::report
