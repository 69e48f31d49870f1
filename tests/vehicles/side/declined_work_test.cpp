/*
 * Follows work and parts that a customer declined, kept as Spady lines, until they are moved to an
 * order, printed or deleted. The fixture gives vehicle 7 three lines of different kinds, all from
 * order 31, and the tests open screens::spady with the vehicle and a target order, or with 0 for
 * none. Moving a line puts it in ZlecOp, ZlecDod or Rezerw according to its kind, and the tests
 * read those tables afterwards.
 */
#include "vehicles/rules/side/declined_work.h"

#include "kit/site/screen_test.h"
#include "kit/ui/shown_whole.h"
#include "schema/vuk/rezerw.h"
#include "schema/vuk/zlec_dod.h"
#include "schema/vuk/zlec_op.h"
#include "screens/vehicles.h"

namespace vuk::test {

namespace {

struct DeclinedWork : ScreenTest {
    // One line of each kind is declined, in the order that the tests count on: a coded operation,
    // a line whose unit is "###", and a part with an indeks. Moving them leads to ZlecOp, ZlecDod
    // and Rezerw in turn.
    DeclinedWork() {
        add<Main>([](auto& card) {
            card.pozycja = 7, card.marka = "Opel", card.model = "Astra", card.wersja = "1.6 Enjoy";
            card.nr_rej_pl = "WX 12345", card.nr_nadwoz = "W0L0AHL4885123456";
        });
        decline([](Spady& line) {
            line.kod = "HAM01", line.opis_1 = "Wymiana klocków hamulcowych osi przedniej", line.jednostki = 1.5_d;
        });
        decline([](Spady& line) {
            line.kod = "X", line.oper_mb = "42-1000", line.jedn_miary = "###",
            line.opis_1 = "Regulacja hamulca postojowego", line.cenar = 80;
        });
        part = decline([](Spady& line) {
            line.indeks = 501, line.kod_prod = "1605134", line.nazwa = "Klocki hamulcowe", line.ilosc = 2;
            line.rezerwacja = 2, line.magazyn = 1, line.cenar = 185.5_d;
        });
    }
    // The common values are set before fill runs, so a caller can override them: the second line's
    // price becomes 80 in place of 240, while the first keeps 240.
    Spady decline(const std::function<void(Spady&)>& fill) {
        return add<Spady>([&](Spady& line) {
            line.pozycja = 7, line.zlecenie = 31, line.status = "AKT", line.cenar = 240;
            line.data = ctx.today(), line.time_rej = ctx.now();
            fill(line);
        });
    }

    // A copy of the part line as it was stored, before any move. It does not follow later changes
    // to the table.
    Spady part;
};

}  // namespace

TEST_F(DeclinedWork, MovesEachKindOfLineToItsTableOnce) {
    user.start([&] { screens::spady(ctx, 7, 40); });
    // The column draws on different fields: 1.500 is the operation's jednostki and 2.000 the
    // part's ilosc, while the line that sets neither shows 0.000.
    EXPECT_EQ(user.column("Grid1", "Ilość"), QStringList({"1.500", "0.000", "2.000"}));
    user.photograph();
    // The same button is clicked three times without choosing a row, because after a move the form
    // stands on a line that is left.
    for (int line = 0; line < 3; ++line) {
        user.click("bt_move");
        user.answer(true);
    }
    EXPECT_FALSE(user.usable("bt_print"));
    EXPECT_EQ(ctx.table<ZlecOp>().require().jednostki, 1.5_d);
    EXPECT_EQ(ctx.table<ZlecDod>().require().jedn_miary, "###");
    const Rezerw moved = ctx.table<Rezerw>().require();
    EXPECT_EQ(moved.zlecenie, 40);
    EXPECT_EQ(moved.ilosc, 2);
    EXPECT_EQ(moved.system, store().system);
    // Copying the old reservation would reserve stock that the store lacks, an obvious fault: it is taken anew.
    EXPECT_EQ(moved.rezerwacja, 0) << "the store has none to reserve";
    // The copy still describes the line as not yet moved, and the target is another order, 41. The
    // move is refused all the same, so a line cannot land in two orders through outdated data.
    EXPECT_FALSE(vehicles::move_declined_line(ctx, part, 41));
}

// Texts that fill their fields, codes in capitals, seven-digit units and the year's last order.
TEST_F(DeclinedWork, ShowsALargeSitesLinesWhole) {
    decline([](Spady& line) {
        line.zlecenie = 999999, line.data = Date(2026, 12, 31), line.kod = "ZAW-2041-PRZ";
        line.opis_1 = "Wymiana kompletnego zawieszenia przedniego wraz z wahaczami", line.jednostki = 1234567.5_d;
        line.cenar = 9999999.99_d, line.zlec_new = 999999, line.data_new = Date(2026, 12, 31);
        line.opis_2 = "oraz geometria kół, kontrola luzów i jazda próbna po naprawie";
    });
    decline([](Spady& line) {
        line.zlecenie = 999999, line.indeks = 99999999, line.kod_prod = "13 27 1 744 513-ZP", line.kod = "HAM01";
        line.nazwa = "Zestaw klocków hamulcowych osi przedniej z czujnikiem", line.ilosc = 1234567,
        line.cenar = 9999999.99_d;
    });
    decline([](Spady& line) {
        // W is among the widest letters of a proportional font, so fourteen and eight of them test
        // the widest codes. The minus sign makes the price one character longer than in the lines
        // above.
        line.zlecenie = 999999, line.kod = QString(14, 'W'), line.oper_mb = QString(8, 'W'), line.cenar = -9999999.99_d;
    });
    user.start([&] { screens::spady(ctx, 7, 40); });
    EXPECT_EQ(cut_texts(user, "Grid1", {"pole_kod", "pole_opis_1", "pole_opis_2", "pole_ilosc", "pole_rez"}),
              QStringList());
    // The field joins kod_prod and kod without a blank, then adds the indeks after a dash.
    EXPECT_EQ(user.text("pole_kod"), "13 27 1 744 513-ZPHAM01 - 99999999");
    EXPECT_EQ(cut_texts(user.front_form()), QStringList());
    user.photograph("duze");
}

TEST_F(DeclinedWork, WithoutAnOrderOnlyPrintsAndDeletes) {
    // Order 0 means that there is no order to move to, so bt_move is off while printing and
    // deleting still work.
    user.start([&] { screens::spady(ctx, 7, 0); });
    EXPECT_FALSE(user.usable("bt_move"));
    user.click("bt_print");
    const QString& printed = prints.last().text;
    // The part is printed with its quantity, 2.00, and the "###" line with its price, 80.00; the
    // marker itself must not reach the paper.
    EXPECT_TRUE(printed.contains("Klocki hamulcowe 2.00")) << printed;
    EXPECT_TRUE(printed.contains("Regulacja hamulca postojowego 80.00")) << printed;
    EXPECT_FALSE(printed.contains("###")) << printed;
    user.click("bt_del");
    user.answer(true);
    // Deleting takes the row out of the table: of the fixture's three lines two remain.
    EXPECT_EQ(ctx.table<Spady>().count(), 2);

    // A card without model and version keeps the blanks that stand for them in the title.
    add<Main>([](auto& card) { card.pozycja = 9, card.marka = "Fiat", card.nr_rej_pl = "PO 1234"; });
    user.start([&] { screens::spady(ctx, 9, 0); });
    EXPECT_EQ(user.title(), "Rejestr odrzuconych operacji i części - Fiat   - PO 1234 -");
    // Vehicle 9 has no declined lines, so there is nothing to print or delete; the expectation
    // fails if either button is usable.
    EXPECT_FALSE(user.usable("bt_print") || user.usable("bt_del"));
}

}  // namespace vuk::test
