/*
 * Turns a booking row, its work order, contact person and settings into what the card shows, and
 * carries out the desk's changes to the booking. The reading functions take a const context and
 * write nothing; the changes run inside ctx.write. Two fields of the row tell how its order
 * stands: a number in zlecenie means linked, zlec_time alone means it is being opened, neither
 * means free. start_new_order sets that mark, drop_order_mark and toggle_confirmation clear it,
 * and link_order replaces it with the order's own moment.
 */
#include "schedule/rules/visit_card.h"

#include "lib/codes.h"
#include "lib/stamps.h"
#include "lib/vehicle_cards.h"
#include "lib/visits.h"
#include "platform/base/text.h"
#include "schedule/rules/bookings.h"
#include "schedule/rules/schedule_settings.h"
#include "schema/vuk/crm.h"

namespace vuk::schedule {

namespace {

using namespace std::chrono_literals;

// Joins a stored day with its separate time text. A time that does not parse falls back to the day
// alone, so a bad time never loses the date; an empty day gives an empty moment.
DateTime moment_of(Date day, const QString& time) {
    if (day.empty()) return {};
    const auto parsed = DateTime::parse(day.text() + " " + time.trimmed());
    return parsed ? *parsed : DateTime(day);
}

QString day_and_time(Date day, const QString& time) { return day.empty() ? QString() : day.text() + " " + time; }

// Searches zlec4 by order number only. No status is tested here, so that the order is open rests
// on what that index holds. Zero stands for no order and is answered without a search.
std::optional<Zlecenia> open_order(const Context& ctx, int number) {
    if (number == 0) return std::nullopt;
    return ctx.table<Zlecenia>().match(Zlecenia::by::zlec4, {number}).first();
}

/// The delay and the deadline of an order that is open and not finished.
void add_lateness(OrderState& state, const Zlecenia& order, DateTime now) {
    // Delays under 240 are shown in minutes, so 239 reads "239 min", while 240 and above are
    // replaced by the words.
    if (order.opoznienie > Decimal()) {
        state.line += "  OPÓŹNIENIE: ";
        state.line += order.opoznienie < 240_d ? order.opoznienie.round(0).text(0) + " min" : "bardzo poważne...";
        state.line_red = true;
    }
    if (order.termin.empty()) return;  // no deadline was promised
    const DateTime deadline = moment_of(order.termin, order.termin_g);
    // Negative before the deadline. With a deadline at 12:00, 13:30 gives 1.5 and turns both the
    // line and the frame red; 11:30 gives -0.5, which turns only the frame red.
    const double hours = static_cast<double>(now - deadline) / 3600.0;
    if (now > deadline) {
        state.line += "  PO TERMINIE !!!    (" + QString::number(hours, 'f', 1) + " godz.)";
        state.line_red = true;
    }
    if (hours >= -0.5) state.frame_red = true;
}

// Re-reads the row by record number inside the transaction, so that an edit starts from what is
// stored now and not from what the card loaded. A row that is gone ends in a Refusal before
// anything is changed.
Schedul stored_row(db::Tx& tx, const Context& ctx, db::RecNo booking) {
    const auto row = ctx.table<Schedul>().get(booking);
    if (!row) throw Refusal("Ten zapis grafika już nie istnieje...", "Nic z tego...", 4s);
    return tx.fresh(*row);
}

// Common path of the one-field changes below: the edit is applied to the row from stored_row, so
// other fields changed since the card was opened are kept.
template <class Edit>
void change_row(Context& ctx, db::RecNo booking, Edit&& edit) {
    ctx.write([&](db::Tx& tx) { tx.change(stored_row(tx, ctx, booking), edit); });
}

}  // namespace

// ---- What the card shows

QString order_line(const Schedul& row) {
    // The number is tested first because zlec_time is filled in both cases: with a number it is
    // the order's moment, without one it is the mark of an opening in progress.
    if (row.zlecenie != 0) return "otwarto zlecenie nr " + str(row.zlecenie) + " dnia: " + row.zlec_time.text();
    if (!row.zlec_time.empty())
        return "zlecenie jest właśnie otwierane przez innego użytkownika, godz: " + row.zlec_time.text();
    return {};
}

OrderState order_state(const Context& ctx, const Schedul& row) {
    OrderState state;
    if (row.zlecenie == 0) return state;
    // The lookup takes the vehicle and the order number together, so a row whose pozycja differs
    // from the order's finds nothing and the state stays empty.
    state.order = ctx.table<Zlecenia>().match(Zlecenia::by::zlec1, {row.pozycja, row.zlecenie}).first();
    if (!state.order) return state;
    const Zlecenia& order = *state.order;
    state.received = day_and_time(order.data_przyj, order.godz_przyj);
    state.deadline = day_and_time(order.termin, order.termin_g);
    state.may_mark_arrival = order.data_przyj.empty() && order.status == OrderStatus::Open;
    if (order.status == OrderStatus::Open) {
        if (order.stat_obs == HandlingState::Finished) {
            state.line =
                "w toku - obsługa została zakończona - " + order.data_stop.text() + " " + order.godz_stop + "; ";
            // Leaving here skips add_lateness: an order whose service is finished keeps both red
            // flags false, however late it is.
            return state;
        }
        state.line = order.stat_obs == HandlingState::InService
                         ? "w toku - obsługę rozpoczęto - " + order.data_start.text() + " " + order.godz_start + "; "
                         : "w toku - obsługi jeszcze nie rozpoczęto; ";
        add_lateness(state, order, ctx.now());
    } else if (order.status == OrderStatus::Closed) {
        state.line = "zlecenie archiwalne - pojazd wydano: " + order.data_wydan.text() + " " + order.godz_wydan;
    } else if (order.status == OrderStatus::Deleted) {
        state.line = "zlecenie skasowane - ";
    }
    return state;
}

// zlec1 is searched by vehicle alone here, while order_state adds the order number to the same
// key. An order that is neither open nor deleted gets no state word.
QString order_history(const Context& ctx, int vehicle) {
    QString lines;
    for (const Zlecenia& order : ctx.table<Zlecenia>().match(Zlecenia::by::zlec1, {vehicle}).all()) {
        QString state;
        if (order.status == OrderStatus::Open) state = "aktywne";
        if (order.status == OrderStatus::Deleted) state = "skasowane";
        lines += order.data.text() + "  " + str(order.zlecenie) + "/" + str(order.serwis) + " (" + order.typ_zlec +
                 ")  " + str(order.licznik).rightJustified(10) + " km  " + state + "\n";
    }
    return lines.isEmpty() ? "brak historii zleceń tego pojazdu...\n" : lines;
}

LentVehicle lent_vehicle(const Context& ctx, int place) {
    LentVehicle lent;
    // The place is used as an index into the settings below, so anything but a workstation leaves
    // first.
    if (!is_workstation(place)) return lent;
    const GrfSettings& settings = ctx.settings.grf;
    lent.make_text = settings.grf_ops[place];
    lent.registration = settings.grf_rej[place];
    const int card = settings.grf_nrp[place];
    if (card == 0) return lent;
    lent.card = find_vehicle(ctx, card);
    if (lent.card) lent.label = "kod: [" + str(card) + "] " + lent.registration.trimmed();
    return lent;
}

ContactDetails contact_details(const Kontakty& person) {
    return {person.nazwisko, person.imie,    person.kod_poczt, person.miasto, person.adres,
            person.telefon,  person.komorka, person.e_mail,    person.pj_kat, person.pj_num,
            person.dw_num,   person.pj_dat,  person.dw_dat};
}

ContactDetails contact_details(const Context& ctx, int client, const QString& stamp) {
    if (client == 0 || stamp.trimmed().isEmpty()) return {};
    // The registration time serves as the person's identity within the client, and the first
    // person whose compact time equals the trimmed stamp wins.
    for (const Kontakty& person : ctx.table<Kontakty>().match(Kontakty::by::kont1, {"O", client}).all())
        if (person.time_rej.compact() == stamp.trimmed()) return contact_details(person);
    return {};
}

DateTime visit_end(const Context& ctx, const Schedul& row) {
    if (const auto last = visit_rows(ctx, row.wizyta).last()) return row_end(*last);
    return row_end(row);
}

// ---- What the desk does

void toggle_confirmation(Context& ctx, db::RecNo booking) {
    const DateTime now = ctx.now();
    change_row(ctx, booking, [&](Schedul& row) {
        row.status = row.status == visit_confirmed ? "" : visit_confirmed;
        stamp(Schedul::definition(), row, "pot", ctx.user, now);
        // Without an order number zlec_time can only be the opening mark, so it may go. With a
        // number it is the linked order's moment and has to stay.
        if (row.zlecenie == 0) row.zlec_time = {};
    });
}

// The booking status is kept in typ; the field named status holds the confirmation that
// toggle_confirmation switches.
void set_booking_status(Context& ctx, db::RecNo booking, const QString& status) {
    change_row(ctx, booking, [&](Schedul& row) { row.typ = status; });
}

void set_booking_column(Context& ctx, db::RecNo booking, int number) {
    change_row(ctx, booking, [&](Schedul& row) { row.pracownik = number; });
}

void set_booking_marks(Context& ctx, db::RecNo booking, const QString& marks) {
    change_row(ctx, booking, [&](Schedul& row) { row.znak = marks; });
}

void set_booking_vip(Context& ctx, db::RecNo booking, int vip) {
    change_row(ctx, booking, [&](Schedul& row) { row.vip = vip; });
}

bool mark_arrival(Context& ctx, const Schedul& booking) {
    return ctx.write([&](db::Tx& tx) {
        const auto order =
            ctx.table<Zlecenia>().match(Zlecenia::by::zlec4, {booking.zlecenie, booking.pozycja}).first();
        // A reception already entered is never overwritten, so a second click returns false and
        // keeps the first time.
        if (!order || !order->data_przyj.empty()) return false;
        // The clock is read once, so that date and time belong to the same moment even around
        // midnight.
        const DateTime now = ctx.now();
        tx.change(*order, [&](Zlecenia& row) {
            row.data_przyj = now.date();
            row.godz_przyj = now.hhmm();
        });
        return true;
    });
}

void save_correction(Context& ctx, const Schedul& loaded, const Correction& correction) {
    QString start = correction.start.trimmed();
    // The five-character form matters because times are compared as text here and in the max
    // below: "9:00" would sort after "22:00", "09:00" sorts before it.
    if (!minutes_of_day(start) || start.size() != 5 || start > day_end) {
        throw Refusal("Podaj godzinę rozpoczęcia w postaci GG:MM, nie później niż 22:00...", "BŁĘDNY CZAS ROZPOCZĘCIA")
            .at("pole_godzina");
    }
    start = std::max(start, day_start);
    const int until_evening = *minutes_of_day(day_end) - *minutes_of_day(start);
    Schedul edited = loaded;
    edited.data = correction.day;
    edited.godzina = start;
    // A start at 21:00 leaves 60 minutes, so 90 are cut to 60. The outer max comes last, so
    // shortest_row wins over the evening limit, as for a start at 22:00 with 0 minutes left.
    edited.czas = std::max(shortest_row, std::min(correction.minutes, until_evening));
    edited.opis = correction.scope.trimmed();
    edited.oznaczenie = correction.registration;
    edited.uwagi = correction.remarks.trimmed();
    edited.osoba = correction.contact;
    edited.tel_osoba = correction.phone;
    edited.znak = correction.marks;
    edited.time_stamp = correction.contact_stamp;
    ctx.write([&](db::Tx& tx) {
        // A typed number counts only while the loaded row has no order. If no order is found for
        // it, the row stays unlinked and the other corrections are still saved; if one is found,
        // it also takes over the contact and phone.
        if (loaded.zlecenie == 0) {
            if (const auto order = open_order(ctx, correction.order)) {
                tx.change(*order, [&](Zlecenia& row) {
                    row.osoba = correction.contact;
                    row.tel_osoba = correction.phone;
                });
                edited.zlecenie = correction.order;
            }
        }
        // Stamped before the save, so that the stamp is part of the difference between loaded and
        // edited.
        stamp_changed(ctx, edited);
        tx.save(loaded, edited);
    });
}

bool has_other_standing_rows(const Context& ctx, const Schedul& booking) {
    for (const Schedul& row : visit_rows(ctx, booking.wizyta).all())
        if (row.recno != booking.recno && !is_cancelled(row)) return true;
    return false;
}

void cancel_booking(Context& ctx, db::RecNo booking, bool whole_visit) {
    const DateTime now = ctx.now();
    const auto cancel = [&](Schedul& row) {
        // A row cancelled earlier keeps its first user and time. The whole visit can therefore be
        // run through this edit, the row just cancelled included.
        if (!is_cancelled(row)) stamp(Schedul::definition(), row, "sks", ctx.user, now);
    };
    ctx.write([&](db::Tx& tx) {
        const Schedul row = tx.change(stored_row(tx, ctx, booking), cancel);
        // Without a visit code only this row is cancelled. A blank key would otherwise select
        // tasks that have no visit.
        if (!is_visit_code(row.wizyta) && rtrim(row.wizyta).isEmpty()) return;
        if (whole_visit) tx.change_all(visit_rows(ctx, row.wizyta), cancel);
        const auto tasks = ctx.table<Crm>().match(Crm::by::crm9, {rtrim(row.wizyta)});
        tx.change_all(tasks, [&](Crm& task) {
            // Tasks in other states keep their status. Those that match are marked as deleted, and
            // the records remain.
            if (task.status != CrmStatus::Waiting && task.status != CrmStatus::InProgress) return;
            task.status = CrmStatus::Deleted;
            task.user_del = ctx.user.has_user;
            task.time_del = now;
        });
    });
}

OrderStart start_new_order(Context& ctx, db::RecNo booking) {
    return ctx.write([&](db::Tx& tx) {
        const Schedul row = stored_row(tx, ctx, booking);
        // Test and mark share one transaction. A number or an existing mark returns the row
        // untouched with may_open false; otherwise the returned row already carries the new mark.
        if (row.zlecenie != 0 || !row.zlec_time.empty()) return OrderStart{row, false};
        return OrderStart{tx.change(row, [&](Schedul& r) { r.zlec_time = ctx.now(); }), true};
    });
}

void drop_order_mark(Context& ctx, db::RecNo booking) {
    change_row(ctx, booking, [](Schedul& row) {
        if (row.zlecenie == 0) row.zlec_time = {};
    });
}

bool link_order(Context& ctx, db::RecNo booking, int order_number) {
    return ctx.write([&](db::Tx& tx) {
        const Schedul row = stored_row(tx, ctx, booking);
        const auto order = open_order(ctx, order_number);
        // Only a number stops the link; an opening mark does not, and is overwritten below.
        if (row.zlecenie != 0 || !order) return false;
        const auto link = [&](Schedul& edited) {
            edited.zlecenie = order->zlecenie;
            edited.zlec_time = moment_of(order->data_rej, order->godz_rej);
            edited.pozycja = order->pozycja;
            edited.klient = order->nabywca;
        };
        tx.change(row, link);
        // Restricting to rows with number 0 leaves the visit's rows that belong to another order
        // as they are.
        if (!rtrim(row.wizyta).isEmpty()) tx.change_all(visit_rows(ctx, row.wizyta).where(&Schedul::zlecenie, 0), link);
        return true;
    });
}

}  // namespace vuk::schedule
