// Behind a cell of the monitor: the orders of one band of deadlines, and the status of one of them.
// Both close by themselves, because the monitor stands still under them.
#include "lib/codes.h"
#include "orders/forms/board/board_colours.h"
#include "orders/forms/board/board_forms.h"
#include "orders/forms/board/order_columns.h"
#include "orders/rules/board/monitor.h"
#include "orders/rules/board/order_details.h"
#include "orders/rules/deadline.h"
#include "platform/base/text.h"
#include "screens/screen.h"

namespace vuk::orders::board {

namespace {

// Applies to both windows. The list starts it anew at each sign of use; the status form lets it
// run out once.
constexpr auto idle_limit = 60s;
// In minutes, offered when the order has no delay yet.
constexpr int usual_delay = 60;

// Shows a snapshot of one order and takes a decision on its delay. The field and the preset
// buttons only change delay_; a status button or the delay button goes through declare, which
// stores the value and closes the form. Leaving by cancel or by the time limit stores nothing.
class DeadlineStatusForm : public Screen {
public:
    // The stored delay is offered first: an order with 45 opens with 45 in the field, and one with
    // 0 opens with 60.
    DeadlineStatusForm(Context& ctx, const Zlecenia& order)
        : Screen(ctx, "monit_in", "Status terminu zakończenia"),
          facts_(order_facts(ctx, order)),
          delay_(order.opoznienie.is_zero() ? usual_delay : order.opoznienie) {
        without_close_box();
        layout(Column{
            heading(),
            Row{particulars(), Group{"Czas pracy", memo("pole_zegar", facts_.clock_records).lines(6)}},
            label("lab_status", "Określ status zlecenia klikając w wybrane pole").bold(),
            Row{Group{status_button("bt_ok", "Zakończenie w &terminie", DelayStatus::OnTime),
                      label("lab_ok", "opóźnienie - minus jedna minuta")},
                delay_group(),
                Group{status_button("bt_powazne", "&Poważne przesunięcie terminu", DelayStatus::SeriousShift),
                      label("lab_powazne", "opóźnienie - 999999 minut")}},
            Buttons{cancel_button()},
        });
        set_size(1000, 0);
        // Started a single time and not renewed by typing, so the form closes 60 seconds after it
        // is built unless a decision comes first.
        timer([this] { close(); }).once(idle_limit);
    }

private:
    Item heading() {
        const Zlecenia& order = facts_.order;
        // Any value other than zero counts, so a negative one is drawn large and red as well.
        const bool delayed = !order.opoznienie.is_zero();
        return Row{
            label("lab_zlec", str(order.zlecenie)).font(17, true),
            // An estimate is named by nothing here.
            label("lab_typ", order.typ_zlec == OrderType::Estimate ? QString() : type_caption(order)).bold(),
            "z dnia",
            label("lab_data", order.data.text()),
            "termin",
            label("lab_termin", facts_.deadline.text)
                .bold()
                .colour(colour_if(facts_.deadline.urgent, ui::colours::red)),
            Stretch(),
            "Planowane opóźnienie zakończenia zlecenia",
            label("lab_opoz", order.opoznienie.text(0))
                .font(delayed ? 20 : 0, delayed)
                .colour(colour_if(delayed, ui::colours::red)),
            "min",
        };
    }

    // Everything here comes from facts_, read once in the constructor, so the form does not follow
    // changes made elsewhere while it is open.
    Item particulars() {
        const Zlecenia& order = facts_.order;
        return Group{Fields{
            {"Pojazd", label("lab_poj", str(order.pozycja) + "  " + vehicle_name(facts_.card)).bold()},
            {"Nr.rej.", label("lab_rej", facts_.card.nr_rej_pl)},
            {"Nr.VIN", label("lab_vin", facts_.card.nr_nadwoz)},
            {"Nabywca", Row{label("lab_nab", str(order.nabywca)),
                            label("lab_vip", facts_.buyer_mark).bold().colour(ui::colours::red)}},
            {Item(), label("lab_nabywca", facts_.buyer).breaks_long_words()},
            {"Osoba do kontaktów", label("lab_osoba", order.osoba)},
            {"Telefon kontaktowy", label("lab_tel", order.tel_osoba).bold()},
            {"Doradca", label("lab_doradca", str(order.mechanik) + "  " + facts_.adviser)},
            {"Przyjęto do serwisu:", label("lab_przyj", moment_text(order.data_przyj, order.godz_przyj))},
            {"Obsługa: początek:", Row{label("lab_start", moment_text(order.data_start, order.godz_start)), "kon.",
                                       label("lab_stop", moment_text(order.data_stop, order.godz_stop))}},
        }};
    }

    Item delay_group() {
        // Puts the minutes into the field's variable without storing them; "1.5 godziny" makes the
        // button bt_90 and sets 90. The delay button has to be pressed afterwards.
        const auto preset = [this](const char* caption, int minutes) -> Item {
            return button("bt_" + str(minutes), caption, [this, minutes] { delay_ = minutes; }).small();
        };
        return Group{
            Row{button("bt_opoz", "&Opóźnienie", [this] { declare(delay_); }).primary(),
                field("pole_min", delay_).width(6).unit("min.")},
            label("lab_do", "opóźnienie - do określenia"),
            Row{preset("30 minut", 30), preset("1 godzina", 60), preset("1.5 godziny", 90), preset("2 godziny", 120),
                preset("3 godziny", 180), preset("5 godzin", 300)},
        };
    }

    // The status goes through the same declare as a delay in minutes, so both share one stored
    // value and a later choice replaces the earlier one.
    Item status_button(const QString& name, const char* caption, int status) {
        return button(name, caption, [this, status] { declare(status); });
    }

    // The form closes only after the write. If the write throws, accept is not reached and the
    // form stays open.
    void declare(Decimal delay) {
        declare_delay(ctx, facts_.order.zlecenie, delay);
        accept();
    }

    const OrderFacts facts_;
    Decimal delay_;
};

// Works on the orders that were read when it opened. The query is not run again: after a decision
// only the delay of that one row is brought up to date in cell_.
class DeadlineListForm : public Screen {
public:
    DeadlineListForm(Context& ctx, int band, int station) : Screen(ctx, "monit1", "TERMINY ZAKOŃCZENIA") {
        without_close_box();
        setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
        const BandLimits limits = band_limits(ctx, MonitorMode::Deadlines);
        {
            // The notice covers the reading alone and is gone before the window is laid out.
            const ui::WaitNotice wait("czekaj...");
            cell_ = deadline_cell(ctx, limits, band, station);
        }
        // A band below the last shows its own upper limit, so band 2 takes the second value. The
        // last band has no upper limit and shows the final value as its lower one. The bands count
        // from 1; a 0 would make at() throw.
        const QString heading =
            band < band_count
                ? "Zlecenia, których termin zakończenia mija za mniej niż: " + str(limits.values.at(band - 1))
                : "Zlecenia, których termin zakończenia mija za więcej niż: " + str(limits.values.back());
        set_up_list();
        layout(Column{
            Row{label("sh1", "").width(3).background([band] { return band_colour(band); }),
                label("lab_zakres", heading + " min.").bold(), Stretch(),
                label("lab_serwis", "Serwis nr: " + str(station) + " - " + ctx.settings.vuk.vuk_n[station]).bold()},
            list_,
            Buttons{label("lab_p", cell_.paid_caption()).bold(), label("lab_g", cell_.warranty_caption()).bold(),
                    Stretch(), cancel_button("Koniec", "bt_end")},
        });
        set_size(1100, 460);
        idle_.once(idle_limit);
    }

private:
    void set_up_list() {
        list_.column("Status", handling_cell);
        list_.column("Zlecenie", &Zlecenia::zlecenie).bold();
        add_order_columns(ctx, list_, remarks_cell);
        // The colour is worked out from the order itself, not from the band that the window was
        // opened for, so a row can change colour after a new delay while the square in the heading
        // stays.
        list_.colour([this](const Zlecenia& order) { return band_colour(colour_band(ctx, order)); });
        list_.exact_colours();
        // A click and a change of row each give the user the full time again.
        list_.on_click([this] { idle_.once(idle_limit); });
        list_.on_current([this] { idle_.once(idle_limit); });
        list_.on_activate([this](const Zlecenia& order) { open_status(order); });
        list_.set_rows(cell_.orders);
    }

    /// The order keeps its place, though its new delay may belong to another band.
    void open_status(const Zlecenia& listed) {
        // Read anew at each call: the first gives the form the current record, the second fetches
        // the delay just declared. If the record has gone, the listed row stands in for it.
        const auto stored = [&] { return ctx.table<Zlecenia>().get(listed.recno).value_or(listed); };
        // The list must not close under the status form, so its timer rests until the form has
        // ended and then starts from the full limit.
        idle_.stop();
        DeadlineStatusForm(ctx, stored()).run();
        idle_.once(idle_limit);
        // The result of find is used without a test, which holds because the list's rows come from
        // cell_.orders and none is removed. Only the delay is copied; the other fields stay as
        // they were listed.
        std::ranges::find(cell_.orders, listed.recno, &Zlecenia::recno)->opoznienie = stored().opoznienie;
        list_.set_rows(cell_.orders);
    }

    ui::Grid<Zlecenia> list_{"Grid1"};
    MonitorCell cell_;
    // Only bound here. The constructor starts it as its last step, so the time spent reading the
    // orders does not count.
    ui::Timer& idle_ = timer([this] { close(); });
};

}  // namespace

// The form is a local object, so run has to last until the window is closed.
void monit1(Context& ctx, int band, int station) { DeadlineListForm(ctx, band, station).run(); }

}  // namespace vuk::orders::board
