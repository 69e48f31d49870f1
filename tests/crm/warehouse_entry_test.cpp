/*
 * Works the warehouse's task entry as a user would and checks the `Crm` rows it leaves behind. The
 * base fixture sets up the warehouse's categories, one client and a clock that stands still; a
 * derived one adds categories with low numbers. Tests open `crm_hoxn` with a client code, 0 for
 * none, and sometimes the record number of an earlier task to follow up, or `crm_hoxn_correct`
 * with the record to correct. They then fill the form, save or cancel, and read the rows again.
 * Others check the choice of entry form, the day's list and time bar, and whether long texts fit.
 */
#include "crm/adviser.h"
#include "crm/rules/warehouse_categories.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>

#include "kit/site/screen_test.h"
#include "lib/codes.h"
#include "platform/ui/time_bar.h"
#include "schema/hox/crm_kat.h"
#include "schema/vuk/odbiorcy.h"
#include "screens/crm.h"

namespace vuk::test {

namespace {

// Categories go into the warehouse's own store, while tasks and clients are reached through the
// ordinary tables, so a category inserted in the wrong place would not be offered.
struct WarehouseEntry : ScreenTest {
    WarehouseEntry() {
        ctx.glob_sys = "HOX";
        // The clock moves when a test sets it, which lets stored moments be compared for equality
        // instead of within a tolerance.
        ctx.clock.set(DateTime(Date(2026, 5, 12), 10, 30));
        log_in_adviser(ctx.user);
        const auto categories = store().warehouse.table<hox::CrmKat>();
        // The last value is the `akt` flag: `T` offers a category and `N` hides it. The fourth row
        // has a non-zero `sub_kat`, so it belongs under category 23 and is listed there although
        // its flag is empty.
        for (const auto& [number, sub, caption, offered] :
             std::vector<std::tuple<int, int, QString, QString>>{{21, 0, "Kontakt", "T"},
                                                                 {22, 0, "Zamówienie", "N"},
                                                                 {23, 0, "Dostawa", "T"},
                                                                 {23, 4, "opóźnienie", ""}}) {
            hox::CrmKat row;
            row.kategoria = number, row.sub_kat = sub, row.opis = caption, row.akt = offered;
            insert(categories, row);
        }
        add<Odbiorcy>([](auto& client) { client.kod = 5, client.nazwa_1 = "Nowak", client.nazwa_2 = "Jan"; });
    }
};

}  // namespace

TEST_F(WarehouseEntry, OffersTheWarehousesCategoriesWithTheirSubCategories) {
    const auto offered = crm::warehouse_categories(ctx);
    ASSERT_EQ(offered.size(), 2u);
    // Category 22 drops out for its `N`, and 23/4 is missing because a sub-category is not offered
    // as a category.
    EXPECT_EQ(offered[0].caption + "|" + offered[1].caption, "Kontakt|Dostawa");
    const auto subs = crm::warehouse_sub_categories(ctx, 23);
    ASSERT_EQ(subs.size(), 1u);
    // The caption puts the number, padded to two digits, before the text: 4 gives `04 -
    // opóźnienie`.
    EXPECT_EQ(subs[0].caption, "04 - opóźnienie");
    EXPECT_TRUE(crm::warehouse_sub_categories(ctx, 21).empty());
}

TEST_F(WarehouseEntry, ANewTaskNeedsAClientAndTakesTheSecondCategory) {
    user.start([this] { screens::crm_hoxn(ctx, 0); });
    // The second category offered is 23, as 22 is hidden. It has a sub-category, so the list for
    // choosing one is already visible when the form opens.
    EXPECT_TRUE(user.visible("cb_podkat"));
    EXPECT_EQ(user.find<QComboBox>("cb_podkat").maxVisibleItems(), 15);
    EXPECT_FALSE(user.visible("cb_kntk"));
    EXPECT_FALSE(user.visible("ch_zgoda_a") || user.visible("ch_zgoda_b"));  // no consents in this entry
    EXPECT_TRUE(user.usable("bt_kal"));
    user.click("ch_kto");  // nobody picked
    // Both the responsible person and the client are missing here, and the message names the
    // person: that check comes first. Once `ch_ja` settles it, the same button reports the client.
    user.click("bt_save");
    EXPECT_EQ(user.message().text, "Nie możesz zapisać zadania, bez określenia osoby odpowiedzialnej...");
    EXPECT_TRUE(user.usable("pole_zadanie"));  // a refused save leaves the form as it was
    user.click("ch_ja");
    user.click("bt_save");
    EXPECT_EQ(user.message().text, "Nie możesz zapisać zadania, bez określenia klienta, którego ono dotyczy...");
    EXPECT_TRUE(user.usable("pole_ktr"));
    user.close();

    user.start([this] { screens::crm_hoxn(ctx, 5); });
    user.choose("cb_podkat", "04 - opóźnienie");
    user.type("pole_zadanie", "dostawa opóźniona");
    user.photograph();
    user.click("bt_save");
    // Taking the first row also shows that the refused saves above stored nothing, as an earlier
    // row would come up here instead.
    const Crm saved = ctx.table<Crm>().first().value();
    // Category 23 * 100 + sub-category 4 = 2304.
    EXPECT_EQ(saved.kategoria * 100 + saved.sub_kat, 2304);
    EXPECT_TRUE(saved.kat_opis.endsWith(" - opóźnienie"));
    // Without any other choice the task is saved as already done: status `OLD`, with the text in
    // `tresc_kon`.
    EXPECT_EQ(saved.system + saved.status + saved.tresc_kon, "CRMOLDdostawa opóźniona");
}

TEST_F(WarehouseEntry, ACorrectionStartsFromTheStoredValues) {
    // Employee 3 and the destination differ from what a new entry would take from the logged-in
    // user, so the checks below show that a correction keeps them.
    const Crm stored = add<Crm>([](Crm& row) {
        row.status = "NEW", row.kontrahent = 5, row.termin = Date(2026, 5, 20), row.termin_g = "09:00";
        row.kategoria = 23, row.sub_kat = 4, row.kat_opis = "Dostawa - opóźnienie", row.czas = 45;
        row.przeznacz = "VUK", row.pracownik = 3, row.prac_opis = "Adam Kot", row.tresc = "stare";
        row.time_rej = DateTime(Date(2026, 5, 1), 8);
    });
    user.start([&] { screens::crm_hoxn_correct(ctx, stored.recno); });
    EXPECT_EQ(user.text("cb_podkat"), "04 - opóźnienie");
    EXPECT_EQ(user.text("pole_czas"), "45");
    // Seventy days make 70 * 1440 = 100800 minutes, above the limit of 99999. With the 45 already
    // there, 69 days would still pass at 99405.
    for (int day = 0; day < 70; ++day) user.click("bt_plus_d");  // past what `czas` holds
    user.click("bt_save");
    EXPECT_EQ(user.message().text, "Czas trwania nie może przekraczać 99999 minut...");
    user.type("pole_czas", "45");
    user.click("bt_save");
    const Crm after = ctx.table<Crm>().get(stored.recno).value();
    EXPECT_EQ(after.kategoria * 100 + after.sub_kat, 2304);
    // The label is the form's, as a new record of that category and sub-category gets it.
    EXPECT_EQ(after.przeznacz + "|" + after.prac_opis + "|" + after.kat_opis,
              "VUK|Adam Kot|niezdefiniowana - opóźnienie");
    EXPECT_EQ(after.czas, 45);
}

namespace {

// Together with the base fixture the categories offered are 2, 3, 6, 21 and 23, so the second one,
// which a new task takes by itself, is now 3.
struct WarehouseNumbers : WarehouseEntry {
    WarehouseNumbers() {
        // The warehouse's own categories may carry the numbers of the service's.
        for (const auto& [number, caption] :
             std::vector<std::pair<int, QString>>{{2, "Telefon"}, {3, "Reklamacja dostawy"}, {6, "Wizyta"}}) {
            hox::CrmKat row;
            row.kategoria = number, row.opis = caption, row.akt = "T";
            insert(store().warehouse.table<hox::CrmKat>(), row);
        }
    }
    // Searches `tresc_kon`, so it finds tasks saved as done, and the text must match whole,
    // carriage returns included.
    Crm saved(const QString& text) const { return ctx.table<Crm>().where(&Crm::tresc_kon, text).first().value(); }
};

}  // namespace

TEST_F(WarehouseNumbers, TheWarehousesCategoryAloneDecidesTheRecordsCategoryText) {
    struct Case {
        QString category;  // "" keeps the second one offered
        bool later;
        QString kat_opis;
        int sub_kat;
    };
    // The label follows the category's number, not the warehouse's caption: `Telefon` has number 2
    // and is stored as ` [ 2]  kontakt`. Number 23 has no such label and becomes
    // `niezdefiniowana`, followed by the sub-category.
    for (const Case& one : std::vector<Case>{{"", false, " [ 3]  oferta", 0},
                                             {"Telefon", false, " [ 2]  kontakt", 0},
                                             {"Wizyta", true, " [ 6]  jazda testowa", 0},
                                             {"Dostawa", false, "niezdefiniowana - opóźnienie", 4}}) {
        SCOPED_TRACE(one.category.toStdString());
        user.start([this] { screens::crm_hoxn(ctx, 5); });
        if (!one.category.isEmpty()) user.choose("opc_k", one.category);
        // The expected `sub_kat` doubles as a switch: a sub-category is picked just where one is
        // expected in the record.
        if (one.sub_kat != 0) user.choose("cb_podkat", "04 - opóźnienie");
        if (one.later) user.choose("opc_d", "jutro");
        user.type("pole_zadanie", "sprawa " + one.category);
        user.click("bt_save");
        // Rows pile up over the loop, so the one just saved is the last by record number.
        const Crm row = ctx.table<Crm>().order_by(db::Column::recno()).all().back();
        EXPECT_EQ(row.kat_opis, one.kat_opis);
        EXPECT_EQ(row.sub_kat, one.sub_kat);
        // A task for later and one already done keep their text in different fields. Joining both
        // accepts either place and still fails if the text were stored twice.
        EXPECT_EQ(row.tresc + row.tresc_kon, "sprawa " + one.category);
    }
}

TEST_F(WarehouseNumbers, TheSaveStampsItsOwnMomentAndBreaksLinesWithCarriageReturns) {
    const Crm none = add<Crm>([](Crm& row) { row.status = "OLD"; });
    const Crm before = add<Crm>([](Crm& row) {
        row.status = "AKT", row.kontrahent = 5, row.termin = Date(2026, 5, 2), row.tresc_akt = "w toku";
    });
    ASSERT_GT(before.recno, none.recno);
    // The third argument is the record number of the earlier task that this one follows up.
    user.start([&] { screens::crm_hoxn(ctx, 5, before.recno); });
    // Must be taken before the clock is moved below: it is the moment the closed thread is
    // expected to carry.
    const DateTime opened = ctx.now();
    user.click_row("Grid3", 0, "Zamknij");
    // Starting at 23:30, an hour's length ends at 00:30 on the next day, so the stored range has
    // to change its date as well.
    user.type("pole_terming", "23:30");
    user.click("bt_60");
    user.click("ch_juz");  // done all the same
    user.type("pole_zadanie", "noc");
    // Twenty minutes pass between opening and saving, which makes the two moments distinguishable
    // in the checks that follow.
    ctx.clock.set(DateTime(Date(2026, 5, 12), 10, 50));
    const DateTime moment = ctx.now();
    user.click("bt_save");
    const Crm row = saved("od: 2026.05.12 23:30:00 do: 2026.05.13 00:30:00\rnoc");
    EXPECT_EQ(row.time_rej, moment);
    EXPECT_EQ(row.stamp_rej + "|" + row.stamp_upd, moment.compact() + "|" + moment.compact());
    EXPECT_EQ(row.time_kon, moment);
    // The two tasks are linked by time: the new row's `time_prev` and the earlier row's
    // `time_next` both hold the moment of the save.
    EXPECT_EQ(row.time_prev, moment);
    EXPECT_EQ(fresh(before).time_next, moment);
    // The client has no address or tax number: the second line keeps just the blank that joins its
    // two empty parts, and the third is empty.
    EXPECT_EQ(row.ktr_opis, "Nowak Jan\r \r");
    // The thread that the save closes keeps the form's opening.
    EXPECT_EQ(fresh(before).status, "OLD");
    EXPECT_EQ(fresh(before).time_kon, opened);

    const Crm open = add<Crm>([](Crm& row) {
        row.status = "NEW", row.kontrahent = 5, row.kategoria = 21, row.tresc = "stare ";
        row.termin = Date(2026, 5, 20), row.termin_g = "09:00", row.pracownik = 7;
    });
    user.start([&] { screens::crm_hoxn_correct(ctx, open.recno); });
    user.fill("pole_zadanie", "nowe");
    user.click("bt_save");
    // A correction appends to the old text instead of replacing it. The blank at the end of `stare
    // ` is dropped before the separator, and the new text follows a line with the moment and the
    // user's name.
    EXPECT_EQ(fresh(open).tresc, "stare\r-------------\rKorekta: " + ctx.now().text() + "  Ewa Lis\rnowe");
}

TEST_F(WarehouseEntry, LeftWithoutSavingItWritesNothingEvenForAFollowUp) {
    const Crm earlier = add<Crm>([](Crm& row) { row.status = "OLD", row.kontrahent = 5; });
    const Crm before = add<Crm>([](Crm& row) { row.status = "OLD", row.kontrahent = 5; });
    ASSERT_GT(before.recno, 1);
    user.start([&] { screens::crm_hoxn(ctx, 5, before.recno); });
    user.click("bt_cancel");
    // No lost-sale question of the showroom follows, and no record is added.
    EXPECT_FALSE(user.is_open("crm_esc"));
    // Both rows are the test's own, so a count of 2 means that cancelling added none.
    EXPECT_EQ(ctx.table<Crm>().count(), 2);
    EXPECT_EQ(fresh(earlier).status + fresh(before).status, "OLDOLD");
}

// The warehouse's setting decides which entry the task list opens for a new task and for a correction.
TEST_F(WarehouseEntry, TheTaskListEntersWithTheWarehousesOwnFormUnlessSetOtherwise) {
    add<Crm>([&](Crm& row) {
        row.status = "NEW", row.kontrahent = 5, row.termin = ctx.today(), row.termin_g = "11:00", row.pracownik = 7;
        row.user_rej = "EWA", row.time_rej = ctx.now() - 60, row.tresc = "oddzwonić";
    });
    // Setting 0 leads to the warehouse's form and 1 to `crm_new`, and both buttons of the list
    // must agree on it. The list is opened afresh after each change of the setting.
    for (const auto& [own_entry, entry] : {std::pair(0, "crm_hoxn"), std::pair(1, "crm_new")}) {
        ctx.change_settings(&Settings::std_, [&](StdSettings& std_) { std_.std_crm_vuk = own_entry; });
        user.start([this] { screens::crm_proc(ctx, ctx.today()); });
        for (const QString button : {"bt_new", "bt_kor"}) {
            user.click(button);
            EXPECT_EQ(user.window(), entry) << own_entry << " " << button.toStdString();
            // The entry has to be closed before the next button can be clicked on the list beneath
            // it.
            user.click("bt_cancel");
        }
        EXPECT_EQ(user.window(), "crm2");
    }
}

TEST_F(WarehouseEntry, TheDayListAndBarShowTheTasksInTheirOwnColours) {
    for (const auto& [hour, status] : {std::pair("08:00", "OLD"), std::pair("09:00", "AKT")}) {
        add<Crm>([&](Crm& row) {
            row.status = status, row.pracownik = 7, row.termin = ctx.today(), row.termin_g = hour, row.czas = 30;
            row.system = "VUK";
        });
    }
    user.start([this] { screens::crm_hoxn(ctx, 5); });
    // Row 1 is the 09:00 task with status `AKT`, as the 08:00 one stands above it.
    EXPECT_EQ(user.painted("Grid2", 1), QColor(0, 255, 255));
    auto& bar = user.find<ui::TimeBar>("sh_bar");
    // The bar's positions are given in minutes from midnight. 9 * 60 + 15 = 555 is the middle of
    // the half-hour task, so the pixel read stays clear of its edges.
    EXPECT_EQ(bar.grab().toImage().pixelColor(bar.point_of(9 * 60 + 15)), QColor(0, 255, 255));
    user.click("bt_cancel");
}

// The label beside the mouse gives 06:00 and as many sixteenths of the day as the mouse stands along the bar, the
// seconds dropped; off the bar it hides and keeps its last time, which a click there takes.
TEST_F(WarehouseEntry, TheDayBarsLabelGivesTheTimeUnderTheMouseAndAClickTakesIt) {
    user.start([this] { screens::crm_hoxn(ctx, 5); });
    const auto& bar = user.find<ui::TimeBar>("sh_bar");
    // The bar spans 06:00 to 22:00, which is 960 minutes over `width` pixels.
    const int left = bar.point_of(6 * 60).x(), width = bar.point_of(22 * 60).x() - left;
    const int y = bar.point_of(12 * 60).y();
    // Above 300 pixels one pixel stands for less than 3.2 minutes, and the sample positions below
    // stay well apart.
    ASSERT_GT(width, 300);
    for (const int x : {1, 7, width / 3, width - 1}) {
        user.hover("sh_bar", {left + x, y});
        EXPECT_TRUE(bar.pointed_time_shown()) << x;
        // Whole-number division drops the remainder. With a width of 500, x = 7 gives 7 * 960 /
        // 500 = 13, so the label reads 06:13.
        EXPECT_EQ(bar.pointed_time(), 6 * 60 + x * 960 / width) << x;
    }
    user.hover("sh_bar", {left + width / 3, y});
    user.photograph("pointed");
    // Sets the time that the label is to remember before the mouse leaves the bar.
    user.hover("sh_bar", {left + 7, y});
    const QString seven = hhmm(6 * 60 + 7 * 960 / width);
    // Both ends count as off the bar, even the very first pixel, which is why the samples above
    // start at 1.
    for (const int beyond : {left + width, left}) {
        user.hover("sh_bar", {beyond, y});
        EXPECT_FALSE(bar.pointed_time_shown()) << beyond;
    }
    // This click falls on the left end, where no time is shown, so the field takes the remembered
    // one and not 06:00.
    user.click_at("sh_bar", {left, y});
    EXPECT_EQ(user.text("pole_terming"), seven);
    EXPECT_FALSE(bar.pointed_time_shown());
    user.click("bt_cancel");
}

TEST_F(WarehouseEntry, ShowsElevenCategoryButtonsAndCaptionsTheMethodAfterAClick) {
    hox::CrmKat complaint;
    complaint.kategoria = 5, complaint.opis = "Reklamacja", complaint.akt = "T";
    insert(store().warehouse.table<hox::CrmKat>(), complaint);
    const Crm stored = add<Crm>([](Crm& row) {
        row.status = "NEW", row.kontrahent = 5, row.kategoria = 5, row.jak_in = "2", row.termin = Date(2026, 5, 20);
        row.termin_g = "09:00", row.pracownik = 3, row.tresc = "reklamacja";
    });
    user.start([this] { screens::crm_hoxn(ctx, 5); });
    QStringList shown;
    for (const QRadioButton* button : user.find<QWidget>("opc_k").findChildren<QRadioButton*>()) {
        // A minus marks a disabled button, so one joined string checks captions, order and state
        // together.
        shown << button->text() + (button->isEnabled() ? "" : "-");
    }
    // Three categories are offered, in order of their numbers 5, 21 and 23, and eight disabled
    // placeholders fill the row up to eleven.
    EXPECT_EQ(shown.join("|"), "Reklamacja|Kontakt|Dostawa|...-|...-|...-|...-|...-|...-|...-|...-");
    EXPECT_EQ(user.text("lab_jak"), "Sposób realizacji");
    // Going back to `Kontakt` shows that the caption follows each click and does not stick after
    // the complaint.
    for (const auto& [category, caption] : {std::pair{"Reklamacja", "Źródło"}, {"Kontakt", "Sposób realizacji"}}) {
        user.choose("opc_k", category);
        EXPECT_EQ(user.text("lab_jak"), caption) << category;
    }

    // A click on the destination that is on already leaves the employee to be picked again.
    user.click("ch_kto");
    EXPECT_TRUE(user.usable("bt_p"));
    user.choose("opc_dla", "wszystkie działy");
    EXPECT_FALSE(user.usable("bt_p"));
    user.click("bt_cancel");

    // A complaint that is corrected keeps its buttons locked, so the caption stays as the form opened.
    user.start([&] { screens::crm_hoxn_correct(ctx, stored.recno); });
    EXPECT_FALSE(user.usable("opc_k"));
    EXPECT_EQ(user.text("lab_jak"), "Sposób realizacji");
    user.click("bt_cancel");
}

// The warehouse's task shapes give the task's text as it is stored, its leading blanks and its last empty lines kept.
TEST_F(WarehouseEntry, TheDayBarsTooltipGivesTheTextAsStored) {
    add<Crm>([&](Crm& row) {
        row.status = "NEW", row.pracownik = 7, row.termin = ctx.today(), row.termin_g = "09:00", row.czas = 5;
        // The stored carriage returns come out as line feeds in the tooltip, and the one at the
        // end remains as an empty line before the closing dashes.
        row.tresc = "  oddzwonić\rdo klienta\r";
    });
    user.start([this] { screens::crm_hoxn(ctx, 5); });
    const auto& bar = user.find<ui::TimeBar>("sh_bar");
    EXPECT_EQ(bar.tooltip_at(bar.point_of(9 * 60 + 5)),
              "\n09:00   Planowany czas: 5 min  tj.do: 09:10\n\n---\n  oddzwonić\ndo klienta\n\n---\n");
    user.click("bt_cancel");
}

// A client whose names fill their fields has his description shown whole, without scrolling.
TEST_F(WarehouseEntry, ALongClientsDescriptionIsShownWhole) {
    add<Odbiorcy>([](auto& client) {
        // W and M are among the widest letters, so sixty of them put more strain on the field than
        // an ordinary name of that length.
        client.kod = 6, client.nazwa_1 = QString(60, 'W'), client.nazwa_2 = QString(60, 'M');
        client.nazwa_3 = QString(60, 'X'), client.nazwa_4 = QString(60, 'Y'), client.nip = "123-456-78-90";
    });
    user.start([this] { screens::crm_hoxn(ctx, 6); });
    // A scroll bar whose maximum is 0 has nowhere to go, which means that the whole text is in
    // view.
    EXPECT_EQ(user.find<QPlainTextEdit>("pole_ktr_opis").verticalScrollBar()->maximum(), 0);
    user.click("bt_cancel");
}

// Eleven categories, each captioned at its full thirty characters, stand whole on the entry without a scroll area.
TEST_F(WarehouseEntry, ElevenFullWidthCategoriesStandWholeWithoutScrolling) {
    const auto categories = store().warehouse.table<hox::CrmKat>();
    for (int number = 31; number <= 41; ++number) {
        hox::CrmKat row;
        row.kategoria = number, row.sub_kat = 0, row.akt = "T";
        // The fixed part has 28 characters and the number adds two, which gives the full thirty.
        row.opis = QString("Reklamacja dostawy części - %1").arg(number);
        insert(categories, row);
    }
    user.start([this] { screens::crm_hoxn(ctx, 5); });
    expect_whole(user.front_form());
    user.photograph("eleven-categories");
}

}  // namespace vuk::test
