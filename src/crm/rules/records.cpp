/*
 * Moves CRM tasks through their statuses: take_task from Waiting to InProgress, complete_task on
 * to Done or to another employee, delete_record to Deleted and restore_record back to Waiting.
 * Small setters fill the fields of one step; the public functions combine them in one transaction
 * and read the record again there, so a task whose status has changed meanwhile gives nothing.
 * Overloads without a table use the context's own. Records of a thread are tied by a shared
 * moment, which add_record writes and predecessor_of looks up.
 */
#include "crm/rules/records.h"

#include "lib/parties.h"
#include "lib/vehicle_cards.h"
#include "lib/visits.h"
#include "platform/base/text.h"
#include "schema/jaq/crm.h"
#include "schema/jaq/odbiorcy.h"
#include "schema/jaq/schedul.h"
#include "schema/vuk/faktury.h"

namespace vuk::crm {

namespace {

constexpr int offer_minutes = 10;

// The status is part of the lookup, so a record in another status is treated like a missing one.
std::optional<Crm> record_in_status(const db::Table<Crm>& in, db::RecNo record, const QString& status) {
    return in.where(&Crm::status, status).get(record);
}

/// The showroom's own table, read as ours.
bool is_showrooms(const db::Table<Crm>& table) { return &table.any().definition() == &jaq::Crm::definition(); }

/// The showroom's client file has no follow-up refusal of its own.
void copy_consents_to_showroom_client(const Context& ctx, db::Tx& tx, const Crm& task, DateTime moment) {
    const auto showroom = ctx.jaq();
    if (task.typ_kontr != PartyKind::Client || !showroom) return;
    const auto client = showroom->table<jaq::Odbiorcy>().match(jaq::Odbiorcy::by::odbior1, {task.kontrahent}).first();
    // Equal consents end here, so time_upd and user_upd of the client move only with a real
    // change.
    if (!client || (client->zgoda == task.zgoda && client->zgoda_2 == task.zgoda_2)) return;
    tx.change(*client, [&](jaq::Odbiorcy& row) {
        row.zgoda = task.zgoda;
        row.zgoda_2 = task.zgoda_2;
        row.time_upd = moment;
        row.user_upd = ctx.user.has_user;
    });
}

void settle_showroom_visit(const Context& ctx, db::Tx& tx, const QString& code, VisitOutcome outcome, DateTime moment) {
    const auto showroom = ctx.jaq();
    if (!showroom || !showroom->has_table("schedul") || outcome == VisitOutcome::Untouched) return;
    const auto rows = showroom->table<jaq::Schedul>().match(jaq::Schedul::by::schedul6, {code});
    // Every schedule row with the visit's code is settled, not just the first.
    tx.change_all(rows, [&](jaq::Schedul& row) {
        if (outcome == VisitOutcome::Confirmed) {
            row.status = "P", row.time_pot = moment, row.user_pot = ctx.user.has_user;
        } else if (row.time_sks.empty()) {
            // Reached for an outcome other than Confirmed, and only while the row has no such
            // stamp, so the first moment and user are kept. The row's status is not changed here.
            row.time_sks = moment, row.user_sks = ctx.user.has_user;
        }
    });
}

// Kept apart from set_taken and set_done because callers choose whether a step counts as a change.
// Both fields come from one moment and must move together.
void set_change_time(Crm& record, DateTime moment) {
    record.time_upd = moment;
    record.stamp_upd = moment.compact();
}

void set_taken(const Context& ctx, Crm& record, DateTime moment) {
    record.status = CrmStatus::InProgress;
    record.user_akt = ctx.user.has_user;
    record.time_akt = moment;
}

// Overwrites tresc_kon, so a caller that wants to keep the earlier text must pass it in as part of
// the comment.
void set_done(const Context& ctx, Crm& record, const QString& comment, DateTime moment) {
    record.status = CrmStatus::Done;
    record.user_kon = ctx.user.has_user;
    record.time_kon = moment;
    record.tresc_kon = comment;
}

void give_to_user(const Context& ctx, Crm& record) {
    record.pracownik = ctx.user.has_prac;
    record.prac_opis = ctx.user.full_name();
}

// Numbers and the yes/no answer are stored as text, which is why they pass through str and yes_no.
void set_answers(Crm& record, const Completion& completion) {
    record.zgoda = completion.zgoda;
    record.zgoda_2 = completion.zgoda_2;
    record.not_flup = yes_no(completion.no_follow_up);
    record.sposob = str(completion.decision);
    record.jak_out = str(completion.channel);
    record.poziom = str(completion.satisfaction);
    record.klasa_1 = completion.classes[0];
    record.klasa_2 = completion.classes[1];
    record.klasa_3 = completion.classes[2];
    record.klasa_4 = completion.classes[3];
}

// The task stays InProgress under the new employee, who can then complete it himself. The note
// names the current user as the giver, even if the task was assigned to someone else: user 12
// passing it to 7 gives "[12] ... > [7] ...".
void hand_over(const Context& ctx, Crm& task, const QString& comment, const HandOver& to, DateTime moment) {
    set_taken(ctx, task, moment);
    task.tresc_kon =
        comment + QString("\r\r%1 - przekazano\r[%2] %3 > [%4] %5")
                      .arg(moment.text(), str(ctx.user.has_prac), ctx.user.full_name(), str(to.employee), to.name);
    task.pracownik = to.employee;
    task.prac_opis = to.name;
}

// The offer is born done: its completion, its due time and, through add_record, its registration
// share one moment. Client and contact come from the task, the answers from its completion.
Crm offer_record(const Context& ctx, const Crm& task, const Completion& completion, DateTime moment) {
    Crm offer;
    set_done(ctx, offer, completion.comment, moment);
    set_answers(offer, completion);
    give_to_user(ctx, offer);
    offer.tresc = completion.comment;
    offer.kategoria = CrmCategory::Offer;
    offer.kat_opis = "sporządzono i wydano ofertę";
    offer.osoba = task.osoba;
    offer.tel_osoba = task.tel_osoba;
    offer.kontrahent = task.kontrahent;
    offer.ktr_opis = task.ktr_opis;
    offer.kontr_lok = task.kontr_lok;
    offer.typ_kontr = task.typ_kontr;
    offer.termin = moment.date();
    offer.termin_g = moment.hhmm();
    offer.czas = offer_minutes;
    offer.przeznacz = ctx.glob_sys;
    return offer;
}

void copy_consents_to_client(const Context& ctx, db::Tx& tx, const Crm& task, DateTime moment) {
    if (task.typ_kontr != PartyKind::Client) return;
    const auto client = find_client(ctx, task.kontrahent);
    if (!client) return;
    // All three values must agree to skip the write; unlike the showroom's file, this one also
    // keeps not_flup.
    if (client->zgoda == task.zgoda && client->zgoda_2 == task.zgoda_2 && client->not_flup == task.not_flup) return;
    tx.change(*client, [&](Odbiorcy& row) {
        row.zgoda = task.zgoda;
        row.zgoda_2 = task.zgoda_2;
        row.not_flup = task.not_flup;
        row.time_upd = moment;
        row.user_upd = ctx.user.has_user;
    });
}

void flag_order_of(const Context& ctx, db::Tx& tx, const Crm& task) {
    // Only a follow-up that names its source document leads to an order.
    const bool follows_a_sale = task.kategoria == CrmCategory::FollowUp && has_source_document(task);
    if (!follows_a_sale) return;
    // The way goes from the task's sys_ne and sys_dat to the invoice, and from its zlecenie to the
    // order; a missing link ends it without an error.
    const auto document = ctx.table<Faktury>().match(Faktury::by::faktury4, {task.sys_ne, task.sys_dat}).first();
    if (!document) return;
    if (const auto order = find_order(ctx, document->zlecenie)) {
        tx.change(*order, [](Zlecenia& row) { row.not_cent = YesNo::Yes; });
    }
}

QString visit_comment(const Context& ctx, const QString& what) {
    return what + ctx.now().text() + "   " + ctx.user.has_user;
}

// Called both before the question and again in delete_record, so the rule also holds for a caller
// that never asks.
void refuse_complaint(const Crm& record, const DeleteOptions& options) {
    if (options.spare_complaints && record.kategoria == CrmCategory::Complaint) {
        throw Refusal("Zapisów typu 'reklamacja' nie można kasować...", "Nic z tego...", 4s);
    }
}

void reopen(const Context& ctx, Crm& task, DateTime moment) {
    set_taken(ctx, task, moment);
    task.prac_akt = ctx.user.has_prac;
    QString note = ctx.user.full_name();
    if (task.pracownik != ctx.user.has_prac) {
        // The previous employee's number has to be noted before give_to_user overwrites it.
        note = "\rpoprzednio przydzielone do pracownika nr: " + str(task.pracownik);
        give_to_user(ctx, task);
    }
    // Appended to the existing text, so repeated reopenings leave a line each.
    task.tresc_akt = task.tresc_akt.trimmed() + "\rPrzywrócono do realizacji: " + moment.text() + "  " + note;
}

}  // namespace

bool is_open(const Crm& record) {
    return record.status == CrmStatus::Waiting || record.status == CrmStatus::InProgress;
}

bool has_source_document(const Crm& record) {
    // Both number and date are needed, because flag_order_of searches the invoice by the pair.
    return record.system == CrmSource::Workshop && record.sys_ne != 0 && !record.sys_dat.empty();
}

bool may_correct_in_list(const Context& ctx, const Crm& record) {
    // A recno of 0 means there is no stored record; otherwise only the user who registered an open
    // task may correct it.
    return record.recno != 0 && is_open(record) && record.user_rej == ctx.user.has_user;
}

bool may_delete_in_list(const Crm& record) {
    return record.recno != 0 && record.kategoria != CrmCategory::Complaint && record.status != CrmStatus::Deleted;
}

bool may_lose_contact(const Crm& record) {
    return record.kategoria == CrmCategory::Contact || record.kategoria == CrmCategory::Offer;
}

bool confirms_visit(const Crm& record) {
    // The category alone is not enough: the task must be the confirmation step and carry a usable
    // visit code.
    return record.kategoria == CrmCategory::TestDrive && record.sub_kat == TestDriveTask::Confirmation &&
           is_visit_code(record.wizyta);
}

Crm add_record(const Context& ctx, db::Tx& tx, Crm record, DateTime moment, db::RecNo predecessor) {
    return add_record(ctx, tx, ctx.table<Crm>(), std::move(record), moment, predecessor);
}

Crm add_record(const Context& ctx, db::Tx& tx, const db::Table<Crm>& into, Crm record, DateTime moment,
               db::RecNo predecessor) {
    // A status already set is kept, which lets offer_record pass in a record that is Done from the
    // start.
    if (record.status.isEmpty()) record.status = CrmStatus::Waiting;
    record.user_rej = ctx.user.has_user;
    record.time_rej = moment;
    record.stamp_rej = moment.compact();
    set_change_time(record, moment);
    // With predecessor 0, or one not found in this table, the record is inserted without a link.
    if (const auto earlier = predecessor > 0 ? into.get(predecessor) : std::nullopt) {
        // This same moment goes into time_next here and time_prev below; the equality is the whole
        // link between the two. The earlier record keeps its status, which close_thread changes
        // separately.
        tx.change(*earlier, [&](Crm& row) { row.time_next = moment; });
        record.time_prev = moment;
    }
    return tx.insert(into, record);
}

bool close_thread(const Context& ctx, db::Tx& tx, db::RecNo task, DateTime moment) {
    return close_thread(ctx, tx, ctx.table<Crm>(), task, moment);
}

bool close_thread(const Context& ctx, db::Tx& tx, const db::Table<Crm>& in, db::RecNo task, DateTime moment,
                  bool stamp_change) {
    const auto stored = in.get(task);
    // A task already done or deleted keeps its stamps, and false tells the caller that nothing was
    // closed.
    if (!stored || !is_open(*stored)) return false;
    tx.change(*stored, [&](Crm& row) {
        // The old text is joined in because set_done replaces the field.
        set_done(ctx, row, join_filled({row.tresc_kon, "Zakończenie wątku - nowe zadanie"}, "\r"), moment);
        if (stamp_change) set_change_time(row, moment);
    });
    return true;
}

std::optional<Crm> take_task(Context& ctx, db::RecNo task, const QString& comment, TakeOptions options) {
    return take_task(ctx, ctx.table<Crm>(), task, comment, options);
}

std::optional<Crm> take_task(Context& ctx, const db::Table<Crm>& in, db::RecNo task, const QString& comment,
                             TakeOptions options) {
    // A comment of blanks alone counts as none; the refusal comes before the transaction.
    if (comment.trimmed().isEmpty()) throw Refusal("Powinieneś wpisać jakiś komentarz...", "Nic z tego...", 4s);
    return ctx.write([&](db::Tx& tx) -> std::optional<Crm> {
        const auto stored = record_in_status(in, task, CrmStatus::Waiting);
        // Nothing comes back when the task is no longer waiting, for instance because a colleague
        // took it first.
        if (!stored) return std::nullopt;
        return tx.change(*stored, [&](Crm& row) {
            set_taken(ctx, row, ctx.now());
            row.tresc_akt = comment;
            // Has to follow set_taken, which fills time_akt; that way both stamps show the same
            // moment.
            if (options.stamp_change_time) set_change_time(row, row.time_akt);
            if (options.note_employee) row.prac_akt = ctx.user.has_prac;
        });
    });
}

std::optional<Completed> complete_task(Context& ctx, db::RecNo task, const Completion& completion) {
    return complete_task(ctx, ctx.table<Crm>(), task, completion);
}

std::optional<Completed> complete_task(Context& ctx, const db::Table<Crm>& in, db::RecNo task,
                                       const Completion& completion) {
    if (completion.comment.trimmed().isEmpty()) throw Refusal("Wpisz komentarz...", "Nic z tego...", 4s);
    // Taken once, so the task, the offer, the client and the visit all carry the same time.
    const DateTime moment = ctx.now();
    const bool showroom = is_showrooms(in);
    return ctx.write([&](db::Tx& tx) -> std::optional<Completed> {
        // A waiting task cannot be completed directly; it has to go through take_task first.
        const auto stored = record_in_status(in, task, CrmStatus::InProgress);
        if (!stored) return std::nullopt;
        Completed done;
        done.task = tx.change(*stored, [&](Crm& row) {
            // A hand-over replaces the completion, but the change stamp and the answers below are
            // written either way.
            if (completion.hand_over) {
                hand_over(ctx, row, completion.comment, *completion.hand_over, moment);
            } else {
                set_done(ctx, row, completion.comment, moment);
            }
            set_change_time(row, moment);
            set_answers(row, completion);
            // Without a reason the stored sub_poz stays, whereas the answers above are overwritten
            // each time.
            if (completion.reason) row.sub_poz = *completion.reason;
            if (completion.contact_lost && may_lose_contact(row)) row.sub_kat = lost_contact;
        });
        // Added in the same transaction and the same table as the task, so both are stored
        // together. It gets no predecessor, hence no time link to the test drive.
        if (completion.offer_issued && done.task.kategoria == CrmCategory::TestDrive) {
            done.offer = add_record(ctx, tx, in, offer_record(ctx, done.task, completion, moment), moment);
        }
        // For the showroom's table the work ends in this branch: our client file, confirm_visit,
        // cancel_visit and the order flag are not reached.
        if (showroom) {
            copy_consents_to_showroom_client(ctx, tx, done.task, moment);
            if (is_visit_code(done.task.wizyta))
                settle_showroom_visit(ctx, tx, done.task.wizyta, completion.visit, moment);
            return done;
        }
        // Works from done.task, the changed record, because the consents to copy were only just
        // written into it by set_answers.
        copy_consents_to_client(ctx, tx, done.task, moment);
        if (is_visit_code(done.task.wizyta)) {
            // Any other outcome leaves the visit alone.
            if (completion.visit == VisitOutcome::Confirmed) confirm_visit(ctx, tx, done.task.wizyta, moment);
            if (completion.visit == VisitOutcome::Cancelled) cancel_visit(ctx, tx, done.task.wizyta, moment);
        }
        if (completion.flag_order) flag_order_of(ctx, tx, done.task);
        return done;
    });
}

QString visit_confirmed_comment(const Context& ctx) { return visit_comment(ctx, "Wizyta została potwierdzona - "); }

QString visit_called_off_comment(const Context& ctx) { return visit_comment(ctx, "Wizyta została odwołana - "); }

QString visit_called_off_comment(const Context& ctx, bool booking_cancelled) {
    return visit_called_off_comment(ctx) + "\r" +
           (booking_cancelled ? "Zapis w grafiku usunięto" : "Pozostawiono zapis w grafiku");
}

Message deletion_question(const Crm& record, const DeleteOptions& options) {
    // A complaint is refused here already, so the user is not asked about something that cannot be
    // done.
    refuse_complaint(record, options);
    QString text = "Czy jesteś przekonany, że chcesz skasować ten zapis?!";
    if (!record.time_prev.empty()) {
        text += "\nSpowoduje to przywrócenie statusu 'w toku' zadaniu będącemu poprzednikiem kasowanego";
    }
    return {text, "KASOWANIE ZAPISU"};
}

std::optional<Deleted> delete_record(Context& ctx, db::RecNo record, const DeleteOptions& options,
                                     std::optional<DateTime> pressed) {
    return delete_record(ctx, ctx.table<Crm>(), record, options, pressed);
}

std::optional<Deleted> delete_record(Context& ctx, const db::Table<Crm>& in, db::RecNo record,
                                     const DeleteOptions& options, std::optional<DateTime> pressed) {
    const DateTime now = ctx.now();
    // `pressed` dates the deletion, while reopening uses the present: pressed at 10:00 and
    // confirmed at 10:02, the record gets time_del 10:00 and the predecessor time_akt 10:02.
    const DateTime moment = pressed.value_or(now);
    return ctx.write([&](db::Tx& tx) -> std::optional<Deleted> {
        const auto stored = in.get(record);
        if (!stored || (options.only_open && !is_open(*stored))) return std::nullopt;
        // Without restamp_deleted a record already deleted keeps its first stamps, and its
        // predecessor is not reopened again.
        if (stored->status == CrmStatus::Deleted && !options.restamp_deleted) return std::nullopt;
        refuse_complaint(*stored, options);
        Deleted deleted;
        deleted.record = tx.change(*stored, [&](Crm& row) {
            row.status = CrmStatus::Deleted;
            row.user_del = ctx.user.has_user;
            row.time_del = moment;
            // Leaves only the lambda; the deletion marks set above are still stored.
            if (!options.stamp_change) return;
            set_change_time(row, moment);
            row.user_upd = ctx.user.has_user;
        });
        if (options.reopen_predecessor) deleted.predecessor = predecessor_of(in, deleted.record);
        // Only a done predecessor goes back to work. One in another status is still returned in
        // Deleted, unchanged.
        if (deleted.predecessor && deleted.predecessor->status == CrmStatus::Done) {
            deleted.predecessor = tx.change(*deleted.predecessor, [&](Crm& row) { reopen(ctx, row, now); });
        }
        return deleted;
    });
}

std::optional<Crm> restore_record(Context& ctx, db::RecNo record) {
    // Tested before the record is looked up, so a user without the right is refused even for a
    // record that does not exist.
    if (!ctx.user.has(Right::Dispatcher)) throw Refusal("Nie masz uprawnień do przywracania skasowanych zapisów...");
    return ctx.write([&](db::Tx& tx) -> std::optional<Crm> {
        const auto stored = record_in_status(ctx.table<Crm>(), record, CrmStatus::Deleted);
        if (!stored) return std::nullopt;
        return tx.change(*stored, [&](Crm& row) {
            // Waiting is set whatever the status was before, since delete_record has overwritten
            // it. A predecessor reopened by the deletion is not closed again.
            row.status = CrmStatus::Waiting;
            set_change_time(row, ctx.now());
        });
    });
}

std::optional<Crm> predecessor_of(const Context& ctx, const Crm& record) {
    return predecessor_of(ctx.table<Crm>(), record);
}

std::optional<Crm> predecessor_of(const db::Table<Crm>& in, const Crm& record) {
    // An empty time_prev marks a record that continues no other, so there is nothing to search
    // for.
    if (record.time_prev.empty()) return std::nullopt;
    // The record itself is left out, so it can never be its own predecessor.
    const auto continued = in.match(Crm::by::crm10, {record.time_prev}).where(db::Column::recno() != record.recno);
    // Two records may share the moment; the one of the same client is preferred, and only without
    // it is the first match taken.
    if (auto own = continued.where(&Crm::kontrahent, record.kontrahent).first()) return own;
    return continued.first();
}

}  // namespace vuk::crm
