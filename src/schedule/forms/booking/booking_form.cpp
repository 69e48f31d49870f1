// "Nowa rezerwacja": books a visit on work places or at advisers. The draft holds what is entered and its cascades;
// the form shows it and opens the pickers.
#include <QEvent>

#include "exchange/rules/vehicle_notes.h"
#include "schedule/rules/booking_draft.h"
#include "schedule/rules/bookings.h"
#include "screens/orders.h"
#include "screens/registers.h"
#include "screens/schedule.h"
#include "screens/screen.h"
#include "screens/vehicles.h"

namespace vuk::schedule {

namespace {

const QColor chosen_colour(0, 255, 0);
const QColor unchosen_colour(224, 223, 227);
const QColor mark_on_colour(255, 0, 0);
const QColor mark_off_colour(192, 192, 192);

// The widgets keep no booking of their own: their getters read draft_ when asked, and their
// setters hand what is entered to it, so a rule about the booking belongs in the draft. The form
// itself adds the vehicle grid, which has to be filled by hand, and the flag that blocks the
// employee picker. The schedule's other windows write into it through the take_ methods of
// BookingWindow.
class BookingForm : public Screen, public screens::BookingWindow {
public:
    // The draft is made in the initialiser list because building the layout already reads it:
    // visit_group looks at the CRM tick to choose a font.
    BookingForm(Context& ctx, const screens::BookingWanted& wanted)
        : Screen(ctx, "new_wizyt", "Nowa rezerwacja"), draft_(ctx, opening(ctx, wanted)) {
        set_up_vehicles();
        layout(Column{
            Row{label("lab_data", [this] { return draft_.booking().day.text(); })
                    .bold()
                    .colour([this] { return day_colour(); })
                    .on_click([this] { go_to_today(); }),
                label("lab_kon", [this] { return draft_.span_text(); }), Stretch()},
            when_group(),
            columns_group(),
            Row{status_buttons(), Stretch(), marks()},
            client_group(),
            vehicle_group(),
            visit_group(),
            Buttons{button("bt_zap", "&Zapisz wizytę", [this] { save(); }).primary(),
                    cancel_button("ko&niec", "bt_end")},
        });
        set_size(1200, 740);
        // The day views stay usable behind it, and it stays in front of them.
        stay_on_top();
        focus("pole_ozn");
    }

    // ---- What the schedule's other windows write into the form

    const Context& booking_context() const override { return ctx; }
    void take_day(Date day) override {
        draft_.set_day(day);
        come_back();
    }
    // The day is set before the column is selected, because open_place_day passes on the draft's
    // day; the other way round it would open the column on the day shown before. When the draft
    // answers false, the place's day is not opened.
    void take_column(int position, Date day) override {
        draft_.set_day(day);
        if (draft_.select_number(position)) open_place_day();
        come_back();
    }
    void take_time(Date day, const QString& start, int minutes) override {
        draft_.take_time(day, start, minutes);
        come_back();
    }

protected:
    /// Coming back to the form takes the day that the schedule's views showed last, and the chosen vehicle's notes
    /// when they were not shown yet.
    bool event(QEvent* event) override {
        // The base class handles the event first and its answer is returned unchanged, so the work
        // on activation is an addition and swallows nothing.
        const bool handled = Screen::event(event);
        if (event->type() == QEvent::WindowActivate) {
            ui::guarded([this] {
                // An empty shared day means there is nothing to take over. Comparing with the
                // draft's day spares the form a reset and a refresh each time it is merely clicked
                // back to the front.
                if (!ctx.glob_data_sc.empty() && ctx.glob_data_sc != draft_.booking().day) {
                    draft_.set_day(ctx.glob_data_sc);
                    refresh();
                }
                show_notes();
            });
        }
        return handled;
    }

private:
    static BookingOpening opening(Context& ctx, const screens::BookingWanted& wanted) {
        // A column number from 1 to 999 means a work place whatever kind was asked for: position
        // 12 opens the form for places even when advisers were wanted. A position of 1003 or 0
        // leaves the choice to the wanted kind.
        const bool places = wanted.kind == BookingKind::Places || (wanted.position >= 1 && wanted.position <= 999);
        return {wanted.day,
                wanted.position,
                wanted.start,
                wanted.minutes,
                places ? BookingKind::Places : BookingKind::Advisers,
                wanted.group,
                screens::working_list(ctx, wanted.group)};
    }

    // The common end of the take_ methods: the form comes to the front, the cursor returns to the
    // registration number, and the fields are read anew from the changed draft.
    void come_back() {
        bring_forward();
        focus("pole_ozn");
        refresh();
    }

    // Red warns of a day already past, grey marks one still to come, and black is today.
    QColor day_colour() const {
        const Date day = draft_.booking().day;
        if (day < ctx.today()) return {255, 0, 0};
        if (day > ctx.today()) return {127, 127, 127};
        return Qt::black;
    }

    void go_to_today() {
        if (draft_.booking().day == ctx.today()) return;
        draft_.set_day(ctx.today());
        // The shared day has to change along with the draft's. Otherwise the next activation of
        // the window would find the two different and put the old day back.
        ctx.glob_data_sc = ctx.today();
        screens::schedule_changed(ctx, ctx.today());
    }

    // ---- Start and length

    Item when_group() {
        std::vector<Item> hours{"Godzina:",
                                field("pole_godzina", [this] { return draft_.booking().start; }).read_only().width(5)};
        // The hour is captured by copy, so each button keeps its own value after the loop has
        // ended; this holds for the other button loops as well. The number also goes into the
        // item's name, as in bt_h6 and bt_h21, so it must not repeat within a row.
        for (int hour = 6; hour <= 21; ++hour)
            hours.push_back(
                button("bt_h" + str(hour), str(hour) + ":00", [=, this] { draft_.set_hour(hour); }).small());
        for (int minute = 10; minute <= 40; minute += 10)
            hours.push_back(
                button("bt_m" + str(minute), "+ :" + str(minute), [=, this] { draft_.set_minute(minute); }).small());
        hours.push_back(button("bt_zn", "?", [this] { draft_.last_until_evening(); })
                            .small()
                            .enabled_when([this] { return draft_.has_start(); })
                            .tooltip("do końca dnia (22:00)"));
        hours.push_back(Stretch());

        std::vector<Item> length{"Czas &trwania:", field(
                                                       "pole_czas", [this] { return draft_.booking().minutes; },
                                                       [this](int minutes) { draft_.set_minutes(minutes); })
                                                       .width(7)
                                                       .unit("min")};
        // These buttons set the length outright, 3:00 giving 180 minutes, whereas the row after
        // them hands its minutes to add_minutes.
        for (int hour = 1; hour <= 4; ++hour)
            length.push_back(
                button("bt_c" + str(hour), str(hour) + ":00", [=, this] { draft_.set_minutes(60 * hour); }).small());
        const std::pair<int, QString> steps[] = {{10, "+ :10"}, {20, "+ :20"},      {30, "+ :30"},
                                                 {40, "+ :40"}, {60, "+ :1 godz."}, {1440, "+ :1 doba"}};
        for (const auto& [minutes, caption] : steps)
            length.push_back(
                button("bt_p" + str(minutes), caption, [=, this] { draft_.add_minutes(minutes); }).small());
        length.push_back(button("bt_zeruj", "zeruj", [this] { draft_.set_minutes(0); }).small());
        length.push_back(Stretch());
        return Group{Row(hours), Row(length)};
    }

    // ---- Columns

    Item columns_group() {
        // Six buttons a line, in columns, so that a workstation's name shows whole at its 30 characters.
        constexpr int per_line = 6;
        std::vector<Fields::Line> lines;
        // A fixed number of buttons is built once, and the draft decides at run time which of them
        // are shown, usable and selected. Nothing has to be laid out again when the columns
        // change.
        for (int index = 1; index <= booking_buttons; ++index) {
            // Buttons count from 1, the draft's list from 0. The list is asked anew at each call,
            // so a caption or colour follows the draft. The lambdas below capture this one by
            // copy, index included, so they do not depend on the loop's variables.
            const auto& shown = [=, this] { return draft_.buttons()[index - 1]; };
            auto& column = button(
                               "bs" + str(index), [=] { return shown().caption; }, [=, this] { click(index); })
                               .small()
                               .visible_when([=] { return shown().shown; })
                               .enabled_when([=] { return shown().usable(); })
                               .tooltip([=] { return shown().tooltip; })
                               .background([=] { return shown().selected ? chosen_colour : unchosen_colour; })
                               .exact_colours()
                               .on_right_click([=, this] {
                                   // A right click goes to toggle and a left one to click, two
                                   // different operations of the draft; in both cases its answer
                                   // decides whether the place's day opens.
                                   if (draft_.toggle(index)) open_place_day();
                               });
            // Six to a line: buttons 1, 7, 13 and so on begin a new one.
            if ((index - 1) % per_line == 0) lines.emplace_back();
            lines.back().push_back(column);
        }
        // The short last line keeps its buttons in their columns.
        while (lines.back().size() < per_line) lines.back().push_back(Item{});
        return Group{"Rezerwacja stanowiska:", Fields(lines),
                     Row{button("bt_odz", "odznacz", [this] { draft_.clear_selection(); }).small(),
                         button("bt_prop", "wskaż", [this] { open_place_day(); }).small().enabled_when([this] {
                             // Pointing out a time works on a single column, and open_place_day
                             // would take just the first of several, so the button waits for
                             // exactly one.
                             return draft_.selected_count() == 1;
                         }),
                         Stretch()}};
    }

    void click(int index) {
        if (draft_.click(index)) open_place_day();
    }

    // Opens the day view of the first selected column, and does nothing when none is selected. The
    // view gets the day, group and length from the draft, so these must be up to date before the
    // call.
    void open_place_day() {
        const int number = draft_.first_selected();
        if (number == 0) return;
        // The day opens with nothing taken yet, so that a start taken in an earlier one is not proposed again.
        ctx.glob_czas = "00:00";
        // The length travels twice, in the shared context and as an argument below; both come from
        // the draft and have to agree.
        ctx.glob_minuty = draft_.booking().minutes;
        screens::pok_stan(ctx, number, draft_.booking().day, draft_.booking().group, draft_.booking().minutes);
    }

    // ---- Status and marks

    Item status_buttons() {
        std::vector<Item> items{"Status:"};
        // The buttons and the read-only field after them take their colours from the same
        // status_colour, so the field shows the colour of the button whose status is set.
        for (int code = 0; code <= 3; ++code) {
            const QString status = str(code);
            items.push_back(button("bt_s" + status, status, [=, this] { draft_.set_status(status); })
                                .small()
                                .background([status] { return status_colour(status); })
                                .exact_colours());
        }
        items.push_back(
            field("pole_typ1", [this] { return draft_.booking().status; }).read_only().width(2).background([this] {
                return status_colour(draft_.booking().status);
            }));
        return Row(items);
    }

    Item marks() {
        std::vector<Item> items{"Znaczniki:"};
        // The item names use the small letter, bt_a to bt_c, while the draft gets the capital one.
        for (const QChar letter : QStringView(u"ABC")) {
            items.push_back(
                button("bt_" + QString(letter).toLower(), QString(letter), [=, this] { draft_.toggle_mark(letter); })
                    .small()
                    .background([=, this] { return draft_.mark_on(letter) ? mark_on_colour : mark_off_colour; })
                    .exact_colours());
        }
        return Row(items);
    }

    // ---- Client and vehicle

    Item client_group() {
        // One condition serves both check boxes, so the VIP and @ marks appear and vanish
        // together.
        const auto offered = [this] { return draft_.client_marks_offered(); };
        return Row{
            "&Klient:",
            field(
                "pole_klient", [this] { return draft_.booking().client; },
                [this](int code) { draft_.set_client(code); })
                .width(6)
                .blank_zero()
                .picker("bt_kli", [this] { pick_client(); }),
            field(
                "pole_kln_opis", [this] { return draft_.booking().client_text; },
                [this](const QString& text) { draft_.set_client_text(text); })
                .stretch(),
            label("lab_vip", [this] { return draft_.client_mark(); }).bold().colour(QColor(255, 0, 0)),
            check(
                "ch_vip", "VIP", [this] { return draft_.booking().vip; }, [this](bool on) { draft_.set_vip(on); })
                .visible_when(offered),
            check(
                "ch_lewus", "@", [this] { return draft_.booking().warned; }, [this](bool on) { draft_.set_warned(on); })
                .visible_when(offered)};
    }

    void set_up_vehicles() {
        vehicles_.column("Pozycja", &ClientVehicle::pozycja);
        vehicles_.column("Nr.rej.", &ClientVehicle::nr_rej_pl);
        vehicles_.column("Pojazd", &ClientVehicle::pojazd).stretch();
        vehicles_.column("Nr.VIN", &ClientVehicle::nr_nadwoz);
        vehicles_.on_click([this] { take_listed(); });
        vehicles_.on_activate([this] { take_listed(); });
    }

    // The grid hands back a row, but the draft wants an index into its own list, so the row is
    // looked up by its card number. With no current row the loop does not run at all.
    void take_listed() {
        const auto chosen = vehicles_.current();
        const auto& listed = draft_.client_vehicles();
        for (int index = 0; chosen && index < static_cast<int>(listed.size()); ++index)
            if (listed[index].pozycja == chosen->pozycja) draft_.take_listed_vehicle(index);
    }

    // Typing goes to the draft as a registration number, Enter asks it to complete the number, and
    // leaving the field shows the vehicle's notes. A card number typed in the next field goes
    // through set_vehicle_card instead. The vehicle list takes up room only while the draft has
    // one to offer.
    Item vehicle_group() {
        return Group{
            Row{"Num.&rejestr.",
                field(
                    "pole_ozn", [this] { return draft_.booking().registration; },
                    [this](const QString& text) { draft_.type_registration(text); })
                    .upper()
                    .width(20)
                    .on_enter([this] { draft_.complete_registration(); })
                    .on_leave([this] { show_notes(true); }),
                field(
                    "pole_pozycja", [this] { return draft_.booking().vehicle; },
                    [this](int number) { draft_.set_vehicle_card(number); })
                    .width(6)
                    .blank_zero(),
                button("bt_szukaj", "Szukaj", [this] { pick_vehicle(); }), "Pojazd",
                field(
                    "pole_poj_opis", [this] { return draft_.booking().vehicle_text; },
                    [this](const QString& text) { draft_.set_vehicle_text(text); })
                    .stretch(),
                label("lab_dat", [this] { return draft_.registration_date().text(); })},
            box(Column{"Pojazdy:", vehicles_}).visible_when([this] { return draft_.lists_vehicles(); }),
            Row{label("lab_zlec", [this] { return draft_.open_order(); }).bold().colour(QColor(255, 0, 0)), Stretch(),
                button("bt_sp", "usterki", [this] { screens::spady(ctx, draft_.booking().vehicle, 0); })
                    .enabled_when([this] { return draft_.has_declined_work(); }),
                button("bt_hst", "Historia napraw", [this] { show_history(); }).enabled_when([this] {
                    // Zero stands for no vehicle card, as when the vehicle is only described in
                    // words, and there is then no history to ask for.
                    return draft_.booking().vehicle != 0;
                })},
            Row{grow(memo("pole_info", [this] { return draft_.order_information(); }).read_only().lines(3)),
                grow(memo("pole_info2", [this] { return draft_.vehicle_notes(); }).read_only().lines(3))},
        };
    }

    void show_history() {
        const Booking& booking = draft_.booking();
        screens::hst_zlc(ctx, {.vehicle = booking.vehicle,
                               .vehicle_text = booking.vehicle_text,
                               .registration = booking.registration,
                               .with_values = false});
    }

    // ---- The visit

    Item visit_group() {
        // These two ask the draft at each use, so the items follow its changes. The value named
        // far, used for the CRM tick's font, is different: it is copied once while the layout is
        // built, and so keeps the state in which the form opened even when the box is ticked or
        // cleared later.
        const auto adviser = [this] { return draft_.for_advisers(); };
        const auto crm = [this] { return draft_.booking().confirm_in_crm; };
        return Fields{
            // Two lines hold the request's full 250 characters.
            {"Zgłoszenie klienta", memo(
                                       "pole_opis1", [this] { return draft_.booking().request; },
                                       [this](const QString& text) { draft_.set_request(text); })
                                       .max_length(250)
                                       .lines(2, true)
                                       .wrapped_at_blanks()},
            {"Osoba - kontakt", Row{field(
                                        "pole_osoba", [this] { return draft_.booking().contact; },
                                        [this](const QString& text) { draft_.set_contact(text); })
                                        .width(50)
                                        // The column's 50 characters typed in capitals, wider than a sentence's.
                                        .shown_width(60)
                                        .whole()
                                        .picker("bt_ktnt", [this] { pick_contact(); }),
                                    "Telefon",
                                    field(
                                        "pole_tel", [this] { return draft_.booking().phone; },
                                        [this](const QString& text) { draft_.set_phone(text); })
                                        .width(25),
                                    Stretch()}},
            {"Kod wizyty:", Row{field(
                                    "pole_kod", [this] { return draft_.booking().code; },
                                    [this](const QString& text) { draft_.type_code(text); })
                                    .width(15)
                                    .editable_when([this] { return draft_.code_editable(); })
                                    .picker("bt_wiz", [this] { pick_code(); }),
                                check(
                                    "ch_in", "Przyjęcie", [this] { return draft_.booking().reception; },
                                    [this](bool on) { draft_.tick_reception(on); })
                                    .enabled_when(adviser),
                                label("lab_in", [this] { return draft_.reception_text(); }),
                                check(
                                    "ch_out", "Wydanie", [this] { return draft_.booking().release; },
                                    [this](bool on) { draft_.tick_release(on); })
                                    .enabled_when(adviser),
                                label("lab_out", [this] { return draft_.release_text(); }), Stretch()}},
            {"",
             Row{check("ch_crm", "potwierdź wizytę dzień wcześniej (CRM)", crm,
                       [this](bool on) {
                           // Ticking the task gives the employee picker another chance after
                           // pick_responsible has blocked it. Clearing the tick leaves the block
                           // as it is, since the picker is disabled then anyway.
                           if (on) responsible_stuck_ = false;
                           draft_.set_crm(on);
                       })
                     // A visit more than two days ahead opens with the task ticked, and says so in bold.
                     .font_when([far = draft_.booking().confirm_in_crm] { return far; }, 0, true),
                 label("lab_odp", "Osoba odpowiedzialna").font_when(crm, 0, true).colour([crm] {
                     return crm() ? QColor(Qt::black) : QColor(127, 127, 127);
                 }),
                 field("pole_prac", [this] { return draft_.booking().responsible; })
                     .read_only()
                     .width(6)
                     .picker(
                         "bt_p", [this] { pick_responsible(); }, [this, crm] { return crm() && !responsible_stuck_; }),
                 label("pole_dest_opis", [this] { return draft_.booking().responsible_name; }), Stretch()}},
        };
    }

    // ---- Pickers

    void pick_client() {
        const auto chosen = screens::get_kli(ctx, "O");
        // The draft hears of a cancelled choice too, as an empty value, and decides itself what
        // that means; the vehicle, contact and employee pickers follow the same pattern.
        draft_.client_picked(chosen ? std::optional(chosen->kod) : std::nullopt);
        // The grid has no getter on the draft, unlike the fields, so its rows are handed over
        // here. This must follow client_picked, or the grid would show the list as it was before
        // the choice.
        vehicles_.set_rows(draft_.client_vehicles());  // the list a client with several vehicles chooses from
        show_notes();
    }

    void pick_vehicle() {
        const auto chosen = screens::get_sam(ctx, draft_.booking().vehicle);
        draft_.vehicle_picked(chosen ? std::optional(chosen->pozycja) : std::nullopt);
        // An explicit choice asks for the notes again, even if they were already shown for this
        // vehicle.
        show_notes(true);
    }

    void pick_contact() {
        // Comes before the picker, which looks for contacts under the draft's client code.
        draft_.require_client_for_contact();
        const auto chosen = screens::get_ktnt(ctx, "O", draft_.booking().client, draft_.booking().client_text);
        draft_.contact_picked(chosen ? std::optional(chosen->person) : std::nullopt, chosen ? chosen->phone : "");
    }

    /// Without the employee register the button gives up until the CRM task is ticked anew.
    void pick_responsible() {
        // Leaves before the draft is told anything, so a responsible person chosen earlier stays.
        // The flag then disables the picker through its enabling condition.
        if (!ctx.employee_register()) {
            responsible_stuck_ = true;
            return;
        }
        const auto chosen = screens::get_prac(ctx);
        draft_.responsible_picked(chosen ? std::optional(chosen->kod) : std::nullopt,
                                  chosen ? chosen->nazwa_1.trimmed() + " " + chosen->nazwa_2.trimmed() : QString());
    }

    // The draft may settle the code by itself, and then no window opens. Otherwise the visit is
    // chosen from a list that starts at today, not at the booking's day, and is limited to the
    // booking's kind and group.
    void pick_code() {
        if (draft_.ask_for_code() == BookingDraft::CodeQuestion::Done) return;
        const QString kind = draft_.for_advisers() ? BookingKind::Advisers : BookingKind::Places;
        const auto visit = screens::ask_wiz(ctx, kind, ctx.today(), draft_.booking().group);
        // The question is put only when the draft answers true to the picked visit, and a new code
        // is made only after a yes. On a no, nothing further is done here.
        if (draft_.visit_picked(visit) &&
            ui::ask("Czy mam nadać kod wizyty spoza grafika doradców?", "Nie wskazałeś kodu wizyty..."))
            draft_.make_new_code();
    }

    /// Coming back to the form shows them once for each vehicle, or their own window would bring them back for ever.
    void show_notes(bool again = false) {
        // Activation passes false, while picking a vehicle or leaving the registration field
        // passes true. Closing the notes window activates the form once more, and the draft must
        // then return nothing for the same vehicle.
        if (const auto card = draft_.notes_to_show(again)) exchange::pok_uw(ctx, *card);
    }

    void save() {
        // Saving comes first, so that the views told of the change below can already read the new
        // visit. If it throws, the lines after it do not run, and the form stays open with what
        // was entered.
        const SavedBooking saved = draft_.save();
        screens::schedule_changed(ctx, draft_.booking().day);
        accept();
        (void)saved;
    }

    BookingDraft draft_;
    // Set when the employee register could not be had, and cleared by ticking the CRM box.
    bool responsible_stuck_ = false;
    ui::Grid<ClientVehicle> vehicles_{"Grid1"};
};

}  // namespace

}  // namespace vuk::schedule

// The form's class is local to this source file, so other screens open it through this function
// and afterwards deal with it as a BookingWindow.
void vuk::screens::new_wizyt(Context& ctx, const BookingWanted& wanted) {
    open_once<schedule::BookingForm>(ctx, wanted);
}
