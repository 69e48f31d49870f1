/*
 * Plays a cashier at two forms: the advances of a buyer, where a payment is announced and
 * withdrawn, and a free receipt typed line by line. The tests fill fields by name, click, and read
 * back labels, grid rows, messages and the focus. What leaves the receipt form is caught in
 * memory: raw printer jobs under the setting T, and the file handed to an external program under
 * HD. Those settings are made before the form is started.
 */
#include "documents/sale_fixture.h"
#include "kit/site/screen_test.h"
#include "platform/base/code_page.h"
#include "schema/hox/tab_kur.h"
#include "screens/documents.h"

namespace vuk::test {
namespace {

using CashDeskFormsTest = WithUser<SaleTest>;

TEST_F(CashDeskFormsTest, AnnouncesAnAdvanceAndWithdrawsOnlyAnUnconfirmedOne) {
    add_advance(buyer, 500);
    user.start([&] { screens::zal_odb(ctx, buyer); });
    EXPECT_EQ(user.text("pole_status"), "do rozliczenia (f-ra zal: 31/26/ZAL   26.03.02)");
    user.click("btz_new");
    EXPECT_EQ(user.focused(), "pole_kwota");
    user.press("Shift+Tab");
    EXPECT_NE(user.focused(), "pole_data") << "the date is typed only by whoever clicks it";
    user.click("btz_zap");
    EXPECT_EQ(user.message().title, "Dane niekomletne");
    user.fill("pole_kwota", "100");
    // The code may be typed in small letters, as the message below names EUR. The refusal keeps
    // the form and its fields, so the same button succeeds once today's rate exists.
    user.fill("pole_wal", "eur");
    user.click("btz_zap");
    EXPECT_EQ(user.message().text, "Brak kursu waluty EUR...");
    add<hox::TabKur>([&](auto& row) {
        row.waluta = "EUR";
        row.data = ctx.today();
        row.kurs_sr = 4.3_d;
    });
    user.click("btz_zap");
    // 100 EUR at 4.30 make 430.00 zł.
    EXPECT_EQ(user.current("Grid1", "Kwota zł"), "430.00");
    user.photograph();

    const auto announced = *table<hox::Wplaty>().last();
    // With the advance of 500 the list has two rows. Deleting leaves both while the new one is
    // NEW, and removes it once it is BLK.
    change(announced, [](auto& row) { row.status = "NEW"; });
    user.click("btz_del");
    EXPECT_EQ(user.rows("Grid1"), 2);
    change(announced, [](auto& row) { row.status = "BLK"; });
    user.click("bt_cancel");
    user.start([&] { screens::zal_odb(ctx, buyer); });
    user.click_row("Grid1", 1);
    user.click("btz_del");
    EXPECT_EQ(user.rows("Grid1"), 1);
}

TEST_F(CashDeskFormsTest, AFreeReceiptTotalsEveryLineSendsThoseAtAListedRateAndClosesAfterTheCall) {
    ctx.settings.fisk.fisk_opc = "T";
    ctx.settings.fisk.fisk_d_name = "Fiskalna";
    // The queue refuses the receipt in the first pass and takes it in the second, so one raw job
    // is left at the end.
    for (const bool accepted : {false, true}) {
        user.start([&] { screens::fisk_dod(ctx); });
        user.fill("pole_op1", "Myjnia 1");
        user.fill("pole_kw1", "10");
        user.fill("pole_il1", "2,5");
        user.fill("pole_vat1", "17");
        // 17 % is no rate of the printer: without another line there is nothing to send.
        EXPECT_EQ(user.text("lab_razem"), "błędne dane");
        EXPECT_FALSE(user.usable("bt_fisk"));
        user.fill("pole_op2", "Myjnia 2");
        user.fill("pole_kw2", "10");
        user.fill("pole_il2", "2,5");
        // The line at 17 % still counts in the total, though it is not sent.
        EXPECT_EQ((QStringList{user.text("lab_br1"), user.text("lab_br2"), user.text("lab_razem")}),
                  (QStringList{"29.25", "30.75", "60.00"}));
        if (!accepted) {
            user.fill("pole_il2", "500");
            EXPECT_EQ((QStringList{user.text("lab_br2"), user.text("lab_razem")}),
                      (QStringList{"6,150.00", "6,179.25"}));
            // The quantity goes back to 2.5 so that both passes send the same receipt.
            user.fill("pole_il2", "2,5");
            user.fill("pole_linia", "abc");
            user.click("bt_go");
            EXPECT_EQ(user.text("pole_wynik"), "abc9F");
            user.photograph();
        }

        printers.queues_accept = accepted;
        user.click("bt_fisk");
        user.answer(true);
        EXPECT_EQ(user.messages().isEmpty(), accepted);
        EXPECT_FALSE(user.is_open("fisk_dod")) << "the form ends once the receipt was handed over, as it went";
    }
    ASSERT_EQ(printers.raw_jobs.size(), 1);
    EXPECT_TRUE(printers.raw_jobs[0].bytes.contains("30.75"));
    EXPECT_FALSE(printers.raw_jobs[0].bytes.contains("Myjnia 1"));
}

TEST_F(CashDeskFormsTest, TheDriverGetsTheCashiersInitialsForNotesAndEveryFailureClosesItself) {
    ctx.settings.fisk.fisk_opc = "HD";
    const Path driver = ctx.path(ctx.settings.fisk.fisk_prg).make_folder() / "fisk_phd.exe";
    driver.write("");
    QByteArray request;
    programs.behaviour = [&](const os::Command& command) {
        const Path file(command.arguments.last());
        // The request and the driver's answer share one file, so the request must be read before
        // the answer replaces it. The run result stays at its default: the text in the file is
        // what makes this a failure.
        request = file.read();
        file.write("BRAK PAPIERU");
        return os::RunResult{};
    };
    user.start([&] { screens::fisk_dod(ctx); });
    user.fill({{"pole_opis", "Usługi myjni"}, {"pole_op1", "Myjnia"}, {"pole_kw1", "10"}, {"pole_il1", "1"}});
    user.choose("opc_plat", "karta");
    user.fill({{"pole_uw1", "Dziękujemy"}, {"pole_uw2", "Zapraszamy"}});
    user.click("bt_fisk");
    user.answer(true);
    // The typed notes are not sent: the cashier's initials stand in the second note, and a free receipt has no text.
    EXPECT_THAT(request, HasText("@BEG@FRM2@END@BEG@UW2" +
                                 encode(ctx.user.has_imie.left(1) + "." + ctx.user.has_nazwisko.left(1)) + "@END"));
    EXPECT_FALSE(request.contains("UW1"));
    const Message refused = user.message();
    EXPECT_EQ(std::tuple(refused.text, refused.title, refused.timeout),
              std::tuple("Fiskalizacja nie powiodła się...\rBRAK PAPIERU", "Hm...", 4000ms));

    // Without the program, the failure comes from the missing driver instead of from its answer.
    driver.remove();
    user.start([&] { screens::fisk_dod(ctx); });
    user.click("bt_wysuw");
    EXPECT_EQ(user.message().timeout, 4000ms);
}

}  // namespace
}  // namespace vuk::test
