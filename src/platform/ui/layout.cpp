/*
 * Turns nested Item values into Qt layouts. Each piece builds its part of the tree in its
 * constructor, so inner pieces are complete before the outer one reads them, and it hands up a
 * widget or a layout with its shares of spare room. Rows and columns go through fill into a
 * FairBox, while Fields uses a grid. Items hold plain pointers, and widgets get a parent when the
 * layout around them is set on a widget, so a piece may be placed once.
 */
#include "platform/ui/layout.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>

#include "platform/ui/control.h"
#include "platform/ui/theme.h"

namespace vuk::ui {

namespace {

constexpr int gap_across = 6;
constexpr int gap_down = 6;
constexpr int gap_between_lines = 3;

class Card : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(colours::border);
        painter.setBrush(colours::card);
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
    }
};

/// Qt gives pieces with equal shares equal sizes, and so squeezes a full group beside a half-empty one.
/// Here they share the room in proportion to their natural sizes.
class FairBox : public QBoxLayout {
public:
    using QBoxLayout::QBoxLayout;

    // The shares are worked out at the first geometry, before the base class uses them, and then
    // kept, even if a size hint changes later.
    void setGeometry(const QRect& rect) override {
        if (!std::exchange(shared_out_, true)) share_out();
        QBoxLayout::setGeometry(rect);
    }

private:
    void share_out() {
        // A share above 1 was chosen by the form, and a Stretch has no natural size to compare, so
        // either leaves the whole box with its given shares.
        for (int at = 0; at < count(); ++at) {
            if (stretch(at) > 1 || (stretch(at) == 1 && itemAt(at)->spacerItem())) return;
        }
        for (int at = 0; at < count(); ++at) {
            if (stretch(at) == 0) continue;
            const QWidget* widget = itemAt(at)->widget();
            const QSize natural = widget ? widget->sizeHint() : itemAt(at)->sizeHint();
            // Natural widths of 300 and 100 become the stretch factors, so 800 pixels split into
            // about 600 and 200. The floor of 60 also covers a widget without a size hint, which
            // reports -1.
            setStretch(at, std::max(60, direction() == LeftToRight ? natural.width() : natural.height()));
        }
    }

    bool shared_out_ = false;
};

bool is_space(const Item& item) { return !item.widget && !item.layout; }

void tie_labels(const std::vector<Item>& items) {
    // A label is tied to its direct neighbour alone, which may be a nested row that carries its
    // first control. Writing at + 1 < size() keeps an empty list from wrapping around.
    for (size_t at = 0; at + 1 < items.size(); ++at) {
        if (items[at].is_label && items[at + 1].control) {
            items[at + 1].control->set_label(static_cast<QLabel*>(items[at].widget));
        }
    }
}

/// The control that a label standing before a row or a column leads to: its first one.
Control* first_control(const std::vector<Item>& items) {
    for (const Item& item : items) {
        if (item.control) return item.control;
    }
    return nullptr;
}

/// Fills a row or a column. `along` is the share in its own direction; what no piece takes is left at the end.
void fill(Item& box, QBoxLayout* layout, const std::vector<Item>& items, int Item::*along, int Item::*other) {
    box.layout = layout;
    layout->setContentsMargins({});
    bool taken = false;
    for (const Item& item : items) {
        if (item.widget) layout->addWidget(item.widget, item.*along);
        if (item.layout) layout->addLayout(item.layout, item.*along);
        if (is_space(item) && item.*along) layout->addStretch(item.*along);
        if (item.*along) taken = true;
        // A Stretch makes a row ask its parent for width, but does not make a column ask for
        // height.
        if (is_space(item) && along == &Item::down) continue;
        if (item.*along) box.*along = 1;
        // A Stretch has shares both ways, so it is left out here; otherwise one in a row would
        // make the row grow in height.
        if (item.*other && !is_space(item)) box.*other = 1;
    }
    if (!taken) layout->addStretch(1);
}

}  // namespace

Item::Item(Control& control) : Item(control.item()) { this->control = &control; }

Item::Item(QWidget& widget) : widget(&widget) {
    const auto directions = widget.sizePolicy().expandingDirections();
    across = directions.testFlag(Qt::Horizontal);
    down = directions.testFlag(Qt::Vertical);
}

Item::Item(const QString& text) : is_label(true) {
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setForegroundRole(QPalette::WindowText);
    set_colour(label, QPalette::WindowText, colours::label);
    widget = label;
}

QWidget* Item::to_widget() const {
    if (widget) return widget;
    auto* holder = new QWidget;
    if (layout) holder->setLayout(layout);
    return holder;
}

Row::Row(const std::vector<Item>& items) {
    fill(*this, new FairBox(QBoxLayout::LeftToRight), items, &Item::across, &Item::down);
    layout->setSpacing(gap_across);
    tie_labels(items);
    control = first_control(items);
}

Column::Column(const std::vector<Item>& items) {
    fill(*this, new FairBox(QBoxLayout::TopToBottom), items, &Item::down, &Item::across);
    layout->setSpacing(gap_down);
    tie_labels(items);
    control = first_control(items);
}

Fields::Fields(const std::vector<Line>& lines) {
    auto* grid = new QGridLayout;
    layout = grid;
    grid->setContentsMargins({});
    grid->setHorizontalSpacing(gap_across);
    grid->setVerticalSpacing(gap_between_lines);
    int columns = 0;
    for (const Line& line : lines) columns = std::max(columns, static_cast<int>(line.size()));

    bool column_grows = false;
    for (int row = 0; row < std::ssize(lines); ++row) {
        const Line& line = lines[row];
        tie_labels(line);
        for (int column = 0; column < std::ssize(line); ++column) {
            const Item& cell = line[column];
            // The spare column at the right edge belongs to whatever ends a line and can use it.
            const bool runs_on = column + 1 == std::ssize(line) && (column + 1 < columns || cell.across);
            // With lines of 2 and 4 cells, `columns` is 4 and the spare column has index 4. The
            // short line's last cell, at 1, spans 4 + 1 - 1 = 4 columns, to the edge; the long
            // line's, at 3, spans 2 if it can grow and 1 if not.
            const int span = runs_on ? columns + 1 - column : 1;
            if (cell.is_label && column > 0) cell.widget->setContentsMargins(gap_across, 0, 0, 0);
            const bool tall_line = std::ranges::any_of(line, &Item::down);
            const auto alignment = cell.is_label && tall_line ? Qt::AlignTop : Qt::Alignment();
            if (cell.widget) grid->addWidget(cell.widget, row, column, 1, span, alignment);
            if (cell.layout) grid->addLayout(cell.layout, row, column, 1, span);
            // A cell that runs on covers several columns, so its share is credited to none of
            // them; the spare column takes the room when no other grows.
            if (cell.across && !runs_on) grid->setColumnStretch(column, cell.across);
            if (cell.across && !runs_on) column_grows = true;
            if (cell.down) grid->setRowStretch(row, cell.down);
            across = across || cell.across;
            down = down || cell.down;
        }
    }
    if (!column_grows) grid->setColumnStretch(columns, 1);
    if (!down) grid->setRowStretch(static_cast<int>(lines.size()), 1);
}

Group::Group(std::initializer_list<Item> items) {
    std::vector<Item> content(items);
    if (auto* title = content.empty() ? nullptr : qobject_cast<QLabel*>(content.front().widget)) {
        set_bold(title);
        set_colour(title, QPalette::WindowText, colours::accent);
        // The title must not be tied to the control after it, or it would hide with that control.
        content.front().is_label = false;
    }
    const Column column(content);
    column.layout->setContentsMargins(8, 6, 8, 7);
    column.layout->setSpacing(4);
    widget = new Card;
    widget->setLayout(column.layout);
    across = 1;
    down = column.down;
}

Buttons::Buttons(std::initializer_list<Item> items) {
    std::vector<Item> row(items);
    if (std::ranges::none_of(row, &Item::across)) row.insert(row.begin(), Stretch());
    static_cast<Item&>(*this) = Row(row);
}

Item grow(Item item, int share) {
    // Both shares are replaced, whatever the size policy gave. In a row, grow(a, 2) beside grow(b)
    // splits 2 to 1, since FairBox leaves such shares alone.
    item.across = item.down = share;
    return item;
}

Item trailed(QWidget& widget, const std::vector<Item>& trailing) {
    if (trailing.empty()) return widget;
    std::vector<Item> row{widget};
    row.insert(row.end(), trailing.begin(), trailing.end());
    // A unit text here belongs to the widget before it, so it must not be tied to a control that
    // follows.
    for (Item& piece : row) piece.is_label = false;
    const Row whole(row);
    whole.layout->setSpacing(3);
    return whole;
}

Item scrolling(const Item& item) {
    auto* area = new QScrollArea;
    area->setWidget(item.to_widget());
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
    return grow(*area);
}

}  // namespace vuk::ui
