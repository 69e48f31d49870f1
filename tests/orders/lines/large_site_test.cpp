// The orders' small dialogs at a large site's values: every text at its stored column's full width shows whole.
#include "kit/site/large_site.h"
#include "kit/site/rows.h"
#include "orders/forms/board/board_forms.h"
#include "orders/forms/lines/line_pickers.h"
#include "orders/forms/prints/print_forms.h"
#include "orders/lines/lines_site.h"
#include "schema/vuk/main.h"
#include "schema/vuk/nis_par.h"
#include "screens/orders.h"

namespace vuk::test {

namespace {

// Adds nothing to LinesTest but a suite name. Mechanic 12, the hourly rates, the order and the
// user at the forms are inherited from there.
struct LargeOrderSite : LinesTest {};

}  // namespace

TEST_F(LargeOrderSite, EachSmallDialogShowsFullWidthTextsWhole) {
    // Six-digit stock and a seven-digit price give the number columns their widest content. The
    // part line added next refers to this row by its index 7.
    add_goods({.index = 7, .book = 999999, .available = 999999, .retail = 9999999.99_d});
    const Rezerw line = add_part(7, 2, [](Rezerw& row) {
        // The text has 52 characters and left(50) cuts it to end in "2.2 C". Cutting a longer text
        // keeps the value at the limit even if the wording is changed, as long as it does not get
        // shorter than 50.
        row.nazwa = QString("ZESTAW NAPRAWCZY SPRZĘGŁA Z KOŁEM DWUMASOWYM 2.2 CDI").left(50);
        row.kod_prod = "A6512500201-ZEST-XL";
        // This index agrees with the NisPar row added below, not with the price-list row, which
        // keeps its 7.
        row.indeks = 99999999, row.ilosc = 999999.999_d, row.magazyn = 99;
    });
    // The price list holds the one row that add_goods has made, so require() needs no key to find
    // it.
    change(table<hox::Cennik>().require(), [](hox::Cennik& item) {
        item.nazwa = QString("ZESTAW NAPRAWCZY SPRZĘGŁA Z KOŁEM DWUMASOWYM 2.2 CDI").left(50);
        item.kod_prod = "A6512500201-ZEST-XL", item.kod_dostaw = "LUK-602000600-XL-PL", item.jedn_miary = "kpl.";
    });
    add<NisPar>([](NisPar& row) { row.partnr = "A6512500201-ZEST-X", row.servtype = "OL", row.indeks = 99999999; });
    // The slots filled are 1 to 12, so slot 0 stays as it was. The text is cut to 40 characters,
    // in the middle of "ozonowanie".
    for (int action = 1; action <= 12; ++action)
        ctx.settings.akm.akm_[action] = QString("Wiosenny przegląd klimatyzacji i ozonowanie wnętrza").left(40);
    // Overwrites all 23 rates and names, including the 150 and 200 that the LinesTest constructor
    // has set. The name is cut to 28 characters and ends just after "i".
    ctx.change_settings(&Settings::wskc, [](WskcSettings& rates) {
        for (int index = 0; index < 23; ++index) {
            rates.wskc_[index] = 9999.99_d;
            rates.wskc_names[index] = QString("Stawka dla aut dostawczych i ciężarowych").left(28);
        }
    });
    // Each entry pairs a window's name with the call that opens it. The calls capture by reference
    // and run later, so line and the seeded rows have to stay in place until the list has been
    // worked through.
    const std::vector<std::pair<QString, ui::Action>> forms{
        {"kor_mag", [&] { screens::kor_mag(ctx, line.recno); }},
        {"pok_akm", [&] { screens::pok_akm(ctx, order.recno); }},
        {"stw_cen", [&] { screens::stw_cen(ctx, "0"); }},
        {"get_tow", [&] { orders::get_tow(ctx, 7, 0, 1); }},
        {"opc_loj", [&] { screens::opc_loj(ctx); }},
    };
    shows_whole(user, forms, "full-width");
}

// The line forms, the catalogue, the history, the dates, the papers and the move to another vehicle, on an order whose
// vehicle, buyer and lines fill their columns, at line 100 and a seven-digit price.
TEST_F(LargeOrderSite, EachLineFormAndPaperShowsAFullWidthOrderWhole) {
    const QString name = QString("ZESTAW NAPRAWCZY SPRZĘGŁA Z KOŁEM DWUMASOWYM 2.2 CDI").left(50);
    // 64 characters cut to 60, and the second description below goes from 62 to 60, so both rows
    // of an operation's text are full.
    const QString work = QString("Wymiana sprzęgła kompletnego z kołem dwumasowym, regulacja luzów").left(60);
    const QString more = QString("oraz odpowietrzenie układu hydraulicznego i jazda próbna 20 km").left(60);
    // The same number 999998 must be used for the vehicle's owner and the order's buyer below, or
    // the forms would not meet this client's wide texts.
    add_full_width_client(*this, 999998);
    // Card 123 is the one that the history, the appointment and the print forms are opened with
    // further down. Its model_typ has to equal model, under which the valuation is stored.
    add<Main>([](Main& card) {
        card.pozycja = 123, card.nr_nadwoz = "WDB9066331S123456", card.nr_rej_pl = "WPI 12345 ABCDE";
        std::tie(card.marka, card.model, card.wersja) =
            std::tuple("MERCEDES-BENZ TRUCKS", "SPRINTER 519 CDI 4X4", "FURGON WYSOKI DŁUGI 3.5T 190KM AUTOMAT 4");
        card.model_typ = model, card.wlasciciel = 999998;
    });
    // The changed row is assigned back to order because the line forms below receive a copy of
    // that member. Without the assignment they would be opened with the old buyer and dates.
    order = change(order, [](Zlecenia& row) {
        row.nabywca = 999998, row.data = row.termin = Date(2026, 12, 31), row.licznik = 9999999;
        row.osoba = "Wiśniewska-Kowalczyk Małgorzata Przybyszewska-Nowa";
        row.tel_osoba = "+48 61 123 45 67 wew. 1234";
    });
    add_goods({.index = 7, .book = 999999, .available = 999999, .retail = 9999999.99_d});
    change(table<hox::Cennik>().require(), [&](hox::Cennik& item) { item.nazwa = name; });
    const Rezerw part = add_part(7, 1, [&](Rezerw& row) {
        row.licz_porz = 100, row.nazwa = name, row.kod_prod = "A6512500201-ZEST-XL";
        row.cenas = row.cenar = 9999999.99_d;
    });
    // The operation and its valuation are joined by this code, so both calls must spell it alike.
    add_operation("SPRZĘGŁO-2MAS-XL", work);
    add_valuation("SPRZĘGŁO-2MAS-XL", model, 999.999_d, 0, "0");
    ctx.change_settings(&Settings::wskc, [](WskcSettings& rates) { rates.wskc_[0] = 9999.99_d; });
    // Mechanic 12 is the employee whom the LinesTest constructor adds. The position 99 is repeated
    // as line_number when dod_usl is opened on this line.
    const ZlecDod labour = add_labour("rbg", 999.999_d, [&](ZlecDod& row) {
        row.licz_porz = 99, row.opis_1 = work, row.opis_2 = more, row.stawka = "0", row.mechanik = 12;
    });
    const std::vector<std::pair<QString, ui::Action>> forms{
        {"dod_usl",
         [&] {
             orders::dod_usl(ctx, {.order = order, .model_type = model, .line = order_line(labour), .line_number = 99});
         }},
        {"dod_tow", [&] { orders::dod_tow(ctx, {.order = order, .line = part.recno, .line_number = 100}); }},
        {"get_usl", [&] { orders::get_usl(ctx, "", model); }},
        {"hst_zlc",
         [&] {
             screens::hst_zlc(ctx, {123, 5000, "MERCEDES-BENZ TRUCKS SPRINTER 519 CDI 4X4", "WPI 12345 ABCDE"});
         }},
        {"poj_term",
         [&] {
             screens::poj_term(
                 ctx, {123, 999998, QString("Brzęczyszczykiewicz-Wielkopolska Małgorzata Maria").left(50),
                       "+48 601 234 567 wewn. 1234", QString("malgorzata.brzeczyszczykiewicz@").repeated(2).left(60),
                       "WDB9066331S123456"});
         }},
        {"zlec_drk",
         [&] {
             screens::zlec_drk(ctx, {123, 4567, "0"});
         }},
        {"zlec_opc", [&] { orders::prints::zlec_opc(ctx); }},
        {"zm_num", [&] { orders::board::zm_num(ctx, 4567, [] {}); }},
    };
    // The forms are opened one at a time and closed before the next. A wrong window ends the test
    // at once, since the measurements would then describe another form, while a cut text or an
    // excess size is only recorded and the loop goes on.
    for (const auto& [form, open] : forms) {
        user.start(open);
        ASSERT_EQ(user.window(), form);
        EXPECT_EQ(cut_texts(user.front_form()), QStringList()) << form;
        EXPECT_EQ(scrolling_boxes(user.front_form()), QStringList()) << form;
        EXPECT_LE(user.front_form().width(), 1350) << form;
        EXPECT_LE(user.front_form().height(), 700) << form;
        user.photograph("full-width");
        user.close();
    }
    // The board is a page and not a dialog, so it is checked for cut texts alone, without the
    // limits of 1350 by 700.
    show_page(screens::board_page(ctx));
    EXPECT_EQ(cut_texts(user.front_form()), QStringList());
    user.photograph("full-width");
}

}  // namespace vuk::test
