/*
 * Works the service task list as a user does: filters, the detail beside the list, and the buttons
 * that take, correct and delete tasks. The tests keep checking two things against each other, what
 * the window shows and what is stored, because another workstation may change a row after the list
 * was read. Opening the list can itself write, as records already done receive missing completion
 * stamps. The last tests run over the sample site's data instead of rows made here.
 */
#include "crm/adviser.h"
#include "crm/rules/records.h"
#include "kit/sample/sample_site.h"
#include "kit/site/screen_test.h"
#include "lib/parties.h"
#include "schema/vuk/kody.h"
#include "screens/crm.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>

namespace vuk::test {

namespace {

struct ServiceList : ScreenTest {
    ServiceList() {
        ctx.clock.set(DateTime(Date(2026, 5, 12), 10));
        log_in_adviser(ctx.user);
        add<Kody>(adviser_row);
        add<Odbiorcy>([](auto& client) {
            // The client refuses follow-ups, which the detail view has to show as a ticked red
            // box.
            client.kod = 5, client.nazwa_1 = "Nowak", client.nazwa_2 = "Jan", client.not_flup = "T";
        });
    }
    // Registration at 08:00 and the due hour of 09:00 differ on purpose, so a test can tell which
    // of the two a derived time came from.
    Crm task(const QString& status, Date due, const QString& text, int category = CrmCategory::Contact) {
        return add<Crm>([&](Crm& row) {
            row.status = status, row.termin = due, row.termin_g = "09:00", row.tresc = text;
            row.kategoria = category, row.kat_opis = "kontakt", row.kontrahent = 5, row.typ_kontr = "O";
            // The 90 minutes appear in the detail text as 1.5 h.
            row.user_rej = "EWA", row.time_rej = DateTime(due, 8), row.czas = 90, row.sub_kat = 1;
            row.przeznacz = "VUK", row.prac_opis = "Ewa Lis", row.ktr_opis = "Nowak Jan", row.priorytet = "3";
            row.osoba = "Jan Nowak", row.tel_osoba = "601 200 300";
        });
    }
    void open(Date day) {
        // The day is captured by value, so the function that is started does not depend on this
        // call's parameter.
        user.start([=, this] { screens::crm_proc(ctx, day); });
    }
};

}  // namespace

TEST_F(ServiceList, StandsOnTheDayAskedForAndShowsTheTaskInDetail) {
    task("NEW", Date(2026, 5, 14), "zadzwonić w sprawie opon");
    task("AKT", Date(2026, 5, 12), "oferta na serwis");
    task("DEL", Date(2026, 5, 10), "pomyłka");
    open(Date(2026, 5, 12));
    // The latest due date comes first: the 14th, the 12th, the 10th.
    EXPECT_EQ(user.column("Grid1", "Status"), (QStringList{"NEW", "AKT", "DEL"}));
    // The list stands on the row of the day asked for, not on its first row.
    EXPECT_EQ(user.current("Grid1", "Status"), "AKT");
    EXPECT_EQ(user.text("pole_zad"), "Termin: 2026.05.12  Godzina: 09:00   Czas trwania: 1.5 h\noferta na serwis");
    EXPECT_TRUE(user.checked("p_zg3"));  // the client refuses follow-ups: ticked, and red though read-only
    const auto& refused = user.find<QCheckBox>("p_zg3");
    // The box is read-only, so the colour has to be set for the disabled state of the palette;
    // that is the one asked for here.
    EXPECT_EQ(refused.palette().color(QPalette::Disabled, refused.foregroundRole()), QColor(255, 0, 0));
    EXPECT_TRUE(user.usable("bt_old"));
    EXPECT_FALSE(user.usable("bt_akt"));
    EXPECT_EQ(user.text("bf_3"), "dzień: (26.05.12)");
    EXPECT_EQ(user.text("bt_det"), "?");     // the source document's button
    EXPECT_FALSE(user.visible("bt_opcje"));  // the data folders' button, which nothing shows
    user.photograph();

    user.click("pole_zad");  // a larger view of the text, until the user leaves it
    EXPECT_TRUE(user.visible("pole_info"));
    EXPECT_EQ(user.text("pole_info"), user.text("pole_zad"));
    // The larger view closes when the focus leaves it, so moving to the grid is enough.
    user.focus("Grid1");
    EXPECT_FALSE(user.visible("pole_info"));

    user.click("ch_akt");  // one status alone, and no day any more
    EXPECT_EQ(user.column("Grid1", "Status"), QStringList{"AKT"});
    // The same box pressed again releases the filter, and the three rows return.
    user.click("ch_akt");
    EXPECT_EQ(user.rows("Grid1"), 3);
    user.click_row("Grid1", 2);
    EXPECT_FALSE(user.usable("bt_del"));  // deleted already
    user.click("Command1");               // the export leaves the list as it stood
    user.press("Esc");
    EXPECT_EQ(user.current("Grid1", "Status"), "DEL");
    EXPECT_EQ(user.rows("Grid1"), 3);

    // The list holds tasks of other days, but none of the 11th. Without a current row, the buttons
    // that act on a record must be off, while entering a new one stays possible.
    user.start([this] { screens::crm_proc(ctx, Date(2026, 5, 11)); });  // a day without tasks: no current row
    EXPECT_EQ(user.current("Grid1", "Status"), "");
    EXPECT_EQ(user.text("pole_zad"), "");
    for (const QString button : {"bt_akt", "bt_old", "bt_kor", "bt_del", "bt_kkl", "bt_det"}) {
        EXPECT_FALSE(user.usable(button)) << button;
    }
    EXPECT_TRUE(user.usable("bt_new"));
}

TEST_F(ServiceList, ShowsALargeSitesTaskWholeAndMarksTheFilterButtonsInTheirExactColours) {
    ctx.clock.set(DateTime(Date(2026, 12, 31), 10));
    const QString line = "Klient prosi o kontakt w sprawie przeglądu i opon.";  // fifty characters
    const Crm long_one =
        change(task("NEW", Date(2026, 12, 31), line + "\r" + line + "\r" + line + "\r" + line), [&](Crm& row) {
            // The description is cut from 31 characters to 30, which is why "kliente" lacks its
            // last letter below. With sub_kat 0 the list adds "nieklasyfikowany" to it.
            row.sub_kat = 0, row.kat_opis = QString("Kontakt telefoniczny z klientem").left(30);
            full_width_party(row);
            // The same four long lines go into the comment and the completion text, so these
            // fields are tried at length too.
            row.komentarz = row.tresc_kon = row.tresc;
            row.vin = "WVWZZZ1KZAW123456", row.kontr_kat = "ABCDEFG";
            row.klasa_1 = "AAA", row.klasa_2 = "BBB", row.klasa_3 = "CCC", row.klasa_4 = "DDD";
        });
    open(Date(2026, 12, 31));
    EXPECT_EQ(user.current("Grid1", "kategoria"), "Kontakt telefoniczny z kliente nieklasyfikowany");
    const auto& grid = user.find<ui::GridView>("Grid1");
    for (int column = 0; column < grid.column_count(); ++column)
        EXPECT_EQ(grid.cell_tooltip(0, column), "") << grid.captions()[column].toStdString() << " is cut";
    // The grid offers a tooltip for cut cells, but these two fields have none to ask, so the width
    // of their text is measured directly.
    for (const char* name : {"pole_osoba", "pole_tel"}) {
        const auto& field = user.find<QLineEdit>(name);
        const int room = field.contentsRect().marginsRemoved(field.textMargins()).width() - 4;
        EXPECT_LE(field.fontMetrics().horizontalAdvance(field.text()), room) << name;
    }
    // The text must fit without having been shortened: the field holds exactly what is stored.
    EXPECT_EQ(user.text("pole_osoba"), fresh(long_one).osoba);
    user.photograph("large");

    user.click("bf_1");  // from the first reset on: the one in force green, the others orange, as given
    EXPECT_EQ(user.face("bf_1"), QColor(0, 255, 0));
    for (const char* other : {"bf_2", "bf_3", "bf_4", "bf_5", "bf_6", "bf_7"})
        EXPECT_EQ(user.face(other), QColor(255, 127, 0)) << other;
}

TEST_F(ServiceList, TakesATaskOnlyOnceAndOnlyWithAComment) {
    const Crm waiting = task("NEW", Date(2026, 5, 12), "zadzwonić");
    open(Date(2026, 5, 12));
    // The box starts with the user's name, so a comment of blanks has to be typed over it to try
    // the refusal.
    EXPECT_EQ(user.text("pole_akt"), "Ewa Lis");
    user.type("pole_akt", "   ");
    user.click("bt_akt");
    EXPECT_EQ(user.message().text, "Powinieneś wpisać jakiś komentarz...");
    // The refused press must leave the stored row untouched.
    EXPECT_EQ(fresh(waiting).status, "NEW");
    const auto& box = user.find<QWidget>("pole_akt");
    EXPECT_EQ(box.palette().color(QPalette::Base), QColor(255, 255, 0));  // the box to fill in is yellow
    EXPECT_EQ(user.focused(), "pole_akt");

    // The open list still shows the task as NEW, so its button remains usable and the press below
    // meets a row that has changed since.
    crm::take_task(second_workstation().ctx, waiting.recno, "biorę ja");  // another workstation was quicker
    user.type("pole_akt", "dzwonię");
    user.click("bt_akt");
    // The later press must not overwrite the comment of the workstation that came first.
    EXPECT_EQ(fresh(waiting).tresc_akt, "biorę ja");
    // The list reads the row again after the failed take, so the user sees its present status.
    EXPECT_EQ(user.current("Grid1", "Status"), "AKT");
}

TEST_F(ServiceList, DeletesAFollowUpAndGivesItsPredecessorBackToTheUser) {
    const Crm first = task("OLD", Date(2026, 5, 5), "pierwszy kontakt");
    // Employee 3 is the former owner, whose number must appear in the text once the task is
    // reopened.
    change(first, [](Crm& row) { row.pracownik = 3, row.prac_opis = "Adam Kot", row.time_kon = row.time_rej; });
    // Entered through the rule with the first task's number, because that link is what the
    // deletion follows back.
    const Crm next = ctx.write([&](db::Tx& tx) {
        Crm row;
        row.termin = Date(2026, 5, 12), row.kategoria = CrmCategory::Contact, row.kontrahent = 5;
        return crm::add_record(ctx, tx, row, ctx.now(), first.recno);
    });
    const Crm complaint = task("NEW", Date(2026, 5, 13), "reklamacja", CrmCategory::Complaint);
    open(Date(2026, 5, 13));
    // The list opens on the complaint of the 13th, for which deleting is not offered here.
    EXPECT_FALSE(user.usable("bt_del"));

    // With the latest date first, the rows are the 13th, the 12th and the 5th, so index 1 is the
    // follow-up.
    user.click_row("Grid1", 1);
    // The seven minutes between the press and the answer make it visible which step takes its time
    // from which moment.
    const DateTime pressed = ctx.now(), answered(Date(2026, 5, 12), 10, 7);
    user.click("bt_del");
    ctx.clock.set(answered);  // the question waited: the deletion keeps the time of the press
    EXPECT_TRUE(user.answer(true).text.contains("przywrócenie statusu 'w toku'"));
    const Crm deleted = fresh(next);
    EXPECT_EQ(deleted.status + "|" + deleted.user_del + "|" + deleted.user_upd, "DEL|EWA|EWA");
    EXPECT_EQ(deleted.time_del, pressed);
    EXPECT_EQ(deleted.time_upd, pressed);
    // The compact stamp is derived from the same moment as the correction time, so the two must
    // agree.
    EXPECT_EQ(deleted.stamp_upd, pressed.compact());
    const Crm reopened = fresh(first);
    // An obvious fault kept out: the reopened task is the user's now, so its employee's name is his too, or the list
    // would show the former employee beside the user's number.
    EXPECT_EQ(reopened.status + reopened.prac_opis, "AKTEwa Lis");
    // Unlike the deletion, the reopening carries the time of the answer, 10:07, both here and in
    // the text below.
    EXPECT_EQ(reopened.time_akt, answered);
    EXPECT_EQ(reopened.tresc_akt,
              "\rPrzywrócono do realizacji: 2026.05.12 10:07:00  \rpoprzednio przydzielone do pracownika nr: 3");
    EXPECT_EQ(reopened.time_upd, first.time_upd);                      // the reopening is no correction
    EXPECT_EQ(user.current("Grid1", "termin"), "2026.05.05 (09:00)");  // the predecessor is current now
    // The complaint was current when the list opened, so its unchanged status shows that the
    // deletion followed the row chosen later.
    EXPECT_EQ(fresh(complaint).status, "NEW");
}

TEST_F(ServiceList, WhileTheEntryFormRunsTheListSaysWhoEntersAndOffersNoSecondCorrection) {
    task("AKT", Date(2026, 5, 12), "oferta na serwis");
    open(Date(2026, 5, 12));
    // The entry form is the front window while it runs, so the controls of the list behind it are
    // searched for among the application's visible top-level windows. The search gives a null
    // pointer if the list is not found.
    const auto behind = [](const QString& name) {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() != "crm2" || !window->isVisible()) continue;
            if (auto* control = window->findChild<QWidget*>(name)) return control;
        }
        return static_cast<QWidget*>(nullptr);
    };
    // Read through the property because the control is found only as a plain QWidget.
    const auto history = [&] { return behind("pole_kto")->property("plainText").toString(); };
    struct Case {
        QString button, line;
        bool new_task_usable;
    };
    // A running correction blocks both buttons of the list, while a running new entry blocks only
    // the correction button and leaves room for another new task.
    for (const Case& c : {Case{"bt_kor", "2026.05.12 10:00:00  Koryguje: Ewa Lis", false},
                          Case{"bt_new", "2026.05.12 10:00:00  Rejestruje: Ewa Lis", true}}) {
        // The second pass needs the list restored by the first, with its current row still there
        // to correct.
        ASSERT_TRUE(user.usable("bt_kor"));
        user.click(c.button);
        EXPECT_EQ(user.window(), "crm_new") << c.button;
        EXPECT_EQ(history(), c.line);
        EXPECT_FALSE(behind("bt_kor")->isEnabled()) << c.button;
        EXPECT_EQ(behind("bt_new")->isEnabled(), c.new_task_usable) << c.button;
        user.click("bt_cancel");
        EXPECT_EQ(user.window(), "crm2");
        EXPECT_TRUE(user.usable("bt_kor")) << c.button;
        EXPECT_TRUE(user.usable("bt_new"));
        // Cancelling brings back the stored history, which begins with the registration at 08:00,
        // in place of the line about the running entry.
        EXPECT_TRUE(history().startsWith("2026.05.12 08:00:00  Rejestrował: Ewa Lis")) << c.button;
    }
}

TEST_F(ServiceList, GivesADoneRecordItsMissingCompletionStampsWhenShown) {
    // The row is done but has no completion time or user, since the helper does not fill them.
    const Crm note = task("OLD", Date(2026, 5, 12), "FV - serwis");
    open(Date(2026, 5, 12));
    const Crm stamped = fresh(note);
    // The time comes from the due day and hour, 09:00, and not from the registration at 08:00.
    // Merely opening the list has written it.
    EXPECT_EQ(stamped.time_kon, DateTime(Date(2026, 5, 12), 9));
    EXPECT_EQ(stamped.user_kon, "EWA");
}

using SampleServiceList = WithUser<SampleSiteTest>;

TEST_F(SampleServiceList, ShowsTheSampleWorkshopsTasksAroundToday) {
    user.start([this] { screens::crm_proc(ctx, ctx.today()); });
    // A lower bound rather than an exact number, so the sample data may grow without breaking the
    // test.
    EXPECT_GE(user.rows("Grid1"), 12);
    EXPECT_FALSE(user.current("Grid1", "Status").isEmpty());
    user.photograph("sample");
    user.click("bt_new");
    user.photograph("sample");
    user.click("bt_cancel");
    user.click("ch_new");
    for (const QString& status : user.column("Grid1", "Status")) EXPECT_EQ(status, "NEW");
}

TEST_F(SampleServiceList, TheClientButtonOpensTheClientsRecordsBesideTheList) {
    user.start([this] { screens::crm_proc(ctx, ctx.today()); });
    const QStringList clients = user.column("Grid1", "kontrahent");
    // The word boundary keeps a client such as 14 from matching, because only a separate 4 before
    // "(O)" counts.
    const int row = int(clients.indexOf(QRegularExpression(".*\\b4 \\(O\\)")));
    // indexOf gives -1 when nothing matches, and that must not be used as a row.
    ASSERT_GE(row, 0);
    // The button takes the client from the current row, so the row has to be chosen before the
    // press.
    user.click_row("Grid1", row);
    user.click("bf_4");
    EXPECT_EQ(user.window(), "crm_flt");
    EXPECT_TRUE(user.title().startsWith("CRM - filtr: kontrahent")) << user.title();
    EXPECT_GE(user.rows("Grid1"), 2);
    // The whole cell is compared, so a row of any other client in the filtered window fails.
    for (const QString& client : user.column("Grid1", "kontrahent")) EXPECT_EQ(client.trimmed(), "4 (O)");
    EXPECT_FALSE(user.current("Grid1", "Osoba kontakt.").isEmpty());
    user.photograph("sample");
}

TEST_F(SampleServiceList, TheOlderListShowsTheSameRecordsUnderItsButtons) {
    // Has to be set before the start, because the same call opens either the newer or the older
    // window by this setting.
    ctx.settings.grf.grf_old = "T";
    user.start([this] { screens::crm_proc(ctx, ctx.today()); });
    EXPECT_EQ(user.window(), "crm");
    user.click("bf_1");  // the whole table
    EXPECT_GE(user.rows("Grid1"), 12);
    EXPECT_FALSE(user.current("Grid1", "Dla kogo").isEmpty());
    user.photograph("sample");
}

}  // namespace vuk::test
