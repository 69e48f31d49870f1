/*
 * Checks how a thank-you contact is drafted from an order, shown on a form and saved as a new
 * task. The fixture stores a client, a contact person and one order without a vehicle. Tests then
 * either call the rules directly or work the `crm_zad14` screen by its widget names. What was
 * saved is read back through `written()`, while the order row itself serves as the source of the
 * draft. The last test changes `glob_sys`, which moves the client lookup to another register.
 */
#include "crm/rules/thank_you.h"

#include "kit/site/screen_test.h"
#include "lib/codes.h"
#include "schema/jaq/crm.h"
#include "schema/jaq/odbiorcy.h"
#include "schema/jaq/pojazdy.h"
#include "schema/vuk/kontakty.h"
#include "schema/vuk/odbiorcy.h"
#include "screens/jaq.h"

namespace vuk::test {

namespace {

// Inside the tests the bare name `ThankYou` means this fixture, so the drafted task has to be
// written as `crm::ThankYou`.
struct ThankYou : ScreenTest {
    ThankYou() {
        ctx.glob_sys = "JAQ";
        ctx.user.has_user = "EWA", ctx.user.has_prac = 7;
        jaq::Odbiorcy client;
        client.kod = 5, client.nazwisko = "Nowak", client.imie = "Jan", client.miasto = "Radom";
        insert(client);
        // Olga shares code 5 with the client but differs from the order's own person and phone, so
        // a test can tell which of the two the form shows.
        add<Kontakty>(
            [](auto& person) { person.rodzaj = "O", person.kod = 5, person.imie = "Olga", person.komorka = "601"; });
        jaq::Crm row;
        row.status = "OLD", row.kontrahent = 5, row.osoba = "Anna Nowak", row.tel_osoba = "600";
        row.kategoria = CrmCategory::Contract, row.termin = Date(2026, 6, 28), row.pracownik = 7;
        // `zlecenie` 0 means no vehicle yet, which is what makes the form refuse to save. The
        // lower-case `kx1` lets a test see the form turn it into capitals.
        row.zlecenie = 0, row.klasa_1 = "ABC", row.klasa_2 = "kx1";
        // The returned row carries its `recno`, which the screen is opened with and `written()`
        // filters by.
        order = insert(row);
    }
    // Leaves out the fixture's order by record number, so an empty result means that the test has
    // saved nothing.
    std::vector<jaq::Crm> written() const {
        return ctx.jaq()->table<jaq::Crm>().where(db::Column::recno() != order.recno).all();
    }
    jaq::Crm order;
};

}  // namespace

TEST_F(ThankYou, ProposesALetterAWeekAfterTheOrderWithTheOrdersContact) {
    const crm::ThankYou task = crm::thank_you_for(ctx, order);
    // Seven days from 28 June run past the month's end: 2 days to 30 June, then 5 into July.
    EXPECT_EQ(task.due, Date(2026, 7, 5));
    EXPECT_EQ(task.person + "|" + task.phone + "|" + task.due_hour, "Anna Nowak|600|09:00");
    EXPECT_TRUE(task.client_description.startsWith("Nowak Jan\n Radom"));
}

TEST_F(ThankYou, AnOrderWithoutAVehicleCannotBeThankedForUntilItHasOne) {
    user.start([this] { screens::crm_zad14(ctx, order.recno); });
    EXPECT_EQ(user.text("pole_kat"), "Kontakt, podziękowanie");
    EXPECT_EQ(user.text("pole_kl1") + user.text("pole_kl2"), "ABCKX1");
    user.click("bt_zap");
    const auto refused = user.message();
    EXPECT_EQ(refused.text + "|" + refused.title, "Dane niekompletne, rejestracja nie ma sensu...|Nic  z tego....");
    user.photograph();
    user.click("bt_nie");
    EXPECT_TRUE(written().empty());

    // The second half bypasses the form: the same draft is given vehicle 12 and saved by the rule
    // itself.
    crm::ThankYou task = crm::thank_you_for(ctx, order);
    task.vehicle = 12;
    const Crm saved = crm::save_thank_you(ctx, task);
    EXPECT_EQ(saved.status + "|" + saved.kat_opis + "|" + saved.system + saved.przeznacz + "|" + saved.ktr_opis,
              "NEW|Kontakt, podziękow. za zamów.|JAQJAQ|Nowak Jan");
    // Packs two numbers into one check: sub-category 14 * 100 + category 2 = 1402.
    EXPECT_EQ(saved.sub_kat * 100 + saved.kategoria, 1402);
    EXPECT_EQ(saved.zlecenie, 12);
    EXPECT_EQ(saved.jak_out + saved.priorytet + saved.dotyczy + saved.klasa_1, "331ABC");
    // Saving the thank-you must leave the order's own update time alone.
    EXPECT_EQ(ctx.jaq()->table<jaq::Crm>().get(order.recno)->time_upd, order.time_upd);
}

TEST_F(ThankYou, ShowsALongContactWhole) {
    change(order, [](jaq::Crm& row) {
        row.osoba = "Wiśniewska-Kowalczyk Małgorzata Przybyszewska-Nowa", row.tel_osoba = "+48 61 123 45 67 wew. 1234";
        row.termin = Date(2026, 12, 28);
    });
    user.start([this] { screens::crm_zad14(ctx, order.recno); });
    EXPECT_EQ(user.text("pole_termin"), "2027.01.04");  // a week on, past the year's end
    // A line edit returns its whole text even when it is clipped on screen, so the text's width is
    // measured in the field's font against the room inside its margins.
    for (const char* name : {"pole_osoba", "pole_tel"}) {
        const auto& field = user.find<QLineEdit>(name);
        const int room = field.contentsRect().marginsRemoved(field.textMargins()).width() - 4;
        EXPECT_LE(field.fontMetrics().horizontalAdvance(field.text()), room) << name;
    }
    user.photograph("large");
}

TEST_F(ThankYou, LeavingTheContactListWithoutAChoiceKeepsThePersonAndPhone) {
    user.start([this] { screens::crm_zad14(ctx, order.recno); });
    user.click("bt_kntk");
    user.press("Esc");
    EXPECT_EQ(user.text("pole_osoba") + "|" + user.text("pole_tel"), "Anna Nowak|600");
    user.click("bt_kntk");
    user.click_row("Grid1", 0);
    user.click("bt_ok");
    EXPECT_EQ(user.text("pole_osoba") + "|" + user.text("pole_tel"), "Olga|601");
    // Esc is tried again after Olga was picked: it must keep what the form shows now, not go back
    // to the order's contact.
    user.click("bt_kntk");
    user.press("Esc");
    EXPECT_EQ(user.text("pole_osoba") + "|" + user.text("pole_tel"), "Olga|601");
    user.click("bt_nie");
}

TEST_F(ThankYou, FindsTheOrderedCarInTheShowroomsVehicles) {
    for (const auto& [number, make, model] :
         std::vector<std::tuple<int, QString, QString>>{{11, "Opel", "Astra"}, {12, "Kia", "Ceed"}}) {
        jaq::Pojazdy car;
        car.pozycja = number, car.marka = make, car.model = model, car.wersja = "1.6";
        insert(car);
    }
    user.start([this] { screens::crm_zad14(ctx, order.recno); });
    EXPECT_FALSE(user.find<QWidget>("bt_sam").focusPolicy() & Qt::TabFocus);  // Tab passes it by
    user.click("bt_sam");
    ASSERT_EQ(user.window(), "get_sam");
    // Capitals find the make stored as `Kia`, so the search ignores case.
    user.type("pole_seek", "KIA");
    EXPECT_EQ(user.current("Grid1", "Pozycja"), "12");
    user.photograph();
    user.click("bt_ok");
    EXPECT_EQ(user.text("pole_poj") + "|" + user.text("pole_poj_opis"), "12|Kia \nCeed 1.6");

    // The list starts on the vehicle shown, and leaving it without a choice keeps that one.
    user.click("bt_sam");
    EXPECT_EQ(user.current("Grid1", "Pozycja"), "12");
    user.click_row("Grid1", 0);
    user.click("bt_cancel");
    EXPECT_EQ(user.text("pole_poj"), "12");
    user.click("bt_zap");
    // Stops here unless exactly one row was added, since the next line indexes it.
    ASSERT_EQ(written().size(), 1u);
    EXPECT_EQ(written()[0].zlecenie, 12);
}

TEST_F(ThankYou, UnderAnotherCodeTheClientIsOneOfOurRegister) {
    // This client has the same code 5 as the fixture's Nowak but lies in the other register, so
    // the description proves which one was read.
    add<Odbiorcy>([](auto& client) {
        client.kod = 5, client.nazwa_1 = "Kowalski", client.nazwa_2 = "Jan", client.nazwa_3 = "Polna";
        client.nazwa_4 = "1", client.nip = "123";
    });
    ctx.glob_sys = "VUK";
    crm::ThankYou task;
    crm::set_thank_you_client(ctx, task, 5);
    EXPECT_EQ(task.client_description, "Kowalski Jan\nPolna 1\n123");
    EXPECT_EQ(task.central, 0);
    // This test stores no vehicle 12, and the answer is an empty text, not a failure.
    EXPECT_EQ(crm::sale_vehicle_description(ctx, 12), "");
}

}  // namespace vuk::test
