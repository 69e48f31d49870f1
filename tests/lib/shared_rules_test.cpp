/*
 * Checks small rules that many screens share: substitutes and kits of parts, labour prices,
 * loyalty points, work calendars, table files, texts, colours and categories. Most tests store a
 * few rows through the fixture and compare the finished text or list, so blanks, order and case
 * are part of the expectation. The category tests need no site and pass their lookup or switches
 * in directly. Limits are probed from both sides, for instance a loop of substitutes, an unknown
 * code, or a moment just before and after a due time.
 */
#include <QImage>

#include "kit/site/site.h"
#include "lib/barcodes.h"
#include "lib/categories.h"
#include "lib/colours.h"
#include "lib/crm_texts.h"
#include "lib/firm.h"
#include "lib/labour.h"
#include "lib/parts.h"
#include "lib/table_files.h"
#include "lib/technical_break.h"
#include "lib/work_calendar.h"
#include "schema/hox/cennik.h"
#include "schema/hox/zamien.h"
#include "schema/hox/zestawy.h"
#include "schema/vuk/jednost.h"
#include "schema/vuk/kategor.h"
#include "schema/vuk/main.h"
#include "schema/vuk/zlecenia.h"

namespace vuk {
namespace {

class SharedRules : public test::SiteTest {
protected:
    // The codes are stored as given, since case is what several of the substitute tests turn on.
    void add_substitute(const QString& code, const QString& substitute) {
        add<hox::Zamien>([&](auto& row) { std::tie(row.kod_prod, row.kod_prod_z) = std::tie(code, substitute); });
    }
    void add_item(int index, const QString& code, const QString& name) {
        add<hox::Cennik>(
            [&](auto& row) { std::tie(row.indeks, row.kod_prod, row.nazwa) = std::tie(index, code, name); });
    }
};

// The goods picker's tree takes codes as they are written and lists the direct substitutes, level 0, before any
// deeper one; the store's view of substitutes ignores their case.
// The first two characters of STOP.VUK, as read, and what the watcher leaves in the file.
TEST_F(SharedRules, TheTechnicalBreakReadsTheFirstTwoCharacters) {
    const Path stop = ctx.data_folder / "STOP.VUK";
    // Each case holds the file's text, the number read and the text left behind. A number stays in
    // the file, while unreadable or missing text reads 0 and becomes 20. The file of 127 sevens
    // also reads 0, and only its first two characters are replaced.
    const std::tuple<QByteArray, int, QByteArray> cases[] = {
        {" 5 minut", 5, " 5 minut"},
        {"-1", -1, "-1"},
        {"ab", 0, "20"},
        {"", 0, "20"},
        {"99", 99, "99"},
        {QByteArray(127, '7'), 0, "20" + QByteArray(125, '7')},
    };
    for (const auto& [text, read, left] : cases) {
        stop.write(text);
        // A new watcher for each case, so that nothing read earlier can carry over.
        TechnicalBreak watcher(ctx);
        watcher.look();
        EXPECT_EQ(watcher.p_wyn(), read) << text.left(10).toStdString();
        EXPECT_EQ(stop.read(), left) << text.left(10).toStdString();
    }
}

TEST_F(SharedRules, SubstitutesAreListedDepthFirstAndOnce) {
    // The rows form a loop, A to B to D and back to A, and mix capitals with small letters, so
    // both endless descent and confusion of case would show.
    for (const auto& [code, substitute] :
         {std::pair{"A", "B"}, {"A", "b"}, {"a", "X"}, {"B", "D"}, {"D", "A"}, {"b", "B"}})
        add_substitute(code, substitute);
    add_item(4, "D", "Filtr");
    add_item(7, "b", "Świeca");
    const auto listed = [](const std::vector<Substitute>& rows) {
        QStringList shown;
        for (const Substitute& row : rows) shown << QString("%1 %2 %3").arg(row.kod_prod, row.nazwa).arg(row.lev);
        return shown;
    };
    // Below A come B, D and A again, where the descent stops because B is already listed. The code
    // b counts as a direct substitute of its own and keeps level 0. B has no name, since the price
    // list knows only b.
    EXPECT_THAT(listed(get_in_z(store().warehouse, "A")),
                testing::ElementsAre("B --- 0", "D Filtr 1", "A --- 2", "b Świeca 0"));
    // The picker finds nothing for d, because the row is stored under D.
    EXPECT_TRUE(get_in_z(store().warehouse, "d").empty());
    // Ignoring case, b is the same as B and appears once. X is a direct substitute of a, yet it is
    // listed at level 3, because the descent through B and D reaches A, and X under it, first.
    EXPECT_THAT(listed(dod_zam(store().warehouse, "a")), testing::ElementsAre("B  0", "D Filtr 1", "A  2", "X  3"));
    // A part's name is found by its index, failing that by its code as written, or else in capitals.
    const QStringList names{pok_zn(store().warehouse, 99, "D"),  pok_zn(store().warehouse, 0, "b"),
                            pok_zn(store().warehouse, 4, "b"),   pok_zn(store().warehouse, 0, "d"),
                            pok_zn(store().warehouse, 99, "zz"), pok_zn(store().warehouse, 0, "")};
    // Index 4 prevails over the code b given with it, so the answer is Filtr. Index 99 does not
    // exist, which leaves the code D to be found, and d is found only in capitals.
    EXPECT_EQ(names, (QStringList{"Filtr", "Świeca", "Filtr", "Filtr", "", ""}));
}

TEST_F(SharedRules, AChainOfSubstitutesIsFollowedOnlySoFar) {
    ctx.write([&](db::Tx&) {
        // The chain runs from 0 to 105, longer than either limit.
        for (int link = 0; link < 105; ++link) add_substitute(QString::number(link), QString::number(link + 1));
    });
    // The picker stops by depth, at level 10; the store's view stops by number, at 100 rows.
    EXPECT_EQ(get_in_z(store().warehouse, "0").back().lev, 10);
    EXPECT_EQ(dod_zam(store().warehouse, "0").size(), 100u);
}

TEST_F(SharedRules, AKitsComponentsAreAddedAndEveryRowGetsABarcode) {
    add_item(12, "U1", "Uszczelka");
    add_item(13, "U2", "Podkładka");
    for (const auto& [component, quantity] : {std::pair(12, 1), std::pair(13, 2)})
        add<hox::Zestawy>(
            [&](auto& row) { std::tie(row.indeks, row.indeks_bis, row.ilosc) = std::tuple(5, component, quantity); });
    add<hox::Zestawy>([](auto& row) { std::tie(row.indeks, row.indeks_bis, row.ilosc) = std::tuple(6, 13, 4); });

    std::vector<KitComponent> k_tch;
    // Without barcodes the code has 12 digits, 9999 and the index filled up to eight places, and
    // no check digit.
    def_k_tch(ctx, store().warehouse, k_tch, 6, 1, Barcodes::No);
    EXPECT_EQ(k_tch.at(0).kod, "999900000013");
    // The rows are added behind those already in the list. For three kits the quantities are 1 × 3
    // = 3 and 2 × 3 = 6.
    def_k_tch(ctx, store().warehouse, k_tch, 5, 3);
    ASSERT_EQ(k_tch.size(), 3u);
    // The 13th digit is the EAN check digit: for 999900000012 the weighted sum is 19 + 3 × 20 =
    // 79, which needs 1 to reach 80.
    EXPECT_EQ(std::tie(k_tch[1].licz_porz, k_tch[1].nazwa, k_tch[1].ilosc, k_tch[1].kod),
              std::tuple(1, "Uszczelka", 3, "9999000000121"));
    EXPECT_EQ(std::tie(k_tch[2].licz_porz, k_tch[2].ilosc_jedn, k_tch[2].ilosc), std::tuple(2, 2, 6));
    // The row that was there before gets its barcode too.
    EXPECT_EQ(k_tch[0].kod, "9999000000138");
    for (const KitComponent& row : k_tch) {
        EXPECT_EQ(row.bars, gen_ean13(row.kod).pattern);
        // Reading the picture back proves that it was written and can be decoded; a file that
        // failed to load would have height 0.
        EXPECT_EQ(QImage(row.pic_name.native()).height(), 47) << row.kod;
    }
    EXPECT_EQ(k_tch[1].pic_name, ctx.data_folder / "doks/tmp_9999000000121.jpg");
}

TEST_F(SharedRules, LabourValuationsAndLoyalty) {
    const auto valuation = add<Jednost>(
        [](auto& row) { std::tie(row.operacja, row.model_typ, row.jednostki) = std::tuple("OP", "203", 1.5_d); });
    ctx.settings.wskc.wskc_[3] = 150;
    // X is no known rate, so the rate is shown as 0 and charged at 100.00: 1.5 × 100 = 150.
    EXPECT_EQ(get_cu(ctx, "OP", "203", "X"), "1.500 rbg  wg stawki: 0  x 100.00 zł / rbg = 150.00 zł");
    // A rate stored with the valuation overrides the one asked for. Rate 3 is used instead of 1,
    // marked as fixed: 1.5 × 150 = 225.
    change(valuation, [](auto& row) { row.stawka = "3"; });
    EXPECT_EQ(get_cu(ctx, "OP", "203", "1"), "1.500 rbg  wg stawki: 3(fix)  x 150.00 zł / rbg = 225.00 zł");
    // The model has to match in full; 20 does not find the valuation for 203.
    EXPECT_EQ(get_cu(ctx, "OP", "20", "1"), "brak wyceny");
    change(valuation, [](auto& row) { row.stawka.clear(); });
    EXPECT_EQ(get_cu(ctx, "OP", "203", "c"), "1.500 rbg  wg stawki: 0  x 100.00 zł / rbg = 150.00 zł");

    ctx.settings.loj.loj_t[10] = 7;
    // Goods of 14 earn the 7 set above, whereas labour of the same value and goods of 0 earn
    // nothing.
    EXPECT_EQ(count_rbl(ctx, LoyaltyOn::Goods, 14), 7);
    EXPECT_EQ(count_rbl(ctx, LoyaltyOn::Labour, 14) + count_rbl(ctx, LoyaltyOn::Goods, 0), 0);
}

TEST_F(SharedRules, OnlySixDigitNumbersFrom999000AreWorkTimeCodes) {
    // Both numbers are stored as orders, so the answers below depend on the number itself and not
    // on whether an order exists.
    for (const int number : {9991, 999002})
        add<Zlecenia>([&](auto& order) {
            std::tie(order.zlecenie, order.pozycja, order.data) = std::tuple(number, 1, ctx.today());
        });
    EXPECT_EQ(fun_zlio(ctx, 999002), "przerwa na papierosa");
    // The order is found, but its card 1 is not there yet, hence the date followed by question
    // marks.
    EXPECT_EQ(fun_zlio(ctx, 9991), "2026.03.16 ???");
    add<Main>([](auto& card) { std::tie(card.pozycja, card.nr_rej_pl, card.marka) = std::tuple(1, "EL 1", "Syrena"); });
    EXPECT_EQ(fun_zlio(ctx, 9991), "2026.03.16 [EL 1] Syrena  ");
    // Without an order there is not even a date to show.
    EXPECT_EQ(fun_zlio(ctx, 5), "???");
}

TEST_F(SharedRules, AnEmployeesMonthStartsAsACopyOfTheFirms) {
    const FreeDay firm = dod_kal_m(ctx, 2023, 5);
    // 3 May is a public holiday in Poland, 6 May 2023 a Saturday with short hours, and 8 May an
    // ordinary Monday.
    EXPECT_EQ(day_of(firm, 3), (CalendarDay{"S", "00:00", "00:00"}));
    EXPECT_EQ(day_of(firm, 6), (CalendarDay{"W", "10:00", "14:00"}));
    EXPECT_EQ(day_of(firm, 8), (CalendarDay{"R", "08:00", "16:00"}));
    // Changed before the employee's month is made, so that a copy can be told from a month worked
    // out afresh, in which the 8th would be R.
    change(firm, [](auto& row) { row.d_08 = "W"; });
    const FreeDay own = dod_kal_m(ctx, 2023, 5, CalendarOwner::Employee, 7);
    EXPECT_EQ(own.d_08, "W");
    // A second request returns the existing row instead of adding another.
    EXPECT_EQ(dod_kal_m(ctx, 2023, 5, CalendarOwner::Employee, 7).recno, own.recno);

    // June has 30 days, so the field for the 31st stays empty.
    EXPECT_EQ(dod_kal_m(ctx, 2023, 6, CalendarOwner::Employee, 7).d_31, "");
    // Each new month got the schedule's own row first, which the schedule keeps taking as its month.
    EXPECT_EQ(ctx.table<FreeDay>().where(&FreeDay::rok, 2023).count(), 6);
    EXPECT_EQ(ctx.table<FreeDay>().match(FreeDay::by::free_day, {2023, 5}).first()->typ_graf, "");
}

TEST_F(SharedRules, TableFilesOfAFolder) {
    const Path folder = (ctx.data_folder / "stare").make_folder();
    (folder / "MAIN.DBF").write("");
    (folder / "a.idx").write("");
    (folder / "b.IDX").write("");
    std::vector<Message> told;
    // The notifier is replaced to collect messages. The table that exists must add none, so
    // exactly one is expected.
    ctx.notify = [&](const Message& message) { told.push_back(message); };
    EXPECT_TRUE(jest_plik(ctx, folder, "MAIN"));
    EXPECT_FALSE(jest_plik(ctx, folder, "KODY"));
    EXPECT_EQ(told, std::vector<Message>({{"Brak tabeli: KODY", "Tabela zostanie pominięta...", 4s}}));
    // The mask ignores case and takes b.IDX as well, but leaves the table itself.
    del_files(folder, "*.idx");
    EXPECT_TRUE((folder / "MAIN.DBF").exists());
    EXPECT_FALSE((folder / "a.idx").exists() || (folder / "b.IDX").exists());
}

TEST_F(SharedRules, CrmTextsAndColours) {
    EXPECT_EQ(fun_crmk(2), " [ 2]  kontakt");
    EXPECT_EQ(fun_crmk(13), "niezdefiniowana");
    EXPECT_EQ(def_kat(13), "brak definicji -     13");
    // The entry is found by the code at the start of its text, not by its place in the array.
    ctx.settings.klasc.kls_[9] = "X1 - flota";
    EXPECT_EQ(cnv_kls(ctx, "X1"), "X1 - flota");
    EXPECT_EQ(cnv_kls(ctx, ""), "");
    ctx.settings.pozc.nzw_[11] = "C11 cena";
    // C11x is matched by its first three characters. C12 must add nothing, or the joined text
    // would be longer.
    EXPECT_EQ(cnv_nzw(ctx, "C11x") + cnv_nzw(ctx, "C12"), "C11 cena");
    EXPECT_EQ(def_skat(4) + "|" + def_skat(16), "kont.po jeździe próbn.|niezdefiniowany - 16");
    for (const int code : {3, 5})
        add<Kategor>([&](auto& row) { std::tie(row.rodzaj, row.kod, row.opis) = std::tuple("K", code, " flota "); });
    // Code 4 has no row and leaves no gap; each text found is trimmed and followed by a comma and
    // a blank. The next line asks under another kind and gets nothing.
    EXPECT_EQ(fun_ktrg(ctx, "K", {5, 4, 3}), "flota, flota, ");
    EXPECT_EQ(fun_ktrg(ctx, "L", {5}), "");
    // Months outside the year share one grey, and a first date later than the second turns month 1
    // red.
    EXPECT_EQ(QStringList({fun_kol_mies(ctx, 1).name(), fun_kol_mies(ctx, 12).name(), fun_kol_mies(ctx, 13).name(),
                           fun_kol_miesR(ctx, 1, ctx.today() + 1, ctx.today()).name(),
                           fun_kol_miesR(ctx, 0, ctx.today(), ctx.today()).name()}),
              QStringList({"#1dd7fe", "#a5eefe", "#64645a", "#ff0000", "#64645a"}));
    // Code 17 is past the table and gives the same white as code 1.
    EXPECT_EQ(check_kolor(1) + " " + check_kolor(14) + " " + check_kolor(16) + " " + check_kolor(17),
              "255,255,255 0,0,128 128,0,128 255,255,255");

    const auto due = [&](int days, const char* time) {
        return fun_kol_stat(CrmStatus::Waiting, ctx.today() + days, time, "CRM", ctx.now()).name();
    };
    // It is 10:00:00: a task due at 09:59 has passed, one due at 10:00 has not yet.
    EXPECT_THAT((QStringList{due(-1, "23:00"), due(0, "09:59"), due(0, "10:00"), due(0, "10:01"), due(1, "08:00")}),
                testing::ElementsAre("#ff0000", "#c08000", "#ffff00", "#ffff00", "#00ff00"));
    // Just past the full minute the task due at 10:00 counts as late.
    ctx.clock.set(test::test_moment + 1);
    EXPECT_EQ(due(0, "10:00"), "#c08000");

    (ctx.data_folder / "COLORS.MEM").write("back_1 = 13\n");
    // The colours are read from the file when the object is made, so the file has to be written
    // before this line.
    EXPECT_EQ(INIT_KOLOR(ctx).wyn[1], "0,0,0,0,0,255");
    EXPECT_EQ(INIT_FONT(ctx).men_akt_2, "\"Arial\",18");
}

TEST_F(SharedRules, TheInstallationSetsTheEarliestDateAndTheLanguageOfAmounts) {
    EXPECT_TRUE(is_dat_ok(ctx, {2001, 1, 1}));
    // The earliest date itself is accepted; the day before it is refused.
    EXPECT_EQ(test::refusal_of([&] { require_dat_ok(ctx, {2000, 12, 31}); }), "Minimalna data operacji to: 2001.01.01");
    EXPECT_EQ(slownie(ctx, 2), "złotych dwa ");
    (ctx.data_folder / "LANG.GER").write("");
    // The file takes effect at once, without loading the settings again.
    EXPECT_EQ(slownie(ctx, 2, "EUR"), "zwei *  * 00 /100 EUR");
}

TEST(Categories, TheMostSpecificPatternWins) {
    const QStringList patterns{"KABC.DE??.??????", "K???.????.??????"};
    // The lookup compares keys literally, so test_kat itself has to put the question marks in and
    // ask for one pattern after another, with the kind K in front.
    const PatternLookup listed = [&](const QString& key) { return patterns.contains(key); };
    EXPECT_EQ(test_kat(listed, "ABC.DEFG.HIJKLM", "K"), "ABC.DE??.??????");
    // A dash where the first dot belongs fits neither pattern, and the answer is one blank, not an
    // empty text.
    EXPECT_EQ(test_kat(listed, "ABC-DEFG.HIJKLM", "K"), " ");
    // The pattern ABC.DE does not fit this code, so the general one is returned, without the
    // leading K.
    EXPECT_EQ(get_kat(listed, "K", "XYZ.DEFG.HIJKLM"), "???.????.??????");
}

TEST(Categories, PartsCategoriesAndVehicleKinds) {
    EXPECT_EQ(kat_fun("01") + "|" + kat_fun("00") + "|" + kat_fun("09"), "Części przeglądowe|Inne|Inne marki");
    // Codes must have two digits and lie within the list.
    for (const char* other : {"10", "1", ""}) EXPECT_EQ(kat_fun(other), "") << other;
    // The switches of O, D, C, M and other, each alone switched off.
    const char* kinds[] = {"O", "D", "C", "M", "I"};
    for (int off = 0; off < 5; ++off) {
        bool on[5] = {true, true, true, true, true};
        on[off] = false;
        for (int kind = 0; kind < 5; ++kind)
            EXPECT_EQ(check_rodzaj(kinds[kind], on[0], on[1], on[2], on[3], on[4]), kind != off) << kinds[kind] << off;
    }
}

}  // namespace
}  // namespace vuk
