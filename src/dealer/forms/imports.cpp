#include "dealer/forms/imports.h"

#include "dealer/rules/labour_imports.h"
#include "screens/screen.h"

namespace vuk::dealer {

namespace {

class ImportStandardForm : public Screen {
public:
    explicit ImportStandardForm(Context& ctx)
        : Screen(ctx, "stn_imp", "Standard importu danych"),
          standard_(ctx.settings.stat_imp.stat_imp),
          folder_(ctx.settings.stat_imp.stat_pth) {
        without_close_box();
        layout(Column{
            Fields{{"Określ format plików wejściowych:", field("pole_std", standard_).width(1).upper()},
                   {"Ścieżka plików źródłowych:", field("pole_pth", folder_).upper().shown_width(40)}},
            Buttons{button("bt_save", "&Zapisz", [this] { save(); }).primary(), cancel_button()},
        });
        without_close_box();
    }

private:
    void save() {
        ctx.change_settings(&Settings::stat_imp, [this](StatImpSettings& stored) {
            stored.stat_imp = import_standard(standard_);
            stored.stat_pth = folder_.trimmed();
        });
        accept();
    }

    QString standard_;
    QString folder_;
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
