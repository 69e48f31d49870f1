/*
 * Drives the operations catalogue page through a simulated user and then checks the tables behind
 * it. The fixture stores two model types, one operation and one hourly rate before it shows the
 * page, so each test starts from a filled list. Grid1 lists the operations and Grid2 the model
 * types with the price of the current operation. Prices come from rows that link an operation to a
 * model type, and tests that add or change such rows directly click "bt_odswiez" before they read
 * the grids.
 */
#include "dealer/rules/operations.h"

#include "kit/site/screen_test.h"
#include "schema/vuk/jednost.h"
#include "screens/dealer.h"

namespace vuk::test {

namespace {

struct OperationsCatalogue : ScreenTest {
    OperationsCatalogue() {
        add<TypyMdl>([](auto& type) {
            type.kod = "A1";
            type.opis = "Sedan";
        });
        add<TypyMdl>([](auto& type) {
            type.kod = "B2";
            type.opis = "Kombi";
        });
        add<Operacje>([](auto& row) {
            row.kod = "ROZ01";
            row.opis_1 = "WYMIANA ROZRZĄDU";
            row.status = "U";
            row.max_rab = 100;
        });
        // Rate codes index this array with the digits first and the letters after them: "0" is 0,
        // "A" is 10, "C" is 12 and "N" is 23.
        ctx.change_settings(&Settings::wskc, [](WskcSettings& rates) { rates.wskc_[12] = 120; });  // "C"
        show_page(screens::operations_page(ctx));
    }
};

}  // namespace

TEST_F(OperationsCatalogue, PricesEachModelTypeByHoursOrAmount) {
    add<Jednost>([](auto& row) {
        row.operacja = "ROZ01";
        row.model_typ = "A1";
        // 2.5 hours at 120 give the 300.00 expected below, and 23% on top of that gives the gross
        // 369.00.
        row.jednostki = 2.5_d;
        row.stawka = "C";
    });
    add<Jednost>([](auto& row) {
        row.operacja = "ROZ01";
        row.model_typ = "B2";
        row.jednostki = 1;
        row.stawka = "Z";  // no rate's code: the page's default rate
    });
    user.click("bt_odswiez");
    EXPECT_EQ(user.column("Grid2", "Kwota"), (QStringList{"300.00", "100.00"}));
    EXPECT_EQ(user.cell("Grid2", 0, "Kwota br."), "369.00");
    user.photograph();

    user.click_row("Grid2", 1);
    user.click("bt_wyc_koryguj");
    // With the hours at zero the typed amount becomes the price itself, and the hours cell is
    // shown blank instead of as 0.00.
    user.type("pole_rbg", "0");
    user.type("pole_kwota", "80");
    user.click("bt_wyc_zapisz");
    EXPECT_EQ(user.cell("Grid2", 1, "Kwota"), "80.00");
    EXPECT_EQ(user.cell("Grid2", 1, "Ilosc rbg"), "");

    user.click_row("Grid2", 1);
    user.click("bt_wyc_koryguj");
    // Hours and a fixed amount exclude each other. The 80 saved before is not cleared by hand
    // here, yet saving 1.5 hours must leave the stored amount at 0. The decimal comma has to be
    // accepted as well.
    user.type("pole_rbg", "1,5");
    user.click("bt_wyc_zapisz");
    const auto stored = ctx.table<Jednost>().match(Jednost::by::jednost, {"ROZ01", "B2"}).require();
    EXPECT_EQ(stored.jednostki, 1.5_d);
    EXPECT_EQ(stored.kwota, 0_d);
}

// Obvious fault: "Nowa operacja" under a stored code would overwrite that operation's texts without a word.
TEST_F(OperationsCatalogue, RefusesANewOperationUnderAnExistingCodeAndStoresABlankOne) {
    user.click("bt_nowa");
    // Lower case on purpose: the code must clash with the stored "ROZ01" whatever its letter case.
    user.type("pole_kod", "roz01");
    user.type("pole_opis1", "Inny tekst");
    user.click("bt_zapisz");
    EXPECT_EQ(user.message().title, "Nic z tego...");
    // A refusal keeps the form in editing, so the typed values can still be corrected and saved.
    // The row click that follows is what leaves the edit.
    EXPECT_TRUE(user.usable("bt_zapisz"));
    user.click_row("Grid1", 0);
    EXPECT_EQ(dealer::find_operation(ctx, "ROZ01")->opis_1, "WYMIANA ROZRZĄDU");
    EXPECT_EQ(ctx.table<Operacje>().count(), 1);
    // Only the stored code is refused (its texts would be lost); an operation without a code is stored as it stands.
    user.click("bt_nowa");
    user.type("pole_opis1", "Bez kodu");
    user.click("bt_zapisz");
    EXPECT_EQ(user.messages(), QStringList());
    ASSERT_EQ(ctx.table<Operacje>().count(), 2);
    // trimmed() lets the check hold whether a blank code is read back empty or padded with blanks.
    EXPECT_EQ(ctx.table<Operacje>().where(&Operacje::opis_1, "Bez kodu").require().kod.trimmed(), "");
    user.click_row("Grid1", 0);

    user.click("bt_nowa");
    EXPECT_EQ(user.focused(), "pole_opis1");
    user.type("pole_kod", "upu");
    user.choose("opc_status", "upust");
    // Choosing a status refills the discount field: "upust" sets it to 0.0 and "usługa" to 100.0.
    EXPECT_EQ(user.text("pole_rabat"), "0.0");
    user.choose("opc_status", "usługa");
    EXPECT_EQ(user.text("pole_rabat"), "100.0");
    user.click("bt_zapisz");
    EXPECT_EQ(user.column("Grid1", "Kod"), (QStringList{"", "ROZ01", "upu"}));  // stored as typed
    // The list keeps "upu" as typed, while the lookup finds it under "UPU", so letter case matters
    // for display but not for searching.
    EXPECT_TRUE(dealer::find_operation(ctx, "UPU"));
}

TEST_F(OperationsCatalogue, AClickInEitherListDropsWhatWasTyped) {
    user.click("bt_koryguj");
    user.type("pole_opis1", "Inny tekst");
    // The click lands in the model type list, not in the operations list, and must still end the
    // edit and bring back the stored text.
    user.click_row("Grid2", 1);
    EXPECT_EQ(user.text("pole_opis1"), "WYMIANA ROZRZĄDU");
    EXPECT_FALSE(user.usable("bt_zapisz"));
    EXPECT_TRUE(user.usable("bt_nowa"));

    user.click("bt_nowa");
    user.type("pole_kod", "NOWA");
    // The same holds for a new operation that is not saved yet: the page returns to "ROZ01" and no
    // row is added.
    user.click_row("Grid2", 0);
    EXPECT_EQ(user.text("pole_kod"), "ROZ01");
    EXPECT_FALSE(user.usable("bt_zapisz"));
    EXPECT_EQ(ctx.table<Operacje>().count(), 1);
}

TEST_F(OperationsCatalogue, SearchesCodesThenTexts) {
    add<Operacje>([](auto& row) {
        row.kod = "X9";
        row.opis_1 = "WYMIANA OLEJU";
    });
    user.type("pole_szukaj", "x");
    EXPECT_EQ(user.text("pole_kod"), "X9");
    // No code starts with this text, so the search goes on to the descriptions, and Grid1 is
    // re-sorted by them: "WYMIANA OLEJU" comes before "WYMIANA ROZRZĄDU".
    user.type("pole_szukaj", "wymiana o");
    EXPECT_EQ(user.text("pole_kod"), "X9");
    EXPECT_EQ(user.column("Grid1", "Kod"), (QStringList{"X9", "ROZ01"}));  // in text order now
}

TEST_F(OperationsCatalogue, TheRateTableIsHandedTheRateItIsOpenedFor) {
    // A leftover value that matches neither button, so the checks below prove that each click sets
    // the code anew.
    ctx.glob_st_k = "5";
    change(ctx.table<Operacje>().require(), [](Operacje& row) { row.stawka_m = "C"; });
    user.click("bt_odswiez");
    user.click("bt_koryguj");
    user.click("bt_stawka_m");
    EXPECT_EQ(user.window(), "stw_cen");
    EXPECT_EQ(ctx.glob_st_k, "C");
    user.press("Esc");
    // No price row is stored in this test, so there is no rate code of its own to hand over.
    user.click("bt_stawka");
    EXPECT_EQ(ctx.glob_st_k, "0");  // the page's default rate
    user.press("Esc");
}

// The model types open at the current model type, and leaving them changes nothing here.
TEST_F(OperationsCatalogue, OpensTheModelTypesAtTheCurrentOne) {
    ctx.glob_mdl = "B2";
    user.click("bt_typy");
    EXPECT_EQ(user.window(), "get_mdl");
    EXPECT_EQ(user.text("pole_opis"), "Kombi");
    user.press("Esc");
    EXPECT_EQ(user.window(), "katalog_operacji");
}

TEST_F(OperationsCatalogue, DeletesWithStrongRightsOnly) {
    // A price row that hangs on the operation, to show that deleting the operation removes its
    // prices too.
    add<Jednost>([](auto& row) {
        row.operacja = "ROZ01";
        row.model_typ = "B2";
        row.jednostki = 1;
    });
    // "D" alone is refused before any question is asked; with "AD" the page asks for confirmation
    // and then deletes.
    set_rights("D");
    user.click("bt_usun");
    EXPECT_EQ(user.message().text, "Wymagane 'mocne' uprawnienia...");
    set_rights("AD");
    user.click("bt_usun");
    EXPECT_EQ(user.answer(true).title, "Masz świadomość konsekwencji?");
    EXPECT_EQ(ctx.table<Operacje>().count(), 0);
    EXPECT_EQ(ctx.table<Jednost>().count(), 0);
}

// A large site: texts at their full width, a seven-digit price at the highest rate.
TEST_F(OperationsCatalogue, ShowsFullWidthTextsAndSevenDigitPricesWhole) {
    change(ctx.table<Operacje>().require(), [](Operacje& row) {
        // Fourteen characters, with Polish capitals that reach above the usual letter height.
        row.kod = "ŻÓŁ12345678901";
        row.opis_1 = QString("Wymiana łożyska źródła ĘĄŚ ").leftJustified(60, u'Ż');
        row.opis_2 = QString("Druga linia opisu ąęćłńóśźż ").leftJustified(60, u'W');
    });
    change(ctx.table<TypyMdl>().require(), [](TypyMdl& type) {
        // This renames the type "A1". The new code sorts behind "B2", which is why the price is
        // read from row 1.
        type.kod = "WWWWWW";
        type.opis = QString("Mercedes-Benz Sprinter 519 CDI ŻÓŁĆ ").leftJustified(40, u'W');
    });
    add<Jednost>([](auto& row) {
        row.operacja = "ŻÓŁ12345678901";
        row.model_typ = "WWWWWW";
        // 999.999 hours at 9999.99 come to 9 999 980.00 after rounding, and with 23% added to 12
        // 299 975.40.
        row.jednostki = 999.999_d;
        row.stawka = "N";
    });
    ctx.change_settings(&Settings::wskc, [](WskcSettings& rates) { rates.wskc_[23] = 9999.99_d; });
    user.click("bt_odswiez");
    user.click_row("Grid2", 1);  // after "B2"
    EXPECT_EQ(user.text("pole_kwota"), "9 999 980.00");
    EXPECT_EQ(user.cell("Grid2", 1, "Kwota br."), "12 299 975.40");
    user.photograph("large");
    expect_whole(user.front_form());
}

// The mechanic's rate is one of the rate table's codes, or blank: it comes from the table, not from typing.
TEST_F(OperationsCatalogue, TheMechanicsRateIsChosenFromTheRateTable) {
    user.click("bt_koryguj");
    EXPECT_TRUE(user.usable("bt_stawka_m"));
    EXPECT_FALSE(user.usable("pole_stawka_m"));
}

}  // namespace vuk::test
