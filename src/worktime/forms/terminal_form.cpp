// "Rejestracja rzeczywistego czasu obsługi": the mechanics' terminal. It runs all day with nobody logged in, read from
// arm's length and worked by a barcode reader that types digits and Enter, so its one field never loses the keyboard,
// and what is being typed survives the terminal's own resets.
#include <QKeyEvent>
#include <QLineEdit>

#include "screens/common.h"
#include "screens/schedule.h"
#include "screens/screen.h"
#include "screens/worktime.h"
#include "worktime/rules/terminal.h"

namespace vuk::worktime {

namespace {

constexpr QColor alarm_red{255, 0, 0};
constexpr QColor prompt_black{0, 0, 0};

class TerminalForm : public Screen {
public:
    TerminalForm(Context& ctx, const QString& start_switch)
        : Screen(ctx, "vuk_c", "Rejestracja rzeczywistego czasu obsługi"),
          terminal_mode_(start_switch.toUpper() == "C") {
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        layout(Column{
            Row{label("lab_czas", [this] { return clock_; }).font(40, true).width(9), Stretch(),
                label("lab_tytul", "Rejestracja rzeczywistego czasu obsługi").font(20, true), Stretch(),
                schedule_button("A"), schedule_button("B"), schedule_button("C"),
                quiet(button("bt_koniec", "Koniec", [this] { close(); }).visible_when([this] {
                    return !terminal_mode_;
                }))},
            label("lab_info", [this] { return prompt_; })
                .font(26, true)
                .colour([this] { return alarm_ ? alarm_red : prompt_black; })
                .elided(),
            Row{field("pole_read", typed_)
                    .width(8)
                    .shown_width(10)
                    .font(48, true)
                    .visible_when([this] { return !closing_; })
                    .on_enter([this] { take_input(); }),
                Stretch()},
            ui::grow(Row{
                ui::grow(Column{ui::grow(text_box("edit_info", info_, 10), 3), text_box("edit_zlec", notes_, 4)}, 5),
                ui::grow(text_box("edit_rej", registrations_, 14, true), 6), legend()}),
        });
        set_size(1366, 768);
        // The terminal is the workstation's whole screen.
        setWindowState(Qt::WindowMaximized);
        input().installEventFilter(this);
        every(800ms, [this] { tick(); });
    }

    void bring_to_front() {
        bring_forward();
        keep_keyboard();
    }

protected:
    void opened() override {
        clock_ = "Cześć pracy !";
        close_earlier_days(ctx);
        reset_timer_.once(200ms);
        keep_keyboard();
    }

    void escape() override { restart("restart programu..."); }

    /// Keys that reach the form itself, while the field has not got the keyboard.
    void keyPressEvent(QKeyEvent* event) override {
        if (ends_program(*event)) return ui::run_action(this, [this] { screens::quit_program(ctx); }), void();
        Screen::keyPressEvent(event);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &input() || event->type() != QEvent::KeyPress) return Screen::eventFilter(watched, event);
        const auto& key = *static_cast<QKeyEvent*>(event);
        if (ends_program(key)) {
            ui::run_action(this, [this] { screens::quit_program(ctx); });
            return true;
        }
        if (waits_for_key_) {
            // Any key, Esc included, ends the turnover as its minute does, and is spent on that: it reaches no field.
            ui::run_action(this, [this] { restart("reset..."); });
            return true;
        }
        return false;
    }

private:
    /// "*" ends the program at once; the prompt names "-" and Alt+X as the way out.
    static bool ends_program(const QKeyEvent& key) {
        return key.text() == "*" || key.text() == "-" ||
               (key.key() == Qt::Key_X && key.modifiers().testFlag(Qt::AltModifier));
    }

    ui::Item schedule_button(const QString& group) {
        return quiet(button("bt_" + group.toLower(), group,
                            [this, group] { screens::rob_rezerw(this->ctx, this->ctx.today(), group, true); })
                         .small()
                         .enabled_when([this] { return this->ctx.flags().terminal_with_schedules(); }));
    }

    /// Nothing but the field takes the keyboard.
    template <class Control>
    ui::Item quiet(Control& control) {
        control.widget()->setFocusPolicy(Qt::NoFocus);
        return control;
    }

    /// Read from arm's length: big type, and long lines wrap rather than hide beyond the edge. The registrations'
    /// rules of dashes are cut at the edge instead.
    ui::Item text_box(const QString& name, const QString& text, int lines, bool rules = false) {
        ui::Memo& box = memo(name, text).read_only().monospaced().lines(lines).font(18);
        if (rules) {
            box.wrapped_at_blanks();
        } else {
            box.wrapped();
        }
        return quiet(box);
    }

    ui::Item legend() {
        std::vector<Item> lines;
        for (const int code : legend_codes())
            lines.emplace_back(label("lab_" + QString::number(code), legend_line(code)).font(15));
        lines.emplace_back(Stretch());
        return Column(lines);
    }

    QLineEdit& input() const { return *findChild<QLineEdit*>("pole_read"); }

    void keep_keyboard() {
        if (closing_ || !isActiveWindow()) return;
        if (focusWidget() != &input()) focus("pole_read");
    }

    void take_input() {
        const QString scanned = typed_;
        typed_.clear();
        waits_for_key_ = false;
        show_step(enter(ctx, terminal_, scanned, [this](const QString& text) { say_busy(text); }));
    }

    void say_busy(const QString& text) {
        prompt_ = text;
        alarm_ = false;
        refresh();
    }

    void show_step(const Step& step) {
        if (step.box) ui::say(*step.box);
        if (!step.prompt.isEmpty()) {
            prompt_ = step.prompt;
            alarm_ = step.alarm;
        }
        if (step.info) info_ = *step.info;
        if (step.order_box) notes_ = *step.order_box;
        if (step.registrations) registrations_ = *step.registrations;
        if (step.waits_for_key) {
            waits_for_key_ = true;
            key_timer_.once(turnover_shown_for);
        }
        // A step that moves on to the next question cancels a reset that an earlier message left running.
        if (step.reset) {
            reset_timer_.once(*step.reset);
        } else {
            reset_timer_.stop();
        }
    }

    void restart(const QString& text) {
        typed_.clear();
        waits_for_key_ = false;
        key_timer_.stop();
        show_step({.prompt = text, .alarm = true, .reset = after_writing});
    }

    /// What is half typed stays: it is the start of the next card.
    void reset_now() {
        reset_timer_.stop();
        key_timer_.stop();
        waits_for_key_ = false;
        show_step(reset(ctx, terminal_));
        reset_timer_.stop();
        keep_keyboard();
    }

    void tick() {
        const QString now = ctx.now().time_text();
        clock_ = now;
        if (!closing_ && now.startsWith(day_close_minute)) return begin_day_close();
        keep_keyboard();
    }

    void begin_day_close() {
        closing_ = true;
        reset_timer_.stop();
        key_timer_.stop();
        prompt_ = "jednominutowa przerwa techniczna...";
        alarm_ = true;
        close_timer_.once(1s);
    }

    void continue_day_close() {
        if (!day_closed_) {
            prompt_ = "ustawiam status zakończenia przy aktywnych czynnościach...";
            close_day(ctx);
            day_closed_ = true;
            close_timer_.once(2s);
            return;
        }
        screens::quit_program(ctx);
    }

    const bool terminal_mode_;
    Terminal terminal_;
    QString typed_, clock_, prompt_, info_, notes_, registrations_;
    bool alarm_ = false, waits_for_key_ = false, closing_ = false, day_closed_ = false;
    ui::Timer& reset_timer_ = timer([this] { reset_now(); });
    ui::Timer& key_timer_ = timer([this] { restart("reset..."); });
    ui::Timer& close_timer_ = timer([this] { continue_day_close(); });
};

}  // namespace

}  // namespace vuk::worktime

bool vuk::screens::terminal_is_open(const Context& ctx) { return find_screen<worktime::TerminalForm>(ctx) != nullptr; }

void vuk::screens::vuk_c(Context& ctx, const QString& start_switch) {
    open_once<worktime::TerminalForm>(ctx, start_switch).bring_to_front();
}
