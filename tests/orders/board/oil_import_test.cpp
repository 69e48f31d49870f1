// The oil dispensers' withdrawals on their way to the orders.
#include "orders/rules/board/oil_import.h"

#include "kit/site/order_site.h"
#include "kit/site/screen_test.h"
#include "schema/vuk/pobrania.h"
#include "screens/orders.h"

namespace vuk::test {

namespace {

class OilImportTest : public WithUser<OrderTest> {
public:
    OilImportTest() { add_goods({.index = 77, .book = 10, .available = 3, .value = 255, .retail = 40}); }

    Path link(int variant) {
        ctx.settings.olej.olej_typ = variant;
        ctx.settings.olej.olej_pth = site.scratch().native();
        return site.scratch();
    }
    void import() {
        orders::board::import_oil_withdrawals(ctx, [](const QString&) {});
    }
};

// An obvious fault kept from the reading: a line whose date, time or quantity cannot be read would be booked as an
// empty withdrawal at no moment, and would hide every later one of its user; it is left out.
TEST_F(OilImportTest, BooksEachReadableLineOnce) {
    (link(2) / "WYDANIA.TXT")
        .write(
            "20260316;090000;0012;004567;00000077;     5.000\r\n"
            "20260316;090000;0012;004567;00000077;     1.000\r\n"
            "20260316;090001;0012;000999;00000077;     1.000\r\n"
            "20261316;090002;0012;004567;00000077;     1.000\r\n"
            "20260316;      ;0012;004567;00000077;     1.000\r\n"
            "20260316;090003;0012;004567;00000077;     x.000\r\n");
    import();
    import();
    ASSERT_EQ(ctx.table<Rezerw>().count(), 1);
    const Rezerw line = ctx.table<Rezerw>().require();
    EXPECT_THAT((std::vector{line.ilosc, line.rezerwacja, line.cenaz, line.cenar}),
                testing::ElementsAre(5, 3, 25.5_d, 40));
    EXPECT_EQ(stock_of(77).stan_dp, 0);
    EXPECT_EQ(ctx.table<Pobrania>().count(), 2);
    EXPECT_EQ(ctx.table<Pobrania>().last()->status, "BZ");
}

TEST_F(OilImportTest, ReadsTenthsAndAddsAnUnknownOil) {
    (link(3) / "WYDANIA.TXT").write("0012;004567;00000078;00125;20260316090000\r\n");
    import();
    const Rezerw line = ctx.table<Rezerw>().require();
    EXPECT_EQ(line.ilosc, 12.5_d);
    EXPECT_EQ(line.rezerwacja, 0);
    EXPECT_EQ(line.nazwa, "nieznany OLEJ - błąd");
}

TEST_F(OilImportTest, DeletesOnlyTheXmlFilesThatAreDoneWith) {
    const Path out = (link(1) / "OUT").make_folder();
    const auto xml = [](const QByteArray& number, const QByteArray& mechanic) -> QByteArray {
        return "<data><row><timestamp>2026-03-16T09:00:00</timestamp><value>2.5</value><user>" + mechanic +
               "</user><fluid>77</fluid><order>" + number + "</order><status/></row></data>";
    };
    (out / "004567.XML").write(xml("4567", "1"));
    (out / "000345.XML").write(xml("345", "2"));
    (out / "000346.XML").write(xml("346", "3").chopped(4));
    (out / "000347.XML").write("<!DOCTYPE data [<!ENTITY x SYSTEM 'file:///x'>]>" + xml("347", "4"));
    import();
    EXPECT_EQ(ctx.table<Rezerw>().require().ilosc, 2.5_d);
    EXPECT_EQ(ctx.table<Pobrania>().count(), 2);
    EXPECT_THAT(out.files(), testing::ElementsAre(out / "000346.XML", out / "000347.XML", out / "004567.XML"));
}

TEST_F(OilImportTest, TheBoardLoadsThoughTheOilStoreIsGone) {
    (link(3) / "WYDANIA.TXT").write("0012;004567;00000077;00125;20260316090000\r\n");
    ctx.settings.hox.hox_p[1] = site.scratch().native();
    show_page(screens::board_page(ctx));
    EXPECT_THAT(user.message().title, HasText("kod-2"));
    EXPECT_EQ(user.rows("Grid1"), 1);
    EXPECT_FALSE(ctx.table<Pobrania>().exists());
}

// The title names the store's file where it lies; the text only asks for a restart.
TEST_F(OilImportTest, AStoreThatCannotBeOpenedIsNamedWhereItLies) {
    (link(3) / "WYDANIA.TXT").write("0012;004567;00000077;00125;20260316090000\r\n");
    const Path folder = site.root() / "oil_hox";
    folder.make_folder();
    store().warehouse.container.file().copy_to(folder / "HOX.DBC");
    ctx.settings.hox.hox_p[1] = folder.native();
    show_page(screens::board_page(ctx));
    const Message message = user.message();
    EXPECT_EQ(message.title, "Błąd otwarcia danych... " + store_file(folder, 1).shown() + " magazyn:  1");
    EXPECT_EQ(message.text, "Uruchom program ponownie...");
    EXPECT_FALSE(ctx.table<Pobrania>().exists());
}

// The quantity's ten places hold up to 999999.999 litres, as much as the order's parts line holds.
TEST_F(OilImportTest, BooksTheLargestQuantityThatTheLineHolds) {
    (link(2) / "WYDANIA.TXT").write("20260316;090000;0012;004567;00000077;150000.000\r\n");
    show_page(screens::board_page(ctx));
    EXPECT_EQ(ctx.table<Rezerw>().require().ilosc, 150000);
}

}  // namespace

}  // namespace vuk::test
