/*
 * Moving the focus flattens the window's layouts into a list of leaf widgets, turns that list so
 * that it begins just after the focused one, and focuses the first widget that may stop the given
 * move. The list is built afresh on each call, so controls that were added, hidden or disabled
 * meanwhile need no upkeep here.
 */
#include "platform/ui/focus.h"

#include <QAbstractButton>
#include <QFocusEvent>
#include <QLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>

namespace vuk::ui {

namespace {

void collect(QWidget* widget, std::vector<QWidget*>& order);

void collect(QLayout* layout, std::vector<QWidget*>& order) {
    for (int at = 0; at < layout->count(); ++at) {
        QLayoutItem* item = layout->itemAt(at);
        if (item->widget()) collect(item->widget(), order);
        if (item->layout()) collect(item->layout(), order);
    }
}

void collect(QWidget* widget, std::vector<QWidget*>& order) {
    if (!widget) return;
    if (auto* pages = qobject_cast<QTabWidget*>(widget)) {
        order.push_back(pages->tabBar());
        // Only the page in front is walked, so the focus cannot land on a hidden page.
        collect(pages->currentWidget(), order);
    } else if (auto* area = qobject_cast<QScrollArea*>(widget)) {
        collect(area->widget(), order);
    } else if (widget->layout()) {
        // A button may hold a layout of its own, such as a second line of text in a large button.
        if (qobject_cast<QAbstractButton*>(widget)) order.push_back(widget);
        collect(widget->layout(), order);
    } else {
        order.push_back(widget);
    }
}

bool stops_at(QWidget* widget, Move move) {
    // Visibility is asked relative to the window, because `Form::open` moves the focus before the
    // window is shown.
    if (!widget->isVisibleTo(widget->window()) || !widget->isEnabled()) return false;
    if (!(widget->focusPolicy() & Qt::TabFocus)) return false;
    if (auto* option = qobject_cast<QRadioButton*>(widget); option && !option->isChecked()) {
        const auto group = option->parent()->findChildren<QRadioButton*>();
        // With no option checked, the first one stands for the whole group; otherwise only the
        // checked one is a stop.
        return option == group.front() && std::ranges::none_of(group, &QRadioButton::isChecked);
    }
    return move != Move::Enter || !(widget->property(minor_property).toBool() || qobject_cast<QTabBar*>(widget));
}

}  // namespace

bool is_users_move(const QFocusEvent& event) {
    const auto reason = event.reason();
    // Every other reason counts, also that of a plain `setFocus()` in code.
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && reason != Qt::MenuBarFocusReason;
}

void move_focus(QWidget* window, Move move) {
    std::vector<QWidget*> order;
    collect(window, order);
    if (move == Move::Back) std::ranges::reverse(order);
    QWidget* focused = window->focusWidget();
    const auto current =
        std::ranges::find_if(order, [&](QWidget* w) { return w == focused || w->isAncestorOf(focused); });
    // The current widget goes last: from B, the order A B C D becomes C D A B, so the search wraps
    // round and returns to B only when nothing else stops it.
    if (current != order.end()) std::ranges::rotate(order, current + 1);
    const auto next = std::ranges::find_if(order, [&](QWidget* widget) { return stops_at(widget, move); });
    if (next == order.end()) return;
    (*next)->setFocus(move == Move::Back ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    // A window not shown yet gets its focus later, for a reason that selects nothing: what the field holds is
    // selected now, so that the user's typing replaces it.
    if (auto* edit = qobject_cast<QLineEdit*>(*next)) edit->selectAll();
}

}  // namespace vuk::ui
