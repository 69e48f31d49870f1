#include "vehicles/rules/side/tyre_deposits.h"

#include "kit/site/screen_test.h"
#include "kit/ui/shown_whole.h"
#include "lib/parties.h"
#include "platform/base/text.h"
#include "schema/vuk/odbiorcy.h"
#include "screens/vehicles.h"

namespace vuk::test {

namespace {

using vehicles::Deposit;

struct TyreDeposits : ScreenTest {
    TyreDeposits() {
        add<Odbiorcy>([](auto& client) { client.kod = 12, client.nazwa_1 = "Kowalski Jan", client.nazwa_3 = "Radom"; });
        card.pozycja = 7, card.nr_nadwoz = "WXX9066331S123456", card.nr_rej_pl = "WX 12345", card.wlasciciel = 12;
    }
    Deposit stored(int number, int client, const QString& vin) {
        return add<Deposit>(
            [&](auto& row) { row.num_ewid = number, row.kontrah = client, row.kod_prod = vin, row.status = "A"; });
    }
    void open() {
        user.start([&] { screens::dep_mag(ctx, card); });
    }

    Main card;
};

}  // namespace

// A deposit's row shows its status in the colours that the staff know, exactly.
TEST_F(TyreDeposits, PaintStatusesInTheirColours) {
    const std::pair<const char*, QColor> statuses[] = {
        {"A", {0, 255, 0}}, {"Z", {255, 0, 0}}, {"0", {240, 240, 240}}, {"X", {0, 0, 255}}};
    int number = 0;
    for (const auto& [status, colour] : statuses) {
        change(stored(++number, 99, ""), [&](Deposit& row) { row.status = status, row.pozycja = 5; });
    }
    card.pozycja = 5;
    open();
    for (int row = 0; row < 4; ++row) {
        user.click_row("Grid1", row == 0 ? 3 : 0);
        const int number = user.cell("Grid1", row, "Num.ewid").toInt();
        EXPECT_EQ(user.painted("Grid1", row), statuses[number - 1].second) << statuses[number - 1].first;
    }
}

TEST_F(TyreDeposits, GoFromIntakeToReturn) {
    stored(9, 99, "");
    stored(4, 99, "");
    open();
    user.click("bt_new");
    user.type("pole_nazwa", "Koła zimowe");
    user.type("pole_ilosc", "-4");  // a quantity starts at 0: the field takes no minus sign
    user.type("pole_cena", "80");
    user.type("pole_mag", "op1");
    for (int line = 1; line <= 4; ++line) {
        user.type("pole_opona_" + str(line), "205/55 R16 91T");
        user.click("bt_felga_" + str(line));
        user.type("pole_bieznik_" + str(line), line < 3 ? "6" : "5");
    }
    user.click("bt_save");
    const Deposit saved = *table<Deposit>().last();
    EXPECT_EQ(saved.num_ewid, 5);
    EXPECT_EQ(saved.opis_1.mid(50), "S  6");
    EXPECT_EQ(saved.opis_4.mid(50), "S  5");
    EXPECT_EQ(saved.opis_5.mid(50), "-  0");
    EXPECT_FALSE(user.usable("bt_zwrot"));

    user.click("bt_pot");
    user.answer(true);
    user.right_click("pole_lokal");
    user.fill("pole_lokal", "Regał 4");
    EXPECT_EQ(fresh(saved).lokal, "Regał 4");
    EXPECT_FALSE(user.usable("pole_lokal"));
    user.click("bt_print");
    EXPECT_EQ(prints.layouts(), (QStringList{"dr_dpz", "dr_dpk", "dr_dpk", "dr_dpk", "dr_dpk"}));  // a card a tyre
    const QString& deposit_print = prints.all().front().text;
    EXPECT_TRUE(deposit_print.contains("Ilość 4 szt.") && deposit_print.contains("Wartość 1.00 PLN")) << deposit_print;
    const report::Data& values = prints.all().front().data;
    EXPECT_EQ(values.text("o1"), pad_right("205/55 R16 91T", 50));
    EXPECT_EQ(values.text("f1") + values.text("b1"), "S  6");

    user.click("bt_zwrot");
    user.answer(true);
    EXPECT_EQ(fresh(saved).status, "Z");
    EXPECT_EQ(fresh(saved).user_zwr, admin_login);
    user.photograph();
}

TEST_F(TyreDeposits, ListOnlyTheVehiclesAndItsOwnersAndNoticeAChangeMadeElsewhere) {
    const Deposit former_owners = stored(1, 99, card.nr_nadwoz);
    stored(2, 12, "INNY");
    stored(3, 0, "");
    EXPECT_TRUE(vehicles::deposits_of(ctx, Main()).empty());
    open();
    for (const int shown : {1, 1, 2}) {
        user.right_click_row("Grid1", 0);
        EXPECT_EQ(user.rows("Grid1"), shown);
    }

    // A saved deposit joins the list under the filter in force, which only the list's clicks and leaving remove.
    user.right_click_row("Grid1", 0);
    user.click("bt_new");
    user.click("bt_save");
    EXPECT_EQ(user.column("Grid1", "Ktr.ID"), QStringList{"99"});
    user.double_click_row("Grid1", 0);
    EXPECT_EQ(user.rows("Grid1"), 3);

    // Changing only the list, silently, when the stored row was changed elsewhere would be an obvious fault
    // (a failure reported as success), so the form says so and shows the stored state.
    change(former_owners, [](Deposit& row) { row.status = "S"; });
    user.click_row("Grid1", 0);
    user.click("bt_zwrot");
    user.answer(true);
    EXPECT_EQ(user.messages().size(), 1);
    EXPECT_EQ(user.text("lab_status"), "skasowane");
}

// A client whose four name lines fill their fields in capitals, a designation and tyre lines in capitals at their
// widths, and amounts at their widths; each card asks for its printer, whatever became of the one before.
TEST_F(TyreDeposits, ShowAClientsFullNameWholeAndPrintEveryCard) {
    const Odbiorcy client = add<Odbiorcy>([](auto& row) {
        row.kod = 999999, row.nazwa_1 = "PRZEDSIĘBIORSTWO HANDLOWO-USŁUGOWE AUTO-MOT-SERWIS ŻÓŁKIEWSKI";
        row.nazwa_2 = "SPÓŁKA Z OGRANICZONĄ ODPOWIEDZIALNOŚCIĄ SPÓŁKA KOMANDYTOWA W";
        row.nazwa_3 = "62-020 SWARZĘDZ-ZALASEWO, POWIAT POZNAŃSKI, WIELKOPOLSKIE PL";
        row.nazwa_4 = "UL. GENERAŁA WŁADYSŁAWA ANDERSA 128/130 LOKAL USŁUGOWY NR 12";
    });
    card.wlasciciel = client.kod, card.nr_nadwoz = "WVWZZZ3CZWE123456MMW";
    add<Deposit>([&](auto& row) {
        row.num_ewid = 999999, row.kontrah = client.kod, row.status = "A", row.data = Date(2026, 12, 31);
        row.kontr_naz = client_name_and_address(client), row.kod_prod = card.nr_nadwoz, row.ilosc = 4;
        row.wartosc = 999999.9_d, row.cenas = 99999.99_d, row.termin = Date(2026, 12, 31);
        row.nazwa = "Koła zimowe kompletne z felgami aluminiowymi 17 cali", row.lokal = "Regał 12 półka 3 B.7";
        row.opis_1 = pad_right("MICHELIN PILOT ALPIN 5 SUV 235/55 R19 105H XL ZIM.", 50) + "A  7";
    });
    open();
    EXPECT_EQ(cut_texts(user, "Grid1", {"pole_nazwa", "pole_lokal", "pole_opona_1", "lab_ktr"}), QStringList());
    EXPECT_EQ(cut_texts(user.front_form()), QStringList());
    prints.cancel_after(1);
    user.click("bt_print");
    EXPECT_EQ(prints.layouts(), (QStringList{"dr_dpz", "dr_dpk", "dr_dpk", "dr_dpk"}));
    user.photograph("pelne");
}

}  // namespace vuk::test
