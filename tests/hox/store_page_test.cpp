/*
 * Drives the store page, with the goods of the chosen store in `Grid1` and an outside price list
 * in `Grid2`. Settings, rows and files are prepared before `show_page`, and a setting changed
 * afterwards is followed by another `show_page`. Clicking a slot's button changes the store, and
 * `ctx.glob_mag` carries the chosen number outside the page.
 */
#include <QApplication>
#include <QFile>

#include "kit/site/order_site.h"
#include "kit/site/screen_test.h"
#include "platform/formats/dbase.h"
#include "platform/ui/grid_view.h"
#include "schema/hox/oddzialy.h"
#include "schema/hox/zamien.h"
#include "schema/vuk/dostawcy.h"
#include "schema/vuk/main.h"
#include "screens/hox.h"

namespace vuk::test {

// Store 2 starts as a copy of store 1's file made before a test adds goods, so later stock belongs
// to store 1 unless `add_stock` puts it in slot 2.
class StorePageTest : public WithUser<OrderTest> {
public:
    StorePageTest() {
        // Empty means no limit to certain stores; "02" in a later test leaves store 2 alone.
        ctx.user.has_magazyn = "";
        // Store 2 beside store 1, sharing the price list.
        const Store first = store();
        // The folder must be there before the copy is made.
        store_file(first.warehouse.folder, 2).parent().make_folder();
        first.container.file().copy_to(store_file(first.warehouse.folder, 2));
        ctx.change_settings(&Settings::hox, [&](HoxSettings& link) {
            link.hox_n[1] = "Części";
            // Slot 2 points at slot 1's price list, while `hox_m` gives it a warehouse number of
            // its own.
            link.hox_p[2] = link.hox_p[1];
            link.hox_m[2] = 2;
            link.hox_n[2] = "Akcesoria";
        });
    }

    // Adds stock alone; the price-list item, which the two stores share, must come from
    // `add_goods`.
    void add_stock(int slot, int index, Decimal book, Decimal available) {
        mag::Magazyn stock;
        stock.indeks = index;
        stock.stan = book;
        stock.stan_dp = available;
        insert(store(slot).table<mag::Magazyn>(), stock);
    }
};

TEST_F(StorePageTest, BrowsesEachStoreAndFindsByCodeOrIndex) {
    const auto describe = [this](const hox::Cennik& item, const QString& name, const QString& suppliers_code) {
        change(item, [&](hox::Cennik& row) {
            std::tie(row.nazwa, row.jedn_miary, row.uzup) = std::tuple(name, "szt.", "  03");
            std::tie(row.dostawca, row.kod_dostaw) = std::tuple(2, suppliers_code);
        });
    };
    describe(add_goods({.index = 1, .book = 5, .available = 3, .retail = 1000}), "Filtr oleju", "OC 90");
    describe(add_goods({.index = 123, .book = 2, .available = 2, .retail = 10, .vat = 5}), "Podkładka korka spustowego",
             "DR 14");
    // A kit's stock is its mark.
    change(add_goods({.index = 200, .book = 1, .available = 1}), [](hox::Cennik& row) { row.zestaw = "Z"; });
    add<Dostawcy>([](Dostawcy& supplier) {
        std::tie(supplier.kod, supplier.nazwa, supplier.nazwa_1) = std::tuple(2, "AUTOPART", "Autopart S.A.");
    });
    add_stock(2, 1, 7, 7);
    add<hox::Zamien>([](auto& row) { std::tie(row.kod_prod, row.kod_prod_z) = std::tuple("A1", "A123"); });
    // 2 pieces under 0 and 1.5 under 3 read as "2.0[0] 1.5[3]" in `pole_odz`.
    add<hox::Oddzialy>(
        [](auto& row) { std::tie(row.kod_prod, row.odz_0_ks, row.odz_3_ks) = std::tuple("A1", 2, 1.5_d); });
    show_page(screens::store_page(ctx));

    EXPECT_EQ(user.text("bt_1"), "[01] - Części");
    EXPECT_EQ(user.text("bt_2"), "[02] - Akcesoria");
    EXPECT_FALSE(user.usable("bt_3"));
    EXPECT_EQ(ctx.glob_mag, 1);
    EXPECT_EQ(user.text("lab_mag"), "Magazyn nr: 1");
    EXPECT_EQ(user.text("lab_hox"), "Folder systemu HOX: " + ctx.settings.hox.hox_p[1]);
    // Free stock stands in brackets before the book stock where the two differ, 3 of 5; where they
    // are equal, 2 and 2, one figure is enough.
    EXPECT_EQ(user.column("Grid1", "Stan - Mag.1"), (QStringList{"(3.00)/5.00", "2.00", " zestaw "}));
    // The prices keep the price list's own figures, without grouping.
    EXPECT_EQ(user.cell("Grid1", 0, "Cena netto"), "1000.00");
    EXPECT_EQ(user.cell("Grid1", 0, "Cena brutto"), "1230.00");
    EXPECT_EQ(user.cell("Grid1", 0, "J.miary"), "szt.");  // as the dealer tools enter a new item's unit
    EXPECT_EQ(user.cell("Grid1", 1, "VAT"), " 5 %");
    user.photograph();

    user.click("bt_2");
    EXPECT_EQ(ctx.glob_mag, 2);
    // Items with no stock row in this store show dashes, and so does the kit, whose mark is not
    // shown here either.
    EXPECT_EQ(user.column("Grid1", "Stan - Mag.2"), (QStringList{"7.00", "---.--", "---.--"}));

    // "123" is no part number's start, so it is taken for an index; "0" never is.
    user.type("pole_seek", "123");
    EXPECT_EQ(user.current("Grid1", "Indeks"), "123");
    // Lower case is accepted, and A1 is found before A123, which begins with the same text.
    user.type("pole_seek", "a1");
    EXPECT_EQ(user.current("Grid1", "Indeks"), "1");
    EXPECT_EQ(user.text("pole_odz"), "A1    2.0[0] 1.5[3]");
    user.type("pole_seek", "0");
    EXPECT_EQ(user.current("Grid1", "Indeks"), "");
    EXPECT_EQ(user.text("pole_odz"), "");
    user.type("pole_seek", "");
    // Backspace in the empty box moves the focus out of it.
    user.press("Backspace");
    EXPECT_NE(user.focused(), "pole_seek");

    // Tab passes the substitutes' button by.
    user.focus("bt_pok");
    user.press("Tab");
    EXPECT_NE(user.focused(), "bt_z");
    // Shows that Tab moved the focus at all, since staying on `bt_pok` would also pass the check
    // before.
    EXPECT_NE(user.focused(), "bt_pok");

    user.type("pole_seek", "A1");
    user.click("bt_z");
    // `Grid1` here is the one in the substitutes' form; the choice takes the page to A123, whose
    // index is 123.
    user.double_click_row("Grid1", 0);
    EXPECT_EQ(user.current("Grid1", "Indeks"), "123");

    user.click("Command2");
    EXPECT_EQ(user.text("Command2"), "Katalog towarów");
    EXPECT_TRUE(user.column("Grid1", "Taryfa").size() == 3);
    user.photograph("dew");
}

TEST_F(StorePageTest, TheChosenSlotStaysLitUntilThePageIsShownAgain) {
    // Compares the button's colour with the application's ordinary one, so the test does not
    // depend on the exact shade of the highlight.
    const auto lit = [this](const QString& button) {
        const auto& widget = user.find<QWidget>(button);
        return widget.palette().color(widget.backgroundRole()) != QApplication::palette().color(QPalette::Button);
    };
    show_page(screens::store_page(ctx));
    user.click("bt_2");
    EXPECT_TRUE(lit("bt_2"));
    EXPECT_FALSE(lit("bt_1"));
    user.click("Command9");
    EXPECT_EQ(user.window(), "hox_opc");
    user.click("bt_save");
    // Saving the options sets `ctx.glob_mag` to 0, but the page goes on showing store 2; the next
    // `show_page` finds no chosen store and starts from store 1.
    EXPECT_EQ(ctx.glob_mag, 0);
    EXPECT_TRUE(lit("bt_2"));
    EXPECT_EQ(user.text("lab_mag"), "Magazyn nr: 2");
    show_page(screens::store_page(ctx));
    EXPECT_TRUE(lit("bt_1"));
    EXPECT_FALSE(lit("bt_2"));
}

TEST_F(StorePageTest, OffersOnlyTheUsersStores) {
    ctx.user.has_magazyn = "02";
    // The page must open on store 2, the one store left to this user, and not on the unusable slot
    // 1.
    show_page(screens::store_page(ctx));
    EXPECT_FALSE(user.usable("bt_1"));
    EXPECT_EQ(user.text("bt_1"), "");
    EXPECT_TRUE(user.usable("bt_2"));
    EXPECT_EQ(ctx.glob_mag, 2);
}

TEST_F(StorePageTest, ShowsTheLastReservationsOfAnItem) {
    add_goods({.index = 1, .book = 5, .available = 5});
    add<Main>([](Main& card) {
        card.pozycja = 123;
        card.marka = "Skoda";
        card.model = "Fabia";
        card.nr_rej_pl = "PO 12345";
    });
    for (int number : {4567, 4568}) {
        add<Rezerw>([&](Rezerw& line) {
            std::tie(line.pozycja, line.zlecenie, line.indeks) = std::tuple(123, number, 1);
            line.ilosc = 2;
            line.gotowe = 1;
        });
    }
    show_page(screens::store_page(ctx));
    user.click("bt_pok");
    const QStringList lines = user.text("pole_info").split('\n');
    EXPECT_EQ(lines.value(0), "Archiwum rezerwacji towaru: [1 - A1]  " + part_name(1));
    EXPECT_EQ(lines.value(1), "Zlecenie: [4568]  z dnia: ???");
    EXPECT_EQ(lines.value(2), "Pojazd: [123]  Skoda Fabia  PO 12345");
    EXPECT_EQ(lines.value(3), "Dysp. 2.00  Rez.0.00  Wydano na RW: 1.00  Zrealizowano: 0.00");
    EXPECT_EQ(lines.value(5), "Zlecenie: [4567]  z dnia:   (aktualne)");
    EXPECT_EQ(user.focused(), "pole_info");
    user.click_row("Grid1", 0);
    EXPECT_FALSE(user.visible("pole_info"));
}

TEST_F(StorePageTest, ShowsTheExternalPriceListInItsFormat) {
    using formats::Column;
    const Path folder = site.scratch();
    // The rows are written with B200 first, but the page must list them by code.
    formats::write_dbase(
        folder / "OFERTA.DBF",
        {{Column::text("flaga", 1), Column::text("kod_prod", 20), Column::text("grupa", 4), Column::text("nazwa", 40),
          Column::text("jedn_miary", 3), Column::number("vat", 3), Column::number("cena_old", 10, 2),
          Column::number("cena_d", 10, 2), Column::number("cena_z", 10, 2)},
         {{"", "B200", "", "Filtr", "szt", 23_d, 90_d, 100_d, 60_d},
          {"", "A100", "", "Klocki", "kpl", 8_d, 0_d, 50_d, 30_d}}});
    // The index file must exist, but an empty one is enough: the order by code does not come from
    // it.
    QFile index((folder / "OFERTA.IDX").native());
    ASSERT_TRUE(index.open(QIODevice::WriteOnly));
    index.close();
    ctx.change_settings(&Settings::hox, [&](HoxSettings& link) {
        link.hox_zpth = folder.native();
        link.hox_zplk = "OFERTA";
        // The letter chooses the layout, that is, which columns are read from the file.
        link.hox_zfrm = "E";
    });
    show_page(screens::store_page(ctx));
    EXPECT_EQ(user.text("lab_cz"), "Cennik zewnętrzny");
    EXPECT_EQ(user.column("Grid2", "Oznaczenie"), (QStringList{"A100", "B200"}));
    // 100 from `cena_d` with 23 % tax gives 123; the 90 and 60 beside it belong to other columns.
    EXPECT_EQ(user.cell("Grid2", 1, "Cena z VAT"), "123.00");
    user.type("pole_seek2", "b2");
    EXPECT_EQ(user.current("Grid2", "Nazwa"), "Filtr");
    // No code begins with C, so no row is current.
    user.type("pole_seek2", "C");
    EXPECT_EQ(user.current("Grid2", "Nazwa"), "");

    // Without its index file, or with a letter that has no layout, the list is not shown.
    ctx.change_settings(&Settings::hox, [&](HoxSettings& link) { link.hox_zfrm = "X"; });
    show_page(screens::store_page(ctx));
    EXPECT_EQ(user.rows("Grid2"), 0);
    EXPECT_FALSE(user.usable("pole_seek2"));
}

TEST_F(StorePageTest, TheWholeExternalPriceListCanBeBrowsed) {
    using formats::Column;
    const Path folder = site.scratch();
    std::vector<formats::Record> rows;
    // Written backwards, so that row 999 holds part 999 only if the page sorts by code. The three
    // digits make the text order the same as the number order.
    for (int part = 999; part >= 0; --part)
        rows.push_back({"P" + strzero(part, 3), "Część " + str(part), 1_d, 0_d, Decimal(part), 0_d});
    formats::write_dbase(folder / "DUZY.DBF", {{Column::text("kod_prod", 20), Column::text("nazwa", 40),
                                                Column::number("cena_t", 10, 2), Column::number("cena_g", 10, 2),
                                                Column::number("cena", 10, 2), Column::number("rabat", 5, 2)},
                                               rows});
    (folder / "DUZY.IDX").write(QByteArray());
    ctx.change_settings(&Settings::hox, [&](HoxSettings& link) {
        link.hox_zpth = folder.native();
        link.hox_zplk = "DUZY";
        link.hox_zfrm = "U";
    });
    show_page(screens::store_page(ctx));
    EXPECT_EQ(user.rows("Grid2"), 1000);
    EXPECT_EQ(user.cell("Grid2", 999, "Nazwa"), "Część 999");
    // "p5" begins P500 to P599, and the first of them is chosen.
    user.type("pole_seek2", "p5");
    EXPECT_EQ(user.current("Grid2", "Oznaczenie"), "P500");
    user.type("pole_seek2", "P998");
    EXPECT_EQ(user.current("Grid2", "Cena det."), "998.00");
    user.photograph("zew");
}

TEST_F(StorePageTest, TheExternalPriceListShowsNamesAtTheirFullWidth) {
    using formats::Column;
    const Path folder = site.scratch();
    // The code fills its 20 characters and 9999999.99 the 10 of a price, so a grid column too
    // narrow for the file's widest values would show a tooltip.
    formats::write_dbase(folder / "OFERTA.DBF",
                         {{Column::text("kod", 1), Column::text("kod_prod", 20), Column::text("grupa", 4),
                           Column::text("nazwa", 50), Column::text("nazwa_brd", 50), Column::text("nazwa_eng", 50),
                           Column::number("cena_old", 10, 2), Column::number("cena_d", 10, 2)},
                          {{"X", "WHT005432AB-ZESTAW12", "HAM", "Zestaw naprawczy zacisku hamulcowego PRZÓD LEWY XL",
                            "Bremssattel-Reparatursatz VORNE LINKS XL mit Bolzen",
                            "Brake caliper repair kit FRONT LEFT XL with the pins", 9999999.99_d, 9999999.99_d}}});
    (folder / "OFERTA.IDX").write(QByteArray());
    ctx.change_settings(&Settings::hox, [&](HoxSettings& link) {
        link.hox_zpth = folder.native();
        link.hox_zplk = "OFERTA";
        link.hox_zfrm = "D";
    });
    show_page(screens::store_page(ctx));
    const auto& grid = user.find<ui::GridView>("Grid2");
    for (int column = 0; column < grid.column_count(); ++column)
        EXPECT_EQ(grid.cell_tooltip(0, column), "") << grid.captions()[column].toStdString() << " is cut";
}

TEST_F(StorePageTest, AStoreThatIsGoneLeavesThePageEmpty) {
    add_goods({.index = 1, .book = 5, .available = 5});
    // The page is asked to open on store 2, whose file is gone: it must say so, show nothing and
    // still let store 1 be chosen.
    ctx.glob_mag = 2;
    store_file(store().warehouse.folder, 2).remove();
    show_page(screens::store_page(ctx));
    EXPECT_EQ(user.message().text, "Problemy z otwarciem magazynu...");
    EXPECT_EQ(user.rows("Grid1"), 0);
    EXPECT_FALSE(user.usable("bt_2"));
    user.click("bt_1");
    EXPECT_EQ(user.rows("Grid1"), 1);
}

TEST_F(StorePageTest, AStoreThatWillNotOpenIsNamedInTheTitle) {
    // Unlike a missing file, this one leaves the slot's button usable, so the failure shows when
    // the store is opened.
    store_file(store().warehouse.folder, 2).write("nie baza danych");
    show_page(screens::store_page(ctx));
    user.click("bt_2");
    const Message message = user.message();
    EXPECT_EQ(message.text, "Uruchom program ponownie...");
    EXPECT_EQ(message.title, "Błąd otwarcia danych... HOX_02.DBC magazyn:  2");
    EXPECT_EQ(user.rows("Grid1"), 0);
}

TEST_F(StorePageTest, AnItemAtItsFieldsFullWidthIsShownWhole) {
    change(add_goods({.index = 99999999, .book = 9999999.99_d, .available = 1234567.5_d, .retail = 9999999.99_d}),
           [](hox::Cennik& row) {
               row.nazwa = "Zestaw naprawczy zacisku hamulcowego PRZÓD LEWY XL";
               row.kod_prod = "WHT005432AB-ZESTAW12";
               row.kod_dostaw = "0 986 494 055-ZEST12";
           });
    show_page(screens::store_page(ctx));
    // Quantities are grouped by thousands, unlike the prices.
    EXPECT_EQ(user.cell("Grid1", 0, "Stan - Mag.1"), "(1,234,567.50)/9,999,999.99");
    const auto& grid = user.find<ui::GridView>("Grid1");
    for (int column = 0; column < grid.column_count(); ++column)
        EXPECT_EQ(grid.cell_tooltip(0, column), "") << grid.captions()[column].toStdString() << " is cut";
}

}  // namespace vuk::test
