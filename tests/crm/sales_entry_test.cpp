/*
 * Checks how the showroom enters tasks and events, partly by calling the rules with a prepared
 * entry and partly by working the forms as a user would. Two sets of tables are in play: the
 * showroom's own, reached through ctx.jaq(), and ours, reached through the context directly. A
 * client therefore has two codes, and the tests follow which code, description and table a saved
 * row ends up with. Test drives add a second kind of row, the schedule's, which is split by day.
 */
#include "crm/rules/sales_entry.h"
#include "crm/adviser.h"

#include <QPlainTextEdit>

#include "kit/site/screen_test.h"
#include "lib/codes.h"
#include "platform/ui/time_bar.h"
#include "schema/jaq/crm.h"
#include "schema/jaq/odbiorcy.h"
#include "schema/jaq/pojazdy.h"
#include "schema/jaq/schedul.h"
#include "schema/vuk/kontakty.h"
#include "schema/vuk/odbiorcy.h"
#include "screens/crm.h"

namespace vuk::test {

namespace {

struct SalesEntry : ScreenTest {
    SalesEntry() {
        ctx.glob_sys = "JAQ";
        ctx.clock.set(DateTime(Date(2026, 5, 12), 10, 30));
        log_in_adviser(ctx.user);
        jaq::Odbiorcy client;
        // The client is 5 in the showroom's file and 50 in the register. The codes differ so that
        // a mix-up between them shows in the expected values.
        client.kod = 5, client.kart_cent = 50, client.nazwisko = "Nowak", client.imie = "Jan";
        client.nazwisko2 = "Nowak", client.imie2 = "Anna", client.telefon2 = "22 1", client.komorka2 = "600";
        insert(client);
        add<Odbiorcy>([](auto& card) { card.kod = 50, card.nazwa_1 = "Nowak Jan", card.nazwa_2 = "Polna 1"; });
        // Vehicle 44 stands at position 2 here, and the schedule rows of its test drives are
        // expected to carry that 2 as their pracownik.
        ctx.settings.grf.grf_nrp[2] = 44;
        // Position 11 joins the salesman's number 21 to his name; the forms are opened with the
        // position, while saved tasks hold the number.
        ctx.settings.grf.grf_donr[11] = 21;
        ctx.settings.grf.grf_dor_names[11] = "Piotr Wrona";
    }
    // Leaves the employee, category and vehicle to the test, so a draft saved as a salesman's task
    // without further values is refused.
    crm::Entry draft(Date day, const QString& hour, int minutes) {
        crm::Entry entry = crm::Entry::new_for(ctx, 0);
        entry.set_due(day);
        entry.set_due_hour(hour);
        entry.minutes = minutes;
        return entry;
    }
    // Read anew at each call, so the result reflects rows that a test has added or changed since
    // the constructor ran.
    crm::SalesClient client() const { return crm::sales_client(ctx, 5, 50); }
    std::vector<jaq::Crm> showroom_rows() const { return ctx.jaq()->table<jaq::Crm>().all(); }
    std::vector<jaq::Schedul> drive_rows() const { return ctx.jaq()->table<jaq::Schedul>().all(); }
};

}  // namespace

TEST_F(SalesEntry, TheClientComesFromTheShowroomsFileAndTheRegister) {
    const crm::SalesClient found = client();
    EXPECT_EQ(found.surname + "|" + found.first_name + "|" + found.register_lines, "Nowak|Jan|Nowak Jan\nPolna 1");
    // The showroom's description has two blanks between the names, unlike the register's "Nowak
    // Jan"; saved tasks are compared with this exact form.
    EXPECT_EQ(crm::showroom_description(found), "Nowak  Jan");
    crm::Entry entry = draft(ctx.today(), "12:00", 15);
    crm::take_sales_client(ctx, entry, found);
    EXPECT_EQ(entry.person + "|" + entry.phone, "Anna Nowak|22 1; 600");  // the file's second person, first name first
    // A contact person stored under the register's code 50 takes precedence over the second person
    // of the showroom's file.
    add<Kontakty>([](auto& person) {
        person.rodzaj = "O", person.kod = 50, person.imie = "Olga", person.nazwisko = "Nowak", person.telefon = "9";
    });
    crm::take_sales_client(ctx, entry, found);
    // The mobile number is empty, yet the separator stays, hence the "; " at the end.
    EXPECT_EQ(entry.person + "|" + entry.phone, "Olga Nowak|9; ");
}

TEST_F(SalesEntry, ASalesmansTaskNeedsAClientThenTheSalesmansNumber) {
    user.start([this] { screens::crm_newo(ctx, Date(2026, 5, 14)); });
    EXPECT_EQ(user.text("pole_terming") + "|" + user.text("pole_czas"), "12:00|15");
    EXPECT_EQ(user.text("lab_prac"), "");
    EXPECT_FALSE(user.usable("bt_5"));  // four salesmen in use
    user.click("bt_zap");
    EXPECT_EQ(user.message().text, "Wskaż kontrahenta, którego dotyczy zadanie...");
    user.close();

    crm::Entry entry = draft(Date(2026, 5, 14), "12:00", 15);
    EXPECT_THROW(crm::save_sales_task(ctx, entry, client()), Refusal);  // nobody's number
    // The employee is filled in first, so that the impossible hour is the only reason left for the
    // refusal.
    entry.employee = 21, entry.set_due_hour("27:80");
    EXPECT_THROW(crm::save_sales_task(ctx, entry, client()), Refusal);  // no time of day
    EXPECT_THROW(crm::save_sales_event(ctx, entry, {client(), false}), Refusal);
    // The refusals come before anything is written, so not even a partial row remains.
    EXPECT_TRUE(showroom_rows().empty());
}

TEST_F(SalesEntry, TheDayViewOfAGroupBSalesmanChoosesHim) {
    ctx.settings.grf.grf_dor[2] = 4;
    // The 11 is the salesman's position in the settings, not his number 21, which appears on the
    // button in brackets.
    user.start([this] { screens::crm_newo(ctx, Date(2026, 5, 14), 11, "14:30", 45); });
    EXPECT_EQ(user.text("bt_3"), "Piotr Wrona   [21]");
    EXPECT_EQ(user.face("bt_3"), QColor(0, 255, 0));  // the chosen one green, the others grey, as given
    EXPECT_EQ(user.face("bt_1"), QColor(224, 223, 227));
    // The end is worked out from the hour and the length passed in: 14:30 and 45 minutes give
    // 15:15.
    EXPECT_EQ(user.text("licz_do"), "do: 2026.05.14 15:15");
    EXPECT_ANY_THROW(user.visible("bt_kal"));  // the caller's date has no calendar beside it
    user.photograph();
}

TEST_F(SalesEntry, ATestDriveOverMidnightIsBookedInPiecesOfTheShowroomsSchedule) {
    crm::Entry entry = draft(Date(2026, 5, 14), "23:30", 60);
    entry.employee = 21, entry.employee_name = "Piotr Wrona";
    entry.set_category(CrmCategory::TestDrive);
    entry.vehicle = 44, entry.vehicle_description = "Corsa 1.2", entry.text = "jazda", entry.contract = "KN-0007";
    const Crm task = crm::save_sales_task(ctx, entry, client());
    // The strings are joined to compare four fields at once: status NEW, system and destination
    // JAQ, then the showroom's description with its two blanks.
    EXPECT_EQ(task.status + task.system + task.przeznacz + task.ktr_opis, "NEWJAQJAQNowak  Jan");
    EXPECT_TRUE(task.tresc.startsWith("Corsa 1.2\n\nod: 2026.05.14 23:30:00 do: 2026.05.15 00:30:00\n"));
    // Two numbers in one: sub_kat 1 times 10000 plus employee 21 gives 10021.
    EXPECT_EQ(task.sub_kat * 10000 + task.pracownik, 10021);
    // The booking code is kept in the task's wizyta, the field through which a completed test
    // drive finds its booking.
    EXPECT_EQ(task.wizyta, entry.booking_code());
    const auto rows = drive_rows();
    ASSERT_EQ(rows.size(), 2u);
    // The loan runs from 23:30 to 00:30. The first day's piece stops at 23:59, which gives 29
    // minutes, and the second starts at 00:01, which gives 29 more.
    EXPECT_EQ(rows[0].godzina + QString::number(rows[0].czas) + rows[1].godzina + QString::number(rows[1].czas),
              "23:302900:0129");
    EXPECT_EQ(rows[0].kln_opis + "|" + QString::number(rows[0].pracownik), "Nowak Jan|2");
    // The pieces describe the whole loan, not their own part of it, so its true length can be read
    // from either day.
    EXPECT_EQ(rows[1].opis, "Jazda testowa-użyczenie pojazdu (2026.05.14 23:30 - 2026.05.15 00:30)");
    EXPECT_EQ(rows[0].kontr_kat + "|" + rows[1].kontr_kat, "KN-0007|KN-0007");

    crm::Entry confirm = draft(Date(2026, 5, 15), "10:00", 30);
    confirm.employee = 21, confirm.set_category(CrmCategory::TestDrive), confirm.vehicle = 44;
    // With no real drive the task only confirms a date: it gets no booking code, and the schedule
    // keeps the two rows of the first drive.
    confirm.real_drive = false, confirm.confirm_date = true;
    const Crm plain = crm::save_sales_task(ctx, confirm, client());
    EXPECT_EQ(plain.sub_kat, 0);
    EXPECT_TRUE(plain.wizyta.isEmpty());
    EXPECT_EQ(drive_rows().size(), 2u);
}

TEST_F(SalesEntry, NoDayOfATestDriveGetsARowWithoutMinutes) {
    struct Case {
        QString start;
        int minutes;
        QStringList rows;
    };
    // A day's piece ends at 23:59 at the latest, and a piece after midnight starts at 00:01. At
    // 23:30 for 31 minutes the second day would run from 00:01 to 00:01, so it is dropped; at
    // 23:59 for 60 minutes the first day has nothing left and 00:01 to 00:59 gives 58. The last
    // case covers 25 hours: 59 minutes, then 00:01 to 23:59, which is 1438, and no row for the day
    // that starts as the loan ends.
    for (const auto& [start, minutes, expected] : std::vector<Case>{
             {"23:30", 30, {"2026.05.14 23:30 29"}},  // ends at 24:00
             {"22:00", 120, {"2026.05.14 22:00 119"}},
             {"23:30", 31, {"2026.05.14 23:30 29"}},  // ends at 00:01
             {"23:59", 60, {"2026.05.15 00:01 58"}},
             {"23:30", 60, {"2026.05.14 23:30 29", "2026.05.15 00:01 29"}},
             {"23:00", 1500, {"2026.05.14 23:00 59", "2026.05.15 00:01 1438"}},  // to midnight a day later
         }) {
        crm::Entry entry = draft(Date(2026, 5, 14), start, minutes);
        entry.vehicle = 44;
        QStringList shown;
        for (const Schedul& row : crm::test_drive_rows(ctx, entry, 2, "Nowak Jan")) {
            shown << row.data.text() + " " + row.godzina + " " + QString::number(row.czas);
        }
        EXPECT_EQ(shown, expected) << start.toStdString() << " for " << minutes;
    }

    // Saved, a drive to midnight is one row that still tells the loan's whole period.
    crm::Entry entry = draft(Date(2026, 5, 14), "23:30", 30);
    entry.employee = 21, entry.set_category(CrmCategory::TestDrive);
    entry.vehicle = 44, entry.vehicle_description = "Corsa 1.2", entry.text = "jazda";
    crm::save_sales_task(ctx, entry, client());
    const auto rows = drive_rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].godzina + " " + QString::number(rows[0].czas), "23:30 29");
    // The description gives the real end, 00:00 of the next day, although the row itself stops at
    // 23:59.
    EXPECT_EQ(rows[0].opis, "Jazda testowa-użyczenie pojazdu (2026.05.14 23:30 - 2026.05.15 00:00)");
}

TEST_F(SalesEntry, ADriveBookedThroughTheFormToMidnightWritesNoEmptyRow) {
    jaq::Pojazdy car;
    // The position must equal the 44 that the settings hold at position 2, because the second
    // button of the vehicle window is the one pressed below.
    car.pozycja = 44, car.marka = "Opel", car.model = "Corsa", car.wersja = "1.2";
    insert(car);
    ctx.settings.grf.grf_dor[2] = 4;
    user.start([this] { screens::crm_newo(ctx, Date(2026, 5, 14), 11, "23:30", 30); });
    // The client is chosen in a window of its own, and the steps after it act on the entry form
    // again once that window has closed.
    user.click("bt_odb");
    ASSERT_EQ(user.window(), "get_odb");
    user.click("bt_ok");
    user.choose("opc_k", "jazda testowa");
    user.click("bt_poj");
    ASSERT_EQ(user.window(), "poj_graf");
    user.click("bt_2");
    EXPECT_EQ(user.text("pole_pozycja"), "44");
    user.click("bt_zap");
    const auto rows = drive_rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].data.text() + " " + rows[0].godzina + " " + QString::number(rows[0].czas), "2026.05.14 23:30 29");
}

TEST_F(SalesEntry, AnEventOfNowIsDoneAndAskedToBeFollowedUp) {
    db::RecNo follow = 1;
    // The form returns the number of the record to follow up when it closes, so the variable is
    // compared only after the save.
    user.start([&] { follow = screens::crm_news(ctx, {.client = 5, .central_code = 50}); });
    EXPECT_TRUE(user.checked("ch_juz"));
    EXPECT_EQ(user.text("pole_osoba"), "Anna Nowak");
    EXPECT_EQ(user.text("lab_data"), ctx.today().text());
    EXPECT_TRUE(user.find<QWidget>("bt_kn").toolTip().contains(">wyczyść daty (zlecenie wstępne)<"));
    user.type("pole_zadanie", "rozmowa");
    user.photograph();
    // An impossible hour is answered with a message and leaves the form open, so the same entry
    // can be corrected and saved below.
    user.type("pole_terming", "27:80");
    user.click("bt_zap");
    EXPECT_EQ(user.message().text, "\"27:80\" nie jest poprawną godziną (gg:mm).");
    EXPECT_TRUE(showroom_rows().empty());
    user.type("pole_terming", "10:30");
    user.click("bt_zap");
    ASSERT_EQ(showroom_rows().size(), 1u);
    const Crm done = showroom_rows()[0];
    // An event that has already happened is stored as done, and its text serves as the completion
    // text too.
    EXPECT_EQ(done.status + "|" + done.tresc_kon + "|" + done.kat_opis, "OLD|rozmowa|kontakt -");
    EXPECT_EQ(done.time_kon, done.time_rej);
    // The user is employee 7 both as the one who completed the event and as the one it belongs to:
    // 7 * 100 + 7 = 707.
    EXPECT_EQ(done.prac_kon * 100 + done.pracownik, 707);
    EXPECT_EQ(follow, done.recno);
}

TEST_F(SalesEntry, TheDayViewLeavesOutADayMoreThan999DaysBack) {
    const auto add_task = [this](Date day) {
        jaq::Crm row;
        row.status = "NEW", row.pracownik = 7, row.termin = day, row.termin_g = "09:00", row.tresc = day.text();
        insert(row);
    };
    // The last day the view still accepts; the day before it, 1000 days back, is already too far.
    const Date oldest = ctx.today() - 999;
    add_task(oldest);
    // This task lies just beyond the limit. If the view did load that day, the row count below
    // would no longer be 0.
    add_task(oldest - 1);
    user.start([&] { screens::crm_news(ctx, {.client = 5, .central_code = 50}); });
    user.fill("pole_termin", (oldest - 1).text());
    EXPECT_EQ(user.text("lab_data"), ctx.today().text());
    EXPECT_EQ(user.text("lab_graf"), "Grafik - " + ctx.today().text() + " (nr: 7)");
    EXPECT_EQ(user.rows("Grid2"), 0);
    user.fill("pole_termin", oldest.text());
    EXPECT_EQ(user.text("lab_data"), oldest.text());
    ASSERT_EQ(user.rows("Grid2"), 1);
    EXPECT_EQ(user.cell("Grid2", 0, "zadanie"), oldest.text());
    EXPECT_EQ(user.find<ui::TimeBar>("sh_bar").day().spans.size(), 1U);
    // Tried again from another day, since the view must stay on the day last shown and not fall
    // back to today.
    user.fill("pole_termin", (oldest - 1).text());
    EXPECT_EQ(user.text("lab_data"), oldest.text());  // the day shown stays, with its drawing
    EXPECT_EQ(user.find<ui::TimeBar>("sh_bar").day().spans.size(), 1U);
}

TEST_F(SalesEntry, AServiceVisitGoesToTheWorkshopUnderTheCentralCode) {
    crm::Entry entry = draft(Date(2026, 5, 20), "09:00", 15);
    entry.set_category(CrmCategory::ServiceVisit);
    crm::SalesSide side{client(), true};
    const Crm saved = crm::save_sales_event(ctx, entry, side);
    // The register's code 50 goes into kontrahent and the showroom's 5 into kontr_lok: 50 * 1000 +
    // 5 = 50005.
    EXPECT_EQ(saved.kontrahent * 1000 + saved.kontr_lok, 50005);
    EXPECT_EQ(saved.ktr_opis, "Nowak Jan\nPolna 1");
    // The visit is stored in our table alone, because the side handed over names the workshop as
    // its destination.
    EXPECT_EQ(ctx.table<Crm>().all().size(), 1u);
    EXPECT_TRUE(showroom_rows().empty());
}

// Our CRM is offered as the destination only while the showroom reaches our data.
TEST_F(SalesEntry, TheWorkshopsCrmIsOfferedOnlyWhileOurDataAreReachable) {
    for (const bool reachable : {false, true}) {
        // Set before the form opens, as each pass checks what a newly opened form offers.
        ctx.test_vuk = reachable;
        user.start([&] { screens::crm_news(ctx, {.client = 5, .central_code = 50}); });
        user.choose("opc_k", "wizyta w serwisie");
        EXPECT_EQ(user.usable("ch_vuk"), reachable);
        EXPECT_EQ(user.checked("ch_vuk"), reachable);
        // Exactly one destination is ticked: the workshop's when our data can be reached, the
        // showroom's own otherwise.
        EXPECT_EQ(user.checked("ch_lok"), !reachable);
        user.press("Esc");
    }
}

TEST_F(SalesEntry, ACorrectionShowsAndKeepsTheStoredValues) {
    jaq::Crm row;
    // The stored values differ from what a new entry would bring, such as employee 9 where the
    // user is 7, so a default that slipped into the correction would show.
    row.status = "NEW", row.kontrahent = 5, row.termin = Date(2026, 5, 20), row.termin_g = "16:45", row.czas = 90;
    row.kategoria = CrmCategory::Offer, row.sub_kat = 1, row.kat_opis = "oferta - uzupełnienie";
    row.tresc = "oferta A4", row.pracownik = 9, row.prac_opis = "Adam Kot", row.klasa_1 = "KL1";
    row.kontr_kat = "K1", row.time_rej = DateTime(Date(2026, 5, 1), 8);
    const jaq::Crm stored = insert(row);
    // The record number turns the same form from entering a new event into correcting a stored
    // one.
    user.start([&] { screens::crm_news(ctx, {.client = 5, .central_code = 50, .record = stored.recno}); });
    EXPECT_EQ(user.text("pole_terming") + "|" + user.text("pole_czas") + "|" + user.text("pole_zadanie"),
              "16:45|90|oferta A4");
    EXPECT_EQ(user.text("lab_kto"), "Adam Kot");
    user.type("pole_zadanie", "oferta A5");
    user.click("bt_zap");
    const Crm after = showroom_rows().at(0);
    EXPECT_EQ(after.termin_g + "|" + after.tresc + "|" + after.kat_opis + "|" + after.prac_opis + "|" + after.kontr_kat,
              "16:45|oferta A5|oferta - uzupełnienie|Adam Kot|K1");
    // The length 90 and employee 9 are unchanged: 90 * 100 + 9 = 9009.
    EXPECT_EQ(after.czas * 100 + after.pracownik, 9009);
    // A correction keeps the moment of registration and records its author in user_upd instead.
    EXPECT_EQ(after.time_rej, stored.time_rej);
    EXPECT_EQ(after.user_upd, "EWA");
}

// A client with names, a contact and register lines at their full widths stands whole in the task form.
TEST_F(SalesEntry, AClientsNamesContactAndRegisterLinesStandWhole) {
    change(ctx.jaq()->table<jaq::Odbiorcy>().first().value(), [](jaq::Odbiorcy& client) {
        client.nazwisko = "Przedsiębiorstwo Handlowo-Usługowe Wawrzyniak Sp.J";
        client.imie = "Władysław Bartłomiej Konstanty Maksymilian Wiśniew";
        client.nazwisko2 = "Wawrzyniak-Mężyk-Brzęczyszczykiewicz-Szczebrzeszyn", client.imie2 = "Bartłomiej Konstanty";
        client.telefon2 = "+48 22 123 45 67 wew. 1234567", client.komorka2 = "+48 601 234 567 / 602 345 678";
    });
    change(ctx.table<Odbiorcy>().first().value(), [](Odbiorcy& card) {
        card.nazwa_1 = "Przedsiębiorstwo Handlowo-Usługowe Transport Drogowy Wiśniew";
        card.nazwa_2 = "ul. Wawrzyńca Świętokrzyskiego 123/456 lok. 789, 00-950 Wa";
    });
    ctx.settings.grf.grf_dor_names[11] = "Władysław Wawrzyniak-Mężyk";
    user.start([this] { screens::crm_newo(ctx, Date(2026, 12, 31), 11, "23:30", 45); });
    user.click("bt_odb");
    user.click("bt_ok");
    EXPECT_EQ(user.text("pole_tel"), "+48 22 123 45 67 wew. 1234567; +48 601 234 567 / 602 345 678");
    EXPECT_EQ(cut_texts(user.front_form()), QStringList());
    const auto& lines = user.find<QPlainTextEdit>("pole_nazwa");
    // The text has the viewport's width less the document's margin on both sides; a line wider
    // than that would wrap.
    const int room = lines.viewport()->width() - 2 * int(lines.document()->documentMargin());
    for (const QString& line : lines.toPlainText().split('\n'))
        EXPECT_LE(lines.fontMetrics().horizontalAdvance(line), room) << line.toStdString() << " wraps";
    // Measured before the category changes, because choosing a test drive shrinks this box.
    const int full = user.find<QWidget>("pole_zadanie").height();
    user.choose("opc_k", "jazda testowa");
    // The tolerance is a sixth of the full height: for a box of 120 a height between 40 and 80
    // passes.
    EXPECT_NEAR(user.find<QWidget>("pole_zadanie").height(), full / 2, full / 6) << "a test drive halves the text";
    // Checked a second time because the test drive's layout may cut texts that fitted before.
    EXPECT_EQ(cut_texts(user.front_form()), QStringList());
    user.photograph("full-width");
}

}  // namespace vuk::test
