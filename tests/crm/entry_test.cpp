/*
 * Exercises the CRM entry from two sides: through its screens, where controls are clicked and read
 * back, and through the crm::Entry draft, which is built by new_for or correction_of, altered and
 * passed to save_entry. The fixture freezes the clock at 2026-05-12 10:30, signs in an adviser and
 * stores client 5 with one contact person, so that hours, stamps and default texts can be written
 * out as literals. Rows from stored() play the earlier tasks, threads and day-view items; fresh()
 * reads them again after a save, because the local copies do not follow the table. Tests of
 * another program set ctx.glob_sys before opening the form or draft.
 */
#include "crm/rules/entry.h"
#include "crm/adviser.h"

#include <QLabel>

#include "crm/rules/records.h"
#include "kit/site/screen_test.h"
#include "lib/crm_texts.h"
#include "lib/parties.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/time_bar.h"
#include "schema/jaq/crm.h"
#include "schema/jaq/odbiorcy.h"
#include "schema/jaq/schedul.h"
#include "schema/vuk/kontakty.h"
#include "screens/crm.h"

namespace vuk::test {

namespace {

struct CrmEntry : ScreenTest {
    CrmEntry() {
        // Every "already done" expectation hangs on this moment: 10:00 on the same day is past,
        // 11:00 is ahead, and a new entry opens with 10:30 as its hour.
        ctx.clock.set(DateTime(Date(2026, 5, 12), 10, 30));
        log_in_adviser(ctx.user);
        add<Odbiorcy>([](auto& client) {
            client.kod = 5, client.nazwa_1 = "Nowak", client.nazwa_2 = "Jan", client.nazwa_3 = "Polna 1";
            client.nip = "123";
        });
        // kod repeats the client's number, which makes this person the default contact of an entry
        // for client 5.
        add<Kontakty>([](auto& person) {
            person.rodzaj = "O", person.kod = 5, person.imie = "Anna", person.nazwisko = "Nowak";
            person.telefon = "22 1", person.komorka = "600";
        });
    }
    /// The entry that the program of that code opens for client 5.
    void open_entry(const QString& program) {
        // crm_new returns a value, so it is cast to void: both arms of the conditional need the
        // same type.
        user.start([this, program] {
            program == "HOX" ? screens::crm_hoxn(ctx, 5) : static_cast<void>(screens::crm_new(ctx, 5));
        });
    }
    // Puts in a finished row without going through the entry's rules. Its employee is 3, not the
    // signed-in adviser's 7, so a save or a screen that mixes up the responsible person shows at
    // once. The registration stamp is 08:00 on the due date, not the clock's time, and may
    // therefore lie in the future.
    Crm stored(const QString& status, Date due, int client = 5) {
        return add<Crm>([&](Crm& row) {
            row.status = status, row.termin = due, row.termin_g = "09:00", row.kontrahent = client;
            row.tresc = "stare", row.kategoria = CrmCategory::Contact, row.sub_kat = 4, row.czas = 45;
            row.przeznacz = "JAQ", row.pracownik = 3, row.prac_opis = "Adam Kot", row.user_rej = "EWA";
            row.time_rej = DateTime(due, 8), row.klasa_1 = "ZZ9";
        });
    }
};

}  // namespace

// The box ch_juz is not a plain default but follows the due moment: the entry opens due now and is
// ticked, and moving it to tomorrow clears the box and hides ch_kcs with it. That choice then
// decides the status the row is saved with.
TEST_F(CrmEntry, ANewEntryIsAContactOfNowAndAFutureOneATaskToDo) {
    const Crm open = stored("NEW", Date(2026, 5, 20));
    user.start([this] { screens::crm_new(ctx, 5); });
    // Name parts share the first line, the address takes the second and the tax number the third.
    // The blank after the address is a separator that stays although nothing follows it.
    EXPECT_EQ(user.text("pole_ktr_opis"), "Nowak Jan\nPolna 1 \n123");
    // The mobile number goes before the telephone, joined by "; ".
    EXPECT_EQ(user.text("pole_osoba") + "|" + user.text("pole_tel_osoba"), "Anna Nowak|600; 22 1");
    EXPECT_EQ(user.text("pole_terming"), "10:30");
    EXPECT_TRUE(user.checked("ch_juz"));
    EXPECT_TRUE(user.visible("ch_kcs"));
    // The stored task appears here as an open thread, although it belongs to employee 3: threads
    // go by client.
    EXPECT_EQ(user.rows("Grid3"), 1);
    // The day view stays empty all the same, as it goes by employee and day, and that task is
    // neither the adviser's nor due on the 12th.
    EXPECT_EQ(user.text("lab_brak"), "brak zapisów w grafiku...");
    user.photograph();

    user.choose("opc_d", "jutro");
    EXPECT_FALSE(user.checked("ch_juz"));
    EXPECT_FALSE(user.visible("ch_kcs"));
    user.choose("cb_kntk", "mailing");
    user.type("pole_zadanie", "wysłać ofertę");
    user.fill("pole_czas", "90");
    // The hour stays 10:30 when the day moves to the 13th, and 90 minutes later is 12:00.
    EXPECT_EQ(user.text("lab_end"), "do: 2026.05.13 12:00");
    user.click("bt_save");
    const Crm saved = ctx.table<Crm>().where(&Crm::tresc, "wysłać ofertę").first().value();
    EXPECT_EQ(saved.status + "|" + saved.kat_opis + "|" + saved.prac_opis, "NEW|kontakt - mailing|Ewa Lis");
    EXPECT_EQ(saved.sub_kat, 8);
    EXPECT_EQ(saved.time_rej, DateTime(Date(2026, 5, 12), 10, 30));
    // The thread was listed but not ticked, so saving must leave it open.
    EXPECT_EQ(fresh(open).status, "NEW");
}

TEST_F(CrmEntry, AFollowUpSharesOneStampWithItsPredecessor) {
    stored("OLD", Date(2026, 4, 1));  // record 1, which stands for "none"
    const Crm first = stored("AKT", Date(2026, 5, 1));
    // The third argument is the record number of the entry being followed up. Without the row
    // stored before it, first would be record 1 and would count as no predecessor at all.
    crm::Entry entry = crm::Entry::new_for(ctx, 5, first.recno);
    entry.text = "dalej";
    const Crm next = crm::save_entry(ctx, entry);
    // The link lies in equal stamps on both rows: time_next of the earlier one and time_prev of
    // the later one, which is also the later one's registration time. Writing them from separate
    // clock readings could leave them apart.
    EXPECT_EQ(fresh(first).time_next, next.time_prev);
    EXPECT_EQ(next.time_prev, next.time_rej);
    EXPECT_EQ(crm::predecessor_of(ctx, next).value().recno, first.recno);
    EXPECT_EQ(next.tresc_kon, "dalej");  // saved as already done

    // Record 1 does exist here, so the empty time_prev comes from the number's special meaning and
    // not from a failed lookup.
    crm::Entry alone = crm::Entry::new_for(ctx, 5, 1);
    EXPECT_TRUE(crm::save_entry(ctx, alone).time_prev.empty());
}

TEST_F(CrmEntry, RefusesAnEntryWithoutAResponsiblePersonOrWithAnHourThatIsNoTime) {
    // Zero stands for a user without an employee number, which leaves the new entry with nobody
    // responsible.
    ctx.user.has_prac = 0;
    crm::Entry entry = crm::Entry::new_for(ctx, 5);
    EXPECT_THROW(crm::save_entry(ctx, entry), Refusal);
    // The refusal locks the draft, yet not for good: the same draft is saved at the end of this
    // test, once the user has a number.
    EXPECT_TRUE(entry.locked());
    ctx.user.has_prac = 7;
    // One hour is out of range in both parts, one has a single minute digit and one holds no
    // digits. set_due_hour takes each of them without throwing; it is the save that refuses.
    for (const QString hour : {"27:80", "12:6", "ab:cd"}) {
        entry.set_due_hour(hour);
        EXPECT_THROW(crm::save_entry(ctx, entry), Refusal) << hour;
    }
    // Four saves have been refused by now, and none may leave a row behind.
    EXPECT_EQ(ctx.table<Crm>().count(), 0);
    entry.set_due_hour("23:30");
    entry.minutes = 60;
    entry.text = "noc";
    // 23:30 plus 60 minutes runs over midnight, so the end carries the next day's date. The text
    // lands in tresc_kon, the field of finished entries, although 23:30 is still ahead: setting
    // the hour alone does not decide again whether the entry is done.
    EXPECT_EQ(crm::save_entry(ctx, entry).tresc_kon, "od: 2026.05.12 23:30:00 do: 2026.05.13 00:30:00\nnoc");
}

TEST_F(CrmEntry, ACorrectionKeepsWhatTheUserDidNotChange) {
    Crm task = stored("NEW", Date(2026, 5, 20));
    // A label that this form would never produce, planted to show below that the save rewrites it.
    task = change(task, [](Crm& row) { row.kat_opis = "opis z innego programu"; });
    // The duration, the destination, the sub-category and the responsible person's name are read from the record,
    // where the opening values would be written over them: an obvious fault (lost data) of a correction otherwise.
    user.start([&] { screens::crm_correct(ctx, task.recno); });
    EXPECT_EQ(user.text("lab_tyt"), "Korekta zadania");
    // A correction cannot move the task to another client.
    EXPECT_FALSE(user.usable("pole_ktr"));
    EXPECT_EQ(user.text("lab_kto"), "Adam Kot");
    EXPECT_EQ(user.text("pole_czas"), "45");
    EXPECT_EQ(user.text("pole_klasa1"), "ZZ9");
    EXPECT_FALSE(user.visible("opc_d"));
    user.type("pole_zadanie", "stare, poprawione");
    user.click("bt_save");
    const Crm corrected = fresh(task);
    // The extra parentheses keep the preprocessor from splitting the macro's arguments at the
    // commas inside the braces.
    EXPECT_EQ((QStringList{corrected.przeznacz, corrected.prac_opis, corrected.klasa_1, corrected.status}),
              (QStringList{"JAQ", "Adam Kot", "ZZ9", "NEW"}));
    EXPECT_EQ(corrected.czas, 45);
    EXPECT_EQ(corrected.sub_kat, 4);
    // The category's label is written as the form names it, also when the category stays.
    EXPECT_EQ(corrected.kat_opis, QString("kontakt - kontakt po jeździe próbnej").left(30));
    // A correction never replaces the text: the old one stays on top, then come a rule, a heading
    // with time and user, and the whole new text. "stare" therefore occurs twice, once as the old
    // text and once as the start of the new one.
    EXPECT_TRUE(corrected.tresc.startsWith("stare\n-------------\nKorekta: 2026.05.12 10:30:00  Ewa Lis\nstare, p"));
}

TEST_F(CrmEntry, ACorrectionDecidesAlreadyDoneByItsDueDateAndHour) {
    // The statuses are set against the dates on purpose: a NEW task of 1 May opens ticked and an
    // OLD one of 20 May opens clear, so the stored status cannot be what decides. The last two
    // cases share the clock's day and lie on either side of 10:30, which shows that the hour
    // counts as well.
    const struct {
        QString status;
        Date due;
        QString hour;
        bool done;
    } cases[] = {{"NEW", Date(2026, 5, 1), "09:00", true},
                 {"OLD", Date(2026, 5, 20), "09:00", false},
                 {"OLD", Date(2026, 5, 12), "11:00", false},
                 {"NEW", Date(2026, 5, 12), "10:00", true}};
    for (const auto& each : cases) {
        SCOPED_TRACE((each.status + " " + each.due.text() + " " + each.hour).toStdString());
        Crm record = stored(each.status, each.due);
        record = change(record, [&](Crm& row) { row.termin_g = each.hour, row.tresc_kon = "stare"; });
        user.start([&] { screens::crm_correct(ctx, record.recno); });
        EXPECT_EQ(user.checked("ch_juz"), each.done);
        EXPECT_EQ(user.visible("ch_kcs"), each.done);
        // The entry closes only by its own buttons, and cancelling keeps the row as it was, so
        // each pass starts without a form left open.
        user.click("bt_cancel");
    }
}

// Written over, the taking comment that the other workstation stored would be lost: an obvious fault (lost data).
TEST_F(CrmEntry, ACorrectionOfARecordTakenMeanwhileWritesNothing) {
    const Crm task = stored("NEW", Date(2026, 5, 20));
    // The draft has to be made before the other workstation takes the task. Made afterwards, it
    // would start from the taken record and there would be no clash to refuse.
    crm::Entry entry = crm::Entry::correction_of(ctx, task);
    crm::take_task(second_workstation().ctx, task.recno, "biorę");
    entry.text = "nowy tekst";
    EXPECT_THROW(crm::save_entry(ctx, entry), Refusal);
    EXPECT_EQ(fresh(task).tresc_akt, "biorę");
}

TEST_F(CrmEntry, ClosesOnlyTheTickedThreadsThatAreStillOpen) {
    // This row is both stored first and due first, so neither order would put it second in the
    // list; only sorting by status does.
    const Crm handed = change(stored("AKT", Date(2026, 5, 2)), [](Crm& row) { row.tresc_kon = "notatki"; });
    const Crm gone = stored("NEW", Date(2026, 5, 3));
    crm::Entry entry = crm::Entry::new_for(ctx, 5);
    ASSERT_EQ(entry.threads[0].record.recno, gone.recno);  // to do first, then in progress
    ASSERT_EQ(entry.threads[1].record.recno, handed.recno);
    entry.threads[0].ticked = entry.threads[1].ticked = true;
    // The client stays the same, but setting it loads the threads afresh, and ticks made before
    // are gone. They have to be set again before the save.
    entry.set_client(5);  // the ticks go with the rows
    EXPECT_FALSE(entry.threads[0].ticked);
    entry.threads[0].ticked = entry.threads[1].ticked = true;
    // Deleted after the tick and before the save. The save must skip this thread without refusing
    // the entry, and must not turn DEL back into OLD.
    crm::delete_record(second_workstation().ctx, gone.recno, {});
    crm::save_entry(ctx, entry);
    EXPECT_EQ(fresh(handed).status, "OLD");
    // The closing note follows what the field held (a hand-over's history) rather than replacing it, which would
    // lose that history: an obvious fault (lost data).
    EXPECT_EQ(fresh(handed).tresc_kon, "notatki\rZakończenie wątku - nowe zadanie");
    // The service's entry leaves no change stamp on a thread it closes, unlike the warehouse's
    // below.
    EXPECT_TRUE(fresh(handed).time_upd.empty());
    EXPECT_EQ(fresh(gone).status, "DEL");

    // The warehouse's entry notes the change on the thread it closes.
    const Crm other = stored("NEW", Date(2026, 5, 4));
    // A new draft is needed, since the first one read its threads before this task was stored. The
    // two earlier threads are no longer open, which puts the new one at index 0.
    crm::Entry warehouse = crm::Entry::new_for(ctx, 5);
    warehouse.warehouse_mode = true;
    ASSERT_EQ(warehouse.threads[0].record.recno, other.recno);
    warehouse.threads[0].ticked = true;
    crm::save_entry(ctx, warehouse);
    EXPECT_EQ(fresh(other).status, "OLD");
    // Both stamps carry the moment the draft was opened, once as a time and once in its compact
    // text form.
    EXPECT_EQ(fresh(other).time_upd, warehouse.opened());
    EXPECT_EQ(fresh(other).stamp_upd, warehouse.opened().compact());
}

TEST_F(CrmEntry, AGroupGivesOneRecordPerClientWithItsOwnContact) {
    // Has no contact person and only the first part of a name, so whatever the saved row says
    // about a contact must come from the group's declaration.
    add<Odbiorcy>([](auto& client) { client.kod = 6, client.nazwa_1 = "Kowal"; });
    // Client 0 opens the draft with no client chosen.
    crm::Entry entry = crm::Entry::new_for(ctx, 0);
    entry.set_group({{5, "Jan Nowak", "601", "jan@x.pl"}, {6, "Ewa Kowal", "602", ""}});
    // -1 marks a draft that stands for a group, as opposed to 0 for no client.
    EXPECT_EQ(entry.client(), -1);
    EXPECT_EQ(entry.description, "Grupa kontrahentów - zapisów: 2");
    // An empty list changes nothing: the two members declared before must survive it.
    entry.set_group({});  // a cancelled declaration
    EXPECT_EQ(entry.group().size(), 2u);
    crm::save_entry(ctx, entry);
    const auto records = ctx.table<Crm>().all();
    ASSERT_EQ(records.size(), 2u);
    // One number checks both clients and their order: 5 * 10 + 6 = 56.
    EXPECT_EQ(records[0].kontrahent * 10 + records[1].kontrahent, 56);
    EXPECT_EQ(records[0].em_osoba + records[1].tel_osoba, "jan@x.pl602");
    // The separators stay where the address and the tax number are missing, so code that splits
    // this text still finds three lines.
    EXPECT_EQ(records[1].ktr_opis, "Kowal \n \n");
}

TEST_F(CrmEntry, ATestDriveOverSeveralDaysHasARowForEachDay) {
    // The settings list the vehicles by calendar position, here vehicle 44 at position 3. A
    // vehicle that is not listed gives 0, so position 0 cannot mean a vehicle.
    ctx.settings.grf.grf_nrp[3] = 44;
    EXPECT_EQ(crm::test_drive_position(ctx, 44), 3);
    EXPECT_EQ(crm::test_drive_position(ctx, 45), 0);

    crm::Entry entry = crm::Entry::new_for(ctx, 5);
    entry.set_due(Date(2026, 5, 14));
    entry.set_due_hour("15:00");
    entry.minutes = 2 * 24 * 60;  // until 15:00 two days later
    entry.vehicle = 44, entry.vip = true;
    // The 3 is the calendar position and ends up as the rows' pracownik: a vehicle fills the place
    // of an employee in the calendar.
    const auto rows = crm::test_drive_rows(ctx, entry, 3, "Nowak Jan");
    ASSERT_EQ(rows.size(), 3u);
    QStringList shown;
    for (const Schedul& row : rows) shown << row.data.text() + " " + row.godzina + " " + QString::number(row.czas);
    // No row crosses midnight. The first runs from 15:00 to 23:59, 1439 - 900 = 539 minutes; the
    // middle one from 00:01 to 23:59, 1438 minutes; the last from 00:01 to 15:00, 899 minutes.
    EXPECT_EQ(shown, (QStringList{"2026.05.14 15:00 539", "2026.05.15 00:01 1438", "2026.05.16 00:01 899"}));
    // Only a drive's first row tells the whole span; the last one has the bare title.
    EXPECT_EQ(rows[0].opis, "Jazda testowa-użyczenie pojazdu (2026.05.14 15:00 - 2026.05.16 15:00)");
    EXPECT_EQ(rows[2].opis, "Jazda testowa");
    // vip is 1 and the position is 3, so 1 * 10 + 3 = 13.
    EXPECT_EQ(rows[1].vip * 10 + rows[1].pracownik, 13);
    // The booking code ties the calendar row to its entry.
    EXPECT_EQ(rows[0].wizyta, entry.booking_code());
}

TEST_F(CrmEntry, TheWarehouseEntersAContractCategoryAndHasNoCalendar) {
    user.start([this] { screens::crm_new(ctx, 5); });
    EXPECT_FALSE(user.visible("pole_kontr"));
    EXPECT_TRUE(user.usable("bt_kal"));
    EXPECT_EQ(user.text("lab_jak"), "Sposób");
    // The colon tells whether the caption was rewritten: it opens as "Sposób" and becomes
    // "Sposób:" only after a real change of category. Choosing the present category again must not
    // count as one.
    user.choose("opc_k", "kontakt");  // the category it has already
    EXPECT_EQ(user.text("lab_jak"), "Sposób");
    user.choose("opc_k", "REKLAMACJA");
    EXPECT_EQ(user.text("lab_jak"), "Źródło:");
    user.choose("opc_k", "oferta");
    EXPECT_EQ(user.text("lab_jak"), "Sposób:");
    user.click("bt_cancel");
    ctx.glob_sys = "HOX";
    user.start([this] { screens::crm_new(ctx, 5); });
    EXPECT_TRUE(user.visible("pole_kontr"));
    EXPECT_FALSE(user.usable("bt_kal"));
}

TEST_F(CrmEntry, ADestinationAsksForTheResponsiblePersonAgain) {
    user.start([this] { screens::crm_new(ctx, 5); });
    // Ticking ch_kto makes the employee picker usable; choosing a destination afterwards takes the
    // responsible person and the picker away again.
    user.click("ch_kto");
    EXPECT_TRUE(user.usable("bt_p"));
    user.choose("opc_dla", "VUK - serwis");
    EXPECT_FALSE(user.usable("bt_p"));
    user.type("pole_zadanie", "oddzwonić");
    user.click("bt_save");
    EXPECT_EQ(user.message().text, "Nie możesz zapisać zadania, bez określenia osoby odpowiedzialnej...");
    // After a refusal the text is locked until somebody is responsible. The form stays open and
    // keeps what was typed, so the second save needs no retyping.
    EXPECT_FALSE(user.usable("pole_zadanie"));
    user.click("ch_ja");
    user.click("bt_save");
    const Crm saved = ctx.table<Crm>().first().value();
    EXPECT_EQ(saved.przeznacz + "|" + saved.tresc_kon, "VUK|oddzwonić");
    EXPECT_EQ(saved.pracownik, 7);
}

TEST_F(CrmEntry, UnderTheShowroomsCodeATestDriveGoesIntoItsOwnTables) {
    ctx.glob_sys = "JAQ";
    ctx.settings.grf.grf_nrp[2] = 44;
    // Not linked to the workshop's register, so the description and the contact have to come from
    // this row itself, the contact from its second person.
    insert(jaq::Odbiorcy([] {
        jaq::Odbiorcy c;
        c.kod = 70, c.nazwisko = "Lis", c.imie = "Ewa", c.miasto = "Radom", c.nazwisko2 = "Lis", c.imie2 = "Adam";
        c.telefon2 = "48 1", c.komorka2 = "700";
        return c;
    }()));
    insert(jaq::Odbiorcy([] {
        jaq::Odbiorcy c;
        c.kod = 71, c.nazwisko = "Nowak", c.kart_cent = 5;  // linked to our register's client
        return c;
    }()));
    crm::Entry linked = crm::Entry::new_for(ctx, 71);
    // The showroom's row has only a surname; the first name proves that the description was taken
    // from linked client 5. The contacts belong to client 5 as well, not to 71.
    EXPECT_EQ(linked.description.section('\n', 0, 0), "Nowak Jan");
    EXPECT_EQ(linked.person, "Anna Nowak");
    EXPECT_EQ(linked.contacts_owner(), 5);

    crm::Entry entry = crm::Entry::new_for(ctx, 70);
    EXPECT_EQ(entry.description, "Lis Ewa\n Radom\n\n");
    // The telephone comes before the mobile here, the reverse of the order used for the workshop's
    // contacts.
    EXPECT_EQ(entry.person + "|" + entry.phone, "Lis Adam|48 1; 700");
    entry.set_category(CrmCategory::TestDrive);
    entry.set_due(Date(2026, 5, 13));
    entry.set_due_hour("10:00");
    entry.minutes = 60;
    entry.vehicle = 44, entry.vehicle_description = "Corsa 1.2";
    const Crm saved = crm::save_entry(ctx, entry);
    EXPECT_EQ(ctx.table<Crm>().count(), 0);  // the workshop's table is not touched
    const auto showroom = ctx.jaq()->table<jaq::Crm>().all();
    ASSERT_EQ(showroom.size(), 1u);
    EXPECT_EQ(showroom[0].sub_kat, 1);
    // The same code must stand in the entry and in its calendar row, or the two could not be
    // matched later.
    EXPECT_EQ(showroom[0].wizyta, entry.booking_code());
    // The vehicle's description leads the text, followed by a blank line and the user's own text,
    // which is empty here.
    EXPECT_EQ(saved.tresc, "Corsa 1.2\n\n");
    const auto drives = ctx.jaq()->table<jaq::Schedul>().all();
    ASSERT_EQ(drives.size(), 1u);
    // Position 2 and 60 minutes: 2 * 1000 + 60 = 2060.
    EXPECT_EQ(drives[0].pracownik * 1000 + drives[0].czas, 2060);
    EXPECT_EQ(drives[0].kln_opis, "Lis Ewa");
}

TEST_F(CrmEntry, TheFirstClassFollowsTheTestDriveVehicle) {
    user.start([this] { screens::crm_new(ctx, 5); });
    user.fill("pole_klasa1", "abc");
    EXPECT_EQ(user.text("pole_klasa1"), "ABC");
    user.click("bt_poj");
    user.press("Esc");  // no vehicle: neither a description nor a class of one
    // The class typed by hand a moment ago is emptied too: leaving the vehicle picker without a
    // choice clears all three fields together.
    EXPECT_EQ(user.text("pole_pozycja") + "|" + user.text("pole_poj_opis") + "|" + user.text("pole_klasa1"), "||");
}

TEST_F(CrmEntry, TheDayViewFollowsTheResponsiblePersonAndItsBarGivesTheHour) {
    const Crm theirs = stored("NEW", Date(2026, 5, 20));  // for employee 3
    // Same day as the other task but for employee 7, so the list changes only if the view really
    // follows the person.
    add<Crm>([](Crm& row) {
        row.status = "NEW", row.pracownik = 7, row.termin = Date(2026, 5, 20), row.termin_g = "14:00", row.czas = 30;
        row.osoba = "Anna Nowak", row.tresc = "oddzwonić";
    });
    // Opening the correction must show the day and the employee of the record, not today's date
    // and the signed-in user.
    user.start([&] { screens::crm_correct(ctx, theirs.recno); });
    EXPECT_EQ(user.text("lab_graf"), "Grafik - 2026.05.20 (nr: 3)");
    EXPECT_EQ(user.column("Grid2", "zadanie"), QStringList{"stare"});

    user.click("ch_ja");
    EXPECT_EQ(user.text("lab_graf"), "Grafik - 2026.05.20 (nr: 7)");
    EXPECT_EQ(user.text("pole_det"), "14:00 - Anna Nowak\n\noddzwonić\n\n");
    const auto& bar = user.find<ui::TimeBar>("sh_bar");
    ASSERT_EQ(bar.day().spans.size(), 1U);
    EXPECT_FALSE(bar.day().spans[0].tooltip.contains("Kontakt"));

    const bool done = user.checked("ch_juz");
    user.click_at("sh_bar", bar.point_of(16 * 60 + 30));
    const int picked = minutes_of_day(user.text("pole_terming")).value_or(0);
    // A click falls on a whole pixel of the bar, so the hour may be a minute off. An hour that
    // cannot be read counts as 0 and fails the check against 990.
    EXPECT_NEAR(picked, 16 * 60 + 30, 1);
    EXPECT_EQ(user.checked("ch_juz"), done);  // the bar sets the hour alone
}

TEST_F(CrmEntry, SwitchingTheResponsiblePersonDecidesAlreadyDoneAgain) {
    // The service entry and the warehouse's share the draft that decides the box.
    for (const QString program : {"VUK", "HOX"}) {
        SCOPED_TRACE(program.toStdString());
        ctx.glob_sys = program;
        open_entry(program);
        user.click("ch_juz");  // cleared by hand, on a contact of now
        EXPECT_FALSE(user.checked("ch_juz"));
        user.click("ch_kto");
        EXPECT_TRUE(user.checked("ch_juz"));
        // Cleared once more so that the next switch has something to decide; left ticked, the box
        // would pass the check even if nothing happened.
        user.click("ch_juz");
        user.click("ch_ja");
        EXPECT_TRUE(user.checked("ch_juz"));
        // The program's code in the text keeps the two passes apart, so each finds exactly one row
        // of its own.
        user.type("pole_zadanie", "zrobione " + program);
        user.click("bt_save");
        EXPECT_EQ(ctx.table<Crm>().where(&Crm::tresc_kon, "zrobione " + program).count(), 1);

        // A task meant for later, ticked as done by hand, is a task to do again once the responsible person changes.
        open_entry(program);
        user.choose("opc_d", "jutro");
        EXPECT_FALSE(user.checked("ch_juz"));
        user.click("ch_juz");
        user.click("ch_kto");
        EXPECT_FALSE(user.checked("ch_juz"));
        user.click("ch_juz");
        user.click("ch_ja");
        EXPECT_FALSE(user.checked("ch_juz"));
        user.fill("pole_termin", "2026.05.11");  // a new due date decides as well
        EXPECT_TRUE(user.checked("ch_juz"));
        user.click("bt_cancel");
    }
}

TEST_F(CrmEntry, IsLeftOnlyByItsButtons) {
    for (const QString program : {"VUK", "HOX"}) {
        SCOPED_TRACE(program.toStdString());
        ctx.glob_sys = program;
        open_entry(program);
        // The name has to be read while the form is open, as it is needed after the form has
        // closed.
        const QString name = user.window();
        const ui::Form& form = user.front_form();
        EXPECT_FALSE(form.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        EXPECT_TRUE(form.isModal());
        // Masking with both flags fails the check if either button is present.
        EXPECT_FALSE(form.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        user.press("Esc");
        EXPECT_TRUE(user.is_open(name));
        user.click("bt_cancel");
        EXPECT_FALSE(user.is_open(name));
    }
}

TEST_F(CrmEntry, ClearingZapiszDlaKeepsThePickedEmployeeAndTickingForMeForgetsHim) {
    const Crm open = stored("NEW", Date(2026, 5, 20));
    for (const QString program : {"VUK", "HOX"}) {
        SCOPED_TRACE(program.toStdString());
        ctx.glob_sys = program;
        user.start([&] {
            program == "HOX" ? screens::crm_hoxn_correct(ctx, open.recno) : screens::crm_correct(ctx, open.recno);
        });
        // Ticked from the start because the record belongs to employee 3 and not to the signed-in
        // 7.
        ASSERT_TRUE(user.checked("ch_kto"));
        // The two boxes exclude each other. Clearing ch_kto ticks ch_ja but remembers employee 3,
        // so ticking it again brings him back; ticking ch_ja itself drops him, and ch_kto then
        // starts from number 0 and no name.
        user.click("ch_kto");
        EXPECT_TRUE(user.checked("ch_ja"));
        EXPECT_EQ(user.text("lab_graf"), "Grafik - 2026.05.20 (nr: 7)");
        user.click("ch_kto");
        EXPECT_EQ(user.text("pole_prac") + "|" + user.text("lab_kto"), "3|Adam Kot");
        EXPECT_EQ(user.text("lab_graf"), "Grafik - 2026.05.20 (nr: 3)");
        user.click("ch_ja");
        user.click("ch_kto");
        EXPECT_EQ(user.text("pole_prac") + "|" + user.text("lab_kto"), "0|");
        user.click("bt_cancel");
    }
}

TEST_F(CrmEntry, ShowsTheUnfilledConsentsAndTakesATypedClassAsThreeCapitals) {
    user.start([this] { screens::crm_new(ctx, 5); });
    for (const QString consent : {"ch_zgoda_a", "ch_zgoda_b"}) {
        EXPECT_TRUE(user.visible(consent));
        EXPECT_FALSE(user.checked(consent));
        // The boxes are shown for information only and cannot be ticked in the entry.
        EXPECT_FALSE(user.usable(consent));
    }
    EXPECT_EQ(user.text("ch_zgoda_a") + "|" + user.text("ch_zgoda_b"), "zgoda - przetwarzanie|zgoda - marketing");
    // The class is both raised to capitals and cut to three letters as it is entered, and the
    // saved row must match what the field shows.
    user.fill("pole_klasa2", "abcdef");
    EXPECT_EQ(user.text("pole_klasa2"), "ABC");
    user.click("bt_save");
    EXPECT_EQ(ctx.table<Crm>().first().value().klasa_2, "ABC");
}

// Both entries, under the showroom's code, halve the text box of a test drive to leave the drive its room.
TEST_F(CrmEntry, UnderTheShowroomsCodeATestDrivesTextBoxIsHalfAsHigh) {
    ctx.glob_sys = "JAQ";
    // Under this code the client is looked up in the showroom's register, so number 5 has to exist
    // there too; the fixture's client 5 lies in the workshop's.
    insert(jaq::Odbiorcy([] {
        jaq::Odbiorcy c;
        c.kod = 5, c.nazwisko = "Nowak";
        return c;
    }()));
    for (const bool sales_event : {false, true}) {
        SCOPED_TRACE(sales_event);
        user.start([&] {
            sales_event ? static_cast<void>(screens::crm_news(ctx, {.client = 5}))
                        : static_cast<void>(screens::crm_new(ctx, 5));
        });
        const int full = user.find<QWidget>("pole_zadanie").height();
        user.choose("opc_k", "jazda testowa");
        const int half = user.find<QWidget>("pole_zadanie").height();
        // The tolerance leaves room for layout rounding: a box 120 high may shrink to anything
        // from 40 to 80, but staying at 120 fails.
        EXPECT_NEAR(half, full / 2, full / 6) << full;
        if (sales_event) {
            user.fill("pole_klasa1", "xyzw");
            EXPECT_EQ(user.text("pole_klasa1"), "XYZ");
        }
        user.click("bt_cancel");
    }
}

TEST_F(CrmEntry, ACorrectionWritesTheSubCategoryOnlyWhereARuleGivesOne) {
    // A lost offer due ahead, and a test drive given another category: no rule names their sub-category.
    const Crm offer = change(stored("NEW", Date(2026, 5, 20)),
                             [](Crm& row) { row.kategoria = CrmCategory::Offer, row.sub_kat = -1; });
    const Crm drive = change(stored("NEW", Date(2026, 5, 21)),
                             [](Crm& row) { row.kategoria = CrmCategory::TestDrive, row.sub_kat = 1; });
    user.start([&] { screens::crm_correct(ctx, offer.recno); });
    user.click("bt_save");
    user.start([&] { screens::crm_correct(ctx, drive.recno); });
    // Changes the category of a stored test drive. The new category is written, while the
    // sub-category keeps its 1.
    user.choose("opc_k", op_kat(CrmCategory::Contract));
    user.click("bt_save");
    EXPECT_EQ(fresh(offer).sub_kat, -1);
    EXPECT_EQ(fresh(drive).sub_kat, 1);
    EXPECT_EQ(fresh(drive).kategoria, CrmCategory::Contract);
}

TEST_F(CrmEntry, TwoWorkstationsCorrectingOneTaskBothKeepTheirCorrections) {
    const Crm task = stored("NEW", Date(2026, 5, 20));
    user.start([&] { screens::crm_correct(ctx, task.recno); });
    user.type("pole_zadanie", "stare, u nas");
    // Both corrections start from the same stored text. Theirs is saved first, so the form's save
    // has to add to the text as it is in the table by then and not to the one it read on opening.
    crm::Entry theirs = crm::Entry::correction_of(second_workstation().ctx, task);
    theirs.text = "stare, u nich";
    crm::save_entry(second_workstation().ctx, theirs);
    user.click("bt_save");
    const QString text = fresh(task).tresc;
    EXPECT_TRUE(text.contains("stare, u nich")) << text;
    EXPECT_TRUE(text.endsWith("stare, u nas")) << text;
    // Two headings mean that each correction was added on its own.
    EXPECT_EQ(text.count("Korekta: "), 2) << text;
}

TEST_F(CrmEntry, TheThreadPanelShowsALongClientAndTextWhole) {
    change(ctx.table<Odbiorcy>().first().value(), [](Odbiorcy& client) {
        client.nazwa_1 = QString("Przedsiębiorstwo Handlowo-Usługowe Transport Drogowy ").repeated(2);
        client.nazwa_2 = "Wiśniewski i Synowie Spółka Komandytowa";
    });
    Crm task = stored("NEW", Date(2026, 5, 20));
    task = change(task, [](Crm& row) { row.tresc = "jeden\ndwa\ntrzy\ncztery\npięć\nsześć"; });
    user.start([this] { screens::crm_new(ctx, 5); });
    // The line breaks are shown as blanks, so six lines of text fit in one cell.
    EXPECT_EQ(user.column("Grid3", "Opis"), QStringList{"jeden dwa trzy cztery pięć sześć"});
    const auto& head = user.find<QLabel>("lab_watki");
    // Measures the height the wrapped caption needs within the label's present width, then
    // compares it with the room the label has.
    const QRect needed = head.fontMetrics().boundingRect(head.contentsRect(), Qt::TextWordWrap, head.text());
    EXPECT_LE(needed.height(), head.contentsRect().height()) << head.text().toStdString();
    EXPECT_LE(needed.width(), head.contentsRect().width());
    EXPECT_EQ(cut_texts(user.front_form()), QStringList());
    user.photograph("long-client");
}

// The contact list closed without a choice empties the person and the telephone: with both read-only, that is how a
// wrong contact is taken off the entry.
TEST_F(CrmEntry, LeavingTheContactListWithoutAChoiceEmptiesThePersonAndPhone) {
    user.start([this] { screens::crm_new(ctx, 5); });
    EXPECT_EQ(user.text("pole_osoba") + "|" + user.text("pole_tel_osoba"), "Anna Nowak|600; 22 1");
    user.click("bt_kntk");
    EXPECT_EQ(user.window(), "get_ktnt");
    user.press("Esc");
    EXPECT_EQ(user.text("pole_osoba") + "|" + user.text("pole_tel_osoba"), "|");
    user.click("bt_save");
    const Crm saved = ctx.table<Crm>().where(&Crm::kontrahent, 5).first().value();
    // Trimmed, so a field stored as blanks counts as empty too.
    EXPECT_EQ(saved.osoba.trimmed() + "|" + saved.tel_osoba.trimmed(), "|");
}

// A busy day of thirty tasks, each with a contact and a task at their full widths, is listed whole: the list scrolls
// rather than cutting a person, a telephone or a task short.
TEST_F(CrmEntry, TheDayViewListsABusyDaysContactsAndTasksWhole) {
    for (int at = 0; at < 30; ++at) {
        add<Crm>([&](Crm& row) {
            row.status = "NEW", row.pracownik = 7, row.termin = Date(2026, 12, 31);
            // One task every 25 minutes from 07:00, each 20 minutes long, so none overlap; the
            // last one, at = 29, starts at 07:00 + 725 minutes = 19:05.
            row.termin_g = hhmm(7 * 60 + at * 25), row.czas = 20;
            row.osoba = QString("Władysław WAWRZYNIAK-MĘŻYK, Warsztat Mokotów %1").arg(at, 2).leftJustified(50);
            row.tel_osoba = "+48 601 234 567 601234567";
            row.tresc =
                "Oddzwonić w sprawie oferty na przegląd okresowy floty samochodów dostawczych\r"
                "i ustalić termin przyjęcia pojazdów do serwisu po uzgodnieniu z kierownikiem";
            row.kat_opis = "kontakt - telefon";
        });
    }
    // The record to correct, whose day and employee bring up the crowded list. It is also the 31st
    // row.
    const Crm mine = add<Crm>([](Crm& row) {
        row.status = "NEW", row.pracownik = 7, row.termin = Date(2026, 12, 31), row.termin_g = "22:30";
        row.kontrahent = 5, row.tresc = "moje";
    });
    user.start([&] { screens::crm_correct(ctx, mine.recno); });
    EXPECT_EQ(user.text("lab_graf"), "Grafik - 2026.12.31 (nr: 7)");
    ASSERT_EQ(user.rows("Grid2"), 31);
    const auto& grid = user.find<ui::GridView>("Grid2");
    for (int row = 0; row < 31; ++row) {
        user.click_row("Grid2", row);
        for (int column = 0; column < grid.column_count(); ++column) {
            // A cell has a tooltip only when its text does not fit, so an empty one means the text
            // is shown whole.
            EXPECT_EQ(grid.cell_tooltip(row, column), "") << grid.captions()[column] << " is cut in row " << row;
        }
    }
    // The day's list has the room: a busy day is read eight rows at a time, not two.
    user.click_row("Grid2", 0);
    int in_view = 0;
    // contains() takes a cell only when it lies fully inside the viewport, so a row cut by the
    // edge is not counted.
    for (int row = 0; row < 31; ++row) in_view += grid.viewport()->rect().contains(grid.cell_rect(row, 0)) ? 1 : 0;
    EXPECT_GE(in_view, 8);
    EXPECT_EQ(cut_texts(user.front_form()), QStringList());
    user.photograph("pelny-dzien");
}

}  // namespace vuk::test
