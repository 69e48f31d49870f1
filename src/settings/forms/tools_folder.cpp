// The folder of the dealer tools' interface program.
#include "screens/screen.h"
#include "screens/settings.h"
#include "settings/rules/settings_draft.h"

void vuk::screens::wis_pth(Context& ctx) {
    // The draft is declared before the form and so destroyed after it, which keeps valid the
    // reference that the save callback holds to it.
    settings::SettingsDraft draft(ctx, &Settings::wis);
    Screen form(ctx, "wis_pth", "Współpraca z EPC-WIS");
    form.without_close_box();
    const auto save = [&] {
        // Comes before accept(), so a save that throws leaves the form unaccepted.
        draft.save();
        form.accept();
    };
    form.layout(ui::Column{
        "Określ położenie foldera programu EWANAPI.EXE",
        form.field("pole_pth", draft.edited.wis_pth).width(200).shown_width(folder_shown_width).whole(),
        ui::Buttons{form.button("bt_save", "&Zapamiętaj", save).primary(), form.cancel_button()},
    });
    form.set_size(520, 0);
    form.run();
}
