/*
 * Runs the older task list, window "crm", through a scripted user and checks both what it shows
 * and what it stores. A test adds rows with `task()`, opens the list with `open()`, clicks, and
 * then reads the table again through `stored()`, because the `Crm` copies it holds do not follow
 * the screen's writes. Taking, completing and deleting are also tried against a second workstation
 * that gets there first. The remaining tests cover the data folder settings, the row colours
 * shared with the other service lists, and the marks a completion leaves on visits and work
 * orders.
 */
#include "crm/adviser.h"
#include "crm/rules/completion_start.h"
#include "crm/rules/records.h"
#include "kit/site/screen_test.h"
#include "lib/parties.h"
#include "lib/settings/settings.h"
#include "lib/visits.h"
#include "schema/vuk/faktury.h"
#include "schema/vuk/kody.h"
#include "schema/vuk/schedul.h"
#include "schema/vuk/zlecenia.h"
#include "screens/crm.h"

#include <QLabel>
#include <QMap>

namespace vuk::test {

namespace {

// The clock stands at 10:00 on a fixed day, so texts built from `ctx.now()` can be compared
// exactly. `grf_old` set to "T" makes `crm_proc` open the window "crm"; with "N" it opens "crm2".
struct OlderList : ScreenTest {
    OlderList() {
        ctx.clock.set(DateTime(today, 10));
        log_in_adviser(ctx.user);
        ctx.settings.grf.grf_old = "T";
        add<Kody>(adviser_row);
        add<Odbiorcy>([](auto& client) { client.kod = 5, client.nazwa_1 = "Nowak", client.nazwa_2 = "Jan"; });
    }
    // Client 5 is the one in the register and brings adviser 7 and the department "VUK". Another
    // client number, such as 6, gives a row of adviser 3 in "JAQ" with an empty client
    // description. The hour is the same for every row, so tests order rows by their due day.
    Crm task(const QString& status, Date due, const QString& text, int category = CrmCategory::Contact,
             int client = 5) {
        return add<Crm>([&](Crm& row) {
            row.status = status, row.termin = due, row.termin_g = "09:00", row.tresc = text;
            row.kategoria = category, row.kat_opis = "kontakt", row.kontrahent = client, row.typ_kontr = "O";
            row.user_rej = "EWA", row.time_rej = DateTime(due, 8), row.pracownik = client == 5 ? 7 : 3;
            row.przeznacz = client == 5 ? "VUK" : "JAQ";
            row.prac_opis = client == 5 ? "Ewa Lis" : "Piotr Wójcik", row.ktr_opis = client == 5 ? "Nowak Jan" : "";
            row.osoba = "Jan Nowak", row.tel_osoba = "601 200 300";
        });
    }
    // An empty `Date` opens the list without limiting it to a day, so rows of several days show
    // together, the latest due first.
    void open(Date day) {
        user.start([=, this] { screens::crm_proc(ctx, day); });
    }
    Crm stored(const Crm& row) const { return ctx.table<Crm>().get(row.recno).value(); }

    // Members are initialised before the constructor body runs, so the constructor can already set
    // the clock from it.
    const Date today = Date(2026, 5, 12);
};

}  // namespace

TEST_F(OlderList, FiltersByItsButtonsAndStatusAndKeepsTheDay) {
    task("NEW", today + 2, "opony");
    task("AKT", today, "oferta");
    task("DEL", today, "pomyłka");
    task("OLD", today - 3, "obca", CrmCategory::Contact, 6);
    open(today);
    EXPECT_EQ(user.window(), "crm");
    EXPECT_EQ(user.text("lab_dzien"), today.text());
    // Only the two rows due today pass. They share day and hour, and the one added later stands
    // first.
    EXPECT_EQ(user.column("Grid1", "zadanie"), (QStringList{"pomyłka", "oferta"}));
    EXPECT_EQ(user.text("bt_det"), "?");  // the source document's button
    user.click("bf_1");                   // the whole table, latest due first
    EXPECT_FALSE(user.visible("lab_dzien"));
    EXPECT_EQ(user.column("Grid1", "Status"), (QStringList{"NEW", "DEL", "AKT", "OLD"}));
    user.photograph();

    user.click("bf_7");  // today, and the day stays under the next button
    user.click("bf_10");
    EXPECT_EQ(user.column("Grid1", "Status"), (QStringList{"DEL", "AKT"}));
    const auto shade = [this](const QString& name) { return user.face(name); };
    for (int i = 1; i <= 11; ++i) {  // the button in force green, every other one orange
        EXPECT_EQ(shade("bf_" + QString::number(i)), i == 10 ? QColor(0, 255, 0) : QColor(255, 127, 0)) << i;
    }
    EXPECT_EQ(user.text("lab_dzien"), today.text());
    user.click("bf_1");
    user.click("bf_4");
    EXPECT_EQ(user.column("Grid1", "zadanie"), QStringList{"obca"});
    // The button filter is cleared first, so the status box has all four rows to choose from and
    // its result does not depend on `bf_4`.
    user.click("bf_1");
    user.click("ch_akt");
    EXPECT_EQ(user.column("Grid1", "Status"), QStringList{"AKT"});
    EXPECT_EQ(shade("bf_1"), QColor(0, 255, 0));  // a status box counts as "Całość"
    EXPECT_EQ(shade("bf_10"), QColor(255, 127, 0));
    user.click("ch_akt");  // none ticked: every status again
    EXPECT_EQ(user.rows("Grid1"), 4);
}

TEST_F(OlderList, TheDeleteButtonFollowsTheCurrentRowAlone) {
    task("NEW", today, "reklamacja", CrmCategory::Complaint);
    task("DEL", today - 1, "skasowany");
    task("OLD", today - 2, "czyjś", CrmCategory::Contact, 6);
    // Latest due first puts the complaint in row 0, the deleted task in row 1 and the done task in
    // row 2, which the row clicks below rely on.
    open({});
    EXPECT_FALSE(user.usable("bt_del"));  // a complaint
    user.click_row("Grid1", 1);
    EXPECT_FALSE(user.usable("bt_del"));  // deleted already
    user.click_row("Grid1", 2);
    EXPECT_TRUE(user.usable("bt_del"));  // someone else's done task
    // No row has the status "AKT", so the grid empties. The button was usable a moment ago and
    // must not keep that state without a current row.
    user.click("ch_akt");                // nothing left
    EXPECT_EQ(user.rows("Grid1"), 0);
    EXPECT_FALSE(user.usable("bt_del"));
}

TEST_F(OlderList, TakesAndCompletesConfirmingTheVisitInTheSchedule) {
    Crm visit = task("NEW", today, "potwierdzić wizytę", CrmCategory::TestDrive);
    ctx.write([&](db::Tx& tx) {
        visit = tx.change(visit, [](Crm& row) {
            // The subcategory is what makes the completion propose a ready text about the visit; a
            // visit number alone does not.
            row.wizyta = "202605120001", row.sub_kat = crm::TestDriveTask::Confirmation, row.system = "VUK";
        });
    });
    // Two bookings of different kinds carry the same visit number, and completing the task has to
    // confirm both.
    for (const QString kind : {"", "P"}) {
        add<Schedul>([&](auto& row) { row.wizyta = "202605120001", row.typ_zap = kind; });
    }
    open(today);
    // Blanks alone count as no comment: the message appears, the status stays "NEW", and the box
    // gets the focus.
    user.fill("pole_akt", "   ");
    user.click("bt_akt");
    EXPECT_EQ(user.message().text, "Powinieneś wpisać jakiś komentarz...");
    EXPECT_EQ(stored(visit).status, "NEW");
    const auto& box = user.find<QWidget>("pole_akt");
    EXPECT_EQ(box.palette().color(QPalette::Base), QColor(255, 255, 0));  // the box to fill in is yellow
    EXPECT_EQ(user.focused(), "pole_akt");
    user.fill("pole_akt", "dzwonię");
    user.click("bt_akt");
    EXPECT_EQ(stored(visit).status, "AKT");
    EXPECT_TRUE(stored(visit).time_upd.empty());  // taking leaves the correction stamps

    // The proposed text follows the boxes. It starts as confirmed with `ch_wiz2` locked; unticking
    // `ch_wiz` turns it to called off and ticks `ch_wiz2`; unticking `ch_wiz2` adds the line that
    // the booking stays. Ticking `ch_wiz` again before saving makes the visit confirmed.
    user.click("bt_old");
    EXPECT_EQ(user.text("pole_zak"), "Wizyta została potwierdzona - " + ctx.now().text() + "   EWA");
    EXPECT_TRUE(user.checked("ch_wiz"));
    EXPECT_FALSE(user.usable("ch_wiz2"));
    user.click("ch_wiz");  // called off, and the booking goes
    EXPECT_TRUE(user.checked("ch_wiz2"));
    user.click("ch_wiz2");
    EXPECT_EQ(user.text("pole_zak"),
              "Wizyta została odwołana - " + ctx.now().text() + "   EWA\nPozostawiono zapis w grafiku");
    user.click("ch_wiz");
    // Besides completing this task, the tick makes the save add one new task of the offer
    // category.
    user.click("ch_ofer");
    user.photograph("completion");
    user.click("bt_zak");
    const Crm done = stored(visit);
    EXPECT_EQ(done.status + "|" + done.poziom, "OLD|3");
    for (const Schedul& row : ctx.table<Schedul>().all()) EXPECT_EQ(row.status, visit_confirmed);
    const auto offers = ctx.table<Crm>().where(&Crm::kategoria, CrmCategory::Offer).all();
    ASSERT_EQ(offers.size(), 1u);
    // After the save the list stands on the new offer rather than on the completed task, and the
    // panel is closed.
    EXPECT_EQ(user.current("Grid1", "kategoria"), offers[0].kat_opis);
    EXPECT_FALSE(user.visible("bt_zak"));
}

TEST_F(OlderList, FromAStaleListOnlyTheQuickerWorkstationTakesCompletesOrDeletes) {
    Crm visit = task("NEW", today, "potwierdzić wizytę", CrmCategory::TestDrive);
    ctx.write([&](db::Tx& tx) {
        visit = tx.change(visit, [](Crm& row) {
            row.wizyta = "202605120003", row.sub_kat = crm::TestDriveTask::Confirmation, row.system = "VUK";
        });
    });
    add<Schedul>([&](auto& row) { row.wizyta = "202605120003"; });
    // A second context over the same tables: what `other` writes is in the database at once, while
    // the open list shows its old rows until it reads them again.
    Context& other = second_workstation().ctx;
    open(today);
    crm::take_task(other, visit.recno, "biorę ja");  // the list here still shows the task waiting
    user.fill("pole_akt", "dzwonię");
    user.click("bt_akt");
    // The first comment stays, so the attempt from this list wrote nothing. The list has still
    // caught up with the stored status.
    EXPECT_EQ(stored(visit).tresc_akt, "biorę ja");
    EXPECT_EQ(user.current("Grid1", "Status"), "AKT");

    user.click("bt_old");  // the completion is open here while the other one completes first
    crm::complete_task(other, visit.recno, {.comment = "zrobione tam"});
    user.click("ch_ofer");
    // A refused completion must leave no side effects either: the other's comment stays, no offer
    // is added although `ch_ofer` is ticked, and the booking is not confirmed.
    user.click("bt_zak");
    const Crm done = stored(visit);
    EXPECT_EQ(done.status + "|" + done.tresc_kon, "OLD|zrobione tam");
    EXPECT_TRUE(ctx.table<Crm>().where(&Crm::kategoria, CrmCategory::Offer).all().empty());
    EXPECT_NE(ctx.table<Schedul>().all().at(0).status, visit_confirmed);

    const Crm waiting = task("NEW", today, "drugi");
    user.start([this] { screens::crm_proc(ctx, today); });
    // The row is found by its text, because its place depends on the other tasks of the day.
    user.click_row("Grid1", user.column("Grid1", "zadanie").indexOf("drugi"));
    // A different login makes it visible in `user_del` which of the two deletions was stored.
    other.user.has_user = "ADAM";
    crm::delete_record(other, waiting.recno, crm::Deleting::FromOlderTaskList);
    user.click("bt_del");  // the stale row still looks deletable
    // The question is still asked and answered yes, yet the deletion stamp keeps the first user.
    user.answer(true);
    EXPECT_EQ(stored(waiting).status + "|" + stored(waiting).user_del, "DEL|ADAM");
}

TEST_F(OlderList, ARowChangeLeavesTheCompletionUnsavedAndAnotherCallMovesTheDay) {
    const Crm taken = task("AKT", today, "oddzwonić");
    task("AKT", today - 1, "wczoraj");
    open({});
    user.click("bt_old");
    user.type("pole_zak", "zrobione");
    // Moving to another row closes the panel and drops the typed text. The status must stay "AKT",
    // since only `bt_zak` completes a task.
    user.click_row("Grid1", 1);
    EXPECT_FALSE(user.visible("bt_zak"));
    EXPECT_EQ(stored(taken).status, "AKT");
    // The list is already open without a day. This call limits it to yesterday and gives the focus
    // to `bt_end`.
    user.start([this] { screens::crm_proc(ctx, today - 1); });
    EXPECT_EQ(user.column("Grid1", "zadanie"), QStringList{"wczoraj"});
    EXPECT_EQ(user.focused(), "bt_end");
}

// The open list is brought forward on the day, whichever kind it is, though the setting chose the other since.
TEST_F(OlderList, AnOpenListOfEitherKindIsBroughtForward) {
    task("AKT", today - 1, "wczoraj");
    open(today);
    // The setting changes while "crm" is open. The next call must reuse that window instead of
    // opening "crm2" beside it.
    ctx.settings.grf.grf_old = "N";
    open(today - 1);
    EXPECT_EQ(user.window(), "crm");
    EXPECT_FALSE(user.is_open("crm2"));
    EXPECT_EQ(user.column("Grid1", "zadanie"), QStringList{"wczoraj"});
    // With no list open the setting decides again, so "N" now brings up "crm2", and the same check
    // is made the other way round.
    user.close();
    open(today);
    ctx.settings.grf.grf_old = "T";
    open(today - 1);
    EXPECT_EQ(user.window(), "crm2");
    EXPECT_FALSE(user.is_open("crm"));
    EXPECT_EQ(user.focused(), "bt_end");
}

TEST_F(OlderList, TheDataFoldersComeFromTheFileAndOnlyTheChangedOnesAreSaved) {
    // The group is read on demand: what this workstation holds in memory may be long out of date.
    ctx.change_settings(&Settings::crm, [this](CrmSettings& folders) {
        // Three variants of the current data folder. With blanks around it the path counts as the
        // same folder and its box is locked; with a drive in front, or in capitals, it counts as
        // another and stays editable.
        folders.crm_pth[2] = " " + ctx.data_folder.native() + " ";
        folders.crm_pth[3] = "x:" + ctx.data_folder.native();  // another drive is another folder
        folders.crm_pth[4] = ctx.data_folder.native().toUpper();
        folders.crm_pth[5] = "c:\\dane\\xol";
    });
    // Emptying the copy in memory shows that the screen reads the stored group: Text5 could not be
    // filled from here.
    ctx.settings.crm = {};
    user.start([this] { screens::crm_par(ctx); });
    EXPECT_EQ(user.focused(), "Text1");
    EXPECT_FALSE(user.usable("Text2"));
    EXPECT_TRUE(user.usable("Text3"));
    EXPECT_TRUE(user.usable("Text4"));
    EXPECT_EQ(user.text("Text5"), "c:\\dane\\xol");
    user.type("Text1", "c:\\dane\\hox");
    user.photograph();
    // This folder is saved after the screen was opened and read its values. Writing all the boxes
    // back on `bt_ok` would wipe it, so only the edited ones may be stored.
    second_workstation().ctx.change_settings(&Settings::crm,
                                             [](CrmSettings& folders) { folders.crm_pth[7] = "d:\\jaq"; });
    user.click("bt_ok");
    const CrmSettings stored = ctx.stored_settings(&Settings::crm);
    EXPECT_EQ(stored.crm_pth[1], "c:\\dane\\hox");
    EXPECT_EQ(stored.crm_pth[2].trimmed(), ctx.data_folder.native());
    EXPECT_EQ(stored.crm_pth[5], "c:\\dane\\xol");
    EXPECT_EQ(stored.crm_pth[7], "d:\\jaq");
}

// Only "Gotowe" saves the folders; a network folder of a large site is shown whole.
TEST_F(OlderList, TheDataFoldersAreSavedOnlyByGotoweAndShownWhole) {
    const QString folder = "\\\\SERWER-DANYCH\\WARSZTAT\\DANE\\CRM\\EKSPORT\\MIESIECZNY\\2026\\GRUDZIEN";
    for (const QString leave : {"Esc", "close box"}) {
        user.start([this] { screens::crm_par(ctx); });
        user.type("Text1", "c:\\dane\\hox");
        // The conditional only chooses between two calls; both ways of leaving must close the
        // window and store nothing.
        leave == "Esc" ? user.press("Esc") : user.close();
        EXPECT_EQ(user.window(), "");
        EXPECT_EQ(ctx.stored_settings(&Settings::crm).crm_pth[1], "") << leave.toStdString();
    }
    user.start([this] { screens::crm_par(ctx); });
    // A long path with many levels, to test the width of the box; `cut_texts` has to come back
    // empty for the form in front.
    user.type("Text9", folder);
    EXPECT_EQ(cut_texts(user.front_form()), QStringList());
    user.click("bt_ok");
    EXPECT_EQ(ctx.stored_settings(&Settings::crm).crm_pth[9], folder);
}

TEST_F(OlderList, TheDetailsVisitBoxesCarryIntoTheCompletion) {
    Crm visit = task("AKT", today, "wizyta w serwisie");
    ctx.write([&](db::Tx& tx) {
        visit = tx.change(visit, [](Crm& row) { row.wizyta = "202605120002", row.system = "VUK"; });
    });
    add<Schedul>([&](auto& row) { row.wizyta = "202605120002"; });
    // A second task without a visit, to show at the end that the visit boxes are hidden for such a
    // row.
    task("AKT", today - 1, "bez wizyty");
    open({});
    EXPECT_TRUE(user.visible("ch_wiz"));
    // Ticked in the details before the completion opens. The panel must take the tick over, and
    // saving then fills `time_sks` in the booking.
    user.click("ch_wiz2");
    user.click("bt_old");
    EXPECT_TRUE(user.checked("ch_wiz2"));
    EXPECT_EQ(user.text("pole_zak"), "");  // the visit rule is the confirmation task's alone
    user.type("pole_zak", "klient odwołał");
    user.click("bt_zak");
    EXPECT_EQ(stored(visit).status, "OLD");
    EXPECT_FALSE(ctx.table<Schedul>().all().at(0).time_sks.empty());
    user.click_row("Grid1", 1);
    EXPECT_FALSE(user.visible("ch_wiz"));
}

TEST_F(OlderList, TheCompletionStartsFromTheConsentsThePanelShows) {
    // The two tasks differ in their client: 5 has consents "T" and "N" in the register, 6 has no
    // entry there.
    const Crm known = task("AKT", today, "znany");
    const Crm unknown = task("AKT", today - 1, "nieznany", CrmCategory::Contact, 6);  // not in the register
    ctx.write([&](db::Tx& tx) {
        tx.change(ctx.table<Odbiorcy>().where(&Odbiorcy::kod, 5).first().value(),
                  [](Odbiorcy& client) { client.zgoda = "T", client.zgoda_2 = "N"; });
    });
    open({});
    for (const Crm& row : {known, unknown}) {
        // The known client's task is due later and so stands in row 0. Completed rows stay in the
        // list, so the positions hold for the second pass.
        user.click_row("Grid1", row.recno == known.recno ? 0 : 1);
        user.click("bt_old");
        user.type("pole_zak", "gotowe");
        user.click("bt_zak");
    }
    // In order: the two consents "T" and "N" taken over from the register, then "N" for
    // `not_flup`, which nobody set.
    EXPECT_EQ(stored(known).zgoda + stored(known).zgoda_2 + stored(known).not_flup, "TNN");
    // Undetermined boxes are stored empty; only the follow-up refusal falls back to "N".
    EXPECT_EQ(stored(unknown).zgoda + "|" + stored(unknown).zgoda_2 + "|" + stored(unknown).not_flup, "||N");
}

TEST_F(OlderList, TheCompletionStartsFromTheStoredReasonWhateverTheSalesRating) {
    // The task text names reason 05 while `sub_poz` is about to get 03, so the two sources can be
    // told apart. The panel must start from the stored 03.
    const Crm follow_up = task("AKT", today, "Ocena: #2#\rKomentarz: 05 - niemiła obsługa", CrmCategory::FollowUp);
    change(follow_up, [](Crm& row) { row.sub_poz = "03"; });
    open({});
    user.click("bt_old");
    EXPECT_EQ(user.text("pole_zak"), "");
    EXPECT_EQ(user.text("pole_sub_poz"), crm::completion_start(ctx, stored(follow_up)).stored_reason);
    EXPECT_TRUE(user.text("pole_sub_poz").startsWith("03"));
}

// The longest of the usual reasons, chosen in the completion panel, shows whole in its box.
TEST_F(OlderList, TheCompletionShowsTheLongestUsualReasonWhole) {
    task("AKT", today, "oddzwonić", CrmCategory::FollowUp);
    open({});
    user.click("bt_old");
    const QString longest = "11 - ogólne rozczarowanie jakością obsługi";
    user.choose("pole_sub_poz", longest);
    EXPECT_EQ(user.text("pole_sub_poz"), longest);
    // The blank after the name keeps the filter from matching boxes whose names merely begin the
    // same way.
    EXPECT_EQ(test::cut_texts(user.front_form()).filter("pole_sub_poz "), QStringList());
}

TEST_F(OlderList, TheCompletionShowsTheWholeClientDescriptionAboveTheComment) {
    change(ctx.table<Odbiorcy>().where(&Odbiorcy::kod, 5).first().value(), [](Odbiorcy& client) {
        client.nazwa_1 = "Przedsiębiorstwo Handlowo-Usługowe Wielkopolska Motoryzacja";
        client.nazwa_2 = "Spółka z ograniczoną odpowiedzialnością Oddział w Poznaniu";
        client.nazwa_3 = "61-896 Poznań", client.nazwa_4 = "ul. Grunwaldzka 123/45";
        client.nip = "778-123-45-67", client.e_mail = "biuro@przedsiebiorstwo-wielkopolska.pl";
    });
    task("AKT", today, "oddzwonić");
    open({});
    const QString description = user.text("pole_opis").trimmed();
    // Guards the test itself: with fewer line breaks the description would be too short to show
    // whether the label cuts it.
    ASSERT_GE(description.count('\n'), 5) << description;
    user.click("bt_old");
    EXPECT_EQ(user.text("lab_zak"), "Komentarz  -  " + description);
    const auto& label = user.find<QLabel>("lab_zak");
    // `heightForWidth` gives the height the wrapped text needs at the label's present width, so
    // long lines that break count too.
    EXPECT_LE(label.heightForWidth(label.width()), label.height()) << "the description is cut";
    user.photograph("whole_client");
}

// Each service list paints a task's row in the colour of its state as it is, without softening it.
TEST_F(OlderList, EveryServiceListPaintsTheStateColoursExactly) {
    for (const auto& [status, due, system] :
         {std::tuple{"NEW", today - 1, "VUK"}, std::tuple{"AKT", today, "VUK"}, std::tuple{"DEL", today, "VUK"},
          std::tuple{"OLD", today, "CRM"}, std::tuple{"OLD", today, "JAQ"}}) {
        // Status and system become the task's text, for example "OLD JAQ", which later serves as
        // the key to the expected colour whatever order a list uses.
        change(task(status, due, QString(status) + " " + system), [&](Crm& row) { row.system = system; });
    }
    const QMap<QString, QColor> colours{{"NEW VUK", QColor(255, 0, 0)},
                                        {"AKT VUK", QColor(0, 255, 255)},
                                        {"DEL VUK", QColor(192, 192, 192)},
                                        {"OLD CRM", QColor(240, 240, 240)},
                                        {"OLD JAQ", QColor(255, 255, 255)}};
    struct List {
        const char* name;  // the window's
        bool older;
        std::function<void(Context&)> open;
    };
    const std::vector<List> lists{
        {"crm2", false, [this](Context& c) { screens::crm_proc(c, today); }},
        {"crm", true, [this](Context& c) { screens::crm_proc(c, today); }},
        {"crm_flt", false, [](Context& c) { screens::crm_flt(c, 5); }},
        {"crm_k_kl", false, [](Context& c) { screens::crm_k_kl(c, 5); }},
    };
    for (const List& list : lists) {
        SCOPED_TRACE(list.name);
        // The setting matters only to the two entries that call `crm_proc`; it picks which of
        // their windows opens.
        ctx.settings.grf.grf_old = list.older ? "T" : "N";
        user.start([&] { list.open(ctx); });
        ASSERT_EQ(user.window(), list.name);
        const auto& grid = user.find<ui::GridView>("Grid1");
        int checked = 0;
        for (int row = 0; row < grid.row_count(); ++row) {
            // Only rows without the cursor are compared with the state colours.
            if (row == grid.current_row()) continue;
            const QString text = user.cell("Grid1", row, "zadanie").section('\n', 0, 0).trimmed();
            ASSERT_TRUE(colours.contains(text)) << text.toStdString();
            EXPECT_EQ(user.painted("Grid1", row), colours[text]) << text.toStdString();
            ++checked;
        }
        // Without this lower bound a list that came up empty or with a single row would pass with
        // nothing compared.
        EXPECT_GE(checked, 2);
        user.close();
    }
}

// The filtered view leads the open task list, the older one as much as the usual one, to the task selected in it.
TEST_F(OlderList, FollowsTheTaskSelectedInTheFilteredView) {
    task("NEW", today, "pierwsze");
    task("AKT", today - 1, "drugie");
    open({});
    EXPECT_EQ(user.current("Grid1", "zadanie"), "pierwsze");
    user.start([this] { screens::crm_flt(ctx, 5); });
    user.click_row("Grid1", 1);
    // The first line of `pole_zad` is skipped; the task text starts after it.
    EXPECT_EQ(user.text("pole_zad").section('\n', 1), "drugie");
    // The list was left on "pierwsze", so standing on "drugie" now shows that the selection in the
    // other window moved it.
    user.switch_to("crm");
    EXPECT_EQ(user.current("Grid1", "zadanie"), "drugie");
    EXPECT_EQ(user.text("pole_kl"), "5");
}

// "@" ticked beside a sale's follow-up marks the work order that the sale's document belongs to, and only that one;
// a task of another category marks none.
TEST_F(OlderList, TheAtMarkReachesTheWorkOrderOfTheFollowedSale) {
    set_rights("O");
    add<Faktury>([&](Faktury& sale) { sale.num_ewid = 4321, sale.data = today - 3, sale.zlecenie = 777; });
    const Zlecenia sold = add<Zlecenia>([](Zlecenia& order) { order.zlecenie = 777; });
    // This order bears the document's own number, 4321, while the document points to order 777.
    // Taking the one number for the other would mark this order, and the last check would fail.
    const Zlecenia other = add<Zlecenia>([](Zlecenia& order) { order.zlecenie = 4321; });
    for (const int category : {CrmCategory::FollowUp, CrmCategory::Contact}) {
        // Each due later than the one before, so that it stands first in the list.
        const Crm done = change(task("AKT", today + category, "po sprzedaży", category),
                                [&](Crm& row) { row.system = "VUK", row.sys_ne = 4321, row.sys_dat = today - 3; });
        // The mark is cleared before each pass; otherwise the "T" of the follow-up would still be
        // there when the contact task is checked.
        change(sold, [](Zlecenia& order) { order.not_cent = ""; });
        open({});
        ASSERT_EQ(user.current("Grid1", "Status"), "AKT");
        // Ticked in the details, before the completion opens; the panel has to take it over.
        user.click("ch_b");
        user.click("bt_old");
        EXPECT_TRUE(user.checked("ch_b"));
        user.type("pole_zak", "zrobione");
        user.click("bt_zak");
        EXPECT_EQ(stored(done).status, "OLD");
        EXPECT_EQ(fresh(sold).not_cent, category == CrmCategory::FollowUp ? "T" : "") << category;
        user.close();
    }
    EXPECT_EQ(fresh(other).not_cent, "");
}

}  // namespace vuk::test
