// The dictionaries' pages "Operacje MB" and "Operacje pakietowe": the maker's labour-time catalogue and service
// packages, as imported.
#include <QScopeGuard>

#include "dealer/forms/imports.h"
#include "dealer/rules/labour_imports.h"
#include "platform/ui/tints.h"
#include "schema/vuk/baumust.h"
#include "schema/vuk/pakiety.h"
#include "schema/vuk/r_zeit.h"
#include "schema/vuk/std_text.h"
#include "screens/common.h"
#include "screens/dealer.h"
#include "screens/main_page.h"

namespace vuk::dealer {

namespace {

const QColor imported_grey{225, 225, 225};

/// The imported tables are shown on grey, their rows too.
template <class Row>
void on_grey(ui::Grid<Row>& grid) {
    grid.setStyleSheet(QString("background: %1").arg(imported_grey.name()));
    grid.colour([](const Row&) { return imported_grey; });
}

class LabourTimesPage : public MainPage {
public:
    explicit LabourTimesPage(Context& ctx) : MainPage(ctx, "operacje_mb") {
        show_every_field(models_);
        show_every_field(texts_);
        show_every_field(times_);
        on_grey(models_);
        on_grey(texts_);
        on_grey(times_);
        layout(Column{
            // The times hold many rows for each model and text: they get the larger share of the height.
            grow(Row{grow(Group{"Baumuster", models_}), grow(Group{"Standartext", texts_})}),
            grow(Group{"Richtzeiten", times_}, 2),
            Row{"Dane pobierz z:",
                field("pole_import", [this] { return this->ctx.settings.stat_imp.stat_pth; }).stretch(),
                button("bt_import", "Start importu", [this] { start_import(); }).on_right_click([this] {
                    choose_standard();
                })},
        });
    }

    void activated() override {
        models_.set_query(ctx.table<Baumust>().order_by(Baumust::by::baumust));
        texts_.set_query(ctx.table<StdText>().order_by(StdText::by::std_text));
        times_.set_query(ctx.table<RZeit>().order_by(RZeit::by::r_zeit));
    }

private:
    /// However the import stops, the lists show the tables as they now are.
    void start_import() {
        const auto shown_again = qScopeGuard([this] { activated(); });
        import_maker_catalogue(ctx);
    }

    void choose_standard() {
        ctx.user.require(Right::Dispatcher, "Wymagane uprawnienia 'D'-dyspozytor...");
        stn_imp(ctx);
    }

    ui::Grid<Baumust> models_{"Grid1"};
    ui::Grid<StdText> texts_{"Grid2"};
    ui::Grid<RZeit> times_{"Grid3"};
};

class PackagesPage : public MainPage {
public:
    explicit PackagesPage(Context& ctx) : MainPage(ctx, "operacje_pakietowe"), folder_(ctx.settings.std_.std_paki_pth) {
        list_.column("Pakiet", &Pakiety::pakiet);
        list_.column("WMC", &Pakiety::wmc);
        list_.column("Baum.1", &Pakiety::baum_od);
        list_.column("Baum.2", &Pakiety::baum_do);
        list_.column("Kod", &Pakiety::operacja);
        list_.column("Opis", &Pakiety::opis).stretch();
        list_.column("Fl.", &Pakiety::flaga).centred();
        list_.column("Kod", &Pakiety::kod_bis);
        list_.column("Ilość", &Pakiety::ilosc).decimals(3);
        list_.column("Typ", &Pakiety::typ_rek).centred();
        list_.column("Cena", &Pakiety::cena).decimals(2);
        on_grey(list_);
        layout(Column{
            list_,
            Row{"Pobierz dane z:", field("pole_pth", folder_).width(250).stretch(),
                button("bt_import", "Start importu", [this] { start_import(); })},
        });
    }

    /// Every row, the package's own and each of its labour and parts rows.
    void activated() override { list_.set_query(ctx.table<Pakiety>().order_by(Pakiety::by::pakiet1)); }

private:
    void start_import() {
        if (!ctx.user.has(Right::Administrator))
            throw Refusal("Wymagane uprawnienia A-administrator...", "Nic z tego...", 4s);
        const Path folder = ctx.path(folder_.trimmed());
        if (!(folder / "mbpak.txt").is_file())
            throw Refusal("W podanej lokalizacji nie ma pliku pakietów...", "Nic z tego...", 4s);
        if (!ui::ask("Wczytać nową listę pakietów?", "WYMAGANY WYŁĄCZNY DOSTĘP")) return;
        ctx.change_settings(&Settings::std_, [this](StdSettings& stored) { stored.std_paki_pth = folder_.trimmed(); });
        // While it works, the folder's field says so and then names the package being read.
        int packages = 0;
        try {
            ui::Progress progress("", 100);
            show_in_folder_field("c z e k a j...");
            packages = import_packages(ctx, folder, [&](int percent, const QString& package) {
                progress.set(percent);
                show_in_folder_field(package);
            });
        } catch (...) {
            folder_ = ctx.settings.std_.std_paki_pth;
            throw;
        }
        folder_ = ctx.settings.std_.std_paki_pth;
        activated();
        ui::say("Pakiety zostały wczytane - uruchom program ponownie...", "Ilość: " + str(packages), 4s);
        screens::quit_program(ctx);  // every workstation reads the new packages from its next start
    }

    void show_in_folder_field(const QString& text) {
        if (folder_ == text) return;
        folder_ = text;
        refresh();
        if (auto* shown = findChild<QWidget*>("pole_pth")) shown->repaint();
    }

    ui::Grid<Pakiety> list_{"Grid1"};
    QString folder_;
};

}  // namespace

}  // namespace vuk::dealer

std::unique_ptr<vuk::MainPage> vuk::screens::labour_times_page(Context& ctx) {
    return std::make_unique<dealer::LabourTimesPage>(ctx);
}

std::unique_ptr<vuk::MainPage> vuk::screens::packages_page(Context& ctx) {
    return std::make_unique<dealer::PackagesPage>(ctx);
}
