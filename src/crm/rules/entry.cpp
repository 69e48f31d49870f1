/*
 * Holds the rules of entering and correcting a CRM task: what the form proposes, and what is
 * written when it is saved. An Entry starts from new_for or correction_of, its setters keep the
 * dependent fields in step while the user works, and save_entry turns it into records. Saving
 * checks the entry first, then writes the new or corrected records, any test-drive booking and the
 * closing of ticked threads through a single transaction object. The service's and the warehouse's
 * entries share this path but fill their rows by separate functions. The order in the setters
 * matters, because choosing a client clears the texts that describe him.
 */
#include "crm/rules/entry.h"

#include "crm/rules/day_bar.h"
#include "crm/rules/entry_fields.h"
#include "crm/rules/records.h"
#include "lib/codes.h"
#include "lib/crm_texts.h"
#include "lib/parties.h"
#include "lib/showroom_rows.h"
#include "lib/visits.h"
#include "platform/base/text.h"
#include "schema/jaq/schedul.h"
#include "schema/vuk/kontakty.h"

namespace vuk::crm {

namespace {

constexpr int day_minutes = 24 * 60;

int clamped(const QString& digit, int lowest, int highest) {
    // Blank or non-numeric text converts to 0 and so becomes the lowest option; "9" with the range
    // 1 to 5 becomes 5.
    return std::clamp(digit.trimmed().toInt(), lowest, highest);
}

// Expects a minute within the day, 0 to 1439; 615 gives 10:15.
DateTime at(Date day, int minutes) { return DateTime(day, minutes / 60, minutes % 60); }

QString class_shown(const Context& ctx, const QString& code) {
    // A code that the settings no longer list is shown as it is, so that a correction does not
    // blank it.
    const QString known = cnv_kls(ctx, code);
    return known.isEmpty() ? code.trimmed() : known;
}

/// The sub-category and the category's text, by the rules of the category, the kind of contact and the ticks.
struct Classified {
    int sub_kat = 0;
    QString kat_opis;
};

/// `sub_kat` is what the sub-category is where no rule of the service's categories names one.
Classified classify(const Entry& entry, int sub_kat = 0) {
    Classified result{sub_kat, fun_crmk(entry.category())};
    if (entry.warehouse_mode || !entry.sub_categories.empty()) {
        // The warehouse's categories name their sub-categories themselves; one without any keeps the plain label.
        result.sub_kat = 0;
        if (entry.sub_categories.empty()) return result;
        QString chosen;
        for (const CategoryChoice& sub : entry.sub_categories) {
            // The first five characters of the caption are left out of the label. A number that
            // matches no choice leaves chosen empty, and the sub-category then becomes 0.
            if (sub.number == entry.sub_category) chosen = sub.caption.mid(5);
        }
        result.sub_kat = chosen.isEmpty() ? 0 : entry.sub_category;
        result.kat_opis = (result.kat_opis.trimmed() + " - " + chosen).left(30);
        return result;
    }
    put_contact_kind(entry, result.sub_kat, result.kat_opis);
    // Comes after the contact kind so that a lost contact has the last word on the sub-category.
    // It counts only when the task is already done.
    if (entry.may_lose_contact() && entry.contact_lost && entry.already_done) result.sub_kat = lost_contact;
    return result;
}

/// Whether the user changed what decides the sub-category, which a correction otherwise keeps.
bool classification_changed(const Entry& entry) {
    // Requires an entry made by correction_of, since a new one has no stored record to compare
    // with.
    const Crm& stored = *entry.stored();
    const Classified now = classify(entry);
    // The warehouse's category without sub-categories leaves the stored sub-category alone.
    const bool sub_kat_counts = !entry.warehouse_mode || !entry.sub_categories.empty();
    return (sub_kat_counts && now.sub_kat != stored.sub_kat) || stored.kategoria != entry.category();
}

QString responsible_name(const Context& ctx, const Entry& entry) {
    return entry.for_me() ? ctx.user.full_name() : entry.employee_name;
}

void fill_common(const Context& ctx, const Entry& entry, Crm& row) {
    row.termin = entry.due();
    row.termin_g = entry.due_hour();
    row.czas = entry.minutes;
    // Options are numbered from 1 and the list from 0. An option outside the list falls back to
    // Everyone.
    row.przeznacz = destination_codes().value(entry.destination() - 1, CrmDestination::Everyone);
    row.pracownik = entry.responsible();
    row.prac_opis = responsible_name(ctx, entry);
    row.kategoria = entry.category();
    row.osoba = entry.person;
    row.tel_osoba = entry.phone;
    row.kontr_kat = entry.contract;
    put_ratings(row, entry);
}

/// How a stored text of the entry breaks its lines.
QString line_break(const Entry& entry) { return entry.warehouse_mode ? "\r" : "\n"; }

QString with_span(const Entry& entry, int start_minutes) {
    const DateTime start = at(entry.due(), start_minutes);
    const DateTime end = start + qint64(entry.minutes) * 60;
    // A task that stays within one day keeps its text unchanged. One from 22:00 lasting 180
    // minutes ends at 01:00 the next day and gets an "od: ... do: ..." line above the text. An end
    // at exactly midnight already counts as the next day.
    if (start.date() == end.date()) return entry.text;
    return "od: " + start.text() + " do: " + end.text() + line_break(entry) + entry.text;
}

/// The warehouse's record holds what its own entry asks for and nothing of the service's: no classes, contract,
/// e-mail or vehicle.
Crm warehouse_record(const Context& ctx, const Entry& entry, const QString& text, DateTime moment) {
    Crm row;
    row.prac_rej = ctx.user.has_prac;
    row.kontrahent = row.kontr_lok = entry.client();
    row.typ_kontr = PartyKind::Client;
    // The description arrives with \n breaks, while the warehouse's texts are stored with \r. The
    // cuts to 60, 30, 50 and 25 characters in this function bound the texts that its record takes.
    row.ktr_opis = QString(entry.description).replace(u'\n', u'\r').left(60);
    row.system = CrmSource::ByHand;
    row.termin = entry.due();
    row.termin_g = entry.due_hour();
    row.czas = entry.minutes;
    row.przeznacz = destination_codes().value(entry.destination() - 1, CrmDestination::Everyone);
    row.pracownik = entry.responsible();
    row.prac_opis = responsible_name(ctx, entry).left(30);
    row.kategoria = entry.category();
    const Classified classified = classify(entry);
    row.sub_kat = classified.sub_kat;
    row.kat_opis = classified.kat_opis;
    row.osoba = entry.person.left(50);
    row.tel_osoba = entry.phone.left(25);
    row.priorytet = str(entry.priority);
    row.dotyczy = str(entry.concerns);
    (entry.category() == CrmCategory::Complaint ? row.jak_in : row.jak_out) = str(entry.channel);
    // The text goes to one field only: tresc_kon for a task entered as done, tresc for one still
    // to do. The other stays empty.
    if (entry.already_done) {
        row.status = CrmStatus::Done;
        row.time_kon = moment;
        row.user_kon = ctx.user.has_user;
        row.prac_kon = entry.responsible();
        row.tresc_kon = text;
    } else {
        row.status = CrmStatus::Waiting;
        row.tresc = text;
    }
    return row;
}

Crm new_record(const Context& ctx, const Entry& entry, const QString& text) {
    Crm row;
    row.prac_rej = ctx.user.has_prac;
    row.kontrahent = row.kontr_lok = entry.client();
    row.typ_kontr = PartyKind::Client;
    row.ktr_opis = entry.description;
    row.system = CrmSource::ByHand;
    row.em_osoba = entry.email;
    fill_common(ctx, entry, row);
    const Classified classified = classify(entry);
    row.sub_kat = classified.sub_kat;
    row.kat_opis = classified.kat_opis;
    // Has to follow the classification, whose sub-category it replaces. The booking code is also
    // written to the schedule rows by test_drive_rows, and so ties them to this record.
    if (entry.books_test_drive()) {
        row.sub_kat = 1;
        row.wizyta = entry.booking_code();
    }
    if (entry.already_done) {
        row.status = CrmStatus::Done;
        // The completion is timed at the opening of the form, while the warehouse's record takes
        // the moment of the save.
        row.time_kon = entry.opened();
        row.user_kon = ctx.user.has_user;
        row.prac_kon = entry.responsible();
        row.tresc_kon = text;
    } else {
        row.status = CrmStatus::Waiting;
        // A waiting test drive names its vehicle above the text; a done one stores the text alone.
        row.tresc = entry.category() == CrmCategory::TestDrive ? entry.vehicle_description + "\n\n" + text : text;
    }
    return row;
}

/// The warehouse's correction writes back only the fields that its entry shows.
void fill_warehouse(const Context& ctx, const Entry& entry, Crm& row) {
    // Builds a whole record only to borrow its field rules. Text, status and completion data are
    // not copied, so the empty text and moment passed here never reach the stored row.
    const Crm fresh = warehouse_record(ctx, entry, {}, {});
    row.termin = fresh.termin;
    row.termin_g = fresh.termin_g;
    row.czas = fresh.czas;
    row.przeznacz = fresh.przeznacz;
    row.pracownik = fresh.pracownik;
    row.prac_opis = fresh.prac_opis;
    row.kategoria = fresh.kategoria;
    row.osoba = fresh.osoba;
    row.tel_osoba = fresh.tel_osoba;
    row.priorytet = fresh.priorytet;
    row.dotyczy = fresh.dotyczy;
    // Only the channel that belongs to the category is written; the other one keeps its stored
    // value.
    if (entry.category() == CrmCategory::Complaint) {
        row.jak_in = fresh.jak_in;
    } else {
        row.jak_out = fresh.jak_out;
    }
}

Crm corrected(const Context& ctx, const Entry& entry, const Crm& stored, const QString& text, DateTime moment) {
    // Starting from the stored row keeps every field that the form does not show, among them the
    // status: a correction never completes or reopens a task, even when already_done differs from
    // it.
    Crm row = stored;
    if (entry.warehouse_mode) {
        fill_warehouse(ctx, entry, row);
    } else {
        fill_common(ctx, entry, row);
    }
    // The label is written as the form names the category, whatever changed. The service's sub-category is written
    // where a rule of its categories names one, and otherwise stays as stored (a test drive's, a lost contact's);
    // another program's only when something that decides it changed.
    const bool own_sub_categories = entry.warehouse_mode || !entry.sub_categories.empty();
    // The stored sub-category is handed in as the fallback, so that it survives where no rule of
    // the service's categories names another.
    const Classified classified = classify(entry, stored.sub_kat);
    row.kat_opis = classified.kat_opis;
    if (!own_sub_categories) {
        row.sub_kat = classified.sub_kat;
    } else if (!entry.sub_categories.empty() && classification_changed(entry)) {
        row.sub_kat = classified.sub_kat;
    }
    // The old text is the one stored now: where another workstation has corrected the record since this form opened,
    // its correction stays above this one rather than being written over.
    const QString old_text = stored.status == CrmStatus::Waiting      ? stored.tresc
                             : stored.status == CrmStatus::InProgress ? stored.tresc_akt
                                                                      : stored.tresc_kon;
    const QString br = line_break(entry);
    QString header =
        old_text.trimmed() + br + "-------------" + br + "Korekta: " + moment.text() + "  " + ctx.user.full_name() + br;
    // The vehicle goes below the correction's heading, because a corrected booking may name
    // another vehicle than the old text above it.
    if (!entry.warehouse_mode && stored.status == CrmStatus::Waiting && entry.category() == CrmCategory::TestDrive) {
        header += entry.vehicle_description + "\n\n";
    }
    // The field follows the stored status, the same choice as for old_text, so the correction
    // lands under the text it extends. A waiting task with text A corrected with B reads A, a
    // dashed line, the "Korekta" heading, then B.
    if (stored.status == CrmStatus::Waiting) {
        row.tresc = header + text;
    } else if (stored.status == CrmStatus::InProgress) {
        row.tresc_akt = header + text;
        row.prac_akt = ctx.user.has_prac;
    } else {
        row.tresc_kon = header + text;
        if (!entry.warehouse_mode) row.prac_kon = ctx.user.has_prac;
    }
    row.user_upd = ctx.user.has_user;
    row.time_upd = moment;
    // The same moment in compact form; both must come from one reading of the clock to agree with
    // each other and with the heading.
    row.stamp_upd = moment.compact();
    row.prac_upd = ctx.user.has_prac;
    return row;
}

}  // namespace

std::vector<CategoryChoice> service_categories() {
    std::vector<CategoryChoice> all;
    for (int number = 1; number <= CrmCategory::Count; ++number) all.push_back({number, op_kat(number)});
    return all;
}

const QStringList& destination_codes() {
    // The order is part of the form's numbering: option n is entry n - 1 here, and correction_of
    // finds the option by the reverse search. Reordering the list would change what a chosen
    // option stores.
    static const QStringList codes{CrmDestination::Everyone, CrmDestination::Warehouse, CrmDestination::Workshop,
                                   CrmDestination::VehicleSales, CrmDestination::Accounting};
    return codes;
}

// Keeps a pointer to the Context, which must outlive the entry. The opening time is read once and
// reused for the booking code, the default day and the registration of the service's records.
Entry::Entry(const Context& ctx) : ctx_(&ctx), opened_(ctx.now()) {
    booking_code_ = new_visit_code(opened_);
    due_ = opened_.date();
    due_hour_ = "12:00";
}

Entry Entry::new_for(const Context& ctx, int client, db::RecNo predecessor) {
    Entry entry(ctx);
    // Record numbers 0 and 1 both count as no predecessor.
    entry.predecessor_ = predecessor > 1 ? predecessor : 0;
    entry.set_client(client);
    // The hour must be set before set_due, which reads it. An entry opened at 10:15 is due at
    // 10:15, which is not later than now, so it starts as already done.
    entry.due_hour_ = entry.opened_.hhmm();
    entry.set_due(entry.opened_.date());
    return entry;
}

Entry Entry::correction_of(const Context& ctx, const Crm& record) {
    Entry entry(ctx);
    entry.correcting_ = true;
    entry.stored_ = record;
    // Must come before the person, phone and texts are copied from the record, because set_client
    // clears them and fills in the register's current values.
    entry.set_client(record.kontrahent);
    // A complaint keeps its category as it is and is locked to it; other numbers are brought into
    // the range from 1 to Count.
    entry.category_ = record.kategoria == CrmCategory::Complaint ? CrmCategory::Complaint
                                                                 : std::clamp(record.kategoria, 1, CrmCategory::Count);
    entry.category_locked_ = record.kategoria == CrmCategory::Complaint;
    entry.due_hour_ = record.termin_g;
    entry.contract = record.kontr_kat;
    entry.text = record.status == CrmStatus::Waiting      ? record.tresc
                 : record.status == CrmStatus::InProgress ? record.tresc_akt
                                                          : record.tresc_kon;
    entry.person = record.osoba;
    entry.phone = record.tel_osoba;
    entry.email = record.em_osoba;
    entry.for_me_ = false;
    entry.employee = record.pracownik;
    entry.employee_name = record.prac_opis;
    // Set as the user would set it: the due date decides "already done", whatever the record's status.
    entry.set_due(record.termin);
    entry.classes = {class_shown(ctx, record.klasa_1), class_shown(ctx, record.klasa_2),
                     class_shown(ctx, record.klasa_3), class_shown(ctx, record.klasa_4)};
    entry.priority = clamped(record.priorytet, 1, 5);
    entry.concerns = clamped(record.dotyczy, 1, 4);
    entry.channel = clamped(record.kategoria == CrmCategory::Complaint ? record.jak_in : record.jak_out, 1, 5);
    entry.minutes = record.czas;
    entry.destination_ = static_cast<int>(destination_codes().indexOf(record.przeznacz)) + 1;
    // A stored code missing from the list gives indexOf -1, hence 0, and is shown as the first
    // option.
    if (entry.destination_ == 0) entry.destination_ = 1;
    // sub_kat is read according to the category: the kind of contact for a contact, the supplement
    // for an offer when it is 1, and a lost contact when it equals lost_contact.
    if (record.kategoria == CrmCategory::Contact && record.sub_kat > 0) entry.contact_kind = record.sub_kat;
    entry.sub_category = std::max(0, record.sub_kat);
    if (record.kategoria == CrmCategory::Offer) entry.supplement = record.sub_kat == 1;
    entry.contact_lost = record.sub_kat == lost_contact;
    return entry;
}

namespace {

bool under_showroom(const Context& ctx) { return ctx.glob_sys == CrmSource::VehicleSales; }

/// Our register's client and his first contact person.
bool describe_client(const Context& ctx, int code, Entry& entry) {
    const auto found = find_client(ctx, code);
    // Leaves the entry untouched for an unknown code, which lets describe_showroom_client keep the
    // texts it has already written.
    if (!found) return false;
    entry.description = QStringList{found->nazwa_1.trimmed() + " " + found->nazwa_2.trimmed(),
                                    found->nazwa_3.trimmed() + " " + found->nazwa_4.trimmed(), found->nip.trimmed()}
                            .join('\n');
    const auto first = ctx.table<Kontakty>().match(Kontakty::by::kont1, {PartyKind::Client, code}).first();
    // Without a contact person the person and phone stay as they were: blank after set_client, or
    // the showroom's second person for a linked client.
    if (first) {
        entry.person = first->imie.trimmed() + " " + first->nazwisko.trimmed();
        entry.phone = first->komorka.trimmed() + "; " + first->telefon.trimmed();
    }
    return true;
}

/// The showroom's own client file names the client and his second person, unless he is linked to our register,
/// which then speaks for him. Gives his code there, or 0.
int describe_showroom_client(const Context& ctx, int code, Entry& entry) {
    const auto found = showroom_client(ctx, code);
    if (!found) return 0;
    entry.description = QStringList{found->nazwisko.trimmed() + " " + found->imie.trimmed(),
                                    found->kod_poczt.trimmed() + " " + found->miasto.trimmed(), found->adres.trimmed(),
                                    found->nip.trimmed()}
                            .join('\n');
    entry.person = found->nazwisko2.trimmed() + " " + found->imie2.trimmed();
    entry.phone = found->telefon2.trimmed() + "; " + found->komorka2.trimmed();
    // The showroom's texts are written first and then overwritten by our register, so a link whose
    // client is not found there costs nothing. The code is returned only when that client was
    // found.
    if (found->kart_cent != 0 && describe_client(ctx, found->kart_cent, entry)) return found->kart_cent;
    return 0;
}

}  // namespace

void Entry::set_client(int code) {
    client_ = code;
    central_ = 0;
    // Cleared first because the describe functions write nothing for an unknown code; otherwise
    // the previous client's texts would stay beside the new number.
    description = person = phone = {};
    if (under_showroom(*ctx_)) {
        central_ = describe_showroom_client(*ctx_, code, *this);
    } else {
        describe_client(*ctx_, code, *this);
    }
    // Ticks set for the previous client are dropped with his threads, so a save cannot close
    // another client's tasks.
    threads = {};
    const std::vector<Crm> open = open_threads(crm_table(), code);
    for (size_t i = 0; i < open.size() && i < threads.size(); ++i) threads[i].record = open[i];
}

void Entry::set_group(std::vector<GroupMember> members) {
    // An empty selection changes nothing and leaves the present client in place.
    if (members.empty()) return;
    group_ = std::move(members);
    // Client -1 stands for a group and has no open threads. The description is set afterwards
    // because set_client clears it.
    set_client(-1);
    description = "Grupa kontrahentów - zapisów: " + QString::number(group_.size());
}

void Entry::set_due(Date day) {
    due_ = day;
    const Date today = ctx_->today();
    const auto hour = hour_minutes(due_hour_);
    // An unreadable hour never counts as later today. With the clock at 10:15 (minute 615), a task
    // due today at 12:00 (720) is still to do, and one at 09:00 (540) is already done. On other
    // days the date alone decides.
    const bool later_today = day == today && hour && *hour > ctx_->now().seconds_of_day() / 60;
    already_done = !(day > today || later_today);
}

void Entry::type_due_hour(const QString& hour) {
    due_hour_ = hour;
    // On any other day the hour has no say, so the user's own tick for "already done" is left
    // alone.
    if (due_ != ctx_->today()) return;
    const auto minutes = hour_minutes(hour);
    already_done = !(minutes && *minutes > ctx_->now().seconds_of_day() / 60);
}

void Entry::quick_due(int days) {
    set_due(ctx_->today() + days);
    due_hour_ = ctx_->now().hhmm();
}

QString Entry::end_text() const {
    const auto hour = hour_minutes(due_hour_);
    // No end is shown while the hour is unreadable or the day is empty.
    if (!hour || due_.empty()) return {};
    return "do: " + (at(due_, *hour) + qint64(minutes) * 60).text().left(16);
}

void Entry::set_for_me(bool mine) {
    for_me_ = mine;
    picker_blocked_ = false;
    if (mine) {
        // Forgets the picked employee, so that switching back to another person starts without a
        // name and requires a new choice.
        employee = 0;
        employee_name.clear();
    }
}

void Entry::set_for_other(bool theirs) {
    for_me_ = !theirs;
    picker_blocked_ = false;
}

// Gives 0 while another person is meant but none is picked; require_responsible refuses to save
// that.
int Entry::responsible() const { return for_me_ ? ctx_->user.has_prac : employee; }

void Entry::set_destination(int option) {
    destination_ = option;
    // The employee picked under the previous destination is dropped, and the picker stays blocked
    // until set_for_me or set_for_other is called.
    picker_blocked_ = true;
    employee = 0;
    employee_name.clear();
}

bool Entry::may_lose_contact() const { return category_ == CrmCategory::Contact || category_ == CrmCategory::Offer; }

// Threads, corrections and new records all go through this one table, which matters because a
// record number is valid only within the table it came from.
db::Table<Crm> Entry::crm_table() const { return own_crm(*ctx_).value_or(ctx_->table<Crm>()); }

bool Entry::books_test_drive() const {
    // A correction never books again, as the schedule rows were written with the first save.
    return !correcting_ && under_showroom(*ctx_) && category_ == CrmCategory::TestDrive && real_drive;
}

int test_drive_position(const Context& ctx, int vehicle) {
    constexpr int drive_positions = 22;
    for (int position = 1; position <= drive_positions; ++position) {
        const int number = ctx.settings.grf.grf_nrp[position];
        // Positions run from 1, so 0 is free to mean "not a test-drive vehicle". Empty places hold
        // 0 and are skipped, so vehicle 0 matches nothing.
        if (number != 0 && number == vehicle) return position;
    }
    return 0;
}

std::vector<Schedul> test_drive_rows(const Context& ctx, const Entry& entry, int position, const QString& client_name) {
    constexpr int first_minute = 1;
    constexpr int last_minute = day_minutes - 1;
    std::vector<Schedul> rows;
    const auto hour = hour_minutes(entry.due_hour());
    if (!hour) return rows;
    const DateTime start = at(entry.due(), *hour);
    const DateTime end = start + qint64(entry.minutes) * 60;
    // One row is made for each day the drive touches. From 22:00 for 180 minutes: the first day
    // runs from minute 1320 to 1439, 119 minutes, and the second from minute 1 to 60, 59 minutes.
    for (Date day = start.date(); day <= end.date(); ++day) {
        const int from = day == start.date() ? *hour : first_minute;
        const int to = day == end.date() ? end.seconds_of_day() / 60 : last_minute;
        // A drive that ends at midnight or a minute after it, or starts in the day's last minute, leaves that day
        // nothing to book: no row of no length is written.
        if (to <= from) continue;
        Schedul row;
        row.data = day;
        row.godzina = hhmm(from);
        row.czas = to - from;
        row.klient = entry.client();
        row.kln_opis = client_name;
        row.opis = "Jazda testowa";
        // Every day but the last names the span in its description; a drive within one day keeps
        // the plain text.
        if (day != end.date()) {
            row.opis += "-użyczenie pojazdu (" + at(day, from).text().left(16) + " - " + end.text().left(16) + ")";
        }
        // Holds the vehicle's position in the settings' list, not an employee's number.
        row.pracownik = position;
        row.time_rej = entry.opened();
        row.user_rej = ctx.user.has_user;
        row.time_stamp = entry.opened().compact();
        row.oznaczenie = row.time_stamp.left(10);
        row.osoba = entry.person;
        row.tel_osoba = entry.phone;
        // The VIP mark wins when the client is flagged as well.
        row.vip = entry.vip ? VipMark::Vip : entry.flagged ? VipMark::Warning : VipMark::None;
        row.wizyta = entry.booking_code();
        row.pozycja = entry.vehicle;
        row.poj_opis = entry.vehicle_description;
        row.kontr_kat = entry.contract;
        rows.push_back(row);
    }
    return rows;
}

std::vector<Crm> open_threads(const db::Table<Crm>& table, int client) {
    std::vector<Crm> open;
    // Covers the group's -1 and an entry without a client, neither of which has threads of its
    // own.
    if (client <= 0) return open;
    for (const QString& status : {CrmStatus::Waiting, CrmStatus::InProgress}) {
        // Waiting tasks come first and tasks in progress get the rows that are left; when waiting
        // ones fill them all, the second query is not made.
        const int room = thread_rows - static_cast<int>(open.size());
        if (room <= 0) break;
        for (const Crm& row : table.match(Crm::by::crm3, {status, client}).limit(room).all()) {
            open.push_back(row);
        }
    }
    return open;
}

namespace {

void book_test_drive(const Context& ctx, db::Tx& tx, const Entry& entry) {
    const int position = test_drive_position(ctx, entry.vehicle);
    const auto showroom = ctx.jaq();
    // Without a position for the vehicle or a schedule table nothing is booked, and the CRM record
    // is still saved.
    if (position == 0 || !showroom || !showroom->has_table("schedul")) return;
    const auto schedule = showroom->table_as<Schedul, jaq::Schedul>();
    const QString name = crm_client_name(ctx, entry.client()).value_or(QString());
    for (const Schedul& row : test_drive_rows(ctx, entry, position, name)) tx.insert(schedule, row);
}

}  // namespace

void require_responsible(const Entry& entry) {
    if (entry.responsible() == 0) {
        throw Refusal("Nie możesz zapisać zadania, bez określenia osoby odpowiedzialnej...", "Nic z tego...", 4s);
    }
}

Crm save_entry(Context& ctx, Entry& entry) {
    entry.lock();
    // The checks stand before the transaction, so a refusal here leaves nothing written.
    require_responsible(entry);
    const int start = due_minute(entry.due_hour());
    constexpr int longest = 99999;  // what `czas` holds
    if (entry.minutes < 0 || entry.minutes > longest) {
        throw Refusal("Czas trwania nie może przekraczać 99999 minut...", "Nic z tego...", 4s);
    }
    const QString text = with_span(entry, start);
    // Collected from the entry before anything is written; the copies made for a group's members
    // reload their own threads and lose the ticks.
    std::vector<db::RecNo> to_close;
    for (const Thread& thread : entry.threads) {
        if (thread.ticked && thread.record.recno != 0) to_close.push_back(thread.record.recno);
    }
    const DateTime moment = ctx.now();

    const db::Table<Crm> table = entry.crm_table();
    return ctx.write([&](db::Tx& tx) {
        Crm last;
        if (entry.correcting()) {
            // Read again inside the transaction, because another workstation may have moved or
            // removed the record since the form opened. The status must be unchanged, as it
            // decides which text field the correction goes to; a change of text alone is accepted
            // and kept.
            const auto stored = table.get(entry.stored()->recno);
            if (!stored || stored->status != entry.stored()->status) {
                throw Refusal("Zapis zmieniono w międzyczasie na innym stanowisku - korekta nie została zapisana...",
                              "Nic z tego...", 4s);
            }
            last = tx.change(*stored, [&](Crm& row) { row = corrected(ctx, entry, *stored, text, moment); });
        } else if (entry.client() == -1 && !entry.group().empty()) {
            for (const GroupMember& member : entry.group()) {
                // A fresh copy for each member. set_client refills the description, person and
                // phone from the register, so the member's own contact data has to be set after
                // it, or it would be lost.
                Entry pass = entry;
                pass.set_client(member.client);
                pass.person = member.person;
                pass.phone = member.phone;
                pass.email = member.email;
                // The function returns one record, so for a group the caller gets the last
                // member's.
                last = add_record(ctx, tx, table, new_record(ctx, pass, text), entry.opened(), entry.predecessor());
            }
        } else if (entry.warehouse_mode) {
            // Its record is registered at the moment of the save, and so is the link to the predecessor.
            last = add_record(ctx, tx, table, warehouse_record(ctx, entry, text, moment), moment, entry.predecessor());
        } else {
            last = add_record(ctx, tx, table, new_record(ctx, entry, text), entry.opened(), entry.predecessor());
            // Uses the same transaction object as the CRM record, whose booking code the schedule
            // rows repeat.
            if (entry.books_test_drive()) book_test_drive(ctx, tx, entry);
        }
        // Runs for corrections too, and only after the new or corrected record has been written.
        for (const db::RecNo thread : to_close) {
            close_thread(ctx, tx, table, thread, entry.opened(), entry.warehouse_mode);
        }
        return last;
    });
}

}  // namespace vuk::crm
