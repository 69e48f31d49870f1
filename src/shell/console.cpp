#include "shell/console.h"

#include <QPlainTextEdit>
#include <QScopeGuard>

#include "screens/common.h"
#include "screens/maly_form.h"
#include "shell/commands/interpreter.h"

namespace vuk::shell {

namespace {

/// The window of the console: the start menu's form, which keeps the lines run in a drop-down list, or the small
/// dialog, which has a plain line instead.
template <class Window>
class Console : public Window {
public:
    Console(Context& ctx, const QString& name, const QString& caption) : Window(ctx, name, caption) {
        this->setWindowFlag(Qt::WindowMinimizeButtonHint, false);
        history_box_ = this->memo("line_old", history_).monospaced().lines(20).read_only().widget();
        this->layout(ui::Column{
            ui::grow(*history_box_),
            ui::Row{"&Polecenie", line_field(), this->button("bt_run", "&Wykonaj", [this] { execute(); }).primary()},
            ui::Buttons{"Wpisz help, aby zobaczyć listę poleceń.", ui::Stretch{},
                        this->cancel_button("Koniec", "bt_end")},
        });
    }

private:
    static constexpr bool small = std::is_same_v<Window, MalyForm>;

    void opened() override { this->focus("pole_line"); }

    ui::Item line_field() {
        const auto execute = [this] { this->execute(); };
        if constexpr (small) {
            return this->field("pole_line", line_)
                .shown_width(90)
                .on_key(Qt::Key_Return, execute)
                .on_key(Qt::Key_Enter, execute);
        } else {
            return this->choice("pole_line", line_)
                .editable()
                .shown_width(90)
                .options_from([this] { return tb_line_; })
                .on_key(Qt::Key_Return, execute)
                .on_key(Qt::Key_Enter, execute);
        }
    }

    /// Every line is run as it stands, an empty one too. A line that fails stays in the field, to be mended.
    void execute() {
        write(line_);
        std::optional<ui::WaitNotice> wait;
        Context& ctx = this->ctx;
        const ConsoleHooks hooks{
            .open_attendance = [&ctx] { screens::rej_czas(ctx); },
            .progress = [&](const QString& text) { wait ? wait->set_text(text) : void(wait.emplace(text)); },
        };
        const QString answer = run_command(ctx, line_, hooks);
        if (!answer.isEmpty()) write(answer);
        tb_line_.emplace_back(std::exchange(line_, {}));
        this->focus("pole_line");
    }

    void write(const QString& text) {
        history_ += "\n" + text;
        this->refresh();
        static_cast<QPlainTextEdit*>(history_box_)->moveCursor(QTextCursor::End);
    }

    QString line_, history_;
    std::vector<ui::Option> tb_line_;
    QWidget* history_box_;
};

}  // namespace

void comm_line(Context& ctx) {
    // The data is let go of before and after, also when the phrase is not given: a command may have moved it.
    ctx.forget_containers();
    const auto end = qScopeGuard([&] { ctx.forget_containers(); });
    if (!screens::tak_nie(ctx, "Obsługa wiersza polecenia", ctx.settings.installation.phrase_console)) return;
    Console<Screen>(ctx, "com_line", "Wiersz poleceń").run();
}

void small_console(Context& ctx) {
    ctx.forget_containers();
    const auto end = qScopeGuard([&] { ctx.forget_containers(); });
    if (!screens::tak_nie(ctx, "Obsługa wiersza polecenia", ctx.settings.installation.phrase_console)) return;
    Console<MalyForm>(ctx, "comm_line", {}).run();
}

}  // namespace vuk::shell
