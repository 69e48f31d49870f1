// The life of a CRM record: entered, taken, completed or handed over, deleted, restored.
// Each action tests the stored status and makes all its writes in one transaction. One that finds the record changed
// by another workstation writes nothing and gives nothing.
#pragma once

#include <array>
#include <optional>

#include "lib/codes.h"
#include "lib/context.h"
#include "schema/vuk/crm.h"

namespace vuk::crm {

/// `sub_kat` of a contact or an offer whose client is out of reach for now.
inline constexpr int lost_contact = -1;

/// `sub_kat` of a test drive's two tasks
namespace TestDriveTask {
inline constexpr int Drive = 1;
inline constexpr int Confirmation = 2;
}  // namespace TestDriveTask

/// Still to do, or in progress.
bool is_open(const Crm& record);
/// A contact or an offer: only these can be marked as a lost contact.
bool may_lose_contact(const Crm& record);
/// The task to confirm a booked visit.
bool confirms_visit(const Crm& record);
/// A record from this system's sales that names its document (number and date).
bool has_source_document(const Crm& record);
/// Whether a list may offer to correct `record`: an open one that the logged-in user registered.
bool may_correct_in_list(const Context& ctx, const Crm& record);
/// Whether a list may offer to delete `record`: the row alone decides; a complaint or a deleted record cannot be.
bool may_delete_in_list(const Crm& record);

// ---- Entering

/// Appends `record`, registered by the user at `moment`; a blank status means "NEW". `prac_rej` is the caller's to
/// fill. With a `predecessor` (a record number; 0 for none) the two are linked into a thread by that moment.
Crm add_record(const Context& ctx, db::Tx& tx, Crm record, DateTime moment, db::RecNo predecessor = 0);
/// The same in another program's CRM table, such as the showroom's.
Crm add_record(const Context& ctx, db::Tx& tx, const db::Table<Crm>& into, Crm record, DateTime moment,
               db::RecNo predecessor = 0);

/// Completes a task because a new one replaces it. False when it is not open any more. With `stamp_change` its change
/// time becomes `moment` as well.
bool close_thread(const Context& ctx, db::Tx& tx, db::RecNo task, DateTime moment);
bool close_thread(const Context& ctx, db::Tx& tx, const db::Table<Crm>& in, db::RecNo task, DateTime moment,
                  bool stamp_change = false);

// ---- Taking

/// The lists differ in what they note beside the taking itself.
struct TakeOptions {
    bool stamp_change_time = false;  ///< `time_upd` and `stamp_upd`, as the task list does
    bool note_employee = false;      ///< `prac_akt`, as the list of one client or employee does
};

/// Takes a "NEW" task. A blank comment is a Refusal.
std::optional<Crm> take_task(Context& ctx, db::RecNo task, const QString& comment, TakeOptions options = {});
/// The same in another CRM table laid out like ours, such as the showroom's own under "JAQ". Here and below, a task
/// of the showroom's table takes its client's consents to the showroom's client file and its visit to its schedule.
std::optional<Crm> take_task(Context& ctx, const db::Table<Crm>& in, db::RecNo task, const QString& comment,
                             TakeOptions options = {});

// ---- Completing

enum class VisitOutcome { Untouched, Confirmed, Cancelled };

struct HandOver {
    int employee = 0;
    QString name;
};

/// What the user says on completing a task. A form leaves what it does not offer at its default.
struct Completion {
    QString comment;
    /// YesNo values. The client's own record follows them, when the task is about a client.
    QString zgoda;
    QString zgoda_2;
    bool no_follow_up = false;
    /// The numbers of the chosen options; 0 for none.
    int decision = 1;
    int channel = 1;
    int satisfaction = 0;
    /// Codes, or whole list texts that begin with the code.
    std::array<QString, 4> classes;
    /// The reason for dissatisfaction; without one the stored reason stays.
    std::optional<QString> reason;

    bool contact_lost = false;  ///< counts for a contact or an offer
    bool offer_issued = false;  ///< counts for a test drive, and adds a record of the offer
    bool flag_order = false;    ///< "@": counts for a sale's follow-up, and flags its work order
    VisitOutcome visit = VisitOutcome::Untouched;
    /// The task stays in progress, with another employee.
    std::optional<HandOver> hand_over;
};

struct Completed {
    Crm task;
    std::optional<Crm> offer;
};

/// Completes or hands over an "AKT" task. A blank comment is a Refusal.
std::optional<Completed> complete_task(Context& ctx, db::RecNo task, const Completion& completion);
std::optional<Completed> complete_task(Context& ctx, const db::Table<Crm>& in, db::RecNo task,
                                       const Completion& completion);

/// The comments that are proposed for a visit's confirmation task: confirmed, called off, and called off with a second
/// line on what becomes of the booking.
QString visit_confirmed_comment(const Context& ctx);
QString visit_called_off_comment(const Context& ctx);
QString visit_called_off_comment(const Context& ctx, bool booking_cancelled);

// ---- Deleting

struct DeleteOptions {
    bool spare_complaints = false;  ///< a complaint is a Refusal
    bool only_open = false;         ///< a completed record is left alone
    bool stamp_change = false;      ///< `time_upd`, `stamp_upd` and `user_upd`
    bool reopen_predecessor = true;
    bool restamp_deleted = false;  ///< a record that is deleted already takes the stamps of this deletion
};

/// How each of the forms deletes.
namespace Deleting {
inline constexpr DeleteOptions FromTaskList{.spare_complaints = true, .stamp_change = true};
inline constexpr DeleteOptions FromOlderTaskList{.spare_complaints = true};
inline constexpr DeleteOptions FromPersonalList{.restamp_deleted = true};
inline constexpr DeleteOptions FromRecordView{
    .stamp_change = true, .reopen_predecessor = false, .restamp_deleted = true};
}  // namespace Deleting

/// What a list asks before it deletes the record, or the Refusal when it may not.
Message deletion_question(const Crm& record, const DeleteOptions& options);

struct Deleted {
    Crm record;
    /// As it stands now, reopened or not.
    std::optional<Crm> predecessor;
};

/// Marks the record "DEL" and gives its completed predecessor back to the user. A record that is deleted already
/// keeps its stamps, unless the options restamp it. The deletion is stamped `pressed`, when the user asked for it
/// before a question, else now; the predecessor is reopened now.
std::optional<Deleted> delete_record(Context& ctx, db::RecNo record, const DeleteOptions& options,
                                     std::optional<DateTime> pressed = {});
std::optional<Deleted> delete_record(Context& ctx, const db::Table<Crm>& in, db::RecNo record,
                                     const DeleteOptions& options, std::optional<DateTime> pressed = {});

/// Makes a deleted record a "NEW" task again. It needs the right "D".
std::optional<Crm> restore_record(Context& ctx, db::RecNo record);

/// The record that this one follows up. Of several that were continued in the same second, the same client's.
std::optional<Crm> predecessor_of(const Context& ctx, const Crm& record);
std::optional<Crm> predecessor_of(const db::Table<Crm>& in, const Crm& record);

}  // namespace vuk::crm
