#include "crm/rules/thank_you.h"

#include "kit/site/screen_test.h"
#include "lib/codes.h"
#include "schema/jaq/crm.h"
#include "schema/jaq/odbiorcy.h"
#include "schema/vuk/kontakty.h"
#include "screens/jaq.h"

namespace vuk::test {

namespace {

struct ThankYou : ScreenTest {
    ThankYou() {
        ctx.glob_sys = "JAQ";
        ctx.user.has_user = "EWA", ctx.user.has_prac = 7;
        jaq::Odbiorcy client;
        client.kod = 5, client.nazwisko = "Nowak", client.imie = "Jan", client.miasto = "Radom";
        insert(client);
        add<Kontakty>(
            [](auto& person) { person.rodzaj = "O", person.kod = 5, person.imie = "Olga", person.komorka = "601"; });
        jaq::Crm row;
        row.status = "OLD", row.kontrahent = 5, row.osoba = "Anna Nowak", row.tel_osoba = "600";
        row.kategoria = CrmCategory::Contract, row.termin = Date(2026, 6, 28), row.pracownik = 7;
        row.zlecenie = 0, row.klasa_1 = "ABC";
        order = insert(row);
    }
    std::vector<jaq::Crm> written() const {
        return ctx.jaq()->table<jaq::Crm>().where(db::Column::recno() != order.recno).all();
    }
    jaq::Crm order;
};

}  // namespace

TEST_F(ThankYou, ProposesALetterAWeekAfterTheOrderWithTheOrdersContact) {
    const crm::ThankYou task = crm::thank_you_for(ctx, order);
    EXPECT_EQ(task.due, Date(2026, 7, 5));
    EXPECT_EQ(task.person + "|" + task.phone + "|" + task.due_hour, "Anna Nowak|600|09:00");
    EXPECT_TRUE(task.client_description.startsWith("Nowak Jan\n Radom"));
}

TEST_F(ThankYou, AnOrderWithoutAVehicleCannotBeThankedForUntilItHasOne) {
    user.start([this] { screens::crm_zad14(ctx, order.recno); });
    EXPECT_EQ(user.text("pole_kat"), "Kontakt, podziękowanie");
    user.click("bt_zap");
    const auto refused = user.message();
    EXPECT_EQ(refused.text + "|" + refused.title, "Dane niekompletne, rejestracja nie ma sensu...|Nic  z tego....");
    user.photograph();
    user.click("bt_nie");
    EXPECT_TRUE(written().empty());

    crm::ThankYou task = crm::thank_you_for(ctx, order);
    task.vehicle = 12;
    const Crm saved = crm::save_thank_you(ctx, task);
    EXPECT_EQ(saved.status + "|" + saved.kat_opis + "|" + saved.system + saved.przeznacz + "|" + saved.ktr_opis,
              "NEW|Kontakt, podziękow. za zamów.|JAQJAQ|Nowak Jan");
    EXPECT_EQ(saved.sub_kat * 100 + saved.kategoria, 1402);
    EXPECT_EQ(saved.zlecenie, 12);
    EXPECT_EQ(saved.jak_out + saved.priorytet + saved.dotyczy + saved.klasa_1, "331ABC");
    EXPECT_EQ(ctx.jaq()->table<jaq::Crm>().get(order.recno)->time_upd, order.time_upd);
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
    user.click("bt_kntk");
    user.press("Esc");
    EXPECT_EQ(user.text("pole_osoba") + "|" + user.text("pole_tel"), "Olga|601");
    user.click("bt_nie");
}

}  // namespace vuk::test
