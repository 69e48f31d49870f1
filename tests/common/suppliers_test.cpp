/*
 * Drives the supplier screen opened by dostawcy(ctx) with a simulated user and compares its fields
 * with rows inserted beforehand. The rows go in before the screen starts, and each test closes the
 * form at its end. The first test follows selection, deletion and restoring through to the stored
 * row. The other two fill the fields with long or capital texts and check that nothing is cut.
 */
#include "common/suppliers.h"

#include "kit/site/large_site.h"
#include "kit/site/rows.h"
#include "kit/site/site.h"
#include "kit/ui/driver.h"
#include "schema/vuk/dostawcy.h"

namespace vuk {
namespace {

using Suppliers = test::SiteTest;

TEST_F(Suppliers, TheDetailsFollowTheListAndADeletedSupplierCanBeRestored) {
    add<Dostawcy>([](auto& row) {
        row.kod = 1;
        std::tie(row.nazwa, row.nazwa_1, row.nazwa_2) = std::tuple("AUTOPART", "Autopart S.A.", "Dział hurtowy");
        std::tie(row.nazwa_3, row.nazwa_4, row.nip) =
            std::tuple("39-300 Mielec", "ul. Kwiatkowskiego 1", "817-000-12-34");
    });
    // The returned copy keeps the state at insertion, so fresh(second) is needed below to see what
    // the screen has changed.
    const Dostawcy second = add<Dostawcy>([](auto& row) {
        row.kod = 2;
        std::tie(row.nazwa, row.nazwa_1, row.nazwa_2) = std::tuple("ŁOŻYSKA", "Hurtownia Łożysk", "Jan Wrona i Syn");
        std::tie(row.nazwa_3, row.nazwa_4, row.nip) = std::tuple("90-001 Łódź", "ul. Piotrkowska 12", "725-100-20-30");
        std::tie(row.tel_2, row.fax_2) = std::tuple("42 630 10 20", "42 630 10 21");
        row.info = "Dostawy we wtorki i piątki";
    });
    test::Driver user;
    user.start([&] { dostawcy(ctx); });
    EXPECT_EQ(user.title(), " Kartoteka dostawców");
    EXPECT_TRUE(user.stays_on_top());
    // Rows count from 0, so this picks the second supplier. Its nazwa_3 "90-001 Łódź" must appear
    // as the city alone in pole_miasto.
    user.click_row("grid1", 1);
    EXPECT_EQ(user.text("pole_miasto"), "Łódź");
    EXPECT_FALSE(user.usable("pole_nazwa_1"));
    user.photograph();

    // One button does both jobs: once the row is marked deleted its caption turns to "Przywróć",
    // and a second click clears the mark.
    user.click("bt_del");
    EXPECT_TRUE(fresh(second).deleted);
    EXPECT_EQ(user.text("bt_del"), "Przywróć");
    user.click("bt_del");
    EXPECT_FALSE(fresh(second).deleted);
    user.close();
}

TEST_F(Suppliers, NamesAtTheirFullWidthShowWhole) {
    const QStringList names{"Przedsiębiorstwo Produkcyjno-Handlowe Części Zamiennych MMMM",
                            "Wiśniewski, Zawadzki i Wspólnicy spółka komandytowo-akcyjna",
                            "00-950 Wólka Kosowska-Południowa Gmina Lesznowola Powiat Pias",
                            "ul. Generała Władysława Andersa 1234/56 lok. 789 klatka B II"};
    test::add_party<Dostawcy>(*this, 999999, names, [](Dostawcy& row) {
        row.nazwa = "WARSZTATOWE CZĘŚCI MMMMM";
        row.nip = "PL817000123456";
        std::tie(row.tel_2, row.fax_2) = std::tuple("+48 22 630 10 20 wew. 1234", "+48 22 630 10 21 wew. 1235");
        // The sentence has 57 characters; three copies make 171, cut here to 132.
        row.info = QString("Dostawy we wtorki i piątki, zamówienia do godziny 14:00. ").repeated(3).left(132);
    });
    test::Driver user;
    user.start([&] { dostawcy(ctx); });
    EXPECT_EQ(test::cut_texts(user.front_form()), QStringList());
    const ui::GridView& list = user.find<ui::GridView>("grid1");
    EXPECT_LE(list.cell_rect(0, 4).right(), list.viewport()->width());
    user.photograph("dlugie");
    user.close();
}

TEST_F(Suppliers, ASupplierWrittenInCapitalsShowsWholeAndCannotBeChanged) {
    add<Dostawcy>([](Dostawcy& row) {
        test::LargeSite::fill_to_widths(row, "PRZEDSIĘBIORSTWO HANDLOWO-USŁUGOWE AUTO-SERWIS SPÓŁKA JAWNA WIŚNIEWSKI ");
        // Set after the fill, so that these values stand whatever the fill wrote.
        row.kod = 999999;
        row.nip = "PL817000123456";
    });
    test::Driver user;
    user.start([&] { dostawcy(ctx); });
    EXPECT_EQ(test::cut_texts(user.front_form()), QStringList());
    for (const char* name : {"pole_nazwa", "pole_nazwa_1", "pole_nazwa_2", "pole_kod_poczt", "pole_miasto",
                             "pole_adres", "pole_info", "pole_nip", "pole_tel", "pole_fax"})
        EXPECT_FALSE(user.usable(name)) << name;
    user.photograph("wersaliki");
    user.close();
}

}  // namespace
}  // namespace vuk
