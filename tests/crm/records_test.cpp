/*
 * Walks task records through entry, taking, completion, hand-over, deletion and restoring, and
 * reads the stored rows again to see what was written. The rules answer in two ways that callers
 * must keep apart: a Refusal is thrown when the input, the form or the user's rights do not
 * suffice, while an empty or false result means that the row is not in a state the call can
 * change. The write rules run inside a transaction that the test opens through the context.
 */
#include "crm/rules/records.h"

#include "crm/rules/sale_records.h"
#include "kit/site/site.h"
#include "lib/parties.h"
#include "lib/visits.h"

namespace vuk::crm {
namespace {

class CrmRecords : public test::SiteTest {
protected:
    // Employee 44 is stored on purpose: the deletion test later looks for that number in the text
    // of the reopened record. A predecessor of 0 means that the record follows no other.
    Crm enter(const QString& status, int category = CrmCategory::Other, int client = 5, db::RecNo predecessor = 0) {
        Crm record;
        record.status = status, record.kategoria = category, record.kontrahent = client, record.typ_kontr = "O";
        record.pracownik = 44, record.prac_opis = "Ewa Lis";
        return ctx.write([&](db::Tx& tx) { return add_record(ctx, tx, record, ctx.now(), predecessor); });
    }
};

TEST_F(CrmRecords, OnlyOneWorkstationTakesOrCompletesATask) {
    const Crm task = enter("NEW");
    Context& other = second_workstation().ctx;
    // A comment of blanks counts as none. The refusal leaves the row at NEW, so the take below can
    // still succeed.
    EXPECT_THROW(take_task(ctx, task.recno, "  "), Refusal);
    // The comment is sufficient here; the result is empty because a NEW task has to be taken
    // before it can be completed.
    EXPECT_FALSE(complete_task(ctx, task.recno, {.comment = "za wcześnie"}));
    EXPECT_EQ(take_task(ctx, task.recno, "biorę", {.note_employee = true}).value().prac_akt, 1);
    EXPECT_FALSE(take_task(other, task.recno, "ja też"));
    // This has to come before the successful completion, since afterwards the status alone would
    // turn the call away.
    EXPECT_THROW(complete_task(ctx, task.recno, {}), Refusal);
    EXPECT_TRUE(complete_task(ctx, task.recno, {.comment = "gotowe"}));
    EXPECT_FALSE(complete_task(other, task.recno, {.comment = "ja też"}));
    const Crm stored = fresh(task);
    EXPECT_EQ((QStringList{stored.status, stored.tresc_akt, stored.tresc_kon}),
              (QStringList{"OLD", "biorę", "gotowe"}));
}

TEST_F(CrmRecords, CompletingATestDriveReachesTheClientTheScheduleAndAnOffer) {
    const Odbiorcy client = add<Odbiorcy>([](auto& c) { c.kod = 5; });
    const Schedul booking = add<Schedul>([](auto& row) { row.wizyta = "77"; });
    // The shared wizyta "77" is what ties the task to the booking, so completing the task can set
    // the booking's status to "P".
    const Crm task = change(enter("AKT", CrmCategory::TestDrive), [](Crm& row) { row.wizyta = "77"; });
    const Completion answers{.comment = "ok",
                             .zgoda = "T",
                             .classes = {"SUV - duże"},
                             .contact_lost = true,
                             .offer_issued = true,
                             .visit = VisitOutcome::Confirmed};
    const Completed done = complete_task(ctx, task.recno, answers).value();
    // Only the code in front of the dash is stored: "SUV - duże" becomes "SUV".
    EXPECT_EQ(done.task.klasa_1, "SUV");
    EXPECT_EQ(done.task.sub_kat, 0);
    EXPECT_EQ(done.offer.value().kategoria, CrmCategory::Offer);
    EXPECT_EQ(done.offer->status + done.offer->termin_g + done.offer->system, "OLD10:00");
    EXPECT_EQ(fresh(client).zgoda + fresh(client).not_flup, "TN");
    EXPECT_EQ(fresh(booking).status, "P");

    // This record also carries code 5 but is of type "D". Its answer "N" must not reach the client
    // with the same code, whose consent stays "T".
    const Crm suppliers = change(enter("AKT"), [](Crm& row) { row.typ_kontr = "D"; });
    complete_task(ctx, suppliers.recno, {.comment = "ok", .zgoda = "N"});
    EXPECT_EQ(fresh(client).zgoda, "T");
}

TEST_F(CrmRecords, AHandOverKeepsTheTaskOpenAndItsNotesSurviveTheThreadsEnd) {
    const Crm task = enter("AKT");
    const Crm handed =
        complete_task(ctx, task.recno, {.comment = "dzwoń", .hand_over = HandOver{9, "Jan Kot"}}).value().task;
    EXPECT_EQ(handed.status, "AKT");
    EXPECT_EQ(handed.pracownik, 9);
    // The hand-over is appended below the user's comment with its moment and both employees, so
    // the text grows while the status stays AKT.
    EXPECT_EQ(handed.tresc_kon,
              "dzwoń\r\r2026.03.16 10:00:00 - przekazano\r[1] " + ctx.user.full_name() + " > [9] Jan Kot");
    const auto close = [&] {
        return ctx.write([&](db::Tx& tx) { return close_thread(ctx, tx, task.recno, ctx.now()); });
    };
    EXPECT_TRUE(close());
    // The second call finds the thread closed and changes nothing, so the closing line is added
    // just once.
    EXPECT_FALSE(close());
    EXPECT_EQ(fresh(task).tresc_kon, handed.tresc_kon + "\rZakończenie wątku - nowe zadanie");
}

TEST_F(CrmRecords, DeletingReopensTheSameClientsPredecessor) {
    const Crm strangers = enter("OLD", 2, 6), own = enter("OLD", 2, 5);
    // This row makes the other client's record a predecessor too, so reopening the wrong one would
    // show.
    enter("NEW", 2, 6, strangers.recno);
    const Crm follow_up = enter("NEW", 2, 5, own.recno);
    ASSERT_TRUE(delete_record(ctx, follow_up.recno, Deleting::FromTaskList));
    EXPECT_EQ(fresh(strangers).status, "OLD");
    EXPECT_EQ(fresh(own).status, "AKT");
    // The reopened record passes to the user who deleted its follow-up; the former employee's
    // number survives only in the text.
    EXPECT_EQ(fresh(own).prac_opis, ctx.user.full_name());
    EXPECT_TRUE(fresh(own).tresc_akt.endsWith("10:00:00  \rpoprzednio przydzielone do pracownika nr: 44"));
    EXPECT_FALSE(delete_record(ctx, follow_up.recno, Deleting::FromTaskList));
}

TEST_F(CrmRecords, AComplaintGoesOnlyFromSomeFormsAndComesBackOnlyForAManager) {
    const Crm complaint = enter("NEW", CrmCategory::Complaint);
    // The same complaint is refused from the older list and accepted from the record view, so the
    // form named in the call decides.
    EXPECT_THROW(delete_record(ctx, complaint.recno, Deleting::FromOlderTaskList), Refusal);
    EXPECT_TRUE(delete_record(ctx, complaint.recno, Deleting::FromRecordView));
    set_rights("S");
    EXPECT_THROW(restore_record(ctx, complaint.recno), Refusal);
    set_rights("D");
    EXPECT_EQ(restore_record(ctx, complaint.recno).value().status, "NEW");
}

TEST_F(CrmRecords, ASaleLeavesOneFollowUpAndANote) {
    set_flag(53);
    RegisteredSale sale{.moment = ctx.now(),
                        .buyer = 5,
                        .opener = 9,
                        .opener_name = "Jan Kot",
                        .work_done = {"Olej"},
                        .may_be_telephoned = false,
                        .satisfaction = 3,
                        .satisfaction_comment = "05 - drogo"};
    sale.order.zlecenie = 12, sale.order.data = ctx.today(), sale.order.typ_zlec = "P", sale.order.uwagi = "stuka";
    ctx.write([&](db::Tx& tx) {
        const Crm task = add_follow_up_task(ctx, tx, sale).value();
        EXPECT_EQ(task.pracownik, 9);
        EXPECT_EQ(
            task.tresc,
            "Wykonano:\rOlej\rBRAK ZGODY NA KONTAKT TELEFONICZNY\rZlecenie: 12  z dnia: 2026.03.16\r------\rUwagi: stuka\r"
            "Zalecenia: \rUsterki-odmowa: \r------\rWstępna ocena poziomu zadowolenia klienta: #3#\rKomentarz: 05 - drogo");
        // The second call runs in the same transaction and must already see the first task,
        // although nothing is committed yet.
        EXPECT_FALSE(add_follow_up_task(ctx, tx, sale));
        const Crm note = add_sale_note(ctx, tx, sale);
        EXPECT_EQ(note.status, "OLD");
        // The order number is padded to six places: 12 becomes four blanks and "12".
        EXPECT_TRUE(note.tresc.startsWith("Zlecenie (P-    12) z dnia: 2026.03.16|"));
    });
}

}  // namespace
}  // namespace vuk::crm
