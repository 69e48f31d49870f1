// "Zapotrzebowanie na wydanie samochodu": the showroom's requests, their acceptance and their work orders.
#include "exchange/rules/handover_requests.h"

#include "lib/codes.h"
#include "lib/parties.h"
#include "lib/vehicle_cards.h"
#include "screens/exchange.h"
#include "screens/orders.h"
#include "screens/screen.h"

namespace vuk::exchange {

namespace {

/// The list's column of make, model and version joined holds this many characters.
constexpr int vehicle_width = 50;

// The selected row drives the window: show_current() copies it into the members that the panels
// are bound to, and the captions, colours and enabled states are worked out from them by
// callbacks. Actions that change a request end in rebuild(), which reads the list again.
class HandoverRequestsForm : public Screen {
public:
    explicit HandoverRequestsForm(Context& ctx) : Screen(ctx, "zam_sa", "ZAPOTRZEBOWANIE NA WYDANIE SAMOCHODU") {
        set_up_list();
        layout(Column{
            range_bar(),
            ui::grow(list_),
            Row{ui::grow(order_details(), 1), ui::grow(acceptances(), 1)},
            Row{ui::grow(Group{"Zadanie", memo("pole_zadanie", request_.zadanie).lines(5).read_only()}),
                ui::grow(Group{"Komentarze", memo("pole_koment", request_.koment).lines(5).read_only()}),
                ui::grow(new_comment())},
            Buttons{label("lab_user", [this] { return this->ctx.user.full_name(); }), Stretch{}, order_button(),
                    cancel_button()},
        });
        set_size(1240, 680);
    }

    // Reads the rows of the chosen range for the current station, then refills the panels, since
    // the row they showed may be gone. The constructor leaves the list empty, so a new window
    // needs this call too.
    void rebuild() {
        list_.set_rows(list_handover_requests(ctx, range_, ctx.akt_ser));
        show_current();
    }

private:
    void set_up_list() {
        using R = HandoverRequest;
        list_.column("Stat.", &R::status);
        list_.column("Kod JAQ", &R::pozycja);
        list_.column("Kod VUK", &R::poz_vuk);
        list_.column("z dnia", [](const R& request) { return request.time_rej.date(); });
        list_.column("Nr VIN", &R::nr_podw);
        list_
            .column("Pojazd",
                    [](const R& request) {
                        // The cut comes after the joining: a joined text of 60 characters loses
                        // its last 10, whichever part they belong to.
                        return join_filled({request.marka, request.model, request.wersja}).left(vehicle_width);
                    })
            .stretch();
        list_.column("Zamówienie", &R::zamowienie);
        list_.column("Typ", &R::platne).centred();
        list_.on_current([this] { show_current(); });
        list_.on_click([this] { show_current(); });
    }

    Item range_bar() {
        // The callbacks below take this lambda by copy, because they run long after range_bar()
        // has returned.
        const auto pending = [this] { return range_ == RequestRange::Pending; };
        return Row{
            label("lab_zakres", [pending] { return pending() ? "ZAMÓWIENIA W TOKU" : "WSZYSTKIE ZAMÓWIENIA"; })
                .font(15, true),
            Stretch{},
            button("bt_zakres", "Zmień &zakres", [this] { switch_range(); }).background([pending] {
                return pending() ? ui::colours::usual : QColor(Qt::green);
            }),
        };
    }

    Item order_details() {
        // Without a request the text stays blank, so that an empty record is not described as
        // "bezpłatne".
        const auto payment = [this] { return !has_request() ? "" : is_paid(request_) ? "płatne" : "bezpłatne"; };
        return Group{"Zamówienie i pojazd",
                     Fields{
                         {"Zamówienie",
                          field("pole_zam", request_, &HandoverRequest::zamowienie).blank_zero().read_only(), "z dnia:",
                          Row{field("pole_data", [this] { return request_.time_rej.date(); }),
                              label("lab_typ", [this] { return priority_text(request_); }).bold(),
                              label("lab_platne", payment)}},
                         {"Pojazd:", field("pole_pojazd", [this] { return vehicle_name(card_); }).stretch()},
                         {"Nr.VIN:", field("pole_vin", card_, &Main::nr_nadwoz).read_only(), "Nr.silnika",
                          field("pole_silnik", card_, &Main::nr_silnika).read_only()},
                     }};
    }

    Item acceptances() {
        return Group{
            "Przyjęcie zamówienia",
            // Each employee's name has a line of its own under the time: two names of thirty letters each would not
            // fit beside it.
            Fields{
                {"SERWIS - przyjęto:", field("pole_time_vuk", request_.time_vuk).read_only()},
                {Item(), label("lab_prac_vuk", [this] { return service_employee_; })},
                {"MAGAZYN - przyjęto:", field("pole_time_hox", request_.time_hox).read_only()},
                {Item(), label("lab_prac_hox", [this] { return warehouse_employee_; })},
            },
        };
    }

    Item new_comment() {
        // One condition serves both the caption and the enabled state, so the system's name stands
        // on the button only while it can be pressed.
        const auto acceptable = [this] { return awaits_acceptance(request_); };
        const auto caption = [this, acceptable] {
            return acceptable() ? "&Akceptacja - " + ctx.glob_sys : QString("Akceptacja");
        };
        return Group{
            "Nowy komentarz",
            memo("pole_nowy", comment_).lines(3),
            Row{button("bt_kom", "Dodaj &komentarz", [this] { add_comment(); }).enabled_when([this] {
                    return is_pending(request_);
                }),
                button("bt_akc", caption, [this] { accept_current(); }).enabled_when(acceptable)},
        };
    }

    // The usual colour means that no order can be opened for the request, green that one can, and
    // red that one can although the vehicle already has an open order. Red does not block the
    // button; open_order() asks for a confirmation instead.
    Item order_button() {
        return button("bt_zlec", "&Otwórz zlecenie", [this] { open_order(); })
            .enabled_when([this] { return can_have_order(request_); })
            .background([this] {
                return can_have_order(request_) ? QColor(has_open_order_ ? Qt::red : Qt::green) : ui::colours::usual;
            });
    }

    bool has_request() const { return request_.recno != 0; }

    // Code 0 means that nobody has accepted yet and gives an empty text; a code without an
    // employee is formatted from a blank record.
    QString accepted_by(int employee) const {
        return employee == 0 ? QString() : first_name_first(find_central_employee(ctx, employee).value_or(Prac()));
    }

    // The request must be taken first, since the lookups below use its codes. With no current row
    // it becomes a blank record, which clears the previous request from the panels. The members
    // are assigned in place because the fields are bound to them.
    void show_current() {
        request_ = list_.current().value_or(HandoverRequest());
        card_ = find_vehicle(ctx, request_.poz_vuk).value_or(Main());
        // Kept as a flag, so that the button's colour needs no query of its own.
        has_open_order_ = open_orders_of(ctx, request_.poz_vuk).exists();
        service_employee_ = accepted_by(request_.prac_vuk);
        warehouse_employee_ = accepted_by(request_.prac_hox);
    }

    void switch_range() {
        // Whatever is not the pending range switches back to it, so two presses return to the
        // start.
        range_ = range_ == RequestRange::Pending ? RequestRange::Finished : RequestRange::Pending;
        rebuild();
    }

    void add_comment() {
        if (comment_.trimmed().isEmpty()) focus("pole_nowy");
        comment_on_request(ctx, request_, comment_);
        // Cleared only once the call has returned: if it throws, the typed text stays for another
        // attempt.
        comment_.clear();
        rebuild();
    }

    void accept_current() {
        // Whatever stands in the new comment's field goes along with the acceptance.
        accept_request(ctx, request_, comment_);
        comment_.clear();
        rebuild();
    }

    void open_order() {
        // A copy, because the question and the order's window come in between, and show_current()
        // replaces the member whenever the selection changes.
        const HandoverRequest request = request_;
        // Asked afresh rather than read from has_open_order_, which dates from the selection of
        // the row; the order's number is needed for the question as well. A refusal leaves before
        // anything is opened or linked.
        const auto open = open_orders_of(ctx, request.poz_vuk).first();
        if (open && !ui::ask("Rzeczywiście chcesz otworzyć kolejne zlecenie na ten pojazd?",
                             "Otwarto już zlecenie: " + str(open->zlecenie, 6))) {
            return;
        }
        // Has no value when no order came out of the window; then the link and the print are
        // skipped, but the list is still read again.
        const auto saved = screens::new_zlec(
            ctx,
            {.vehicle = request.poz_vuk, .request_kind = is_paid(request) ? OrderType::Paid : OrderType::Internal});
        // The link comes before the print, so that a printer's failure cannot leave the request without its order.
        if (saved) link_request_to_order(ctx, request, saved->order);
        // Done before the print, so the list already shows the new state if printing fails.
        rebuild();
        if (saved) screens::zlec_drk(ctx, *saved);
    }

    ui::Grid<HandoverRequest> list_{"Grid1"};
    RequestRange range_ = RequestRange::Pending;
    HandoverRequest request_;
    Main card_;
    bool has_open_order_ = false;
    QString service_employee_;
    QString warehouse_employee_;
    // Shared by the comment and the acceptance buttons; both empty it after success.
    QString comment_;
};

}  // namespace

}  // namespace vuk::exchange

// The window opens only when handover_requests() agrees.
void vuk::screens::zam_sa(Context& ctx) {
    if (!exchange::handover_requests(ctx)) return;
    auto& form = open_once<exchange::HandoverRequestsForm>(ctx);
    // A window that was open already may have been listing another station.
    form.rebuild();
    form.refresh();
}
