// Layouts declared as nested rows, columns and groups, so that the code looks like the screen.
#pragma once

#include <QString>
#include <initializer_list>
#include <vector>

class QLayout;
class QWidget;

namespace vuk::ui {

class Control;

/// One piece of a layout: a control, any widget, a fixed text, or a layout of further pieces.
struct Item {
    /// An empty cell.
    Item() = default;
    Item(Control& control);
    Item(QWidget& widget);
    /// A label. It belongs to the control that follows it: it leads there by its access key and hides with it.
    Item(const QString& text);
    Item(const char* text) : Item(QString::fromUtf8(text)) {}

    /// The piece as one widget.
    QWidget* to_widget() const;

    QWidget* widget = nullptr;
    QLayout* layout = nullptr;
    /// The control that a label before this piece belongs to; a row's or a column's is its first.
    Control* control = nullptr;
    bool is_label = false;
    /// The piece's share of spare width and height. Pieces without one keep their natural size.
    int across = 0;
    int down = 0;
};

/// Spare room in a row or a column.
struct Stretch : Item {
    Stretch() { across = down = 1; }
};

struct Row : Item {
    Row(std::initializer_list<Item> items) : Row(std::vector(items)) {}
    explicit Row(const std::vector<Item>& items);
};

struct Column : Item {
    Column(std::initializer_list<Item> items) : Column(std::vector(items)) {}
    explicit Column(const std::vector<Item>& items);
};

/// Lines of labels and controls, aligned in columns. The last cell of a short line runs to the right edge.
struct Fields : Item {
    using Line = std::vector<Item>;

    Fields(std::initializer_list<std::initializer_list<Item>> lines)
        : Fields(std::vector<Line>(lines.begin(), lines.end())) {}
    explicit Fields(const std::vector<Line>& lines);
};

/// A card that holds a column of pieces. A text or label that stands first is its title.
struct Group : Item {
    Group(std::initializer_list<Item> items);
};

/// A form's closing row of buttons, at the right. What stands before a Stretch goes to the left.
struct Buttons : Item {
    Buttons(std::initializer_list<Item> items);
};

/// Gives a piece this share of the spare room, both ways; 0 keeps it at its natural size.
Item grow(Item item, int share = 1);

/// Lets a piece that cannot be made to fit scroll.
Item scrolling(const Item& item);

/// A control's widget with what follows it close by, such as a unit or a "?" button.
Item trailed(QWidget& widget, const std::vector<Item>& trailing);

}  // namespace vuk::ui
