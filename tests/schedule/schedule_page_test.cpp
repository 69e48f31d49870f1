/*
 * Checks the schedule page for customers in three stages: working hours and bookings become
 * columns of time slots, the slots become HTML, and the HTML is written to a folder with the
 * advisers' pictures beside it. No window is involved; the tests fill the tables and
 * ctx.settings.grf and call the rules directly. An adviser gets a column through hours or a
 * booking on the day, and a cancelled booking does not count.
 */
#include "schedule/rules/schedule_page.h"

#include "kit/site/screen_test.h"
#include "platform/base/code_page.h"
#include "schema/vuk/grafik.h"
#include "schema/vuk/schedul.h"

namespace vuk::test {

namespace {

using schedule::SchedulePage;

struct SchedulePageTest : SiteTest {
    void hours(int adviser, const QString& start, int minutes, Date day = test_moment.date()) {
        add<Grafik>([&](Grafik& row) {
            row.data = day;
            row.pracownik = adviser;
            row.godzina = start;
            row.czas = minutes;
        });
    }
    Schedul book(int adviser, const QString& start, int minutes, const QString& mark) {
        return add<Schedul>([&](Schedul& row) {
            row.data = test_moment.date();
            row.pracownik = adviser;
            row.godzina = start;
            row.czas = minutes;
            row.oznaczenie = mark;
        });
    }
    SchedulePage page() { return schedule::schedule_page(ctx, test_moment.date()); }
    /// The slot's marks in one column as "G", "S" or "", with its text.
    QString mark(const SchedulePage& shown, const QString& time, int column) {
        for (int slot = 0; slot < schedule::page_slot_count; ++slot) {
            if (schedule::slot_time(slot) != time) continue;
            const schedule::PageSlot& at = shown.slots[slot][column];
            return QString(at.working ? "G" : "") + (at.booked ? "S" : "") + (at.text.isEmpty() ? "" : " " + at.text);
        }
        // A time that matches no slot gives "none", which no flags can produce, so a mistyped time
        // fails even where an empty mark is expected.
        return "none";
    }
    // The firm's name holds "<", ">" and "&" so that escaping shows, and one address line starts
    // with a blank that must not appear doubled. The final 300 comes back in the page's refresh
    // tag.
    QString html(const SchedulePage& shown, DateTime written = test_moment) {
        return schedule::schedule_page_html(
            shown, {{"Auto-Serwis <Nowak> & syn", " ul. Długa 1", "Kraków"}, "v.2.62p", written, 300});
    }
    // Changes just the settings in memory, which is where publishing looks for the switch and the
    // folder.
    void publish_into(const Path& folder) {
        ctx.settings.grf.grf_html = "T";
        ctx.settings.grf.grf_pth_html = folder.native();
    }
};

}  // namespace

TEST_F(SchedulePageTest, MarksTheSlotsOfWorkAndOfBookings) {
    hours(1001, "08:00", 480);
    // Runs to 09:30, and the slot in which it ends is marked too, so "S" stops before 09:35. The
    // mark's text stands in the first slot alone.
    book(1001, "09:00", 30, "KR 1");
    // Slots are five minutes apart. A start at 09:07 lies between two of them, so the booking
    // begins at the 09:10 slot and 09:05 stays empty.
    book(1003, "09:07", 10, "KR 3");
    // Ends at 06:10. The part before 06:00 has no slots, so the text moves to the 06:00 slot and
    // the marks run on to 06:10.
    book(1003, "05:30", 40, "EARLY");
    const Schedul cancelled = book(1002, "10:00", 30, "GONE");
    change(cancelled, [](Schedul& row) { row.time_sks = test_moment; });
    hours(1004, "12:00", 60);

    const SchedulePage shown = page();
    ASSERT_EQ(shown.columns.size(), 3U);  // the cancelled booking makes no one active
    // The columns are advisers 1001, 1003 and 1004. The column holds the number without the
    // thousand, so 1003 is given as 3.
    EXPECT_EQ(shown.columns[1].adviser, 3);
    EXPECT_EQ(mark(shown, "07:55", 0), "");
    EXPECT_EQ(mark(shown, "08:00", 0), "G");
    EXPECT_EQ(mark(shown, "09:00", 0), "GS KR 1");
    EXPECT_EQ(mark(shown, "09:30", 0), "GS");
    EXPECT_EQ(mark(shown, "09:35", 0), "G");
    EXPECT_EQ(mark(shown, "16:00", 0), "G");  // the end's slot counts too
    EXPECT_EQ(mark(shown, "16:05", 0), "");
    EXPECT_EQ(mark(shown, "09:05", 1), "");
    EXPECT_EQ(mark(shown, "09:10", 1), "S KR 3");
    EXPECT_EQ(mark(shown, "06:00", 1), "S EARLY");  // a booking before the day starts at 06:00
    EXPECT_EQ(mark(shown, "06:10", 1), "S");
    EXPECT_EQ(mark(shown, "06:15", 1), "");
    EXPECT_EQ(mark(shown, "12:30", 2), "G");
}

TEST_F(SchedulePageTest, WritesThePublishedFormatWithEveryValueEscaped) {
    ctx.settings.grf.grf_dor_names[1] = "Anna \"Ania\" <Lis>";
    // The page refers to a picture by file name alone. Here that is the part after the last
    // backslash, whose quotes would end the src attribute early if they were not escaped.
    ctx.settings.grf.grf_pdor[1] = "c:\\zdjecia\\a\"onload=\"x.jpg";
    book(1001, "09:00", 30, "<script>");
    hours(1003, "09:00", 30);
    hours(1004, "09:00", 30);

    // The local variable hides the fixture's method of the same name, so the method is called
    // through this.
    const QString page = html(this->page(), DateTime(test_moment.date(), 10, 7));
    EXPECT_TRUE(page.startsWith("<html><head><title>GRAFIK VUK - 2026.03.16</title>"));
    EXPECT_FALSE(page.contains('\n'));
    EXPECT_TRUE(page.contains(R"(<meta http-equiv="refresh" content="300">)"));
    EXPECT_TRUE(
        page.contains(R"(<body><font class="ws12" color="gray">Auto-Serwis &lt;Nowak&gt; &amp; syn ul. Długa 1 )"
                      R"(Kraków</font></br>)"));
    EXPECT_TRUE(page.contains("Aktywnych doradców:  3</font>"));
    EXPECT_TRUE(page.contains(R"(<td width="300"><div id="image1" align="center" style="position: relative; )"
                              R"(overflow: hidden; left: 5px; top: 5px; width: 290px; height: 290px; z-index: 0;">)"
                              "\t\t"
                              R"(<img src="a&quot;onload=&quot;x.jpg" border="1" height="280"></div></td>)"));
    EXPECT_TRUE(page.contains(R"(<font class="ws11">Anna &quot;Ania&quot; &lt;Lis&gt;</font>)"));
    EXPECT_FALSE(page.contains("<script>"));
    EXPECT_TRUE(page.contains(R"(style="background-color: Khaki"><font class="ws10">&lt;script&gt;</font>)"));
    // At 10:07 the page begins at 08:10.
    EXPECT_TRUE(page.contains(R"(<tbody ><tr valign="top" style="height: 1px;" bgcolor="WhiteSmoke"><td width="50">)"
                              R"(<div align="right"><font class="ws12">08</font></div></td><td width="50">)"
                              R"(<font class="ws10">10</font></td>)"));
    EXPECT_TRUE(page.endsWith("</tbody></br></table></br></body></html>"));
}

TEST_F(SchedulePageTest, WithoutAnActiveAdviserThePageHasNoColumns) {
    const QString page = html(this->page());
    EXPECT_TRUE(page.contains("Aktywnych doradców:  0</font>"));
    EXPECT_FALSE(page.contains("<td  width="));
    // After 21:00 the page shows the next day, whole.
    EXPECT_EQ(schedule::page_day(DateTime(test_moment.date(), 21, 0, 1)), test_moment.date() + 1);
    EXPECT_EQ(schedule::page_day(DateTime(test_moment.date(), 21, 0)), test_moment.date());
}

TEST_F(SchedulePageTest, PublishesThePageAndThePicturesBesideItAndLivesWithAMissingFolder) {
    const Path photos = (site.scratch() / "zdjecia").make_folder();
    (photos / "anna.jpg").write("new");
    ctx.settings.grf.grf_pdor[1] = (photos / "anna.jpg").native();
    book(1001, "11:00", 30, "KRĄ 7");

    const Path missing = site.scratch() / "www";
    publish_into(missing);
    // A missing folder makes publishing return false without a notice, and the folder is not
    // created; the test makes it before the second attempt.
    EXPECT_FALSE(schedule::publish_schedule_page(ctx));
    EXPECT_TRUE(notices.empty());

    missing.make_folder();
    (missing / "anna.jpg").write("old");
    EXPECT_TRUE(schedule::publish_schedule_page(ctx));
    // The file is written in Windows-1250, so it has to be decoded that way for the "Ą" in the
    // mark to match.
    const QString page = decode((missing / "grafik_klienta.html").read(), CodePage::Windows1250);
    EXPECT_TRUE(page.contains("KRĄ 7"));
    EXPECT_EQ((missing / "anna.jpg").read(), "old");  // a copy is never replaced
    // No temporary file may stay behind in the published folder once the page is written.
    EXPECT_EQ(missing.files("*.tmp").size(), 0U);
}

}  // namespace vuk::test
