// The entry of a CRM task or event, new or corrected, as a draft whose setters carry the form's cascades, and its
// save. One save writes all its records, links the predecessor and closes the ticked threads in one transaction.
#pragma once

#include <array>
#include <vector>

#include "lib/context.h"
#include "schema/vuk/crm.h"
#include "schema/vuk/schedul.h"

namespace vuk::crm {

/// The categories that an entry offers: this program's twelve, or another program's own.
struct CategoryChoice {
    int number = 0;
    QString caption;
};
std::vector<CategoryChoice> service_categories();

/// The destinations in the order of their options; a stored code stands at its option.
const QStringList& destination_codes();

/// One client of a declared group, with the contact that the group names.
struct GroupMember {
    int client = 0;
    QString person;
    QString phone;
    QString email;
};

/// A row of the panel of the client's other open tasks.
struct Thread {
    Crm record;
    bool ticked = false;
};
inline constexpr int thread_rows = 7;

class Entry {
public:
    /// A new entry for `client` (0 for none), opened now. `predecessor` 0 or 1 is none.
    static Entry new_for(const Context& ctx, int client, db::RecNo predecessor = 0);
    /// The correction of a stored record, which shows what it holds.
    static Entry correction_of(const Context& ctx, const Crm& record);

    bool correcting() const { return correcting_; }
    db::RecNo predecessor() const { return predecessor_; }
    DateTime opened() const { return opened_; }
    /// The day as yyyymmdd and the last five digits of the seconds since midnight.
    const QString& booking_code() const { return booking_code_; }

    // ---- The client
    int client() const { return client_; }
    /// Whose contact persons the picker offers: the client, or under the showroom's code his code in our register.
    int contacts_owner() const { return central_ != 0 ? central_ : client_; }
    /// Looks him up, with his first contact person, and lists his open threads; the ticks go.
    void set_client(int code);
    bool client_locked() const { return correcting_ || locked_; }
    const std::vector<GroupMember>& group() const { return group_; }
    /// An accepted group stands in place of the client.
    void set_group(std::vector<GroupMember> members);

    QString description;
    QString person;
    QString phone;
    QString email;
    std::array<Thread, thread_rows> threads;

    // ---- When
    Date due() const { return due_; }
    /// Ticks "already done" unless the moment lies ahead.
    void set_due(Date day);
    const QString& due_hour() const { return due_hour_; }
    /// As typed: "already done" follows the hour on a today's date.
    void type_due_hour(const QString& hour);
    /// As the form or the day bar sets it.
    void set_due_hour(const QString& hour) { due_hour_ = hour; }
    /// Today plus that many days, at the present time.
    void quick_due(int days);
    int minutes = 15;
    /// "do: yyyy.mm.dd hh:mm"
    QString end_text() const;
    bool already_done = true;
    /// After the first press of save the client, the text and the due moment stay as they are.
    bool locked() const { return locked_; }

    // ---- Who
    bool for_me() const { return for_me_; }
    /// Ticking "for me" forgets the employee picked for another.
    void set_for_me(bool mine);
    /// "zapisz dla:" ticked or cleared; the picked employee stays, to be shown again when it is ticked anew.
    void set_for_other(bool theirs);
    int employee = 0;
    QString employee_name;
    /// Whose day the day view shows.
    int responsible() const;
    int destination() const { return destination_; }
    /// Any choice leaves the picked employee to be chosen again, once "zapisz dla:" has been ticked anew.
    void set_destination(int option);
    bool may_pick_employee() const { return !for_me_ && !picker_blocked_; }

    // ---- What
    int category() const { return category_; }
    void set_category(int number) { category_ = number; }
    bool category_locked() const { return category_locked_; }
    bool may_lose_contact() const;
    int contact_kind = 0;
    /// Where a program gives its categories sub-categories of their own: those of the current category, and the one
    /// chosen (0 none). While there are any, they name the sub-category in place of the contact kind.
    std::vector<CategoryChoice> sub_categories;
    int sub_category = 0;
    bool supplement = true;
    bool contact_lost = false;
    int priority = 1;
    int concerns = 1;
    int channel = 1;
    std::array<QString, 4> classes;
    QString contract;
    QString text;
    int vehicle = 0;
    QString vehicle_description;
    bool real_drive = true;
    bool confirm_date = false;
    /// `vip` of the drive's schedule rows: "VIP" and "@" exclude each other.
    bool vip = false;
    bool flagged = false;
    /// A new test drive under the vehicle-sales program's code books its vehicle in that program's schedule.
    bool books_test_drive() const;
    /// The warehouse program's own rules: its table of categories alone names the sub-category and the category's
    /// text, no rule of the service's categories runs, its records are stamped with the moment of the save, its lines
    /// break with carriage returns, and it notes the change time on the threads that its save closes.
    bool warehouse_mode = false;

    /// The running program's CRM table: ours, or the showroom's under its code.
    db::Table<Crm> crm_table() const;

    /// What the record held when the correction began.
    const std::optional<Crm>& stored() const { return stored_; }
    void lock() { locked_ = true; }

private:
    explicit Entry(const Context& ctx);

    const Context* ctx_;
    bool correcting_ = false;
    bool locked_ = false;
    db::RecNo predecessor_ = 0;
    DateTime opened_;
    QString booking_code_;
    int client_ = 0;
    int central_ = 0;
    std::vector<GroupMember> group_;
    Date due_;
    QString due_hour_;
    bool for_me_ = true;
    bool picker_blocked_ = false;
    int destination_ = 1;
    int category_ = 2;
    bool category_locked_ = false;
    std::optional<Crm> stored_;
};

/// The first test-drive position of the schedule whose vehicle this is; 0 when none is.
int test_drive_position(const Context& ctx, int vehicle);
/// A drive's rows in the schedule, one a day: the first day to 23:59, the days between from 00:01 to 23:59, the
/// last from 00:01. A day whose piece would have no minutes gets no row. `client_name` stands in each row.
std::vector<Schedul> test_drive_rows(const Context& ctx, const Entry& entry, int position, const QString& client_name);

/// The open tasks of a client in that table: those to do, then those in progress, by due day; seven at most.
std::vector<Crm> open_threads(const db::Table<Crm>& table, int client);

/// Refuses an entry that names nobody responsible for it.
void require_responsible(const Entry& entry);

/// Writes the entry. A Refusal, and nothing written, without a responsible person, with an hour that is no time of
/// day, with a length that `czas` cannot hold, or when another workstation has changed the corrected record's status.
/// Gives the last record written.
Crm save_entry(Context& ctx, Entry& entry);

}  // namespace vuk::crm
