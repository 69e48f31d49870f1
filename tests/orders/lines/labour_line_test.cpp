#include "orders/forms/lines/line_pickers.h"
#include "orders/lines/lines_site.h"
#include "orders/rules/lines/labour_draft.h"
#include "orders/rules/lines/maker_times.h"
#include "platform/ui/grid_view.h"
#include "schema/hox/ceny_dew.h"
#include "schema/vuk/baumust.h"
#include "schema/vuk/pakiety.h"
#include "schema/vuk/r_zeit.h"
#include "schema/vuk/std_text.h"
#include "screens/orders.h"

namespace vuk::test {

namespace {

using orders::LabourDraft;

struct LabourLine : LinesTest {
    void open() {
        user.start([this] { saved = orders::dod_usl(ctx, request); });
    }
    LabourDraft free_text(const QString& kind) {
        LabourDraft draft(ctx, request);
        draft.choose_kind(kind);
        draft.set_mechanic(1, 12);
        return draft;
    }
    ZlecDod last_additional() { return ctx.table<ZlecDod>().last().value(); }

    void add_maker_times() {
        add<Baumust>(
            [](Baumust& row) { std::tie(row.baumuster, row.buch_1, row.spalte_1) = std::tuple("638074", "07", "02"); });
        for (const char* number : {"0123", "0200"}) {
            add<StdText>([&](StdText& row) {
                std::tie(row.buchnum, row.konstrgr, row.arbeitnum) = std::tuple("00", "27", number);
                std::tie(row.text_1, row.text_2) = std::tuple("Skrzynia biegów", "wymontować i zamontować");
            });
        }
        for (int line = 1; line <= 11; ++line) {
            add<RZeit>([&](RZeit& row) {
                std::tie(row.buchnum, row.konstrgr, row.arbeitnum) = std::tuple("07", "27", "0123");
                row.zeilenum = strzero(line, 2);
                row.r_zeit_02 = line <= 2 ? strzero(125 * line, 4) : QString();
            });
        }
    }

    /// Package P100 with these parts, and its offer for 123.00 gross.
    Path add_package(const QStringList& parts) {
        add<Main>([](Main& card) { std::tie(card.pozycja, card.nr_nadwoz) = std::tuple(123, "WDB9066331S123456"); });
        for (const QString& code : QStringList{""} + parts) {
            add<Pakiety>([&](Pakiety& row) {
                std::tie(row.pakiet, row.wmc, row.baum_od, row.baum_do) =
                    std::tuple("P100000001", "WDB", "906000", "906999");
                std::tie(row.operacja, row.opis, row.kod_bis, row.ilosc) =
                    std::tuple("000001906633", "Serwis A", code, 2);
                row.typ_rek = code.isEmpty() ? "O" : "T";
            });
        }
        const Path offer = ctx.data_folder / "offer.xml";
        offer.write("<vehicle wmc=\"WDB\" model=\"906633\"/>\r\n<package id=\"P100000001\" price=\"123.00\"/>\r\n");
        return offer;
    }

    orders::LabourLineRequest request{.order = order, .model_type = model, .line_number = 3};
    bool saved = false;
};

}  // namespace

TEST_F(LabourLine, EntersACatalogueOperationAndRemembersItsMechanics) {
    add_operation("OLEJ", "Wymiana oleju silnikowego z filtrem");
    add_valuation("OLEJ", "", 1.5_d, 0, "1");
    add_valuation("OLEJ", model, 0);
    std::tie(request.discount, request.buyers_discount, ctx.user.has_rabat_u) = std::tuple(10, 15, 20);
    open();
    EXPECT_EQ(user.text("lab_rab"), "max.10.0%");
    user.type("pole_kod", "olej");
    EXPECT_EQ(user.text("pole_kwota"), "300.00");
    user.click("bt_save");
    EXPECT_EQ(user.message().text, "Musisz zdefiniować mechanika nr 1");

    user.fill("pm1", "12");
    user.fill("pm2", "13");
    user.fill("pu2", "101");
    EXPECT_FALSE(user.usable("bt_save"));
    user.fill("pu2", "12,5");
    user.fill("pole_cr", "285");
    EXPECT_EQ(user.text("pole_r2"), "5.00");
    user.fill("pole_cr", "100");
    EXPECT_EQ(user.text("pole_cr"), "270.00");
    user.photograph();
    user.click("bt_save");

    const ZlecOp line = ctx.table<ZlecOp>().require();
    EXPECT_TRUE(saved);
    EXPECT_EQ(std::tie(line.kod, line.licz_porz, line.stawka, line.jedn_miary, line.udzial_2),
              std::tuple("OLEJ", 3, "1", "rbg", 13));
    EXPECT_EQ(std::tie(line.jednostki, line.jednost_m, line.rabat, line.rabat_dod), std::tuple(1.5_d, 1.5_d, 0, 10));
    open();
    EXPECT_EQ(user.text("po1"), "Marek Wiśniewski");
    EXPECT_EQ(user.text("pu2"), "12.5");
}

// The line number takes three digits: two would cut the number 100 that the editor proposes to a large order, an
// obvious fault.
TEST_F(LabourLine, KeepsWhatALargeSiteTypesWhole) {
    ctx.last_mechanics.glob_m[1] = 12;
    request.line_number = 100;
    const QString first = QString("Wymiana sprzęgła wraz z kołem dwumasowym, łożyskiem i wysprzęglikiem").left(60);
    const QString second = QString("Sprawdzenie układu hydraulicznego, odpowietrzenie i jazda próbna").left(60);
    open();
    user.choose("opc_typ", "usługa");
    user.type("pole_opis_1", first);
    user.type("pole_opis_2", second);
    user.fill("pole_ilosc_m", "1,234");
    EXPECT_EQ(user.text("pole_kwota"), "185.10");
    user.fill("pole_kwota_m", "9999999,99");
    EXPECT_EQ(user.text("pole_crb"), "12 299 999.99");
    for (const char* name : {"pole_opis_1", "pole_opis_2", "pole_kwota", "pole_kwotab", "pole_cs", "pole_csb",
                             "pole_cr", "pole_crb", "pole_poz"})
        EXPECT_TRUE(shown_whole(name)) << name;
    user.fill("pole_ilosc", "1,234");
    user.click("bt_save");
    const ZlecDod line = last_additional();
    EXPECT_EQ(std::tie(line.opis_1, line.opis_2, line.jednostki, line.licz_porz),
              std::tuple(first, second, 1.234_d, 100));
}

// A mechanic's first name and surname at their full widths, and the gross of a seven-digit payment correction.
TEST_F(LabourLine, ShowsAFullWidthMechanicAndALargeCorrectionWhole) {
    add<Prac>([](Prac& employee) {
        employee.kod = 9999;
        employee.imie = QString("Grzegorz Przemysław Maksymilian").left(30);
        employee.nazwisko = QString("Brzęczyszczykiewicz-Wielkopolski").left(30);
    });
    open();
    user.fill("pm1", "9999");
    user.choose("opc_typ", "płatn.-upust");
    user.fill("pole_kwota", "-9999999,99");
    EXPECT_EQ(user.text("pole_kwotab"), "-12299999.99");
    EXPECT_EQ(cut_texts(user.front_form()), QStringList());
}

TEST_F(LabourLine, ALineThatIsGoneLeavesTheFormOnItsDefaults) {
    ctx.last_mechanics.glob_m[1] = 12;
    const ZlecDod gone = add_labour("###", 5);
    ctx.write([&](db::Tx& tx) { tx.remove(gone); });
    request.line = order_line(gone);
    open();
    EXPECT_EQ(user.text("pole_kod") + "|" + user.text("pm1"), "|12");
    user.click("bt_save");
    EXPECT_TRUE(user.message().title.startsWith("Nic z tego"));
    EXPECT_FALSE(ctx.table<ZlecOp>().exists() || ctx.table<ZlecDod>().exists());
    user.press("Esc");
}

TEST_F(LabourLine, StoresEachKindInItsUnitAndCorrectsItUnchanged) {
    struct Case {
        QString kind;
        bool flat;
        Decimal quantity, amount, units;
        QString unit;
        Decimal factor;
    };
    for (const Case& c : {Case{"U", false, 0, 200, 200, "###", 1}, Case{"U", false, 2, 200, 1.333_d, "rbg", 1},
                          Case{"U", true, 2, 99, 2, "rbg", 99}, Case{"O", false, 0, 80, 80, "###", 1},
                          Case{"P", false, 0, -5, -5, "KOR", 1}, Case{"M", false, 3, 7.5_d, 3, "mag", 7.5_d}}) {
        SCOPED_TRACE((c.kind + c.unit).toStdString());
        request.line.reset();
        LabourDraft draft = free_text(c.kind);
        draft.set_flat_rate(c.flat);
        draft.set_client_quantity(c.quantity);
        draft.set_client_amount(c.amount);
        draft.save();
        request.line = order_line(last_additional());
        LabourDraft(ctx, request).save();
        const ZlecDod line = last_additional();
        EXPECT_EQ(std::tie(line.typ_oper, line.jednostki, line.jedn_miary, line.wskaznik),
                  std::tie(c.kind, c.units, c.unit, c.factor));
    }
    EXPECT_EQ(ctx.table<ZlecDod>().count(), 6);
}

TEST_F(LabourLine, TheClientFollowsTheMechanicsExceptInAFlatPrice) {
    LabourDraft draft = free_text("U");
    draft.set_mechanics_quantity(2);
    draft.set_client_rate("1");
    draft.set_mechanics_gross(738);
    EXPECT_EQ(std::tie(draft.mechanics_side.quantity, draft.client_side.quantity, draft.sale_value),
              std::tuple(4, 3, 600));
    draft.set_flat_rate(true);
    draft.set_mechanics_rate("0");
    draft.set_mechanics_amount(10);
    EXPECT_EQ(draft.client_side.amount, 600);
    draft.set_flat_rate(false);
    EXPECT_EQ(draft.sale_value, 450);
}

TEST_F(LabourLine, RecodingACollectiveLineShowsTheMembersItLeavesBehind) {
    const ZlecDod member =
        add_labour("rbg", 2, [](ZlecDod& row) { std::tie(row.ssl, row.stat_hd) = std::tuple("A", "HD"); });
    request.line = order_line(add_labour(
        "###", 250, [](ZlecDod& row) { std::tie(row.ssl, row.stat_hd, row.mechanik) = std::tuple("A", "ZB", 12); }));
    LabourDraft draft(ctx, request);
    draft.damage_code = "B";
    draft.save();
    EXPECT_EQ(fresh(member).stat_hd, "");
}

TEST_F(LabourLine, RefusesAPositiveCorrectionAndAChangeOfTable) {
    add_operation("OLEJ", "Wymiana oleju");
    open();
    user.choose("opc_typ", "płatn.-upust");
    user.type("pole_kwota", "0,01");
    user.click("bt_save");
    EXPECT_EQ(user.message().text, "Korekta płatności może być tylko ujemna...");
    user.type("pole_kwota", "0");
    user.click("bt_save");

    request.line = order_line(last_additional());
    open();
    user.click("bt_seek");
    user.click("bt_ok");
    user.fill("pm1", "12");
    user.click("bt_save");
    EXPECT_TRUE(user.message().text.startsWith("Zmiana typu korygowanej operacji"));
    EXPECT_FALSE(ctx.table<ZlecOp>().exists());
}

TEST_F(LabourLine, WyszukajClosesTheSecondDescriptionAndLeadsToTheQuantity) {
    add_operation("OBCA", "Naprawa w serwisie zewnętrznym", "O");
    open();
    user.type("pole_kod", "?");
    user.click("bt_seek");
    user.press("Esc");
    EXPECT_TRUE(user.usable("pole_opis_1") && !user.usable("pole_opis_2"));
    EXPECT_EQ(user.focused(), "pole_kod");
    user.click("bt_seek");
    user.click("bt_ok");
    EXPECT_EQ(user.text("lab_typ") + " " + user.focused(), "O pole_ilosc_m");
    user.press("Esc");
}

TEST_F(LabourLine, TheCaptionsFollowTheKindThatTheAdviserChoosesWhileTheUnitStaysHours) {
    open();
    for (const auto& [kind, captions] : {std::pair("materiał", "Ilość sztuk|Cena jedn.netto|Cena jedn.brutto|rbg"),
                                         {"usługa", "Ilość jednostek|Wart.oper.netto|Wart.oper.brutto|rbg"}}) {
        user.choose("opc_typ", kind);
        EXPECT_EQ(
            QStringList({user.text("lab_il"), user.text("lab_cen"), user.text("lab_cenb"), user.text("pole_ilosc_jm")})
                .join("|"),
            captions);
    }
    user.press("Esc");
}

TEST_F(LabourLine, WithoutTheMechanicsOwnValuationOnlyTheirGrossStaysOpen) {
    set_flag(12, "0");
    open();
    for (const char* name : {"pole_ilosc_m", "pole_stw_m", "bt_stw_m", "pole_kwota_m"})
        EXPECT_FALSE(user.usable(name)) << name;
    EXPECT_TRUE(user.usable("pole_kwotab_m"));
    user.press("Esc");
}

TEST_F(LabourLine, TakesTimesFromTheMakersCatalogueOfASubstitutedModel) {
    add_maker_times();
    // Each time line knows its place within its operation.
    const auto listed = orders::MakerTimes(ctx, "638074").group("27");
    EXPECT_EQ(std::pair(listed[10].code, listed[10].place), std::pair(QString("0123-11"), 10));
    EXPECT_EQ(std::pair(listed[11].code, listed[11].place), std::pair(QString("-??"), 0));
    request.model_type = "638078";
    open();
    for (const auto& [code, refusal] : {std::pair("AB", "Żeby skorzystać"), std::pair("00", "Nieznana grupa")}) {
        user.type("pole_kod", code);
        user.click("bt_asr");
        EXPECT_TRUE(user.message().text.startsWith(refusal)) << code;
    }
    user.type("pole_kod", "27012301");
    user.click("bt_asr");
    EXPECT_EQ(user.text("pole_ilosc"), "12.500");
    EXPECT_EQ(user.text("pole_bm"), "638074");

    user.type("pole_kod", "27");
    user.click("bt_asr");
    EXPECT_EQ(user.cell("Grid1", 11, "Kod"), "-??");
    user.photograph();
    user.click("bt_filter");
    EXPECT_EQ(user.rows("Grid1"), 2);
    user.double_click_row("Grid1", 1);
    user.fill("pm1", "12");
    user.click("bt_save");
    const ZlecDod line = last_additional();
    EXPECT_EQ(std::tie(line.oper_mb, line.jednostki, line.opis_1),
              std::tuple("27012302", 25, "Skrzynia biegów wymontować i zamontować"));
}

TEST_F(LabourLine, AnUnknownModelCanBeRedirected) {
    add_maker_times();
    open();
    user.type("pole_kod", "27012301");
    user.click("bt_asr");
    EXPECT_EQ(user.message().text, "Nieznany Baumuster...");
    user.click("bt_bm");
    user.fill("bmz_03", model);
    user.fill("bmn_03", "638074");
    user.photograph();
    user.click("bt_save");
    user.click("bt_asr");
    EXPECT_EQ(user.text("pole_kwota"), "1875.00");
}

// A package of parts alone still writes its priced collective line: its parts are hidden at no price, so without it
// the package would be given away, a plainly wrong result (an obvious fault). The hidden parts carry their store's
// system code, as with 0 their store would not be found again, another plainly wrong result.
TEST_F(LabourLine, APackageOfPartsAloneIsChargedOnceAndAdoptsExternalParts) {
    add_second_warehouse();
    ctx.glob_mag = 2;
    add_goods({.index = 7, .book = 5, .available = 5}, 2);
    add_external_prices({"B9"});
    const Path offer = add_package({"A7", "B9"});
    open();
    user.click("bt_pak");
    EXPECT_EQ(user.message().text, "Zdefiniuj mechanika...");
    user.fill("pm1", "12");
    user.click("bt_pak");
    EXPECT_TRUE(user.answer(true).text.contains("A7 ilość: 2.000 - " + part_name(7) + ", Stan dysp: 5.000"));

    EXPECT_FALSE(offer.exists());
    const ZlecDod head = last_additional();
    EXPECT_EQ(std::tie(head.jednostki, head.stat_hd, head.ssl, head.opis_1),
              std::tuple(100, "ZB", "P100000001", "Serwis A"));
    const Rezerw part = ctx.table<Rezerw>().last().value();
    EXPECT_EQ(std::tie(part.indeks, part.system, part.stat_hd, part.rezerwacja), std::tuple(8, 2, "HD", 0));
    EXPECT_EQ(store(2).table<hox::CenyDew>().require().cenar, 12.5_d);
}

TEST_F(LabourLine, APackageWithAnUnknownPartWritesNothingAndUsesUpItsOffer) {
    add_package({"B9"});
    // A store number outside 1-99 counts as 1, also in what the user is told.
    ctx.change_settings(&Settings::hox, [](HoxSettings& link) { link.hox_m[1] = 0; });
    open();
    user.fill("pm1", "12");
    user.click("bt_pak");
    EXPECT_TRUE(user.notices().contains("+ Inicjowanie magazynu numer:  1, czekaj...")) << user.notices().join("|");
    const Message unavailable = user.message();
    EXPECT_EQ(unavailable.title, "NIEZNANE TOWARY - PAKIET NIEDOSTĘPNY");
    EXPECT_TRUE(unavailable.text.endsWith("nieznany towar\n\n")) << unavailable.text;
    user.click("bt_pak");
    EXPECT_TRUE(user.message().text.endsWith("nie znalazłem żadnych pakietów dla: WDB 906633"));
    EXPECT_FALSE(ctx.table<ZlecDod>().exists());
}

TEST_F(LabourLine, TheCatalogueIsSearchedByCodeDescriptionAndContent) {
    add_operation("A1", "Wymiana KLOCKÓW przednich");
    add_operation("B2", "Diagnostyka komputerowa");
    add_operation("C3", "Toczenie tarcz i wymiana KLOCKÓW");
    add_valuation("A1", model, 1.5_d, 0, "0");
    add_valuation("B2", model, 0.5_d, 0, "1");
    open();
    user.click("bt_seek");
    const Qt::WindowFlags title_bar = user.front_form().windowFlags();
    EXPECT_FALSE(title_bar & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    user.type("pole_seek", "diag");
    EXPECT_EQ(user.column("Grid1", "Kod"), (QStringList{"B2", "C3", "A1"}));
    EXPECT_EQ(user.cell("Grid1", 1, "Wycena dla: [906633]"), "brak wyceny");
    user.photograph();
    user.type("pole_seek", "klockow");
    for (const char* found : {"C3", "A1", "", "", "C3"}) {
        user.click("bt_seek");
        EXPECT_EQ(user.current("Grid1", "Kod"), found);
    }
    user.enter("pole_seek", "a");
    EXPECT_EQ(user.text("pole_kwota"), "225.00");
}

// Both description lines at their full sixty characters, also in capitals, and a seven-digit valuation, are shown
// whole in the list.
TEST_F(LabourLine, TheCatalogueShowsLongDescriptionsWhole) {
    const auto full = [](const char* text) { return QString(text).leftJustified(60, u'x'); };
    add<Operacje>([&](Operacje& row) {
        std::tie(row.kod, row.status) = std::tuple("SPRZEGLO-2MAS", "U");
        row.opis_1 = full("Wymiana kompletnego zestawu sprzęgła z kołem dwumasowym");
        row.opis_2 = full("Demontaż i montaż skrzyni biegów, regulacja, jazda próbna");
    });
    add<Operacje>([&](Operacje& row) {
        std::tie(row.kod, row.status) = std::tuple("WYMIANA-SPRZEG", "U");
        row.opis_1 = row.opis_2 = QString("WYMIANA KOMPLETNEGO ZESTAWU SPRZĘGŁA Z KOŁEM DWUMASOWYM ŻĄŚĆ").left(60);
    });
    add_valuation("SPRZEGLO-2MAS", model, 999.999_d, 0, "0");
    ctx.change_settings(&Settings::wskc, [](WskcSettings& rates) { rates.wskc_[0] = 9999.99_d; });
    user.start([this] { orders::get_usl(ctx, "", model); });
    const auto& grid = user.find<ui::GridView>("Grid1");
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < grid.column_count(); ++column)
            EXPECT_EQ(grid.cell_tooltip(row, column), "") << grid.captions()[column].toStdString() << " is cut";
    user.press("Ins");
    for (const char* name : {"pole_kod", "pole_opis_1", "pole_opis_2"}) EXPECT_TRUE(shown_whole(name)) << name;
    user.photograph("long");
    user.press("Esc");
}

// The mechanic's rate put into the rate table values the list from then on, also when the table is left without a
// choice.
TEST_F(LabourLine, TheCataloguesListFollowsTheRateLastPutIntoTheTable) {
    add_operation("A1", "Wymiana klocków");
    add_valuation("A1", model, 2);
    ctx.glob_st_k = "1";
    user.start([this] { orders::get_usl(ctx, "", model); });
    EXPECT_EQ(user.current("Grid1", "Wycena dla: [906633]"), "2.000 rbg  wg stawki: 1  x 200.00 zł / rbg = 400.00 zł");
    user.press("Ins");
    user.click("bt_stw_m");
    EXPECT_EQ(user.window(), "stw_cen");
    user.click("bt_cancel");
    EXPECT_EQ(user.current("Grid1", "Wycena dla: [906633]"), "2.000 rbg  wg stawki: 0  x 150.00 zł / rbg = 300.00 zł");
    user.press("Esc");
}

// An obvious fault kept out: entering an operation under an existing code would otherwise overwrite its status, its
// maximum discount and its valuation with the blank entry's defaults, which the user never typed (lost data).
TEST_F(LabourLine, SavingAnExistingOperationKeepsWhatWasNotTyped) {
    const Operacje operation =
        change(add_operation("PŁYN", "Płyn do spryskiwaczy", "M"), [](Operacje& row) { row.max_rab = 7; });
    const Jednost valuation = add_valuation("PŁYN", model, 0, 25);
    open();
    user.click("bt_seek");
    user.press("Ins");
    user.click("bt_ok");
    EXPECT_EQ(user.message().text, "Podaj kod operacji...");
    user.type("pole_kod", "PŁ");
    EXPECT_FALSE(user.usable("bt_ok"));
    user.click("bt_cancel");

    user.type("pole_kod", "PŁYN");
    user.click("bt_seek");
    user.press("Ins");
    user.type("pole_opis_2", "zimowy");
    user.photograph("new");
    user.click("bt_ok");
    EXPECT_EQ(std::tuple(fresh(operation).status, fresh(operation).max_rab, fresh(valuation).kwota),
              std::tuple("M", 7, 25));
    EXPECT_EQ(user.text("pole_opis_2"), "zimowy");
    EXPECT_EQ(user.text("pole_cs"), "25.00");
}

// The mechanics' rate table sets both codes when it closes, also when it is left without a choice.
TEST_F(LabourLine, TheMechanicsRateTableLeftWithoutAChoiceGivesTheClientTheMechanicsCode) {
    open();
    user.fill("pole_ilosc", "2");
    user.click("bt_stw");
    user.click("bt_1");
    ASSERT_EQ(user.text("pole_stw_m") + user.text("pole_stw"), "01");
    user.click("bt_stw_m");
    user.click("bt_cancel");
    EXPECT_EQ(std::tuple(user.text("pole_stw_m"), user.text("pole_stw"), user.text("pole_kwota")),
              std::tuple("0", "0", "300.00"));
}

// A stored line without a rate code is valued at the order's code; the client's table left without a choice then gives
// it the basic code, as a code that is no rate always becomes.
TEST_F(LabourLine, TheClientsRateTableTurnsACodeThatIsNoRateIntoTheBasicOne) {
    request.line = order_line(add_labour("rbg", 2, [](ZlecDod& row) {
        std::tie(row.opis_1, row.stawka, row.wskaznik) = std::tuple("Diagnostyka", "", 0);
    }));
    request.rate_code = "1";
    open();
    ASSERT_EQ(user.text("pole_stw") + " " + user.text("pole_kwota"), " 400.00");
    user.click("bt_stw");
    user.click("bt_cancel");
    EXPECT_EQ(user.text("pole_stw") + " " + user.text("pole_kwota"), "0 300.00");
    user.press("Esc");
}

TEST_F(LabourLine, RatesAreEditedByTheManagerAndChosenAtOnce) {
    open();
    user.fill("pole_ilosc", "2");
    user.click("bt_stw");
    user.click("bt_edit");
    user.fill("wskc_b", "-85,50");
    EXPECT_EQ(user.text("wskc_b"), "85.50") << "a rate is 0.00 to 9999.99";
    user.fill("wskc_nb", "Lakiernia");
    user.fill("wskc_zk", "b");
    EXPECT_FALSE(user.usable("bt_b") || user.usable("wskc_zp"));
    user.click("bt_save");
    user.photograph();
    user.click("bt_b");
    EXPECT_EQ(user.text("pole_kwota"), "171.00");
    EXPECT_EQ(std::tuple(ctx.glob_st_k, ctx.glob_st_w), std::tuple("B", 85.50_d)) << "the rate shown for the code";
    EXPECT_EQ(second_workstation().ctx.settings.wskc.default_code("K"), "B");

    set_rights("S");
    user.click("bt_stw");
    EXPECT_FALSE(user.usable("bt_edit"));
    user.click("bt_cancel");
    EXPECT_EQ(ctx.glob_st_w, 85.50_d) << "left without a choice";
}

}  // namespace vuk::test
