// A piece of screen with controls: the whole of a form, a page of the main window, or a part that forms share.
#pragma once

#include <QWidget>
#include <memory>

#include "platform/ui/controls.h"
#include "platform/ui/field.h"
#include "platform/ui/spinner.h"
#include "platform/ui/timer.h"

namespace vuk::ui {

/// What a panel that shows one record is doing with it.
enum class Mode { Browse, New, Correct };

class Panel : public QWidget {
public:
    using Buttons = ui::Buttons;
    using Column = ui::Column;
    using Fields = ui::Fields;
    using Group = ui::Group;
    using Item = ui::Item;
    using Row = ui::Row;
    using Stretch = ui::Stretch;

    explicit Panel(const QString& name = {});
    ~Panel() override;

    /// Gives the panel its content; called once.
    void layout(const Item& content);

    // Controls. Each is made once and put into the layout. See Binding for what `source` may be.

    template <class... Source>
    Field& field(const QString& name, Source&&... source) {
        return adopt(new Field(*this, name, Binding(std::forward<Source>(source)...)));
    }
    template <class... Source>
    Memo& memo(const QString& name, Source&&... source) {
        return adopt(new Memo(*this, name, Binding(std::forward<Source>(source)...)));
    }
    /// A whole number from 1 to 99 unless `range` says otherwise.
    template <class... Source>
    Spinner& spinner(const QString& name, Source&&... source) {
        return adopt(new Spinner(*this, name, Binding(std::forward<Source>(source)...)));
    }
    template <class... Source>
    Check& check(const QString& name, Text caption, Source&&... source) {
        return adopt(new Check(*this, name, std::move(caption), Binding(std::forward<Source>(source)...)));
    }
    template <class... Source>
    Choice& choice(const QString& name, Source&&... source) {
        return adopt(new Choice(*this, name, Binding(std::forward<Source>(source)...)));
    }
    template <class... Source>
    Radios& radios(const QString& name, Source&&... source) {
        return adopt(new Radios(*this, name, Binding(std::forward<Source>(source)...)));
    }
    Label& label(const QString& name, Text text);
    Button& button(const QString& name, Text caption, Action action);
    /// Closes the window, as Esc does.
    Button& cancel_button(Text caption = "Rezygnacja", const QString& name = "bt_cancel");
    Pages& pages(const QString& name, std::vector<Page> pages);
    /// Lets a grid, another widget or a whole piece of layout be hidden, disabled or clicked.
    Box& box(const Item& content, const QString& name = {});

    /// Runs `action` on this key anywhere in the window, while the panel is visible.
    void shortcut(const QKeySequence& key, Action action);
    Timer& every(Timer::Duration interval, Action action);
    /// A timer that the caller starts.
    Timer& timer(Action action);

    Mode mode() const { return mode_; }
    bool editing() const { return mode_ != Mode::Browse; }
    void set_mode(Mode mode);

    /// Puts the focus on a control, bringing its page to the front.
    void focus(const QString& name);
    void show_page(const QString& name);
    bool page_is_shown(const QString& name) const;
    /// Opens a `locked` field for one edit and goes to it; `lock_fields` closes them all again.
    void unlock(const QString& name);
    void lock_fields();
    /// The top left corner of a control on the screen, for a small form that opens beside it.
    QPoint screen_point(const QString& name) const;

    /// Every field and text box of this panel and of those inside it is yellow while it has the focus.
    void highlight_focus() { highlight_focus_ = true; }
    bool highlights_focus() const;

    /// Makes every control show its present value and state. The kit does this after each action in the window;
    /// call it only after changing a window from outside.
    virtual void refresh();
    /// Writes what is still being typed in the window, and refuses when that is not a value. Buttons do this first.
    void commit_fields();

protected:
    void showEvent(QShowEvent* event) override;

private:
    template <class C>
    C& adopt(C* control) {
        keep(control);
        return *control;
    }
    void keep(Control* control);
    std::vector<Field*> fields() const;
    std::vector<Panel*> with_inner_panels();
    QWidget* find_control(const QString& name) const;

    std::vector<std::unique_ptr<Control>> controls_;
    Mode mode_ = Mode::Browse;
    bool refreshing_ = false;
    bool highlight_focus_ = false;
};

}  // namespace vuk::ui
