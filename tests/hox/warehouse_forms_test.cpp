/*
 * Drives the warehouse screens through a simulated user and calls a few of the hox rules directly.
 * A test fills the store's tables, hands user.start a lambda that opens one screen, and then works
 * the form by the names of its fields, buttons and grids. Results are read back from the form and,
 * where a screen saves, from the tables as well. Settings, glob_mag, glob_sys and the user's
 * folder sit in the shared ctx and are set before the screen that depends on them is opened.
 * Several tests use texts and numbers of full width to find cells and fields that cut them.
 */
#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>

#include "hox/rules/discount_groups.h"
#include "hox/rules/requests.h"
#include "hox/rules/substitute_register.h"
#include "kit/site/order_site.h"
#include "kit/site/screen_test.h"
#include "kit/ui/shown_whole.h"
#include "platform/formats/excel.h"
#include "platform/ui/grid_view.h"
#include "schema/hox/rab_gr.h"
#include "schema/hox/zamien.h"
#include "schema/mag/zmp_o.h"
#include "schema/vuk/odbiorcy.h"
#include "screens/hox.h"

namespace vuk::test {

using WarehouseForms = WithUser<OrderTest>;

// Three stores are built from one: the goods go into the first store, whose file is then copied,
// and the copies are changed so that each row of the grid shows a different case. The goods must
// be added before the copying, or the other stores would not know item 1.
TEST_F(WarehouseForms, ShowAnItemsStockInEveryStore) {
    add_goods({.index = 1, .book = 5, .available = 3});
    const Store first = store();
    for (int number : {5, 2}) {
        store_file(first.warehouse.folder, number).parent().make_folder();
        first.container.file().copy_to(store_file(first.warehouse.folder, number));
    }
    ctx.write([&](db::Tx& tx) {
        // Store 5 is a separate file by now, so its 7 pieces leave the first store's 5 untouched
        // and the grid can show both.
        const Store fifth = open_mag(ctx, first.warehouse, 5);
        tx.change(fifth.table<mag::Magazyn>().where(&mag::Magazyn::indeks, 1).require(),
                  [](mag::Magazyn& row) { row.stan = 7; });
        // What is still open is the ordered quantity less the delivered one: 6 - 4 = 2 and 4 - 0 =
        // 4, together the 6.000 expected in the row of store 5.
        for (const auto& [ordered, delivered] : {std::pair(6, 4), {4, 0}})
            tx.insert(fifth.table<mag::ZmpO>(), [&] {
                mag::ZmpO line;
                std::tie(line.indeks, line.ilosc, line.realizacja) =
                    std::tuple(1, Decimal(ordered), Decimal(delivered));
                return line;
            }());
        const Store second = open_mag(ctx, first.warehouse, 2);
        // Store 2 keeps its file but loses the item, which is a different case from a stock of
        // zero: its row stays in the grid and reads "nie występuje".
        tx.remove(second.table<mag::Magazyn>().where(&mag::Magazyn::indeks, 1).require());
    });
    ctx.change_settings(&Settings::hox, [](HoxSettings& link) {
        // Slot and store number are two things: slot 3 holds store 5. The new slots take hox_p
        // from slot 1, so they differ from it by number and name alone.
        for (const auto& [slot, number, name] : {std::tuple(2, 2, "Akcesoria"), std::tuple(3, 5, "Filia Piaseczno")}) {
            std::tie(link.hox_p[slot], link.hox_m[slot], link.hox_n[slot]) = std::tuple(link.hox_p[1], number, name);
        }
    });
    // Store 02 is the active one: each store is opened in turn, and then store 02 again.
    ctx.glob_mag = 2;
    user.start([&] { screens::pok_stany(ctx, 1); });
    EXPECT_EQ(user.text("pole_info"), "[1]   A1   " + part_name(1));
    EXPECT_EQ(user.column("Grid1", "Magazyn"), (QStringList{"1", "2", "5"}));
    EXPECT_EQ(user.column("Grid1", "Stan księg."), (QStringList{"5.000", "nie występuje", "7.000"}));
    // A store without the item leaves the available stock blank and does not show 0.
    EXPECT_EQ(user.cell("Grid1", 1, "Stan dysp."), "");
    EXPECT_EQ(user.cell("Grid1", 2, "Zamów. od odb."), "6.000");
    EXPECT_EQ(user.notices(),
              (QStringList{"Inicjowanie magazynu numer: 01, czekaj...", "Inicjowanie magazynu numer: 02, czekaj...",
                           "Inicjowanie magazynu numer: 05, czekaj...", "Inicjowanie magazynu numer: 2, czekaj..."}));
    EXPECT_EQ(user.messages(), QStringList());
    user.photograph();
    user.press("Esc");

    // An active store that is not there: the library says so, and the form asks for another.
    ctx.change_settings(&Settings::hox, [](HoxSettings& link) { link.hox_m[2] = 3; });
    // Slot 2 now names store 3, for which no file was made, while glob_mag is still 2. The message
    // speaks of store 3, so glob_mag picks the slot and the slot gives the number.
    user.start([&] { screens::pok_stany(ctx, 1); });
    // The library's message names the file without its last four characters, hence chopped(4). It
    // has to be read first, as the form's own message comes after it.
    EXPECT_EQ(user.message().text, "Brak " + store_file(first.warehouse.folder, 3).native().chopped(4));
    EXPECT_EQ(user.message(), (Message{"Wybierz ponownie aktywny magazyn...",
                                       "Nie zdołałem otworzyć aktywnego magazynu... HOX_03.DBC magazyn:  3"}));
    // The failure to open the active store does not empty the list: the three configured stores
    // are still there.
    EXPECT_EQ(user.rows("Grid1"), 3);
}

// The client has one line that is fully delivered and two that are open, and the two filter
// buttons must part the open ones by the stock of their items.
TEST_F(WarehouseForms, SortClientOrdersByWhetherTheStoreCanDeliver) {
    add_goods({.index = 1, .book = 4, .available = 3});
    add_goods({.index = 2, .book = 10, .available = 3});
    struct Ordered {
        int index;
        int ordered, delivered, reserved;
    };
    std::vector<mag::ZmpO> lines;
    // Item 1 has 6 - 1 = 5 pieces open against a book stock of 4, item 2 has 4 - 0 = 4 open
    // against 10. The available stock is 3 for both, so that figure alone could not tell them
    // apart.
    for (const Ordered& wanted : {Ordered{1, 5, 5, 0}, {1, 6, 1, 2}, {2, 4, 0, 1}}) {
        mag::ZmpO line;
        std::tie(line.kontrahent, line.indeks, line.data) = std::tuple(12, wanted.index, Date(2026, 3, 2));
        std::tie(line.ilosc, line.realizacja, line.rezerwacja) =
            std::tuple(Decimal(wanted.ordered), Decimal(wanted.delivered), Decimal(wanted.reserved));
        // The inserted rows are kept so that the first one can be read again after the form has
        // worked on it.
        lines.push_back(insert(store().table<mag::ZmpO>(), line));
    }
    user.start([&] { screens::zam_kl(ctx, store(), 12); });
    // The line with 5 of 5 delivered is left out of the grid, which leaves two of the three.
    EXPECT_EQ(user.rows("Grid1"), 2);
    // The test sets no status itself; the finished line carries "R" once the form has been opened.
    EXPECT_EQ(fresh(lines[0]).status, "R");
    // Each button replaces the filter of the other: after bt_3 the grid holds item 1 alone, not
    // both items.
    user.click("bt_2");
    EXPECT_EQ(user.column("Grid1", "Indeks"), QStringList{"2"});
    user.click("bt_3");
    EXPECT_EQ(user.column("Grid1", "Indeks"), QStringList{"1"});
    EXPECT_EQ(user.cell("Grid1", 0, "Realizacja"), "1.0");
    user.photograph();
}

TEST_F(WarehouseForms, AClientsHundredOpenLinesAreShownWhole) {
    // Index, stock and code are near the widest values the columns have to hold, so a column that
    // is too narrow shows up here.
    change(add_goods({.index = 99999999, .book = 9999999.9_d, .available = 9999999.9_d}),
           [](hox::Cennik& row) { row.kod_prod = "WHT005432AB-ZESTAW12"; });
    ctx.write([&](db::Tx& tx) {
        for (int line = 0; line < 100; ++line) {
            mag::ZmpO row;
            std::tie(row.kontrahent, row.indeks, row.data) = std::tuple(999999, 99999999, Date(2025, 12, 31));
            std::tie(row.ilosc, row.rezerwacja, row.realizacja) = std::tuple(9999999.9_d, 9999999.9_d, 1234567.8_d);
            tx.insert(store().table<mag::ZmpO>(), row);
        }
    });
    user.start([&] { screens::zam_kl(ctx, store(), 999999); });
    // An ASSERT, because the checks below read row 99, which exists only if all hundred lines were
    // loaded.
    ASSERT_EQ(user.rows("Grid1"), 100);
    EXPECT_EQ(user.cell("Grid1", 99, "Kod prod"), "WHT005432AB-ZESTAW12");
    const auto& grid = user.find<ui::GridView>("Grid1");
    // A cell whose text does not fit offers it as a tooltip, so an empty tooltip means that the
    // cell is whole. The lines are alike, which makes the last row enough.
    for (int column = 0; column < grid.column_count(); ++column)
        EXPECT_EQ(grid.cell_tooltip(99, column), "") << grid.captions()[column].toStdString() << " is cut";
}

// A typed code takes the name and supplier of the price list's code whose first 18 characters it gives, blanks
// included: a shorter code is no beginning of a longer one, and a longer code is compared by its first 18 characters.
TEST_F(WarehouseForms, TheDetailsShowTheItemOfACodesFirstEighteenCharactersAndThePairsOwnKind) {
    // The name is made from the code, so the name shown on the form tells which item was matched.
    const auto item = [&](int index, const QString& code, int supplier) {
        change(add_goods({.index = index}), [&](hox::Cennik& row) {
            std::tie(row.kod_prod, row.nazwa, row.dostawca) = std::tuple(code, "NAZWA " + code, supplier);
        });
    };
    item(1, "B700", 123);
    item(2, "WDB906633112345678", 45);
    user.start([&] { screens::zamien(ctx, store(), 0, ""); });
    user.type("pole_kod_z", "B7");
    EXPECT_EQ(std::tuple(user.text("pole_naz_z"), user.text("pole_dost")), std::tuple("", ""));
    user.type("pole_kod", "B7");
    EXPECT_EQ(user.text("pole_naz"), "");
    user.fill("pole_kod", "B700");
    EXPECT_EQ(user.text("pole_naz"), "NAZWA B700");
    // The 19 characters typed here end in X; the first 18 are exactly the code of item 2, so its
    // name and supplier 45 appear.
    user.fill("pole_kod_z", "WDB906633112345678X");
    EXPECT_EQ(std::tuple(user.text("pole_naz_z"), user.text("pole_dost")),
              std::tuple("NAZWA WDB906633112345678", "45"));

    // A pair shows its own kind, also none, as a sheet's import leaves it.
    add<hox::Zamien>([](auto& row) { std::tie(row.kod_prod, row.kod_prod_z) = std::tuple("B700", "C1"); });
    // The search is typed in small letters and still finds B700. The pair was added while the form
    // was open, so it must be read from the table at this point.
    user.type("pole_seek1", "b700");
    EXPECT_EQ(std::tuple(user.text("pole_kod_z"), user.text("pole_kz2")), std::tuple("C1", ""));
}

// Follows one pair through its life in the register: added, refused as a duplicate, deleted in one
// direction, and at last chosen. The steps build on each other's rows, so their order matters.
TEST_F(WarehouseForms, TheRegisterAddsPairsBothWaysAndDeletesOne) {
    add_goods({.index = 1});
    add_goods({.index = 2});
    std::optional<QString> chosen;
    // The screen returns its choice only when the form ends, so chosen stays empty through the
    // steps below and is checked last.
    user.start([&] { chosen = screens::zamien(ctx, store(), 1, ""); });
    EXPECT_EQ(user.text("pole_kod"), "A1");
    EXPECT_FALSE(user.visible("bt_imp"));
    user.type("pole_kod_z", "A2");
    EXPECT_EQ(user.text("pole_naz_z"), part_name(2));
    // This click leaves pole_kz2 at 2, and the one click on bt_add then stores two rows, A1>A2 and
    // A2>A1. A cleared form stands at 1.
    user.click("bt_kz2");
    user.type("pole_kz1", "OE-1");
    user.type("pole_dost", "2");
    user.type("pole_cena", "38");  // whole złoty
    user.click("bt_add");
    // Reads the table anew at each call, so it shows what was saved and not what the grid
    // displays.
    const auto pairs = [&] {
        QStringList all;
        for (const auto& pair : store().table<hox::Zamien>().order_by(hox::Zamien::by::zamien1).all())
            all << pair.kod_prod + ">" + pair.kod_prod_z;
        return all;
    };
    EXPECT_EQ(pairs(), (QStringList{"A1>A2", "A2>A1"}));
    user.click("bt_add");
    EXPECT_EQ(user.message().text, "Taki zamiennik był już zarejestrowany...");
    // The refused pair stays in the fields, so the user can correct it without typing it again.
    EXPECT_EQ(std::tuple(user.text("pole_kod_z"), user.text("pole_kz2")), std::tuple("A2", "2")) << "kept as typed";
    user.photograph();

    user.type("pole_seek1", "a2");
    EXPECT_EQ(user.current("Grid1", "Oznaczenie"), "A2");
    // The search has made A2>A1 the current row, and the deletion takes that direction only: A1>A2
    // remains.
    user.click("bt_del");
    user.answer(true);
    EXPECT_EQ(pairs(), QStringList{"A1>A2"});

    // Back from another window the register stands again on the opening part's pairs, with the substitute cleared.
    add<hox::Zamien>([](auto& row) { std::tie(row.kod_prod, row.kod_prod_z) = std::tuple("A0", "A9"); });
    user.type("pole_seek1", "a0");
    EXPECT_EQ(user.text("pole_kod_z"), "A9");
    // The details open as a window of their own, and Esc there leads back to the register, which
    // then gives up the searched A0 for the opening part A1.
    user.click("bt_det");
    EXPECT_EQ(user.window(), "zamien_pok");
    user.press("Esc");
    EXPECT_EQ(user.current("Grid1", "Oznaczenie"), "A1");
    EXPECT_EQ(user.text("pole_kod").trimmed(), "A1");
    EXPECT_EQ(user.text("pole_kod_z"), "");
    EXPECT_EQ(user.text("pole_kz2"), "1");

    user.type("pole_seek1", "x");
    user.double_click_row("Grid1", 1);
    // The caller receives the substitute's code of the clicked pair A1>A2, not the code it stands
    // for.
    EXPECT_EQ(chosen, "A2");
}

TEST_F(WarehouseForms, TheMakersListUpdatesTheRegister) {
    // Blanks and a leading A are dropped, which turns "A 12 3X" into "123X"; a code with another
    // first letter is left as it is.
    EXPECT_EQ(hox::maker_code("A 12 3X"), "123X");
    EXPECT_EQ(hox::maker_code("B456Y"), "B456Y");
    // The tag has to match as a whole: PTNNEW comes first in the text and begins with PTN, yet its
    // B1 must not be taken.
    EXPECT_EQ(hox::tag_value("<PTNNEW>B1</PTNNEW><PTN>A2</PTN>", "PTN"), "A2");

    add_goods({.index = 9});  // its part number is A9
    add<hox::Zamien>([](auto& row) { std::tie(row.kod_prod, row.kod_prod_z) = std::tuple("111", "222"); });
    // A folder of a long name, with blanks and Polish letters, is shown whole.
    const Path folder = (site.scratch() / "Listy zamienności od importera - Łódź, dział części 2026").make_folder();
    (folder / "lista.xml")
        .write(
            "<list>\n"
            "<set><PTN>A111</PTN><PTNNEW>A222</PTNNEW><PSSINFOTYPE>A</PSSINFOTYPE><ACTION>D</ACTION></set>\n"
            "<SET><PTN>XA9</PTN><PTNNEW>B77</PTNNEW><PSSINFOTYPE>AV</PSSINFOTYPE><ACTION>N</ACTION></SET>\n"
            "<SET><PTN>Q5</PTN><PTNNEW>A6</PTNNEW><PSSINFOTYPE>A</PSSINFOTYPE><ACTION>N</ACTION></SET>\n"
            "<SET><PTN></PTN><PTNNEW>A6</PTNNEW></SET>\n"
            "</list>\n");
    ctx.glob_sys = "HOX";
    user.start([&] { screens::zam_imp(ctx, store().warehouse); });
    user.click("bt_folder");
    // A folder that does not exist is refused with a message, and the field then accepts another
    // path without a further click to open it.
    user.type("pole_folder", (folder / "brak").native());
    user.click("bt_folder");
    EXPECT_EQ(user.message().text, "Podany przez Ciebie folder nie istnieje...");
    user.type("pole_folder", folder.native());
    user.click("bt_folder");
    EXPECT_EQ(user.text("pole_plik"), "lista.xml");
    user.photograph();
    const auto& shown = user.find<QLineEdit>("pole_folder");
    // Compares the drawn width of the text with the inside of the field, as text() would return
    // the whole path even if the screen showed only part of it.
    EXPECT_LE(shown.fontMetrics().horizontalAdvance(shown.text()), shown.contentsRect().width() - 4);
    user.click("bt_imp");
    EXPECT_EQ(user.message().title, "Aktualizacji: 4");
    std::erase_if(pauses, [](auto pause) { return pause <= 300ms; });  // the store's own, as it is opened
    EXPECT_EQ(pauses, (std::vector<std::chrono::milliseconds>{500ms, 500ms})) << "before reading and before updating";
    QStringList all;
    for (const auto& pair : store().table<hox::Zamien>().order_by(hox::Zamien::by::zamien1).all())
        all << pair.kod_prod + ">" + pair.kod_prod_z;
    // The first set, in small tags and with action D, removes 111>222. XA9 is stored as A9 and in
    // one direction, while Q5 and A6, stored as 6, give a pair each way. The set with an empty PTN
    // adds nothing.
    EXPECT_EQ(all, (QStringList{"6>Q5", "A9>B77", "Q5>6"}));
    // The import also writes the new code into the price list item whose part number is A9.
    EXPECT_EQ(store().table<hox::Cennik>().where(&hox::Cennik::indeks, 9).require().zamiennik, "B77");
}

// A spreadsheet goes through the same screen as the XML list, but its pairs are added in one
// direction and a pair that is already registered is passed over.
TEST_F(WarehouseForms, ASheetOfPairsAddsTheMissingPairsOnly) {
    using formats::Column;
    add<hox::Zamien>([](auto& row) { std::tie(row.kod_prod, row.kod_prod_z) = std::tuple("A1", "B2"); });
    const Path folder = site.scratch();
    formats::write_excel(folder / "pary zamienników.xls",
                         {{Column::text("kod", 20), Column::text("zamiennik", 20)}, {{"A1", "B2"}, {"C3", "Żółć-01"}}});
    ctx.glob_sys = "HOX";
    user.start([&] { screens::zam_imp(ctx, store().warehouse); });
    user.click("bt_folder");
    user.type("pole_folder", folder.native());
    user.click("bt_folder");
    user.click("bt_imp");
    EXPECT_EQ(user.message().title, "Aktualizacji: 2") << "the heading row and C3, not the registered A1";
    std::erase_if(pauses, [](auto pause) { return pause <= 300ms; });  // the store's own, as it is opened
    EXPECT_EQ(pauses, std::vector<std::chrono::milliseconds>{500ms});
    // The Polish letters of the code must survive both the writing and the reading of the sheet.
    EXPECT_EQ(store().table<hox::Zamien>().where(&hox::Zamien::kod_prod, "C3").require().kod_prod_z, "Żółć-01");
}

TEST_F(WarehouseForms, ASheetOfPairsSkipsItsEmptyRows) {
    using formats::Column;
    const Path file = site.scratch() / "pary.xls";
    formats::write_excel(file, {{Column::text("kod", 20), Column::text("zamiennik", 20)},
                                {{"A1", "b2"}, {"", ""}, {"", "C3"}, {"", ""}, {"D4", ""}}});
    QStringList read;
    for (const hox::SubstitutionRecord& record : hox::read_substitution_sheet(file))
        read << record.ptn + ">" + record.ptnnew;
    // Only rows with both cells empty are dropped; a row with one code is kept, with the other
    // side blank. The heading comes through as an ordinary record, and "b2" keeps its small
    // letter.
    EXPECT_EQ(read, (QStringList{"kod>zamiennik", "A1>b2", ">C3", "D4>"}));
}

TEST_F(WarehouseForms, DiscountGroupsLoseTheirDuplicatesAndTravelThroughASpreadsheet) {
    const Warehouse warehouse = store().warehouse;
    add<Odbiorcy>([](Odbiorcy& client) { std::tie(client.kod, client.nazwa) = std::tuple(12, "Auto-Kom"); });
    // Group 3 is stored three times and must be listed once when the form opens. It also has the
    // long texts and stands in row 0, the row whose tooltips are checked.
    for (int group : {3, 3, 3, 5}) {
        insert(warehouse.table<hox::RabGr>(), [&] {
            hox::RabGr row;
            std::tie(row.kontrahent, row.indeks, row.grupa_2) = std::tuple(12, group, 2.5_d);
            std::tie(row.oznaczenie, row.nazwa, row.grupa_1, row.marza_1) =
                group == 3 ? std::tuple("FILTRY-OLEJU-POWIETR", "Filtry oleju, powietrza, paliwa i kabinowe XL-PLUS",
                                        5_d, 25_d)
                           : std::tuple("HAMULCE", "Klocki i tarcze hamulcowe", 3_d, 30_d);
            return row;
        }());
    }
    // The client's number becomes part of the file name only when the flag is true; neither name
    // has an extension.
    EXPECT_EQ(hox::groups_file(Path("/x"), true, 12).name(), "grupy_rabatowe_12");
    EXPECT_EQ(hox::groups_file(Path("/x"), false, 12).name(), "grupy_rabatowe");
    ctx.user.has_folder = site.scratch().native();
    set_rights("A");
    user.start([&] { screens::gr_rab(ctx, warehouse, "R", 12); });
    EXPECT_EQ(user.column("Grid1", "Grupa"), (QStringList{"3", "5"}));
    EXPECT_EQ(user.title(), "Grupy rabatowe - klient [12]  -  Auto-Kom");
    // With the rights set to "A" before the form is opened, deleting is not offered.
    EXPECT_FALSE(user.usable("bt_del"));
    const auto& grid = user.find<ui::GridView>("Grid1");
    for (int column = 0; column < grid.column_count(); ++column)
        EXPECT_EQ(grid.cell_tooltip(0, column), "") << grid.captions()[column].toStdString() << " is cut";
    user.click("bt_exp");
    EXPECT_EQ(user.message().title, "Gotowe...");
    EXPECT_TRUE((site.scratch() / "grupy_rabatowe_12.xls").is_file());

    // The change is made after the export on purpose: the file still holds 2.5, so the import has
    // to bring 7.500 back to 2.500. The number is typed with a decimal comma.
    user.type("pole_g2", "7,5");
    user.click("bt_save");
    EXPECT_EQ(user.cell("Grid1", 0, "Grupa 2"), "7.500");
    user.click("bt_imp");
    EXPECT_TRUE(user.message().text.endsWith("grupy_rabatowe_12 został zaimportowany..."));
    EXPECT_EQ(user.cell("Grid1", 0, "Grupa 2"), "2.500");
    user.click("bt_add");
    user.type("pole_ind", "8");
    user.type("pole_ozn", "OLEJE");
    user.type("pole_naz", "Oleje silnikowe i przekładniowe");
    user.type("pole_g1", "4");
    user.click("bt_save");
    EXPECT_EQ(user.column("Grid1", "Grupa"), (QStringList{"3", "5", "8"}));
    user.photograph();
}

// An obvious fault kept out: an empty row read as group 0 would set that group's discounts to nothing.
TEST_F(WarehouseForms, AnEmptyRowOfTheGroupsSpreadsheetChangesNoGroup) {
    using formats::Column;
    const Path file = hox::groups_file(site.scratch(), true, 12);
    // The sheet is saved with ".xls" added to the path, while import_groups is given the path
    // without it, as groups_file returns it.
    formats::write_excel(Path(file.native() + ".xls"),
                         {{Column::text("grupa", 3), Column::text("grupa_1", 6)}, {{"3", "4"}, {"", ""}, {"5", "6"}}});
    hox::import_groups(ctx, store().warehouse, 12, file);
    QStringList groups;
    for (const hox::RabGr& row : hox::client_groups(store().warehouse, 12))
        groups << str(row.indeks) + ":" + row.grupa_1.text();
    // The test registers no groups beforehand, so both come from the sheet; an empty row taken as
    // a group would appear as a third entry.
    EXPECT_EQ(groups, (QStringList{"3:4", "5:6"}));
}

// The warehouse program's shared forms end by their own buttons and Esc only; its import stays on top.
TEST_F(WarehouseForms, TheSharedFormsHaveNoCloseBox) {
    add_goods({.index = 1});
    const Store shown = store();
    ctx.glob_sys = "HOX";
    hox::requisitions_folder(ctx).make_folder();
    // The lambdas hold shown by reference and run later, inside the loop, so the store has to
    // outlive the list.
    const std::pair<QString, std::function<void()>> forms[] = {
        {"pok_stany", [this] { screens::pok_stany(ctx, 1); }},
        {"gr_rab", [&] { screens::gr_rab(ctx, shown.warehouse, "R", 0); }},
        {"zamien_pok", [&] { screens::zamien_pok(ctx, shown, 1, "A1"); }},
        {"zamien", [&] { screens::zamien(ctx, shown, 1, "A1"); }},
        {"zam_czm", [this] { screens::zam_czm(ctx); }},
    };
    for (const auto& [name, open] : forms) {
        user.start(open);
        // Stops the test if another window is in front, since the two checks below would then
        // describe the wrong form.
        ASSERT_EQ(user.window(), name);
        EXPECT_FALSE(user.has_close_box()) << name.toStdString();
        EXPECT_FALSE(user.stays_on_top()) << name.toStdString();
        user.close();
    }
    user.start([&] { screens::zam_imp(ctx, shown.warehouse); });
    EXPECT_TRUE(user.stays_on_top());
}

// Every column of a pair at a large site's widths is on the screen: the codes whole and the price beside them; a
// name that its column cannot hold is read whole in the details.
TEST_F(WarehouseForms, TheRegisterShowsAFullWidthPairWhole) {
    const QString name = "ZESTAW NAPRAWCZY ŁOŻYSKA WAŁKA ŚRODKOWEGO WZMOCNI";
    // Each code has 20 characters and the two differ in the last one alone, so a cell that loses a
    // single character would make them look the same.
    for (int index : {1, 2})
        change(add_goods({.index = index}), [&](hox::Cennik& item) {
            item.kod_prod = "WDB9066331S12345678" + QString::number(index);
            item.nazwa = name;
        });
    add<hox::Zamien>([&](hox::Zamien& row) {
        std::tie(row.indeks, row.kod_prod, row.indeks_z, row.kod_prod_z) =
            std::tuple(1, "WDB9066331S123456781", 2, "WDB9066331S123456782");
        std::tie(row.nazwa_z, row.dostawca, row.cenaz) = std::tuple(name, 999999, Decimal(999999));
        std::tie(row.kod_zam1, row.kod_zam2, row.kod_zam3) = std::tuple("WWWWWWWWWW", "2", "WWWWWWWWWW");
    });
    user.start([&] { screens::zamien(ctx, store(), 1, ""); });
    const auto& grid = user.find<ui::GridView>("Grid1");
    // Two names at their full width and nine other columns need more than the screen's width: the list scrolls
    // sideways, and every cell shows whole, as does the substitution code in the details at its ten widest capitals.
    EXPECT_EQ(cut_texts(user, "Grid1", {"pole_kz1"}), QStringList());
    // A maximum above 0 shows that the columns really reach beyond the view and were not squeezed
    // to fit it.
    EXPECT_GT(grid.horizontalScrollBar()->maximum(), 0);
    for (const char* field : {"pole_naz", "pole_naz_z"}) {
        const auto& shown = user.find<QLineEdit>(field);
        EXPECT_LE(shown.fontMetrics().horizontalAdvance(shown.text()), shown.contentsRect().width() - 4) << field;
    }
    user.photograph("full-width");
}

// The folder of the export, at the depth a user's folder reaches, is read whole beside "eksportuj".
TEST_F(WarehouseForms, TheGroupsShowALongExportFolderWhole) {
    // The folder is only named here and not created; the form has to show the path all the same.
    ctx.user.has_folder =
        (site.scratch() / "Dokumenty_uzytkownika_serwisu" / "Eksporty_do_arkuszy_kalkulacyjnych" / "2026").native();
    user.start([&] { screens::gr_rab(ctx, store().warehouse, "R", 0); });
    EXPECT_EQ(user.text("pole_folder"), ctx.user.has_folder);
    expect_whole(user.front_form());
    user.close();
}

// An item at its fields' full widths, with a large site's stock in a store named at its full width, is shown whole
// in the stock of every store and among the substitutes.
TEST_F(WarehouseForms, TheStockAndTheSubstitutesShowAFullWidthItemWhole) {
    const QString name = "ZESTAW NAPRAWCZY ŁOŻYSKA WAŁKA ŚRODKOWEGO WZMOCNI";
    for (int index : {1, 2}) {
        change(add_goods({.index = index, .book = 99999999.999_d, .available = 99999999.999_d, .retail = 9999999.99_d}),
               [&](hox::Cennik& item) {
                   item.kod_prod = "WDB9066331S12345678" + QString::number(index);
                   item.nazwa = name;
               });
    }
    // The pair gives zamien_pok a row to show; pok_stany takes its row from the goods above.
    add<hox::Zamien>([&](hox::Zamien& row) {
        std::tie(row.indeks, row.kod_prod, row.indeks_z, row.kod_prod_z) =
            std::tuple(1, "WDB9066331S123456781", 2, "WDB9066331S123456782");
        std::tie(row.nazwa_z, row.dostawca) = std::tuple(name, 999999);
    });
    ctx.change_settings(&Settings::hox, [](HoxSettings& link) { link.hox_n[1] = "FILIA PIASECZNO1"; });
    const std::vector<std::pair<QString, ui::Action>> forms{
        {"pok_stany", [this] { screens::pok_stany(ctx, 1); }},
        {"zamien_pok", [this] { screens::zamien_pok(ctx, store(), 1, "WDB9066331S123456781"); }},
    };
    for (const auto& [form, open] : forms) {
        user.start(open);
        ASSERT_EQ(user.window(), form);
        // Without a row there would be no cells to cut, and the check on the next line would pass
        // without testing anything.
        EXPECT_GT(user.rows("Grid1"), 0) << form;
        EXPECT_EQ(cut_texts(user.front_form()), QStringList()) << form;
        user.photograph("full-width");
        user.close();
    }
}

// A maker's file of a long name is read whole in the list of the folder's files and in the chosen file's field.
// A file of a long name in capitals, in a folder several levels deep on a server share, shows whole.
TEST_F(WarehouseForms, TheImportShowsALongFileNameWhole) {
    const Path folder = (site.scratch() / "SERWER-GLOWNY" / "Udostepnione" / "Dzial czesci zamiennych Poznan" /
                         "Listy zamiennosci od importera 2026")
                            .make_folder();
    const QString name =
        "LISTA_ZAMIENNOSCI_MERCEDES-BENZ_POLSKA_DZIAL_CZESCI_ZAMIENNYCH_WSZYSTKIE_MARKI_2026-12-31.XML";
    (folder / name).write("<list>\n</list>\n");
    ctx.glob_sys = "HOX";
    user.start([&] { screens::zam_imp(ctx, store().warehouse); });
    user.click("bt_folder");
    user.type("pole_folder", folder.native());
    user.click("bt_folder");
    // Checks that the field holds the complete name; the next line checks that the form also has
    // room to show it.
    EXPECT_EQ(user.text("pole_plik"), name);
    EXPECT_EQ(cut_texts(user.front_form()), QStringList());
    user.photograph("full-width");
}

}  // namespace vuk::test
