/*
 * Checks a booking and stores it within a single ctx.write call: a row for each column and booked
 * day, the gaps in the visit's other rows, and a CRM task when one is wanted. The visit code is
 * settled before the first row, because rows and task are tied together by it. Only after the
 * write has succeeded are the code returned to the booking, an adviser's visit handed to the
 * context and the change announced.
 */
#include "schedule/rules/booking_save.h"

#include "crm/rules/records.h"
#include "lib/dates.h"
#include "lib/visits.h"
#include "platform/base/text.h"
#include "schedule/rules/bookings.h"
#include "schema/vuk/crm.h"

namespace vuk::schedule {

namespace {

using namespace std::chrono_literals;

// Never returns. With a control named, the refusal carries it along through at(); otherwise it is
// thrown as it is.
[[noreturn]] void refuse(const QString& text, const QString& control = {}) {
    Refusal refusal(text, "Nic z tego...", 4s);
    if (!control.isEmpty()) throw std::move(refusal).at(control);
    throw refusal;
}

bool is_adviser_booking(const Booking& booking) { return booking.kind == BookingKind::Advisers; }

// Without a reception day there is nothing to compare. On the same day the starts are compared as
// text, so "07:30" comes before "08:00", and an equal start is not before.
bool before_reception(const Booking& booking) {
    if (booking.reception_day.empty()) return false;
    return booking.day < booking.reception_day ||
           (booking.day == booking.reception_day && booking.start < booking.reception_start);
}

/// Refuses in the order in which the user is told of his mistakes; mends the blanks of the start on the way.
void check(const Context& ctx, Booking& booking) {
    const bool adviser = is_adviser_booking(booking);
    if (adviser && !booking.reception && !booking.release)
        refuse("Określ czy jest to przyjęcie, czy wydanie pojazdu...", "ch_in");
    if (adviser && is_blank(booking.code)) refuse("Zapis doradcy musi mieć określony kod wizyty...", "bt_wiz");
    if (!adviser && !is_blank(booking.code) && before_reception(booking))
        refuse("Operacje wykonywane przed datą przyjęcia nie mają sensu...");
    if (booking.confirm_in_crm && !is_visit_code(booking.code))
        refuse("Wizyta wprowadzana do CRM musi mieć nadany kod - określ go...", "bt_wiz");
    // A visit has one standing release; a second is refused here rather than stored beside the
    // first.
    if (adviser && booking.release && standing_visit_row(ctx, booking.code, EntryKind::Release))
        refuse("Wskazana wizyta ma już określony termin wydania - skorzystaj z możliwości korekty...");
    if (booking.confirm_in_crm && booking.responsible == 0)
        refuse("Wskaż osobę odpowiedzialną za potwierdzenie wizyty dzień wcześniej...", "bt_p");
    // Must precede the comparisons below: " 8:30" would sort before any start with a digit in
    // front, while "08:30" sorts correctly. The booking is the caller's, so the mended start
    // remains even when a later check refuses.
    booking.start.replace(u' ', u'0');
    if (booking.minutes <= 0)
        throw Refusal("Musisz określić planowany czas obsługi", "Zbyt mało danych").at("pole_czas");
    // The limits are compared as text, which would let letters in the minutes through;
    // minutes_of_day is asked as well to catch a start that cannot be read.
    if (booking.start < day_start || booking.start > day_end || !minutes_of_day(booking.start))
        throw Refusal("Podaj rozsądną godzinę planowego serwisu...", "BŁĘDNY CZAS ROZPOCZĘCIA").at("pole_godzina");
    if (booking.columns.empty()) throw Refusal("Zaznacz co najmniej jednego pracownika...", "NIE ZAZNACZYŁEŚ OBSŁUGI");
}

// Release is simply what remains, since check() has refused an adviser booking with neither box
// ticked.
QString entry_kind(const Booking& booking) {
    if (!is_adviser_booking(booking)) return EntryKind::Place;
    return booking.reception ? EntryKind::Reception : EntryKind::Release;
}

// Fills what all rows of the booking share; save_booking then sets the day, start, length and
// column of each.
Schedul new_row(const Context& ctx, const Booking& booking, const QString& code, DateTime moment) {
    Schedul row;
    row.pracownik = 0;
    row.klient = booking.client;
    row.kln_opis = booking.client_text;
    row.pozycja = booking.vehicle;
    row.poj_opis = booking.vehicle_text;
    row.oznaczenie = booking.registration;
    row.opis = booking.request;
    row.typ = booking.status;
    row.znak = booking.marks;
    // One number holds both flags, and VIP is tested first.
    row.vip = booking.vip ? 1 : booking.warned ? -1 : 0;
    row.osoba = booking.contact;
    row.tel_osoba = booking.phone;
    row.time_stamp = booking.contact_stamp.empty() ? QString() : booking.contact_stamp.compact();
    row.wizyta = code;
    row.crm = booking.confirm_in_crm ? "T" : "";
    row.typ_zap = entry_kind(booking);
    row.time_rej = moment;
    row.user_rej = ctx.user.has_user;
    return row;
}

/// Each of these fields of the visit's rows takes the last value that one of them has, where it has none.
void complete_visit(const Context& ctx, db::Tx& tx, const QString& code) {
    const std::vector<Schedul> rows = visit_rows(ctx, code).all();
    Schedul known;
    for (const Schedul& row : rows) {
        // Later rows overwrite earlier ones: clients 5, 0 and 8 make 8 the known one. The second
        // pass then gives 8 to the middle row only, and the first keeps its 5.
        if (row.pozycja != 0) known.pozycja = row.pozycja;
        if (row.klient != 0) known.klient = row.klient;
        if (row.zlecenie != 0) known.zlecenie = row.zlecenie;
        for (QString Schedul::*text :
             {&Schedul::opis, &Schedul::uwagi, &Schedul::znak, &Schedul::kln_opis, &Schedul::oznaczenie})
            if (!is_blank(row.*text)) known.*text = row.*text;
    }
    for (const Schedul& row : rows) {
        tx.change(row, [&](Schedul& edited) {
            if (edited.pozycja == 0) edited.pozycja = known.pozycja;
            if (edited.klient == 0) edited.klient = known.klient;
            if (edited.zlecenie == 0) edited.zlecenie = known.zlecenie;
            for (QString Schedul::*text :
                 {&Schedul::opis, &Schedul::uwagi, &Schedul::znak, &Schedul::kln_opis, &Schedul::oznaczenie})
                if (is_blank(edited.*text)) edited.*text = known.*text;
        });
    }
}

Crm confirmation_task(const Booking& booking, const QString& code) {
    Crm task;
    task.typ_kontr = "O";
    task.kontrahent = booking.client;
    task.kontr_lok = booking.client;
    task.przeznacz = "VUK";
    task.system = "VUK";
    // Due at 10:00 on the day before the visit, so a visit on the 17th is to be confirmed on the
    // 16th.
    task.termin = booking.day - 1;
    task.termin_g = "10:00";
    task.kategoria = CrmCategory::Contact;
    task.kat_opis = "Serwis - potw.wizyty";
    task.priorytet = "1";
    task.dotyczy = "2";
    task.jak_out = "1";
    task.osoba = booking.contact;
    task.tel_osoba = booking.phone;
    task.wizyta = code;
    task.pracownik = booking.responsible;
    task.prac_opis = booking.responsible_name;
    // The visit begins on its first day at the booked start, however many days it takes.
    task.tresc = "Wizyta w serwisie: " + booking.day.text() + "  " + booking.start + "\r" +
                 "pojazd: " + booking.vehicle_text.trimmed() + "   " + booking.registration;
    return task;
}

// A task alone also occupies a code; otherwise a new visit could be tied to another visit's task
// and get none of its own.
bool code_in_use(const Context& ctx, const QString& code) {
    return visit_rows(ctx, code).exists() || has_crm_task(ctx, code);
}

// Only the pair of fields for the row's kind is written, so a release leaves the reception's day
// in place. It runs for each saved row, and the last one's day and start remain.
void hand_over(Context& ctx, const Schedul& row) {
    ctx.glob_wizyta = row.wizyta;
    if (row.typ_zap == EntryKind::Reception) {
        ctx.glob_din = row.data;
        ctx.glob_gin = row.godzina;
    } else {
        ctx.glob_dout = row.data;
        ctx.glob_gout = row.godzina;
    }
}

}  // namespace

bool has_crm_task(const Context& ctx, const QString& code) {
    // A blank code belongs to no visit, so it is not searched for.
    if (is_blank(code)) return false;
    return ctx.table<Crm>().match(Crm::by::crm9, {rtrim(code)}).exists();
}

QString free_visit_code(const Context& ctx, const QString& code) {
    const QString trimmed = code.trimmed();
    std::optional<DateTime> moment;
    // Two forms can be counted on: 13 characters are a day and five digits of seconds since
    // midnight, where 30600 means 08:30, and 14 are a full time stamp.
    if (trimmed.size() == 13) {
        const auto day = Date::parse(trimmed.left(8));
        bool digits = false;
        const int seconds = trimmed.mid(8).toInt(&digits);
        if (day && digits) moment = DateTime(*day) + seconds;
    } else if (trimmed.size() == 14 && !ctot1(trimmed).empty()) {
        moment = ctot1(trimmed);
    }
    // A code in any other form cannot be moved on by a second and is returned unchanged, even if
    // it is in use.
    if (!moment) return code;
    QString free = trimmed;
    while (code_in_use(ctx, free)) {
        *moment = *moment + 1;
        // Each try is one second later and written in the form of the code given, so a
        // 13-character code is not turned into a time stamp.
        free = trimmed.size() == 13 ? new_visit_code(*moment) : moment->compact();
    }
    return free;
}

SavedBooking save_booking(Context& ctx, Booking& booking) {
    SavedBooking saved = ctx.write([&](db::Tx& tx) {
        // Runs before anything is inserted, so a refusal leaves by exception with no row written.
        check(ctx, booking);
        const DateTime moment = ctx.now();
        QString code = booking.code.trimmed();
        // A code that is present but not new is kept, because the booking is meant to join the
        // visit that has it.
        if (code.isEmpty())
            code = free_visit_code(ctx, moment.compact());
        else if (booking.code_is_new)
            code = free_visit_code(ctx, code);

        SavedBooking result;
        for (const int column : booking.columns) {
            // Two columns over three days make six rows, all with the same code and registration
            // moment.
            for (const BookedDay& part : booked_days(booking.day, booking.start, booking.minutes)) {
                Schedul row = new_row(ctx, booking, code, moment);
                row.data = part.day;
                row.godzina = part.start;
                row.czas = part.minutes;
                row.pracownik = column;
                result.rows.push_back(tx.insert(ctx.table<Schedul>(), row));
            }
        }
        // A reception is not completed from other rows; work-place and release bookings are, and
        // the pass covers the visit's other rows too.
        if (!is_adviser_booking(booking) || booking.release) complete_visit(ctx, tx, code);
        // The code is checked again so that a further booking of the same visit adds no second
        // task.
        if (booking.confirm_in_crm && !has_crm_task(ctx, code)) {
            crm::add_record(ctx, tx, confirmation_task(booking, code), moment);
            result.crm_task = true;
        }
        return result;
    });
    // front() relies on there being a row, for which check() has required a column and a length
    // above zero.
    booking.code = saved.rows.front().wizyta;
    if (is_adviser_booking(booking))
        for (const Schedul& row : saved.rows) hand_over(ctx, row);
    mark_changed(ctx);
    return saved;
}

}  // namespace vuk::schedule
