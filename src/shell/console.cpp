#include "shell/console.h"

#include <QPlainTextEdit>
#include <QScopeGuard>

#include "screens/common.h"
#include "screens/screen.h"
#include "shell/commands/interpreter.h"

namespace vuk::shell {

namespace {

/// The form of the start menu keeps the lines run in a drop-down list; the small dialog has a plain line instead.
enum class Kind { WithList, Small };

class Console : public Screen {
public:
    Console(Context& ctx, Kind kind)
        : Screen(ctx, kind == Kind::Small ? "comm_line" : "com_line", kind == Kind::Small ? "..." : "Wiersz poleceń") {
        setWindowFlag(Qt::WindowMinimizeButtonHint, false);
        if (kind == Kind::Small) stay_on_top();
        history_box_ = memo("line_old", history_).monospaced().lines(20).read_only().widget();
        layout(Column{
            ui::grow(*history_box_),
            Row{"&Polecenie", line_field(kind), button("bt_run", "&Wykonaj", [this] { execute(); }).primary()},
            Buttons{"Wpisz help, aby zobaczyć listę poleceń.", Stretch{}, cancel_button("Koniec", "bt_end")},
        });
    }

private:
    void opened() override { focus("pole_line"); }

    Item line_field(Kind kind) {
        const auto execute = [this] { this->execute(); };
        if (kind == Kind::Small) {
            return field("pole_line", line_)
                .shown_width(90)
                .on_key(Qt::Key_Return, execute)
                .on_key(Qt::Key_Enter, execute);
        }
        return choice("pole_line", line_)
            .editable()
            .shown_width(90)
            .options_from([this] { return tb_line_; })
            .on_key(Qt::Key_Return, execute)
            .on_key(Qt::Key_Enter, execute);
    }

    /// A line that fails stays in the field, to be mended.
    void execute() {
        if (is_blank(line_)) return;
        write(line_);
        std::optional<ui::WaitNotice> wait;
        const ConsoleHooks hooks{
            .open_attendance = [this] { screens::rej_czas(ctx); },
            .progress = [&](const QString& text) { wait ? wait->set_text(text) : void(wait.emplace(text)); },
        };
        const QString answer = run_command(ctx, line_, hooks);
        if (!answer.isEmpty()) write(answer);
        tb_line_.emplace_back(std::exchange(line_, {}));
        focus("pole_line");
    }

    void write(const QString& text) {
        history_ += "\n" + text;
        refresh();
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
    Console(ctx, Kind::WithList).run();
}

void small_console(Context& ctx) {
    ctx.forget_containers();
    const auto end = qScopeGuard([&] { ctx.forget_containers(); });
    if (!screens::tak_nie(ctx, "Obsługa wiersza polecenia", ctx.settings.installation.phrase_console)) return;
    Console(ctx, Kind::Small).run();
}

}  // namespace vuk::shell
