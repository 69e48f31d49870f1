/*
 * Saves what a salesman enters about a client, as a task or an event, and gathers the client and
 * salesman data that the form shows. A save runs its checks, locks the entry and picks the CRM
 * table before it opens the transaction. Inside, a row starts as a fresh record or as the stored
 * one, takes the form's answers, and only then the values that depend on the kind of entry. A new
 * test drive also puts its rows into the showroom's schedule in that same transaction, so the
 * record and the booking are written together.
 */
#include "crm/rules/sales_entry.h"

#include "crm/rules/day_bar.h"
#include "crm/rules/entry_fields.h"
#include "crm/rules/records.h"
#include "lib/codes.h"
#include "lib/crm_texts.h"
#include "lib/parties.h"
#include "lib/showroom_rows.h"
#include "platform/base/text.h"
#include "schema/jaq/schedul.h"
#include "schema/vuk/kontakty.h"

namespace vuk::crm {

namespace {

constexpr int salesmen_per_group = 8;

/// The text, after the period that it spans when the period passes midnight.
QString spanned_text(const Entry& entry, int start_minutes) {
    const DateTime start(entry.due(), start_minutes / 60, start_minutes % 60);
    // A period that ends exactly at midnight counts as passing it. 22:00 for 120 minutes ends at
    // 00:00 of the next day, so the text gets its "od: ... do: ..." line; 22:00 for 90 minutes
    // leaves the text as it is.
    const DateTime end = start + qint64(entry.minutes) * 60;
    if (start.date() == end.date()) return entry.text;
    return "od: " + start.text() + " do: " + end.text() + "\n" + entry.text;
}

/// The fields that a new record and a correction both take from the form.
void fill_answers(const Entry& entry, Crm& row) {
    row.termin = entry.due();
    row.termin_g = entry.due_hour();
    row.czas = entry.minutes;
    row.przeznacz = CrmDestination::VehicleSales;
    row.osoba = entry.person;
    row.tel_osoba = entry.phone;
    row.kategoria = entry.category();
    row.kat_opis = fun_crmk(entry.category());
    put_ratings(row, entry);
    // Comes after kat_opis has its text, because it is handed that field together with sub_kat.
    // Callers that need their own sub_kat, for a drive or a lost contact, must set it after
    // fill_answers.
    put_contact_kind(entry, row.sub_kat, row.kat_opis);
}

QString with_vehicle(const Entry& entry, const QString& text) {
    if (entry.category() != CrmCategory::TestDrive) return text;
    // A blank description still leaves the two line breaks in front of the text, which is why a
    // correction without a newly chosen vehicle does not come through here.
    return entry.vehicle_description.trimmed() + "\n\n" + text;
}

/// The client's name in the drive's schedule rows: surname first.
QString schedule_name(const SalesClient& client) {
    // Without this test a client with no name at all would give a lone space instead of an empty
    // name.
    if (client.surname.isEmpty() && client.first_name.isEmpty()) return {};
    return client.surname + " " + client.first_name;
}

void book_drive(const Context& ctx, db::Tx& tx, const Entry& entry, const SalesClient& client) {
    const int position = test_drive_position(ctx, entry.vehicle);
    const auto showroom = ctx.jaq();
    // A vehicle without a position, or a showroom without a schedule, is no error: no rows are
    // booked, and the CRM record of the drive is still saved.
    if (position == 0 || !showroom || !showroom->has_table("schedul")) return;
    const auto schedule = showroom->table_as<Schedul, jaq::Schedul>();
    std::vector<Schedul> rows = test_drive_rows(ctx, entry, position, schedule_name(client));
    // A loan of the vehicle over several days says so, with its whole period, on each day's row; a drive that ends
    // at midnight is such a loan too, although its last day gets no row.
    const int from = hour_minutes(entry.due_hour()).value_or(0);
    const DateTime start(entry.due(), from / 60, from % 60);
    const DateTime end = start + qint64(entry.minutes) * 60;
    // A drive from 18:00 for 360 minutes ends at 00:00 of the next day, so its rows get the loan
    // text; with 300 minutes they keep their own.
    if (end.date() != start.date()) {
        for (Schedul& row : rows) {
            row.opis = "Jazda testowa-użyczenie pojazdu (" + start.text().left(16) + " - " + end.text().left(16) + ")";
        }
    }
    for (const Schedul& row : rows) tx.insert(schedule, row);
}

db::Table<Crm> showroom_crm(const Context& ctx) {
    const auto own = own_crm(ctx);
    // Called before the transaction opens, so a missing table stops the save ahead of any CRM
    // write.
    if (!own) throw Refusal("Brak dostępu do tabeli CRM programu sprzedaży...", "Nic z tego...", 4s);
    return *own;
}

/// A new record of the showroom's client, as the two forms register it.
Crm registered(const Context& ctx, const SalesClient& client, bool in_workshop) {
    Crm row;
    row.prac_rej = ctx.user.has_prac;
    // Each table numbers clients its own way. A client with code 40 and central number 900 is
    // kontrahent 900 in the workshop's table and 40 in the showroom's, while kontr_lok and
    // kontr_cen hold 40 and 900 in both.
    row.kontrahent = in_workshop ? client.central : client.code;
    row.ktr_opis = in_workshop ? client.register_lines : showroom_description(client);
    row.kontr_lok = client.code;
    row.kontr_cen = client.central;
    row.system = CrmSource::VehicleSales;
    row.status = CrmStatus::Waiting;
    row.typ_kontr = PartyKind::Client;
    return row;
}

/// The stored event as it is now, a Refusal when another workstation has moved it on meanwhile.
Crm stored_event(const db::Table<Crm>& table, const Entry& entry) {
    // Read again inside the transaction, so the correction builds on the row as it stands now and
    // not on the copy the form was opened with. A row that is gone is refused like one whose
    // status has moved on.
    const std::optional<Crm> stored = table.get(entry.stored()->recno);
    if (!stored || stored->status != entry.stored()->status) {
        throw Refusal("Zapis zmieniono w międzyczasie na innym stanowisku - korekta nie została zapisana...",
                      "Nic z tego...", 4s);
    }
    return *stored;
}

/// An event entered as done is completed by the one it is for, or else by the user.
Crm new_event(const Context& ctx, const Entry& entry, const SalesSide& side, bool in_workshop, DateTime moment) {
    Crm row = registered(ctx, side.client, in_workshop);
    if (entry.already_done) {
        row.status = CrmStatus::Done;
        row.time_kon = moment;
        row.user_kon = ctx.user.has_user;
        // user_kon names who entered the event, prac_kon who did the work: when user 7 enters a
        // finished event for employee 12, prac_kon is 12. It falls back to 7 when no employee is
        // given.
        row.prac_kon = !entry.for_me() && entry.employee != 0 ? entry.employee : ctx.user.has_prac;
    }
    return row;
}

/// The text goes where the event's state keeps it: the task, its progress or its completion.
void put_event_text(const Context& ctx, const Entry& entry, const QString& text, Crm& row) {
    // The row's status must be settled before this call, since it alone picks the field; the other
    // two texts stay as they were. A new event that is already done therefore has its text in
    // tresc_kon and nothing in tresc.
    if (row.status == CrmStatus::Waiting) {
        // A correction keeps the vehicle that the stored text already names unless another one was chosen.
        const bool names_vehicle = !entry.correcting() || !entry.vehicle_description.trimmed().isEmpty();
        row.tresc = names_vehicle ? with_vehicle(entry, text) : text;
    } else if (row.status == CrmStatus::InProgress) {
        row.tresc_akt = text;
        row.prac_akt = ctx.user.has_prac;
    } else {
        row.tresc_kon = text;
        if (entry.correcting()) row.prac_kon = ctx.user.has_prac;
    }
}

}  // namespace

SalesClient sales_client(const Context& ctx, int code, int central) {
    SalesClient client;
    client.code = code;
    client.central = central;
    if (const auto found = showroom_client(ctx, code)) {
        client.surname = found->nazwisko.trimmed();
        client.first_name = found->imie.trimmed();
    }
    if (central != 0) {
        if (const auto card = find_client(ctx, central)) {
            client.in_register = true;
            // The outer trim drops the breaks left by empty names at either end, but an empty one
            // in between stays as a blank line: "A", "", "B", "" gives "A", a blank line and "B".
            client.register_lines = QStringList{card->nazwa_1.trimmed(), card->nazwa_2.trimmed(),
                                                card->nazwa_3.trimmed(), card->nazwa_4.trimmed()}
                                        .join('\n')
                                        .trimmed();
        }
    }
    return client;
}

void take_sales_client(const Context& ctx, Entry& entry, const SalesClient& client) {
    entry.description = client.register_lines;
    // Cleared first, so the previous client's contact cannot linger when neither source has one.
    // The showroom's contact is filled in next, and the first contact in the central register, if
    // there is one, replaces it.
    entry.person.clear(), entry.phone.clear();
    if (const auto found = showroom_client(ctx, client.code)) {
        entry.person = found->imie2.trimmed() + " " + found->nazwisko2.trimmed();
        entry.phone = found->telefon2.trimmed() + "; " + found->komorka2.trimmed();
    }
    if (!client.in_register) return;
    const auto first = ctx.table<Kontakty>().match(Kontakty::by::kont1, {PartyKind::Client, client.central}).first();
    if (first) {
        entry.person = first->imie.trimmed() + " " + first->nazwisko.trimmed();
        entry.phone = first->telefon.trimmed() + "; " + first->komorka.trimmed();
    }
}

QString showroom_description(const SalesClient& client) {
    return (client.surname + "  " + client.first_name).trimmed();
}

QString Salesman::caption() const {
    return unused ? QString() : name.trimmed() + "   [" + QString::number(employee) + "]";
}

std::vector<Salesman> salesmen_of_group(const Context& ctx, const QString& group) {
    const bool second = group == "B";
    // Any group but "B" is read as the first. The groups share the settings arrays: columns 1 to 8
    // belong to the first, 9 to 16 to the second. With 5 in use in "B", i = 6 gives column 14,
    // marked unused; the result has eight entries either way.
    const int in_use = ctx.settings.grf.grf_dor[second ? 2 : 1];
    std::vector<Salesman> all;
    for (int i = 1; i <= salesmen_per_group; ++i) {
        const int column = second ? i + salesmen_per_group : i;
        all.push_back({column, ctx.settings.grf.grf_dor_names[column], ctx.settings.grf.grf_donr[column], i > in_use});
    }
    return all;
}

QString salesman_name(const Context& ctx, int employee) {
    if (employee == 0) return {};
    if (const auto central = find_central_employee(ctx, employee)) {
        return central->imie.trimmed() + " " + central->nazwisko.trimmed();
    }
    return employee_name(ctx, employee);
}

Crm save_sales_task(Context& ctx, Entry& entry, const SalesClient& client) {
    if (client.code == 0) throw Refusal("Wskaż kontrahenta, którego dotyczy zadanie...", "Nic z tego...", 4s);
    if (entry.employee == 0) {
        throw Refusal(
            "Wskazany pracownik nie ma przypisanego numeru z kartoteki pracowników - ustaw to w opcjach grafika...",
            "Nic z tego...", 4s);
    }
    const int start = due_minute(entry.due_hour());
    entry.lock();
    const db::Table<Crm> table = showroom_crm(ctx);
    const DateTime moment = ctx.now();
    return ctx.write([&](db::Tx& tx) {
        Crm row = registered(ctx, client, false);
        fill_answers(entry, row);
        // Replaces nothing from the form's answers but builds on them: the vehicle comes first,
        // then the period if it passes midnight, then the user's text.
        row.tresc = with_vehicle(entry, spanned_text(entry, start));
        row.pracownik = entry.employee;
        row.prac_opis = entry.employee_name;
        // Has to follow fill_answers, so that a planned task carries no classes in these three
        // fields whatever the form's ratings were.
        row.klasa_2 = row.klasa_3 = row.klasa_4 = {};
        if (entry.books_test_drive()) row.wizyta = entry.booking_code(), row.sub_kat = 1;
        const Crm saved = add_record(ctx, tx, table, row, moment);
        if (entry.books_test_drive()) book_drive(ctx, tx, entry, client);
        return saved;
    });
}

Crm save_sales_event(Context& ctx, Entry& entry, const SalesSide& side) {
    entry.lock();
    if (entry.responsible() == 0) {
        throw Refusal("Nie możesz zapisać zadania, bez określenia osoby odpowiedzialnej...", "Nic z tego...", 4s);
    }
    const int start = due_minute(entry.due_hour());
    const QString text = spanned_text(entry, start);
    const DateTime moment = ctx.now();
    // A correction has to return to the table its event was read from; the user's choice of table
    // counts for a new event only.
    const bool in_workshop = entry.correcting() ? side.corrected_in_workshop : side.to_workshop;
    const db::Table<Crm> table = in_workshop ? ctx.table<Crm>() : showroom_crm(ctx);
    const QString responsible_name = entry.for_me() ? ctx.user.full_name() : entry.employee_name;

    return ctx.write([&](db::Tx& tx) {
        std::optional<Crm> stored;
        if (entry.correcting()) stored = stored_event(table, entry);
        // A correction starts from the whole stored row, so fields that the form does not set keep
        // their values when the row is written back.
        Crm row = stored ? *stored : new_event(ctx, entry, side, in_workshop, moment);
        row.kontr_kat = entry.contract;
        put_event_text(ctx, entry, text, row);
        fill_answers(entry, row);
        row.pracownik = entry.responsible();
        row.prac_opis = responsible_name;
        if (entry.correcting()) {
            row.user_upd = ctx.user.has_user;
            row.time_upd = moment;
            row.stamp_upd = moment.compact();
            row.prac_upd = ctx.user.has_prac;
        } else if (entry.books_test_drive()) {
            row.wizyta = entry.booking_code();
            row.sub_kat = 1;
        }
        // A lost contact is recorded only for an event entered as done, and after fill_answers, so
        // that this mark is the one that stays in sub_kat.
        if (entry.may_lose_contact() && entry.contact_lost && entry.already_done) row.sub_kat = lost_contact;
        // A correction ends here: it adds no record and books no drive, so the schedule rows of
        // the first save are left as they are.
        if (stored) return tx.change(*stored, [&](Crm& written) { written = row; });
        const Crm saved = add_record(ctx, tx, table, row, moment);
        const bool thanks_follow = entry.category() == CrmCategory::Contract && entry.already_done && !in_workshop;
        // The table chosen for the record plays no part in the booking: a test drive entered for
        // the workshop's CRM also goes into the showroom's schedule.
        if (!thanks_follow && entry.books_test_drive()) book_drive(ctx, tx, entry, side.client);
        return saved;
    });
}

}  // namespace vuk::crm
