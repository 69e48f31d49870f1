// An adviser takes the maker's parts and labour times for the vehicle into its order, from the order editor's buttons.
#include "orders/editor/editor_site.h"
#include "platform/base/code_page.h"
#include "platform/formats/dbase.h"
#include "schema/vuk/prac.h"

namespace vuk::test {

namespace {

struct DealerTools : EditorScreen {
    DealerTools() {
        ctx.user.has_folder = (site.scratch() / "user").make_folder().native();
        using formats::Column;
        formats::Table prices{{Column::text("kod_prod", 20), Column::text("nazwa", 40), Column::text("grupa", 4),
                               Column::number("cena_d", 10, 2)},
                              {{"A0001", "Filtr", "F1", 12.5_d}}};
        formats::write_dbase(site.scratch() / "MB.DBF", prices);
        (site.scratch() / "MB.IDX").write({});
        ctx.change_settings(&Settings::hox, [&](HoxSettings& link) {
            link.hox_zpth = site.scratch().native();
            link.hox_zplk = "MB";
            link.hox_zfrm = "M";
        });
        add<Prac>([](Prac& employee) { std::tie(employee.kod, employee.imie) = std::tuple(12, "Marek"); });
    }

    /// Plays the tool: its answer is there once it has been asked.
    void answer_with(const QString& name, const QString& text) {
        programs.behaviour = [=, this](const os::Command&) {
            (site.scratch() / "user" / "epc_wis" / name).write(encode(text));
            return os::RunResult{};
        };
    }
};

}  // namespace

TEST_F(DealerTools, PartsAndLabourTimesComeFromTheToolsIntoTheOrder) {
    add_goods({.index = 7, .book = 5, .available = 2, .value = 50, .retail = 40});
    open();
    answer_with("ew004567.txt", "Nr|Nazwa|Ilość\r\n A7|Pompa|3\r\n A0001|Filtr|1\r\n");
    user.click("bt_epc");
    user.wait(1s);
    EXPECT_EQ(user.rows("Grid1"), 2);
    user.click("bt_save");
    EXPECT_EQ(user.window(), "new_zlec");
    EXPECT_EQ(user.rows("Grid2"), 2);
    EXPECT_EQ(stock_of(7).stan_dp, 0);

    answer_with("ww004567.txt", "03\r\n27\r\n0123\r\n01\r\n15\r\n\r\n\r\nWymiana pompy\r\n");
    user.click("bt_wis");
    user.wait(1s);
    user.fill("pm1", "12");
    user.click("bt_save");
    EXPECT_EQ(user.window(), "new_zlec");
    EXPECT_TRUE(user.column("Grid1", "Opis").join(" ").contains("WYMIANA POMPY"));
}

// The board opens the external list for these letters before it opens an order, so the maker's tool is reached with
// any of them; the letters that only the store page shows leave the tool refused.
TEST_F(DealerTools, TheMakersToolTakesTheListsThatTheBoardOpens) {
    open();
    for (const auto& [letter, usable] :
         {std::pair("S", true), std::pair("P", true), std::pair("C", true), std::pair("N", true), std::pair("D", true),
          std::pair("Z", false), std::pair("E", false)}) {
        ctx.change_settings(&Settings::hox, [&](HoxSettings& link) { link.hox_zfrm = letter; });
        answer_with("ew004567.txt", "Nr|Nazwa|Ilość\r\n A0001|Filtr|1\r\n");
        user.click("bt_epc");
        user.wait(1s);
        const QStringList told = user.messages();
        EXPECT_EQ(told.join(" ").contains("Zdefiniuj położenie cennika zewnętrznego"), !usable) << letter;
        if (user.window() != "new_zlec") user.press("Esc");
    }
}

}  // namespace vuk::test
