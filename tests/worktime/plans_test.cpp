/*
 * Checks the yearly plans of turnover and of activity, both by calling the rules on a list and by
 * driving the forms with clicks and typed text. A fixture fills the tables with a few employees,
 * and each test adds its own orders, documents, records or plans before the list is loaded or the
 * form is opened. Data takes one path in both halves: a list is loaded first, a separate count
 * then fills in what was done, and the form shows plan and count in boxes, list and chart. Saving
 * a plan over an earlier one keeps the old row, marked X, beside the new current one.
 */
#include "worktime/rules/activity_plans.h"

#include <QLineEdit>
#include "worktime/forms/pin_entry.h"
#include "worktime/rules/turnover_plans.h"

#include "kit/site/screen_test.h"
#include "platform/ui/bar_chart.h"
#include "schema/jaq/crm.h"
#include "schema/jaq/plan.h"
#include "schema/jaq/prac.h"
#include "schema/vuk/faktury.h"
#include "schema/vuk/plan.h"
#include "schema/vuk/prac.h"
#include "schema/vuk/zlecenia.h"
#include "screens/worktime.h"
#include "worktime/forms/panes.h"
#include "worktime/list_whole.h"

namespace vuk::test {

namespace {

using worktime::Attribution;
using worktime::Months;

// The values fill the array from January on, and the months not given stay 0. The index is not
// checked, so a caller may give at most as many values as Months holds.
Months months_from(std::initializer_list<int> values) {
    Months months{};
    size_t at = 0;
    for (const int value : values) months[at++] = value;
    return months;
}

// Employees 2 and 3 get rows in the turnover list and the mechanic, 12, gets none, so a freshly
// loaded list has four rows: two advisers, each with the year before and the chosen year. Order
// 100 has different people as opener and closer and order 101 has the same one twice, which is
// what tells the methods of attribution apart.
struct TurnoverPlans : ScreenTest {
    TurnoverPlans() {
        for (const auto& [code, surname, kind] :
             {std::tuple(2, "Zielińska", "D"), std::tuple(3, "Wójcik", "U"), std::tuple(12, "Mazur", "M")}) {
            add<Prac>([&](Prac& row) {
                row.kod = code;
                row.nazwisko = surname;
                row.imie = "Ewa";
                row.rodzaj = kind;
            });
        }
        add_order(100, 2, 3);
        add_order(101, 2, 2);
    }
    void add_order(int number, int opener, int closer) {
        add<Zlecenia>([&](Zlecenia& row) {
            row.zlecenie = number;
            row.mechanik = opener;
            row.doradca_2 = closer;
        });
    }
    // Labour and parts go to separate columns, and the turnover is their sum. An order number that
    // is 0 or has no order is accepted here, because the tests need such documents too.
    void add_document(int order, Date day, Decimal labour, Decimal parts, const QString& kind = "V") {
        add<Faktury>([&](Faktury& row) {
            row.zlecenie = order;
            row.data = day;
            row.rodzaj = kind;
            row.wart_r_23 = labour;
            row.wart_m_23 = parts;
        });
    }
    // The row must be in the list, as the search result is dereferenced without a check. The
    // reference points into the caller's list, and code 0 finds the row for documents whose order
    // does not exist.
    const worktime::TurnoverRow& row(const std::vector<worktime::TurnoverRow>& list, int code, int year) {
        return *std::ranges::find_if(list, [&](const auto& r) { return r.kod == code && r.rok == year; });
    }
};

}  // namespace

// The arguments are the plan, what was done, the largest value to scale by and the number of
// decimals of the unit. The unit is about a ninetieth of the largest value, so 44 / 90 rounds down
// to a whole unit of 0.
TEST(PlanCharts, ScaleTheBarsToNinety) {
    using worktime::chart_bars;
    // A largest value below 45 makes a whole unit of 0: every bar stays 1 high.
    EXPECT_EQ(chart_bars(months_from({40}), months_from({20}), 44, 0).plan[0], 1);
    // Here 100 / 90 rounds to a unit of 1, so a bar is as high as its value within the limits 1
    // and 90: plans of 100 and 95 are both cut to 90, 50 stays 50, and -10 is raised to 1.
    const auto bars = chart_bars(months_from({100, 95, 0}), months_from({50, -10, 7}), 100, 0);
    EXPECT_EQ((std::tuple(bars.plan[0], bars.plan[1], bars.done[0], bars.done[1])), std::tuple(90, 90, 50, 1));
    EXPECT_EQ(bars.percent[0], "          50 %");
    // -10 of 95 is -10.5 %, rounded to -11. The sign is kept in the text although the bar cannot
    // show it, and the text is padded on the left to the same length as the one for January.
    EXPECT_EQ(bars.percent[1], "         -11 %");
    EXPECT_EQ(bars.percent[2], "");  // no plan, no percentage
    // Counts are scaled by a unit of two decimals.
    EXPECT_EQ(chart_bars(months_from({1}), months_from({0}), 1, 2).plan[0], 90);
}

// Each document tries one rule of the count: halves shared by two people, both halves falling to
// one person, an unpaid kind, a document without an order, a lost order, and a date outside the
// two years.
TEST_F(TurnoverPlans, CountsWhatTheAdvisersOpenedAndClosed) {
    add_document(100, Date(2026, 1, 10), 1000, 400);
    add_document(101, Date(2026, 1, 20), 200, 0);
    add_document(100, Date(2026, 2, 3), 300, 0, "W");  // not paid
    add_document(0, Date(2026, 2, 3), 5000, 0);        // collective
    add_document(999, Date(2025, 12, 1), 80, 0);       // its order is gone
    add_document(100, Date(2027, 1, 1), 80, 0);        // after the year

    auto list = worktime::turnover_list(ctx, 2026);
    ASSERT_EQ(list.size(), 4u);
    // Rows are ordered by surname and then by year, so the year before stands directly above the
    // chosen year of the same adviser. The form tests rely on this when they click a row by its
    // index.
    EXPECT_EQ((std::tuple(list[0].kod, list[0].rok, list[1].rok)), std::tuple(3, 2025, 2026));  // Wójcik first

    // The count writes into the list it is given and may add to it: the row of code 0, named XXX,
    // comes from here and not from loading the list.
    auto maxima = worktime::recount_turnover(ctx, 2026, Attribution::Halves, true, list);
    EXPECT_EQ(row(list, 2, 2026).realised(0), 900);  // half of 1400 and all of 200
    EXPECT_EQ(row(list, 3, 2026).realised(0), 700);
    EXPECT_EQ(row(list, 0, 2025).realised(11), 80);
    EXPECT_EQ(row(list, 0, 2025).doradca, "XXX");
    EXPECT_EQ(maxima.one, 900);
    // The month's total for everybody, 900 + 700. The collective document of 5000 in February
    // would have made this maximum larger, so it is left out of the count.
    EXPECT_EQ(maxima.all, 1600);
    // Code -1 asks for all the advisers of the year added together.
    EXPECT_EQ(worktime::turnover_block(list, -1, 2026).realised[0], 1600);

    // Counting again replaces the earlier amounts: adviser 3 drops from 700 to 0 in January. With
    // the flag now false the unpaid 300 of February counts, and under this method it goes
    // undivided to the opener.
    worktime::recount_turnover(ctx, 2026, Attribution::Opener, false, list);
    EXPECT_EQ(row(list, 2, 2026).realised(1), 300);
    EXPECT_EQ(row(list, 3, 2026).realised(0), 0);  // the closer has a row, with nothing
}

// Two saves leave one current version, and the later one is shown.
TEST_F(TurnoverPlans, KeepEveryVersionAndShowTheLast) {
    worktime::save_turnover_plan(ctx, 2, 2026, months_from({100}));
    // The second save comes from another workstation with its own user and a clock one minute
    // ahead, so that the two versions can be told apart by name and by time.
    Context& other = second_workstation().ctx;
    other.clock.set(test_moment + 60);
    other.user.has_user = "EWA";
    worktime::save_turnover_plan(other, 2, 2026, months_from({150}));
    const auto versions = ctx.table<Plan>().all();  // in the order of saving
    ASSERT_EQ(versions.size(), 2u);
    EXPECT_EQ((std::tuple(versions[0].status, versions[0].user_del)), std::tuple("X", "EWA"));
    // The old version ends at the very moment the new one begins, which leaves neither a gap nor
    // an overlap between them.
    EXPECT_EQ(versions[0].time_del, versions[1].time_rej);
    EXPECT_EQ(versions[1].status, "");
    const auto list = worktime::turnover_list(ctx, 2026);
    EXPECT_EQ(row(list, 2, 2026).plan[0], 150);
    EXPECT_EQ(row(list, 2, 2026).uwagi, "2026.03.16 10:01:00  (EWA)");
}

// A large site's figures show whole in every box and column: seven digits for one adviser, nine for thirty of them
// together, names at their full width, and the percentages over the chart's months.
TEST_F(TurnoverPlans, ALargeSitesFiguresShowWhole) {
    worktime::save_turnover_plan(ctx, 2, 2026, months_from({700000, 1234567, 9999999}));
    worktime::save_turnover_plan(ctx, 3, 2026, months_from({700000, 0, 9999999}));
    // Both halves of this document, 7999999.99 in all, are added up again in the total for
    // everybody, which is therefore shown rounded as 8000000.
    add_document(100, Date(2026, 1, 10), 4000000, 3999999.99_d);
    // The same number serves as employee, order, opener and closer, so the whole negative amount
    // of a document falls to one adviser under any method.
    for (int code = 1001; code <= 1028; ++code) {
        add<Prac>([&](Prac& row) {
            row.kod = code;
            row.nazwisko = QString("Wyszomirska-Kowalczykiewicz") + str(code);
            row.imie = "Małgorzata-Aleksandra-Joanna M";
            row.rodzaj = "D";
        });
        worktime::save_turnover_plan(ctx, code, 2026, months_from({9999999, 1000, 9999999}));
        worktime::save_turnover_plan(ctx, code, 2025, months_from({9999999}));
        add_order(code, code, code);
        add_document(code, Date(2026, 2, 1), -12340, 0);
    }
    user.start([this] { worktime::plan_obr(ctx, 2026); });
    // The room is what remains of the box inside its frame and text margins, less 4 pixels, since
    // Qt's line edit keeps a narrow strip free at either side of the text.
    const auto shown_whole = [&](const QString& control) {
        const auto& edit = user.find<QLineEdit>(control);
        const int room = edit.contentsRect().marginsRemoved(edit.textMargins()).width() - 4;
        return edit.fontMetrics().horizontalAdvance(edit.text()) <= room;
    };
    // The box names are put together from row, block and month, as in pole_p2_01, the plan for
    // January in the block of the chosen year. Only the first three months are looked at, because
    // the large figures were put there.
    const auto boxes_whole = [&] {
        for (const QString block : {"1", "2"}) {
            for (const QString row : {"p", "r", "u", "c"}) {
                for (const QString month : {"01", "02", "03"}) {
                    const QString box = "pole_" + row + block + "_" + month;
                    EXPECT_TRUE(shown_whole(box)) << box.toStdString() << " " << user.text(box).toStdString();
                }
            }
        }
    };
    // Measures the text that the grid really paints, cell by cell, with 4 pixels to spare. It is
    // run again after each step that changes the figures, as a column that fits the plans need not
    // fit the amounts done.
    const auto grid_whole = [&] {
        const auto& grid = user.find<ui::GridView>("Grid1");
        for (int column = 0; column < 16; ++column) {
            for (int row = 0; row < grid.row_count(); ++row) {
                const QString text = grid.cell_text(row, column);
                EXPECT_LE(grid.fontMetrics().horizontalAdvance(text) + 4, grid.cell_rect(row, column).width())
                    << column << " " << text.toStdString();
            }
        }
    };
    // Two plans of 700000 and 28 of 9999999 make 281399972, and in March thirty of 9999999 make
    // 299999970. The spaces that group the digits are removed before comparing.
    EXPECT_EQ(user.text("pole_p2_01").remove(' '), "281399972");
    EXPECT_EQ(user.text("pole_p2_03").remove(' '), "299999970");
    boxes_whole();
    grid_whole();
    user.click("bt_licz");
    EXPECT_EQ(user.text("pole_r2_01").remove(' '), "8000000");
    boxes_whole();
    grid_whole();
    EXPECT_EQ(cut_texts(user.front_form()), QStringList());
    user.photograph("full-width");
    // Each of the 28 has a plan of 1 000 and a realisation of -12 340 in February.
    const ui::BarChart& chart = user.find<ui::BarChart>("chart");
    // Odd rows hold the chosen year, since each adviser has two rows with the year before on top.
    // Both rows belong to the group of 28, and -12340 of 1000 gives -1234 %.
    for (const int row : {5, 7}) {
        user.click_row("Grid1", row);
        EXPECT_EQ(chart.note(1), "-1234 %");
    }
    user.click_row("Grid1", 59);  // Zielińska, 2026
    EXPECT_EQ(user.text("pole_p2_02").remove(' '), "1234567");
    boxes_whole();
    grid_whole();
    // The first click opens the boxes for typing and the second saves, so the widths are also
    // checked while the plan is being changed.
    user.click("bt_plan");
    boxes_whole();
    user.click("bt_plan");
    user.photograph("duze");
}

// An adviser's names at their full width in capitals, and a month of corrections of minus twelve million in labour and
// in parts, show whole in the list, in the plan view and in the realisation view.
TEST_F(TurnoverPlans, CapitalNamesAndANegativeMonthShowWhole) {
    add<Prac>([&](Prac& row) {
        row.kod = 999999;
        row.nazwisko = "WYSZOMIRSKA-KOWALCZYKIEWICZ-ŁĘ";
        row.imie = "MAŁGORZATA-ALEKSANDRA-JOANNA M";
        row.rodzaj = "D";
    });
    add_order(999999, 999999, 999999);
    // Labour and parts add up to -24599999.98, which the list shows rounded to -24600000. The date
    // is the last day of the year, which must still count as December.
    add_document(999999, Date(2026, 12, 31), -12299999.99_d, -12299999.99_d, "R");
    user.start([this] { worktime::plan_obr(ctx, 2026); });
    EXPECT_EQ(cut_texts(user.front_form()), QStringList());
    user.click("bt_licz");
    // This button changes the list from plans to amounts done. It is locked until a count has been
    // made, so bt_licz has to be clicked first.
    user.click("bt_zakres");
    // Row 1 is this employee's chosen year: the surname in capitals comes before Wójcik in the
    // list.
    EXPECT_EQ(user.cell("Grid1", 1, "Grudzień"), "-24600000");
    EXPECT_EQ(cut_texts(user.front_form()), QStringList());
    user.photograph("negative");
}

// Follows one plan from an empty form to the saved row and then to the comparison with the single
// document of 1000, which the two advisers of order 100 share.
TEST_F(TurnoverPlans, TheFormSavesAPlanAndShowsTheRealisation) {
    add_document(100, Date(2026, 3, 10), 1000, 0);
    user.start([this] { worktime::plan_obr(ctx, 2026); });
    EXPECT_EQ(user.title(), "Planowane obroty doradców - rok: 2026");
    EXPECT_EQ(user.text("lab_kto"), "wszyscy doradcy");
    EXPECT_FALSE(user.usable("bt_zakres"));
    // A plan belongs to one adviser, so it cannot be changed while the form shows all of them
    // together.
    EXPECT_FALSE(user.usable("bt_plan"));
    EXPECT_EQ(user.painted("Grid1", 2), QColor(240, 240, 240));  // the year before
    EXPECT_EQ(user.painted("Grid1", 3), QColor(255, 255, 0));    // the chosen year
    const ui::BarChart& chart = user.find<ui::BarChart>("chart");
    EXPECT_EQ(chart.note(0), "0 %");  // coming to the front flattens the chart, with no plan too
    user.click_row("Grid1", 3);       // Zielińska, 2026
    EXPECT_EQ(user.text("lab_kto"), "Ewa Zielińska");
    user.click("bt_plan");
    EXPECT_EQ(user.text("bt_plan"), "zapisz plan");
    EXPECT_EQ(user.face("bt_plan"), QColor(0, 255, 0));
    user.type("pole_p2_03", "1000");
    // The same button now saves. The table is read directly afterwards, to show that the typed
    // figure reached the database and not just the screen.
    user.click("bt_plan");
    EXPECT_EQ(ctx.table<Plan>().where(&Plan::kod, 2).require().plan_03, 1000);
    // Saved, the list shows all advisers again and the button is locked, on its own grey.
    EXPECT_FALSE(user.usable("bt_plan"));
    EXPECT_EQ(user.face("bt_plan"), QColor(224, 223, 227));
    user.click("bt_licz");
    EXPECT_EQ(user.text("pole_r2_03"), "1000");  // all advisers: half each
    // Saving has dropped the choice of a row, so the adviser has to be clicked again before the
    // form shows the share of 500 instead of the total.
    user.click_row("Grid1", 3);
    EXPECT_EQ(user.text("pole_r2_03"), "500");
    // The bars are proportions: the tool tip tells the amounts.
    EXPECT_EQ(chart.tooltip_at(chart.bar_rect(0, 2).center().toPoint()), "Marzec\nPlan: 1 000\nRealiz.: 500");
    // A caption cut for lack of room would end in an ellipsis, so none may contain one.
    for (int month = 0; month < 12; ++month) EXPECT_FALSE(chart.caption(month).contains(u'…')) << chart.caption(month);
    user.photograph();
    user.click("bt_zakres");
    EXPECT_EQ(user.text("lab_zakres"), "REALIZACJA");
    EXPECT_EQ(user.cell("Grid1", 3, "Marzec"), "500");

    // The three methods are one choice, and there is always one.
    const auto ticked = [&] {
        // Gives one letter for each ticked box, so a result of two letters or none would show that
        // the choice is no longer a single one.
        return QString(user.checked("ch_start") ? "S" : "") + (user.checked("ch_end") ? "E" : "") +
               (user.checked("ch_half") ? "H" : "");
    };
    EXPECT_EQ(ticked(), "H");
    user.click("ch_end");
    EXPECT_EQ(ticked(), "E");
    // Unticking the chosen method cannot leave the choice empty: the closer falls back to halves,
    // and halves, unticked below, fall back to the opener.
    user.click("ch_end");
    EXPECT_EQ(ticked(), "H");
    user.click("ch_half");
    EXPECT_EQ(ticked(), "S");
    // The count is made again after the method has changed, and the opener then holds the full
    // 1000 instead of 500.
    user.click("bt_licz");
    EXPECT_EQ(user.cell("Grid1", 3, "Marzec"), "1000");  // Zielińska opened it
    user.press("Esc");
}

// Three employees of different departments, written to the central table of employees. Two
// departments begin with S and differ in the second letter, which lets the tests narrow the list
// with a mask.
struct ActivityPlans : ScreenTest {
    ActivityPlans() {
        ctx.glob_sys = "JAQ";
        const auto employees = ctx.central_employees().value();
        for (const auto& [code, surname, department] :
             {std::tuple(5, "Sprzedawca", "SPRZED"), std::tuple(6, "Serwisant", "SERWIS"),
              std::tuple(7, "Inny", "X")}) {
            jaq::Prac row;
            row.kod = code;
            row.nazwisko = surname;
            row.imie = "Adam";
            row.dzial = department;
            insert(employees, row);
        }
    }
    // A record carries up to three dates: when it is due, when it was taken and when it was done.
    // The defaults leave the last two empty and their employees 0, and the count then has to fall
    // back on the due date or on the assigned employee.
    void add_record(const QString& status, int category, int employee, Date due, DateTime taken = {}, int taker = 0,
                    DateTime done = {}, int finisher = 0) {
        Crm record;
        record.status = status;
        record.kategoria = category;
        record.pracownik = employee;
        record.termin = due;
        record.time_akt = taken;
        record.prac_akt = taker;
        record.time_kon = done;
        record.prac_kon = finisher;
        insert(ctx.jaq()->table_as<Crm, jaq::Crm>(), record);
    }
    // Months are counted from 1 here and from 0 in the array. A missing row gives -1, so it cannot
    // be mistaken for a row that counted nothing.
    Decimal count_of(const std::vector<worktime::ActivityRow>& list, int code, int category, int month) {
        const auto found =
            std::ranges::find_if(list, [&](const auto& r) { return r.kod == code && r.kategoria == category; });
        return found == list.end() ? Decimal(-1) : found->counts[static_cast<size_t>(month - 1)];
    }
};

TEST_F(ActivityPlans, AFullNameAndTheRemarkAreShownWhole) {
    const auto employees = ctx.central_employees().value();
    jaq::Prac row;
    row.kod = 999999;
    row.nazwisko = "Wierzbicka-Przybyszewska-Kowal";
    row.imie = "Katarzyna-Małgorzata Aleksandr";
    insert(employees, row);
    // The same name written in capitals, as a showroom's file often holds it.
    row.kod = 999998;
    row.nazwisko = row.nazwisko.toUpper();
    row.imie = row.imie.toUpper();
    insert(employees, row);
    jaq::Plan plan;
    // The plan goes to the employee in capitals, the last one written, so the widest name, the
    // largest figures and a full remark meet in the same rows.
    plan.kod = row.kod;
    plan.rok = 2026;
    plan.kategoria = 12;
    worktime::Months months;
    months.fill(Decimal(9999999));
    worktime::set_months(plan, months);
    plan.time_rej = DateTime(Date(2026, 12, 31), 23, 59, 59);
    plan.user_rej = "WWWW";
    insert(ctx.jaq()->table<jaq::Plan>(), plan);
    user.start([this] { screens::plan_obrs(ctx, 2026); });
    expect_list_whole(user.find<QTableView>("Grid1"));
    EXPECT_EQ(cut_texts(user.front_form()), QStringList());
    user.photograph("full-width");
    user.press("Esc");
}

// The seven records differ in status, dates and employees, and each stands for one rule on
// whether, in which month and for whom a record counts.
TEST_F(ActivityPlans, CountTheRecordsOfTheYear) {
    add_record("NEW", 2, 5, Date(2026, 4, 2));
    add_record("AKT", 2, 5, Date(2026, 4, 2), DateTime(Date(2025, 12, 30)), 6);  // taken the year before
    add_record("AKT", 3, 5, Date(2026, 4, 2), DateTime(Date(2026, 5, 2)), 6);
    add_record("OLD", 3, 5, Date(2026, 6, 1), DateTime(Date(2026, 5, 2)), 0, DateTime(Date(2026, 7, 3)), 0);
    add_record("OLD", 3, 6, Date(2026, 8, 1));
    add_record("OLD", 5, 5, Date(2026, 8, 1));  // a category without a plan
    add_record("DEL", 3, 5, Date(2026, 8, 1));

    auto list = worktime::activity_list(ctx, 2026, "???????");
    // Three employees with nine rows each: a heading of category 0 and then the categories. Thus a
    // category from 1 to 4 has the same index as its number under the first employee.
    ASSERT_EQ(list.size(), 27u);
    EXPECT_EQ((std::tuple(list[0].kod, list[0].kategoria, list[1].kategoria)), std::tuple(7, 0, 1));  // Inny first
    worktime::count_activity(ctx, 2026, {.planned = false, .done = true}, list);
    // The finished record counts in July, when it was done, and not in June, when it was due. Its
    // finisher is 0, so it goes to the assigned employee 5.
    EXPECT_EQ(count_of(list, 5, 3, 7), 1);
    // Finished without a date or a finisher, this record counts in August by its due date.
    EXPECT_EQ(count_of(list, 6, 3, 8), 1);
    EXPECT_EQ(count_of(list, 5, 2, 4), 0);
    worktime::count_activity(ctx, 2026, {.planned = true, .done = false}, list);
    EXPECT_EQ(count_of(list, 5, 2, 4), 1);
    // A record that was taken counts for the one who took it, in the month of taking: employee 6
    // in May, not employee 5 in April.
    EXPECT_EQ(count_of(list, 6, 3, 5), 1);
    EXPECT_EQ(count_of(list, 6, 2, 12), 0);
    // The July count of the first pass is gone, so each pass starts from zero.
    EXPECT_EQ(count_of(list, 5, 3, 7), 0);

    list = worktime::activity_list(ctx, 2026, "S?R????");
    EXPECT_EQ(list.size(), 18u);
    EXPECT_EQ(worktime::activity_list(ctx, 2026, "SP?????").size(), 9u);
}

TEST_F(ActivityPlans, TheFormChangesAPlanOfOneCategory) {
    add_record("OLD", 4, 5, Date(2026, 2, 1));
    user.start([this] { screens::plan_obrs(ctx, 2026); });
    EXPECT_EQ(user.title(), "Planowana aktywność pracowników - rok: 2026");
    // The mask is typed in small letters and still finds SPRZED. It takes effect with the click on
    // the refresh button.
    user.type("pole_dzial", "sp");
    user.click("bt_odswiez");
    EXPECT_EQ(user.rows("Grid1"), 9);
    user.click_row("Grid1", 0);
    EXPECT_FALSE(user.usable("bt_plan"));  // a heading row
    user.click_row("Grid1", 4);
    EXPECT_EQ(user.painted("Grid1", 0), QColor(255, 255, 0));    // an employee's heading
    EXPECT_EQ(user.painted("Grid1", 1), QColor(240, 240, 240));  // his categories
    EXPECT_EQ(user.text("lab_kat"), "Kategoria: (4) - umowa");
    EXPECT_EQ(user.face("bt_plan"), QColor(224, 223, 227));
    user.click("bt_plan");
    EXPECT_EQ(user.face("bt_plan"), QColor(0, 255, 0));
    user.type("pole_p_02", "9");
    user.click_row("Grid1", 5);  // another row drops the change
    EXPECT_EQ(user.text("bt_plan"), "zmień plan aktywności");
    EXPECT_EQ(user.face("bt_plan"), QColor(224, 223, 227));
    // Leaving the row must not save the 9 silently, so the table has to be empty still.
    EXPECT_TRUE(ctx.jaq()->table<jaq::Plan>().all().empty());
    user.click_row("Grid1", 4);
    user.click("bt_plan");
    user.type("pole_p_02", "3");
    user.click("bt_plan");
    EXPECT_FALSE(user.usable("bt_plan"));  // the list is loaded again, and nothing is shown
    user.click_row("Grid1", 4);
    user.click("bt_plan");
    user.type("pole_p_02", "4");
    user.click("bt_plan");
    const auto versions = ctx.jaq()->table<jaq::Plan>().all();
    ASSERT_EQ(versions.size(), 2u);
    // Just the two confirmed changes left rows: the 3 is marked as replaced and the 4 is current.
    EXPECT_EQ((std::tuple(versions[0].status, versions[1].status, versions[1].plan_02)), std::tuple("X", "", 4));

    user.click("bt_licz");
    user.click_row("Grid1", 4);
    EXPECT_EQ(user.text("pole_r_02"), "1");
    EXPECT_EQ(user.cell("Grid1", 4, "Luty"), "4");
    user.photograph();
    user.click("bt_zakres");
    EXPECT_EQ(user.cell("Grid1", 4, "Luty"), "1");
    EXPECT_EQ(user.current("Grid1", "Pracownik"), user.cell("Grid1", 0, "Pracownik"));  // back at the first row
}

TEST_F(ActivityPlans, TheChartShowsEveryPercentageWhole) {
    jaq::Plan plan;
    plan.kod = 5;
    plan.rok = 2026;
    plan.kategoria = 4;
    worktime::Months months{};
    months[1] = Decimal(4);
    months[2] = Decimal(1);
    // The plans are 4 for February and 1 for March against 10 and 120 records done, which makes
    // 250 % and 12000 %, the longer text being the one at risk of being cut.
    worktime::set_months(plan, months);
    insert(ctx.jaq()->table<jaq::Plan>(), plan);
    for (int record = 0; record < 10; ++record) add_record("OLD", 4, 5, Date(2026, 2, 1));
    for (int record = 0; record < 120; ++record) add_record("OLD", 4, 5, Date(2026, 3, 1));
    user.start([this] { screens::plan_obrs(ctx, 2026); });
    user.type("pole_dzial", "sp");
    user.click("bt_odswiez");
    // Reads the position anew at each call, since the form moves the lower edge of the list during
    // the test.
    const auto list_bottom = [&] { return user.find<QTableView>("Grid1").geometry().bottom(); };
    const int over_the_chart = list_bottom();
    user.click("bt_licz");
    EXPECT_LT(list_bottom(), over_the_chart);  // the count makes room for the chart under the list
    user.click_row("Grid1", 4);
    ASSERT_EQ(user.text("lab_kat"), "Kategoria: (4) - umowa");
    const ui::BarChart& chart = user.find<ui::BarChart>("chart");
    EXPECT_EQ(chart.note(1), "250 %");
    EXPECT_EQ(chart.note(2), "12000 %");
    user.photograph("procenty");
    // Coming back to the form flattens the chart until a row is chosen again.
    user.start([this] { (void)worktime::get_pin(ctx, 5, worktime::PinMode::New); });
    user.press("Esc");
    ASSERT_EQ(user.window(), "plan_obrs");
    EXPECT_EQ(chart.note(1), "0 %");
    // A flattened chart has bars of height 1, while the form itself keeps its count: choosing the
    // row again brings 250 % back without counting anew.
    EXPECT_EQ(chart.chart().series[0].values[1], 1);
    user.click_row("Grid1", 4);
    EXPECT_EQ(chart.note(1), "250 %");
    user.press("Esc");
}

}  // namespace vuk::test
