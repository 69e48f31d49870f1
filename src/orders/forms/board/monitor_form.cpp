// The monitor: the open orders of all stations by their stay, their handling time or their deadline.
#include <QAbstractButton>
#include <QGridLayout>
#include <QScopeGuard>
#include <QStyle>

#include "lib/dates.h"
#include "orders/forms/board/board_colours.h"
#include "orders/forms/board/board_forms.h"
#include "orders/rules/board/monitor.h"
#include "platform/base/text.h"
#include "platform/os/desktop.h"
#include "screens/screen.h"
#include "screens/settings.h"

namespace vuk::orders::board {

namespace {

using List = ui::Grid<Zlecenia>;

constexpr int shortest_period = 1;
constexpr int longest_period = 10;

/// A moment not reached yet shows the blanks between the dots, "  .  .  ", as every empty date of these lists does.
void add_day(List& list, const QString& caption, Date Zlecenia::*day) {
    list.column(caption, [day](const Zlecenia& order) { return sdat(order.*day); });
}

void add_moment(List& list, const QString& caption, Date Zlecenia::*day, QString Zlecenia::*hour) {
    add_day(list, caption, day);
    list.column("Godz.", hour);
}

/// In five characters: a stay of a thousand hours or more loses its tenths.
QString hours_text(Decimal hours) {
    constexpr int width = 5;
    const QString tenths = hours.text(1);
    return tenths.size() <= width ? tenths : hours.round().text(0);
}

void set_columns(List& list, bool deadlines) {
    list.clear_columns();
    list.column("Zlecenie", &Zlecenia::zlecenie).bold();
    add_day(list, "Data", &Zlecenia::data);
    list.column("Typ/Czas", [deadlines](const Zlecenia& order) {
        return order.typ_zlec + " " + (deadlines ? str(order.czas_tmp) : hours_text(order.czas));
    });
    add_moment(list, "Przyjęto", &Zlecenia::data_przyj, &Zlecenia::godz_przyj);
    if (deadlines) {
        add_moment(list, "Termin", &Zlecenia::termin, &Zlecenia::termin_g);
    } else {
        add_moment(list, "Start", &Zlecenia::data_start, &Zlecenia::godz_start);
        add_moment(list, "Stop", &Zlecenia::data_stop, &Zlecenia::godz_stop);
    }
    list.column("Doradca", &Zlecenia::mechanik);
}

class MonitorForm : public Screen {
public:
    explicit MonitorForm(Context& ctx) : Screen(ctx, "monit", [this] { return title(); }) {
        layout(Column{table(), tool_bar()});
        setAutoFillBackground(true);
        set_size(1350, 700);
        setWindowState(Qt::WindowMaximized);
        enter(MonitorMode::Stay);
    }

    /// Another press of the board's button only takes the user to "Koniec".
    void come_forward() {
        bring_forward();
        focus("bt_end");
    }

private:
    void opened() override { focus("bt_zkr"); }

    bool deadlines() const { return mode_ == MonitorMode::Deadlines; }

    QString title() const {
        if (deadlines()) return "TERMINY WYDANIA POJAZDU (w dniu dzisiejszym: " + entered_.text() + ")";
        if (mode_ == MonitorMode::Service)
            return "Struktura czasu obsługi (od momentu rozpoczęcia obsługi do ewentualnego zakończenia)";
        // Until its clock first ticks, a second after the mode is entered, the stay's title reads "do teraz".
        if (!clock_ticked_) return "Struktura czasu pobytu (od momentu otwarcia zlecenia do teraz)";
        return "Struktura czasu pobytu (od momentu otwarcia zlecenia do " + ctx.today().text() + " " +
               ctx.now().hhmm() + ")";
    }

    bool has_orders(int station) const {
        return std::ranges::any_of(table_, [station](const auto& band) { return !band[station].orders.empty(); });
    }

    ui::Predicate in_use(int station) const {
        return [this, station] { return !is_blank(ctx.settings.vuk.vuk_n[station]) || has_orders(station); };
    }

    Item table() {
        auto* grid = new QGridLayout;
        grid->setSpacing(4);
        for (int band = 1; band <= band_count; ++band) {
            grid->addWidget(band_heading(band).to_widget(), band, 0);
            grid->setRowStretch(band, 1);
        }
        for (int station = 1; station <= last_station; ++station) {
            const auto name = [this, station] { return ctx.settings.vuk.vuk_n[station]; };
            ui::Label& heading = label("ls" + str(station), name).bold().elided().visible_when(in_use(station));
            grid->addWidget(heading.widget(), 0, station);
            for (int band = 1; band <= band_count; ++band) grid->addWidget(cell(band, station), band, station);
        }
        grid_ = grid;
        Item whole;
        whole.layout = grid;
        return ui::grow(whole);
    }

    Item band_heading(int band) {
        if (band == band_count) {
            const auto beyond = [this] { return ">" + str(limits_.values.back()) + (deadlines() ? " min" : " h"); };
            return Column{Stretch(), label("lsp", beyond).bold(), Stretch()};
        }
        const int index = band - 1;
        const auto set = [this, index](int value) {
            limits_.set(index, value);
            refresh_.once(2s);
        };
        // A limit is taken whole, so that the first digit of "30" does not push the next limits about.
        return Column{
            Stretch(),
            Row{label("Label" + str(band), "<"), spinner("sp" + str(band), limits_.values[index], set)
                                                     .range(0, BandLimits::highest)
                                                     .step(2)
                                                     .set_on_leave()},
            label("lt" + str(band), [this] { return QString(deadlines() ? "min." : "godz."); }).centred(),
            colour_mark(band),
            Stretch(),
        };
    }

    /// The colour of the band's rows in the deadlines, on a rounded mark.
    Item colour_mark(int band) {
        ui::Label& mark = label("sh" + str(band), "").visible_when([this] { return deadlines(); });
        mark.widget()->setStyleSheet("QLabel { background: " + band_colour(band).name() + "; border-radius: 7px; }");
        return mark;
    }

    QWidget* cell(int band, int station) {
        const QString name = str(band) + "_" + str(station);
        const MonitorCell& content = table_[band][station];
        List& list = *(lists_[band][station] = std::make_unique<List>("g" + name));
        list.empty_text("");
        list.min_rows(1);
        list.colour([this](const Zlecenia& order) {
            return deadlines() ? band_colour(colour_band(ctx, order)) : handling_colour(order);
        });
        list.exact_colours();
        list.on_activate([=, this] { drill_down(band, station); });
        const auto flashing = [this, band, station] { return hidden_[band][station]; };
        // The last band never gives way, and has no "!" behind its lists.
        constexpr int first_mark = 4;
        const QString mark = "Label" + str(first_mark + (band - 1) * last_station + station - 1);
        const Column column{
            box(list).visible_when([flashing] { return !flashing(); }),
            band == band_count
                ? Item()
                : ui::grow(label(mark, "!").font(56, true).centred().colour(ui::colours::red).visible_when(flashing)),
            Row{label("p" + name, [&content] { return content.paid_caption(); }).bold().width(6),
                label("c" + name, [&content] { return content.warranty_caption(); }).bold()},
        };
        column.layout->setSpacing(1);
        QWidget* widget = box(column).visible_when(in_use(station)).widget();
        // The table shares out the room, whatever a cell holds.
        widget->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        return widget;
    }

    Item tool_bar() {
        const auto foreman = [this](int place) -> Item {
            // The foreman's number, right-aligned in six characters.
            const auto code = [this, place] { return str(ctx.settings.mst.mst_[place], 6); };
            return button("bt_" + str(place), code, [=, this] { choose_foreman(place); })
                .background([=, this] { return foreman_ == place ? foreman_chosen : foreman_neutral; })
                .exact_colours();
        };
        return Buttons{
            button("bt_zkr", "&zakres", [this] { next_mode(); }).primary(),
            "Mistrz",
            foreman(1),
            foreman(2),
            foreman(3),
            all_foremen_button(),
            Stretch(),
            "Odświeżanie co",
            button("Command1", "<", [this] { change_period(-1); })
                .small()
                .tooltip("Zapisuje także granice przedziałów"),
            label("lab_int", [this] { return str(period_) + " min"; }).width(6).centred(),
            button("Command2", ">", [this] { change_period(1); }).small().tooltip("Zapisuje także granice przedziałów"),
            button("Command3", "?", [this] { screens::xol_help(ctx, "MONIT", screens::OpenHelp::Keep); }).small(),
            cancel_button("Koniec", "bt_end"),
        };
    }

    /// It bears no caption, only the picture of a reset.
    Item all_foremen_button() {
        ui::Button& all = button("bt_c", "", [this] { choose_foreman(0); }).tooltip("Zlecenia wszystkich mistrzów");
        auto* widget = static_cast<QAbstractButton*>(all.widget());
        widget->setIcon(widget->style()->standardIcon(QStyle::SP_DialogResetButton));
        return all;
    }

    void next_mode() {
        enter(deadlines() ? MonitorMode::Stay
                          : (mode_ == MonitorMode::Stay ? MonitorMode::Service : MonitorMode::Deadlines));
    }

    void enter(MonitorMode mode) {
        mode_ = mode;
        entered_ = ctx.today();
        clock_ticked_ = false;
        clock_.every(1s);
        period_ = std::clamp(ctx.reread_settings(&Settings::mon).mon_int, shortest_period, longest_period);
        limits_ = band_limits(ctx, mode);
        show_all();
        if (deadlines()) blink_.once(3s);
        const QColor stay_paper(240, 240, 240);
        const QColor usual_paper = deadlines() ? QColor(Qt::white) : stay_paper;
        ui::set_colour(this, QPalette::Window, mode == MonitorMode::Service ? QColor(245, 222, 179) : usual_paper);
        for (auto& band : lists_) {
            for (auto& list : band) set_columns(*list, deadlines());
        }
        fill();
    }

    void fill() {
        // The period runs from the end of a refresh, and a failed refresh is not the last.
        refresh_.stop();
        const auto rearm = qScopeGuard([this] { refresh_.once(std::chrono::minutes(period_)); });
        table_ = monitor_table(ctx, mode_, limits_, ctx.settings.mst.mst_.value(foreman_));
        for (int station = 1; station <= last_station; ++station) {
            for (int band = 1; band <= band_count; ++band) {
                lists_[band][station]->set_rows(table_[band][station].orders);
                lists_[band][station]->select_none();
                lists_[band][station]->scrollToTop();
            }
            // Few firms have eight stations, and the idle ones give up their room.
            grid_->setColumnStretch(station, has_orders(station) ? 5 : (in_use(station)() ? 1 : 0));
        }
    }

    /// Row by row and station by station, each alarmed list gives way to its "!" with a beep, a tenth of a second
    /// after the one before; half a second after the last, all come back.
    void hide_next() {
        for (int band = 1; band <= band_count; ++band) {
            for (int station = 1; station <= last_station; ++station) {
                if (!table_[band][station].alarm || hidden_[band][station]) continue;
                hidden_[band][station] = true;
                ctx.desktop().beep();
                blink_.once(100ms);
                return;
            }
        }
        show_.once(500ms);
    }

    void show_all() {
        blink_.stop();
        show_.stop();
        for (auto& band : hidden_) std::ranges::fill(band, false);
    }

    void choose_foreman(int place) {
        foreman_ = place;
        fill();
    }

    void change_period(int by) {
        period_ = std::clamp(period_ + by, shortest_period, longest_period);
        save_monitor_settings(ctx, mode_, limits_, period_);
    }

    void drill_down(int band, int station) {
        refresh_.stop();
        ui::run_action(this, [&] { monit1(ctx, band, station); });
        fill();
    }

    MonitorMode mode_ = MonitorMode::Stay;
    /// The deadlines' title keeps this day past midnight.
    Date entered_;
    BandLimits limits_;
    int period_ = shortest_period;
    /// The pressed button, 1 to 3, or 0.
    int foreman_ = 0;
    /// The alarmed lists that have given way to their "!" for a moment.
    Numbered<PerStation<bool>, band_count> hidden_;
    MonitorTable table_;
    Numbered<PerStation<std::unique_ptr<List>>, band_count> lists_;
    QGridLayout* grid_ = nullptr;
    ui::Timer& refresh_ = timer([this] { fill(); });
    ui::Timer& blink_ = timer([this] { hide_next(); });
    ui::Timer& show_ = timer([this] {
        show_all();
        blink_.once(5s);
    });
    /// Any action renews the title, which holds the time.
    ui::Timer& clock_ = every(1s, [this] { clock_ticked_ = true; });
    bool clock_ticked_ = false;
};

}  // namespace

void monit(Context& ctx) {
    if (auto* open = find_screen<MonitorForm>(ctx)) return open->come_forward();
    std::unique_ptr<MonitorForm> form;
    {
        const ui::WaitNotice wait("Inicjowanie monitora stanu, czekaj...");
        form = std::make_unique<MonitorForm>(ctx);
    }
    ui::show_modeless(std::move(form));
}

}  // namespace vuk::orders::board
