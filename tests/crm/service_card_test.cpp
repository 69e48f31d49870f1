/*
 * Checks the client's card, first the rule that selects its events and then the window that shows
 * and prints them. The selection combines statuses with a period of registration and a period of
 * due dates. The window holds a changed filter back until the refresh button is pressed, and it
 * blocks printing meanwhile, so a printout matches the filter it was made under.
 */
#include "crm/rules/service_card.h"

#include "kit/site/screen_test.h"
#include "schema/vuk/kontakty.h"
#include "schema/vuk/main.h"
#include "schema/vuk/odbiorcy.h"
#include "screens/crm.h"

namespace vuk::test {

namespace {

struct ServiceCard : ScreenTest {
    ServiceCard() {
        ctx.clock.set(DateTime(today, 10, 0));
        add<Odbiorcy>([](auto& client) {
            client.kod = 5, client.nazwa_1 = "Nowak ", client.nazwa_2 = "Jan", client.nazwa_3 = "Polna 1";
            client.nazwa_4 = "00-950 Warszawa";
        });
        add<Kontakty>([](auto& person) {
            person.rodzaj = "O", person.kod = 5, person.imie = "Anna", person.nazwisko = "Nowak";
            person.telefon = "22 1", person.komorka = "600", person.e_mail = "anna@x.pl", person.prezes = "T";
        });
        // This person has only a first name; the card still prints the empty labels for telephone
        // and e-mail.
        add<Kontakty>([](auto& person) { person.rodzaj = "O", person.kod = 5, person.imie = "Piotr"; });
        add<Main>([](auto& card) {
            card.wlasciciel = 5, card.marka = "Skoda", card.model = "Octavia", card.wersja = "1.5 TSI";
            card.nr_rej_pl = "WA 12345", card.nr_nadwoz = "TMBZZZ1Z0A0000001";
        });
        // Client 5 only uses this car, and client 8 owns it. The card lists the Skoda alone, so
        // the owner decides.
        add<Main>([](auto& card) { card.uzytkownik = 5, card.wlasciciel = 8, card.marka = "Fiat"; });
    }
    Crm event(const QString& status, DateTime registered, Date due, int client = 5) {
        return add<Crm>([&](Crm& row) {
            row.status = status, row.time_rej = registered, row.termin = due, row.termin_g = "09:00";
            // The status is also the text, so a list of texts tells which rows passed the filter
            // and in what order.
            row.kontrahent = client, row.typ_kontr = "O", row.kat_opis = "kontakt", row.tresc = status;
        });
    }
    // Keeps the order in which the rule returns the rows, because the tests check the sorting too.
    QStringList listed(const crm::CardFilter& filter) const {
        QStringList texts;
        for (const Crm& row : crm::card_events(ctx, 5, filter)) texts << row.tresc;
        return texts;
    }

    const Date today = Date(2026, 6, 10);
};

}  // namespace

TEST_F(ServiceCard, ListsTheClientsEventsByStatusAndBothPeriodsNewestFirst) {
    // Registered nine days ago, this row is the oldest of those listed, and it later lies exactly
    // on the first day of the registration period.
    event("NEW", DateTime(today - 9, 8), today + 3);
    event("AKT", DateTime(today - 2, 8), today + 400);
    event("OLD", DateTime(today - 5, 8), {});  // tested by its registration day
    event("DEL", DateTime(today - 1, 8), today);
    event("NEW", DateTime(today + 1, 8), today + 1);  // registered after today
    event("NEW", DateTime(today, 8), today, 6);
    crm::CardFilter filter = crm::CardFilter::opening(today);
    // Sorted by registration, 2, 5 and 9 days ago. The deleted row, the one registered tomorrow
    // and the one of client 6 are left out.
    EXPECT_EQ(listed(filter), (QStringList{"AKT", "OLD", "NEW"}));

    // OLD has no due date, so its registration five days ago counts and falls before this start.
    // The due dates of the other two lie ahead.
    filter.due_from = today - 4;
    EXPECT_EQ(listed(filter), (QStringList{"AKT", "NEW"}));
    filter.due_to = today + 5;
    filter.in_progress = false;
    // The first day of the period belongs to it: NEW was registered on that very day and stays.
    filter.registered_from = today - 9;
    EXPECT_EQ(listed(filter), QStringList{"NEW"});
    filter.registered_to = {};  // an empty end lets nothing through
    EXPECT_EQ(listed(filter), QStringList{});

    // A supplier's code names an unrelated client in the client table, so its card would be a plainly wrong result
    // (an obvious fault): "Karta klienta" serves the tasks of clients alone.
    Crm supplier;
    supplier.kontrahent = 5, supplier.typ_kontr = "D";
    EXPECT_FALSE(crm::has_client_card(supplier));
    supplier.typ_kontr = "O";
    EXPECT_TRUE(crm::has_client_card(supplier));
}

TEST_F(ServiceCard, ShowsTheClientAndPrintsOnlyAListThatMatchesItsFilter) {
    const Crm remarked = add<Crm>([&](Crm& row) {
        row.status = "NEW", row.time_rej = DateTime(today - 1, 9), row.termin = today, row.termin_g = "12:00";
        row.kontrahent = 5, row.typ_kontr = "O", row.komentarz = "oddzwonić\npo 16", row.prac_opis = "Adam Kot";
        row.kat_opis = "przegląd okresowy", row.osoba = "Anna Nowak", row.tel_osoba = "22 1";
        row.tresc = "Przypomnieć o przeglądzie po 30 000 km";
    });
    user.start([this] { screens::crm_k_kl(ctx, 5); });
    EXPECT_EQ(user.text("pole_kod"), "5");
    EXPECT_EQ(user.text("pole_nazwa"), "Nowak Jan\nPolna 1\n00-950 Warszawa");
    EXPECT_EQ(user.text("pole_kntk"),
              "Anna Nowak\ntel:22 1, 600\ne-mail: anna@x.pl\nprezes, właściciel...\n-----\n"
              "Piotr \ntel:, \ne-mail: \n-----\n");
    EXPECT_EQ(user.text("pole_sam"), "Skoda Octavia 1.5 TSI\nWA 12345 TMBZZZ1Z0A0000001\n-----\n");
    ASSERT_EQ(user.rows("Grid1"), 1);
    // The line break in the comment becomes a blank, so the remark stays on one line of the grid.
    EXPECT_EQ(
        user.cell("Grid1", 0, "*") + "|" + user.cell("Grid1", 0, "komentarz") + "|" + user.cell("Grid1", 0, "termin"),
        "X|oddzwonić po 16|" + today.text() + " (12:00)");
    EXPECT_EQ(remarked.status, "NEW");
    user.photograph();

    const auto refresh = [this] { return user.face("bt_odsw"); };
    EXPECT_EQ(refresh(), QColor(224, 223, 227));
    // The only task is due today, so an end two days earlier empties the list, but not before the
    // refresh.
    user.type("plan_do", (today - 2).text());
    EXPECT_FALSE(user.usable("bt_druk"));
    EXPECT_EQ(refresh(), QColor(0, 255, 0));  // a changed filter waits for the refresh
    user.click("bt_odsw");
    EXPECT_EQ(refresh(), QColor(224, 223, 227));
    EXPECT_EQ(user.rows("Grid1"), 0);
    // After the refresh printing is allowed again, yet an empty list produces a message and no
    // printout.
    user.click("bt_druk");
    EXPECT_EQ(user.message().text, "Nie ma nic do drukowania...");
    EXPECT_TRUE(prints.all().empty());

    // The last day belongs to the period as well, so the task due today comes back.
    user.type("plan_do", today.text());
    user.click("bt_odsw");
    user.click("bt_druk");
    ASSERT_EQ(prints.all().size(), 1u);
    EXPECT_TRUE(prints.last().text.contains("Karta klienta [5]"));
    EXPECT_TRUE(prints.last().text.contains("prezes, właściciel..."));
    EXPECT_TRUE(prints.last().text.contains("przegląd okresowy Anna Nowak tel. 22 1"));
    user.press("Esc");
    EXPECT_FALSE(user.is_open("crm_k_kl"));
}

}  // namespace vuk::test
