/*
 * Exercises a closing draft from its opening to the checks before registration: how kind, payment,
 * due date, currency and totals are worked out, how lines are edited and issued, and what is
 * refused. A test usually changes rows or settings first and then calls open(), which reads the
 * order again and rebuilds the draft. The rules act on that draft and on the database together, so
 * many tests compare the draft's totals with rows read back through fresh(). Refusals arrive as
 * exceptions, while doubts and missing dates come back as values.
 */
#include "orders/closing/closing_site.h"
#include "orders/rules/closing/line_edits.h"
#include "orders/rules/closing/registration.h"
#include "orders/rules/closing/stores.h"
#include "orders/rules/closing/work_time.h"
#include "schema/vuk/lista_zl.h"

namespace vuk::orders::closing {
namespace {

using testing::ElementsAre;

class ClosingDraft : public test::ClosingSite {
public:
    // A test that changes a line's row after this calls rebuild() again before it relies on the
    // draft, as the issue test does after clearing ext_op.
    Draft open() {
        Draft draft(ctx, fresh(order), closing_warehouse(ctx));
        draft.rebuild();
        return draft;
    }
    static IssueReport issue(Draft& draft) {
        return issue_order_parts(draft, [](const QString&) {});
    }
    // Returns an empty text when the action goes through, so comparing with "" asserts acceptance.
    // Exceptions other than Refusal are not caught and fail the test.
    static QString refusal_of(const std::function<void()>& action) {
        try {
            action();
        } catch (const Refusal& refusal) {
            return refusal.message.text;
        }
        return {};
    }
};

TEST_F(ClosingDraft, TheOrderAndThenTheBuyerDecideKindAndPayment) {
    // The buyer's term is 14 days in each row, but only the third, where the buyer's own form "P"
    // applies, moves the due date. The seventh also ends in "P" and is still due today. In the
    // second the order plans "P", yet the payment becomes "G" under the rights "S".
    const struct {
        QString type, planned, buyers_form, contract, rights, as_invoice, kind, payment;
        int days;
    } cases[] = {
        {"P", "T", "", "", "D", "0", "V", "T", 0},  {"P", "P", "", "", "S", "0", "V", "G", 0},
        {"S", "", "P", "", "S", "0", "V", "P", 14}, {"P", "", "W", "", "D", "0", "W", "G", 0},
        {"G", "", "", "U", "D", "0", "W", "G", 0},  {"C", "", "", "", "D", "0", "G", "G", 0},
        {"G", "", "", "", "D", "1", "V", "P", 0},   {"G", "", "", "", "S", "1", "V", "G", 0},
        {"B", "", "", "", "D", "0", "D", "G", 0},   {"K", "", "", "", "D", "0", "", "G", 0},
    };
    // Gives the draft a line in each case, so that can_register() is tested against the kind; type
    // "K" yields no kind and cannot be registered.
    add_work(1);
    for (const auto& each : cases) {
        // Prints the row's index on a failure, as the rows have no names.
        SCOPED_TRACE(&each - cases);
        change(order, [&](Zlecenia& row) {
            std::tie(row.typ_zlec, row.plan_form, row.um_ser) = std::tie(each.type, each.planned, each.contract);
        });
        change(buyer, [&](Odbiorcy& row) { row.forma = each.buyers_form, row.termin = 14; });
        set_rights(each.rights);
        set_flag(8, each.as_invoice);
        const Draft draft = open();
        EXPECT_EQ(draft.kind, each.kind);
        EXPECT_EQ(draft.payment, each.payment);
        EXPECT_EQ(draft.due_date, ctx.today() + each.days);
        EXPECT_EQ(draft.can_register(), !each.kind.isEmpty());
    }
}

TEST_F(ClosingDraft, LeavingTheContractsConfirmationRepricesAWarranty) {
    change(order, [](Zlecenia& row) { row.typ_zlec = "G", row.um_ser = "U"; });
    add_stocked_part(7);
    Draft draft = open();
    // The figures are 2 x 100 plus 23 % VAT = 246, then 2 x 60 = 120 once the kind is changed, and
    // 2 x 100 = 200 when purchase prices are switched off. The last two carry no VAT.
    EXPECT_EQ(draft.totals.gross(), 246);
    draft.click_kind(KindBox::Usual, true);
    EXPECT_EQ(draft.totals.gross(), 120);
    draft.set_at_purchase_prices(false);
    EXPECT_EQ(draft.totals.gross(), 200);
}

TEST_F(ClosingDraft, ReverseChargeBringsItsNoteAndTheRateOfTheDayBefore) {
    change(buyer, [](Odbiorcy& row) { row.status = "U"; });
    add_rate("EUR", Date(2026, 3, 12), 4.1_d);
    add_rate("EUR", Date(2026, 3, 13), 4.2_d);
    add_rate("EUR", ctx.today(), 4.3_d);
    add_work(2);
    Draft draft = open();
    EXPECT_EQ(draft.totals.gross(), 300);
    EXPECT_TRUE(draft.remarks.startsWith("Odwrotne obciążenie."));
    // Today's 4.3 is passed over for the latest rate before the sale date. Moving that date to the
    // 13th therefore picks the 12th, hence "T12".
    EXPECT_EQ(sale_request(draft).rate.rate, 4.2_d);
    draft.set_sale_date(Date(2026, 3, 13));
    EXPECT_EQ(sale_request(draft).rate.table, "T12");

    // No CHF rate is stored, so the draft has no rate table and the sale request names no currency
    // at all.
    draft.set_currency_code("CHF");
    EXPECT_EQ(draft.currency.rate.table, "");
    EXPECT_EQ(sale_request(draft).currency, "");

    draft.click_kind(KindBox::Receipt, true);
    // A receipt brings VAT back: 300 x 1.23 = 369. The note goes but its line break stays, and
    // returning to the usual kind restores EUR even though CHF was chosen in between.
    EXPECT_EQ(draft.totals.gross(), 369);
    EXPECT_EQ(draft.remarks, "\n");
    draft.click_kind(KindBox::Usual, true);
    EXPECT_EQ(draft.totals.gross(), 300);
    EXPECT_EQ(draft.currency.code, "EUR");
}

TEST_F(ClosingDraft, StepsThroughEachAccountOnce) {
    ctx.change_settings(&Settings::std_, [](StdSettings& firm) { firm.std_konto = "11"; });
    ctx.settings.konta.knt_ser_[2] = "22";
    Draft draft = open();
    draft.next_account();
    EXPECT_EQ(draft.account, "22");
    // Two steps come back to the first account, so the remaining slots add no stops of their own.
    draft.next_account();
    EXPECT_EQ(draft.account, "11");
}

TEST_F(ClosingDraft, SharesAreCheckedStoredAndSummedByMechanic) {
    const ZlecDod work = add_work(2);
    add_work(1, 2);
    Draft draft = open();
    // A copy, so the later calls do not depend on the element staying in place in draft.lines.
    const OrderLine line = draft.lines.front();
    set_share(draft, line, 2, 30);
    EXPECT_EQ(fresh(work).udzial_2, 0) << "the slot has no mechanic";

    for (int slot = 1; slot <= 3; ++slot) set_mechanic(draft, line, slot, 10 + slot);
    // The share is stored as a whole number, 30. The next three are refused as negative or too
    // large: with 30 taken by slot 2, 71 in slot 3 would make 101.
    set_share(draft, line, 2, 29.6_d);
    for (const Decimal wrong : {-1_d, 100_d, 71_d}) EXPECT_THROW(set_share(draft, line, 3, wrong), Refusal);
    EXPECT_EQ(fresh(work).udzial_2, 30);
    EXPECT_EQ(fresh(work).udzial_3, 0);
    // Two hours cost 300: mechanic 12 gets 30 % = 90 and slot 1 the remaining 210. Mechanic 13 has
    // no share and is left out, and the second line, which names nobody, counts as unnamed with
    // 150.
    EXPECT_THAT(mechanic_totals(draft.lines),
                ElementsAre(MechanicTotal{11, 210}, MechanicTotal{12, 90}, MechanicTotal{unnamed_mechanic, 150}));
}

TEST_F(ClosingDraft, RenumbersLinesWithThePartsLast) {
    const Rezerw part = add_stocked_part(1);
    const ZlecDod work = add_work(1, 2);
    const ZlecOp operation =
        add<ZlecOp>([&](ZlecOp& row) { row.pozycja = 123, row.zlecenie = 4567, row.licz_porz = 3; });
    Draft draft = open();
    EXPECT_THROW(type_line_number(draft, draft.lines.back(), 1000), Refusal);
    move_parts_last(draft);
    // The part goes from 1 to 3 and the operation from 3 to 1, while the work keeps 2.
    EXPECT_THAT((std::vector{fresh(operation).licz_porz, fresh(work).licz_porz, fresh(part).licz_porz}),
                ElementsAre(1, 2, 3));
}

TEST_F(ClosingDraft, TheCostSwitchMovesWhatWasIssued) {
    const Rezerw part = add_stocked_part(7);
    Draft draft = open();
    issue(draft);
    // Switching after the issue carries the 2 issued pieces over to realizacja and takes the line
    // out of the total, which leaves nothing to register. Switching back moves them to gotowe and
    // restores 246.
    switch_cost(draft, draft.lines.front());
    EXPECT_EQ(fresh(part).realizacja, 2);
    EXPECT_EQ(draft.totals.gross(), 0);
    EXPECT_EQ(refusal_of([&] { require_lines_ready(draft); }), "Nie bardzo jest co rejestrować...");
    switch_cost(draft, draft.lines.front());
    EXPECT_EQ(fresh(part).gotowe, 2);
    EXPECT_EQ(draft.totals.gross(), 246);

    set_flag(30);
    EXPECT_THROW(switch_cost(draft, draft.lines.front()), Refusal);
}

TEST_F(ClosingDraft, ACostCategoryIssuesUnderItsOwnNumberAndPassesTheCrossCheck) {
    add<Deks>([](Deks& row) { row.kod = 40, row.kod_rw = 2040, row.to_koszt = "T"; });
    change(order, [](Zlecenia& row) { row.kod_sp = 40; });
    const Rezerw part = add_stocked_part(7);
    Draft draft = open();
    // The title shows kod_rw, 2040, and not the category's own code 40. The pieces are booked in
    // realizacja straight away, without a cost switch.
    EXPECT_EQ(issue(draft).success->title, "Gotowe,  RW - kat.2040");
    EXPECT_EQ(fresh(part).realizacja, 2);
    begin_registration(draft);
    EXPECT_FALSE(cross_check_parts(draft));
    EXPECT_EQ(fresh(part).cenar, 0);
}

TEST_F(ClosingDraft, TheIssueNeedsPermissionFirmLinesAndAKnownStore) {
    add_stocked_part(7);
    const Rezerw stray = add_part(7, 1, [](Rezerw& row) { row.magazyn = 9, row.ext_op = "T", row.licz_porz = 9; });
    Draft draft = open();
    EXPECT_TRUE(refusal_of([&] { issue(draft); }).startsWith("Musisz zdjąć status tymczasowości"));

    change(stray, [](Rezerw& row) { row.ext_op = ""; });
    draft.rebuild();
    ctx.settings.def.def_rw = 0;
    EXPECT_TRUE(refusal_of([&] { issue(draft); }).startsWith("Możliwość wystawiania RW"));
    // A refusal comes before any stock is moved, so all 5 pieces are still there.
    EXPECT_EQ(stock_of(7).stan, 5);

    ctx.settings.def.def_rw = 1;
    ctx.settings.hox.hox_p[3] = ctx.settings.hox.hox_p[1];
    ctx.settings.hox.hox_s[3] = stray.system;
    ctx.settings.hox.hox_m[3] = 9;
    const IssueReport report = issue(draft);
    ASSERT_EQ(report.problems.size(), 2);
    EXPECT_TRUE(report.problems[0].title.endsWith("kod-3"));
    EXPECT_TRUE(report.problems[1].text.startsWith("Skoryguj parametry"));
    EXPECT_FALSE(report.success);
    EXPECT_EQ(draft.lines.back().error, "T");
    // One bad line does not hold back the others: the good line's 2 pieces leave the store, 5 - 2
    // = 3, although the report has no success and the stray line is marked.
    EXPECT_EQ(stock_of(7).stan, 3);
}

TEST_F(ClosingDraft, RefusesUnsettledTerms) {
    // Opens a new draft for each case, so edits to the draft do not carry over, but changes to
    // rows do. Only the first two words are compared; an accepted draft gives "".
    const auto verdict = [&](const std::function<void(Draft&)>& edit) {
        Draft draft = open();
        edit(draft);
        return refusal_of([&] { require_terms_settled(draft); }).section(u' ', 0, 1);
    };
    const auto call = [](int rating, const QString& phone = "600100200") {
        // Captures by value, because rating and phone are gone by the time the returned function
        // runs.
        return [=](Draft& draft) { draft.follow_up = {.wanted = true, .rating = rating}, draft.contact.phone = phone; };
    };
    EXPECT_EQ(verdict([](Draft& draft) { draft.set_buyer(9999); }), "Niezdefiniowany kontrahent,");
    EXPECT_EQ(verdict(call(5, "")), "Określ dane");
    EXPECT_EQ(verdict(call(0)), "Musisz podać");
    EXPECT_EQ(verdict(call(4)), "Musisz określić");
    EXPECT_EQ(verdict(call(5)), "");
    change(buyer, [](Odbiorcy& row) { row.test_2 = "1"; });
    EXPECT_EQ(verdict([](Draft& draft) { draft.set_payment("T"); }), "");
    EXPECT_EQ(verdict([](Draft& draft) { draft.set_payment("P"); }), "Kontrahent zablokowany");
    // The order is changed after the draft was opened, which shows that the check looks at the
    // stored status. The change is not undone, so this case has to stay last.
    EXPECT_EQ(verdict([&](Draft&) { change(order, [](Zlecenia& row) { row.status = "Z"; }); }), "Wygląda na");
}

TEST_F(ClosingDraft, QuestionsTheKindAndTheVehiclesDates) {
    Draft draft = open();
    EXPECT_FALSE(doubt_about_kind(draft));
    draft.click_kind(KindBox::Receipt, true);
    EXPECT_TRUE(doubt_about_kind(draft));
    // With this flag the same doubt is no longer a question but a refusal.
    set_flag(66);
    EXPECT_THROW(doubt_about_kind(draft), Refusal);

    set_flag(51);
    EXPECT_TRUE(missing_vehicle_dates(draft));
    change(vehicle, [&](Main& card) { card.nast_przeg = ctx.today(); });
    EXPECT_FALSE(missing_vehicle_dates(draft));
    set_flag(52);
    EXPECT_TRUE(missing_vehicle_dates(draft)->text.contains("rejestracyjnego\n- data ważności polisy OC\n"));
}

TEST_F(ClosingDraft, CountsRunningWorkUntilNow) {
    EXPECT_EQ(work_time_of(ctx, 4567).trace, "brak danych...");
    add<ListaZl>([](ListaZl& row) { row.zlecenie = 4567, row.start = "07:00:00", row.stop = "08:30:00"; });
    add<ListaZl>([](ListaZl& row) { row.zlecenie = 4567, row.start = "09:30:00"; });
    // 07:00 to 08:30 is 1.5 hours, and the entry without a stop runs from 09:30 to the site's time
    // of 10:00, another 0.5.
    const WorkTime time = work_time_of(ctx, 4567);
    EXPECT_EQ(time.hours, 2);
    EXPECT_TRUE(time.trace.contains("Start: 09:30:00  w toku\nCzas = 30.0 min"));
}

}  // namespace
}  // namespace vuk::orders::closing
