// A window: modal, or modeless and owned by the kit.
#pragma once

#include <optional>

#include "platform/ui/panel.h"

namespace vuk::ui {

class Form : public Panel {
public:
    /// `name` is the form's name in the family and its object name.
    Form(const QString& name, Text title);
    ~Form() override;

    void set_title(Text title) { title_ = std::move(title); }
    /// The size to open in, where the content's natural size is too tight. The screen's size limits it.
    void set_size(int width, int height) { wanted_size_ = {width, height}; }
    /// A title bar without the close box: the form ends by its own buttons and Esc. Set before it opens.
    void without_close_box() { close_box_ = false; }
    /// No title bar at all, so no frame buttons either: the form ends by its own buttons and Esc. Set before it opens.
    void without_title_bar() { title_bar_ = false; }
    /// Above the program's other windows while it is open, as is a modeless form that it opens. Set before it opens.
    void stay_on_top() { on_top_ = true; }
    /// Opens in the middle of the screen rather than over the window that opened it. Set before it opens.
    void centred_on_screen() { on_screen_ = true; }
    /// The content reaches the window's edges, without the usual margin. Set before it opens.
    void edge_to_edge() { margin_ = 0; }
    /// May open while a transaction runs: for a window that waits for no answer and closes itself soon.
    void opens_while_writing() { while_writing_ = true; }

    /// Shows the form over the window that opened it and waits. True when it ended with `accept`.
    bool run();
    /// Closes the form as done. `close` leaves it undone, as Esc and the close box do.
    void accept();
    bool is_closed() const { return closed_; }
    void bring_forward();

    void refresh() override;

    /// Runs each time the window becomes the active one, its first time too: for a view that shows what other
    /// windows and workstations change meanwhile. Alt-Tab runs it as well, so it must keep what the user has typed.
    /// A failure is reported a moment later, and the controls then show their values again.
    void on_coming_back(Action action) { coming_back_ = std::move(action); }

    /// How the kit waits for a modal form. Tests put their own way in place of Qt's event loop.
    static void set_waiter(std::function<void(const Predicate& done)> waiter);

protected:
    /// The first action of the form, once it is on the screen.
    virtual void opened() {}
    /// Asked when the form is being left without `accept`.
    virtual bool may_close() { return true; }
    /// The last action of the form, however it ended.
    virtual void closed() {}
    /// What Esc does.
    virtual void escape() { close(); }

    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    bool event(QEvent* event) override;

private:
    friend Form& show_modeless(std::unique_ptr<Form> form);

    void open(QWidget* over);
    void finish();
    /// Puts the content into a scroll area when it cannot be made as small as `room`, so that every control stays
    /// within reach on a small screen.
    void scroll_when_larger_than(const QSize& room);
    /// Whether `keep_on_screen` may also make the window larger.
    enum class Fit { Keep, Grow };
    /// Moves the window, with its frame, into the screen's free area (or `free_area`, which the screen has just
    /// announced), and makes it smaller where it is too large. With `Fit::Grow`, a content that scrolls is given the
    /// room that it needs where the area has it; the user's own size of the window is left alone otherwise.
    void keep_on_screen(Fit fit, std::optional<QRect> free_area = {});
    /// Fits the window again whenever its screen's free area changes, as when a panel grows.
    void follow_free_area();
    /// How wide the window must be for its title bar to show the whole title.
    int title_width() const;

    static constexpr char scroller_name[] = "form_scroller";

    Text title_;
    QSize wanted_size_;
    bool accepted_ = false;
    bool closed_ = false;
    bool opened_while_closing_ = false;
    bool close_box_ = true;
    bool title_bar_ = true;
    bool on_top_ = false;
    bool while_writing_ = false;
    bool on_screen_ = false;
    int margin_ = 10;
    /// Until the window manager has placed the window.
    bool placing_ = false;
    bool following_screen_ = false;
    bool fitting_ = false;
    QMetaObject::Connection free_area_changed_;
    Action stop_waiting_;
    Action coming_back_;
};

/// Shows a form beside the others. The kit deletes it after it has closed.
Form& show_modeless(std::unique_ptr<Form> form);
/// The modeless forms in the order of their opening, including those that are closed and not yet deleted.
std::vector<Form*> modeless_windows();

/// The open modeless form of this class, for a window that exists once.
template <class F>
F* find_window(const std::function<bool(const F&)>& wanted = {}) {
    for (Form* form : modeless_windows()) {
        auto* found = dynamic_cast<F*>(form);
        if (found && !form->is_closed() && (!wanted || wanted(*found))) return found;
    }
    return nullptr;
}

}  // namespace vuk::ui
