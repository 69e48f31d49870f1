/*
 * Drives the pickers get_ktrg and chn_kat as a user would. user.start opens a picker, later steps
 * click and type in it, and the result lands in `chosen` when it closes. `chosen` outlives each
 * run, so a cancelled picker must empty what an earlier one left there. The steps of a test build
 * on the rows added before them, so their order matters.
 */
#include <QStyle>

#include "platform/ui/grid_view.h"
#include "registers/rules/categories.h"

#include "registers_test.h"

namespace vuk::test {

using Categories = RegistersTest;

TEST_F(Categories, KeepsThoseOfOneKind) {
    std::optional<int> chosen;
    const auto open = [&] { user.start([&] { chosen = screens::get_ktrg(ctx, "P"); }); };
    const auto enter = [&](const QString& button, const QString& code, const QString& description) {
        user.click(button);
        user.type("pole_kod", code);
        user.type("pole_opis", description);
        user.click("bt_save");
    };
    open();
    enter("bt_new", "3", "hybryda");
    enter("bt_new", "1", "etylina");
    // The refusal leaves the typed values in the fields: bt_save is clicked again with nothing
    // retyped, and this time agreed to.
    user.answer(false);
    user.click("bt_save");
    user.answer(true);
    enter("bt_edit", "9", "nie ma takiej");
    EXPECT_EQ(user.column("Grid1", "Opis"), (QStringList{"etylina", "diesel", "hybryda"}));
    EXPECT_EQ(registers::find_category(ctx, "F", 1).value().opis, "firma mała");
    user.photograph();
    user.double_click_row("Grid1", 1);
    // Rows count from 0, so row 1 is diesel, code 2, between the new codes 1 and 3.
    EXPECT_EQ(chosen, 2);

    set_rights("S");
    open();
    EXPECT_FALSE(user.usable("bt_new") || user.usable("bt_edit"));
    user.press("Esc");
    EXPECT_EQ(user.window(), "get_ktrg") << "no key closes the categories";
    user.click("bt_cancel");
    EXPECT_FALSE(chosen);
}

TEST_F(Categories, OffersTheAccountingCategoriesOfAnOrderType) {
    for (const auto& [code, types, name] : {std::tuple{20, "GC", "Gwarancja"}, {10, "PS", "Naprawy mechaniczne"}}) {
        Deks category;
        category.kod = code;
        category.typy_zl = types;
        category.opis = name;
        insert(category);
    }
    std::optional<int> chosen;
    user.start([&] { chosen = screens::chn_kat(ctx, "S"); });
    EXPECT_EQ(user.title(), "Kategorie - zlecenia płatne");
    // The types PS of category 10 contain S; those of 20, GC, do not.
    EXPECT_EQ(user.column("Grid1", "Kod"), (QStringList{"10", "9999"}));
    user.photograph();
    user.click("bt_ok");
    EXPECT_EQ(chosen, 10);

    // A description at its full width, in capitals, is shown whole.
    Deks widest;
    widest.kod = 30;
    widest.typy_zl = "B";
    widest.opis = "NAPRAWY GWARANCYJNE SAMOCHODÓW DOSTAWCZYCH MAN.";
    insert(widest);
    user.start([&] { chosen = screens::chn_kat(ctx, "B"); });
    const auto& grid = user.find<ui::GridView>("Grid1");
    // Qt's item views keep the focus margin plus one pixel free on each side of a cell's text.
    const int margins = 2 * (grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1);
    EXPECT_LE(grid.fontMetrics().horizontalAdvance(widest.opis) + margins, grid.columnWidth(1));
    user.click("bt_cancel");

    // No category inserted above has K in its types, and bt_ok then returns no choice.
    user.start([&] { chosen = screens::chn_kat(ctx, "K"); });
    user.click("bt_ok");
    EXPECT_FALSE(chosen);
}

}  // namespace vuk::test
