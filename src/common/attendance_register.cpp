// "Rejestr czasu pracy": today's entries and exits. Each is registered under the user's own login.
#include <QScopeGuard>

#include "lib/attendance.h"
#include "screens/common.h"
#include "screens/screen.h"

namespace vuk::common {

namespace {

constexpr auto idle_time = 100s;

/// The whole table, from near its end.
void admin_opc(Context& ctx) {
    Screen form(ctx, "admin_opc", "Rejestr czasu pracy - wszystkie zapisy");
    ui::Grid<Lob> list("Grid1");
    list.column("Login", &Lob::user);
    list.column("Czas", &Lob::time_rej);
    list.column("Kierunek", &Lob::dir).centred();
    const db::Table<Lob> table = attendance_table(ctx);
    list.set_query(table);
    if (const std::vector<Lob> last = table.reversed().limit(11).all(); !last.empty()) list.select(last.back());
    form.layout(ui::Column{list, ui::Buttons{form.cancel_button("Zamknij")}});
    form.set_size(420, 480);
    form.run();
}

class AttendanceRegister : public Screen {
public:
    explicit AttendanceRegister(Context& ctx) : Screen(ctx, "rej_czas", "Rejestr czasu pracy") {
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        set_up_list();
        layout(Column{
            Row{label("lab_data", [this] { return "Lista obecności w dniu: " + this->ctx.today().text(); }).font(18),
                Stretch{}, label("lab_czas", [this] { return this->ctx.now().time_text(); }).font(24, true)},
            list_,
            label("pole_info", [this] { return reason_; }).colour(ui::colours::red).font(14, true).centred(),
            Buttons{
                button("bt_in", "&WEJŚCIE", [this] { pass(Passage::In); }).font(18, true).enabled_when([this] {
                    return !passing_;
                }),
                button("bt_out", "W&YJŚCIE", [this] { pass(Passage::Out); }).font(18, true).enabled_when([this] {
                    return !passing_;
                }),
                Stretch{},
                cancel_button("Zamknij rejestr", "bt_end").on_right_click([this] {
                    in_dialog([this] { admin_opc(this->ctx); });
                }),
            },
        });
        set_size(720, 560);
        ref_tim("ON");
    }

    /// "ON" starts the clock, the list's refresh and the wait for the idle close; anything else stops all three.
    void ref_tim(const QString& mode) {
        if (mode == "ON") {
            clock_.every(250ms);
            refresh_.every(20s);
            idle_.once(idle_time);
        } else {
            for (ui::Timer* running : {&clock_, &refresh_, &idle_}) running->stop();
        }
    }

private:
    void set_up_list() {
        QFont large = list_.font();
        large.setPixelSize(16);
        list_.setFont(large);
        list_.column("Pracownik", &AttendanceLine::name).stretch();
        list_.column("Wejście", &AttendanceLine::entry).width(10).centred();
        list_.column("Wyjście", &AttendanceLine::exit).width(10).centred();
        list_.colour([this](const AttendanceLine&) { return QColor::fromRgb(ctx.settings.std_.std_bcol); });
        list_.exact_colours();  // the lists' colour of the settings, as it is set
        list_.set_source([this] { return ref_ob(ctx); });
    }

    /// The register must not close itself from under a dialog.
    void in_dialog(const ui::Action& action) {
        idle_.stop();
        const auto restart = qScopeGuard([this] { idle_.once(idle_time); });
        action();
    }

    /// Both buttons are locked while the login is asked.
    void pass(const QString& direction) {
        passing_ = true;
        refresh();
        const auto unlock = qScopeGuard([this] { passing_ = false; });
        in_dialog([&] { reason_ = screens::get_user(ctx) ? rej_ob(ctx, direction) : ""; });
        forget_reason_.once(5s);
        list_.reload();
        focus("bt_end");
    }

    ui::Grid<AttendanceLine> list_{"Grid1"};
    QString reason_;
    bool passing_ = false;
    ui::Timer& clock_ = timer([] {});  // the clock, like every control, is read again after each action
    ui::Timer& refresh_ = timer([this] { list_.reload(); });
    ui::Timer& idle_ = timer([this] { close(); });
    ui::Timer& forget_reason_ = timer([this] { reason_.clear(); });
};

}  // namespace

}  // namespace vuk::common

void vuk::screens::rej_czas(Context& ctx) { common::AttendanceRegister(ctx).run(); }
