/*
 * Checks the export of CRM tasks to an Excel file by writing the file and reading it back, so the
 * expectations cover what a user would open and not an inner state. record() stores tasks that
 * pass the default choice, a test changes one field of the task or of the ExportChoice, and
 * exported() returns the resulting rows. Columns are addressed by their zero-based place in the
 * sheet. The last tests go through the form instead, for its boxes, its messages and a disk
 * without room.
 */
#include "crm/rules/export.h"

#include "crm/rules/lists.h"
#include "kit/base/tiny_disk.h"
#include "kit/site/screen_test.h"
#include "lib/crm_texts.h"
#include "platform/formats/excel.h"
#include "schema/hox/crm_kat.h"
#include "schema/jaq/crm.h"
#include "schema/jaq/odbiorcy.h"
#include "schema/vuk/main.h"
#include "screens/jaq.h"

namespace vuk::test {

namespace {

using crm::ExportChoice;

struct CrmExport : ScreenTest {
    // The defaults keep a task inside every default filter: due today, registered now, with valid
    // codes. more runs last and can therefore override any of them. The text repeats the status,
    // which lets the text column tell which tasks came out.
    Crm record(const QString& status, int category = 2, const std::function<void(Crm&)>& more = {}) {
        return add<Crm>([&](Crm& row) {
            row.status = status, row.kategoria = category, row.termin = ctx.today(), row.time_rej = ctx.now();
            row.przeznacz = "VUK", row.dotyczy = "1", row.priorytet = "3", row.jak_in = "1", row.jak_out = "1";
            row.poziom = "4", row.czas = 45, row.tresc = status;
            if (more) more(row);
        });
    }
    // export_crm returns the path without its extension, so ".xls" is added before reading. The
    // header row is there even when no task matches, so erasing the first row is valid for an
    // empty result too.
    std::vector<formats::Record> exported(const ExportChoice& choice, const db::Query<Crm>& listed) {
        const QString file = crm::export_crm(ctx, listed, choice);
        EXPECT_EQ(file, ctx.path("c:\\raporty\\dane_crm").shown());
        auto rows = formats::read_excel(ctx.path(file + ".xls")).at(0).rows;
        rows.erase(rows.begin());  // the column names
        return rows;
    }
    // A fresh choice each time, so a change made for one export does not reach the next.
    ExportChoice choice() const { return ExportChoice(ctx.today()); }
    std::vector<formats::Record> exported() { return exported(choice()); }
    std::vector<formats::Record> exported(const ExportChoice& choice) { return exported(choice, ctx.table<Crm>()); }
    QStringList column(const std::vector<formats::Record>& rows, int at) {
        QStringList values;
        for (const auto& row : rows) values << row.at(at).text();
        return values;
    }
};

}  // namespace

TEST_F(CrmExport, FollowsTheListsOrderUnlessToldNotTo) {
    record("NEW"), record("OLD"), record("AKT");
    const Crm later = record("NEW", 2, [&](Crm& row) { row.termin = ctx.today() + 3, row.tresc = "NEW later"; });
    const db::Query<Crm> new_tasks = crm::task_list(ctx, {.to_do = true});
    // The order of the to-do list carries its restriction along: OLD and AKT are left out, and the
    // later due date comes first.
    EXPECT_EQ(column(exported(choice(), new_tasks), 6), (QStringList{"NEW later", "NEW"}));
    ExportChoice unsorted = choice();
    unsorted.unsorted = true;
    // Without the list's order its restriction goes as well: all four tasks come out, in the order
    // they were stored.
    EXPECT_EQ(column(exported(unsorted, new_tasks), 6), (QStringList{"NEW", "OLD", "AKT", "NEW later"}));
    ExportChoice with_filter = choice();
    // Now the condition added to the list counts too and narrows the result to one record.
    with_filter.without_list_filter = false;
    EXPECT_EQ(column(exported(with_filter, new_tasks.where(db::Column::recno() == later.recno)), 6),
              QStringList{"NEW later"});

    ExportChoice none = choice();
    none.statuses.fill(false);
    const QString file = crm::export_crm(ctx, new_tasks, none);
    // Read directly and not through exported(), so the header is still there: with no status
    // chosen the file is written all the same, with the column names alone.
    EXPECT_EQ(formats::read_excel(ctx.path(file + ".xls")).at(0).rows.size(), 1U);
}

TEST_F(CrmExport, CodesOutsideTheirSetsCountAsTheirFallbacks) {
    const Crm blank_subject = record("NEW", 2, [](Crm& row) { row.dotyczy = "", row.tresc = "a\rb\rc\rd\re"; });
    const Crm complaint = record("NEW", 5, [](Crm& row) { row.jak_in = ""; });
    record("NEW", 2, [](Crm& row) { row.jak_in = ""; });  // not a complaint: never tested on its source
    record("OLD", 2, [](Crm& row) { row.poziom = "", row.jak_out = "9"; });
    record("NEW", 12);
    const auto rows = exported();
    ASSERT_EQ(rows.size(), 5U);
    // The blank subject is exported as 4, and the text keeps its first four lines, joined by
    // blanks; the fifth is dropped.
    EXPECT_EQ(rows[0][16].text() + rows[0][6].text(), "4a b c d");
    EXPECT_EQ(rows[1][14].text(), "4");
    // A blank source stays blank outside complaints, while the complaint before it gets 4.
    EXPECT_EQ(rows[2][14].text(), "");
    // Two columns read together: one falls back to 4, the other to 3.
    EXPECT_EQ(rows[3][15].text() + rows[3][25].text(), "43");
    // 45 / 60 = 0.75, shown with one decimal.
    EXPECT_EQ(rows[0][3].text(), "0.8");  // 45 minutes in hours
    // The fallbacks are for the file only; the stored rows must keep their blanks.
    EXPECT_EQ(fresh(blank_subject).dotyczy, "");
    EXPECT_EQ(fresh(complaint).jak_in, "");

    ExportChoice narrow = choice();
    // The arrays count from 0, so index 3 is code 4 and index 2 is code 3. Each switch removes one
    // task by its fallback, not by its stored blank, and the last removes category 12: 5 - 4 = 1.
    narrow.subjects[3] = false, narrow.sources[3] = false, narrow.ratings[2] = false, narrow.other_categories = false;
    EXPECT_EQ(exported(narrow).size(), 1U);  // only the complaint-free task with a stored source
}

TEST_F(CrmExport, DestinationsAndDates) {
    record("NEW", 2, [](Crm& row) { row.przeznacz = "ALL"; });
    record("NEW", 2, [](Crm& row) { row.przeznacz = "ONE", row.pracownik = 9; });
    record("NEW", 2, [](Crm& row) { row.przeznacz = "HOX"; });
    record("NEW", 2, [](Crm& row) { row.termin = Date(2100, 1, 1); });
    // The task due in 2100 lies outside the default dates; the other three pass whatever their
    // destination.
    EXPECT_EQ(exported().size(), 3U);
    ExportChoice named = choice();
    // With the general destinations off, neither the task for everyone nor the one for a single
    // employee comes out.
    named.all_destinations = false;
    EXPECT_EQ(column(exported(named), 7), QStringList{"HOX"});
    ExportChoice employee = choice();
    employee.one_employee = true, employee.employee = 9;
    EXPECT_EQ(column(exported(employee), 7), QStringList{"ONE"});
    ExportChoice yesterday = choice();
    // All tasks were registered now, so a range that ends yesterday holds none.
    yesterday.created_to = ctx.today() - 1;
    EXPECT_TRUE(exported(yesterday).empty());
}

TEST_F(CrmExport, ClientColumnsAreFilledOnlyForTheShowroom) {
    record("NEW", 2, [](Crm& row) { row.kontrahent = 5; });
    record("AKT", 2, [](Crm& row) { row.kontrahent = 5; });
    ExportChoice extra = choice();
    extra.with_client_data = true;
    auto rows = exported(extra);
    // The client columns are part of the sheet as soon as they are asked for, even where they stay
    // blank.
    ASSERT_EQ(rows[0].size(), 50U);
    EXPECT_EQ(rows[0][37].text(), "");

    // kart_cent 50 is the owner number on the vehicle card below; through it the showroom's client
    // is matched with a vehicle.
    insert(jaq::Odbiorcy([] {
        jaq::Odbiorcy client;
        client.kod = 5, client.nazwisko = "Lis", client.branza = "U 013", client.podmiot = "T", client.kart_cent = 50;
        return client;
    }()));
    add<Main>([](auto& card) { card.pozycja = 1, card.wlasciciel = 50, card.model = "Astra", card.wersja = "1.6"; });
    ctx.glob_sys = "JAQ";
    add<jaq::Crm>([](auto& row) { row.status = "NEW", row.kontrahent = 5, row.termin = Date(2026, 3, 16); });
    rows = exported(extra);
    ASSERT_EQ(rows.size(), 1U);  // the showroom's own table
    EXPECT_EQ(rows[0][37].text() + "|" + rows[0][44].text(), "Lis|TAK");
    EXPECT_EQ(rows[0][49].text(), "");  // our vehicle cards, out of the showroom's reach
    // With this flag the vehicle cards can be read, and the last column lists model and version,
    // closed by a semicolon.
    ctx.test_vuk = true;
    EXPECT_EQ(exported(extra).at(0)[49].text().trimmed(), "Astra 1.6;");
    // The column holds 50 characters, so the long industry name is cut.
    EXPECT_EQ(rows[0][46].text(), QString("Branża usługi - Organizacja imprez i public relations").left(50));
    // A known letter with an unknown number still gives the branch and an empty name; an unknown
    // letter gives nothing.
    EXPECT_EQ(crm::industry_text("H 000"), "Branża handel - ");
    EXPECT_EQ(crm::industry_text("X 001"), "");
}

TEST_F(CrmExport, TheWarehouseOffersItsOwnActiveCategories) {
    const auto categories = store().warehouse.table<hox::CrmKat>();
    // Each row has a number, a sub-category, a caption and the offered flag. Only 21 and 23 become
    // boxes: 21/3 is a sub-category, and 22 is marked "N".
    for (const auto& [number, sub, caption, offered] :
         std::vector<std::tuple<int, int, QString, QString>>{{21, 0, "Reklamacja części", "T"},
                                                             {21, 3, "zły indeks", "T"},
                                                             {22, 0, "Zamówienie", "N"},
                                                             {23, 0, "Dostawa", "T"}}) {
        hox::CrmKat row;
        row.kategoria = number, row.sub_kat = sub, row.opis = caption, row.akt = offered;
        insert(categories, row);
    }
    ctx.glob_sys = "HOX";
    const auto boxes = crm::export_categories(ctx);
    EXPECT_EQ(boxes[0].caption + "|" + boxes[1].caption + "|" + boxes[2].caption, "Reklamacja części|Dostawa|.....");
    // Places without a category get a dotted caption and are not offered.
    EXPECT_FALSE(boxes[2].offered());
    record("NEW", 23);
    record("NEW", 2);  // not among the warehouse's boxes
    ExportChoice only_boxes = choice();
    only_boxes.other_categories = false;
    EXPECT_EQ(column(exported(only_boxes), 10), QStringList{"23"});

    // Set to enter its tasks with the service's entry, the warehouse offers the service's categories too.
    for (const int own_entry : {0, 1}) {
        ctx.change_settings(&Settings::std_, [&](StdSettings& std_) { std_.std_crm_vuk = own_entry; });
        user.start([&] { screens::crm_exp(ctx, crm::task_list(ctx, {})); });
        EXPECT_EQ(user.text("ch_kat1"), own_entry ? op_kat(1) : "Reklamacja części");
        // The warehouse fills only two boxes of its own, so the third is usable only when the
        // service's categories are shown.
        EXPECT_EQ(user.usable("ch_kat3"), own_entry == 1);
        user.press("Esc");
    }
}

TEST_F(CrmExport, TheFormWritesTheFileAndSaysSoOnlyThen) {
    record("NEW");
    user.start([&] { screens::crm_exp(ctx, crm::task_list(ctx, {})); });
    EXPECT_FALSE(user.usable("pole_prac"));
    user.click("ch_prz_prac");
    EXPECT_TRUE(user.usable("pole_prac"));
    user.fill("pole_prac", "77");
    // An unknown employee number is marked in the name beside it; the field accepts it.
    EXPECT_EQ(user.text("lab_prac"), "???");
    user.click("ch_prz_prac");
    // Cleared again, the field, its picker and the name beside them are greyed, not taken away.
    EXPECT_TRUE(user.visible("lab_prac"));
    EXPECT_FALSE(user.usable("lab_prac"));
    EXPECT_EQ(user.text("lab_prac"), "???");
    user.photograph();
    user.click("bt_wyslij");
    EXPECT_EQ(user.message().text, "Plik " + ctx.path("c:\\raporty\\dane_crm").shown() + " został utworzony...");
    EXPECT_TRUE(ctx.path("c:\\raporty\\dane_crm.xls").exists());

    // A plain file takes the folder's name, so the folder cannot be created and the export has to
    // report it.
    ctx.path("c:\\zajete").write("a file where the folder should be");
    user.type("pole_folder", "c:\\zajete");
    user.click("bt_wyslij");
    EXPECT_EQ(user.message().text, "Nie mogę utworzyć pliku w podanej lokalizacji...");
    for (const char* switched_off : {"bt_r_kat", "bt_r_kli"}) {
        user.click(switched_off);
        EXPECT_EQ(user.message(), (Message{"Wciśnij ENTER ...", "OPCJA CHWILOWO NIEDOSTĘPNA !!!", 5s}));
    }
    // The reset does not clear everything: the statuses go off while the box for other categories
    // stays ticked.
    user.click("bt_zeruj");
    EXPECT_FALSE(user.checked("ch_st1"));
    EXPECT_TRUE(user.checked("ch_kat_inne"));

    // Clearing the boxes takes "wybrany pracownik" off but leaves its field and picker as the user left them.
    user.click("ch_prz_prac");
    user.click("bt_zeruj");
    EXPECT_FALSE(user.checked("ch_prz_prac"));
    EXPECT_TRUE(user.usable("pole_prac"));
    EXPECT_TRUE(user.usable("bt_prac"));
    // Two clicks, on and off: greying the field takes the user's own click on the box, which the
    // reset did not replace.
    user.click("ch_prz_prac");
    user.click("ch_prz_prac");
    EXPECT_FALSE(user.usable("pole_prac"));
}

TEST_F(CrmExport, AFullDiskIsToldAndLeavesNoFile) {
    TinyDisk disk;
    if (!disk) GTEST_SKIP() << "needs root to mount a small disk";
    // 3000 tasks with 200 characters each make at least 600,000 characters of text, so the file
    // cannot slip into a little space left over. One transaction stores them all.
    ctx.write([&](db::Tx& tx) {
        for (int i = 0; i < 3000; ++i) {
            Crm row;
            row.status = "NEW", row.kategoria = 2, row.termin = ctx.today(), row.time_rej = ctx.now();
            row.przeznacz = "VUK", row.tresc = QString(200, u'x');
            tx.insert(ctx.table<Crm>(), row);
        }
    });
    user.start([&] { screens::crm_exp(ctx, crm::task_list(ctx, {})); });
    user.type("pole_folder", disk.folder.path().native());
    // Filled only after the form is open and the folder is set, so the failure comes while the
    // file is being written.
    disk.fill();
    user.click("bt_wyslij");
    EXPECT_TRUE(user.message().text.startsWith("Nie mogę zapisać pliku"));
    // A file begun and not finished must not stay behind, where it could pass for a complete
    // export.
    EXPECT_FALSE((disk.folder.path() / "dane_crm.xls").exists());
    disk.empty();
    user.press("Esc");
}

}  // namespace vuk::test
