#include "dealer/forms/imports.h"

#include "dealer/rules/labour_imports.h"
#include "screens/screen.h"
#include "settings/rules/settings_draft.h"

namespace vuk::dealer {

namespace {

class ImportStandardForm : public Screen {
public:
    explicit ImportStandardForm(Context& ctx)
        : Screen(ctx, "stn_imp", "Standard importu danych"), draft_(ctx, &Settings::stat_imp) {
        without_close_box();
        layout(Column{
            Fields{{"Określ format plików wejściowych:", field("pole_std", standard_).width(1).upper()},
                   {"Ścieżka plików źródłowych:", field("pole_pth", folder_).upper().shown_width(80).whole()}},
            Buttons{button("bt_save", "&Zapisz", [this] { save(); }).primary(), cancel_button()},
        });
    }

private:
    /// Only what was changed here is written, so what another workstation saved meanwhile survives.
    void save() {
        standard_ = import_standard(standard_);
        folder_ = folder_.trimmed();
        draft_.save();
        accept();
    }

    settings::SettingsDraft<StatImpSettings> draft_;
    QString& standard_ = draft_.edited.stat_imp;
    QString& folder_ = draft_.edited.stat_pth;
};

/// Runs an import under a bar, and says when it is done.
void run_import(const std::function<void(const ProgressReport&)>& work) {
    {
        ui::Progress progress("Import danych, czekaj...", 100);
        work([&](int percent) { progress.set(percent); });
    }
    ui::say("Dane zostały wczytane...", "Gotowe...", 4s);
}

}  // namespace

void stn_imp(Context& ctx) { ImportStandardForm(ctx).run(); }

QString catalogue_import_caption(const Context& ctx) {
    return ctx.settings.stat_imp.stat_imp == "P" ? "Import Peug." : "Import danych";
}

void import_catalogue(Context& ctx) {
    if (ctx.settings.stat_imp.stat_imp != "P") return stn_imp(ctx);
    const Path folder = ctx.path(ctx.settings.stat_imp.stat_pth);
    run_import([&](const ProgressReport& progress) { import_catalogue_files(ctx, folder, progress); });
}

void import_maker_catalogue(Context& ctx) {
    if (ctx.settings.stat_imp.stat_imp != "M") return stn_imp(ctx);
    const Path folder = ctx.path(ctx.settings.stat_imp.stat_pth);
    run_import([&](const ProgressReport& progress) { import_maker_times(ctx, folder, progress); });
}

}  // namespace vuk::dealer
