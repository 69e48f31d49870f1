/*
 * Shows the frame from which the working modes and the maintenance tools are started. Tiles and
 * menu entries both pass through start, which renews the presence lock and the hint about the next
 * step around the chosen action. The modes come from one table, so a tile and its menu entry start
 * the same thing. Closing the frame is refused: it is minimised while another form is open, and
 * otherwise koniec_pracy stores its geometry and ends the program.
 */
#include "shell/start_menu.h"

#include <QLabel>
#include <QScreen>
#include <QStatusTipEvent>

#include "common/tools.h"
#include "lib/presence.h"
#include "lib/program.h"
#include "lib/users.h"
#include "platform/ui/theme.h"
#include "screens/common.h"
#include "screens/mainwin.h"
#include "screens/schedule.h"
#include "screens/screen.h"
#include "shell/artwork.h"
#include "shell/break_watcher.h"
#include "shell/console.h"
#include "shell/launchers.h"
#include "shell/maintenance/check_sys.h"
#include "shell/menu_bar.h"

namespace vuk::shell {

namespace {

// The menu uses prompt and key, the tile uses button and caption, and both show the purpose. start
// is a plain function pointer, so a lambda in the table must not capture anything.
struct WorkingMode {
    const char* prompt;
    char key;
    const char* purpose;
    const char* button;
    const char* caption;
    void (*start)(Context&);
};

// vuk_c and vuk_t have a second, defaulted parameter, which a pointer to a function of one
// argument cannot supply; hence the lambdas. The first element is the primary tile.
constexpr WorkingMode modes[] = {
    {"1 - START - &VUK", 'S', "system obsługi stacji serwisowej", "bt_vuk", "Serwis", main_vuk},
    {"2 - START - VUK_&CZAS", 'C', "rejestrator czasu pracy", "bt_czas", "Czas pracy",
     [](Context& ctx) { vuk_c(ctx); }},
    {"3 - START - &GRAFIK i CRM", 'G', "grafik i relacje z klientami", "bt_grafik", "Grafik i CRM",
     [](Context& ctx) { screens::main_grafik(ctx); }},
    {"4 - START - GRAFIK &KLIENTÓW", 'K', "grafik przyjęć", "bt_tablica", "Grafik klientów",
     [](Context& ctx) { vuk_t(ctx); }},
};

QString name_and_version() { return ap_name + " " + ap_ver; }

/// What a new installation must do before anybody can log in; "" when nothing is left.
QString next_step(const Context& ctx) {
    try {
        if (all_users(ctx).exists()) return {};
        return "Nie ma jeszcze użytkowników. Dopisz pierwszego: Narzędzia pomocnicze → Kody dostępu.";
    } catch (const Failure& failure) {
        // A missing file or a wrong structure means that the database has still to be built. Any
        // other fault is shown in its own words in the place of the hint.
        if (failure.fault != Fault::FileMissing && failure.fault != Fault::Structure) return failure.message();
        return "Zbuduj bazę danych: Narzędzia pomocnicze → Weryfikacja struktury programu → Struktura baz danych.";
    }
}

class StartMenu : public Screen {
public:
    explicit StartMenu(Context& ctx)
        : Screen(ctx, "sys_menu", [this] { return caption(); }), watcher_(ctx), presence_(announce_presence(ctx)) {
        layout(Column{
            heading(),
            ui::grow(Row{start_button(modes[0]).primary(), start_button(modes[1]), start_button(modes[2]),
                         start_button(modes[3])}),
            label("lab_krok", [this] { return next_step_; })
                .colour(ui::colours::amber)
                .bold()
                .wrapped()
                .visible_when([this] { return !next_step_.isEmpty(); }),
            Row{label("lab_status", [this] { return status_line(); }).wrapped().colour(ui::colours::label),
                label("lab_zegar", [this] { return this->ctx.now().time_text(); }).colour(ui::colours::label)},
        });
        // Comes after layout(...), because the bar is attached to the layout that is made there.
        add_menu_bar(*this, {system_menu(), tools_menu(), quit_menu()},
                     [this](const ui::Action& action) { start(action); });
        every(1s, [] {});  // the clock, like every control, is read again after each action
        // The program's frame: grey, and left only through the menu's end of work.
        ui::set_colour(this, QPalette::Window, QColor(192, 192, 192));
        without_close_box();
        restore_geometry();
    }

private:
    QString caption() const {
        const InstallationSettings& firm = ctx.settings.installation;
        // Each line keeps its blank, also when the line itself is empty. The schedule's login leaves the caption
        // alone: it changes when the full program starts.
        if (full_program_ || screens::main_window_is_open(ctx)) {
            return "SYSTEM OBSŁUGI STACJI SERWISOWEJ (" + name_and_version() + ") " + firm.line_adr1.trimmed() + " " +
                   firm.line_adr2.trimmed() + " " + firm.line_adr3.trimmed();
        }
        return "(" + name_and_version() + ")  " + firm.line_adr1.trimmed() + "     " + firm.line_adr2.trimmed() + " " +
               firm.line_adr3.trimmed();
    }

    /// A deep data folder breaks after its separators, so that a path without blanks stays within the line.
    QString status_line() const {
        return message_.isEmpty() ? "Folder danych: " + ui::breakable_path(ctx.data_folder.shown()) : message_;
    }

    Item heading() {
        auto* icon = new QLabel;
        icon->setPixmap(program_icon().pixmap(48));
        return Row{*icon,
                   Column{label("lab_program", ap_name).font(22, true).colour(ui::colours::accent),
                          label("lab_firma", [this] { return ctx.settings.installation.firm_line(); }).wrapped()},
                   label("lab_wersja", ap_ver).colour(ui::colours::label)};
    }

    /// A large button, with the mode's purpose under its name.
    ui::Button& start_button(const WorkingMode& mode) {
        // The two line breaks lift the caption and leave room for the purpose below it. The action
        // keeps a reference to the mode, which therefore has to be an element of the static table
        // and not a temporary.
        ui::Button& tile =
            button(mode.button, QString(mode.caption) + "\n\n", [this, &mode] { start(on_site(mode.start)); });
        tile.font(19, true).widget()->setMinimumSize(196, 120);
        tile.widget()->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        auto* purpose = new QLabel(mode.purpose);
        purpose->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        purpose->setWordWrap(true);
        purpose->setFont(font());
        // The address test picks out the first mode, whose primary tile needs white text; the
        // others take the label colour.
        purpose->setStyleSheet(QString("font: 13px; color: ") + (&mode == modes ? "white" : ui::colours::label.name()));
        auto* inside = new QVBoxLayout(tile.widget());
        // Equal stretches give the purpose the lower half of the tile.
        inside->addStretch(1);
        inside->addWidget(purpose, 1);
        return tile;
    }

    // Binds the window's Context to a plain function, so that modes, tools and games all fit
    // ui::Action. The action refers to this window and must not outlive it.
    ui::Action on_site(void (*work)(Context&)) {
        return [this, work] { work(ctx); };
    }

    MenuEntry system_menu() {
        MenuEntry menu{"&System " + ap_name + " ", 'S', "Rozpoczęcie pracy z programem " + name_and_version()};
        for (const WorkingMode& mode : modes) {
            menu.entries.push_back({mode.prompt, mode.key,
                                    "Uruchomienie programu " + name_and_version() + " (" + mode.purpose + ")",
                                    on_site(mode.start)});
        }
        menu.entries.emplace_back();
        menu.entries.push_back({"&Zakończenie pracy", 'Z',
                                "Wyjście z programu  " + name_and_version() + " - powrót do Windows",
                                on_site(screens::quit_program)});
        return menu;
    }

    MenuEntry tools_menu() {
        // ReindexUnasked is not among the options offered below, so the tools chosen from this
        // menu ask for the administrator.
        const auto tool = [this](int option) { return [this, option] { check_sys(ctx, option); }; };
        // The lists are built from the innermost outwards, since a MenuEntry holds its entries by
        // value.
        const std::vector<MenuEntry> games{
            {"&Biorytmy", 'B', "", on_site(common::game1)},
            {"&Powinowactwa", 'P', "", on_site(common::game2)},
        };
        const std::vector<MenuEntry> hier{
            {"&Pliki indeksowe", 'P', "", tool(Tool::Reindex)},
            {"&Struktura baz danych", 'S', "", tool(Tool::Structure)},
            {"Porządkowanie po &awarii", 'A', "", tool(Tool::AfterCrash)},
            {"&Import danych z  systemu VUK (DOS)", 'I', "", tool(Tool::OldVersionImport)},
            {"Wiersz  pole&cenia", 'C', "", on_site(comm_line)},
            {"&Rozrywka", 'R', "", {}, games},
        };
        const std::vector<MenuEntry> sm_tools{
            {"&Informacje o programie", 'I', "", on_site(common::sys_info)},
            {"&Weryfikacja struktury programu",
             'W',
             "Sprawdzenie wewnętrznej struktury przechowywanych informacji",
             {},
             hier},
            {"&Kody dostępu", 'K', "Wprowadzanie indywidualnych haseł dostępu do programu", on_site(common::sys_kody)},
            {"&Ustaw drukarki", 'D', "Określenie listy wykorzystywanych drukarek", on_site(common::ustaw_druk)},
        };
        return {"&Narzędzia pomocnicze",
                'N',
                "Opcje pomocnicze możliwe do wykonania bez uruchomienia systemu",
                {},
                sm_tools};
    }

    MenuEntry quit_menu() {
        const MenuEntry end{"&Zakończenie pracy programu", 'Z', "", [this] { koniec_pracy(); }};
        return {"&Koniec", 'K', "Koniec pracy - powrót do systemu operacyjnego", {}, {end}};
    }

    void start(const ui::Action& action) {
        close_splash(ctx);
        // Another workstation may have built the database since this one started.
        if (!presence_) presence_ = announce_presence(ctx);
        action();
        // The action may have added the first user, so a standing hint is worked out again. Once
        // it is empty it is not asked for any more, which spares a look at the users after each
        // action. An action that throws leaves the hint as it was.
        if (!next_step_.isEmpty()) next_step_ = next_step(ctx);
    }

    /// SCR.MEM is shared, and may come from a workstation with a larger screen.
    void restore_geometry() {
        // Without a stored file there is no geometry to restore, and the window keeps the size
        // that its layout gave it.
        if (!(ctx.data_folder / ScrSettings::file.name).is_file()) return;
        const ScrSettings& saved = ctx.settings.scr;
        const QRect room = screen()->availableGeometry();
        // Left and top have lower limits, while width and height are taken as stored: a saved left
        // of 5 and top of 40 become 20 and 100.
        const QRect wanted(std::max(saved.scr_l, 20), std::max(saved.scr_t, 100), saved.scr_w, saved.scr_h);
        // The whole rectangle has to fit. In an area 1920 wide that starts at 0, a left of 1000
        // with a width of 1000 would reach 2000, so the saved geometry is ignored rather than cut
        // down.
        if (room.contains(wanted)) setGeometry(wanted);
    }

    void koniec_pracy() {
        // The guard ends the program even when storing the settings throws, so a settings file
        // that cannot be written does not hold the user here.
        const auto end = qScopeGuard([this] { screens::quit_program(ctx); });
        ctx.change_settings(&Settings::scr, [this](ScrSettings& scr) {
            // geometry() leaves out the window's frame, just as setGeometry in restore_geometry
            // expects. With the outer position instead, the window would shift by its title bar
            // from one start to the next.
            scr = {.scr_h = height(), .scr_w = width(), .scr_l = geometry().left(), .scr_t = geometry().top()};
        });
    }

    void opened() override { focus("bt_vuk"); }
    // Escape takes away the splash and leaves the frame standing.
    void escape() override { close_splash(ctx); }

    /// Closing the frame from the desktop must not take a half-typed order in another window with it.
    bool may_close() override {
        close_splash(ctx);
        // Any other ui::Form counts, whether or not something has been typed in it.
        if (ui::find_window<ui::Form>([this](const ui::Form& other) { return &other != this; })) {
            showMinimized();
        } else {
            koniec_pracy();
        }
        // The answer is no even after koniec_pracy: the window goes with the end of the program,
        // not with this closing.
        return false;
    }

    bool event(QEvent* event) override {
        if (event->type() != QEvent::StatusTip) return Screen::event(event);
        // An empty tip, which Qt sends when the highlight leaves an entry, brings the data folder
        // back through status_line.
        message_ = static_cast<QStatusTipEvent*>(event)->tip();
        refresh();
        // Reported as handled, so the tip goes no further; other events have been passed to Screen
        // above.
        return true;
    }

public:
    /// From the full program's login on, also when its tables then fail to open.
    void caption_for_the_full_program() {
        full_program_ = true;
        refresh();
    }

private:
    bool full_program_ = false;
    BreakWatcher watcher_;
    // Held for as long as the menu lives. Null when presence could not be announced, for example
    // before the database was built.
    std::unique_ptr<db::Lock> presence_;
    QString next_step_ = next_step(ctx);
    /// Of the highlighted menu entry.
    QString message_;
};

}  // namespace

void open_start_menu(Context& ctx) { ui::show_modeless(std::make_unique<StartMenu>(ctx)); }

void caption_for_the_full_program() {
    // The class is local to this file, so launchers can reach the window only through this
    // function. It is found by its object name and the cast confirms its type; with no start menu
    // open the pointer is null and nothing happens.
    if (auto* frame = dynamic_cast<StartMenu*>(
            ui::find_window<ui::Form>([](const ui::Form& form) { return form.objectName() == "sys_menu"; }))) {
        frame->caption_for_the_full_program();
    }
}

}  // namespace vuk::shell
