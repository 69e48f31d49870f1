#include "platform/report/page_breaks.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextTable>
#include <algorithm>
#include <limits>

namespace vuk::report {
namespace {

/// The tallest things that move to the next page whole, as shares of a page. Taller ones break between their lines.
constexpr double tallest_kept_table = 0.25;
constexpr double tallest_kept_rows = 0.6;
/// Edges that are this close count as touching, not overlapping.
constexpr double tolerance = 1;
constexpr double rule_px = 1;

class Slicer {
public:
    Slicer(const QTextDocument& document, double page_height, double units_per_px)
        : layout_(*document.documentLayout()), page_height_(page_height), units_per_px_(units_per_px) {
        layout_.documentSize();  // finishes the layout
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) note_block(block);
        note_tables(*document.rootFrame());
        std::ranges::sort(kept_, std::greater(), &Band::top);
    }

    std::vector<Slice> slices() const {
        std::vector<Slice> slices;
        double top = 0;
        do {
            const Band heading = heading_at(top);
            const double bottom = cut(top, top + page_height_ - heading.height());
            slices.push_back({heading, {top, bottom}});
            top = bottom;
        } while (top + tolerance < content_end_);
        return slices;
    }

private:
    struct HeadedTable {
        Band heading;
        double bottom = 0;
    };

    void note_block(const QTextBlock& block) {
        const QRectF box = layout_.blockBoundingRect(block);
        const QTextLayout& lines = *block.layout();
        for (int i = 0; i < lines.lineCount(); ++i) {
            const QRectF line = lines.lineAt(i).rect().translated(box.topLeft());
            kept_.push_back({line.top(), line.bottom()});
            // Blank lines at the end are not worth a page.
            if (!block.text().trimmed().isEmpty()) content_end_ = std::max(content_end_, line.bottom());
        }
        if (block.blockFormat().headingLevel() > 0 && block.next().isValid())
            kept_.push_back({box.top(), layout_.blockBoundingRect(block.next()).top() + 2 * tolerance});
    }

    void note_tables(const QTextFrame& frame) {
        for (QTextFrame* child : frame.childFrames()) {
            if (auto* table = qobject_cast<QTextTable*>(child)) note_table(*table);
            note_tables(*child);
        }
    }

    void note_table(QTextTable& table) {
        const std::vector<double> edges = row_edges(table);
        const int rows = table.rows();
        const int heading_rows = std::min(table.format().headerRowCount(), rows);
        const auto keep_rows = [&](int first, int end) {
            keep({edges[std::max(first, 0)], edges[std::min(end, rows)]}, tallest_kept_rows);
        };
        // The cut may fall inside row `next` only when that row is too tall to move.
        const auto keep_with = [&](int first, int next) {
            if (next < rows) keep({edges[first], first_line_bottom(table, next)}, tallest_kept_rows);
        };

        keep({edges.front(), edges.back()}, tallest_kept_table);
        keep_with(0, heading_rows);
        for (int row = 0; row < rows; ++row) {
            keep_rows(row, row + 1);
            const bool opens_group = table.columns() > 1 && table.cellAt(row, 0).columnSpan() == table.columns();
            if (opens_group) keep_with(row, row + 1);
        }
        if (heading_rows == 0) return;
        keep_rows(rows - 2, rows);  // a total never stands alone
        const Band heading{edges.front(), edges[heading_rows]};
        if (heading.height() <= page_height_ * tallest_kept_table) headed_.push_back({heading, edges.back()});
    }

    /// The top of each row, just below its rule (the first above it), and then the table's bottom.
    std::vector<double> row_edges(QTextTable& table) const {
        const QTextTableFormat format = table.format();
        std::vector<double> edges;
        for (int row = 0; row < table.rows(); ++row) {
            std::optional<double> top;
            for (int column = 0; column < table.columns(); ++column) {
                const QTextTableCell cell = table.cellAt(row, column);
                if (cell.row() != row) continue;
                const QVariant own_padding = cell.format().property(QTextFormat::TableCellTopPadding);
                const double padding = own_padding.isValid() ? own_padding.toDouble() : format.cellPadding();
                const double cell_top = first_block_box(cell).top() - padding * units_per_px_;
                top = std::min(top.value_or(cell_top), cell_top);
            }
            edges.push_back(std::max(top.value_or(0), edges.empty() ? 0 : edges.back()));
        }
        edges.front() -= rule_px * units_per_px_;
        // Qt reports a table's height rightly, but places it at the text of its first cell.
        const double margins = (format.topMargin() + format.bottomMargin()) * units_per_px_;
        edges.push_back(std::max(edges.front() + layout_.frameBoundingRect(&table).height() - margins, edges.back()));
        return edges;
    }

    QRectF first_block_box(const QTextTableCell& cell) const {
        return layout_.blockBoundingRect(cell.firstCursorPosition().block());
    }

    double first_line_bottom(const QTextTable& table, int row) const {
        const QTextTableCell cell = table.cellAt(row, 0);
        const QTextLayout& lines = *cell.firstCursorPosition().block().layout();
        return first_block_box(cell).top() + (lines.lineCount() > 0 ? lines.lineAt(0).height() : 0);
    }

    void keep(Band band, double tallest) {
        if (band.height() <= page_height_ * tallest) kept_.push_back(band);
    }

    Band heading_at(double top) const {
        for (const HeadedTable& table : headed_) {
            if (table.heading.bottom <= top + tolerance && top + tolerance < table.bottom) return table.heading;
        }
        return {};
    }

    /// The lowest place down to `limit` that splits nothing which a new page could hold together.
    double cut(double top, double limit) const {
        for (const Band& band : kept_) {
            if (band.top <= top + tolerance) break;
            if (band.top < limit && limit + tolerance < band.bottom) limit = band.top;
        }
        return limit;
    }

    QAbstractTextDocumentLayout& layout_;
    double page_height_;
    double units_per_px_;
    double content_end_ = 0;
    /// What should stay on one page, from the end of the document to its start.
    std::vector<Band> kept_;
    std::vector<HeadedTable> headed_;
};

}  // namespace

std::vector<Slice> slice_into_pages(const QTextDocument& document, double page_height, double units_per_px) {
    return Slicer(document, page_height, units_per_px).slices();
}

}  // namespace vuk::report
