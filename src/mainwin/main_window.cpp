// The main window: the six pages, the buttons that lead to the other windows, and the status line.
#include <QApplication>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>

#include "exchange/rules/handover_requests.h"
#include "lib/codes.h"
#include "lib/station_block.h"
#include "mainwin/page_frame.h"
#include "mainwin/picture_bundle.h"
#include "mainwin/status.h"
#include "platform/ui/tints.h"
#include "screens/common.h"
#include "screens/crm.h"
#include "screens/dealer.h"
#include "screens/documents.h"
#include "screens/exchange.h"
#include "screens/hox.h"
#include "screens/jaq.h"
#include "screens/mainwin.h"
#include "screens/orders.h"
#include "screens/registers.h"
#include "screens/schedule.h"
#include "screens/vehicles.h"
#include "screens/worktime.h"

namespace vuk::mainwin {

namespace {

constexpr QColor blocked_grey{200, 200, 200};
constexpr int seconds_between_counts = 60;

class DictionariesPage : public PageFrame {
public:
    // The buttons' functions say `this->ctx` because a plain `ctx` here would be the constructor's
    // parameter, which they do not capture.
    explicit DictionariesPage(Context& ctx) : PageFrame(ctx, "slowniki") {
        const Item tabs = frame(
            "pg_slow", {{"pg_oper", pl_de("Katalog operacji", "Operationenkatalog"), screens::operations_page},
                        {"pg_oper_mb", pl_de("Operacje MB", "Operationen MB"), screens::labour_times_page},
                        {"pg_pakiety", pl_de("Operacje pakietowe", "Paketoperationen"), screens::packages_page},
                        {"pg_pracownicy", pl_de("Katalog pracowników", "Arbeiterkatalog"), screens::employees_page},
                        {"pg_akcje", pl_de("Akcje serwisowe", "Kundenserviceaktionen"), screens::campaigns_page}});
        // In the corner of the frame it takes no height from the pages.
        QWidget* fiscal_events = button("bt_fisk", "Dodat.zdarz.fiskalne", [this] { screens::fisk_dod(this->ctx); })
                                     .small()
                                     .enabled_when([this] { return this->ctx.user.has(Right::Dispatcher); })
                                     .visible_when([this] { return !this->ctx.is_german(); })
                                     .widget();
        // The cast is unchecked, so it holds only as long as frame() gives a QTabWidget. The tab
        // widget takes the button over as its child.
        static_cast<QTabWidget*>(tabs.widget)->setCornerWidget(fiscal_events);
        layout(tabs);
    }

    // Sheet::make is a plain function pointer, so a page that is itself a frame needs this static
    // function to serve as a sheet.
    static std::unique_ptr<MainPage> make(Context& ctx) { return std::make_unique<DictionariesPage>(ctx); }
};

// Labels and buttons read the members below through functions, so a change shows once the window
// is refreshed. The event filter decides when the showroom requests are counted again and when the
// page in front has to read its data again.
class MainWindow : public Screen {
public:
    explicit MainWindow(Context& ctx) : Screen(ctx, "main", [&ctx] { return window_caption(ctx); }) {
        set_up_pages();
        layout(Column{tool_bar(), pages_, status_line()});
        const QSize room = screen()->availableSize();
        // Nine tenths of the free screen, but at least 1350 by 700: a width of 1920 gives 1728,
        // while 1366 would give 1229 and so becomes 1350.
        set_size(std::max(1350, room.width() * 9 / 10), std::max(700, room.height() * 9 / 10));
        every(15s, [this] { clock_ = clock_text(this->ctx.now()); });
    }
    // Covers a window that is destroyed without closed(). Removing a filter that is already gone
    // does nothing.
    ~MainWindow() override { qApp->removeEventFilter(this); }

private:
    // Quietly leaves the request button disabled when the count fails; WithMessages also tells the
    // user why, by a Refusal.
    enum class Count { Quietly, WithMessages };

    /// Small letters tell the initiated that the archive leaves the internal documents out.
    QString archive_caption() const {
        const QString caption = ctx.pl_de("Archiwum faktur", "Archiv der Rechnungen");
        return ctx.flags().hide_internal_orders() ? caption.toLower() : caption;
    }

    // Pages reach this window only through these callbacks. Page6 is a frame too, so a call from
    // one of its pages climbs through it to `pages_` and then here.
    void set_up_pages() {
        // Read once, when the window is built, so a changed setting shows in the first tab's
        // caption only after the window is opened anew.
        const bool machines = is_yes(ctx.settings.std_.std_masz);
        pages_.recount_showroom_requests = [this] { count_requests(Count::Quietly); };
        pages_.log_out = [this] { log_out(); };
        // page() makes the vehicles page if the user has not been there yet, but does not bring it
        // to the front; turn_to_vehicles does that.
        pages_.point_at_vehicle = [this](int vehicle) { screens::point_at_vehicle(pages_.page("Page1"), vehicle); };
        pages_.turn_to_vehicles = [this] { show_page("Page1"); };
        pages_.reread_status = [this] { status_ = read_status_line(ctx); };
        // The `true` of Page1 keeps the other tabs out of reach while a vehicle is being edited.
        // Page4 has a function as its caption because the archive's caption depends on a flag.
        pages_.layout(pages_.frame(
            "pg_vuk", {{"Page1", pl_de(machines ? "Urządzenia" : "Pojazdy", "Fahrzeuge"), screens::vehicles_page, true},
                       {"Page2", pl_de("Klienci", "Kunden"), screens::clients_page},
                       {"Page3", pl_de("Zlecenia bieżące", "aktuelle Bestellungen"), screens::board_page},
                       {"Page4", [this] { return archive_caption(); }, screens::archive_page},
                       {"Page5", pl_de("Magazyn", "Lagerstand"), screens::store_page},
                       {"Page6", pl_de("Słowniki", "Nachschlagewerke"), DictionariesPage::make}}));
    }

    // The bt_zs button can be used only while `requests_` holds a count, so a failed count
    // disables it until a later one succeeds.
    Item tool_bar() {
        return Row{
            button("bt_grf", pl_de("grafik", "Grafik"), [this] { screens::main_grafik(ctx); }).cancels(),
            button("bt_mgrf", pl_de("mój grafik na dziś", "häutiger Verlauf"), [this] { open_agenda(); }).cancels(),
            button("Command1", pl_de("zadanie / reklamacja", "Aufgabe, Reklamation"),
                   [this] { screens::crm_new(ctx, ClientCode::None); })
                .cancels(),
            button(
                "bt_zs", [this] { return requests_caption(); }, [this] { screens::zam_sa(ctx); })
                .cancels()
                .enabled_when([this] { return requests_.has_value(); })
                .background([this] { return requests_colour(); }),
            button("Command2", "TEST S-BOX", [this] { screens::gox_test(ctx); }).cancels().visible_when([this] {
                return ctx.settings.installation.offers_responder();
            }),
            Stretch{},
            "Użytkownik",
            label("lab_nazwisko", [this] { return ctx.user.full_name(); }).bold().colour([this] {
                return ctx.user.has(Right::Administrator) ? ui::colours::red : ui::colours::text;
            }),
            button("bt_log", pl_de("Wyloguj użytkownika", "User logaut, auslogen"), [this] { log_out(); }).cancels(),
            button("bt_end", pl_de("KONIEC PRACY", "Ende der Arbeit"), [this] { end_work(); })
                .cancels()
                .on_right_click([this] { toggle_deleted_documents(); }),
        };
    }

    Item status_line() {
        // `read` keeps a reference to the text, not a copy, so that the label follows `status_`
        // when it is read again. Pass only members that live as long as the window; a temporary
        // would leave the label with a dangling reference.
        const auto status = [this](const char* name, const QString& text) -> ui::Label& {
            const auto read = [&text] { return text; };
            return label(name, read).font(11).colour(ui::colours::label).tooltip(read);
        };
        // A double or right click on the clock counts at once, without the minute's wait, and
        // explains a failure.
        const auto recount = [this] { count_requests(Count::WithMessages); };
        // A folder's path breaks after its separators onto another line rather than being cut.
        const auto path_status = [this](const char* name, const QString& text) -> ui::Label& {
            const auto read = [&text] { return ui::breakable_path(text); };
            ui::Label& shown = label(name, read).font(11).colour(ui::colours::label).tooltip([&text] { return text; });
            return shown.wrapped();
        };
        const Row line{
            path_status("lab_fold", status_.folder),
            status("lab_fisk", status_.fiscal_printer),
            path_status("lab_inne", status_.oil_dispensers),
            status("lab_grad", status_.scanner_log),
            label("lab_czas", [this] { return clock_; })
                .font(12, true)
                .on_double_click(recount)
                .on_right_click(recount),
        };
        line.layout->setSpacing(18);
        return line;
    }

    void opened() override {
        log_work(ctx, WorkEvent::Opened, ctx.user.has_user);
        // The filter sits on the application, not on this window, because it must also see when
        // other windows are activated and the keys and clicks that go to child widgets.
        qApp->installEventFilter(this);
        read_surroundings();
        pages_.activated();
        // The exchange clears the flag, so the user's tasks and the check of the outlines come
        // once in a run of the program, not each time this window opens. Anything needed at every
        // opening belongs above this line.
        if (!std::exchange(ctx.first_start, false)) return;
        if (ctx.user.has_prac != 0) ui::run_action(this, [this] { screens::zadania(ctx, ctx.user.has_prac); });
        check_outlines(ctx);
    }

    void closed() override {
        qApp->removeEventFilter(this);
        // Whoever is logged in at that moment: after a cancelled login, nobody.
        log_work(ctx, WorkEvent::Closed, ctx.user.logged_in ? ctx.user.has_user : QString());
        pages_.left();
    }

    /// Esc belongs to the pages; it never ends the day's work.
    void escape() override {}

    // It only watches: the result is always false, so every event goes on to its receiver.
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type == QEvent::WindowActivate) {
            // Put off until the activation has been dealt with, since came_to_front() asks which
            // window is active. With `this` as context the call is dropped if the window is
            // destroyed first.
            if (watched == this) QTimer::singleShot(0, this, [this] { came_to_front(); });
            const auto others = ui::modeless_windows();
            // The flag stays set until the main window next comes to the front, however many
            // windows were visited in between.
            if (watched != this && std::ranges::find(others, watched) != others.end()) worked_elsewhere_ = true;
        } else if ((type == QEvent::KeyPress || type == QEvent::MouseButtonPress) && watched->isWidgetType() &&
                   static_cast<QWidget*>(watched)->window() == this &&
                   ctx.now() - last_check_ > seconds_between_counts) {
            // Counting hangs on the user's keys and clicks, not on a timer, so an idle station
            // does not count. After a count at 10:00:00 a click at 10:01:00 does nothing, and one
            // at 10:01:01 counts again.
            ui::guarded([this] {
                count_requests(Count::Quietly);
                refresh();
            });
        }
        return false;
    }

    /// Only work in another of our own windows can have changed what the page shows.
    void came_to_front() {
        // The call was deferred, so the window may have closed or lost the front since, or a wait
        // notice may be up.
        if (is_closed() || QApplication::activeWindow() != this || ui::WaitNotice::any_shown()) return;
        ui::guarded([this] {
            read_surroundings();
            refresh();
        });
        // The status line and the count are read at each return to the front, but the page only
        // when the flag was set; the exchange clears it for the next time.
        if (std::exchange(worked_elsewhere_, false)) ui::run_action(this, [this] { pages_.catch_up(); });
    }

    void read_surroundings() {
        status_ = read_status_line(ctx);
        if (any_station_blocked(ctx)) ui::set_colour(this, QPalette::Window, blocked_grey);
        count_requests(Count::Quietly);
    }

    void count_requests(Count how) {
        // The time is noted before the attempt, so a failed count also waits its minute instead of
        // being repeated at every key press. The old count is dropped first too, so no outdated
        // number stays on the button.
        last_check_ = ctx.now();
        requests_.reset();
        try {
            requests_ = exchange::count_handover_requests(ctx, ctx.akt_ser);
        } catch (const Failure&) {
            if (how == Count::WithMessages) throw Refusal("Nie mogę otworzyć zamówień JAQ, spróbuj ponownie...");
        }
        // Reached without a Failure: an empty result means that there is no access to the
        // requests, which is not the same as a count of zero.
        if (!requests_ && how == Count::WithMessages) throw Refusal("Brak dostępu do systemu JAQ...");
    }

    // False both without a count and when none is filed. With 0 filed and 3 with an order, the
    // button keeps its usual caption and colour.
    bool requests_wait() const { return requests_ && requests_->filed > 0; }

    QString requests_caption() const {
        if (!requests_wait()) return ctx.pl_de("zamówienia-salon", "Salonbestellungen");
        // The first number is the sum: 3 filed and 2 with an order show as "5 / 3".
        return "zam.salon - " + str(requests_->filed + requests_->with_order) + " / " + str(requests_->filed);
    }

    QColor requests_colour() const {
        if (!requests_wait()) return ui::colours::usual;
        // Red as soon as one request has an order, green when there are only filed ones.
        return ui::tint::soften(requests_->with_order > 0 ? Qt::red : Qt::green);
    }

    void open_agenda() {
        if (ctx.user.has_prac == 0) {
            throw Refusal(
                "Nie masz przypisanego kodu pracownika do swojego loginu - poproś administratora, by to uzupełnił...",
                "Opcja niedostępna...", 5s);
        }
        screens::crm_old(ctx, ctx.today(), ctx.user.has_prac);
    }

    void log_out() {
        // A cancelled login closes the main window, since there is no user to go on with.
        if (!screens::get_user(ctx)) return accept();
        ctx.glob_mag = 0;  // the store may not be among the new user's
        // All pages that exist hear of the new user before the one in front is activated, so that
        // it does not start with the former user's state.
        pages_.user_changed();
        pages_.activated();
    }

    void end_work() {
        // The window is closed before the program is told to quit.
        accept();
        screens::quit_program(ctx);
    }

    void toggle_deleted_documents() {
        // Without the right a right click does nothing and gives no message. The archive page is
        // made here if it has not been shown yet.
        if (ctx.user.has(Right::Administrator)) pages_.page("Page4").toggle_deleted_documents();
    }

    PageFrame pages_{ctx};
    // Shown until the timer first sets the time, 15 seconds after the window is built.
    QString clock_ = opening_clock_text(ctx.today());
    StatusLine status_;
    std::optional<exchange::RequestCounts> requests_;
    DateTime last_check_;
    bool worked_elsewhere_ = false;
};

}  // namespace

}  // namespace vuk::mainwin

void vuk::screens::main_window(Context& ctx) { open_once<mainwin::MainWindow>(ctx); }

bool vuk::screens::main_window_is_open(const Context& ctx) { return find_screen<mainwin::MainWindow>(ctx) != nullptr; }
