#include "documents/rules/archive/collective_invoice.h"

#include "documents/archive/archive_fixture.h"
#include "documents/rules/view/lines_export.h"
#include "lib/numbering.h"
#include "platform/formats/excel.h"
#include "schema/hox/tab_kur.h"

namespace vuk::test {
namespace {

using namespace documents;

TEST_F(ArchiveTest, GathersWarrantyRepairsIntoOneInvoice) {
    const Faktury first = change(issue("G"), [](Faktury& row) { row.info = "własna przyczyna"; });
    issue("V");
    const Faktury second = issue("G");
    ctx.change_settings(&Settings::zbi, [](ZbiSettings& settings) { settings.zbi_odb_g = insurer; });
    open();
    user.click("pg_rozliczenie");
    user.click("bt_kor");
    user.fill("pole_wns", "W-17");
    user.fill("pr_a", "10");
    user.photograph("settlement");
    user.click("bt_kor");
    user.click("bt_zb");
    EXPECT_THROW(CollectiveList(second_workstation().ctx, first), Refusal);
    user.switch_to("archiwum");
    ASSERT_EQ(user.rows("Grid1"), 2);
    for (const int row : {0, 1}) {
        user.click_row("Grid1", row);
        user.click("bt_zb");
    }
    EXPECT_EQ(user.text("bt_zb"), "usuń z listy");

    user.switch_to("zbior_fak");
    EXPECT_FALSE(has_close_box("zbior_fak"));
    EXPECT_EQ(user.text("pole_netto"), "990.00");
    user.photograph();
    user.click("pg_nabywca");
    user.photograph("buyer");
    user.click("bt_druk");
    EXPECT_TRUE(prints.last().text.contains("PROFORMA"));
    user.click("bt_rej");
    user.answer(true);
    user.photograph("registered");
    user.click("bt_druk");
    EXPECT_TRUE(prints.last().text.contains("1 217.70"));

    const Faktury invoice = *ctx.table<Faktury>().last();
    EXPECT_EQ(invoice.wartosc, 1217.70_d);
    EXPECT_EQ(invoice.opis, "Z-G");
    EXPECT_EQ(document_totals(lines_of(invoice), invoice.status).gross(), invoice.wartosc);
    EXPECT_EQ(fresh(second).rozl_ne, invoice.num_ewid);
    EXPECT_EQ(settlement_of(fresh(first)), Settlement::ByInvoice);
    // A document that already has a reason of its own keeps it: putting the collective invoice's reason, or an empty
    // one, over it would lose the reason of a correction from the tax record (lost data).
    EXPECT_EQ(fresh(first).info, "własna przyczyna");
    user.click("bt_cancel");
    EXPECT_EQ(user.rows("Grid1"), 4);
    EXPECT_FALSE(CollectiveList(second_workstation().ctx, first).rows().exists());

    ctx.user.has_folder = site.scratch().native();
    export_lines(ctx, invoice, lines_of(invoice));
    EXPECT_EQ(formats::read_excel(site.scratch() / "V_1.xls").front().rows.size(), 7);
}

TEST_F(ArchiveTest, ACollectiveInvoiceInACurrencyNeedsItsRate) {
    const Faktury repair = issue("W");
    CollectiveInvoice invoice(ctx, repair);
    invoice.toggle(repair);
    invoice.use_currency(true);
    // The euro has no rates yet, so the złoty's rate stays; one of 0 is refused.
    EXPECT_EQ(invoice.header.kurs, 1);
    invoice.header.kurs = 0;
    EXPECT_THROW(invoice.register_invoice(), Refusal);

    for (const int age : {1, 0}) {
        add<hox::TabKur>([&](auto& row) {
            row.waluta = "EUR";
            row.data = ctx.today() - age;
            row.kurs_sr = 5 - age;
        });
    }
    invoice.look_up_exchange_rate();
    EXPECT_EQ(invoice.net(), 122.5_d);
    invoice.set_currency_first(true);
    invoice.header.kurs = 4.2_d;
    invoice.set_reverse_charge(true);
    invoice.register_invoice();
    EXPECT_EQ(invoice.registered()->wart_t, 122.5_d);
    EXPECT_EQ(invoice.registered()->wartosc, 514.5_d);
    EXPECT_EQ(invoice.registered()->wart_m_np, 231);
}

/// Opens the collective invoice from the archive's settlement page with the archive's first document on its list.
void gather_the_first(ArchiveTest& test) {
    test.open();
    auto& user = test.user;
    user.click("pg_rozliczenie");
    user.click("bt_zb");
    user.switch_to("archiwum");
    user.click_row("Grid1", 0);
    user.click("bt_zb");
    user.switch_to("zbior_fak");
}

// In złoty a correction settles the same amounts in the currency. A currency that the rate table lacks keeps its rate,
// also one typed by hand. The notes and the reason take as much as their columns hold.
TEST_F(ArchiveTest, ACollectiveInvoiceKeepsARateThatTheTableLacks) {
    const Faktury repair = issue("W");
    gather_the_first(*this);
    user.click_row("grid_fzb", 0);
    user.click("bt_kor");
    user.fill("pr_u", "-100,5");
    user.click("bt_kor");
    const Faktury corrected = fresh(repair);
    EXPECT_EQ(corrected.wrt_wgw_r, -100.5_d);
    EXPECT_EQ(amounts_in(corrected, currency_fields), amounts_in(corrected, zloty_fields));
    const QString long_text(130, u'x');
    user.fill("pole_pds", long_text);
    EXPECT_EQ(user.text("pole_pds"), long_text.left(120));
    user.click("pg_uwagi");
    user.fill("pole_uw1", long_text);
    EXPECT_EQ(user.text("pole_uw1"), long_text.left(120));

    user.click("pg_nabywca");
    user.click("ch_wal");
    user.fill("pole_kurs", "3,9");
    user.fill("pole_data", (ctx.today() + 1).text());
    EXPECT_EQ(user.text("pole_kurs"), "3.900000");
    EXPECT_EQ(user.text("pole_netto"), "30.64");  // 119.50 zł
}

// Leaving the invoice date, changed or not, takes the rate of its day and looks the exchange rate up again.
TEST_F(ArchiveTest, LeavingTheInvoiceDateTakesItsRateAgain) {
    ctx.glob_vat_a = 22;
    issue("W");
    gather_the_first(*this);
    user.click("pg_nabywca");
    user.click("ch_wal");
    EXPECT_EQ(user.text("lab_vat"), "22 %");
    add<hox::TabKur>([&](auto& row) {
        row.waluta = "EUR", row.data = ctx.today() - 1, row.kurs_sr = 4.5_d, row.tabela = "252/A/NBP/2026";
    });
    user.focus("pole_data");
    user.focus("pole_termin");
    EXPECT_EQ(user.text("lab_vat"), "23 %");
    EXPECT_EQ(user.text("pole_kurs"), "4.500000");
}

/// Two repairs on a collective invoice in euro at 4.2817, each settled at `amount` of labour typed in `field`.
Faktury register_in_euro(ArchiveTest& test, bool currency_first, const QString& field, const QString& amount) {
    auto& user = test.user;
    test.issue("W");
    test.issue("W");
    test.open();
    user.click("pg_rozliczenie");
    test.gather_first_two();
    user.click("ch_wal");
    user.fill("pole_kurs", "4,2817");
    if (currency_first) user.click("ch_prio");
    for (const int row : {0, 1}) {
        user.click_row("grid_fzb", row);
        user.click("bt_kor");
        for (const QString ending : {"u", "o", "m", "a"}) user.fill("pw_" + ending, "0");
        user.fill(field, amount);
        user.click("bt_kor");
    }
    EXPECT_EQ(user.text("pole_netto"), "200.66");
    EXPECT_EQ(user.text("lab_vat"), "23 %");
    user.click("bt_rej");
    user.answer(true);
    return *test.ctx.table<Faktury>().last();
}

TEST_F(ArchiveTest, ACollectiveInvoiceWithCurrencyPriorityTurnsItsCurrencyTotalsIntoZloty) {
    // Each row is 100.33 EUR, 429.58 zł; the invoice's 200.66 EUR are 859.17 zł and its 46.15 EUR VAT 197.60 zł.
    const Faktury invoice = register_in_euro(*this, true, "pw_u", "100,33");
    EXPECT_EQ(user.text("pole_brutto_zl"), "1 056.77");
    EXPECT_EQ(std::tie(invoice.wart_t, invoice.vat_t), std::tuple(246.81_d, 46.15_d));
    EXPECT_EQ(std::tie(invoice.wart_r_23, invoice.wart_m_23, invoice.vat_23), std::tuple(859.17_d, 0_d, 197.60_d));
    EXPECT_EQ(std::tie(invoice.wartosc, invoice.vat), std::tuple(1056.77_d, 197.60_d));
}

TEST_F(ArchiveTest, ACollectiveInvoiceInACurrencyWithoutPriorityTurnsItsZlotyTotalsIntoTheCurrency) {
    // Each row is 429.60 zł, 100.33 EUR. The invoice's 859.20 zł turned as a whole would be 200.67 EUR, a grosz more
    // than its lines and its printout add up to: the euro totals stored are the rows' sums, so that the register says
    // what the buyer's invoice says (a plainly wrong result otherwise).
    const Faktury invoice = register_in_euro(*this, false, "pr_u", "429,60");
    EXPECT_EQ(std::tie(invoice.wart_t, invoice.vat_t), std::tuple(246.81_d, 46.15_d));
    EXPECT_EQ(std::tie(invoice.wart_r_23, invoice.wart_m_23, invoice.vat_23), std::tuple(859.20_d, 0_d, 197.60_d));
    // The gross in złoty is what its per-rate fields add up to.
    EXPECT_EQ(std::tie(invoice.wartosc, invoice.vat), std::tuple(1056.80_d, 197.60_d));
    user.click("bt_druk");
    EXPECT_THAT(prints.last().text, HasText("Do zapłaty 246.81 EUR"));
    EXPECT_THAT(prints.last().text, HasText("VAT: EUR 46.15 = złotych: 197.60"));
}

TEST_F(ArchiveTest, ASingleLineInvoiceNeedsItsFirstTwoLinesAndASpecificationTakesNoNumber) {
    issue("G");
    issue("G");
    open();
    user.click("pg_rozliczenie");
    user.click("bt_zb");
    user.switch_to("archiwum");
    user.click_row("Grid1", 1);
    user.click("bt_zb");
    user.switch_to("zbior_fak");
    user.click("pg_wydruk");
    user.choose("opc_typ", "wydruk jako faktura jednopozycyjna (z załącznikiem) o treści");
    user.fill({{"pole_tr1", ""}, {"pole_tr2", ""}, {"pole_tr3", "trzecia"}, {"pole_tr4", "czwarta"}});
    user.click("bt_rej");
    EXPECT_EQ(user.message().text, "W przypadku faktury jednopozycyjnej musisz podać jej treść...");
    EXPECT_EQ(user.focused(), "pole_tr1");
    user.click("pg_uwagi");
    user.fill("pole_ile", "2");
    prints.clear();
    user.click("bt_druk");
    EXPECT_EQ(prints.layouts(), (QStringList{"fakt_drz3a", "fakt_drz3b", "fakt_drz3a", "fakt_drz3b"}));

    // An itemised list prints its number under its lines, a line to fill in while there is none; an invoice prints
    // none even when one was typed.
    user.click("pg_wydruk");
    user.choose("opc_typ", "wydruk jako faktura VAT numer");
    user.fill("pole_spec", "S-1");
    user.click("bt_druk");
    EXPECT_EQ(prints.last().data.text("ff_spec"), "");
    user.choose("opc_typ", "wydruk jako specyfikacja o numerze");
    user.click("bt_druk");
    EXPECT_THAT(prints.last().text, HasText("Numer specyfikacji: ___________"));
    user.fill("pole_spec", "S-2026/12/31");
    user.click("bt_rej");
    user.answer(true);
    EXPECT_EQ(ctx.table<Faktury>().last()->faktura, 0);
    EXPECT_EQ(peek_fnum(ctx, 1, Series::CollectiveWarranty).number, 1);
    user.click("bt_druk");
    EXPECT_EQ(prints.last().data.text("ff_fak_opis"), "SPECYFIKACJA - wtórnik do f-ry: S-2026/12/31");
}

TEST_F(ArchiveTest, ADocumentSettledMeanwhileIsNotInvoicedAgain) {
    const Faktury repair = issue("G");
    ctx.glob_vat_a = 19;
    CollectiveInvoice invoice(ctx, repair);
    invoice.toggle(repair);
    // A site whose basic rate is 19 % keeps it on leaving the date: turning it into 22 % or 23 % there would tax the
    // invoice at a rate the site does not charge, a plainly wrong result.
    invoice.take_rate_of(ctx.today());
    EXPECT_EQ(invoice.vat_code(), 19);
    toggle_settled_by_hand(ctx, fresh(repair));
    EXPECT_THROW(invoice.register_invoice(), Refusal);
    EXPECT_EQ(ctx.table<Faktury>().count(), 1);
    EXPECT_EQ(peek_fnum(ctx, 1, Series::CollectiveWarranty).number, 1);
}

// Only a user with the warranty right gathers a list, also while its form is open, and only one workstation at a time
// gathers a list of one kind.
TEST_F(ArchiveTest, OneWarrantyUserAtATimeGathersAList) {
    issue("G");
    open();
    user.click_row("Grid1", 0);
    const QString rights = ctx.user.has_status;
    const auto expect_refused = [&](const QString& text, std::chrono::milliseconds timeout) {
        const Message refused = user.message();
        EXPECT_EQ(std::tuple(refused.text, refused.title, refused.timeout), std::tuple(text, "Nic z tego...", timeout));
    };
    const QString warranty_only = "Dostęp do faktur zbiorczych ma jedynie użytkownik o statusie 'G'-gwarancje...";
    set_rights("A");
    user.click("bt_zb");
    expect_refused(warranty_only, 4000ms);
    set_rights(rights);
    {
        Workstation other(site);
        const auto gathering = other.ctx.db.try_lock(other.ctx.own_container(), "fakz_g");
        ASSERT_TRUE(gathering);
        user.click("bt_zb");
        expect_refused("Ktoś inny właśnie sporządza fakturę zbiorczą typu 'G', spróbuj za chwilę...", 3000ms);
        EXPECT_FALSE(user.is_open("zbior_fak"));
    }
    user.click("bt_zb");
    ASSERT_TRUE(user.is_open("zbior_fak"));
    user.switch_to("archiwum");
    set_rights("A");
    user.click("bt_zb");
    expect_refused(warranty_only, 4000ms);
    EXPECT_EQ(fresh(*ctx.table<Faktury>().first()).rozl_gw, "");
}

}  // namespace
}  // namespace vuk::test
