/*
 * Drives the `crm_esc` screen as a user would and compares the records it leaves in the JAQ `Crm`
 * table with expected values. The fixture stores one client and one task of that client, and a
 * test opens the screen from either. After the clicks, `written()` returns what the screen added.
 * One plain test checks the text builder without a screen.
 */
#include <QPlainTextEdit>
#include <QScrollBar>

#include "crm/rules/lost_sale.h"

#include "kit/site/screen_test.h"
#include "schema/jaq/crm.h"
#include "schema/jaq/odbiorcy.h"
#include "screens/jaq.h"

namespace vuk::test {

namespace {

struct LostSale : ScreenTest {
    LostSale() {
        ctx.glob_sys = "JAQ";
        client = insert(jaq::Odbiorcy([] {
            jaq::Odbiorcy c;
            // The blank after the surname must not survive doubled: `ktr_opis` is expected as "Lis
            // Ewa", with one space.
            c.kod = 5, c.nazwisko = "Lis ", c.imie = "Ewa";
            return c;
        }()));
        jaq::Crm row;
        row.status = "OLD", row.kontrahent = 5, row.osoba = "Ewa Lis", row.tel_osoba = "600", row.dotyczy = "2";
        abandoned = insert(row);
    }
    // A positive origin is the record number of a task, a negative one that of a client.
    void open(int origin) {
        user.start([=, this] { screens::crm_esc(ctx, origin); });
    }
    // The fixture's own row is left out, so a size of 1 means the screen wrote one record.
    std::vector<jaq::Crm> written() const {
        return ctx.jaq()->table<jaq::Crm>().where(db::Column::recno() != abandoned.recno).all();
    }

    jaq::Odbiorcy client;
    jaq::Crm abandoned;
};

}  // namespace

TEST(LostSaleText, NamesTheTickedReasonsInOrder) {
    crm::LostSaleReasons reasons{};
    EXPECT_EQ(crm::lost_sale_text(reasons), "");
    // The printed code is the index plus one: index 0 gives 01, index 7 gives 08.
    reasons[0] = reasons[7] = true;
    EXPECT_EQ(crm::lost_sale_text(reasons),
              "Stracona sprzedaż (01 08 )\rna rzecz innej marki\rpowód niesklasyfikowany\r");
}

TEST_F(LostSale, ALostSaleIsDoneAtOnce) {
    open(abandoned.recno);
    EXPECT_FALSE(user.usable("bt_strac"));
    // Ticking and unticking must bring back the empty state, with the button locked and the text
    // blank.
    user.click("ch_2");
    user.click("ch_2");
    EXPECT_FALSE(user.usable("bt_strac"));
    EXPECT_EQ(user.text("pole_powod"), "");
    user.click("ch_2"), user.click("ch_5");
    user.type("pole_uwagi", "kupił gdzie indziej");
    user.photograph();
    user.click("bt_strac");
    const auto rows = written();
    ASSERT_EQ(rows.size(), 1U);
    const Crm& lost = rows[0];
    EXPECT_EQ(lost.status + "|" + QString::number(lost.kategoria) + "|" + lost.termin_g + "|" + lost.ktr_opis,
              "OLD|10|10:00|Lis Ewa");
    EXPECT_EQ(lost.tresc, "Stracona sprzedaż (02 05 )\rna rzecz innego dealera\rza wysoka cena\rkupił gdzie indziej");
    EXPECT_EQ(lost.osoba + lost.dotyczy + lost.system + lost.przeznacz, "Ewa Lis2CRMJAQ");
    EXPECT_TRUE(lost.time_prev.empty() && lost.time_kon.empty());
}

TEST_F(LostSale, ShowsAllEightReasonsWhole) {
    open(abandoned.recno);
    for (int box = 1; box <= 8; ++box) user.click("ch_" + QString::number(box));
    // The heading and the eight reasons each end a line, hence nine breaks.
    EXPECT_EQ(user.text("pole_powod").count('\n'), 9);
    EXPECT_EQ(user.find<QPlainTextEdit>("pole_powod").verticalScrollBar()->maximum(), 0);
    user.photograph("all_reasons");
    user.click("bt_strac");
}

TEST_F(LostSale, AContactIsPlannedForAClientOfTheFile) {
    open(-static_cast<int>(client.recno));
    user.click("ch_1");
    user.click("bt_mies");
    const Crm planned = written().at(0);
    EXPECT_EQ(planned.status + planned.termin_g + planned.kat_opis, "NEW09:00kontakt");
    EXPECT_EQ(planned.termin, ctx.today() + 30);
    EXPECT_EQ(planned.kontrahent, 5);
    EXPECT_EQ(planned.osoba + planned.dotyczy, "");
    EXPECT_TRUE(planned.tresc.startsWith("Stracona sprzedaż (01 )"));
}

TEST_F(LostSale, OnlyARightOLetsTheUserLeaveWithoutARecord) {
    set_rights("S");
    open(abandoned.recno);
    user.press("Esc");
    user.right_click("pole_powod");
    EXPECT_TRUE(user.is_open("crm_esc"));
    user.click("bt_tydz");
    EXPECT_EQ(written().size(), 1U);

    set_rights("O");
    // The count stays at 1, the record `bt_tydz` wrote under the right "S".
    open(abandoned.recno);
    user.right_click("pole_powod");
    EXPECT_FALSE(user.is_open("crm_esc"));
    EXPECT_EQ(written().size(), 1U);
}

}  // namespace vuk::test
