/*
 * Shows the sheets in a scrolling graphics view whose scene is measured in millimetres, with a
 * tool bar for zoom, paging, printing and PDF. The pages are placed once, in the constructor;
 * zooming changes the view's transform and never the scene. The vertical scroll bar holds the
 * current position: the page number is worked out from it, and going to a page means setting it.
 * The first zoom waits for showEvent, when the viewport has its real size. At least one sheet is
 * needed, and each must have pages, as those from sheets_of do.
 */
#include "platform/report/preview.h"

#include <QtWidgets>

#include "platform/report/print_service.h"
#include "platform/ui/action.h"

namespace vuk::report {
namespace {

constexpr double gap_mm = 5;
constexpr double screen_px_per_mm = 96 / 25.4;
/// The zoom box holds percentages, and these two.
constexpr int fit_width = -1;
// Both are negative, so that apply_zoom can tell them from a percentage by the sign.
constexpr int fit_page = -2;
// Must stay in ascending order, on which step_zoom relies.
constexpr std::array zoom_steps = {50, 75, 100, 125, 150, 200, 300};

class PageItem : public QGraphicsRectItem {
public:
    PageItem(Sheet sheet, const QRectF& place) : QGraphicsRectItem(place), sheet_(std::move(sheet)) {
        // Without a pen the item's bounds are exactly the paper; the default pen would add an
        // outline measured in millimetres.
        setPen(Qt::NoPen);
        // Scrolling reuses the drawn pixels; a page is drawn again when the zoom changes.
        setCacheMode(DeviceCoordinateCache);
    }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override {
        // Pages draw no background of their own.
        painter->fillRect(rect(), Qt::white);
        sheet_.pages->paint(*painter, sheet_.index, rect());
    }

private:
    Sheet sheet_;
};

}  // namespace

Preview::Preview(QWidget* parent, const QString& title, std::vector<Sheet> sheets, std::function<bool()> print)
    : QDialog(parent, Qt::Dialog | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      title_(title),
      sheets_(std::move(sheets)),
      view_(new QGraphicsView),
      zoom_(new QComboBox),
      page_number_(new QLabel) {
    setObjectName("print_preview");
    setWindowTitle("Podgląd wydruku - " + title);
    setWindowModality(Qt::WindowModal);

    add_pages();
    view_->setBackgroundBrush(QColor(0x80, 0x84, 0x8a));
    view_->setDragMode(QGraphicsView::ScrollHandDrag);
    // If the bar came and went, the viewport's width would change with the zoom, and fitting to
    // the width would set off another resize.
    view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Wheel and resize events of a graphics view arrive at its viewport, not at the view itself.
    view_->viewport()->installEventFilter(this);
    connect(view_->verticalScrollBar(), &QScrollBar::valueChanged, this, &Preview::show_page_number);

    auto* column = new QVBoxLayout(this);
    column->addLayout(make_tool_bar(print));
    column->addWidget(view_);
    resize(QSize(960, 1100).boundedTo(screen()->availableSize() * 0.92));
    view_->setFocus();
    show_page_number();
}

Preview::~Preview() {
    // The view outlives our members, and scrolls while it is taken apart.
    view_->verticalScrollBar()->disconnect(this);
}

QHBoxLayout* Preview::make_tool_bar(const std::function<bool()>& print) {
    auto* bar = new QHBoxLayout;
    // The key clicks the button instead of running the action itself, so both take the same way
    // through run_action. The action is captured by value, as it outlives this call.
    const auto add_button = [&](const char* name, const QString& caption, const QKeySequence& key, ui::Action action) {
        auto* button = new QPushButton(caption);
        button->setObjectName(name);
        button->setAutoDefault(false);
        button->setToolTip(key.toString(QKeySequence::NativeText));
        connect(button, &QPushButton::clicked, this, [this, action] { ui::run_action(this, action); });
        connect(new QShortcut(key, this), &QShortcut::activated, button, &QPushButton::click);
        bar->addWidget(button);
        return button;
    };

    // A cancelled print leaves the preview open. The function is copied into the button, because
    // the reference is gone by the time of a click.
    add_button("bt_print", "&Drukuj...", QKeySequence::Print, [this, print] {
        if (print()) accept();
    })->setDefault(true);
    add_button("bt_pdf", "Zapisz &PDF...", QKeySequence::Save, [this] { save_pdf(); });
    bar->addStretch();
    // No check for the first or last page is needed, as show_page clamps the number.
    add_button("bt_previous", "Poprzednia", Qt::Key_PageUp, [this] { show_page(current_page() - 1); });
    page_number_->setObjectName("page_number");
    bar->addWidget(page_number_);
    add_button("bt_next", "Następna", Qt::Key_PageDown, [this] { show_page(current_page() + 1); });
    bar->addStretch();

    zoom_->setObjectName("zoom");
    zoom_->addItem("Szerokość strony", fit_width);
    zoom_->addItem("Cała strona", fit_page);
    for (const int percent : zoom_steps) zoom_->addItem(QString("%1%").arg(percent), percent);
    // Connected after the items are in: the first one added becomes current and would call
    // apply_zoom before the window is laid out.
    connect(zoom_, &QComboBox::currentIndexChanged, this, &Preview::apply_zoom);
    add_button("bt_zoom_out", "−", QKeySequence::ZoomOut, [this] { step_zoom(-1); })->setFixedWidth(32);
    bar->addWidget(zoom_);
    add_button("bt_zoom_in", "+", QKeySequence::ZoomIn, [this] { step_zoom(1); })->setFixedWidth(32);
    bar->addStretch();
    add_button("bt_close", "Zamknij", QKeySequence::Close, [this] { reject(); });
    return bar;
}

void Preview::add_pages() {
    auto* scene = new QGraphicsScene(this);
    double top = 0;
    for (const Sheet& sheet : sheets_) {
        const QSizeF paper = sheet.pages->paper_mm();
        // Centred on x = 0, so that portrait and landscape pages share an axis. With portrait A4
        // the second page starts at 297 + 5 = 302.
        scene->addItem(new PageItem(sheet, places_.emplace_back(QPointF(-paper.width() / 2, top), paper)));
        top += paper.height() + gap_mm;
    }
    scene->setSceneRect(scene->itemsBoundingRect() + QMarginsF(gap_mm, gap_mm, gap_mm, gap_mm));
    view_->setScene(scene);
}

void Preview::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A spontaneous event comes from the window system, as after minimising, and must not throw
    // the reader back to page one.
    if (event->spontaneous()) return;
    apply_zoom();
    show_page(0);
}

bool Preview::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize && isVisible()) apply_zoom();
    const auto* wheel = dynamic_cast<QWheelEvent*>(event);
    if (!wheel || !wheel->modifiers().testFlag(Qt::ControlModifier)) return QDialog::eventFilter(watched, event);
    if (wheel->angleDelta().y() != 0) step_zoom(wheel->angleDelta().y() > 0 ? 1 : -1);
    // With Ctrl held the wheel event ends here, so that the view does not scroll as well.
    return true;
}

void Preview::apply_zoom() {
    const int choice = zoom_->currentData().toInt();
    // The page and the position are read before setTransform, which moves the scroll bar.
    const int page = current_page();
    const bool at_top = view_->verticalScrollBar()->value() == view_->verticalScrollBar()->minimum();
    const QSize room = view_->viewport()->size() - QSize(2, 2);
    // A viewport 900 pixels wide and a scene of 210 + 2 * 5 mm give 898 / 220, about 4.08 pixels
    // per millimetre or 108%.
    double scale = choice > 0 ? screen_px_per_mm * choice / 100 : room.width() / view_->sceneRect().width();
    if (choice == fit_page) scale = std::min(scale, room.height() / (places_[page].height() + 2 * gap_mm));
    view_->setTransform(QTransform::fromScale(scale, scale));
    // At the other zooms the view keeps its own place, unless it was at the very top.
    if (choice == fit_page || at_top) show_page(at_top ? 0 : page);
}

void Preview::step_zoom(int direction) {
    // Read from the transform and not from the box, so that stepping also works from the two
    // fitted zooms: from 108% it goes up to 125 or down to 100.
    const int now = qRound(view_->transform().m11() / screen_px_per_mm * 100);
    std::optional<int> next;
    for (const int percent : zoom_steps) {
        // Going down, the last smaller step wins; going up, the first larger one. Beyond either
        // end nothing is found and the zoom stays.
        if (direction < 0 ? percent < now : percent > now && !next) next = percent;
    }
    if (next) zoom_->setCurrentIndex(zoom_->findData(*next));
}

int Preview::current_page() const {
    const QScrollBar& bar = *view_->verticalScrollBar();
    const int last = static_cast<int>(places_.size()) - 1;
    // The ends are settled first, because a short last page may never reach the line a quarter
    // down the viewport that decides otherwise. When everything fits, the answer is the first
    // page.
    if (bar.value() == bar.minimum()) return 0;
    if (bar.value() == bar.maximum()) return last;
    const double seen = view_->mapToScene(0, view_->viewport()->height() / 4).y();
    int page = 0;
    while (page < last && places_[page].bottom() < seen) ++page;
    return page;
}

void Preview::show_page(int page) {
    const QRectF& place = places_[std::clamp(page, 0, static_cast<int>(places_.size()) - 1)];
    // Scroll values are scene positions times the scale: at 4 pixels per millimetre a page at 302
    // gives (302 - 5) * 4 = 1188.
    view_->verticalScrollBar()->setValue(qFloor((place.top() - gap_mm) * view_->transform().m22()));
    // Needed even so, since the scroll bar gives no signal when its value stays the same.
    show_page_number();
}

void Preview::show_page_number() {
    page_number_->setText(QString("Strona %1 z %2").arg(current_page() + 1).arg(places_.size()));
}

void Preview::save_pdf() {
    QFileDialog dialog(this, "Zapisz wydruk jako PDF", {}, "Pliki PDF (*.pdf)");
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix("pdf");
    dialog.selectFile(file_name_of(title_) + ".pdf");
    // The PDF is complete in memory before write is called, so a failure in making it does not
    // touch an existing file. Saving leaves the preview open.
    if (dialog.exec() == QDialog::Accepted) Path(dialog.selectedFiles().first()).write(to_pdf(sheets_, title_));
}

}  // namespace vuk::report
