/*
 * Works through the task list window and the forms it opens: taking, completing, deleting,
 * entering and exporting tasks. The fixture stores one client and its tasks, and open() hands the
 * list copies of the stored rows, so tasks must be added before it. After each click the tests
 * compare the row on screen with the stored record read again by fresh(), and often with the
 * client's record too. Several tests switch ctx.glob_sys to "JAQ", where rows may come from two
 * databases and each must be written back to its own.
 */
#include <QApplication>
#include <QLabel>

#include "crm/adviser.h"
#include "crm/forms/sales_forms.h"
#include "crm/rules/lists.h"
#include "crm/rules/records.h"
#include "kit/sample/sample_site.h"
#include "kit/site/screen_test.h"
#include "lib/crm_texts.h"
#include "platform/formats/excel.h"
#include "schema/jaq/crm.h"
#include "schema/jaq/odbiorcy.h"
#include "schema/jaq/schedul.h"
#include "schema/vuk/odbiorcy.h"
#include "schema/vuk/schedul.h"
#include "screens/crm.h"
#include "screens/jaq.h"

namespace vuk::test {

namespace {

/// A control of the list while another form stands in front of it.
template <class Widget = QWidget>
Widget& behind(const char* control) {
    // Goes through the top-level windows by name instead of asking for the active one, which here
    // is the form in front.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() != "crm_one") continue;
        if (auto* found = top->findChild<Widget*>(control)) return *found;
    }
    // Also reached when a list is open but holds no control of this name and type.
    throw std::runtime_error("no list open");
}

struct TaskList : ScreenTest {
    TaskList() {
        // The client every task() row points to by code 5. Its two consents differ, so a test can
        // tell which of them a box was filled from.
        add<Odbiorcy>(
            [](auto& c) { c.kod = 5, c.nazwa_1 = "Nowak", c.nazwa_2 = "Jan", c.zgoda = "T", c.zgoda_2 = "N"; });
    }
    // The callback runs after the defaults are set, so it can replace any of them; when it is left
    // out, the empty function is skipped.
    Crm task(const QString& status, int category = CrmCategory::Contact, const std::function<void(Crm&)>& more = {}) {
        return add<Crm>([&](Crm& row) {
            row.status = status, row.kategoria = category, row.kontrahent = 5, row.typ_kontr = "O";
            row.termin = ctx.today(), row.termin_g = "11:00", row.pracownik = 1, row.user_rej = admin_login;
            row.tresc = status + " zadanie", row.ktr_opis = "Nowak Jan", row.time_rej = ctx.now() - 60;
            row.kat_opis = "kontakt - rozmowa handlowa", row.osoba = "Jan Nowak", row.tel_osoba = "601 200 300";
            row.przeznacz = "VUK", row.prac_opis = "Adam Nowak";
            if (more) more(row);
        });
    }
    // Shows the stored tasks as the list of employee 1. The copies are made at this moment: what
    // is written to the table later, by a test or another workstation, is not in them. With no
    // record number given, the list picks its current row itself.
    void open(db::RecNo selected = 0) {
        user.start([=, this] {
            std::vector<Crm> copies;
            for (const Crm& row : ctx.table<Crm>().all()) copies.push_back(czyt_crm(row, "JAQ"));
            crm::show_task_list(ctx, copies, {.kind = "P", .code = 1, .selected = selected});
        });
    }
};

}  // namespace

TEST_F(TaskList, TakesAndCompletesATaskWithTheClientsConsents) {
    ctx.change_settings(&Settings::klasc, [](KlascSettings& classes) { classes.kls_[1] = "VIP klienci premium"; });
    // A completed task stands before the open one, so the first status check also proves that the
    // list opened on the record asked for.
    const Crm first = task("OLD");
    const Crm open_task = task("NEW");
    open(open_task.recno);
    EXPECT_EQ(user.current("grid_crm", "Status"), "NEW");
    // A task has to be taken before it can be completed, so the button is dead while the status is
    // NEW.
    EXPECT_FALSE(user.usable("bt_zreal"));
    user.photograph();

    // Taking needs a text: with the field empty the user gets a message and the stored status
    // stays NEW.
    user.type("pole_akt", "");
    user.click("bt_pobierz");
    EXPECT_EQ(user.message().text, "Powinieneś wpisać jakiś komentarz...");
    EXPECT_EQ(fresh(open_task).status, "NEW");
    user.type("pole_akt", ctx.user.full_name());
    user.click("bt_pobierz");
    EXPECT_EQ(user.current("grid_crm", "Status"), "AKT");
    EXPECT_EQ(fresh(open_task).prac_akt, 1);

    user.click("bt_zreal");
    // The task row itself sets no consents, so these two states come from the client's record: T
    // is ticked, N is not.
    EXPECT_TRUE(user.checked("c_zg1"));
    EXPECT_FALSE(user.checked("c_zg2"));
    user.click("bt_gotowe");
    EXPECT_EQ(user.message().text, "Wpisz komentarz...");
    user.type("pole_komentarz", "klient zadowolony");
    user.choose("opt_poziom", "5 - bardzo zadowolony");
    user.click("c_zg2");  // through "not asked" to given
    user.click("c_zg2");
    user.type("pole_klasa1", "ab");
    EXPECT_EQ(user.text("pole_klasa1"), "AB");
    user.choose("pole_klasa2", "VIP klienci premium");
    user.photograph("completion");
    user.click("bt_gotowe");
    const Crm done = fresh(open_task);
    // A class is two capitals, typed or chosen.
    EXPECT_EQ(done.klasa_1 + "|" + done.klasa_2 + "|" + done.klasa_3, "AB|VI|");
    // Read in order: status OLD, the comment, rating 5 cut from the chosen line, both consents T,
    // and N in not_flup.
    EXPECT_EQ(done.status + done.tresc_kon + done.poziom + done.zgoda + done.zgoda_2 + done.not_flup,
              "OLDklient zadowolony5TTN");
    // The second consent was N before; completing the task writes the new answer to the client as
    // well as to the task.
    EXPECT_EQ(ctx.table<Odbiorcy>().where(&Odbiorcy::kod, 5).first()->zgoda_2, "T");
    EXPECT_EQ(user.current("grid_crm", "Status"), "OLD");
    // This list's boxes hold the texts alone: no due line above the task, no reason after the rating.
    EXPECT_EQ(user.text("pole_zad"), "NEW zadanie");
    // The letters A and B stand for the two consents given, and the rating is shown by its words
    // without the number.
    EXPECT_EQ(user.text("pole_kon"), "Zgoda: A B\nWskaźnik realizacji: bardzo zadowolony\nklient zadowolony");
    // A completed task can be neither deleted nor edited from the list.
    EXPECT_FALSE(user.usable("bt_skasuj"));
    EXPECT_FALSE(user.usable("bt_popraw"));
    EXPECT_EQ(fresh(first).status, "OLD");
}

TEST_F(TaskList, ShowsItsColumnsAndPaintsEachRowInItsStatusColour) {
    // One row of the list: its status, system, due day counted from today, hour, and the
    // background expected for it.
    struct Case {
        QString status, system;
        int days;
        QString hour;
        QColor colour;
    };
    // For a NEW task the day decides first: yesterday is red and tomorrow green whatever the hour.
    // Only for today does the hour count: 00:00 has passed and gives the darker orange, 10:00 and
    // 23:59 give yellow. For AKT and DEL one colour is expected, while OLD turns a shade greyer
    // when the system is CRM.
    const std::vector<Case> cases{
        {"AKT", "VUK", 0, "11:00", QColor()},  // the current row carries the selection
        {"NEW", "VUK", -1, "11:00", QColor(255, 0, 0)},
        {"NEW", "VUK", 0, "00:00", QColor(192, 128, 0)},
        {"NEW", "VUK", 0, "23:59", QColor(255, 255, 0)},
        {"NEW", "VUK", 0, "10:00", QColor(255, 255, 0)},  // due this very second: not yet passed
        {"NEW", "VUK", 1, "11:00", QColor(0, 255, 0)},
        {"AKT", "VUK", 0, "11:00", QColor(0, 255, 255)},
        {"DEL", "VUK", 0, "11:00", QColor(192, 192, 192)},
        {"OLD", "VUK", 0, "11:00", QColor(255, 255, 255)},
        {"OLD", "CRM", 0, "11:00", QColor(240, 240, 240)},
    };
    for (const Case& one : cases) {
        // The rows are stored in the order of the cases and the list keeps that order, so a case's
        // index is also its row number below.
        task(one.status, CrmCategory::Contact,
             [&](Crm& row) { row.system = one.system, row.termin = ctx.today() + one.days, row.termin_g = one.hour; });
    }
    open();
    EXPECT_EQ(user.find<ui::GridView>("grid_crm").captions().join("|"),
              "Status|termin|kategoria|klasa|zgoda|Osoba|opis|Dla|z dnia|Dla kogo|zadanie|Poprzednik|Następnik");
    // Starts at 1 because row 0 is the current one and has no status colour to compare.
    for (int row = 1; row < static_cast<int>(cases.size()); ++row) {
        EXPECT_EQ(user.painted("grid_crm", row), cases[row].colour) << cases[row].status.toStdString() << row;
    }
    user.click("bt_cancel");
}

TEST_F(TaskList, ShowsALargeSitesTaskWholeAmongFiveThousand) {
    // Set before any row is built, since task() takes its dates from this clock.
    ctx.clock.set(DateTime(Date(2026, 12, 31), 23, 59));
    const QString line = "Klient prosi o kontakt w sprawie przeglądu i opon.";  // fifty characters
    const Crm long_one = task("NEW", CrmCategory::Contact, [&](Crm& row) {
        row.termin = Date(2026, 12, 31), row.termin_g = "23:59";
        // Five lines parted by carriage returns. The grid shows the first four joined by spaces, 4
        // * 50 + 3 = 203 characters, while the box below the grid must show all five with line
        // feeds.
        row.tresc = line + "\r" + line + "\r" + line + "\r" + line + "\r" + line;
        row.kat_opis = "Kontakt telefoniczny z kliente";
        full_width_party(row);
        row.klasa_1 = "AAA", row.klasa_2 = "BBB", row.klasa_3 = "CCC", row.klasa_4 = "DDD", row.klasa_5 = "EEE";
    });
    // One stored task is copied 4999 times to make the list long without filling the table.
    std::vector<Crm> copies(4999, czyt_crm(task("OLD"), "JAQ"));
    // The copies get record numbers 100000 to 104998, so none of them can be mistaken for the
    // selected task.
    for (int i = 0; i < 4999; ++i) copies[i].rekord = 100000 + i;
    // Added last, the long task is row 4999, and the list must open on it at the far end.
    copies.push_back(czyt_crm(long_one, "JAQ"));
    user.start([&] { crm::show_task_list(ctx, copies, {.kind = "P", .code = 1, .selected = long_one.recno}); });
    EXPECT_EQ(user.rows("grid_crm"), 5000);
    EXPECT_EQ(user.current("grid_crm", "zadanie"), QStringList(4, line).join(' '));
    const auto& grid = user.find<ui::GridView>("grid_crm");
    // A cell offers its text as a tooltip when it does not fit, so an empty one means the column
    // is wide enough.
    for (int column = 0; column < grid.column_count(); ++column)
        EXPECT_EQ(grid.cell_tooltip(4999, column), "") << grid.captions()[column].toStdString() << " is cut";
    for (const char* name : {"pole_osoba", "pole_tel"}) {
        const auto& field = user.find<QLineEdit>(name);
        // The width left for text: the inside of the frame less the text margins and four more
        // pixels. The text's own width in the field's font must not exceed it.
        const int room = field.contentsRect().marginsRemoved(field.textMargins()).width() - 4;
        EXPECT_LE(field.fontMetrics().horizontalAdvance(field.text()), room) << name;
    }
    EXPECT_EQ(user.text("pole_osoba"), long_one.osoba);
    EXPECT_EQ(user.text("pole_zad"), QString(long_one.tresc).replace('\r', '\n'));
    user.photograph("large");
}

TEST_F(TaskList, ATaskTakenElsewhereMeanwhileIsLeftAlone) {
    const Crm open_task = task("NEW");
    open();
    // Taken at another workstation after this list was opened, so the row on screen still says NEW
    // while the stored one is already AKT. The click that follows must notice this and write
    // nothing.
    crm::take_task(second_workstation().ctx, open_task.recno, "ja", {});
    user.click("bt_pobierz");
    EXPECT_EQ(user.current("grid_crm", "Status"), "NEW");
    EXPECT_EQ(fresh(open_task).user_akt, admin_login);
    // The text given at the other workstation survives.
    EXPECT_EQ(fresh(open_task).tresc_akt, "ja");

    // Completed elsewhere as well: neither the take nor the completion is written twice.
    user.click("bt_cancel");
    // Opened again, the list gets new copies; the row is now AKT and can be completed.
    open(open_task.recno);
    user.click("bt_zreal");
    user.type("pole_komentarz", "ja też");
    // Completed elsewhere between the opening of the panel here and its confirmation. The row
    // shown stays AKT, and the comment kept is "gotowe", not "ja też".
    crm::complete_task(second_workstation().ctx, open_task.recno, {.comment = "gotowe"});
    user.click("bt_gotowe");
    EXPECT_EQ(user.current("grid_crm", "Status"), "AKT");
    EXPECT_EQ(fresh(open_task).tresc_kon, "gotowe");
    // A deletion asks no status: the user who confirms it deletes the record as it stands.
    user.click("bt_skasuj");
    user.answer(true);
    EXPECT_EQ(fresh(open_task).status, "DEL");
    // The record remains in the table with status DEL; only the list drops it.
    EXPECT_EQ(user.rows("grid_crm"), 0);
}

TEST_F(TaskList, AnUndecidedConsentIsStoredAsNotAsked) {
    // X is neither T nor N. Left untouched in the panel, it ends up empty in the completed task
    // and in the client's record alike.
    change(ctx.table<Odbiorcy>().first().value(), [](Odbiorcy& c) { c.zgoda = "X"; });
    task("AKT");
    open();
    user.click("bt_zreal");
    user.type("pole_komentarz", "rozmowa");
    user.click("bt_gotowe");
    const Crm done = ctx.table<Crm>().first().value();
    EXPECT_EQ(done.zgoda + "|" + done.zgoda_2 + "|" + done.not_flup, "|N|N");
    EXPECT_EQ(ctx.table<Odbiorcy>().first()->zgoda, "");
}

TEST_F(TaskList, KeepsItsEntryButtonsAndTheLetterWaitingWhileAnotherFormIsOpen) {
    task("NEW");
    open();
    QStringList captions;
    // The captions are gathered from the labels inside the details panel, so the check does not
    // depend on their order or on the names of the labels.
    for (const QLabel* label : user.find<QWidget>("szczegoly").findChildren<QLabel*>()) captions << label->text();
    EXPECT_TRUE(captions.contains("Osoba") && captions.contains("telefon")) << captions.join('|').toStdString();
    user.click("bt_nowe");
    ASSERT_EQ(user.window(), "crm_new");
    // The new form is now in front, so the list's buttons are reached through behind(). Both entry
    // buttons must be off, whichever of them opened the form.
    EXPECT_FALSE(behind("bt_nowe").isEnabled());
    EXPECT_FALSE(behind("bt_popraw").isEnabled());
    user.click("bt_cancel");
    // Closing the form without saving gives the button back.
    EXPECT_TRUE(user.usable("bt_nowe"));
    user.click("bt_popraw");
    ASSERT_EQ(user.window(), "crm_new");
    EXPECT_FALSE(behind("bt_nowe").isEnabled());
    EXPECT_FALSE(behind("bt_popraw").isEnabled());
    user.click("bt_cancel");
    EXPECT_TRUE(user.usable("bt_popraw"));
}

TEST_F(TaskList, ANewTaskFromAnEmployeesListIsForTheSelectedRowsClient) {
    task("NEW");
    open();  // the list of employee 1
    user.click("bt_nowe");
    ASSERT_EQ(user.window(), "crm_new");
    // The list belongs to an employee and names no client, so the client has to come from the
    // current row.
    EXPECT_TRUE(user.text("pole_ktr_opis").startsWith("Nowak Jan"));
}

TEST_F(TaskList, ConfirmsOrCancelsTheVisitOfAConfirmationTask) {
    // The booking and the task carry the same visit number; it is the link by which completing the
    // task finds the booking.
    const Schedul booking = add<Schedul>([](auto& row) { row.wizyta = "2026031612345"; });
    const auto confirmation = [&](Crm& row) { row.sub_kat = 2, row.wizyta = "2026031612345"; };
    task("AKT", CrmCategory::TestDrive, confirmation);
    open();
    user.click("bt_zreal");
    EXPECT_TRUE(user.checked("ch_potw"));
    EXPECT_TRUE(user.text("pole_komentarz").startsWith("Wizyta została potwierdzona - "));
    // Unticking the confirmation and then pressing bt_zreal again must bring back both the tick
    // and its text, not what was left from the first attempt.
    user.click("ch_potw");
    user.click("bt_zreal");  // pressed again, the panel starts afresh
    EXPECT_TRUE(user.checked("ch_potw"));
    EXPECT_TRUE(user.text("pole_komentarz").startsWith("Wizyta została potwierdzona - "));
    // Without a confirmation the visit is to be cancelled, so ch_skasuj ticks itself. Unticking
    // that too keeps the booking, and the comment says so; ticking it once more makes the
    // completion cancel it.
    user.click("ch_potw");
    EXPECT_TRUE(user.checked("ch_skasuj"));
    user.click("ch_skasuj");
    EXPECT_TRUE(user.text("pole_komentarz").endsWith("Pozostawiono zapis w grafiku"));
    user.click("ch_skasuj");
    user.click("bt_gotowe");
    // Cancelling puts a deletion time on the booking; the record can still be read and its status
    // stays empty.
    EXPECT_FALSE(fresh(booking).time_sks.empty());
    EXPECT_EQ(fresh(booking).status, "");
}

TEST_F(TaskList, DeletionReopensTheCompletedPredecessorForTheDeletingUser) {
    // Belongs to employee 9 at first, so the change of owner on reopening can be seen.
    const Crm predecessor =
        task("OLD", CrmCategory::Contact, [](Crm& row) { row.pracownik = 9, row.prac_opis = "Jan Kot"; });
    // Goes through add_record with the predecessor's number, not through task(), because the two
    // records must be linked for the deletion to find its way back.
    const Crm follow_up = ctx.write([&](db::Tx& tx) {
        Crm row;
        row.status = "NEW", row.kontrahent = 5, row.termin = ctx.today(), row.user_rej = admin_login;
        return crm::add_record(ctx, tx, row, ctx.now(), predecessor.recno);
    });
    const Crm strangers = task("NEW", CrmCategory::Contact, [](Crm& row) { row.user_rej = "OBCY"; });
    // Without the right "D" a user may delete only tasks he registered himself: follow_up is his,
    // the stranger's task is not.
    set_rights("S");
    open(follow_up.recno);
    user.click("bt_skasuj");
    // The question warns that the predecessor will be put back in progress.
    EXPECT_TRUE(user.answer(true).text.contains("przywrócenie statusu 'w toku'"));
    EXPECT_EQ(fresh(follow_up).status, "DEL");
    const Crm reopened = fresh(predecessor);
    // The reopened task goes to the deleting user, number and name both, instead of back to Jan
    // Kot.
    EXPECT_EQ(reopened.status + "|" + QString::number(reopened.pracownik) + "|" + reopened.prac_opis,
              "AKT|1|" + ctx.user.full_name());
    // Three tasks less the deleted one: the predecessor and the stranger's, which is row 1.
    EXPECT_EQ(user.rows("grid_crm"), 2);
    user.click_row("grid_crm", 1);
    EXPECT_EQ(user.current("grid_crm", "Status"), "NEW");
    EXPECT_FALSE(user.usable("bt_skasuj"));  // registered by another user, and no "D"
    EXPECT_EQ(fresh(strangers).status, "NEW");
}

// Under the showroom's code a row read from our table is left alone while our data are out of its reach.
TEST_F(TaskList, UnderTheShowroomOurRowsAreLeftAloneWhileOurDataAreOutOfReach) {
    const Crm ours = task("NEW");
    ctx.glob_sys = "JAQ";
    user.start([&] { crm::show_task_list(ctx, {czyt_crm(ours, "VUK")}, {.kind = "P", .code = 1}); });
    user.click("bt_pobierz");
    EXPECT_EQ(fresh(ours).status, "NEW");
    // The same open list now takes the task, so the setting is looked up at the click and not when
    // the list is built.
    ctx.test_vuk = true;
    user.click("bt_pobierz");
    EXPECT_EQ(fresh(ours).status, "AKT");
}

TEST_F(TaskList, TheShowroomWritesEachRowWhereItCameFrom) {
    // This sub-category brings up the letter when the task is taken near the end of the test.
    const Crm ours = task("NEW", CrmCategory::Contact, [](Crm& row) { row.sub_kat = 14; });
    jaq::Crm own;
    own.status = "NEW", own.kontrahent = 5, own.typ_kontr = "O", own.termin = ctx.today(), own.user_rej = admin_login;
    // The showroom's own task is a confirmation of a visit, tied by its number to the booking
    // stored below.
    own.kategoria = CrmCategory::TestDrive, own.sub_kat = 2, own.wizyta = "2026031600077";
    const jaq::Crm showrooms = insert(own);
    jaq::Schedul booking;
    booking.wizyta = "2026031600077";
    const jaq::Schedul drive = insert(booking);
    insert(jaq::Odbiorcy([] {
        jaq::Odbiorcy client;
        // The same client code as in our table but with consent N where ours has T, so the box in
        // the panel shows which file was read.
        client.kod = 5, client.zgoda = "N";
        return client;
    }()));
    ctx.glob_sys = "JAQ";
    ctx.test_vuk = true;  // the showroom reaches our data
    user.start([&] {
        // Each copy is marked with the database it was read from, and this decides where a click
        // writes. Row 0 is the showroom's, row 1 is ours.
        crm::show_task_list(ctx, {czyt_crm(showrooms, "JAQ"), czyt_crm(ours, "VUK")}, {.kind = "P", .code = 1});
    });
    user.click("bt_pobierz");
    EXPECT_EQ(fresh(showrooms).status, "AKT");
    // Taking the showroom's row must not touch ours.
    EXPECT_EQ(fresh(ours).status, "NEW");
    user.click("bt_zreal");
    EXPECT_FALSE(user.checked("c_zg1"));  // as the showroom's client file has it
    user.click("c_zg1");                  // through "not asked" to given
    user.click("c_zg1");
    user.click("ch_oferta");
    user.click("bt_gotowe");
    EXPECT_EQ(fresh(showrooms).status, "OLD");
    // Ticking ch_oferta adds a task of the Offer category to the showroom's table.
    EXPECT_TRUE(ctx.jaq()->table<jaq::Crm>().where(&Crm::kategoria, CrmCategory::Offer).first());
    // The confirmation box was left as the panel set it, so the booking is marked as confirmed.
    EXPECT_EQ(fresh(drive).status, "P");
    EXPECT_EQ(ctx.jaq()->table<jaq::Odbiorcy>().first()->zgoda, "T");
    ASSERT_EQ(user.window(), "crm_new");  // the next contact, as the completed task's follow-up, not the offer's
    user.type("pole_zadanie", "następny kontakt");
    user.click("bt_save");
    const auto next = ctx.jaq()->table<jaq::Crm>().where(&Crm::tresc_kon, "następny kontakt").first();  // done now
    ASSERT_TRUE(next);
    // Tasks are linked by time: the follow-up's time_prev equals the time_next of the task it
    // follows.
    EXPECT_EQ(next->time_prev, fresh(showrooms).time_next);

    user.click_row("grid_crm", 1);
    user.click("bt_pobierz");
    // Our row is stored as taken while the letter is still open; the grid behind shows NEW until
    // the letter is closed.
    EXPECT_EQ(fresh(ours).status, "AKT");
    ASSERT_EQ(user.window(), "crm_zad14b");  // the thank-you letter follows the taking
    // The list's row takes the taking after the letter.
    const auto& grid = behind<ui::GridView>("grid_crm");
    EXPECT_EQ(grid.cell_text(grid.current_row(), 0), "NEW");
    user.click("bt_cancel");
}

TEST_F(TaskList, EachFollowUpOfAnEventDoneInTheShowroomFollowsThatEvent) {
    jaq::Crm own;
    own.status = "NEW", own.kontrahent = 5, own.typ_kontr = "O", own.termin = ctx.today(), own.user_rej = admin_login;
    const jaq::Crm listed = insert(own);
    ctx.glob_sys = "JAQ";
    user.start([&] { crm::show_task_list(ctx, {czyt_crm(listed, "JAQ")}, {.kind = "P", .code = 1}); });
    // Under the showroom's code this button opens crm_news, not the crm_new seen in the tests
    // above.
    user.click("bt_nowe");
    ASSERT_EQ(user.window(), "crm_news");
    user.type("pole_zadanie", "rozmowa");
    user.click("bt_zap");  // done at once
    const auto saved = [&](const QString& text) {
        return ctx.jaq()->table<jaq::Crm>().where(&Crm::tresc_kon, text).first().value();
    };
    for (const QString text : {"pierwszy", "drugi"}) {
        // The links compared at the end are times, so each entry is made a minute after the last
        // to keep their times apart.
        ctx.clock.advance(60);
        ASSERT_EQ(user.window(), "crm_new");
        user.type("pole_zadanie", text);
        user.click("bt_save");  // done at once as well, so the entry comes back
    }
    ASSERT_EQ(user.window(), "crm_new");
    user.click("bt_cancel");
    ASSERT_EQ(user.window(), "crm_esc");  // the abandoned follow-up asks what becomes of the client
    user.click("bt_tydz");
    // The second follow-up is linked to the event itself. Had it been chained to the first, the
    // first would have a time_next, which the next check rules out.
    EXPECT_EQ(saved("drugi").time_prev, saved("rozmowa").time_next);
    EXPECT_TRUE(saved("pierwszy").time_next.empty());
}

TEST_F(TaskList, AClientsListOpensOnlyWithRecords) {
    // Called directly, without user.start, because with no records it returns false and there is
    // no window to drive.
    EXPECT_FALSE(screens::crm_one(ctx, 5, "Nowak  Jan"));
    task("NEW");
    user.start([&] { screens::crm_one(ctx, 5, "Nowak  Jan"); });
    // The title repeats the name as it was passed in, both spaces included.
    EXPECT_EQ(user.title(), "Zapisy CRM dla: Nowak  Jan");
}

// The road of a task: entered for a client, met at the start of work and in the day's agenda, taken, completed,
// and exported from the task list.
TEST_F(TaskList, ATaskGoesFromItsEntryToTheExport) {
    user.start([this] { screens::crm_new(ctx, 5); });
    // Due tomorrow, which is why the agenda has to be moved on by one day further down before it
    // shows the task.
    user.choose("opc_d", "jutro");
    user.type("pole_zadanie", "zadzwonić w sprawie przeglądu");
    user.click("bt_save");
    const Crm entered = ctx.table<Crm>().where(&Crm::tresc, "zadzwonić w sprawie przeglądu").first().value();
    ASSERT_EQ(entered.status, "NEW");
    // The entry form gives the task to the user who enters it, and the start-up list opened next
    // relies on that.
    ASSERT_EQ(entered.pracownik, ctx.user.has_prac);

    user.start([this] { screens::zadania(ctx, ctx.user.has_prac); });
    EXPECT_EQ(user.rows("grid_zadania"), 1);
    user.click("bt_grafik");
    user.click("bt_next");
    EXPECT_EQ(user.column("grid_zad", "zadanie"), QStringList{"zadzwonić w sprawie przeglądu"});
    user.click("bt_rozwin");
    ASSERT_EQ(user.window(), "crm_one");
    user.type("pole_akt", "dzwonię");
    user.click("bt_pobierz");
    user.click("bt_zreal");
    user.type("pole_komentarz", "umówiony na przegląd");
    user.click("bt_gotowe");
    // Closes the list and returns to the agenda beneath it, whose row must already show the new
    // status.
    user.press("Esc");
    EXPECT_EQ(user.column("grid_zad", "Status"), QStringList{"OLD"});  // the agenda shows the day anew
    EXPECT_EQ(fresh(entered).status, "OLD");

    user.start([this] { screens::crm_exp(ctx, crm::task_list(ctx, {})); });
    user.click("bt_wyslij");
    EXPECT_EQ(user.message().text, "Plik " + ctx.path("c:\\raporty\\dane_crm").shown() + " został utworzony...");
    const auto rows = formats::read_excel(ctx.path("c:\\raporty\\dane_crm.xls")).at(0).rows;
    // The heading and the one task entered. Column 0 holds the status and column 20 the completion
    // comment.
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(rows[1][0].text() + "|" + rows[1][20].text(), "OLD|umówiony na przegląd");
}

using SampleTaskList = WithUser<SampleSiteTest>;

TEST_F(SampleTaskList, TheAgendaUnfoldsTheDaysTasksIntoTheList) {
    user.start([this] { screens::crm_old(ctx, ctx.today(), ctx.user.has_prac); });
    // The sample data decide how many tasks the day has, so only one is required; without it there
    // would be no current row to compare.
    ASSERT_GE(user.rows("grid_zad"), 1);
    const QString shown = user.current("grid_zad", "zadanie");
    user.click("bt_rozwin");
    EXPECT_EQ(user.window(), "crm_one");
    // The list must open on the task that was current in the agenda, not simply on its first row.
    EXPECT_EQ(user.current("grid_crm", "zadanie"), shown);
    EXPECT_FALSE(user.current("grid_crm", "kategoria").isEmpty());
    EXPECT_FALSE(user.current("grid_crm", "Osoba").isEmpty());
    user.photograph("sample");
}

}  // namespace vuk::test
