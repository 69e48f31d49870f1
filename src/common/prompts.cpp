// The prompts that guard what must not be done by accident, and the smallest common steps.
#include "lib/login.h"
#include "platform/ui/ending.h"
#include "screens/common.h"
#include "screens/maly_form.h"

namespace vuk::screens {

bool tak_nie(Context& ctx, const QString& caption, const QString& phrase) {
    QString typed;
    MalyForm form(ctx, "tak_nie", caption);
    const auto confirm = [&] {
        // The typed text has to begin with `phrase`, in capitals or not: for "tak", both "TAK" and
        // "taki" pass, while "ta" does nothing and the form stays. `phrase` must not be empty, as
        // every text begins with an empty one.
        if (typed.startsWith(phrase, Qt::CaseInsensitive)) form.accept();
    };
    form.layout(ui::Column{
        "Jeśli chcesz to zrobić to musisz wpisać poniżej (bez błędów) specjalne hasło...",
        form.field("pole_haslo", typed).password(u'*').stretch().on_enter(confirm),
        ui::Buttons{form.button("bt_ok", "&Gotowe", confirm).primary(), form.cancel_button()},
    });
    return form.run();
}

bool has_og(Context& ctx) {
    QString typed;
    Screen form(ctx, "has_og", "Logowanie");
    form.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // Accepts without looking at the text. Leaving the field ends the form just as the button
    // does, and the password is checked after run().
    const auto done = [&] { form.accept(); };
    form.layout(ui::Column{
        ui::Group{ui::Row{"Identyfikator administratora",
                          form.field("pole_ident", typed).width(4).upper().password(u'*').on_leave(done)}},
        ui::Buttons{form.button("bt_ok", "&Zatwierdź", done).primary(), form.cancel_button()},
    });
    // A cancelled form gives false without checking the password, so the caller cannot tell it
    // from a wrong one.
    return form.run() && is_general_password(ctx, typed);
}

void short_info(Context& ctx, const QString& text) {
    QString shown = text;
    MalyForm form(ctx, "short_info");
    const auto close = [&] { form.accept(); };
    // A long message wraps onto more lines rather than running past the box.
    form.layout(ui::Column{form.memo("pole_info", shown).read_only().wrapped().taller_for_its_text(6)});
    form.shortcut(Qt::Key_Return, close);
    form.shortcut(Qt::Key_Enter, close);
    // Closes the box after six seconds if neither key was pressed. The result of run() is ignored,
    // so it makes no difference which came first.
    form.timer(close).once(6s);
    form.set_size(440, 70);
    form.run();
}

void hist_zam(Context& ctx, const QString& caption, const std::vector<QStringList>& rows, const QStringList& columns) {
    MalyForm form(ctx, "hist_zam", caption);
    ui::Grid<QStringList> list("Grid1");
    for (int at = 0; at < columns.size(); ++at) {
        // `at` is copied, since it changes with the loop. QStringList::value() gives an empty text
        // for a row shorter than the columns, where an index would be out of range.
        auto& column = list.column(columns[at], [at](const QStringList& row) { return row.value(at); });
        // The last column takes what the others leave, as a description usually stands there; none cuts its text.
        column.whole();
        if (at == columns.size() - 1) column.stretch();
    }
    list.set_rows(rows);
    form.layout(ui::Column{list, ui::Buttons{form.cancel_button("Zamknij")}});
    form.set_size(520, 360);
    form.run();
}

void blokada() { ui::say("Wciśnij ENTER ...", "OPCJA CHWILOWO NIEDOSTĘPNA !!!", 5s); }

void quit_program(Context&) { ui::end_program(); }

void bldbf(Context& ctx, const QString& file_name) {
    // The message must come first, because quit_program() ends the program.
    ui::say("Wciśnij ENTER a potem uruchom program ponownie...", "BRAK DOSTĘPU DO PLIKU: " + file_name);
    quit_program(ctx);
}

}  // namespace vuk::screens
