/*
 * Checks the working line of an order from its description to its value, with no tables or context
 * involved. The layout is read from definition lines and must match the line type's own fields
 * position by position. Valuing is tried separately for the editor, the sale, the mechanic's pay
 * and the split into totals, since each follows its own rule for the same unit. The expected
 * figures are literals, so a changed rounding or sign shows at once.
 */
#include "lib/order_line.h"

#include "kit/base/testing.h"
#include "lib/line_layout.h"

namespace vuk {
namespace {

TEST(OrderLine, ReadsAFieldsDefinitionLineByItsPieces) {
    const QString line = " wskaznik , N , 14 , 3,0";
    EXPECT_EQ(fun_def(line, 1), " wskaznik ");
    EXPECT_EQ(fun_def(line, 3), " 14 ");
    // Because the fourth piece runs to the end of the text, it still holds a comma; reading the
    // definition takes 3 as the decimals and ignores the rest.
    EXPECT_EQ(fun_def(line, 4), " 3,0");  // all after the third comma
    EXPECT_EQ(fun_def(line, 5), "");
    EXPECT_EQ(fun_def("kod,C", 3), "");
    const LineFieldDefinition field = read_field_definition(line);
    EXPECT_EQ(field.name + "|" + field.type, "wskaznik|N");
    EXPECT_EQ(std::pair(field.width, field.decimals), std::pair(14, 3));
    const LineFieldDefinition text = read_field_definition("kod,C,14");
    // A definition without a fourth piece has 0 decimals.
    EXPECT_EQ(std::pair(text.width, text.decimals), std::pair(14, 0));
    upd_dsp();  // does nothing, and is there
}

// The table is read from its definition lines, and the working line is described by the same lines.
TEST(OrderLine, TheLayoutTableHasARowOfEighteenColumnsForEachDefinitionLine) {
    LineLayout layout;
    layout.strct << "stale";
    ASSERT_TRUE(fun_dok(layout));
    // The second call must not add to the first, or the counts below would double; the stale entry
    // has to vanish as well.
    ASSERT_TRUE(fun_dok(layout));  // from scratch each time
    ASSERT_EQ(layout.strct.size(), 107);
    ASSERT_EQ(layout.tbdok.size(), 107u);
    EXPECT_EQ(layout.strct.front(), "kod,C,14,0");
    EXPECT_EQ(layout.strct[16], "wskaznik,N,14,2");
    EXPECT_EQ(layout.strct.back(), "stat_lak,C,1,0");
    const LineLayoutRow& data_rej = layout.tbdok[48];
    EXPECT_EQ(std::tuple(data_rej.name, data_rej.type, data_rej.width, data_rej.decimals),
              std::tuple("data_rej", "D", 8, 0));
    EXPECT_TRUE(data_rej.accepts_null && data_rej.not_translated);
    EXPECT_TRUE(std::ranges::all_of(data_rej.rules, &QString::isEmpty));
    EXPECT_EQ(std::pair(data_rej.next_value, data_rej.step), std::pair(0, 0));

    const std::vector<db::FieldDef>& fields = OrderLine::definition().fields;
    // Asserted first because the loop indexes both lists by one position; a field moved in either
    // list fails by its name.
    ASSERT_EQ(fields.size(), layout.tbdok.size());
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const LineLayoutRow& row = layout.tbdok[i];
        SCOPED_TRACE(row.name.toStdString());
        EXPECT_EQ(std::tuple(fields[i].name, fields[i].width, fields[i].decimals),
                  std::tuple(row.name, row.width, row.decimals));
        // Whatever is neither text nor number is expected to be D in the layout.
        const QString type = fields[i].is_text() ? "C" : fields[i].is_number() ? "N" : "D";
        EXPECT_EQ(type, row.type);
    }
}

TEST(OrderLine, ValuesLabourForTheEditorAndForTheSale) {
    // Labour costs 150 an hour. For 2 hours with a 10% discount the editor shows 2 x 150 = 300
    // undiscounted, and the sale 2 x 135 = 270. A flat sum of 300 becomes one piece at 270. For
    // material the price is rounded before multiplying: 0.335 becomes 0.34, and ten make 3.40, not
    // 3.35. A discount of 110% is not cut off and gives -15.
    const struct {
        const char *unit, *flat;
        Decimal units, factor, discount;
        Decimal editor_value, editor_price, quantity, price, value;
    } cases[] = {
        {"rbg", "", 2, 1, 10, 300, 150, 2, 135, 270},
        {"", "", 0, 1, 0, 0, 0, 0, 150, 0},
        {"rbg", "T", 2.5_d, 300, 10, 300, 0, 1, 270, 270},
        {"###", "", 80, 1, 0, 80, 1, 1, 80, 80},
        {"KOR", "", -50, 1, 0, -50, 1, 1, -50, -50},
        {"mag", "", 10, 0.335_d, 0, 3.40_d, 0.34_d, 10, 0.34_d, 3.40_d},
        {"rbg", "", 1, 1, 110, 150, 150, 1, -15, -15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unit + (" " + c.units.text().toStdString()));
        OrderLine edited;
        edited.jedn_miary = c.unit;
        edited.ryczalt = c.flat;
        edited.jednostki = c.units;
        edited.wskaznik = c.factor;
        edited.rabat_dod = c.discount;
        // Copied before either valuation runs, so both start from the same input.
        OrderLine sold = edited;
        value_labour_for_editing(edited, 150);
        value_labour_for_sale(sold, 150);
        EXPECT_EQ(std::tie(edited.wartosc, edited.cenar), std::tie(c.editor_value, c.editor_price));
        EXPECT_EQ(std::tie(sold.ilosc, sold.cenar, sold.wartosc), std::tie(c.quantity, c.price, c.value));
    }
}

TEST(OrderLine, ValuesTheMechanicsPayByItsOwnUnit) {
    // With 3 units, a factor of 7 and a rate of 60, hours pay 3 x 60 and material 3 x 7. The
    // second case shows the pay unit at work: the line is in hours, but ### makes the 3 a sum paid
    // once.
    const std::tuple<const char*, const char*, Decimal, Decimal> cases[] = {
        {"rbg", "rbg", 3, 60}, {"rbg", "###", 1, 3}, {"KOR", "", 1, 3}, {"mag", "mag", 3, 7}};
    for (const auto& [unit, pay_unit, quantity, price] : cases) {
        OrderLine line;
        line.jedn_miary = unit;
        line.jedn_m_m = pay_unit;
        line.jednost_m = 3;
        line.wskaznik = 7;
        value_mechanic_pay(line, 60);
        EXPECT_EQ(std::tie(line.ilosc_m, line.cenar_m), std::tie(quantity, price)) << unit << pay_unit;
    }
}

TEST(OrderLine, EachRuleSplitsTheSidesItsOwnWay) {
    // Every line is worth its own power of two, so a sum tells which lines went into it.
    const std::tuple<const char*, const char*, int> lines[] = {{"U", "rbg", 0}, {"O", "###", 0}, {"P", "KOR", 0},
                                                               {"M", "mag", 0}, {"M", "###", 0}, {"", "szt", 7}};
    const std::pair<SideRule, std::vector<Decimal>> cases[] = {
        {SideRule::ByUnit, {23, 40, 6, 24}}, {SideRule::ByIndex, {31, 32, 6, 8}}, {SideRule::ByKind, {7, 56, 2, 0}}};
    for (const auto& [rule, expected] : cases) {
        VatTotals totals;
        for (int net = 1; const auto& [kind, unit, index] : lines) {
            OrderLine line;
            // Binds by reference and assigns in one step, so the order of the fields must match
            // the order of the case's columns.
            std::tie(line.typ_oper, line.jedn_miary, line.indeks) = std::tie(kind, unit, index);
            // Passes the current value and doubles it for the next line; the loop's own
            // initialiser brings it back to 1 for each rule.
            add_line(totals, line, rule, 23, std::exchange(net, 2 * net));
        }
        EXPECT_EQ((std::vector{totals.labour(), totals.parts(), totals.outside_services, totals.materials}), expected);
    }
}

// The layout gives its own widths, narrower than the line tables' in places; the line still carries a value of its
// source that does not fit them, as a share of 100 or a factor of three decimals.
TEST(OrderLine, IsDescribedByItsOwnWidthsAndCarriesWhatDoesNotFitThem) {
    const std::tuple<Decimal OrderLine::*, int, int> numbers[] = {
        {&OrderLine::rabat, 7, 3},  {&OrderLine::wskaznik, 14, 2}, {&OrderLine::cenaz, 15, 2},
        {&OrderLine::ilosc, 10, 3}, {&OrderLine::ilosc_m, 10, 3},  {&OrderLine::rbg, 11, 3}};
    for (const auto& [member, width, decimals] : numbers) {
        const db::FieldDef& field = db::field_of(member);
        EXPECT_EQ(std::pair(field.width, field.decimals), std::pair(width, decimals)) << field.name.toStdString();
    }
    // The shares are described with two digits, so a share of 100 is wider than its own
    // description.
    const std::tuple<int OrderLine::*, int> whole[] = {{&OrderLine::rekord, 10},  {&OrderLine::licz_porz, 4},
                                                       {&OrderLine::udzial_2, 2}, {&OrderLine::udzial_3, 2},
                                                       {&OrderLine::udzial_4, 2}, {&OrderLine::udzial_5, 2}};
    for (const auto& [member, width] : whole)
        EXPECT_EQ(db::field_of(member).width, width) << db::field_of(member).name.toStdString();
    EXPECT_EQ(db::field_of(&OrderLine::kod).width, 14);
    EXPECT_EQ(OrderLine::definition().fields.size(), 107u);

    ZlecDod row;
    row.udzial_2 = 100;
    row.wskaznik = 0.335_d;
    const OrderLine line = order_line(row);
    // Read through the field's definition, which must return the full 100 and not a value cut to
    // two digits.
    EXPECT_EQ(db::field_of(&OrderLine::udzial_2).get(line), Value(100));
    EXPECT_EQ(line.wskaznik, 0.335_d);
    // With another mechanic holding 100, the first one's share comes out as 0.
    EXPECT_EQ(line.first_mechanic_share(), 0);
}

}  // namespace
}  // namespace vuk
