/*
 * Turns a tree of MenuEntry values into Qt menus and actions. make picks a command or a submenu
 * for an entry, and make_menu calls it again for the inner ones. A key letter works in two ways:
 * through Menu::keys while its menu is open, and through a window shortcut for the first entry to
 * claim it.
 */
#include "shell/menu_bar.h"

#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>

namespace vuk::shell {

namespace {

/// Knows its entries' Alt keys, which unlike Qt's shortcuts may repeat and are not shown.
class Menu : public QMenu {
public:
    using QMenu::QMenu;

    std::map<int, QAction*> keys;

private:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Alt) return;  // Qt would close the menu before the letter comes
        if (event->modifiers() != Qt::AltModifier || !keys.contains(event->key())) return QMenu::keyPressEvent(event);
        setActiveAction(keys[event->key()]);
        // A made-up Return leaves it to QMenu to run the command or open the submenu.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QMenu::keyPressEvent(&enter);
    }
};

struct MenuBuilder {
    ui::Panel& window;
    std::function<void(const ui::Action&)> run;
    std::set<char> taken_keys;

    QAction* make(const MenuEntry& entry, QWidget* parent) {
        QAction* item = entry.entries.empty() ? make_command(entry, parent) : make_menu(entry, parent);
        item->setStatusTip(entry.message);
        parent->addAction(item);
        return item;
    }

    QAction* make_menu(const MenuEntry& entry, QWidget* parent) {
        auto* menu = new Menu(entry.prompt, parent);
        // A key repeated within one menu goes to its last entry.
        for (const MenuEntry& inner : entry.entries) menu->keys[inner.key] = make(inner, menu);
        return menu->menuAction();
    }

    QAction* make_command(const MenuEntry& entry, QWidget* parent) {
        auto* item = new QAction(entry.prompt, parent);
        item->setSeparator(entry.prompt.isEmpty());
        if (!entry.action) return item;
        // Copies, because the builder is gone by the time an entry is chosen.
        const ui::Action chosen = [run = run, action = entry.action] { run(action); };
        QObject::connect(item, &QAction::triggered, &window,
                         [&window = window, chosen] { ui::run_action(&window, chosen); });
        // The cast suits capital letters and digits, whose Qt codes equal their ASCII codes.
        if (taken_keys.insert(entry.key).second) window.shortcut(Qt::ALT | static_cast<Qt::Key>(entry.key), chosen);
        return item;
    }
};

}  // namespace

void add_menu_bar(ui::Panel& window, const std::vector<MenuEntry>& pads,
                  const std::function<void(const ui::Action&)>& run) {
    auto* bar = new QMenuBar;
    MenuBuilder builder{window, run};
    // Reserved before anything is built, or an inner entry could take a pad's letter.
    for (const MenuEntry& pad : pads) builder.taken_keys.insert(pad.key);
    for (const MenuEntry& pad : pads) builder.make(pad, bar);
    window.QWidget::layout()->setMenuBar(bar);
}

}  // namespace vuk::shell
