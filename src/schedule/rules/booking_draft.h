// What the visit booking form holds, widget-free: the day, the start and the length, the columns, the client and
// his vehicle, the visit code, and the cascades that tie them together. The form only shows it and forwards clicks.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "lib/context.h"
#include "schedule/rules/booking_save.h"
#include "schedule/rules/bookings.h"
#include "schedule/rules/schedule_settings.h"
#include "schema/vuk/kontakty.h"
#include "schema/vuk/main.h"

namespace vuk::schedule {

inline constexpr int booking_buttons = 22;

/// One of the 22 buttons that choose the work places or advisers.
struct ColumnButton {
    /// 0 for a button without a column, which shows "..." and cannot be chosen.
    int number = 0;
    QString caption = "...";
    QString tooltip;
    bool shown = true;
    bool selected = false;

    bool usable() const { return number != 0; }
};

/// A vehicle of the chosen client, as the list of them shows it.
struct ClientVehicle {
    int pozycja = 0;
    QString nr_rej_pl;
    QString pojazd;
    QString nr_nadwoz;
};

struct BookingOpening {
    Date day;
    /// A work place or an adviser to choose; 0 for none.
    int number = 0;
    QString start = "00:00";
    int minutes = 0;
    /// BookingKind
    QString kind = BookingKind::Places;
    QString group = "A";
    /// The schedule's work places as the day view lists them; only the shown ones get a button.
    std::vector<Workstation> places;
};

class BookingDraft {
public:
    BookingDraft(Context& ctx, const BookingOpening& opening);

    const Booking& booking() const { return booking_; }
    bool for_advisers() const { return booking_.kind == BookingKind::Advisers; }
    int schedule() const { return schedule_of_letter(booking_.group); }

    // ---- When

    void set_day(Date day);
    /// The start and the end, as yyyy.mm.dd hh:mm:ss joined by "  -  ".
    QString span_text() const;
    DateTime span_start() const;
    DateTime span_end() const;
    /// A full hour of 6 to 21.
    void set_hour(int hour);
    /// Replaces the start's minutes.
    void set_minute(int minute);
    bool has_start() const { return booking_.start != "00:00"; }
    /// The booking lasts until 22:00 of its day.
    void last_until_evening();
    void set_minutes(int minutes) { booking_.minutes = minutes; }
    void add_minutes(int minutes) { booking_.minutes += minutes; }
    /// A time chosen in a work place's day: the day, the start and the length; the selection stays.
    void take_time(Date day, const QString& start, int minutes);

    // ---- Which columns

    const std::array<ColumnButton, booking_buttons>& buttons() const { return buttons_; }
    /// A click chooses only this one, or nothing when it was the one chosen. True when the day of the one chosen
    /// should be shown (see `wants_day_view`).
    bool click(int button);
    /// A right click adds or takes away just this one.
    bool toggle(int button);
    void clear_selection();
    /// Chooses just the buttons of the number; 0 changes nothing.
    bool select_number(int number);
    int selected_count() const;
    /// The first chosen column, or 0.
    int first_selected() const;

    // ---- What, and the marks

    void set_status(const QString& status) { booking_.status = status; }
    void toggle_mark(QChar mark);
    bool mark_on(QChar mark) const { return booking_.marks.contains(mark); }
    void set_request(const QString& text) { booking_.request = text; }
    void set_vip(bool on);
    void set_warned(bool on);

    // ---- The client

    /// Looks the client up, as typing his code does.
    void set_client(int code);
    /// After the client picker: his name lines, and his vehicles. A cancelled picker changes nothing.
    void client_picked(std::optional<int> code);
    void set_client_text(const QString& text) { booking_.client_text = text; }
    /// "VIP", "!", "uwaga!" or "blokada"; "".
    const QString& client_mark() const { return client_mark_; }
    /// A client of the register has his own marks, so the booking's are not offered.
    bool client_marks_offered() const { return !client_registered_; }

    // ---- The vehicle

    const std::vector<ClientVehicle>& client_vehicles() const { return vehicles_; }
    bool lists_vehicles() const { return vehicles_.size() > 1; }
    void take_listed_vehicle(int index);
    /// Typing a registration finds the first card that it begins.
    void type_registration(const QString& text);
    /// Enter takes the found card's whole registration.
    void complete_registration();
    void set_vehicle_card(int number);
    /// After the vehicle picker; a cancelled one changes nothing.
    void vehicle_picked(std::optional<int> number);
    void set_vehicle_text(const QString& text) { booking_.vehicle_text = text; }
    Date registration_date() const { return registration_date_; }
    const QString& open_order() const { return open_order_; }
    const QString& order_information() const { return order_information_; }
    const QString& vehicle_notes() const { return vehicle_notes_; }
    bool has_declined_work() const { return declined_work_; }
    /// The card whose notes should be shown now: once for each chosen vehicle, or `again`.
    std::optional<int> notes_to_show(bool again = false);

    // ---- The contact person

    /// Refuses while no client is known.
    void require_client_for_contact() const;
    /// After the contact picker: his name and telephone; a cancelled picker keeps the name, without a telephone.
    void contact_picked(const std::optional<Kontakty>& person, const QString& phone);
    void set_contact(const QString& text) { booking_.contact = text; }
    void set_phone(const QString& text) { booking_.phone = text; }

    // ---- The visit code

    bool code_editable() const { return code_editable_; }
    void tick_reception(bool on);
    void tick_release(bool on);
    /// What the code's "?" asks for: nothing more, the list of visits, or the question about a code of its own.
    enum class CodeQuestion { Done, PickVisit };
    CodeQuestion ask_for_code();
    /// The choice of the list of visits; nothing when it was left without one.
    /// True when a work-place booking should be asked whether it takes a code of its own.
    bool visit_picked(const std::optional<PickedVisit>& visit);
    void make_new_code();
    void type_code(const QString& code);
    /// "2026.03.17 08:00", or "".
    QString reception_text() const;
    QString release_text() const;

    // ---- The CRM task

    void set_crm(bool on) { booking_.confirm_in_crm = on; }
    void responsible_picked(std::optional<int> number, const QString& name);

    /// Saves, and hands the visit on. Refusals leave the draft as it was, but for the start's blanks.
    SavedBooking save();

private:
    void fill_buttons(const BookingOpening& opening);
    void apply_client(int code);
    void take_card(const Main& card, bool with_first_registration);
    void clear_vehicle();
    void rebuild_order_information();
    void look_up_code();
    void set_code(const QString& code, bool is_new);

    Context& ctx_;
    Booking booking_;
    std::array<ColumnButton, booking_buttons> buttons_;
    QString client_mark_;
    bool client_registered_ = false;
    std::vector<ClientVehicle> vehicles_;
    Date registration_date_;
    QString open_order_;
    QString order_information_;
    QString vehicle_notes_;
    bool declined_work_ = false;
    int notes_shown_for_ = 0;
    bool code_editable_ = false;
    Date release_day_;
    QString release_start_;
};

}  // namespace vuk::schedule
