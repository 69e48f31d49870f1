/*
 * Drives the parts card of an order as a user would and checks what is left in the database, in
 * the messages and on paper. The fixture gives each test order 4567 with a sub-order 4568; a test
 * adds its reserved lines, opens the card, marks lines in Grid1, picks a target in Grid2 and
 * confirms the move. Unissued lines just change their order, while issued ones also need a pair of
 * store documents, one taking the parts back and one issuing them anew. Lines are added before the
 * card is opened, and rows are read again with fresh() after a move. Other tests cover the
 * transfer file, the prints and the form of RW categories.
 */
#include "hox/rules/collective_rw.h"
#include "hox/rules/parts_move.h"
#include "kit/site/order_site.h"
#include "kit/site/rows.h"
#include "kit/site/screen_test.h"
#include "kit/ui/shown_whole.h"
#include "platform/base/code_page.h"
#include "platform/ui/grid_view.h"
#include "schema/hox/zof_dek.h"
#include "schema/mag/obroty.h"
#include "schema/mag/rejestr.h"
#include "schema/vuk/lista_rw.h"
#include "schema/vuk/main.h"
#include "schema/vuk/odbiorcy.h"
#include "schema/vuk/rez_hist.h"
#include "schema/vuk/zmiany.h"
#include "screens/hox.h"

namespace vuk::test {

// The site of the tests: order 4567 of vehicle 123, its sub-order 4568 of type G for client 501,
// and goods 1 to 3 in the store. A test that needs other amounts or rights changes them before it
// opens the card.
class PartsCardTest : public WithUser<OrderTest> {
public:
    PartsCardTest() {
        add_vehicle(*this, 123, "Skoda", "Octavia", "PO 1234", "TMBJJ7NE1K0123456");
        order = change(order, [](Zlecenia& row) { row.data = Date(2026, 3, 16); });
        sub_order = add_order(4568);
        sub_order = change(sub_order, [](Zlecenia& row) {
            // This link to 4567 is what lists the sub-order in Grid2. An open order without it,
            // such as 900 in a later test, is not listed and has to be typed.
            row.zlec_main = 4567;
            row.typ_zlec = "G";
            row.data = Date(2026, 3, 16);
            row.nabywca = 501;
        });
        add<Odbiorcy>([](Odbiorcy& client) {
            std::tie(client.kod, client.nazwa, client.nazwa_1) = std::tuple(501, "AUTO-KOM", "Auto-Kom Sp. z o.o.");
        });
        for (int index : {1, 2, 3}) add_goods({.index = index, .book = 10, .available = 8});
    }

    // The order is read again on each opening, so the card sees what the test or an earlier move
    // has changed. The client and the person are plain texts in its heading.
    void open_card() {
        user.start([&] { screens::kart_mat(ctx, fresh(order), "[501]  Auto-Kom Sp. z o.o.", "2  Zielińska Ewa"); });
    }

    Zlecenia sub_order;
};

// Goes through a whole move with three kinds of line: one reserved, one issued and one issued in
// part. The first two can be marked and move; the third stays.
TEST_F(PartsCardTest, MovesIssuedLinesWithAnRwkAndAnRw) {
    const Rezerw unissued = add_part(1, 2, [](Rezerw& line) { line.rezerwacja = 2; });
    const Rezerw issued = add_part(2, 3, [](Rezerw& line) {
        // The line is issued in full, since 2 and 1 make up its quantity of 3. The three prices
        // differ so that the sums below show which of them is used.
        std::tie(line.gotowe, line.realizacja) = std::tuple(2_d, 1_d);
        std::tie(line.cenaz, line.cenar, line.cenas) = std::tuple(10_d, 15_d, 20_d);
    });
    // Of the 4 pieces one is still reserved and one is ready, so the line is neither unissued nor
    // fully issued. The double click leaves it unmarked.
    const Rezerw partly =
        add_part(3, 4, [](Rezerw& line) { std::tie(line.rezerwacja, line.gotowe) = std::tuple(1_d, 1_d); });
    // The order starts with the value of its issued line, 3 x 10 = 30, which the move has to take
    // off again.
    order = change(order, [](Zlecenia& row) { row.suma_rw = 30; });
    open_card();
    EXPECT_EQ(user.title(), "KARTA MATERIAŁOWA - ZLECENIE NR: 4567");
    for (int row : {0, 1, 2}) user.double_click_row("Grid1", row);
    EXPECT_EQ(user.column("Grid1", "Stat."), (QStringList{"X", "X", ""}));
    // Two marked lines with 2 + 3 = 5 pieces.
    EXPECT_EQ(user.text("lab_poz_marked"), "2 / 5.000");
    // The value is that of the 3 issued pieces at cenaz, 3 x 10 = 30; cenar would give 45 and
    // cenas 60.
    EXPECT_EQ(user.text("lab_z_marked"), "30.00");
    EXPECT_EQ(user.column("Grid2", "Zlecenie"), QStringList{"(4568)"});
    // Marked lines are not enough: the button stays off until a target order is chosen.
    EXPECT_FALSE(user.usable("bt_move"));
    user.click_row("Grid2", 0);
    // The category follows the type of the target: G gives 1003 here, and S gives 1001 in a later
    // test.
    EXPECT_EQ(user.text("pole_kat"), "1003");
    user.photograph();
    user.click("bt_move");
    EXPECT_EQ(user.answer(true).text,
              "Czy rzeczywiście chcesz przenieść zaznaczone pozycje ze zlecenia nr: 4567 na zlecenie nr: 4568?");
    EXPECT_FALSE(user.is_open("kart_mat"));
    EXPECT_THAT(user.notices(), testing::IsSupersetOf({"Inicjowanie systemu HOX, czekaj...",
                                                       "Inicjowanie magazynu numer: 1, czekaj..."}));

    EXPECT_EQ(fresh(unissued).zlecenie, 4568);
    EXPECT_EQ(fresh(issued).zlecenie, 4568);
    const Rezerw moved = fresh(issued);
    // The amounts move with the line as they were; only the order it belongs to is another.
    EXPECT_EQ(std::tie(moved.gotowe, moved.realizacja), std::tuple(2_d, 1_d));
    EXPECT_EQ(fresh(partly).zlecenie, 4567);
    const auto log = ctx.table<Zmiany>().order_by(Zmiany::by::zmiany2).all();
    ASSERT_EQ(log.size(), 2u);
    // The unissued line is logged first, with N for no document, and the issued one second, with
    // T. Both entries bear the same time, that of the move as a whole.
    EXPECT_EQ(std::tie(log[0].rw, log[1].rw), std::tuple("N", "T"));
    EXPECT_EQ(log[0].time_rej, log[1].time_rej);

    const auto headers = store().table<mag::Rejestr>().order_by(mag::Rejestr::by::rejestr1).all();
    ASSERT_EQ(headers.size(), 2u);
    // The first document takes the parts back from order 4567 and so has a negative value. The
    // second issues them to 4568 at the same value, with the chosen category 1003 as its
    // kontrahent.
    EXPECT_EQ(std::tie(headers[0].rodzaj, headers[0].status, headers[0].wart_z), std::tuple("RW", "S", -30_d));
    EXPECT_EQ(std::tie(headers[1].status, headers[1].wart_z, headers[1].kontrahent), std::tuple("", 30_d, 1003));
    // The text is made of the vehicle's and the order's numbers padded to six digits, and each
    // document names its own order.
    EXPECT_EQ(headers[0].dokument_k, "000123/VUK/004567 P1");
    EXPECT_EQ(headers[1].dokument_k, "000123/VUK/004568 G1");
    // The movements are valued at cost: cenar holds cenaz, 10, and not the line's 15. The quantity
    // is 3 in both, apart from its sign.
    for (const auto& movement : store().table<mag::Obroty>().all()) {
        EXPECT_EQ(movement.stan, -999);
        EXPECT_EQ(movement.cenar, movement.cenaz);
        EXPECT_EQ(movement.ilosc.abs(), 3);
    }
    // Taking back 3 pieces and issuing 3 again leaves the stock at its 10.
    EXPECT_EQ(stock_of(2).stan, 10);
    // The issued value goes over whole: 30 - 30 = 0 on the order, 0 + 30 = 30 on the sub-order.
    EXPECT_EQ(fresh(order).suma_rw, 0);
    EXPECT_EQ(fresh(sub_order).suma_rw, 30);
    EXPECT_EQ(ctx.table<ListaRw>().count(), 2);
    const auto history = ctx.table<RezHist>().all();
    ASSERT_EQ(history.size(), 2u);
    // The two history entries cancel each other, as the parts leave one order and join the other.
    EXPECT_EQ(history[0].ilosc + history[1].ilosc, 0);
    EXPECT_EQ(prints.last().layout, "rw_drk");
    EXPECT_TRUE(prints.last().text.contains("Kategoria RW [1003] - Serwis - zlecenia gwarancyjne (G)"));

    // The order that took the parts lists its document with them.
    EXPECT_TRUE(hox::print_collective_rw(ctx, fresh(sub_order), hox::collective_rw(ctx, 123, 4568)));
    EXPECT_EQ(prints.last().layout, "rw_zb");
    EXPECT_TRUE(prints.last().text.contains("A2 " + part_name(2))) << prints.last().text;
    EXPECT_TRUE(prints.last().text.contains("Razem 30.00"));
}

// Without an issued line no store document is made, so ListaRw stays empty. The right S also
// closes the field for typing an order, which leaves Grid2 as the way to pick the target.
TEST_F(PartsCardTest, MovesUnissuedLinesWithoutDocuments) {
    const Rezerw line = add_part(1, 2, [](Rezerw& row) { row.rezerwacja = 2; });
    set_rights("S");
    open_card();
    EXPECT_FALSE(user.usable("pole_newz"));
    user.click_row("Grid1", 0);
    user.press("Return");  // marks the line as a double click does
    user.double_click_row("Grid2", 0);
    EXPECT_EQ(user.column("Grid1", "Stat."), QStringList{"X"});
    user.click("bt_move");
    user.answer(true);
    EXPECT_EQ(user.message().title, "Gotowe...");
    EXPECT_EQ(fresh(line).zlecenie, 4568);
    EXPECT_EQ(ctx.table<ListaRw>().count(), 0);
}

// Tries three faults in turn: a store without a slot, a store whose file is missing and one whose
// file is damaged. In each the user is told why and the line keeps its order. The damaged case has
// to come last, since the file it writes stays in the folder and store 2 would no longer be
// missing.
TEST_F(PartsCardTest, IssuedLinesOfAStoreThatCannotBeOpenedStayWhereTheyAre) {
    // Store 7 has no slot; slot 2 names store 2, whose database is missing from its folder.
    ctx.change_settings(&Settings::hox, [](HoxSettings& link) {
        // Slot 2 takes over the folder and system of slot 1 but names store 2, so the slot is
        // found and only the opening of the store fails.
        std::tie(link.hox_p[2], link.hox_s[2], link.hox_m[2]) = std::tuple(link.hox_p[1], link.hox_s[1], 2);
    });
    const QString folder = ctx.settings.hox.hox_p[1].trimmed();
    const QString advice = "Sprawdź parametry magazynów  -  Ścieżka: " + folder + "  Magazyn:  ";
    const struct {
        int store;
        bool damaged;
        QStringList titles;
    } cases[] = {
        {7, false, {"Niestety... nie mogę zarejestrować..."}},
        {2, false, {"Błąd otwarcia danych magazynowych...  kod-3", "Niestety... nie mogę zarejestrować..."}},
        {2, true, {"Błąd otwarcia danych... HOX_02.DBC magazyn:  2", "Niestety... nie mogę zarejestrować..."}},
    };
    for (const auto& [store, damaged, titles] : cases) {
        if (damaged) {
            store_file(ctx.path(folder), 2).parent().make_folder();
            // The file is there but holds plain text, so it can be found and yet not opened as a
            // database.
            store_file(ctx.path(folder), 2).write("nie baza danych");
        }
        const Rezerw line = add_part(store, 2, [&](Rezerw& row) {
            // The line counts as issued, all 2 pieces of it, so the move has to open its store. An
            // unissued line would move without one.
            row.gotowe = 2;
            row.magazyn = store;
        });
        open_card();
        user.double_click_row("Grid1", 0);
        user.click_row("Grid2", 0);
        user.click("bt_move");
        user.answer(true);
        QStringList told;
        // Messages are taken one by one until an empty one shows that none is left, so a message
        // too many fails the comparison of titles as well as one too few.
        for (Message message = user.message(); !message.text.isEmpty(); message = user.message()) {
            told << message.title;
            if (message.title.endsWith("kod-3")) {
                EXPECT_EQ(message.text, advice + "2");
            }
            if (message.title.startsWith("Niestety")) {
                EXPECT_EQ(message.text,
                          "Jest problem z otwarciem magazynu nr: " + str(store, 2) + " - sprawdź parametry...");
            }
        }
        EXPECT_EQ(told, titles) << store;
        EXPECT_EQ(fresh(line).zlecenie, 4567);
        EXPECT_EQ(ctx.table<ListaRw>().count(), 0);
        // The line is removed so that in the next case row 0 of Grid1 is again the line just
        // added.
        ctx.write([&](db::Tx& tx) { tx.remove(line); });
    }
}

// An order of another vehicle, not linked to the card's, can be typed by a user whose rights were
// not narrowed. A number that no order has is answered with "nieznane...". The second half opens
// the card of an order with status Z, which shows its label and still lists the sub-order.
TEST_F(PartsCardTest, ADispatcherTypesAnyOpenOrderButAClosedCardMovesNothing) {
    add_part(1, 2);
    const Zlecenia other = add<Zlecenia>([](Zlecenia& row) {
        std::tie(row.pozycja, row.zlecenie, row.status, row.typ_zlec) = std::tuple(77, 900, "N", "S");
    });
    open_card();
    user.type("pole_newz", "901");
    EXPECT_EQ(user.text("lab_newz"), "nieznane...");
    user.type("pole_newz", "900");
    EXPECT_TRUE(user.text("lab_newz").startsWith("Zlec.900  (S) z dn."));
    EXPECT_EQ(user.text("pole_kat"), "1001");
    user.close();

    order = change(order, [](Zlecenia& row) { row.status = "Z"; });
    open_card();
    EXPECT_TRUE(user.visible("lab_closed"));
    EXPECT_EQ(user.rows("Grid2"), 1);
    (void)other;
}

// Checks the transfer file to the byte, then the sums of the printed card. The second line has
// quantity 0 and is still written and counted.
TEST_F(PartsCardTest, WritesTheTransferFileAndPrintsTheCard) {
    add_part(1, 2.5_d, [](Rezerw& line) {
        // The blanks around these texts must not reach the file: " A" and "A1" become AA1, and the
        // name loses its outer spaces.
        line.uzup = " A";
        line.nazwa = " Filtr oleju ";
        line.kod_prod = "A1";
        std::tie(line.cenaz, line.cenar, line.cenas) = std::tuple(28.4_d, 39.9_d, 45_d);
    });
    add_part(2, 0, [](Rezerw& line) {
        std::tie(line.nazwa, line.kod_prod) = std::tuple("Uszczelka korka spustowego", "A2");
    });
    // The file is written to the user's own folder, so that is pointed at the scratch folder,
    // where the test reads it back.
    ctx.user.has_folder = site.scratch().native();
    open_card();
    user.click("bt_xfr");
    EXPECT_EQ(user.message().title, "Gotowe...");
    const QString text = decode((site.scratch() / "zlecenie_4567.xfr").read());
    // The order and vehicle numbers are padded to six digits and the 17 characters of the VIN to
    // twenty. Quantities have two decimals here, 2.50, but three on the printed card.
    EXPECT_EQ(text,
              "004567|000123|-- Tymczasowa lista zakupów --|TMBJJ7NE1K0123456   \r\n"
              "AA1|Filtr oleju|2.50|TMBJJ7NE1K0123456   |||\r\n"
              "A2|Uszczelka korka spustowego|0.00|TMBJJ7NE1K0123456   |||\r\n");
    user.click("bt_drk");
    EXPECT_EQ(prints.last().layout, "km_drk");
    // The last figure is the line's value at cenar: 2.5 x 39.90 = 99.75.
    EXPECT_TRUE(prints.last().text.contains("28.40 39.90 45.00 99.75")) << prints.last().text;
    EXPECT_TRUE(prints.last().text.contains("2.500") && prints.last().text.contains("2 / 2.500")) << prints.last().text;
}

// The document is of store 7, which has no slot, so its lines cannot be read. The user is told its
// number and store, and the print is still made; an unreadable database, as in the next test,
// stops it.
TEST_F(PartsCardTest, TheCollectivePrintNamesTheDocumentsItCannotShow) {
    add<ListaRw>([](ListaRw& row) {
        std::tie(row.pozycja, row.zlecenie, row.magazyn, row.system, row.dokument) =
            std::tuple(123, 4567, 7, 0, "    3/26/_07");
    });
    open_card();
    user.click("bt_rw");
    const Message told = user.message();
    EXPECT_TRUE(told.text.contains("3/26/_07 (magazyn 07)")) << told.text.toStdString();
    EXPECT_EQ(prints.last().layout, "rw_zb");
}

// A store that opens but whose books cannot be read stops the print, which the user is asked to repeat. The document
// is of the second slot, whose store is read in its own folder, though the first slot has a store of that number.
TEST_F(PartsCardTest, TheCollectivePrintStopsWhereAStoresBooksCannotBeRead) {
    add_second_warehouse();
    const Path second = store_file(site.root() / "second_hox", store().number);
    // The table keeps its name but is left with a single column, so the file still opens as a
    // database and the reading of its movements is what fails.
    const QString broken = "ALTER TABLE obroty RENAME TO obroty_old; CREATE TABLE obroty (indeks INTEGER)";
    // The change is made by the sqlite3 command, which has to be on the path of the machine. The
    // assertion ends the test if it could not run, as the store would then still be readable.
    ASSERT_EQ(std::system(("sqlite3 '" + second.native() + "' '" + broken + "'").toUtf8().constData()), 0);
    add<ListaRw>([&](ListaRw& row) {
        std::tie(row.pozycja, row.zlecenie, row.magazyn, row.system, row.dokument) =
            std::tuple(123, 4567, store().number, 2, "    3/26/_07");
    });
    open_card();
    user.click("bt_rw");
    EXPECT_EQ(user.message(), (Message{"Chwilowy problem, powtórz wydruk...", "Hm...", 4s}));
    EXPECT_TRUE(prints.all().empty());
}

// Takes the category form through refused entries, a stored category, its archiving and the choice
// of another, all opened from the card, whose pole_kat shows what was picked.
TEST_F(PartsCardTest, CategoriesArePickedAddedAndArchived) {
    const Warehouse warehouse = store().warehouse;
    open_card();
    user.click("bt_kat");
    EXPECT_EQ(user.title(), "Kategorie dokumentów - dokumenty RW");
    EXPECT_EQ(user.column("Grid1", "Kod"), (QStringList{"1001", "1002", "1003", "1004"}));
    user.click("bt_new");
    EXPECT_EQ(user.text("pole_kod"), "1");
    // A proposed code without a name is not enough to save.
    user.click("bt_zap");
    EXPECT_EQ(user.message().text, "Nie założyłem, za mało danych");
    user.type("pole_kod", "1002");
    user.type("pole_nazwa", "Reklamacje");
    user.click("bt_zap");
    EXPECT_TRUE(user.message().text.startsWith("Kategoria o kodzie 1002 już istnieje"));
    user.type("pole_kod", "1");
    user.type("pole_konto", "201-ab-12345678901");
    // The account is cut at 15 characters and its letters stay as typed, unlike those of the
    // accounts below.
    EXPECT_EQ(user.text("pole_konto"), "201-ab-12345678");
    user.type("pole_konto", "000-0000-000000");
    // The accounts of classes 4 and 5 keep their shape: the dashes stand in their places, typed or not.
    for (const auto& [typed, shown] : std::vector<std::pair<QString, QString>>{{"4x0a", "40"},
                                                                               {"5-A-B", "5"},
                                                                               {"402-ab-c", "402-ABC"},
                                                                               {"4020000123456", "402-0000-123456"},
                                                                               {"402abcd-efghij", "402-ABCD-EFGHIJ"}}) {
        // The first three places take digits only, so 4x0a leaves 40. The rest may be letters,
        // which turn into capitals, in groups of four and six: 4020000123456 becomes
        // 402-0000-123456.
        user.type("pole_konto4", typed);
        EXPECT_EQ(user.text("pole_konto4"), shown) << typed;
    }
    user.type("pole_konto4", "402ab00c");
    user.click("ch_serwis");
    user.click("ch_salon");
    // The two ticks exclude each other: ticking ch_salon clears ch_serwis, and the category is
    // then stored with the range S.
    EXPECT_FALSE(user.checked("ch_serwis"));
    user.click("bt_zap");
    const auto added = warehouse.table<hox::ZofDek>().match(hox::ZofDek::by::zof_dek1, {"RW", 1}).first();
    ASSERT_TRUE(added);
    EXPECT_EQ(std::tie(added->nazwa, added->zakres, added->konto), std::tuple("Reklamacje", "S", "000-0000-000000"));
    EXPECT_EQ(added->konto_4.trimmed(), "402-AB00-C");
    user.photograph();

    user.click_row("Grid1", 0);
    user.click("bt_del");
    user.answer(true);
    // Five categories less the removed one. It is only archived, not erased, and comes back into
    // view with ch_arch.
    EXPECT_EQ(user.rows("Grid1"), 4);
    user.click("ch_arch");
    EXPECT_EQ(user.cell("Grid1", 0, "Uwagi"), "kateg.archiwalna");
    // An archived category cannot be picked, so the double click leaves the form open. With it
    // listed the codes run 1, 1001, 1002, which makes row 2 the category 1002.
    user.double_click_row("Grid1", 0);
    EXPECT_TRUE(user.is_open("get_kat"));
    user.double_click_row("Grid1", 2);
    EXPECT_EQ(user.text("pole_kat"), "1002");

    // Esc in the middle of a new category leaves the form with no choice and stores nothing.
    user.click("bt_kat");
    user.click("bt_new");
    user.type("pole_nazwa", "Porzucona");
    user.press("Esc");
    EXPECT_FALSE(user.is_open("get_kat"));
    EXPECT_EQ(user.text("pole_kat"), "1002");
    EXPECT_FALSE(warehouse.table<hox::ZofDek>().where(&hox::ZofDek::nazwa, "Porzucona").exists());
}

// Puts the largest quantity and prices and long texts into one line and looks for cut cells in
// each column of Grid1.
TEST_F(PartsCardTest, ALineAtItsFieldsFullWidthIsShownWhole) {
    add_part(1, 9999.999_d, [](Rezerw& line) {
        line.nazwa = "Zestaw naprawczy zacisku hamulcowego PRZÓD LEWY XL";
        line.kod_prod = "WHT005432AB-ZESTAW12";
        std::tie(line.cenaz, line.cenar, line.cenas) = std::tuple(9999999.99_d, 9999999.99_d, 9999999.99_d);
    });
    open_card();
    const auto& grid = user.find<ui::GridView>("Grid1");
    // A cell that has to cut its text shows the whole of it as a tooltip, so an empty tooltip
    // means that the text fits.
    for (int column = 0; column < grid.column_count(); ++column)
        EXPECT_EQ(grid.cell_tooltip(0, column), "") << grid.captions()[column].toStdString() << " is cut";
}

// Another workstation moved the marked lines while this card stood open: they are not moved a second time, so their
// parts get no second pair of store documents and neither order's issued value counts them twice.
TEST_F(PartsCardTest, LinesThatAnotherWorkstationMovedAreNotMovedAgain) {
    // One issued and one unissued line, so that both ways of moving are tried against lines that
    // have already gone.
    add_part(2, 3, [](Rezerw& line) {
        line.gotowe = 3;
        line.cenaz = 10;
    });
    add_part(1, 2, [](Rezerw& line) { line.rezerwacja = 2; });
    open_card();
    user.double_click_row("Grid1", 0);
    user.double_click_row("Grid1", 1);
    user.click_row("Grid2", 0);

    // The second workstation has a context of its own on the same data. It moves the lines while
    // the card still shows them as marked.
    Context& other = second_workstation().ctx;
    std::vector<hox::CardLine> lines = hox::card_lines(other, 123, 4567);
    for (hox::CardLine& line : lines) line.marked = true;
    const hox::PartsMove move{fresh(order), fresh(sub_order), 1003, other.now()};
    // The same two steps as a move from the card: the unissued lines first, then the issued ones
    // store by store. With one issued line there is one group, at index 0.
    hox::move_unissued(other, move, lines);
    const hox::StoreGroup group = hox::store_groups(lines).at(0);
    hox::move_store_group(other, *hox::open_group_store(other, group.system, group.magazyn).store, move, group);

    user.click("bt_move");
    user.answer(true);
    // Two documents are those of the other workstation's move; a second move would make them four.
    EXPECT_EQ(store().table<mag::Rejestr>().count(), 2);
    EXPECT_EQ(store().table<mag::Obroty>().count(), 2);
    EXPECT_EQ(ctx.table<Zmiany>().count(), 2);
    EXPECT_EQ(ctx.table<RezHist>().count(), 2);
    EXPECT_EQ(ctx.table<ListaRw>().count(), 2);
    // The order's value was not set in this test, so one move takes it from 0 to -30. Moved twice
    // it would be -60, and the sub-order would have 60.
    EXPECT_EQ(fresh(order).suma_rw, -30);
    EXPECT_EQ(fresh(sub_order).suma_rw, 30);
}

// A target order of a vehicle and a client at their fields' full widths is listed whole.
TEST_F(PartsCardTest, ATargetAtItsFieldsFullWidthIsShownWhole) {
    add_vehicle(*this, 999999, "MERCEDES-BENZ TRUCKS", "SPRINTER 519 CDI 4X4", "WPI 12345678901",
                "WDB9066331S12345678X");
    add_full_width_client(*this, 999998);
    add<Zlecenia>([](Zlecenia& row) {
        std::tie(row.pozycja, row.zlecenie, row.status, row.typ_zlec, row.zlec_main, row.nabywca) =
            std::tuple(999999, 999999, "N", "C", 4567, 999998);
    });
    open_card();
    // The targets are the fixture's sub-order and the wide one. The count is asserted first, as a
    // row that is not listed cannot be found cut.
    ASSERT_EQ(user.rows("Grid2"), 2);
    EXPECT_EQ(cut_texts(user, "Grid2"), QStringList());
}

// A hundred categories, each with a name and accounts at their full widths, are read whole in the list and the fields.
TEST_F(PartsCardTest, FullWidthCategoriesAreShownWhole) {
    const Warehouse warehouse = store().warehouse;
    for (int code = 9000; code < 9100; ++code) {
        hox::ZofDek row;
        std::tie(row.symbol, row.kod, row.kontrahent) = std::tuple("RW", code, 999999);
        row.nazwa = QString("NAPRAWY GWARANCYJNE POJAZDÓW UŻYTKOWYCH - ROZLICZENIE Z IMPORTEREM").left(60);
        std::tie(row.konto, row.konto_4, row.konto_5) =
            std::tuple("201-2-1-999999", "402-ABCD-EFGHIJ", "501-ABCD-EFGHIJ");
        insert(warehouse.table<hox::ZofDek>(), row);
    }
    // The form is opened directly, without the card behind it.
    user.start([&] { screens::znajdz_kat(ctx, "RW"); });
    ASSERT_EQ(user.window(), "get_kat");
    // The site's own four categories, 1001 to 1004, stand first, so row 4 is 9000, the first of
    // the wide ones. The click brings its name and accounts into the fields, which are then
    // checked along with the list.
    user.click_row("Grid1", 4);
    EXPECT_EQ(cut_texts(user.front_form()), QStringList());
    user.photograph("full-width");
}

}  // namespace vuk::test
