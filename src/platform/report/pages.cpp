/*
 * Turns a filled layout into pages and draws them on a painter, a printer or into a PDF file. The
 * Pages constructor does the heavy work: it measures a sample footer, lays out each section as one
 * tall document, and cuts that into slices of the height left above the footer. Painting picks a
 * slice, scales it to the paper and adds a footer laid out for that page number. Sheets share
 * ownership of their Pages, so a list of sheets keeps the documents alive while it is copied,
 * padded and sent to a device.
 */
#include "platform/report/pages.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QPdfWriter>

#include "platform/report/markup.h"

namespace vuk::report {
namespace {

/// Text is laid out once, at this resolution, and then scaled to each device.
constexpr int units_per_inch = 288;
// About 11.34 units, so that A4 paper of 210 x 297 mm measures about 2381 x 3368 units.
constexpr double units_per_mm = units_per_inch / 25.4;
constexpr double units_per_px = units_per_inch / 96.0;
constexpr double footer_gap = 2 * units_per_mm;
/// What a picture as tall as the page leaves for its line's descent and margins.
constexpr double picture_slack_px = 12;

// The documents keep this address, so the image is static and outlives them. Its dots per metre
// tell Qt the resolution: 9 pt text becomes 36 units high.
QPaintDevice* reference_device() {
    static QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        image.setDotsPerMeterX(qRound(units_per_mm * 1000));
        image.setDotsPerMeterY(qRound(units_per_mm * 1000));
        return image;
    }();
    return &device;
}

/// Sees only the pictures that it was given: a layout reaches no file and no address.
class SealedDocument : public QTextDocument {
protected:
    // Qt comes here for what addResource did not supply. The inherited method would try to read
    // the address as a local file.
    QVariant loadResource(int, const QUrl&) override {
        QImage nothing(1, 1, QImage::Format_ARGB32);
        nothing.fill(Qt::transparent);
        return nothing;
    }
};

/// An <img> tag's width and height are a box that the picture fills as far as its proportions allow.
QSizeF picture_size(const FilledPicture& picture, double width, double height, QSizeF page) {
    // A width or height of 0 counts as not given. A 400 x 200 picture with width 100 becomes 100 x
    // 50, or 100 x 200 when it stretches.
    QSizeF size = picture.natural_size;
    if (picture.stretches)
        size = {width > 0 ? width : size.width(), height > 0 ? height : size.height()};
    else if (width > 0 || height > 0)
        size.scale(width > 0 ? width : page.width(), height > 0 ? height : page.height(), Qt::KeepAspectRatio);
    // Shrinks but never enlarges: 1360 x 500 on a page of 680 x 1000 is bounded to 680 x 500 and
    // then fitted into that as 680 x 250.
    return size.scaled(size.boundedTo(page), Qt::KeepAspectRatio);
}

QString place_pictures(const QString& html, const FilledLayout& filled, QSizeF page, QTextDocument& document) {
    static const auto img = markup_pattern(R"(<img\b([^>]*?)/?>)");
    return replace_matches(html, img, [&](const QRegularExpressionMatch& match) {
        auto attributes = attributes_of(match.captured(1));
        const auto found = filled.pictures.find(attributes["src"]);
        // An img tag whose source is not among the filled pictures vanishes from the HTML.
        if (found == filled.pictures.end()) return QString();
        const auto& [name, picture] = *found;
        document.addResource(QTextDocument::ImageResource, QUrl(name), picture.image);
        const QSizeF size =
            picture_size(picture, attributes["width"].toDouble(), attributes["height"].toDouble(), page);
        // Of two equal attributes the later one counts.
        return QString("<img%1 width=\"%2\" height=\"%3\">")
            .arg(match.captured(1), QString::number(size.width()), QString::number(size.height()));
    });
}

/// Tables are as wide as the page and have no gaps between their cells, unless they say otherwise.
QString with_table_defaults(QString html) {
    static const auto without_width = markup_pattern(R"(<table\b(?![^>]*\swidth\s*=))");
    static const auto any_table = markup_pattern(R"(<table\b)");
    // The cell spacing goes in front of the tag's own attributes, so that a spacing given by the
    // table itself comes later and wins.
    return html.replace(without_width, "<table width=\"100%\"").replace(any_table, "<table cellspacing=\"0\"");
}

/// Draws the band of the document with its top at `place`.
void paint_band(QPainter& painter, const QTextDocument& document, Band band, QPointF place) {
    if (band.height() <= 0) return;
    const double width = document.textWidth();
    // Three times the text width, so that the clip cuts above and below the band but spares what
    // sticks out at the sides.
    const QRectF shown(-width, band.top, 3 * width, band.height());
    QAbstractTextDocumentLayout::PaintContext context;
    // The context starts with the application's palette, whose text may be light in a dark theme.
    context.palette.setColor(QPalette::Text, Qt::black);
    // The layout skips what lies outside this clip. One unit less at both edges leaves out
    // neighbours that merely touch the band.
    context.clip = shown.adjusted(0, 1, 0, -1);
    painter.save();
    painter.translate(place.x(), place.y() - band.top);
    painter.setClipRect(shown, Qt::IntersectClip);
    document.documentLayout()->draw(&painter, context);
    painter.restore();
}

}  // namespace

// Member order matters: read_page_setup needs the HTML in filled_, so filled_ must stay declared
// before setup_.
Pages::Pages(const Layouts& layouts, const Part& part)
    : filled_(fill_layout(layouts, part.layout, part.data)),
      setup_(read_page_setup(layouts, part.layout, filled_.html)) {
    // The page count is not known yet, so a footer for page 1 of 1 stands for the height of them
    // all.
    const auto sample_footer = footer(1, 1);
    const double height = printable().height() - (sample_footer ? sample_footer->size().height() + footer_gap : 0);
    if (height < printable().height() / 2) throw layouts.broken(part.layout, "stopka zajmuje ponad pół strony");
    for (const QString& html : setup_.sections) {
        // The documents live on the heap, so the pointers kept in pages_ stay valid while
        // sections_ grows.
        const QTextDocument& section = *sections_.emplace_back(lay_out(html, height));
        for (const Slice& slice : slice_into_pages(section, height, units_per_px)) pages_.push_back({&section, slice});
    }
}

QRectF Pages::printable() const {
    // The corner of the result is the margin, not zero. With the default margins, portrait paper
    // leaves 180 x 275 mm.
    return QRectF({}, paper_mm() * units_per_mm).marginsRemoved(setup_.margins * units_per_mm);
}

std::unique_ptr<QTextDocument> Pages::lay_out(const QString& html, double height) const {
    QFont font(QStringList{"Liberation Sans", "Arial"}, 9);
    font.setHintingPreference(QFont::PreferNoHinting);
    // Pictures are measured in pixels, 3 units each: a printable width of 180 mm gives about 680.
    const QSizeF page_px(printable().width() / units_per_px, height / units_per_px - picture_slack_px);

    auto document = std::make_unique<SealedDocument>();
    document->setUndoRedoEnabled(false);
    document->documentLayout()->setPaintDevice(reference_device());
    document->setUseDesignMetrics(true);
    document->setDocumentMargin(0);
    document->setDefaultFont(font);
    // The style sheet and the pictures must be in place before setHtml, which applies the styles
    // while it reads the HTML.
    document->setDefaultStyleSheet(setup_.stylesheet);
    document->setTextWidth(printable().width());
    document->setHtml(with_table_defaults(place_pictures(html, filled_, page_px, *document)));
    return document;
}

std::unique_ptr<QTextDocument> Pages::footer(int page, int of_pages) const {
    if (!setup_.numbered && setup_.footer.isEmpty()) return nullptr;
    const QString number = QString(setup_.german ? "Seite %1 von %2" : "Strona %1 z %2").arg(page).arg(of_pages);
    const QString number_cell = R"(<td class="footer page-number" width="15%">)" + number + "</td>";
    // The height limits only the pictures here. It is the full one because the constructor calls
    // this before the height for the sections is known.
    return lay_out(R"(<table class="footer"><tr><td class="footer">)" + setup_.footer + "</td>" +
                       (setup_.numbered ? number_cell : "") + "</tr></table>",
                   printable().height());
}

void Pages::paint(QPainter& painter, int page, const QRectF& paper) const {
    const auto& [section, slice] = pages_.at(page);
    const QRectF area = printable();
    // The smaller of the two ratios, in device units per millimetre. A4 on 2480 pixels gives about
    // 11.81, which the division below turns into 1.04 pixels per unit.
    const double scale = paper_mm().scaled(paper.size(), Qt::KeepAspectRatio).width() / paper_mm().width();
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::LosslessImageRendering);
    painter.translate(paper.topLeft());
    painter.scale(scale / units_per_mm, scale / units_per_mm);
    paint_band(painter, *section, slice.heading, area.topLeft());
    paint_band(painter, *section, slice.body, area.topLeft() + QPointF(0, slice.heading.height()));
    // Laid out anew for each page, since its number differs; it stands on the bottom margin.
    if (const auto foot = footer(page + 1, count())) {
        const double height = foot->size().height();
        paint_band(painter, *foot, {0, height}, area.bottomLeft() - QPointF(0, height));
    }
    painter.restore();
}

QString Pages::text() const {
    QStringList texts;
    for (const auto& section : sections_) texts << section->toPlainText();
    if (const auto foot = footer(count(), count())) texts << foot->toPlainText();
    // Pictures appear in plain text as replacement characters; they go first, so that the blanks
    // around them merge too.
    return texts.join(u' ').remove(QChar::ObjectReplacementCharacter).simplified();
}

std::vector<Sheet> sheets_of(const std::shared_ptr<const Pages>& pages) {
    std::vector<Sheet> sheets;
    for (int index = 0; index < pages->count(); ++index) sheets.push_back({pages, index});
    return sheets;
}

std::vector<Sheet> sheets_of(const Layouts& layouts, const Job& job) {
    std::vector<Sheet> sheets;
    for (const Part& part : job.parts)
        std::ranges::move(sheets_of(std::make_shared<Pages>(layouts, part)), std::back_inserter(sheets));
    return sheets;
}

std::vector<Sheet> copies_of(const std::vector<Sheet>& sheets, int copies, bool two_sided) {
    std::vector<Sheet> all;
    for (int copy = 1; copy <= copies; ++copy) {
        all.insert(all.end(), sheets.begin(), sheets.end());
        // Three sheets in two copies make 3 + 1 + 3 = 7; nothing follows the last copy.
        if (two_sided && sheets.size() % 2 == 1 && copy < copies) all.push_back(Sheet{});
    }
    return all;
}

bool paint_sheets(const std::vector<Sheet>& sheets, QPagedPaintDevice& device) {
    QPainter painter;
    for (const Sheet& sheet : sheets) {
        if (sheet.pages) {
            // The orientation counts from the next page that is begun, so it is set before begin
            // or newPage. A blank sheet keeps the one before it.
            device.setPageOrientation(sheet.pages->landscape() ? QPageLayout::Landscape : QPageLayout::Portrait);
        }
        if (!(painter.isActive() ? device.newPage() : painter.begin(&device))) return false;
        if (sheet.pages) {
            // The whole paper, as the pages bring their own margins. The device's origin must
            // therefore be the paper's corner: full page mode or no margins.
            sheet.pages->paint(painter, sheet.index, device.pageLayout().fullRectPixels(device.logicalDpiX()));
        }
    }
    // With no sheets the painter was never begun, and the result is false.
    return painter.isActive() && painter.end();
}

QByteArray to_pdf(const std::vector<Sheet>& sheets, const QString& title, const QPageLayout& paper) {
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    QPdfWriter writer(&file);
    writer.setTitle(title);
    writer.setPageLayout(paper.isValid() ? paper : QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, {}));
    if (!paint_sheets(sheets, writer)) throw Failure(Fault::WriteFailed, "Nie można utworzyć pliku PDF.");
    // The data is complete because paint_sheets has already ended the painter.
    return file.data();
}

}  // namespace vuk::report
