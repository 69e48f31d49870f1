/*
 * Holds the state of one booking while it is entered and passes each change on to the fields that
 * depend on it. The buttons are filled first, because choosing a number searches them. A vehicle
 * card brings its client and orders, while a visit code brings client, vehicle and contact from
 * the reception's row. A picked visit is also written to the shared context, where a release
 * ticked later finds its code. Saving turns the chosen buttons into columns and leaves the checks
 * to save_booking.
 */
#include "schedule/rules/booking_draft.h"

#include "lib/codes.h"
#include "lib/parties.h"
#include "lib/vehicle_cards.h"
#include "lib/visits.h"
#include "platform/base/text.h"
#include "schedule/rules/bookings.h"
#include "schema/vuk/spady.h"

namespace vuk::schedule {

namespace {

using namespace std::chrono_literals;

// Pads on the left to six characters, so 42 gets four blanks before it; a longer number is not
// cut.
QString tag_of(int number) { return QString::number(number).rightJustified(6, u' '); }

/// The client of a card: its user, unless that is nobody or the one-off client, and then its owner.
int card_client(const Main& card) {
    return card.uzytkownik == 0 || card.uzytkownik == ClientCode::OneOffShort ? card.wlasciciel : card.uzytkownik;
}

// The first matching test wins. Another type gives an empty text, and the order's heading then
// simply lacks the kind.
QString order_kind(const QString& type) {
    if (is_paid_or_quick(type)) return "płatne";
    if (is_warranty(type)) return "gwarancyjne";
    if (type == OrderType::Internal) return "wewnętrzne";
    return {};
}

QString adviser_name(const Context& ctx, int code) {
    const QString name = employee_name(ctx, code);
    return name.isEmpty() ? "???" : name;
}

// Three fixed lines, then only the memos that hold more than blanks, then a rule of 50 dashes. The
// closing newline lets rebuild_order_information put one block straight before another.
QString order_block(const Context& ctx, const Zlecenia& order) {
    QStringList lines{
        "zlecenie " + order_kind(order.typ_zlec) + " nr: " + str(order.zlecenie) + " z dnia: " + order.data.text(),
        "stan licznika: " + str(order.licznik) + " km    " + (order.status == OrderStatus::Open ? "AKTYWNE" : ""),
        "doradcy: " + adviser_name(ctx, order.mechanik) + " oraz " + adviser_name(ctx, order.doradca_2),
    };
    const std::pair<const char*, QString> memos[] = {{"ZALECENIA: ", order.info},
                                                     {"USTERKI-ODMOWA: ", order.uste},
                                                     {"UWAGI KLIENTA: ", order.uwagi},
                                                     {"DIAGNOZA: ", order.diagnoza}};
    for (const auto& [caption, text] : memos)
        if (!text.trimmed().isEmpty()) lines << caption + text;
    lines << QString(50, u'-');
    return lines.join("\n") + "\n";
}

QString day_and_time(Date day, const QString& start) { return day.empty() ? QString() : day.text() + " " + start; }

}  // namespace

BookingDraft::BookingDraft(Context& ctx, const BookingOpening& opening) : ctx_(ctx) {
    ctx.glob_data_sc = opening.day;
    // Proposed only when the day is more than two days ahead: seen from the 10th, the 12th leaves
    // it off and the 13th turns it on.
    booking_.confirm_in_crm = opening.day > ctx.today() + 2;
    // Any kind other than Advisers becomes Places, so the rest of the class has just two cases to
    // tell apart.
    booking_.kind = opening.kind == BookingKind::Advisers ? BookingKind::Advisers : BookingKind::Places;
    booking_.group = letter_of(schedule_of_letter(opening.group));
    booking_.day = opening.day;
    fill_buttons(opening);
    // Needs the buttons filled. Its result is dropped, as it depends on the minutes, which are set
    // only below.
    select_number(opening.number);
    booking_.start = opening.start.isEmpty() ? "00:00" : opening.start;
    booking_.minutes = opening.minutes;
    booking_.responsible = ctx.user.has_prac;
}

// Advisers have fixed positions: buttons beyond advisers_per_schedule are hidden, and those
// without an adviser stay visible as "...". Work places are packed from the first button on,
// skipping the ones not shown, so a button's index there says nothing about the place's number.
void BookingDraft::fill_buttons(const BookingOpening& opening) {
    if (for_advisers()) {
        const GrfSettings& settings = ctx_.settings.grf;
        for (int index = 1; index <= booking_buttons; ++index) {
            ColumnButton& button = buttons_[index - 1];
            button.shown = index <= advisers_per_schedule;
            if (!button.shown || index > adviser_count(settings, schedule())) continue;
            button.number = adviser_number(schedule(), index);
            button.caption = button.tooltip = column_name(settings, button.number);
        }
        return;
    }
    int index = 0;
    for (const Workstation& place : opening.places) {
        // Once all 22 buttons are taken the remaining places are passed over, which keeps index++
        // inside the array.
        if (!place.shown || index == booking_buttons) continue;
        ColumnButton& button = buttons_[index++];
        button.number = place.number;
        button.caption = place.name;
        button.tooltip = place.name + "   " + tag_of(place.number);
    }
}

// ---- When

void BookingDraft::set_day(Date day) {
    // An empty day is ignored, so the booking keeps the day it had.
    if (!day.empty()) booking_.day = day;
}

// A start that cannot be read counts as midnight. "08:30" is 510 minutes, so 30600 seconds are
// added to the day.
DateTime BookingDraft::span_start() const {
    return DateTime(booking_.day) + 60 * static_cast<qint64>(minutes_of_day(booking_.start).value_or(0));
}

// A plain sum that ignores the closing hour: 21:30 with 60 minutes ends at 22:30. The division
// into days happens only on saving, through booked_days.
DateTime BookingDraft::span_end() const { return span_start() + 60 * static_cast<qint64>(booking_.minutes); }

QString BookingDraft::span_text() const { return span_start().text() + "  -  " + span_end().text(); }

// Replaces the whole start, so minutes chosen earlier are lost; set_minute has to follow, not
// precede.
void BookingDraft::set_hour(int hour) { booking_.start = hhmm(hour * 60); }

// Keeps the first three characters, the hour with its colon, and takes the last two of the
// formatted minute: "09:00" with 15 becomes "09:15".
void BookingDraft::set_minute(int minute) { booking_.start = booking_.start.left(3) + hhmm(minute).right(2); }

// A start of 20:30 gives 90 minutes. A start at or after 22:00 gives zero or less, which check()
// refuses on saving.
void BookingDraft::last_until_evening() {
    const DateTime evening = DateTime(booking_.day) + 22 * 3600;
    booking_.minutes = static_cast<int>((evening - span_start()) / 60);
}

void BookingDraft::take_time(Date day, const QString& start, int minutes) {
    set_day(day);
    booking_.start = start;
    booking_.minutes = minutes;
}

// ---- Which columns

int BookingDraft::selected_count() const {
    return static_cast<int>(std::ranges::count_if(buttons_, &ColumnButton::selected));
}

int BookingDraft::first_selected() const {
    const auto found = std::ranges::find_if(buttons_, &ColumnButton::selected);
    return found == buttons_.end() ? 0 : found->number;
}

bool BookingDraft::click(int button) {
    if (button < 1 || button > booking_buttons || !buttons_[button - 1].usable()) return false;
    // Read before the loop, which clears this button too; otherwise a second click could not take
    // the choice away.
    const bool was_selected = buttons_[button - 1].selected;
    for (ColumnButton& each : buttons_) each.selected = false;
    buttons_[button - 1].selected = !was_selected;
    return selected_count() == 1 && booking_.minutes != 0;
}

// The result depends on what remains chosen, not on the button clicked: with two chosen, taking
// one away returns true for the other, provided the booking has a length.
bool BookingDraft::toggle(int button) {
    if (button < 1 || button > booking_buttons || !buttons_[button - 1].usable()) return false;
    buttons_[button - 1].selected = !buttons_[button - 1].selected;
    return selected_count() == 1 && booking_.minutes != 0;
}

void BookingDraft::clear_selection() {
    for (ColumnButton& button : buttons_) button.selected = false;
}

// A number that no button carries clears the selection and returns false. If several buttons
// carried it, all would be chosen and the result would also be false.
bool BookingDraft::select_number(int number) {
    if (number == 0) return false;
    for (ColumnButton& button : buttons_) button.selected = button.usable() && button.number == number;
    return selected_count() == 1 && booking_.minutes != 0;
}

// ---- What, and the marks

void BookingDraft::toggle_mark(QChar mark) {
    // Builds a new string in the order A, B, C while mark_on still reads the old one: "C" with A
    // toggled becomes "AC". The marks must therefore be replaced only after the loop.
    QString marks;
    for (const QChar letter : QStringView(u"ABC"))
        if (letter == mark ? !mark_on(letter) : mark_on(letter)) marks += letter;
    booking_.marks = marks;
}

// Turning one of the two on turns the other off, since a saved row has a single value for both;
// turning one off leaves the other alone.
void BookingDraft::set_vip(bool on) {
    booking_.vip = on;
    if (on) booking_.warned = false;
}

void BookingDraft::set_warned(bool on) {
    booking_.warned = on;
    if (on) booking_.vip = false;
}

// ---- The client

void BookingDraft::set_client(int code) {
    // Everything that belonged to the previous client is reset first, so the early returns below
    // leave no mark or vehicle list behind. The chosen vehicle itself is not touched, which lets
    // take_card call this halfway through.
    booking_.client = code;
    vehicles_.clear();
    booking_.vip = booking_.warned = false;
    client_registered_ = false;
    client_mark_.clear();
    if (code == 0 || code == ClientCode::OneOff) {
        booking_.client_text.clear();
        return;
    }
    const auto client = find_client(ctx_, code);
    if (!client) {
        booking_.client_text = "???";
        return;
    }
    booking_.client_text = client->nazwa_1.trimmed() + " " + client->nazwa_2.trimmed();
    if (client->vip == VipMark::Vip) {
        client_mark_ = "VIP";
        booking_.vip = true;
    } else if (client->vip == VipMark::Warning) {
        client_mark_ = "!";
        booking_.warned = true;
    }
    // These come after the VIP test and replace only the displayed mark; booking_.vip or warned
    // stays set. The comparison is between texts: "1" gives "uwaga!", "2" gives "blokada", and an
    // empty value neither.
    if (client->test_2 > "0") client_mark_ = "uwaga!";
    if (client->test_2 > "1") client_mark_ = "blokada";
    client_registered_ = true;
}

void BookingDraft::client_picked(std::optional<int> code) {
    if (!code) return;
    // Has to precede apply_client, because it empties the vehicle list that apply_client fills.
    set_client(*code);
    // Matters for the one-off client, whose name set_client leaves empty even if the register has
    // one.
    if (const auto client = find_client(ctx_, *code))
        booking_.client_text = client->nazwa_1.trimmed() + " " + client->nazwa_2.trimmed();
    apply_client(*code);
}

/// The client's vehicles: the one he has is taken, several are listed.
void BookingDraft::apply_client(int code) {
    vehicles_.clear();
    if (code == 0) return;
    for (const Main& card : ctx_.table<Main>().match(Main::by::main6, {code}).all())
        vehicles_.push_back({card.pozycja, card.nr_rej_pl, vehicle_description(card), card.nr_nadwoz});
    // With no vehicle the number becomes 0, so the rebuild only empties the order texts. A single
    // vehicle is taken before the list is cleared, since it is read from that list.
    if (vehicles_.empty()) {
        booking_.registration.clear();
        booking_.vehicle = 0;
        booking_.vehicle_text.clear();
        rebuild_order_information();
    } else if (vehicles_.size() == 1) {
        take_listed_vehicle(0);
        vehicles_.clear();
    }
}

// ---- The vehicle

void BookingDraft::take_listed_vehicle(int index) {
    // The client stays as chosen, unlike in take_card, where the card decides who the client is.
    if (index < 0 || index >= static_cast<int>(vehicles_.size())) return;
    const ClientVehicle& chosen = vehicles_[index];
    booking_.registration = chosen.nr_rej_pl;
    booking_.vehicle = chosen.pozycja;
    booking_.vehicle_text = chosen.pojazd;
    if (const auto card = find_vehicle(ctx_, chosen.pozycja)) {
        registration_date_ = card->dat_rej_pl;
        vehicle_notes_ = card->info;
        declined_work_ = ctx_.table<Spady>().match(Spady::by::spady1, {card->pozycja}).exists();
    }
    rebuild_order_information();
}

void BookingDraft::clear_vehicle() {
    booking_.vehicle = 0;
    booking_.vehicle_text = "???";
    registration_date_ = {};
    declined_work_ = false;
    order_information_.clear();
    open_order_.clear();
    vehicle_notes_.clear();
}

void BookingDraft::take_card(const Main& card, bool with_first_registration) {
    booking_.vehicle = card.pozycja;
    booking_.registration = card.nr_rej_pl.trimmed();
    registration_date_ = card.dat_rej_pl;
    vehicle_notes_ = card.info;
    declined_work_ = ctx_.table<Spady>().match(Spady::by::spady1, {card.pozycja}).exists();
    set_client(card_client(card));
    QString text = vehicle_description(card);
    if (with_first_registration && !card.dat_rej_pl.empty()) text += " " + card.dat_rej_pl.text();
    booking_.vehicle_text = text;
    rebuild_order_information();
}

void BookingDraft::type_registration(const QString& text) {
    booking_.registration = text;
    registration_date_ = {};
    const QString sought = text.trimmed();
    // A blank text is not looked up; it ends like a text without a card, with vehicle and client
    // cleared.
    const auto card = sought.isEmpty() ? std::nullopt : ctx_.table<Main>().seek(Main::by::main4, {sought}).first();
    if (!card) {
        clear_vehicle();
        set_client(0);
        return;
    }
    take_card(*card, false);
    // take_card has just written the card's full registration into the field. The typed text is
    // put back so that typing can go on, and the full one is shown in the vehicle text until
    // complete_registration takes it.
    booking_.registration = text;
    booking_.vehicle_text = vehicle_description(*card) + "  " + card->nr_rej_pl.trimmed();
}

void BookingDraft::complete_registration() {
    if (booking_.vehicle == 0) return;
    const auto card = find_vehicle(ctx_, booking_.vehicle);
    // The card must still begin with what stands in the field; otherwise the text belongs to
    // another vehicle and is kept.
    if (!card || !card->nr_rej_pl.startsWith(booking_.registration.trimmed())) return;
    take_card(*card, true);
}

void BookingDraft::set_vehicle_card(int number) {
    const auto card = number == 0 ? std::nullopt : find_vehicle(ctx_, number);
    if (!card) {
        booking_.registration.clear();
        clear_vehicle();
        set_client(0);
        return;
    }
    take_card(*card, false);
}

void BookingDraft::vehicle_picked(std::optional<int> number) {
    if (!number || *number == 0) return;
    if (const auto card = find_vehicle(ctx_, *number)) take_card(*card, true);
}

// Only the last vehicle shown is remembered: going from card 5 to 7 and back to 5 shows the notes
// of 5 again.
std::optional<int> BookingDraft::notes_to_show(bool again) {
    if (booking_.vehicle == 0 || (booking_.vehicle == notes_shown_for_ && !again)) return std::nullopt;
    notes_shown_for_ = booking_.vehicle;
    return booking_.vehicle;
}

void BookingDraft::rebuild_order_information() {
    order_information_.clear();
    open_order_.clear();
    if (booking_.vehicle == 0 || booking_.vehicle_text.trimmed().isEmpty() || booking_.vehicle_text == "???") return;
    // Prepending puts the order matched last at the top. The open order is overwritten on each
    // hit, so with several open ones the last matched is named.
    for (const Zlecenia& order : ctx_.table<Zlecenia>().match(Zlecenia::by::zlec1, {booking_.vehicle}).all()) {
        order_information_.prepend(order_block(ctx_, order));
        if (order.status == OrderStatus::Open) open_order_ = "otwarte zlecenie nr: " + str(order.zlecenie);
    }
}

// ---- The contact person

void BookingDraft::require_client_for_contact() const {
    if (booking_.client == 0 || booking_.client == ClientCode::OneOffShort)
        throw Refusal("Najpierw wskaż kontrahenta, dopiero potem osobę do kontaktów...", "Nic z tego...", 4s);
}

void BookingDraft::contact_picked(const std::optional<Kontakty>& person, const QString& phone) {
    // Left without a choice, the picker changes nothing: emptying the telephone would throw away what was typed.
    if (!person) return;
    booking_.contact = person->nazwisko.trimmed() + " " + person->imie.trimmed();
    booking_.phone = phone;
    // Kept for saving, where new_row writes it in compact form to the row's time_stamp.
    booking_.contact_stamp = person->time_rej;
}

// ---- The visit code

void BookingDraft::set_code(const QString& code, bool is_new) {
    // The lookup runs at once, for new codes too, so setting a code can replace or clear the
    // client and vehicle already entered.
    booking_.code = code;
    booking_.code_is_new = is_new;
    look_up_code();
}

void BookingDraft::make_new_code() { set_code(new_visit_code(ctx_.now()), true); }

// Keeps at most 15 digits and looks nothing up. As the code is not marked new, save_booking uses
// it as it stands instead of searching for a free one.
void BookingDraft::type_code(const QString& code) {
    QString digits = code;
    digits.remove(QRegularExpression("[^0-9]"));
    booking_.code = digits.left(15);
    booking_.code_is_new = false;
}

// Reception and release are kept opposite, and each sets its own usual length. A release takes the
// code last left in the context by a picked visit or a saved adviser booking; if that is empty,
// the lookup returns at once and the entered client stays.
void BookingDraft::tick_reception(bool on) {
    booking_.reception = on;
    booking_.release = !on;
    code_editable_ = on;
    if (on) {
        booking_.minutes = ctx_.settings.grf.grf_in;
        make_new_code();
    } else {
        booking_.minutes = ctx_.settings.grf.grf_out;
        set_code(ctx_.glob_wizyta, false);
    }
}

void BookingDraft::tick_release(bool on) { tick_reception(!on); }

BookingDraft::CodeQuestion BookingDraft::ask_for_code() {
    booking_.reception_day = {};
    booking_.reception_start.clear();
    release_day_ = {};
    release_start_.clear();
    // An adviser booking with neither box ticked becomes a reception and gets a new code. A
    // release or a work place needs an existing visit, so the list is asked for.
    if (for_advisers() && !booking_.release) {
        if (!booking_.reception) booking_.reception = true;
        make_new_code();
        return CodeQuestion::Done;
    }
    return CodeQuestion::PickVisit;
}

bool BookingDraft::visit_picked(const std::optional<PickedVisit>& visit) {
    if (!visit || visit->code.trimmed().isEmpty()) {
        // The picker hands back no visit, so a release ticked next does not take an earlier one's code, and the
        // booking has none.
        ctx_.glob_wizyta.clear();
        ctx_.glob_din = Date();
        ctx_.glob_gin.clear();
        ctx_.glob_dout = Date();
        ctx_.glob_gout.clear();
        ctx_.glob_crm.clear();
        set_code({}, false);
        return !for_advisers();
    }
    ctx_.glob_wizyta = visit->code;
    ctx_.glob_din = visit->reception_day;
    ctx_.glob_gin = visit->reception_start;
    ctx_.glob_dout = visit->release_day;
    ctx_.glob_gout = visit->release_start;
    ctx_.glob_crm = visit->has_crm_task ? "T" : "N";
    // Must come before the days are assigned: the lookup empties them and refills them from the
    // visit's rows, and the picker's values then replace those.
    set_code(visit->code, false);
    booking_.reception_day = visit->reception_day;
    booking_.reception_start = visit->reception_start;
    release_day_ = visit->release_day;
    release_start_ = visit->release_start;
    // A work-place booking need not ask again for a confirmation that the visit already has.
    if (!for_advisers() && visit->has_crm_task) booking_.confirm_in_crm = false;
    return false;
}

/// A visit that has a reception brings its client, vehicle and contact; one without clears what was entered.
void BookingDraft::look_up_code() {
    if (booking_.code.trimmed().isEmpty()) return;
    booking_.reception_day = {};
    booking_.reception_start.clear();
    release_day_ = {};
    release_start_.clear();
    const auto reception = standing_visit_row(ctx_, booking_.code, EntryKind::Reception);
    if (!reception) {
        booking_.vehicle = 0;
        booking_.vehicle_text = "???";
        declined_work_ = false;
        set_client(0);
        return;
    }
    booking_.registration = reception->oznaczenie;
    booking_.vehicle = reception->pozycja;
    declined_work_ = ctx_.table<Spady>().match(Spady::by::spady1, {reception->pozycja}).exists();
    // Called before the row's own values are laid over it, as it resets the name and both client
    // flags.
    set_client(reception->klient);
    booking_.client_text = reception->kln_opis;
    booking_.request = reception->opis;
    order_information_ = reception->uwagi;
    booking_.contact = reception->osoba;
    booking_.phone = reception->tel_osoba;
    if (reception->vip == VipMark::Vip) booking_.vip = true;
    if (reception->vip == VipMark::Warning) booking_.warned = true;
    // Marks are only added: "A" in the draft and "B" in the row give "AB".
    for (const QChar letter : QStringView(u"ABC"))
        if (reception->znak.contains(letter) && !mark_on(letter)) toggle_mark(letter);
    booking_.reception_day = reception->data;
    booking_.reception_start = reception->godzina;
    if (const auto release = standing_visit_row(ctx_, booking_.code, EntryKind::Release)) {
        release_day_ = release->data;
        release_start_ = release->godzina;
    }
}

QString BookingDraft::reception_text() const { return day_and_time(booking_.reception_day, booking_.reception_start); }

QString BookingDraft::release_text() const { return day_and_time(release_day_, release_start_); }

// ---- The CRM task

void BookingDraft::responsible_picked(std::optional<int> number, const QString& name) {
    // Left without a choice, the picker names nobody, and the save asks for someone.
    booking_.responsible = number.value_or(0);
    booking_.responsible_name = number ? name : QString();
}

SavedBooking BookingDraft::save() {
    // Rebuilt on each attempt, so saving again after a refusal does not list a column twice.
    booking_.columns.clear();
    for (const ColumnButton& button : buttons_)
        if (button.selected) booking_.columns.push_back(button.number);
    return save_booking(ctx_, booking_);
}

}  // namespace vuk::schedule
