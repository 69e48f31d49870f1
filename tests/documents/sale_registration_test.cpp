/*
 * Checks the registration of a sale twice over: directly through the rules, and through the form
 * that a user fills. The rule tests adjust the fixture's request, call sell() and compare the
 * returned result with the stored document, lines, reservations, order and advances. The form
 * tests prepare the request and settings first, then open the form, act on it and read the result
 * it returns. A registered sale closes its order, so a test that sells repeatedly has to set the
 * order back to Open before each round.
 */
#include <QLabel>
#include <QLineEdit>

#include "documents/rules/document_writer.h"
#include "documents/rules/sale_receipt.h"
#include "kit/site/screen_test.h"
#include "sale_fixture.h"
#include "schema/hox/kontrakt.h"
#include "schema/hox/tab_kur.h"
#include "schema/vuk/crm.h"
#include "schema/vuk/kody.h"
#include "schema/vuk/kontakty.h"
#include "screens/documents.h"

namespace vuk::test {
namespace {

using namespace documents;

// One sale exercises the side effects together: totals, currency, stock, order status, loyalty
// points and CRM records. The three lines added below must not alter the gross, which stays at
// 553.50 + 42.00 = 595.50.
TEST_F(SaleTest, RegistersTheDocumentAndClosesTheOrder) {
    ctx.settings.punkty.pkt_vuk_on = "T";
    // With 50 set here, the gross of 595.50 gives 11.91, and the client is expected to hold 11
    // points: the fraction is dropped.
    ctx.settings.punkty.pkt_vuk1 = 50;
    request.currency = "EUR";
    // The gross in the foreign currency follows from this rate: 595.50 / 4.25 = 140.118, stored as
    // 140.12.
    request.rate = {4.25_d, "050/A", ctx.today() - 3};
    request.follow_up = {.wanted = true, .days = 3, .rating = 5};
    request.crm_note = true;
    request.lines.push_back(labour("Bez ilości", 0, 100));
    request.lines.push_back(labour("Ukryta w pakiecie", 1, 100));
    request.lines.back().stat_hd = PackageMark::Hidden;
    request.lines.push_back(part("Wydana w koszty", 1, 30));
    // Swapping the two quantities moves the part from ready to already realised, which is what
    // makes is_cost() true for it in the result.
    std::swap(request.lines.back().gotowe, request.lines.back().realizacja);

    const SaleResult sale = sell([](SaleDraft& draft) {
        draft.faults = "Luz na drążku";
        draft.decision.other_date = true;
        draft.decision.by_client = false;
    });

    const Faktury document = fresh(sale.document);
    EXPECT_EQ(document_number(document), "1/26/S-P");
    EXPECT_EQ(document.wartosc, 595.5_d);
    EXPECT_EQ(document.vat, 105.5_d);
    EXPECT_EQ(document.wart_r_23, 270);
    EXPECT_EQ(document.wart_m_23, 180);
    EXPECT_EQ(document.wartosc_z, 110);
    EXPECT_EQ(document.wart_t, 140.12_d);
    // Six lines were requested and four are stored; the one without a quantity is also kept out of
    // the follow-up's text, checked below.
    EXPECT_EQ(lines_of(document).size(), 4u);
    EXPECT_EQ(stored_totals(ctx.table<Obroty>(), document).gross(), document.wartosc);
    EXPECT_TRUE(sale.lines.back().is_cost());

    // The first reservation is the pads': their quantity of 2 has moved from gotowe to realizacja.
    const Rezerw pads = ctx.table<Rezerw>().require();
    EXPECT_EQ(pads.gotowe, 0);
    EXPECT_EQ(pads.realizacja, 2);
    const Zlecenia order = fresh(request.order);
    EXPECT_EQ(order.status, OrderStatus::Closed);
    EXPECT_EQ(order.uste_dec, "S");
    // The draft above sets no date, so this is the default of the day after today.
    EXPECT_EQ(order.newz_data, ctx.today() + 1);
    EXPECT_EQ(ctx.table<Odbiorcy>().where(&Odbiorcy::kod, buyer).require().suma_punkt, 11);
    const auto records = ctx.table<Crm>().all();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].termin, ctx.today() + 3);
    EXPECT_TRUE(records[0].tresc.contains("Wymiana klocków"));
    EXPECT_FALSE(records[0].tresc.contains("Bez ilości"));

    // The order is closed by now, so selling the same request again is refused and no second
    // document appears.
    EXPECT_THROW(sell(), Refusal);
    EXPECT_EQ(ctx.table<Faktury>().count(), 1);
}

// The adviser is found in two steps: the order's mechanik 5 matches the user's nr_dor 5, and that
// user's nr_prac 17 goes into the CRM record.
TEST_F(SaleTest, FollowUpGoesToTheAdviserWhoOpenedTheOrder) {
    add<Kody>([](Kody& user) { user.kod = "EWA", user.imie = "Ewa", user.nr_dor = 5, user.nr_prac = 17; });
    change(request.order, [](Zlecenia& order) { order.mechanik = 5; });
    set_flag(53);
    request.follow_up.wanted = true;
    sell();
    EXPECT_EQ(ctx.table<Crm>().require().pracownik, 17);
}

// Two obvious faults stay mended here: with the whole gross taken off, lines at their old prices would disagree with a
// header of 0 and be rung up in full; and a returned line left off the receipt would fiscalise more than was sold.
TEST_F(SaleTest, HeaderLinesAndReceiptAgreeUnderAnyDiscount) {
    // Each small line rounds by itself: 0.333 x 0.10 = 0.0333 becomes 0.03, so five add 0.15.
    // Rounding only their sum, 0.1665, would add 0.17 and miss the expected gross.
    for (int i = 0; i < 5; ++i) request.lines.push_back(labour("Drobna", 0.333_d, 0.1_d));
    request.lines.push_back(labour("Zwrot", -1, 10));
    const Decimal gross = 583.38_d;  // 440.15 at 23 % and 40.00 at 5 %
    // The middle case is not the plain difference, 525.04. A tenth off the prices leaves the small
    // lines at 0.03, since 0.333 x 0.09 = 0.02997; the net is 396.15 at 23 % and 36.00 at 5 %, so
    // the gross is 487.26 + 37.80 = 525.06.
    const std::pair<Decimal, Decimal> cases[] = {{0, gross}, {58.34_d, 525.06_d}, {gross, 0}};
    for (const auto& [discount, expected] : cases) {
        change(request.order, [](Zlecenia& order) { order.status = OrderStatus::Open; });
        const SaleResult sale = sell([&](SaleDraft& draft) { draft.discount = discount; });
        EXPECT_EQ(sale.document.wartosc, expected);
        EXPECT_EQ(document_totals(lines_of(sale.document), "").gross(), expected);

        FiskSettings settings;
        settings.fisk_ks5 = "C";
        for (const bool with_negative_line : {true, false}) {
            SaleResult rung = sale;
            // Relies on the return being the last line. The copy keeps the sale itself intact for
            // the next round, and the totals must be computed again once the line is gone.
            if (!with_negative_line) rung.lines.pop_back();
            rung.totals = sale_totals(rung.lines);
            const auto frames = receipt_frames(sale_receipt(rung), {settings, 23, "A", "B", ctx.today()});
            // Leaves before frames is dereferenced: with the whole gross taken off, no total line
            // is looked for.
            if (expected.is_zero()) continue;
            EXPECT_TRUE(frames->join().contains(("\r0/" + rung.totals.gross().text(2) + "/").toLatin1()));
        }
    }
}

TEST_F(SaleTest, SplitPaymentStartsAboveTheThreshold) {
    set_flag(68);
    // The two nets lie on either side of 15,000 gross: 12195.12 x 1.23 rounds to 15000.00, which
    // is not above it, while 12195.13 gives 15000.01 and is marked S.
    for (const auto& [net, mark] : {std::pair(12195.12_d, ""), std::pair(12195.13_d, "S")}) {
        change(request.order, [](Zlecenia& order) { order.status = OrderStatus::Open; });
        request.lines = {labour("Remont", 1, net)};
        EXPECT_EQ(sell().document.format, mark);
    }
}

// Going on would take the same advance off two documents, an obvious fault.
TEST_F(SaleTest, AnAdvanceSettledMeanwhileUndoesEverything) {
    const auto advance = add_advance(buyer, 123);
    EXPECT_THROW(sell([&](SaleDraft& draft) {
                     draft.advances.choose(0, true);
                     // Changing the row after it was ticked but before registration stands for
                     // someone else settling the advance in between.
                     change(advance, [](hox::Wplaty& row) { row.status = "OLD"; });
                 }),
                 Refusal);
    EXPECT_FALSE(ctx.table<Faktury>().exists());
    EXPECT_FALSE(ctx.table<Obroty>().exists());
    EXPECT_EQ(ctx.table<Rezerw>().require().gotowe, 2);
    // The new draft ticks no advance, so it goes through, and it gets number 1: the refused
    // attempt used up no number.
    EXPECT_EQ(sell().document.faktura, 1);
}

TEST_F(SaleTest, ListsAndConvertsTheAdvancesOfAllParties) {
    request.second_payer = insurer;
    add_advance(insurer, 100, "NEW", "EUR");
    add_advance(buyer, 50, "OLD");
    add_advance(buyer, 60, "BLK");
    add_advance(buyer, 70, "NEW", "USD");
    add<hox::TabKur>([&](auto& rate) { rate.waluta = "EUR", rate.data = ctx.today() - 1, rate.kurs_sr = 4.3_d; });

    Advances advances(ctx, request, "PLN");
    // Three of the four are listed: the one already settled, OLD, is left out, while the blocked
    // one stays.
    ASSERT_EQ(advances.rows().size(), 3u);
    advances.choose(0, true);
    // Without its rate an advance would be used up at 0, an obvious fault, so it cannot be ticked.
    EXPECT_THROW(advances.choose(1, true), Refusal);
    EXPECT_FALSE(advances.all_decided());
    advances.choose(2, true);
    // 100 EUR x 4.30 = 430, so the row ticked last adds nothing to the total.
    EXPECT_EQ(advances.sums().total, 430);
    EXPECT_EQ(advances.sums().description, "    31/26/ZAL 2026.03.02; ");

    // Twelve advances now qualify, but the list stops at nine.
    for (int i = 0; i < 9; ++i) add_advance(buyer, 1);
    EXPECT_EQ(Advances(ctx, request, "PLN").rows().size(), 9u);
    request.kind = DocumentKind::InternalPaid;
    EXPECT_TRUE(Advances(ctx, request, "PLN").rows().empty());
}

TEST_F(SaleTest, DecidesWhichDocumentsAreFiscalised) {
    const int person = 99;
    ctx.settings.fisk.fisk_opc = "HD";
    // The answers stand in a fixed order: a receipt for a person, an invoice for the buyer, an
    // invoice for a person, and kind W. Client 99 has no record, whereas the buyer has one with a
    // tax number.
    const auto due = [&](const char* all) {
        ctx.settings.fisk.fisk_all = all;
        return std::vector{is_receipt_due(ctx, "R", person), is_receipt_due(ctx, "V", buyer),
                           is_receipt_due(ctx, "V", person), is_receipt_due(ctx, "W", person)};
    };
    EXPECT_EQ(due("T"), (std::vector{true, true, true, false}));
    EXPECT_EQ(due("S"), (std::vector{false, true, false, false}));
    EXPECT_EQ(due("N"), (std::vector{true, false, true, false}));
    (ctx.data_folder / "VIP.TXT").write("");
    EXPECT_EQ(due("N"), (std::vector{true, false, false, false}));
}

// The form's return value lands in result only once the form ends, so an empty result after a
// first open() means that nothing was registered.
class SaleFormTest : public WithUser<SaleTest> {
public:
    void open() {
        user.start([&] { result = screens::zaliczki(ctx, request); });
    }
    // Registering asks for a confirmation first. The checks of the discount and the handover
    // report only after the yes, so tests read their messages after this call.
    void confirm() {
        user.click("bt_rej");
        user.answer(true);
    }
    // Call it before open(), which passes the request on to the form.
    void use_fiscal_queue() {
        request.kind = DocumentKind::Receipt;
        ctx.settings.fisk.fisk_opc = "T";
        ctx.settings.fisk.fisk_d_name = "Fiskalna";
    }

    std::optional<SaleResult> result;
};

TEST_F(SaleFormTest, RegistersAnInvoiceWithAnAdvance) {
    set_flag(48);
    ctx.change_settings(&Settings::f_uwg, [](auto& s) { s.f_uwg[1] = "Gwarancja 12 miesięcy."; });
    const auto advance = add_advance(buyer, 123);
    add_advance(buyer, 1000);
    add_advance(buyer, 300, "BLK");
    request.remarks = "Części zwrócono.";
    request.faults = "Luz na końcówce drążka kierowniczego";
    open();
    EXPECT_FALSE(user.usable("ch3"));
    EXPECT_EQ(user.text("pole_zf3"), "31/26/ZAL") << "a blocked advance shows its number as the others do";
    EXPECT_FALSE(user.usable("bt_2"));
    // Looks the font up anew on each call, because ticking an advance changes it; the copy in
    // usual keeps the state before.
    const auto advances_font = [this] { return user.find<QWidget>("pole_zaliczki").font(); };
    const QFont usual = advances_font();

    // A plain click, not confirm(): undecided advances are reported before any confirmation is
    // asked.
    user.click("bt_rej");
    EXPECT_TRUE(user.message().text.startsWith("Musisz zdecydować"));
    user.click("ch1");
    EXPECT_TRUE(advances_font().bold());
    EXPECT_GT(advances_font().pixelSize(), usual.pixelSize());
    user.click("ch2");
    // Both advances together, 1123, exceed the gross of 595.50, so registering is blocked until
    // the second is unticked.
    EXPECT_FALSE(user.usable("bt_rej"));
    user.click("ch2");
    user.click("bt_1");
    // One grosz too much: 595.50 less the advance of 123 leaves 472.50 to discount.
    user.fill("pole_rabkw", "472,51");
    confirm();
    EXPECT_TRUE(user.message().text.startsWith("Rabat kwotowy"));
    // A negative discount would raise every price, an obvious fault.
    user.fill("pole_rabkw", "-5");
    confirm();
    EXPECT_EQ(user.message().text, "Rabat kwotowy nie może być ujemny...");
    user.fill("pole_rabkw", "0");
    confirm();
    EXPECT_TRUE(user.message().text.startsWith("Określ czy"));
    EXPECT_EQ(user.focused(), "ch_tak") << "the keyboard is where the answer is given";
    user.click("ch_tak");
    // The second click on the ticked box switches the answer over to no, which is why the order
    // ends with aktyw_wyd N.
    user.click("ch_tak");
    EXPECT_TRUE(user.checked("ch_nie"));
    user.photograph();
    confirm();

    ASSERT_TRUE(result);
    EXPECT_EQ(result->document.zal_kwt, 123);
    EXPECT_EQ(result->document.uwagi, "Części zwrócono.\nGwarancja 12 miesięcy.");
    EXPECT_EQ(result->order.aktyw_wyd, "N");
    EXPECT_EQ(fresh(advance).status, "OLD");
    EXPECT_EQ(fresh(advance).num_ewid, result->document.num_ewid);
    // Only the advance of 1000 is still NEW; the blocked one keeps its own status.
    EXPECT_EQ(table<hox::Wplaty>().where(&hox::Wplaty::status, "NEW").count(), 1);
}

TEST_F(SaleFormTest, ShowsLongNamesWhole) {
    const QString vehicle = "pojazdu marki Tebra, model Kurier 316 CDI, wersja furgon długi wysoki, rok 2019 i dalej";
    change(ctx.table<Odbiorcy>().where(&Odbiorcy::kod, buyer).require(), [](Odbiorcy& client) {
        client.nazwa_1 = "Przedsiębiorstwo Handlowo-Usługowe Transport Drogowy Międzyn";
        client.nazwa_2 = "Wiśniewski i Synowie Spółka Komandytowo-Akcyjna w Łodzi i Zg";
    });
    add<Kontakty>([](Kontakty& person) {
        std::tie(person.rodzaj, person.kod) = std::tuple("O", buyer);
        std::tie(person.imie, person.nazwisko) = std::tuple("Bartłomiej-Krzysztof", "Brzęczyszczykiewicz-Wolańska");
    });
    for (int i = 0; i < 9; ++i) {
        // Advances alternate between the buyer and the payer set below, so the nine rows fill up
        // from both parties.
        change(add_advance(i % 2 ? buyer : 999999, 1234567.89_d), [&](hox::Wplaty& row) {
            row.opis = ("Zaliczka na naprawę " + vehicle).left(100);
            std::tie(row.f_zal_nr, row.f_zal_opd) = std::tuple(99999, "ABC");
        });
    }
    request.payer = 999999;
    // The collective invoice's two lines at their full 100 characters.
    request.reverse_charge = true;
    request.summary_1 = ("Naprawa pojazdu: WWW 99999 " + vehicle.toUpper()).left(100);
    request.summary_2 = vehicle.toUpper().repeated(2).left(100);
    add<hox::Kontrakt>(
        [](hox::Kontrakt& row) { std::tie(row.kontr_kat, row.kontrahent) = std::tuple("WWWWWWW", buyer); });
    open();
    // Each of these two buttons opens a choice that bt_ok accepts; the contract and the person
    // chosen fill fields measured below.
    user.click("Command10");
    user.click("bt_ok");
    user.click("bt_kn");
    user.click("bt_ok");
    user.photograph("long");
    EXPECT_EQ(user.text("pole_kontr"), "WWWWWWW");
    EXPECT_EQ(cut_texts(user.front_form()), QStringList());
    for (const QString name : {"pole_ktr_opis", "p_op1", "p_op9"}) {
        const auto& label = user.find<QLabel>(name);
        // A wrapping label is measured by the height its text needs at the present width, a
        // single-line one by the width of its text.
        EXPECT_TRUE(label.wordWrap() ? label.heightForWidth(label.width()) <= label.height()
                                     : label.fontMetrics().horizontalAdvance(label.text()) <= label.width())
            << name.toStdString();
    }
    const auto& person = user.find<QLineEdit>("pole_odbiera");
    // The 6 pixels allow for the frame and margins, which leave the text less room than the
    // field's width.
    EXPECT_LE(person.fontMetrics().horizontalAdvance(person.text()), person.width() - 6);
}

TEST_F(SaleFormTest, FitsNineAdvancesInGerman) {
    ctx.glob_lang = "DE";
    for (int i = 0; i < 9; ++i) add_advance(buyer, 10, "NEW", "EUR");
    open();
    user.photograph("de");
    // Has to be asked while the form is still open, as has_close_box() fails the test otherwise.
    EXPECT_FALSE(has_close_box("zaliczki"));
    user.press("Esc");
    EXPECT_FALSE(result);
}

TEST_F(SaleFormTest, MarksAReceiptOnlyWhenThePrinterHasIt) {
    use_fiscal_queue();
    request.lines.pop_back();
    for (const bool accepted : {true, false}) {
        change(request.order, [](Zlecenia& order) { order.status = OrderStatus::Open; });
        printers.queues_accept = accepted;
        open();
        // The handover question needs some answer before the form will register; ch_brak is the
        // third one, beside yes and no.
        user.click("ch_brak");
        confirm();
        ASSERT_TRUE(result);
        // The sale is registered in both rounds; a refused job only leaves the document without
        // its F.
        EXPECT_EQ(fresh(result->document).stat_fisk, accepted ? "F" : "");
        if (accepted) continue;
        // Marking it after a refused job would report a failure as success, an obvious fault. Like every message of
        // fiscal printing, the failure closes by itself after 4 seconds.
        const Message failed = user.message();
        EXPECT_THAT(failed.text, HasText("Fiskalizacja nie powiodła się..."));
        EXPECT_EQ(failed.timeout, 4s);
        EXPECT_TRUE(user.messages().isEmpty());
    }
    // Only the accepted job is recorded, so it carries the first document's number.
    ASSERT_EQ(printers.raw_jobs.size(), 1u);
    EXPECT_TRUE(printers.raw_jobs[0].bytes.contains("FR 1/26/S-P VUK"));
}

TEST_F(SaleFormTest, ClosesWhenTheReceiptCannotTakeTheAdvance) {
    use_fiscal_queue();
    add_advance(buyer, 123);
    open();
    user.click("ch1");
    user.click("ch_tak");
    confirm();
    EXPECT_TRUE(user.message().text.startsWith("Nie mogę sfiskalizować"));
    // This refusal ends the form instead of letting the user correct the entry, and leaves neither
    // a result nor a document.
    EXPECT_FALSE(user.is_open("zaliczki"));
    EXPECT_FALSE(result);
    EXPECT_FALSE(ctx.table<Faktury>().exists());
}

TEST_F(SaleFormTest, AsksForTheSecondPayersShare) {
    std::optional<SecondPayerShare> share;
    user.start([&] { share = screens::plat2_ask(ctx); });
    user.fill("plt_kwt", "500");
    user.photograph();
    // Choosing half the VAT disables the amount and drops the 500 typed before, so 0 is saved.
    user.choose("plt_typ", "połowa VAT-u");
    EXPECT_FALSE(user.usable("plt_kwt"));
    user.click("bt_save");
    EXPECT_EQ(share->plt_typ, ShareType::HalfVat);
    EXPECT_EQ(share->plt_kwt, 0);

    user.start([&] { share = screens::plat2_ask(ctx); });
    user.click("bt_cancel");
    // share still held the first answer, so being empty now shows that cancelling returns nothing.
    EXPECT_FALSE(share);

    int type = 0;
    // With 230 of VAT and an amount of 500, the types counted from 0 pay the VAT, half of it, the
    // amount plus the VAT (730), the amount plus half (615), and the amount alone. Reordering the
    // types would break this.
    for (const int pays : {230, 115, 730, 615, 500}) EXPECT_EQ((SecondPayerShare{type++, 500}.amount(230)), pays);
}

}  // namespace
}  // namespace vuk::test
