/*
 * Drives the smaller dialogs around an order through a scripted user and checks what they show,
 * store and export: a vehicle's service history and deadlines, marketing actions, a part line's
 * store and the loyalty list. A test first puts rows and settings into the shared ctx, then opens
 * a screen with user.start, fills and clicks its controls, and reads the outcome from the form,
 * the opened files or the tables. Saved rows are read again with fresh, as the copy a test holds
 * may be older than the table.
 */
#include "orders/lines/lines_site.h"
#include "orders/rules/lines/loyalty_list.h"
#include "platform/base/code_page.h"
#include "platform/formats/excel.h"
#include "schema/vuk/crm.h"
#include "schema/vuk/hist_zl.h"
#include "schema/vuk/hist_zp.h"
#include "schema/vuk/nis_par.h"
#include "schema/vuk/odbiorcy.h"
#include "screens/orders.h"

namespace vuk::test {

namespace {

// Gives each test the card numbered 123, the number most dialogs are opened with, and one vin
// shared by that card and the branch history row.
struct SideDialogs : LinesTest {
    static constexpr char vin[] = "WDB9066331S123456";

    Main card = add<Main>([](Main& row) {
        std::tie(row.pozycja, row.nr_nadwoz, row.nr_rej_pl, row.marka, row.model) =
            std::tuple(123, vin, "WX 4821K", "Mercedes-Benz", "Sprinter");
        // All three deadlines start on one day, so after a save a date that was kept can be told
        // from one that was changed or cleared.
        row.nast_przeg = row.data_oc = row.data_prz = Date(2026, 4, 1);
    });
};

}  // namespace

// The flat-rate line is valued by its unit, at two hours of the basic rate, and not at its flat amount.
TEST_F(SideDialogs, TheHistoryListsOtherOrdersAndBranchesAndCleansUpItsExports) {
    change(order, [](Zlecenia& row) { std::tie(row.data, row.licznik) = std::tuple(Date(2025, 5, 6), 84000); });
    add_order(5000);
    // Two hours shown as 300.00 zł mean a rate of 150; valued by its flat amount the line would
    // read 250.00.
    add_labour("rbg", 2, [](ZlecDod& row) {
        std::tie(row.opis_1, row.ryczalt, row.wskaznik, row.mechanik, row.doradca) =
            std::tuple("Przegląd", "T", 250, 12, 1);
    });
    add_part(7, 2,
             [](Rezerw& row) { std::tie(row.kod_prod, row.nazwa, row.cenar) = std::tuple("A7", "Filtr oleju", 40); });
    // The branch row carries the vin and not the number 123, and hstz_id 1 joins it to its
    // description in HistZp.
    add<HistZl>([](HistZl& row) {
        std::tie(row.hstz_id, row.vin, row.zlecenie, row.oddzial, row.time_rej) =
            std::tuple(1, vin, 88, "K", Date(2024, 1, 9));
    });
    add<HistZp>([](HistZp& row) { std::tie(row.hstz_id, row.opis) = std::tuple(1, "Wymiana szyby"); });
    // Opening the history replaces a rate code outside the list by "0" in ctx itself, so the
    // change outlives the screen.
    ctx.glob_st_k = "X";
    user.start([&] { screens::hst_zlc(ctx, {123, 5000, "Mercedes-Benz Sprinter", "WX 4821K"}); });
    EXPECT_EQ(ctx.glob_st_k, "0");

    const QStringList lines = user.text("pole_info").split('\n');
    // Stops the test when the text is too short, since first(4) and lines[7] below would reach
    // past the end of the list.
    ASSERT_EQ(lines.size(), 10);
    EXPECT_EQ(
        lines.first(4),
        (QStringList{"Zlecenie: 4567 z dnia: 2025.05.06   84000 km ", "     [U]   Przegląd   (   1)   > 300.00 zł",
                     QString(30, ' ') + "[12 ] - Marek Wiśniewski", "     (7) [A7]  Filtr oleju    > 80.00 zł"}));
    EXPECT_EQ(lines[7], "Zlecenie: 88 z dnia: 2024.01.09   Oddzial: [K]");
    user.photograph();
    // The order of the clicks fixes the places in desktop.opened: the text file is at 0 and the
    // workbook at 1.
    user.click("bt_txt");
    user.click("bt_xls");
    EXPECT_TRUE(decode(desktop.opened.at(0).read())
                    .startsWith("Historia serwisowa pojazdu: [123] Mercedes-Benz Sprinter (WX 4821K)  \r\n\r\nZlec"));
    EXPECT_EQ(formats::read_excel(desktop.opened.at(1)).front().rows.size(), 3u);

    user.start([&] { screens::hst_zlc(ctx, {.vehicle = 123, .parts_only = true, .with_values = false}); });
    // Opening the history again has removed both exports of the previous one; a single file left
    // behind fails the check.
    EXPECT_FALSE(desktop.opened[0].exists() || desktop.opened[1].exists());
    EXPECT_FALSE(user.text("pole_info").contains("Przegląd") || user.text("pole_info").contains("zł"));
    EXPECT_TRUE(user.title().endsWith(")  - tylko części"));
    EXPECT_TRUE(user.text("pole_info").startsWith("Zlecenie: 4567 z dnia: 2025.05.06   84000 km  - tylko części\n"));

    // Parts only, without saying so.
    user.start([&] {
        // The filter still works: part (7) follows the heading directly, with no labour line
        // between. The title and the heading just do not mention it.
        screens::hst_zlc(ctx, {.vehicle = 123, .parts_only = true, .parts_marked = false, .with_values = false});
    });
    EXPECT_FALSE(user.title().contains("tylko części"));
    EXPECT_TRUE(user.text("pole_info").startsWith("Zlecenie: 4567 z dnia: 2025.05.06   84000 km \n     (7)"));

    // A vehicle with nothing to list.
    user.start([&] { screens::hst_zlc(ctx, {.vehicle = 124}); });
    EXPECT_TRUE(user.text("pole_info").isEmpty());
    // With nothing listed there is nothing to export, so both buttons must be off.
    EXPECT_FALSE(user.usable("bt_txt") || user.usable("bt_xls"));
}

TEST_F(SideDialogs, OnlyDeadlinesMovedBeyondTheHorizonGetReminders) {
    set_flag(51);
    user.start([&] { screens::poj_term(ctx, {123, 0, "Kowalski Jan", "601234567", "jan@example.org", vin}); });
    user.click("bt_ktnt");
    EXPECT_TRUE(user.message().text.startsWith("Najpierw wskaż kontrahenta"));
    user.close();

    add<Odbiorcy>([](Odbiorcy& client) {
        std::tie(client.kod, client.nazwa_1, client.nazwa_3, client.nazwa_4) =
            std::tuple(501, "Transbud Sp. z o.o.", "60-101 Poznań", "ul. Składowa 12");
        client.nip = "7792345678";
    });
    user.start([&] { screens::poj_term(ctx, {123, 501, "Kowalski Jan", "601234567", "jan@example.org", vin}); });
    // Four dates, four outcomes: nast_przeg moves far ahead and yields a reminder, nast_olej is
    // saved without one, data_oc is typed earlier than the stored 2026.04.01 and keeps that date,
    // and the blank data_prz is cleared.
    user.fill("nast_przeg", "2027.05.01");
    user.fill("nast_olej", "2026.04.15");
    user.fill("data_oc", "2026.03.20");
    user.fill("data_prz", "");
    user.photograph();
    user.click("bt_save");

    const Main saved = fresh(card);
    EXPECT_EQ(std::tie(saved.nast_olej, saved.data_oc, saved.data_prz),
              std::tuple(Date(2026, 4, 15), Date(2026, 4, 1), Date()));
    ASSERT_EQ(ctx.table<Crm>().count(), 1);
    const Crm task = ctx.table<Crm>().require();
    // The reminder falls 14 days before the deadline: 2027.05.01 gives 2027.04.17.
    EXPECT_EQ(std::tie(task.status, task.termin, task.tel_osoba), std::tuple("NEW", Date(2027, 4, 17), "601234567"));
    EXPECT_TRUE(task.tresc.endsWith("rejestracyjnym przypadającym w dniu: 2027.05.01"));
}

TEST_F(SideDialogs, TheDatesFormShowsAContactAtItsFieldsFullWidth) {
    // The mail text has 31 characters, so doubled it has 62 and the cut leaves 60. It need not be
    // a valid address, as the test looks only at whether the texts are shown whole.
    user.start([&] {
        screens::poj_term(
            ctx, {123, 0, QString("Brzęczyszczykiewicz-Wielkopolska Małgorzata Maria").left(50),
                  "+48 601 234 567 wewn. 1234", QString("malgorzata.brzeczyszczykiewicz@").repeated(2).left(60), vin});
    });
    for (const char* field : {"pole_osoba", "pole_tel", "pole_email"}) EXPECT_TRUE(shown_whole(field)) << field;
    user.close();
}

// Make, model and version, each at its field's full width, stand whole beside the card number.
TEST_F(SideDialogs, TheDatesFormShowsAVehicleAtItsFieldsFullWidth) {
    change(card, [&](Main& row) {
        std::tie(row.marka, row.model, row.wersja) =
            std::tuple("MERCEDES-BENZ TRUCKS", "SPRINTER 519 CDI 4X4", "FURGON WYSOKI DŁUGI 3.5T 190KM AUTOMAT 4");
    });
    // The version text has 40 characters. Should the column get another width, the test stops here
    // instead of passing with a text that no longer fills the field.
    ASSERT_EQ(fresh(card).wersja.size(), db::field_of(&Main::wersja).width);
    user.start([&] { screens::poj_term(ctx, {123, 0, "Kowalski Jan", "601234567", "", "WDB9066331S12345678X"}); });
    expect_whole(user.front_form());
    user.close();
}

TEST_F(SideDialogs, AMarketingActionThatLostItsNameStaysOnTheOrder) {
    ctx.settings.akm.akm_[1] = "Wiosenny przegląd klimatyzacji";
    ctx.settings.akm.akm_[10] = "Opony zimowe";
    change(order, [](Zlecenia& row) { row.akc_mark = "10|11|"; });
    user.start([&] { screens::pok_akm(ctx, order.recno); });
    // Codes are matched whole: the digit 1 occurs in both "10" and "11", yet ch_1 must be clear.
    // Action 11 is on the order but has no name in the settings, so its box cannot be used.
    EXPECT_FALSE(user.checked("ch_1") || user.usable("ch_11"));
    user.click("ch_1");
    user.click("ch_10");
    user.photograph();
    user.click("bt_save");
    // Action 1 is written with two digits, 10 is gone, and 11 stays because the user had no way to
    // clear it.
    EXPECT_EQ(fresh(order).akc_mark, "01|11|");
}

TEST_F(SideDialogs, CorrectingALinesStoreMovesNoStock) {
    add_goods({.index = 7, .book = 5, .available = 3});
    const Rezerw line = add_part(7, 2, [](Rezerw& row) {
        std::tie(row.nazwa, row.kod_prod, row.rezerwacja) = std::tuple("Filtr oleju", "A7", 2);
    });
    user.start([&] { screens::kor_mag(ctx, line.recno); });
    user.fill("pole_mag_new", "4");
    user.photograph();
    user.click("bt_save");
    // Just the store changes, to 4. The reservation of 2 and the 3 available pieces would differ
    // if the correction released or reserved goods.
    EXPECT_EQ(std::tuple(fresh(line).magazyn, fresh(line).rezerwacja, stock_of(7).stan_dp), std::tuple(4, 2, 3));
}

TEST_F(SideDialogs, TheLoyaltyListIsReplacedWithoutSavingTypedDiscounts) {
    add_goods({.index = 7});
    // This row must be gone after the import, when the grid holds the two rows of the file and no
    // third.
    add<NisPar>([](NisPar& row) { row.partnr = "OLD"; });
    user.start([&] { screens::opc_loj(ctx); });
    // Typed before the import, so the test can see that the import leaves the setting at 0 and
    // that bt_save stores it. The decimal comma is read as 7.5.
    user.fill("loj_u10", "7,5");
    user.click("bt_import");
    EXPECT_TRUE(user.message().text.startsWith("Nie znalazłem pliku QX_PAR.dbf"));

    using formats::Column;
    // A7 is found in the price list as index 7. B1 matches nothing, so it stays in the list with
    // index 0 and is not counted.
    formats::write_dbase(ctx.data_folder / "qx_par.dbf",
                         {{Column::text("partnr", 25), Column::text("servtype", 4)}, {{"A7", "OLEJ"}, {"B1", "F"}}});
    user.fill("loj_pth", "");
    user.click("bt_import");
    EXPECT_EQ(user.column("Grid1", "Indeks"), (QStringList{"7", "0"}));
    EXPECT_EQ(user.text("lab_1") + user.text("lab_2"), "pozycji zgodnych     1");
    EXPECT_EQ(ctx.settings.loj.loj_u[10], 0);

    user.choose("opc_lista", "przypadkowe");
    EXPECT_EQ(user.text("opc_lista"), "według poniższej listy");
    user.photograph();
    user.click("bt_save");
    EXPECT_EQ(user.message().title, "Już !");
    // Read through another workstation's context, so the value must have been stored and not just
    // changed in this ctx.
    EXPECT_EQ(second_workstation().ctx.settings.loj.loj_u[10], 7.5_d);
}

// A row's part number, padded to 18 characters, is the beginning of the price list's code: the number of a code with
// more characters than that is found, and a shorter number is no beginning of a longer code.
TEST_F(SideDialogs, TheLoyaltyImportFindsAPartByTheFirstEighteenCharactersOfItsCode) {
    const auto item = [&](int index, const QString& code) {
        change(add_goods({.index = index}), [&](hox::Cennik& row) { row.kod_prod = code; });
    };
    item(7, "WDB906633112345678XY");
    item(8, "AB");
    using formats::Column;
    // The first number fills all 18 characters and equals the start of item 7's 20-character code.
    // "A" padded with 17 blanks differs from "AB" at the second character, so it gets index 0.
    formats::write_dbase(ctx.data_folder / "qx_par.dbf", {{Column::text("partnr", 18), Column::text("servtype", 2)},
                                                          {{"WDB906633112345678", "F"}, {"A", "F"}}});
    user.start([&] { screens::opc_loj(ctx); });
    user.fill("loj_pth", "");
    user.click("bt_import");
    EXPECT_EQ(user.column("Grid1", "Indeks"), (QStringList{"7", "0"}));
    EXPECT_EQ(user.text("lab_1") + user.text("lab_2"), "pozycji zgodnych     1");
}

// A file's part number wider than the list's is cut to the list's width first, and the part is sought by what the list
// keeps: a number that the cut leaves shorter than a code is no beginning of it.
TEST_F(SideDialogs, TheLoyaltyImportSeeksAPartByTheNumberAsTheListKeepsIt) {
    change(add_goods({.index = 7}), [&](hox::Cennik& row) { row.kod_prod = "WDB906633112345678XY"; });
    using formats::Column;
    // The two leading blanks count towards the width: 23 characters are cut to 18, which leaves 16
    // of the number itself, and "OLEJ" is cut to "OL".
    formats::write_dbase(ctx.data_folder / "qx_par.dbf", {{Column::text("partnr", 25), Column::text("servtype", 4)},
                                                          {{"  WDB906633112345678XYZ", "OLEJ"}}});
    user.start([&] { screens::opc_loj(ctx); });
    user.fill("loj_pth", "");
    user.click("bt_import");
    EXPECT_EQ(user.column("Grid1", "Oznaczenie"), QStringList{"  WDB9066331123456"});
    EXPECT_EQ(user.column("Grid1", "Kat."), QStringList{"OL"});
    EXPECT_EQ(user.column("Grid1", "Indeks"), QStringList{"0"});
    EXPECT_EQ(user.text("lab_1") + user.text("lab_2"), "pozycji zgodnych     0");
}

TEST_F(SideDialogs, TheLoyaltyImportCountsDownAtEveryRow) {
    using formats::Column;
    formats::write_dbase(ctx.data_folder / "qx_par.dbf", {{Column::text("partnr", 18), Column::text("servtype", 2)},
                                                          {{"A1", "F"}, {"A2", "F"}, {"A3", "F"}}});
    user.start([&] { screens::opc_loj(ctx); });
    user.fill("loj_pth", "");
    user.click("bt_import");
    EXPECT_EQ(user.notices(), QStringList{"Trwa import listy części programu lojalnościowego, czekaj..."});
    EXPECT_EQ(user.text("lab_1") + user.text("lab_2"), "pozycji zgodnych     0");

    // The labels follow the rows left as the import hands them on, one call a row down to 0.
    std::vector<int> left;
    // Called directly, because the screen's labels show just the final state afterwards. The
    // callback runs once a row has been counted off, so three rows report 2, 1 and 0 but not 3.
    orders::import_loyalty_list(ctx, "", [&](int rows) { left.push_back(rows); });
    EXPECT_EQ(left, (std::vector<int>{2, 1, 0}));
}

}  // namespace vuk::test
