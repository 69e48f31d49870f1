// The prompts that guard what must not be done by accident, and the smallest common steps.
#include "lib/login.h"
#include "platform/ui/ending.h"
#include "screens/common.h"
#include "screens/screen.h"

namespace vuk::screens {

bool tak_nie(Context& ctx, const QString& caption, const QString& phrase) {
    QString typed;
    Screen form(ctx, "tak_nie", caption);
    const auto confirm = [&] {
        if (typed.startsWith(phrase, Qt::CaseInsensitive)) form.accept();
    };
    form.layout(ui::Column{
        "Jeśli chcesz to zrobić to musisz wpisać poniżej (bez błędów) specjalne hasło...",
        form.field("pole_haslo", typed).password().stretch().on_enter(confirm),
        ui::Buttons{form.button("bt_ok", "&Gotowe", confirm).primary(), form.cancel_button()},
    });
    return form.run();
}

bool has_og(Context& ctx) {
    QString typed;
    Screen form(ctx, "has_og", "Logowanie");
    form.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    const auto done = [&] { form.accept(); };
    form.layout(ui::Column{
        ui::Group{ui::Row{"Identyfikator administratora",
                          form.field("pole_ident", typed).width(4).upper().password().on_leave(done)}},
        ui::Buttons{form.button("bt_ok", "&Zatwierdź", done).primary(), form.cancel_button()},
    });
    return form.run() && is_general_password(ctx, typed);
}

void blokada() { ui::say("Wciśnij ENTER ...", "OPCJA CHWILOWO NIEDOSTĘPNA !!!", 5s); }

void quit_program(Context&) { ui::end_program(); }

}  // namespace vuk::screens
