// "ZAPOTRZEBOWANIE NA CZĘŚCI": sends the warehouse a request for an order's parts, and follows all requests.
#include "hox/rules/requests.h"
#include "lib/codes.h"
#include "platform/ui/tints.h"
#include "schema/vuk/zlecenia.h"
#include "screens/hox.h"
#include "screens/screen.h"

namespace vuk::hox {

namespace {

const QColor lit_ground(0xb9, 0xe6, 0xc3);

// The upper half writes one request and the lower half follows those already sent. Everything
// known of the order and vehicle is put into request_ in the constructor; the user adds the type
// and the text, and send() turns them into a file in the warehouse's folder. Timers keep the
// counters current and watch for changes in the list.
class RequisitionForm : public Screen {
public:
    RequisitionForm(Context& ctx, int vehicle, int order, Date date, const QString& hour)
        : Screen(ctx, "zam_cz", "ZAPOTRZEBOWANIE NA CZĘŚCI "), folder_(requisitions_folder(ctx)) {
        request_.order = order;
        request_.opening_date = date;
        request_.opening_hour = hour;
        request_.requester = ctx.user.has_imie.trimmed() + " " + ctx.user.has_nazwisko.trimmed();
        // Sought by order and vehicle together. If there is no such order, its date and station
        // simply stay unset and the form still opens.
        if (const auto open = ctx.table<Zlecenia>().match(Zlecenia::by::zlec4, {order, vehicle}).first()) {
            request_.order_date = open->data;
            request_.station = open->serwis;
        }
        request_.vehicle = ctx.table<Main>().match(Main::by::main7, {vehicle}).first_or_blank();
        // Set again because an unknown vehicle gives a blank record, and the request should carry
        // the number that the caller gave.
        request_.vehicle.pozycja = vehicle;
        // With either number zero the form can still be used to follow the requests, but not to
        // send one.
        sendable_ = order != 0 && vehicle != 0;
        set_up_list();
        // Must come after request_ is filled: heading() and counters() take the order, date and
        // vehicle as fixed texts while they are being built.
        layout(Column{heading(), request_box(), counters(), list_caption(), ui::grow(list_, 2),
                      memo("pole_plik", shown_text_).read_only().lines(8).monospaced(),
                      Buttons{button("bt_ref", "&Odśwież", [this] { start_over(); }).background([this] {
                                  return changed_ ? lit_ground : ui::colours::usual;
                              }),
                              button("bt_zakres", "&Zmień zakres", [this] { switch_range(); }).background([this] {
                                  return finished_ ? lit_ground : ui::colours::usual;
                              }),
                              Stretch{}, cancel_button()}});
        set_size(980, 740);
        // The list and the counters are filled once before the timers start, so the form doesn't
        // open with zeros and the first check has a listing to compare with.
        list_requests_now();
        count();
        // The counters run at a quicker pace than the check of the list, which only has to light
        // the refresh button.
        every(500ms, [this] { count(); });
        every(5s, [this] { check_changes(); });
    }

    void point_at_request() { focus("pole_info"); }

private:
    // An order whose opening date lies after today is marked as planned: one opening tomorrow gets
    // the suffix, one opening today doesn't.
    QString order_text() const {
        const bool planned = request_.opening_date > ctx.today();
        return str(request_.order, 6) + (planned ? "  - planowane" : "");
    }

    Item heading() {
        const Main& card = request_.vehicle;
        const QString vehicle =
            "[" + str(card.pozycja) + "]   " +
            QStringList{card.marka.trimmed(), card.model.trimmed(), card.wersja.trimmed()}.join(u' ');
        return Group{Fields{
            {"Zlecenie", label("lab_zlec", order_text()).bold(),
             "z dnia:", label("lab_data", request_.order_date.text())},
            {"Pojazd:", label("lab_poj", vehicle).bold()},
            {"Nr.VIN:", label("lab_vin", card.nr_nadwoz), "Nr.silnika", label("lab_sil", card.nr_silnika)},
            {"Zamawiający:", label("lab_zam", request_.requester)},
        }};
    }

    // After sending, sent_ locks the text, the type buttons and the send button together.
    Item request_box() {
        const auto type = [this](const QString& letter) -> Item {
            // The letter is copied into the handlers, which run long after this call. The button
            // of the current type is the lit one, so a press on another moves the light by itself.
            return button("bt_" + letter.toLower(), "&" + letter, [this, letter] { request_.type = letter; })
                .small()
                .enabled_when([this] { return !sent_; })
                .background([this, letter] { return request_.type == letter ? lit_ground : ui::colours::usual; });
        };
        return Column{
            Row{"Typ zamówienia", type("S"), type("P"), type("E"),
                label("lab_typ", [this] { return request_type_name(request_.type); }).bold(), Stretch{}},
            memo("pole_info", request_.text).lines(6).editable_when([this] { return !sent_; }),
            Row{button("bt_send", "&Wyślij do HOX", [this] { send(); }).primary().enabled_when([this] {
                    return sendable_ && !sent_;
                }),
                Stretch{}},
        };
    }

    // The labels refer to the counter members themselves and show whatever count() last stored
    // there. Only members may be passed to count_label; a temporary value would be gone by the
    // time a label reads it.
    Item counters() {
        const auto count_label = [this](const char* name, const int& value) -> Item {
            return label(name, [&value] { return str(value); }).right().width(5).bold();
        };
        return Group{"Zapotrzebowania niezrealizowane w WIN_HOX",
                     Fields{{"", "Oczekujące", "Realizowane"},
                            {"wszystkie", count_label("lab_all0", waiting_), count_label("lab_all1", in_work_)},
                            {"w tym dotyczące zlecenia nr: " + str(request_.order, 6),
                             count_label("lab_own0", own_waiting_), count_label("lab_own1", own_in_work_)}}};
    }

    Item list_caption() {
        return label("lab_lista",
                     [this] {
                         const QString range = finished_ ? "ZREALIZOWANE" : "W TRAKCIE REALIZACJI";
                         return listed_ == 0 ? range : range + " - " + str(listed_);
                     })
            .bold();
    }

    void set_up_list() {
        // The headers sort by order number or by date, always descending. The positions of these
        // first two columns are used again in sort().
        list_.column("Zlecenie", &RequestRow::zlecenie).on_header_click([this] { sort(false); });
        list_.column("z dnia", &RequestRow::data).on_header_click([this] { sort(true); });
        list_.column("Nr VIN", &RequestRow::nr_nadwoz).whole();
        list_.column("Pojazd", &RequestRow::pojazd).whole().stretch();
        list_.column("Plik", &RequestRow::plik);
        list_.identify_by(&RequestRow::plik);
        list_.on_current([this] { show_file(); });
        list_.on_click([this] { show_file(); });
        list_.min_rows(4);
        list_.empty_text("Brak zapotrzebowań");
    }

    // Orders rows_, refills the grid and moves to the first row. The sort is stable, so rows with
    // equal keys keep their earlier order: after a sort by number, a sort by date leaves the
    // requests of one day with the highest number first.
    void sort(bool by_date) {
        // Remembered so that a refresh or a change of range keeps the user's chosen order.
        by_date_ = by_date;
        std::ranges::stable_sort(rows_, std::greater(), [by_date](const RequestRow& row) {
            // The number is padded because the keys are compared as text: "000985" comes below
            // "001200", whereas a bare "985" would count as greater than "1200".
            return by_date ? row.data.text() : strzero(row.zlecenie, 6);
        });
        list_.set_rows(rows_);
        // Column 1 is "z dnia" and column 0 "Zlecenie", as set_up_list() adds them; a change of
        // the column order there must be followed here.
        list_.mark_order(by_date ? 1 : 0, Qt::DescendingOrder);
        list_.select_first();
        show_file();
    }

    // Leaves the filling of the grid and the display of the first file to sort(), which every new
    // listing has to go through.
    void list_requests_now() {
        rows_ = list_requests(ctx, folder_, finished_ ? RequestStage::Finished : RequestStage::InWork);
        listed_ = static_cast<int>(rows_.size());
        sort(by_date_);
    }

    void show_file() {
        const auto row = list_.current();
        shown_text_ = row ? read_request(folder_ / row->plik) : QString();
    }

    // The first pair counts the requests of all orders, the second only this order's, so the
    // second is a part of the first.
    void count() {
        waiting_ = count_requests(folder_, RequestStage::Waiting);
        in_work_ = count_requests(folder_, RequestStage::InWork);
        own_waiting_ = count_requests(folder_, RequestStage::Waiting, request_.order);
        own_in_work_ = count_requests(folder_, RequestStage::InWork, request_.order);
    }

    // Doesn't list anew, so the row and file that the user is looking at aren't replaced unasked.
    void check_changes() { changed_ = count_requests(folder_, RequestStage::InWork) != listed_; }

    // Returns to the requests in work, even when the finished ones were shown.
    void start_over() {
        finished_ = false;
        changed_ = false;
        list_requests_now();
    }

    void switch_range() {
        finished_ = !finished_;
        list_requests_now();
    }

    // Both refusals come before anything is changed, so the text stays editable and the user can
    // try again. The folder is tested first, as without it there is no point in asking for a text.
    void send() {
        if (!folder_.is_folder()) {
            throw Refusal(
                "Magazyn nie jest gotowy do przyjmowania zapotrzebowań - nie ma sensu czegokolwiek "
                "wysyłać...\n(brak foldera: " +
                    folder_.shown() + ") - minimalna wersja WIN_HOX to v.1.46j",
                "Nic z tego...", 8s);
        }
        if (is_empty_request(request_.text))
            throw Refusal("Nie zauważyłem, żebyś cokolwiek napisał...", "Nic z tego...", 4s).at("pole_info");
        // Set before the text is composed, because the next step replaces what the user typed with
        // the complete requisition; a second sending would wrap that finished text once more.
        sent_ = true;
        request_.text = compose_requisition(request_, ctx.now());
        // Written at the waiting stage, which is where the receiving form looks for new requests.
        const Path file = write_request(folder_, request_.order, RequestStage::Waiting, request_.text);
        ui::say("Zapotrzebowanie zostało wysłane...", "GOTOWE...  - " + file.name(), 8s);
        close();
    }

    Path folder_;
    Requisition request_;
    bool sendable_ = false, sent_ = false;
    bool finished_ = false, changed_ = false, by_date_ = false;
    int listed_ = 0;
    // The counter labels hold references to these, so they must remain members.
    int waiting_ = 0, in_work_ = 0, own_waiting_ = 0, own_in_work_ = 0;
    std::vector<RequestRow> rows_;
    QString shown_text_;
    ui::Grid<RequestRow> list_{"Grid1"};
};

}  // namespace

}  // namespace vuk::hox

// Returns false when no form is open, and then nothing has happened; it never opens one itself. An
// open form keeps its order and typed text and only gets the focus back in the request field.
bool vuk::screens::zam_cz_bring_forward(Context& ctx) {
    auto* open = find_screen<hox::RequisitionForm>(ctx);
    if (!open) return false;
    open->bring_forward();
    open->point_at_request();
    return true;
}

void vuk::screens::zam_cz(Context& ctx, int vehicle, int order, Date date, const QString& hour) {
    // The form exists once. It opens anew even for the order that it shows, so that the visit's date and hour hold.
    open_anew<hox::RequisitionForm>(ctx, vehicle, order, date, hour).point_at_request();
}
