// An adviser enters a task for a client, meets it at the start of the day, takes it, completes it with the client's
// consents and exports the list; of two workstations only one can take the task.
#include "crm/rules/records.h"
#include "kit/sample/sample_site.h"
#include "kit/site/screen_test.h"
#include "lib/parties.h"
#include "screens/crm.h"
#include "screens/jaq.h"

namespace vuk::test {

namespace {

using CrmTask = WithUser<SampleSiteTest>;

}  // namespace

TEST_F(CrmTask, FromTheEntryToTheCompletion) {
    const int client = 20;
    ctx.clock.set(DateTime(ctx.today(), 9));
    user.start([&] { screens::crm_new(ctx, client); });
    user.click("opc_k");  // a contact
    user.choose("cb_kntk", "rozmowa handlowa");
    user.type("pole_terming", "14:00");
    EXPECT_FALSE(user.checked("ch_juz"));
    user.type("pole_zadanie", "Zaproponować przegląd klimatyzacji przed latem.");
    user.click("bt_save");
    const Crm task =
        ctx.table<Crm>().where(&Crm::tresc, "Zaproponować przegląd klimatyzacji przed latem.").first().value();
    EXPECT_EQ(task.status, "NEW");

    user.start([&] { screens::zadania(ctx, ctx.user.has_prac); });
    EXPECT_TRUE(user.column("grid_zadania", "zadanie").join("|").contains("klimatyzacji"));
    user.close();

    user.start([&] { screens::crm_proc(ctx, ctx.today()); });
    user.click("ch_new");
    const auto mine = [&] {
        const QStringList texts = user.column("Grid1", "zadanie");
        for (int row = 0; row < texts.size(); ++row) {
            if (texts[row].contains("klimatyzacji")) return row;
        }
        return -1;
    };
    ASSERT_GE(mine(), 0);
    user.click_row("Grid1", mine());
    user.type("pole_akt", "dzwonię teraz");
    user.click("bt_akt");
    EXPECT_FALSE(crm::take_task(second_workstation().ctx, task.recno, "ja też"));  // taken already
    user.click("ch_akt");
    user.click_row("Grid1", mine());
    user.click("bt_old");
    user.type("pole_zak", "Klient umówiony na przegląd.");
    user.choose("opc_lev", "5 - bardzo zadowolony");
    user.click("p_zg1");
    user.click("bt_zak");
    const Crm done = fresh(task);
    EXPECT_EQ(done.status + done.poziom + done.tresc_akt, "OLD5dzwonię teraz");
    EXPECT_EQ(find_client(ctx, client)->zgoda, done.zgoda);

    user.click("Command1");
    EXPECT_EQ(user.window(), "crm_exp");
    user.press("Esc");
    EXPECT_EQ(user.window(), "crm2");
}

}  // namespace vuk::test
