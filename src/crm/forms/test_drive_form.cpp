// "Nowa rezerwacja terminu jazdy testowej": books test-drive vehicles of the showroom's schedule for a day, a start
// and a length, with the responsible person's day beside it. The schedule's day views hand it a time while it is open.
#include "crm/forms/entry_panels.h"
#include "crm/rules/completion_start.h"
#include "crm/rules/test_drive_booking.h"
#include "lib/codes.h"
#include "lib/crm_texts.h"
#include "lib/parties.h"
#include "lib/showroom_rows.h"
#include "lib/visits.h"
#include "schedule/rules/schedule_settings.h"
#include "schema/vuk/schedul.h"
#include "screens/jaq.h"
#include "screens/registers.h"
#include "screens/schedule.h"

namespace vuk::crm {

namespace {

const QColor marked_colour(0, 255, 0);
const QColor unmarked_colour(224, 223, 227);
// Also the size of marked_, which is indexed by the place in places_, so places_ must not grow
// beyond it; the constructor stops adding at this number.
constexpr int drive_buttons = 22;

}  // namespace

// The controls write into booking_, and save() hands it over whole. The marks on the vehicle
// buttons are the source for the positions, the vehicle shown and its class, which
// marking_changed() works out again after each change. The day and the start are also shared with
// the schedule's views through ctx.glob_data_sc and ctx.glob_czas, so code that changes the
// booking's day here must change the shared one with it.
class TestDriveForm : public Screen {
public:
    TestDriveForm(Context& ctx, Date day, int position, const QString& start, int minutes)
        : Screen(ctx, "new_jazd", "Nowa rezerwacja terminu jazdy testowej"), day_view_(ctx, BarTips::TimeOnly) {
        // Set at once, because coming back to this form copies the shared day into the booking; a
        // day left there by an earlier view would replace the one asked for.
        ctx.glob_data_sc = day;
        booking_.day = day;
        // "00:00" stands for a start not chosen yet, and the button that fills the length up to
        // the evening is disabled while it is there.
        booking_.start = start.isEmpty() ? "00:00" : start;
        booking_.minutes = minutes;
        booking_.booking_code = new_visit_code(ctx.now());
        // Ticked from three days ahead: on the 10th a drive on the 12th starts without it, one on
        // the 13th with it.
        booking_.confirm = day > ctx.today() + 2;
        for (const auto& place : schedule::used_workstations(ctx.settings.grf, 1)) {
            // Workstations that are not to be shown are left out, so an index in places_ is the
            // number of a button and not of a workstation.
            if (place.shown && static_cast<int>(places_.size()) < drive_buttons) places_.push_back(place);
        }
        // Position 0 means that no vehicle was asked for, so it must not mark a place.
        for (std::size_t i = 0; i < places_.size(); ++i) marked_[i] = places_[i].number == position && position != 0;
        marking_changed();
        auto& confirm = check("ch_potw", "potwierdź jazdę dzień wcześniej (CRM)", booking_.confirm);
        if (booking_.confirm) confirm.bold();  // a drive some days ahead is to be confirmed
        layout(Column{
            Row{ui::grow(Column{vehicle_group(), time_group(), client_group()}),
                ui::grow(Column{responsible_group(), ui::grow(day_view_)})},
            Buttons{confirm, Stretch(), button("bt_zap", "&Zapisz jazdę", [this] { save(); }).primary(),
                    cancel_button("&koniec")},
        });
        set_size(1340, 700);
        stay_on_top();
        // Coming back, the booking takes the day that the schedule's views showed last.
        on_coming_back([this] {
            if (!this->ctx.glob_data_sc.empty()) booking_.day = this->ctx.glob_data_sc;
        });
        // A user without an employee number sees no one's day until he chooses whose it is.
        if (ctx.user.has_prac != 0) show_day();
        shown_ = true;
    }

    /// A day view hands over a day, and a start with its length.
    void take_time(Date day, const QString& start, int minutes) {
        // Both days are written together; if the shared one kept its old value, coming back to the
        // form would undo the choice.
        booking_.day = ctx.glob_data_sc = day;
        // The length counts only together with a start. A view that hands over just a day leaves
        // the start and the length of the booking alone.
        if (!start.isEmpty()) booking_.start = start, booking_.minutes = minutes;
        bring_forward();
        focus("pole_opis1");
    }

private:
    // ---- Vehicles

    Item vehicle_group() {
        // Four columns of six buttons at most.
        std::array<std::vector<Item>, 4> columns;
        // The buttons are made for all 22 places, and those without a workstation show "..." and
        // stay disabled. The column is i / 6: indexes 0 to 5 go to the first, 18 to 21 to the
        // last.
        for (int i = 0; i < drive_buttons; ++i) {
            const bool filled = i < static_cast<int>(places_.size());
            const QString caption = filled ? places_[i].name : "...";
            columns[i / 6].push_back(button("bt_poj" + QString::number(i + 1), caption, [this, i] { click_vehicle(i); })
                                         .small()
                                         .tooltip(filled ? places_[i].name : QString())
                                         .on_right_click([this, i] { toggle_vehicle(i); })
                                         .background([this, i] { return marked_[i] ? marked_colour : unmarked_colour; })
                                         .exact_colours()
                                         .enabled_when([filled] { return filled; }));
        }
        return Group{
            "Rezerwacja pojazdu",
            Row{Column(columns[0]), Column(columns[1]), Column(columns[2]), Column(columns[3]), Stretch()},
            Row{button("bt_odz", "odznacz", [this] { unmark_all(); }).small(),
                button("bt_prop", "wskaż", [this] { point_in_schedule(); }).small().enabled_when([this] {
                    return booking_.positions.size() == 1;
                }),
                "Pojazd", field("pole_poz", std::as_const(vehicle_)).width(6).blank_zero(),
                field("pole_poj_opis", std::as_const(vehicle_description_)).shown_width(92).whole().stretch()},
            Row{"Klasa", choice("pole_klasa", booking_.klasa).options(class_options()).editable().shown_width(30),
                Stretch()}};
    }

    std::vector<ui::Option> class_options() const {
        std::vector<ui::Option> options{ui::Option("", "")};
        for (const QString& text : class_texts(ctx)) options.emplace_back(text);
        return options;
    }

    /// A left click marks a vehicle alone, or unmarks a marked one.
    void click_vehicle(int i) {
        // The other marks go only when an unmarked vehicle is clicked. With 1 and 2 marked, a
        // click on 3 leaves 3 alone, while a click on 2 leaves 1.
        if (!marked_[i]) marked_.fill(false);
        marked_[i] = !marked_[i];
        marking_changed();
    }

    void toggle_vehicle(int i) {
        // marked_ has room for 22 marks whatever the number of places, so an index beyond the last
        // place is turned away here.
        if (i >= static_cast<int>(places_.size())) return;
        marked_[i] = !marked_[i];
        marking_changed();
    }

    void unmark_all() {
        marked_.fill(false);
        marking_changed();
    }

    void marking_changed() {
        // Built anew from the marks, so the positions follow the order of the buttons and not the
        // order of the clicks.
        booking_.positions.clear();
        for (std::size_t i = 0; i < places_.size(); ++i) {
            if (marked_[i]) booking_.positions.push_back(places_[i].number);
        }
        // The vehicle, its description and its class are shown for a single marked position only.
        // With none or several marked, vehicle_ is 0 and the class stays empty, though several
        // positions all remain in the booking.
        vehicle_ = booking_.positions.size() == 1 ? drive_vehicle(ctx, booking_.positions[0]) : 0;
        vehicle_description_ = drive_vehicle_description(ctx, vehicle_);
        if (booking_.positions.size() == 1 && booking_.minutes != 0 && shown_) {
            // The view opened now hands its own pick over later; what it proposes at once is the start last taken in
            // any workstation's day.
            show_place();
            // "00:00" means that no start has been taken in a view, and then the start already in
            // the booking stays.
            if (ctx.glob_czas != "00:00") booking_.start = ctx.glob_czas;
        }
        // Each change of the marks replaces the class, one typed by hand included.
        booking_.klasa.clear();
        if (vehicle_ != 0) booking_.klasa = class_of_vehicle();
    }

    QString class_of_vehicle() const;

    /// The marked vehicle's day in the schedule, where a start and a length can be picked for this booking. Each
    /// opens anew, and the days opened before stay open.
    void show_place() {
        // A view belongs to one workstation, so with none or several marked there is nothing to
        // open.
        if (booking_.positions.size() != 1) return;
        screens::pok_stan_beside(ctx, booking_.positions[0], booking_.day, {}, booking_.minutes);
    }

    /// "wskaż": the marked vehicle's day, with no start taken there yet.
    void point_in_schedule() {
        // Without the reset, a start taken earlier in another workstation's day would still be
        // there for marking_changed() to propose.
        ctx.glob_czas = "00:00";
        show_place();
    }

    // ---- Day, start and length

    Item time_group() {
        std::vector<Item> hours;
        for (int hour = 6; hour <= 21; ++hour) {
            hours.push_back(button("bt_h" + QString::number(hour), QString::number(hour) + ":00", [this, hour] {
                                // Sets the whole start, so minutes added before are gone: the
                                // button for 9 passes 540, the minutes since midnight. The hour is
                                // therefore chosen first and the minutes after it.
                                booking_.start = hhmm(hour * 60);
                            }).small());
        }
        std::vector<Item> tens{"Minuty"};
        for (int ten = 10; ten <= 40; ten += 10) {
            tens.push_back(button("bt_m" + QString::number(ten), "+ :" + QString::number(ten), [this, ten] {
                               // Keeps the hour with its colon and replaces the minutes, so
                               // pressing "+ :10" at 09:30 gives 09:10 and not 09:40.
                               booking_.start = booking_.start.left(3) + QString::number(ten);
                           }).small());
        }
        std::vector<Item> lengths;
        for (int hour = 1; hour <= 4; ++hour) {
            lengths.push_back(button("bt_c" + QString::number(hour), QString::number(hour) + ":00", [this, hour] {
                                  booking_.minutes = hour * 60;
                              }).small());
        }
        // These buttons add to the length, where the ones for whole hours set it: 2:00 and then "+
        // :30" gives 150 minutes, and a second press gives 180.
        for (const auto& [caption, added] : std::vector<std::pair<QString, int>>{
                 {"+ :10", 10}, {"+ :20", 20}, {"+ :30", 30}, {"+ :40", 40}, {"+ :1 godz.", 60}, {"+ :1 doba", 1440}}) {
            lengths.push_back(
                button("bt_d" + QString::number(added), caption, [this, added] { booking_.minutes += added; }).small());
        }
        lengths.push_back(button("bt_zeruj", "zeruj", [this] { booking_.minutes = 0; }).small());
        return Group{
            Row{label("lab_data", [this] { return booking_.day.text(); })
                    .bold()
                    .colour([this] { return date_colour(); })
                    .on_click([this] { go_to_today(); }),
                label("lab_okno", [this] { return window_text(); }), Stretch()},
            Row(hours),
            Row{"Godzina:", field("pole_godzina", std::as_const(booking_.start)).width(5),
                button("bt_do22", "?", [this] { until_evening(); }).small().enabled_when([this] {
                    return booking_.start != "00:00";
                }),
                Row(tens), Stretch()},
            Row{"Czas trwania:", field("pole_czas", booking_.minutes).width(7).unit("min"), Row(lengths)},
        };
    }

    /// The reservations view, when it is open, turns to today with the booking. The schedule's day is today too, so
    /// that coming back to the form does not take the booking back to the day it had.
    void go_to_today() {
        // On a booking for today the click does nothing, and the reservations view is not told to
        // change.
        if (booking_.day == ctx.today()) return;
        booking_.day = ctx.glob_data_sc = ctx.today();
        screens::schedule_changed(ctx, ctx.today());
    }

    QColor date_colour() const {
        if (booking_.day < ctx.today()) return {255, 0, 0};
        if (booking_.day > ctx.today()) return {127, 127, 127};
        return {0, 0, 0};
    }

    QString window_text() const {
        const auto from = minutes_of_day(booking_.start);
        // Without a readable start or without a day there is no window to show, and the label
        // stays empty.
        if (!from || booking_.day.empty()) return {};
        const DateTime start(booking_.day, *from / 60, *from % 60);
        // The length is turned into seconds in 64 bits, so a long one does not overflow. The end
        // may fall on a later day: 21:00 with 1440 minutes ends at 21:00 the day after.
        return start.text() + "  -  " + (start + qint64(booking_.minutes) * 60).text();
    }

    void until_evening() {
        const auto from = minutes_of_day(booking_.start);
        // The length that brings the end to 22:00: a start at 10:30 is minute 630, which leaves
        // 1320 - 630 = 690 minutes.
        if (from) booking_.minutes = 22 * 60 - *from;
    }

    // ---- Client

    Item client_group() {
        // The boxes for VIP and "@" are offered only while the client is not found in the
        // showroom's register. Ticking one clears the other, so at most one of them is set.
        const auto anonymous = [this] { return !client_found_; };
        return Group{
            Row{"Klient:",
                field(
                    "pole_kod", [this] { return booking_.client; }, [this](int code) { set_client(code); })
                    .width(6)
                    .blank_zero()
                    .picker("bt_odb", [this] { pick_client(); }),
                field("pole_kln_opis", booking_.client_description).like(&Schedul::kln_opis).stretch(),
                check("ch_vip", "VIP", booking_.vip).visible_when(anonymous).on_change([this] {
                    if (booking_.vip) booking_.flagged = false;
                }),
                check("ch_lewus", "@", booking_.flagged).visible_when(anonymous).on_change([this] {
                    if (booking_.flagged) booking_.vip = false;
                })},
            Row{"Osoba - kontakt", field("pole_osoba", booking_.person).like(&Schedul::osoba).stretch(),
                button("bt_kntk", "?", [this] { pick_contact(); }).small(),
                field("pole_tel", booking_.phone).like(&Schedul::tel_osoba).stretch()},
            Row{"Opis dodatkowy", ui::grow(memo("pole_opis1", booking_.description).max_length(250).lines(2))},
            Row{marker_button("A"), marker_button("B"), marker_button("C"), "Status", status_button("0"),
                status_button("1"), status_button("2"), status_button("3"),
                field("pole_typ", std::as_const(booking_.status)).width(1).background([this] {
                    return status_colour();
                }),
                Stretch(), "Kod rezerwacji", field("pole_kd", std::as_const(booking_.booking_code)).width(13),
                button("bt_kd", "?", [this] { booking_.booking_code = new_visit_code(ctx.now()); }).small()},
        };
    }

    ui::Button& marker_button(const QString& letter) {
        return button("bt_zn" + letter, letter, [this, letter] { toggle_marker(letter); })
            .small()
            .background([this, letter] {
                return booking_.markers.contains(letter) ? QColor(255, 0, 0) : QColor(192, 192, 192);
            })
            .exact_colours();
    }

    void toggle_marker(const QString& letter) {
        // The letters are put together in the fixed order A, B, C, whatever the order of the
        // clicks: with "C" on, a click on A gives "AC".
        QString on;
        for (const QString one : {"A", "B", "C"}) {
            const bool now_on = one == letter ? !booking_.markers.contains(one) : booking_.markers.contains(one);
            if (now_on) on += one;
        }
        booking_.markers = on;
    }

    QColor status_colour() const {
        if (booking_.status == "1") return {250, 128, 114};
        if (booking_.status == "2") return {143, 188, 143};
        if (booking_.status == "3") return {255, 165, 0};
        return {245, 222, 179};
    }

    ui::Button& status_button(const QString& status) {
        return button("bt_st" + status, status, [this, status] { booking_.status = status; }).small();
    }

    void set_client(int code) {
        booking_.client = code;
        // Cleared at each change of the number, because the boxes disappear for a client who is
        // found, and the user could no longer untick them.
        booking_.vip = booking_.flagged = false;
        client_found_ = false;
        // No number and the one-off code are not looked up; the description is emptied so that a
        // name can be typed.
        if (code == 0 || code == ClientCode::OneOff) {
            booking_.client_description.clear();
            return;
        }
        const auto found = showroom_client(ctx, code);
        if (!found) {
            // The number stays in the booking although nobody has it, and the question marks tell
            // the user so. As the client does not count as found, the VIP and "@" boxes remain on
            // offer.
            booking_.client_description = "???";
            return;
        }
        client_found_ = true;
        booking_.client_description = found->nazwisko.trimmed() + " " + found->imie.trimmed();
        booking_.person = found->nazwisko2.trimmed() + " " + found->imie2.trimmed();
        booking_.phone = found->telefon2.trimmed() + " " + found->komorka2.trimmed();
        booking_.contact_stamp = {};  // the person is no longer one from the contact list
    }

    void pick_client() {
        const auto chosen = screens::get_odb(ctx);
        // A choice with the code 0 counts as no choice, and the client entered before stays.
        if (chosen && chosen->kod != 0) set_client(chosen->kod);
    }

    void pick_contact() {
        if (booking_.client == 0 || booking_.client == 9999) {
            throw Refusal("Najpierw wskaż kontrahenta, dopiero potem osobę do kontaktów...", "Nic z tego...", 4s);
        }
        const auto found = showroom_client(ctx, booking_.client);
        // The contact list is opened by the client's number in the central register. A client
        // without one has no such list to open, and the second person of the showroom's own record
        // is taken instead.
        if (found && found->kart_cent != 0) {
            const auto chosen =
                screens::get_ktnt(ctx, PartyKind::Client, found->kart_cent, booking_.client_description);
            if (!chosen) return;  // the list left without a choice changes nothing
            booking_.person = chosen->person.nazwisko.trimmed() + " " + chosen->person.imie.trimmed();
            booking_.phone = chosen->phone;
            // The stamp goes with a person chosen from the contact list. The other branches clear
            // it, so that it never stays beside a person who came from somewhere else.
            booking_.contact_stamp = chosen->person.time_rej;
        } else if (found) {
            booking_.person = found->nazwisko2.trimmed() + " " + found->imie2.trimmed();
            booking_.phone = found->telefon2.trimmed() + " " + found->komorka2.trimmed();
            booking_.contact_stamp = {};
        } else {
            // For a number that is not in the register only the phone is emptied; the person
            // already entered stays.
            booking_.phone.clear();
            booking_.contact_stamp = {};
        }
    }

    // ---- Who

    Item responsible_group() {
        // The two boxes below show one flag, for_me_, from opposite sides, so exactly one of them
        // is ticked and the employee field is open only under the second.
        const auto other = [this] { return !for_me_; };
        return Group{
            "Dla kogo",
            Row{check(
                    "ch_ja", "zapisz dla mnie", [this] { return for_me_; }, [this](bool mine) { set_for_me(mine); }),
                label("lab_ja", ctx.user.has_imie.trimmed() + " " + ctx.user.has_nazwisko.trimmed() + "  [" +
                                    QString::number(ctx.user.has_prac) + "]"),
                Stretch()},
            Row{check(
                    "ch_kto", "zapisz dla wskazanego", [this] { return !for_me_; },
                    [this](bool theirs) { set_for_me(!theirs); }),
                field(
                    "pole_prac", [this] { return employee_; },
                    [this](int code) {
                        employee_ = code;
                        // The name is looked up at once, because save() stores employee_name_ as
                        // it stands. For an unknown number it is empty.
                        employee_name_ = salesman(code);
                    })
                    .width(6)
                    .blank_zero()
                    .enabled_when(other)
                    .picker(
                        "bt_p", [this] { pick_employee(); }, other),
                label("lab_kto", [this] { return employee_name_; }), Stretch()},
        };
    }

    QString salesman(int code) const {
        const auto found = find_central_employee(ctx, code);
        return found ? found->imie.trimmed() + " " + found->nazwisko.trimmed() : QString();
    }

    void set_for_me(bool mine) {
        for_me_ = mine;
        // Going back to "zapisz dla mnie" forgets the other employee, so switching over again
        // starts with nobody chosen.
        if (mine) employee_ = 0, employee_name_.clear();
        show_day();
    }

    void pick_employee() {
        if (const auto chosen = screens::get_prac(ctx)) {
            employee_ = chosen->kod;
            employee_name_ = salesman(chosen->kod);
        }
        show_day();
    }

    // Gives 0 when the drive is for someone else and nobody has been chosen yet; save() then shows
    // a message.
    int responsible() const { return for_me_ ? ctx.user.has_prac : employee_; }

    void show_day() {
        day_view_.show_day(booking_.day, responsible());
        set_title("Planowanie jazdy testowej - grafik: " + booking_.day.text() +
                  " (nr: " + QString::number(responsible()) + ")");
    }

    // ---- Save

    void save() {
        // A blank in the time becomes a zero, so " 9:30" is saved as "09:30". The comparison of
        // the start as text, further down, needs the two digits as well.
        booking_.start = booking_.start.left(6).replace(u' ', u'0');
        booking_.employee = responsible();
        // Taken over only now, so the name and the number in the booking come from the same choice
        // of person at the moment of saving.
        booking_.employee_name =
            for_me_ ? ctx.user.has_imie.trimmed() + " " + ctx.user.has_nazwisko.trimmed() : employee_name_;
        // The one refusal made before the attempt to save. A vehicle without an ID or a missing
        // employee brings just a message, and the saving goes on.
        if (booking_.minutes <= 0) {
            throw Refusal("Musisz określić planowany czas jazdy", "Zbyt mało danych").at("pole_czas");
        }
        if (lacks_vehicle(ctx, booking_)) {
            ui::say("Zapis niekompletny, należy w 'opcjach grafika' określić ID pojazdów testowych...",
                    "W grafiku będzie ale w CRM... średnio.", 4s);
        }
        if (booking_.employee == 0) {
            ui::say("Zapis niekompletny, należy zdefiniować pracowników i wskazać wykonującego jazdę...",
                    "W grafiku będzie ale w CRM... średnio.", 4s);
        }
        // A result above 0 counts as saved: the schedule's views learn of the booking's day, and
        // the form closes. With any other result the form stays open, and the lines below choose
        // the message to show.
        if (save_drive(ctx, booking_) > 0) {
            screens::schedule_changed(ctx, booking_.day);
            close();
            return;
        }
        // The texts compare in the order of time, because hours and minutes have two digits each.
        // Both 06:00 and 22:00 themselves pass. A start inside these limits leaves the missing
        // vehicle as the reason given.
        if (booking_.start < "06:00" || booking_.start > "22:00") {
            throw Refusal("Podaj rozsądną godzinę planowanej jazdy...", "BŁĘDNY CZAS ROZPOCZĘCIA").at("pole_godzina");
        }
        throw Refusal("Zaznacz co najmniej jeden pojazd...", "NIE ZAZNACZYŁEŚ POJAZDU");
    }

    DriveBooking booking_;
    std::vector<schedule::Workstation> places_;
    std::array<bool, drive_buttons> marked_{};
    int vehicle_ = 0;
    QString vehicle_description_;
    bool client_found_ = false;
    /// The marking at opening opens no day of the schedule.
    bool shown_ = false;
    bool for_me_ = true;
    int employee_ = 0;
    QString employee_name_;
    DayView day_view_;
};

QString TestDriveForm::class_of_vehicle() const {
    // The class is found from the first three characters of the vehicle's own klasa. When the
    // showroom has no such vehicle the class is empty, and the user can still type one.
    const auto car = showroom_vehicle(ctx, vehicle_);
    return car ? cnv_kls(ctx, car->klasa.left(3)) : QString();
}

}  // namespace vuk::crm

void vuk::screens::new_jazd(Context& ctx, Date day, int position, const QString& start, int minutes) {
    // A booking form that is already open is handed the day and keeps its marked vehicles; the
    // position, start and length given here serve only a new form.
    if (offer_time_to_test_drive(ctx, day)) return;
    open_once<crm::TestDriveForm>(ctx, day, position, start, minutes);
}

bool vuk::screens::offer_time_to_test_drive(Context& ctx, Date day, const QString& start, int minutes) {
    // The result tells a day view whether a booking was waiting for its time; without an open form
    // nothing is changed, and false lets the caller go on in its own way.
    crm::TestDriveForm* open = find_screen<crm::TestDriveForm>(ctx);
    if (!open) return false;
    open->take_time(day, start, minutes);
    return true;
}
