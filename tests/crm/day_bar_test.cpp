/*
 * Checks how an adviser's day becomes a bar of coloured spans with tooltips. day_records() picks
 * and orders the tasks, day_bar() makes a span for each, and the axis cuts a span to the working
 * day only when it is drawn. The showroom tests add a second task table and check how both are
 * joined in the day and in the agenda. The line-wrapping rules used for memo texts are tested here
 * as well.
 */
#include "crm/rules/day_bar.h"

#include "crm/rules/agenda.h"

#include "kit/site/site.h"
#include "lib/memo_lines.h"
#include "schema/jaq/crm.h"
#include "schema/jaq/odbiorcy.h"
#include "schema/vuk/odbiorcy.h"

namespace vuk::crm {
namespace {

class DayBarTest : public test::SiteTest {
protected:
    // Initialised from ctx, which is ready by then because the base class is constructed before
    // this member.
    const Date today = ctx.today();

    // An empty day means today. The text holds a CR, which the tooltips must turn into a line
    // break.
    Crm task(const QString& due_time, int minutes, const QString& status = "NEW", Date day = {}) {
        return add<Crm>([&](Crm& row) {
            row.status = status, row.pracownik = 7, row.termin = day.empty() ? today : day;
            row.termin_g = due_time, row.czas = minutes, row.tresc = "Zadzwonić\rw sprawie oferty";
        });
    }
    TimeSpan drawn(const DayBar& bar, int index) const {
        // at() throws on a bad index, so a missing span fails the test instead of reading past the
        // end.
        const TimeSpan& span = bar.spans.at(index);
        return bar.axis.drawn(span.start, span.minutes);
    }
};

TEST_F(DayBarTest, EachTaskIsASpanCutToTheWorkingDay) {
    struct Case {
        QString due;
        int minutes;
        int drawn_from, drawn_minutes;  // after 06:00
        QString end;
    };
    // The bar runs from 06:00 to 22:00. A task of 180 minutes at 20:00 starts at 840 and keeps 120
    // of them, while its tooltip still ends at 23:00. No duration counts as 10 minutes. At 05:00
    // the task lies before the bar and at 21:58 only two minutes remain, yet both are drawn 5
    // minutes wide.
    const std::vector<Case> cases{
        {"09:00", 30, 180, 30, "09:30"}, {"11:00", 0, 300, 10, "11:10"}, {"20:00", 180, 840, 120, "23:00"},
        {"05:00", 30, 0, 5, "05:30"},    {"21:58", 30, 958, 5, "22:28"},
    };
    for (const Case& c : cases) task(c.due, c.minutes);
    task("08:00", 10, "NEW", today + 1);  // another day

    const std::vector<Crm> records = day_records(ctx, 7, today);
    ASSERT_EQ(records.size(), cases.size());
    // The task at 09:00 was stored first, so 05:00 in front shows the sorting.
    EXPECT_EQ(records[0].termin_g, "05:00");  // by due time
    EXPECT_EQ(records[0].typ_crm, "JAQ");
    const DayBar bar = day_bar(ctx, records, today);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        // Records are sorted and the cases are not, so each is found by its due time, which is
        // different in every case.
        const auto at =
            std::ranges::find_if(records, [&](const Crm& r) { return r.termin_g == c.due; }) - records.begin();
        SCOPED_TRACE(c.due.toStdString());
        // Drawn positions count from midnight, and 360 minutes are 06:00: a task at 09:00 starts
        // at 540, which leaves 180.
        EXPECT_EQ(drawn(bar, int(at)).start - 360, c.drawn_from);
        EXPECT_EQ(drawn(bar, int(at)).minutes, c.drawn_minutes);
        // The id of a span is the index of its record, which leads from the bar back to the task.
        EXPECT_EQ(bar.spans[at].id, int(at));
        EXPECT_TRUE(bar.spans[at].tooltip.startsWith("\n" + c.due + "   Planowany czas: " + QString::number(c.minutes) +
                                                     " min  tj.do: " + c.end + "\n"));
    }
    EXPECT_TRUE(day_records(ctx, 8, today).empty());
    EXPECT_EQ(day_bar(ctx, {}, today).empty_text, "");  // the forms say so beside the bar
}

TEST_F(DayBarTest, ColoursAndTooltipFollowTheRecord) {
    add<vuk::Odbiorcy>([](auto& c) { c.kod = 5, c.nazwa_1 = "Nowak ", c.nazwa_2 = "Jan"; });
    // An open task is red once its day has passed and green on the day itself; a taken one is cyan
    // and a finished one white.
    const Crm overdue = task("09:00", 30, "NEW", today - 1);
    const Crm due = task("09:00", 30);
    const Crm taken = task("09:00", 30, "AKT");
    const Crm done = task("09:00", 30, "OLD");
    EXPECT_EQ(day_bar_colour(overdue, today), QColor(255, 0, 0));
    EXPECT_EQ(day_bar_colour(due, today), QColor(0, 255, 0));
    EXPECT_EQ(day_bar_colour(taken, today), QColor(0, 255, 255));
    EXPECT_EQ(day_bar_colour(done, today), QColor(255, 255, 255));

    Crm client_task = change(due, [](Crm& r) { r.kontrahent = 5, r.osoba = "Anna ", r.tel_osoba = "600 100 200"; });
    // Blanks at the end of names are trimmed: "Anna " is followed by a single one.
    EXPECT_EQ(day_bar_tooltip(ctx, client_task),
              "\n09:00   Planowany czas: 30 min  tj.do: 09:30\n\n---\nZadzwonić\nw sprawie oferty\n\n---\n"
              "Kontrahent: [5] - Nowak Jan\nKontakt: Anna tel: 600 100 200\n");
    client_task.kontrahent = 6;  // not in the register
    // A client the register lacks leaves the line out altogether, instead of showing a bare code.
    EXPECT_FALSE(day_bar_tooltip(ctx, client_task).contains("Kontrahent"));

    // The entry forms show the client beside the bar, and the test-drive booking tells the time alone.
    client_task.kontrahent = 5;
    EXPECT_EQ(day_bar_tooltip(ctx, client_task, BarTips::TextOnly),
              "\n09:00   Planowany czas: 30 min  tj.do: 09:30\n\n---\nZadzwonić\nw sprawie oferty\n---\n");
    EXPECT_EQ(day_bar_tooltip(ctx, client_task, BarTips::TimeOnly),
              "\n09:00   Planowany czas: 30 min  tj.do: 09:30\n\n---\n");
    // day_bar() must hand the choice of tips on to its spans, or the forms would get the full
    // text.
    EXPECT_EQ(day_bar(ctx, {client_task}, today, BarTips::TextOnly).spans.at(0).tooltip,
              day_bar_tooltip(ctx, client_task, BarTips::TextOnly));
}

TEST_F(DayBarTest, TheShowroomSeesItsOwnTasksAndThenTheWorkshops) {
    insert(jaq::Odbiorcy([] {
        jaq::Odbiorcy client;
        client.kod = 5, client.nazwisko = "Lis", client.imie = "Ewa";
        return client;
    }()));
    jaq::Crm own;
    own.status = "NEW", own.pracownik = 7, own.termin = today, own.termin_g = "12:00", own.kontrahent = 5;
    insert(own);
    task("08:00", 10);
    ctx.glob_sys = "JAQ";
    // Both settings are needed: one makes this the showroom, the other opens the workshop's table
    // to it.
    ctx.test_vuk = true;  // the showroom reaches our data
    const std::vector<Crm> records = day_records(ctx, 7, today);
    ASSERT_EQ(records.size(), 2U);
    // The tables are placed one after the other, not merged by time: the showroom's task at 12:00
    // stands before the workshop's at 08:00.
    EXPECT_EQ(records[0].termin_g + records[0].typ_crm, "12:00JAQ");
    EXPECT_EQ(records[1].termin_g + records[1].typ_crm, "08:00VUK");
    // Client 5 exists here only in the showroom's register, so the name proves that a showroom
    // task is looked up there.
    EXPECT_TRUE(day_bar_tooltip(ctx, records[0]).contains("Kontrahent: [5] - Lis Ewa"));
}

TEST(MemoLines, WrapsAtBlanksAndSplitsLongWords) {
    // Both words with the blank make 61 characters, over the 50 of a line, so the break falls at
    // the blank. A single word of 60 has none and is split into 50 and 10.
    EXPECT_EQ(memo_lines(QString(30, 'a') + " " + QString(30, 'b')), (QStringList{QString(30, 'a'), QString(30, 'b')}));
    EXPECT_EQ(memo_lines(QString(60, 'x')), (QStringList{QString(50, 'x'), QString(10, 'x')}));
    // CR, LF and the two together each end one line, and the fifth line is left out.
    EXPECT_EQ(first_lines(" raz \rdwa\r\ntrzy\ncztery\rpięć"), "raz dwa trzy cztery");
    EXPECT_EQ(first_lines(""), "");
}

}  // namespace
}  // namespace vuk::crm

namespace vuk::crm {
namespace {

TEST_F(DayBarTest, TheShowroomsAgendaCountsBothTablesDayByDay) {
    // Yesterday gets one task in each table, and the day before only a finished one.
    jaq::Crm own;
    own.status = "NEW", own.pracownik = 7, own.termin = today - 1;
    insert(own);
    task("09:00", 10, "AKT", today - 1);
    task("09:00", 10, "OLD", today - 2);
    ctx.glob_sys = "JAQ";
    ctx.test_vuk = true;
    const std::vector<AgendaDay> days = agenda_days(ctx, 7);
    ASSERT_EQ(days.size(), 2U);
    // The latest day comes first.
    EXPECT_EQ(days[0].day, today - 1);
    // Two tasks add up to three, so one task can fall under more than one of these counters.
    EXPECT_EQ(days[0].to_do + days[0].overdue + days[0].taken, 3);
    EXPECT_EQ(days[0].colour(), QColor(255, 0, 0));
    // A day with nothing but finished tasks is still listed, but does not count as open.
    EXPECT_FALSE(days[1].open());
}

}  // namespace
}  // namespace vuk::crm
