/*
 * Drives the parts line form and its picker as a user would, or the PartsDraft behind the form
 * directly, and checks the prices, the saved line, the stock and the demand log that come out.
 * Goods, rights and request are settled before a form is opened or a draft is built, because both
 * start from request as it stands then. Several tests change the stock between opening and saving,
 * to show that the figures on the screen are no promise and that the reservation is settled at the
 * save.
 */
#include <QLabel>
#include <QScrollBar>

#include "hox/rules/stock.h"
#include "orders/forms/lines/line_pickers.h"
#include "orders/lines/lines_site.h"
#include "orders/rules/lines/parts_draft.h"
#include "platform/ui/grid_view.h"
#include "schema/hox/ceny_dew.h"
#include "schema/hox/oddzialy.h"
#include "schema/hox/s_grad.h"
#include "schema/hox/zamien.h"

namespace vuk::test {

namespace {

using orders::PartsDraft;

// The form and the draft share one request, so a test can check the same situation through either.
struct PartsLine : LinesTest {
    // The action captures this and not a copy, so it passes request on with whatever the test has
    // changed in it up to this call.
    void open() {
        user.start([this] { orders::dod_tow(ctx, request); });
    }
    // Takes the way through the picker: the code is entered in its search field, and the part
    // found there is carried back to the line.
    void open_with(const QString& code) {
        open();
        user.click("bt_seek");
        user.enter("pole_seek", code);
    }
    // Goes around the form to look at the calculated values. The draft is opened before it gets
    // its item; one that is refused leaves item.indeks at 0.
    PartsDraft draft_of(int index) {
        PartsDraft draft(ctx, request);
        draft.open();
        draft.set_item(index);
        return draft;
    }

    // Copies the fixture's order when the test object is built, after the base classes have made
    // it. A saved line takes its licz_porz from line_number.
    orders::PartsLineRequest request{.order = order, .line_number = 4};
};

}  // namespace

TEST_F(PartsLine, ReservesWhatIsStillFreeWhenItIsSavedAndLogsTheDemand) {
    // Ten pieces worth 400 make the cost 40.00 each. Of the 5 asked for, 3 are free and 2 go to
    // order. The price of 100 less 10 % is 90, which is 110.70 gross at 23 %.
    add_goods({.index = 7, .book = 10, .available = 3, .value = 400, .retail = 100});
    add<hox::Oddzialy>([](auto& row) { std::tie(row.kod_prod, row.odz_2_ks) = std::tuple("A7", 4); });
    add_external_prices({"A7"});
    request.discount = 10;
    open_with("a7");
    EXPECT_EQ(user.focused(), "pole_ilosc");
    user.fill("pole_ilosc", "5");
    EXPECT_EQ(user.text("pole_rez") + " " + user.text("pole_zam") + " " + user.text("pole_crb"), "3.00 2.00 110.70");
    user.photograph();
    EXPECT_EQ(user.text("pole_cz"), "40.00");
    // A reservation may run from 0 to the 3 pieces free, so one value on either side of that range
    // has to block saving.
    for (const char* wrong : {"-1", "4"}) {
        user.type("pole_rez", wrong);
        EXPECT_FALSE(user.usable("bt_save")) << wrong;
    }
    user.type("pole_rez", "3");
    // Stands for another workstation taking two pieces while the form still shows 3. The save has
    // to reserve the 1 that is left and still record the full quantity of 5.
    change(stock_of(7), [](auto& stock) { stock.stan_dp = 1; });
    user.click("bt_save");

    const Rezerw line = ctx.table<Rezerw>().require();
    EXPECT_EQ(std::tie(line.ilosc, line.rezerwacja, line.cenas, line.cenar, line.licz_porz, line.stat_zam),
              std::tuple(5, 1, 100, 90, 4, "S"));
    EXPECT_EQ(stock_of(7).stan_dp, 0);
    const auto log = table<hox::SGrad>().all();
    // Two entries are expected: the search that found the part, with -999 for its quantity, and
    // the demand for 5 that could not be met, with the stock of 3 shown before the others were
    // taken.
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(std::tie(log[0].status, log[0].ilosc, log[1].status, log[1].stan), std::tuple("OK", -999, "NO", 3));
}

TEST_F(PartsLine, ReservesAPartToItsLastPieceOnceWhateverAnotherWorkstationTakes) {
    // The gross is 9999999.99 times 1.23, or 12299999.9877, shown rounded as 12299999.99. This is
    // the widest price the fields have to hold.
    const hox::Cennik item = add_goods({.index = 7, .book = 5, .available = 5, .retail = 9999999.99_d});
    const QString name = QString("Zestaw naprawczy sprzęgła z kołem dwumasowym LUK 6").left(50);
    change(item, [&](hox::Cennik& row) { row.nazwa = name; });
    request.line_number = 100;
    open_with("A7");
    user.fill("pole_ilosc", "5");
    EXPECT_EQ(user.text("pole_rez") + " " + user.text("pole_crb"), "5.00 12299999.99");
    for (const char* field : {"pole_nazwa", "pole_cs", "pole_csb", "pole_cr", "pole_crb", "pole_poz"})
        EXPECT_TRUE(shown_whole(field)) << field;
    // The other station reserves 4 of the 5 pieces after the form has shown all 5 as free. The
    // user's save may therefore reserve just 1, and the stock ends at 0 and not at -4.
    PartsDraft other(second_workstation().ctx, request);
    other.open();
    other.set_item(7);
    other.set_quantity(4);
    other.save();
    user.click("bt_save");
    EXPECT_EQ(ctx.table<Rezerw>().last()->rezerwacja, 1);
    EXPECT_EQ(ctx.table<Rezerw>().last()->licz_porz, 100);
    EXPECT_EQ(stock_of(7).stan_dp, 0);

    // With nothing left, the one piece goes wholly to order. Typing a reservation of 1 blocks the
    // save until it is set back to 0.
    open_with("A7");
    user.fill("pole_ilosc", "1");
    EXPECT_EQ(user.text("pole_rez") + " " + user.text("pole_zam"), "0.00 1.00");
    user.type("pole_rez", "1");
    EXPECT_FALSE(user.usable("bt_save"));
    user.type("pole_rez", "0");
    user.click("bt_save");
    EXPECT_EQ(stock_of(7).stan_dp, 0);
}

TEST_F(PartsLine, TheDemandLogRingsTheSitesOwnBellWhereItCan) {
    add_goods({.index = 7, .book = 10, .available = 3, .value = 400, .retail = 100});
    add_external_prices({"A7"});
    // The bell is looked for under this name in the data folder. The counts of sounds and beeps
    // add up over the whole test, so each check includes what came before.
    const Path bell = ctx.data_folder / "3.MEM";
    bell.write("RIFF");
    open_with("a7");  // the picker logs the search
    EXPECT_EQ(std::tuple(desktop.sounds, desktop.beeps), std::tuple(std::vector{bell}, 0));

    // Without a sound device the file is left alone and a beep is given: still one sound, now one
    // beep.
    desktop.sound_device = false;
    user.fill("pole_ilosc", "1");
    user.click("bt_save");  // and the line its part
    EXPECT_EQ(std::tuple(desktop.sounds.size(), desktop.beeps), std::tuple(1u, 1));

    // The device is back but the file is gone, so the beep again takes its place and the count
    // goes to 2.
    desktop.sound_device = true;
    bell.remove();
    open_with("a7");
    EXPECT_EQ(std::tuple(desktop.sounds.size(), desktop.beeps), std::tuple(1u, 2));
}

TEST_F(PartsLine, ACorrectionGivesStockBackAndKeepsTheNamesOfAPartThatLeftThePriceList) {
    const hox::Cennik item = add_goods({.index = 7, .book = 10, .available = 5});
    // Removes the price-list row only; the stock row stays, and the line keeps the name it was
    // saved with.
    ctx.write([&](db::Tx& tx) { tx.remove(item); });
    const Rezerw line = add_part(7, 5, [](Rezerw& row) {
        std::tie(row.nazwa, row.rezerwacja, row.zamowiono, row.cenas, row.cenar) = std::tuple("Filtr", 5, 2, 50, 45);
    });
    request.line = line.recno;
    open();
    // On an existing line neither the picker nor the store can be changed, so both buttons must be
    // off.
    EXPECT_FALSE(user.usable("bt_seek") || user.usable("bt_mag1"));
    user.fill("pole_cs", "40");
    // One piece is fewer than the 2 already ordered, so the save is refused and the form stays
    // open for another quantity.
    user.fill("pole_ilosc", "1");
    user.click("bt_save");
    EXPECT_TRUE(user.message().text.startsWith("Magazyn zdążył sporządzić zamówienie na: 2.0"));
    // Going from 5 reserved to 3 gives 2 back, which lifts the free stock from 5 to 7. The list
    // price stays 50 although 40 was typed.
    user.fill("pole_ilosc", "3");
    user.click("bt_save");
    const Rezerw saved = fresh(line);
    EXPECT_EQ(std::tie(saved.nazwa, saved.rezerwacja, saved.cenas), std::tuple("Filtr", 3, 50));
    EXPECT_EQ(stock_of(7).stan_dp, 7);
}

TEST_F(PartsLine, AHiddenPartGivenAnotherDamageCodeIsBilledAgain) {
    add_goods({.index = 7, .book = 10, .available = 5});
    // The labour line and the part share damage code A, which ties the part to it while it is
    // marked "HD".
    add_labour("###", 250, [](ZlecDod& row) { std::tie(row.ssl, row.stat_hd) = std::tuple("A", "ZB"); });
    const Rezerw part = add_part(7, 1, [](Rezerw& row) { std::tie(row.ssl, row.stat_hd) = std::tuple("A", "HD"); });
    request.line = part.recno;
    // The order of the cases matters: saving with the same code A must leave the mark "HD", so
    // that the change to B in the second round still has a mark to clear. The first pair names its
    // type so that the braced one can convert to it.
    for (const auto& [code, mark] : {std::pair("A", "HD"), {"B", ""}}) {
        open();
        user.fill("pole_kod_u", code);
        user.click("bt_save");
        EXPECT_EQ(fresh(part).stat_hd, mark) << code;
    }
}

TEST_F(PartsLine, NeverChargesAnotherStore) {
    add_second_warehouse();
    add_goods({.index = 7, .book = 10, .available = 10});
    add_goods({.index = 7, .book = 2, .available = 2}, 2);
    open_with("A7");
    EXPECT_TRUE(user.text("lab_mag").startsWith("Magazyn: ")) << user.text("lab_mag");
    // A slot without its data keeps its place, as an empty button that cannot be pressed.
    EXPECT_TRUE(user.visible("bt_mag3") && !user.usable("bt_mag3") && user.text("bt_mag3").isEmpty());
    user.fill("pole_ilosc", "2");
    user.click("bt_seek");
    // Changing the store and then cancelling the picker keeps the new store for the line.
    user.click("bt_mag2");
    user.click("bt_cancel");
    // A store chosen by the user is named without "Magazyn: ", its number three blanks away.
    const QString chosen = user.text("lab_mag");
    EXPECT_TRUE(!chosen.startsWith("Magazyn") && chosen.contains("   [2-")) << chosen;
    user.click("bt_save");
    // The 2 pieces come off store 2, which falls to 0, while store 1 keeps its 10.
    EXPECT_EQ(std::tuple(ctx.table<Rezerw>().require().system, stock_of(7).stan_dp, stock_of(7, 2).stan_dp),
              std::tuple(2, 10, 0));

    // No store 5 is set up, so a line that belongs to it is reported and cannot be saved, instead
    // of being charged to a store that does exist.
    request.line = add_part(7, 1, [](Rezerw& row) { row.system = 5; }).recno;
    open();
    EXPECT_EQ(user.message().text, "Sprawdź parametry magazynów...");
    EXPECT_FALSE(user.usable("bt_save"));
}

TEST_F(PartsLine, OnlyADispatcherSeesWhatAPartCost) {
    add_goods({.index = 7, .book = 10, .available = 3, .value = 400, .retail = 100});
    // With these rights the cost field stays in its place but empty, though 400 over 10 pieces
    // would give 40.00.
    set_rights("A");
    open_with("A7");
    EXPECT_TRUE(user.visible("pole_cz"));
    EXPECT_EQ(user.text("pole_cz"), "");
    user.press("Esc");
}

TEST_F(PartsLine, AStoreThatCannotBeOpenedIsNamedByItsNumberAlone) {
    // Slot 1 now points to store 9, which has no data. glob_mag holds the slot, while the message
    // has to name the store's number.
    ctx.change_settings(&Settings::hox, [](HoxSettings& link) { link.hox_m[1] = 9; });
    ctx.glob_mag = 1;
    open();
    const Message refusal = user.message();
    EXPECT_EQ(refusal.text + "|" + refusal.title, "Uruchom program ponownie...|Błąd otwarcia danych...  magazyn:  9");
    EXPECT_FALSE(user.usable("bt_save"));
    user.press("Esc");
}

// The slot used last is not kept when the station may not use its store: listing that store would let the adviser
// reserve from it, a plainly wrong result (an obvious fault).
TEST_F(PartsLine, AStoreThatTheStationMayNotUseIsNeverCurrent) {
    const Store first = store();
    // Store 2 gets a real copy of the first store's file, so that it can be opened. The folder has
    // to exist before the copy is made.
    store_file(first.warehouse.folder, 2).parent().make_folder();
    first.container.file().copy_to(store_file(first.warehouse.folder, 2));
    ctx.change_settings(&Settings::hox, [](HoxSettings& link) {
        std::tie(link.hox_p[2], link.hox_m[2]) = std::tuple(link.hox_p[1], 2);
    });
    set_flag(3);
    // The station is limited to store 2 while glob_mag still points to slot 1, so the draft has to
    // move to store 2 by itself.
    ctx.settings.vuk.vuk_m[1] = "02";
    ctx.glob_mag = 1;
    EXPECT_EQ(draft_of(0).store()->number, 2);
}

TEST_F(PartsLine, KitsEstimatesAndMissingStockGetNoReservation) {
    // Four refusals or limits are set up: item 1 is a kit, item 2 has less than nothing free, item
    // 3 has a price-list row but no stock, and item 4 is ordinary and serves the estimate.
    change(add_goods({.index = 1, .book = 5, .available = 5}), [](auto& item) { item.zestaw = "Z"; });
    add_goods({.index = 2, .book = 4, .available = -2});
    add<hox::Cennik>([](auto& item) { item.indeks = 3; });
    add_goods({.index = 4, .book = 5, .available = 5});
    EXPECT_EQ(draft_of(1).item.indeks, 0);
    EXPECT_FALSE(draft_of(3).can_save());

    PartsDraft overdrawn = draft_of(2);
    // With -2 free the reservation stops at 0 and does not go negative, so all 3 pieces are
    // ordered and the line can still be saved.
    overdrawn.set_quantity(3);
    EXPECT_EQ(std::tuple(overdrawn.reservation, overdrawn.to_order, overdrawn.can_save()), std::tuple(0, 3, true));
    // A draft takes the order type from request when it is built, so this affects only the one
    // below. On an estimate nothing is reserved or ordered, though 5 pieces are free.
    request.order_type = "K";
    PartsDraft estimate = draft_of(4);
    estimate.set_quantity(3);
    EXPECT_EQ(std::tuple(estimate.reservation, estimate.to_order), std::tuple(0, 0));
}

TEST_F(PartsLine, TheMinimumPriceDependsOnRightsAndOnTheItem) {
    ctx.change_settings(&Settings::def, [](DefSettings& margins) {
        // The cost is 400 over 4 pieces, or 100, so each margin reads directly as percent. Rights
        // S give 105, D 102 and DG 101. Status B lifts the minimum for S, unless the item has a
        // margin of its own: 20 gives 120.
        std::tie(margins.def_mrs, margins.def_mrd, margins.def_mrg) = std::tuple(5, 2, 1);
    });
    int index = 0;
    for (const auto& [rights, status, margin, minimum] :
         {std::tuple("S", "", 0, 105), {"S", "B", 0, 0}, {"S", "B", 20, 120}, {"D", "B", 0, 102}, {"DG", "", 0, 101}}) {
        // Each case gets an item with a new index, so the status and margin of one cannot reach
        // the next.
        add_goods({.index = ++index, .book = 4, .available = 4, .value = 400, .status = status, .own_margin = margin});
        set_rights(rights);
        EXPECT_EQ(draft_of(index).prices.minimum, minimum) << index;
    }
}

// Typed gross prices convert at the item's own rate: converting them at the standard rate, as the list gross is not,
// would show an 8 % part's gross sale price at 23 %, a plainly wrong result (an obvious fault).
TEST_F(PartsLine, TypedPricesKeepToTheCapAndTheItemsOwnVat) {
    add_goods({.index = 7, .book = 1, .available = 1, .value = 90, .retail = 100, .vat = 8});
    // A limit of 15 less the line's discount of 5 leaves 10 % for the adviser to add, as the label
    // says.
    std::tie(request.discount, request.buyers_discount, ctx.user.has_rabat_t) = std::tuple(5, 5, 15);
    open_with("A7");
    EXPECT_EQ(user.text("lab_rab"), "max.10.0%");
    user.focus("pole_cr");
    user.press("Tab");
    EXPECT_NE(user.focused(), "pole_crb") << "the sale gross is typed only after a click";
    user.fill("pole_ilosc", "1");
    // 97.20 over 1.08 is 90.00. The standard 23 % would have given 79.02.
    user.type("pole_crb", "97,20");
    EXPECT_EQ(user.text("pole_cr") + user.text("lab_vat"), "90.00 8 %");
    // 80 is 20 % below the list price, above the limit of 15. Both ways of leaving the price must
    // refuse it, and the sale price goes back to 100.00.
    user.type("pole_cr", "80");
    user.press("Alt+Z");
    EXPECT_TRUE(user.message().text.startsWith("Udzielany rabat nie może przekraczać"));
    user.type("pole_cr", "80");
    user.click("bt_save");
    EXPECT_TRUE(user.message().text.startsWith("Udzielany rabat nie może przekraczać"));
    EXPECT_EQ(user.text("pole_cr"), "100.00");

    // An extra 12 % is over the 10 allowed. Answering no saves nothing; answering yes saves with
    // the discount held to the limit, 5 and 10 together, so the price is 85.
    user.fill("pole_r2", "12");
    user.click("bt_save");
    EXPECT_EQ(user.answer(false).title, "To się nie uda...");
    EXPECT_FALSE(ctx.table<Rezerw>().exists());
    user.click("bt_save");
    user.answer(true);
    EXPECT_EQ(ctx.table<Rezerw>().require().cenar, 85);
}

// A cheaper price kind may show more discount than the cap, but passing through the sale price refuses it.
TEST_F(PartsLine, PassingThroughTheSalePriceRefusesADiscountAboveTheCap) {
    add_goods({.index = 7, .book = 4, .available = 4, .value = 400, .retail = 100});
    // The cheaper price of 80 less 10 % is 72, or 28 % below the list price of 100. Beyond the
    // line's own 10 that shows as 18.00, although the limit leaves just 5.
    change(stock_of(7), [](auto& stock) { stock.cenar = 80; });
    std::tie(request.price_kind, request.discount, request.buyers_discount, ctx.user.has_rabat_t) =
        std::tuple("H", 10, 0, 15);
    open_with("A7");
    EXPECT_EQ(user.text("pole_r2") + " " + user.text("lab_rab"), "18.00 max.5.0%");
    user.focus("pole_cr");
    user.press("Tab");
    EXPECT_EQ(user.message().title, "Nic z tego...");
    // The refusal puts the sale price back to the full 100, and the extra discount of -10 then
    // cancels the line's 10.
    EXPECT_EQ(user.text("pole_cr") + " " + user.text("pole_r2"), "100.00 -10.00");
    user.press("Esc");
}

// The bus dealer's currency prices, seven digits long, and the day they are from are shown whole.
TEST_F(PartsLine, ACurrencyPriceShowsItsPricesAndItsDayWhole) {
    add_goods({.index = 7, .book = 4, .available = 4, .value = 400, .retail = 100});
    set_flag(17);
    insert(store().table<hox::CenyDew>(), [] {
        hox::CenyDew prices;
        std::tie(prices.indeks, prices.kod_prod, prices.waluta) = std::tuple(7, "A7", "EUR");
        // The first price is expected in the list price field and the second in the sale price
        // field.
        std::tie(prices.cenar, prices.cenat) = std::tuple(1234567.89_d, 1000000.5_d);
        prices.time_rej = DateTime(Date(2026, 12, 31), 23, 59, 58);
        return prices;
    }());
    open_with("A7");
    EXPECT_EQ(user.text("pole_cs") + " " + user.text("pole_cr"), "1234567.89 1000000.50");
    EXPECT_FALSE(user.visible("pole_cm"));
    const auto& day = user.find<QLabel>("lab_rab");
    EXPECT_EQ(day.text(), "cena z dnia: 2026.12.31 23:59:58");
    // shown_whole works on edit fields only, so the label's text is measured here against its own
    // contents width.
    EXPECT_LE(day.fontMetrics().horizontalAdvance(day.text()), day.contentsRect().width());
    for (const char* price : {"pole_cs", "pole_csb", "pole_cr", "pole_crb"}) EXPECT_TRUE(shown_whole(price)) << price;
    user.press("Esc");
}

TEST_F(PartsLine, ACheaperPriceKindShowsAsDiscountAndAMissingListPriceIsDerived) {
    add_goods({.index = 7, .retail = 100});
    change(stock_of(7), [](auto& stock) { stock.cenar = 80; });
    add_goods({.index = 8});
    std::tie(request.price_kind, request.discount) = std::tuple("H", 10);
    EXPECT_EQ(draft_of(7).prices.extra_discount, 18);

    PartsDraft unpriced = draft_of(8);
    // With no extra discount only the line's 10 % is left. A sale price of 50 is then 90 % of the
    // list price, which is derived as 50 / 0.9, or 55.56.
    unpriced.prices.set_extra_discount(0);
    unpriced.prices.set_sale(50);
    unpriced.save();
    EXPECT_EQ(ctx.table<Rezerw>().require().cenas, 55.56_d);
}

TEST_F(PartsLine, ThePickerLeadsToSubstitutesAndEscDropsThePart) {
    for (int index = 7; index <= 9; ++index)
        add_goods({.index = index, .book = index, .available = 2, .value = 300, .retail = 1084.5_d});
    // Codes are compared as written: the pair of "a7" is not one of A7's.
    for (const auto& pair : {std::pair("A7", "A8"), {"A8", "A9"}, {"A8", "X1"}, {"a7", "X2"}})
        add<hox::Zamien>([&](auto& row) { std::tie(row.kod_prod, row.kod_prod_z) = pair; });
    open();
    user.click("bt_seek");
    EXPECT_EQ(user.title(), "");  // the picker's window has no caption, nor has its search field
    // The search takes an index, a name or a code, and finds nothing for "zzz". The case "a" must
    // stay last, because it leaves item 7 current for the checks of the price and the substitutes
    // below.
    for (const auto& [typed, index] : {std::pair("9", "9"), {"filtr oleju - z", "8"}, {"zzz", ""}, {"a", "7"}}) {
        user.type("pole_seek", typed);
        EXPECT_EQ(user.current("Grid1", "Indeks"), index) << typed;
    }
    EXPECT_EQ(user.current("Grid1", "Cena netto"), "1084.50");
    // Substitutes are followed through: A7 leads to A8, and A8 to A9 and X1. X1 is not in the
    // price list, so it shows as "---".
    EXPECT_EQ(user.column("Grid2", "Nazwa"), (QStringList{part_name(8), part_name(9), "---"}));
    user.photograph();
    // Rows count from 0, so this is the "---" row. There is no part to take, and the picker has to
    // stay open for the next double click, on A9.
    user.double_click_row("Grid2", 2);
    user.double_click_row("Grid2", 1);
    EXPECT_EQ(user.text("pole_kod"), "A9");

    user.click("bt_seek");
    EXPECT_EQ(user.current("Grid1", "Indeks"), "9");
    user.focus("Grid1");
    user.press("Esc");
    EXPECT_EQ(user.text("pole_kod"), "");
}

// Part codes at their full twenty characters are shown whole in both lists, and the price list's ten columns stand
// without a scroll with a name, a supplier's code and a price each at its full width.
TEST_F(PartsLine, ThePickerShowsFullLengthCodesWhole) {
    for (const int index : {7, 8}) {
        change(add_goods({.index = index, .retail = 9999999.99_d}), [index](hox::Cennik& item) {
            // Index 7 gives "0986494MKWBDHGOQN7", 18 characters, filled up to 20 with the wide
            // letter W. The pair added below must spell these codes exactly, or the second list
            // would be empty.
            item.kod_prod = QString("0986494MKWBDHGOQN%1").arg(index).leftJustified(20, u'W');
            item.nazwa = QString("ZESTAW NAPRAWCZY SPRZĘGŁA Z KOŁEM DWUMASOWYM MAŁGO").left(50);
            item.kod_dostaw = "LUK-602000600-XL-PL";
            item.znacznik = 1;
        });
    }
    add<hox::Zamien>([](auto& row) {
        std::tie(row.kod_prod, row.kod_prod_z) = std::tuple("0986494MKWBDHGOQN7WW", "0986494MKWBDHGOQN8WW");
    });
    user.start([this] { orders::get_tow(ctx, 7, 0, 1); });
    for (const char* name : {"Grid1", "Grid2"}) {
        const auto& grid = user.find<ui::GridView>(name);
        // An empty list would have no cells to cut, so the checks below mean something only when
        // there is a row.
        ASSERT_GT(grid.row_count(), 0) << name;
        for (int column = 0; column < grid.column_count(); ++column)
            EXPECT_EQ(grid.cell_tooltip(0, column), "") << name << " " << grid.captions()[column].toStdString();
        EXPECT_EQ(grid.horizontalScrollBar()->maximum(), 0) << name;
    }
    user.photograph("full-width");
    user.press("Esc");
}

// Every time the adviser leaves the search field a search is logged; it found the part only while the list, in code
// order, stands on it.
TEST_F(PartsLine, ThePickerLogsEachSearchItLeaves) {
    for (const int index : {7, 8}) add_goods({.index = index, .book = 5, .available = 3, .retail = 10});
    add_external_prices({"A7"});
    user.start([this] { orders::get_tow(ctx, 0, 0, 1); });
    // The first two searches leave the field with the list on A7, so both are logged with its
    // stock of 3. Moving down to A8 makes the third a miss, although the field still reads A7.
    // Cancelling adds no entry.
    user.type("pole_seek", "A7");
    user.press("Tab");
    user.focus("pole_seek");
    user.press("Tab");
    user.focus("Grid1");
    user.press("Down");
    user.focus("pole_seek");
    user.press("Tab");
    user.click("bt_cancel");
    QStringList logged;
    for (const hox::SGrad& row : table<hox::SGrad>().all()) logged << row.status + " " + row.stan.text(0);
    EXPECT_EQ(logged, (QStringList{"OK 3", "OK 3", "ER -999"}));
}

TEST_F(PartsLine, ThePickerReadsItsStoreAgainWhenTheSubstitutesClose) {
    for (const int index : {7, 8}) add_goods({.index = index, .book = 5, .available = 5, .retail = 10});
    add<hox::Zamien>([](auto& row) { std::tie(row.kod_prod, row.kod_prod_z) = std::tuple("A7", "A8"); });
    open();
    user.click("bt_seek");
    user.type("pole_seek", "a7");
    const QString stock = "Stan - Mag.1";
    EXPECT_EQ(user.current("Grid1", stock), "5.00");
    // The picker has already read 5.00, so only a fresh read can show the 2.
    change(stock_of(7), [](auto& row) { row.stan = row.stan_dp = 2; });  // another workstation issues three
    user.click("bt_z");
    // Esc closes just the substitutes. The picker behind them must keep its place on item 7 and
    // give the focus back to the search field.
    user.press("Esc");
    EXPECT_EQ(user.window(), "get_tow");
    EXPECT_EQ(user.current("Grid1", "Indeks") + " " + user.current("Grid1", stock), "7 2.00");
    EXPECT_EQ(user.focused(), "pole_seek");
}

}  // namespace vuk::test
