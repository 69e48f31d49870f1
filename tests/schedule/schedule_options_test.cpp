/*
 * Checks the rules that correct hours and step contract names, then the two option forms, opc_graf
 * and the older opc_graf0, which edit the same GrfSettings. Two copies of the settings matter
 * throughout: the one in ctx.settings.grf, which the count boxes change at once, and the stored
 * one, which changes on saving. Tests therefore read the stored settings or compare the bytes of
 * GRF.MEM before and after. The export of bookings to a workbook is tested through the form and
 * directly on ScheduleOptions.
 */
#include "schedule/rules/schedule_options.h"

#include <QLineEdit>

#include "kit/site/screen_test.h"
#include "lib/settings/default_texts.h"
#include "platform/formats/excel.h"
#include "schema/vuk/schedul.h"
#include "screens/schedule.h"
#include "screens/settings.h"

namespace vuk::test {

namespace {

struct ScheduleOptionsTest : ScreenTest {
    void open() {
        user.start([this] { screens::opc_graf(ctx); });
    }
    // Reads the stored settings rather than ctx.settings.grf, which may already hold counts that
    // were not saved.
    GrfSettings stored() { return ctx.stored_settings(&Settings::grf); }
    // Returns the raw bytes, so that comparing them before and after shows a change in any
    // setting, not just in the ones a test thinks of.
    QByteArray file() { return (ctx.data_folder / "GRF.MEM").read(); }
    void save_settings(const std::function<void(GrfSettings&)>& edit) { ctx.change_settings(&Settings::grf, edit); }
    /// Whether a field shows its whole text without scrolling it.
    bool shown_whole(const QString& control) {
        // Measures the text in the control's own font against the room left inside frame and
        // margins, less four pixels. A text 100 pixels wide therefore needs 104 of room to count
        // as whole.
        const auto& edit = user.find<QLineEdit>(control);
        const int room = edit.contentsRect().marginsRemoved(edit.textMargins()).width() - 4;
        return edit.fontMetrics().horizontalAdvance(edit.text()) <= room;
    }
    // Hour and adviser are the same for each booking, because the export tests tell rows apart by
    // day and mark. A filled time_sks makes the booking a cancelled one.
    void book(Date day, const QString& mark, bool cancelled = false) {
        add<Schedul>([&](Schedul& row) {
            row.data = day;
            row.godzina = "10:00";
            row.pracownik = 1001;
            row.oznaczenie = mark;
            if (cancelled) row.time_sks = test_moment;
        });
    }
};

}  // namespace

TEST(ScheduleOptionsRules, CorrectsTheHoursAndStepsTheContractNames) {
    struct Hours {
        QString typed, first, last;
    };
    // Each function bounds its own end of the day. "00:30" is raised to "01:00" as a first hour
    // but stands as a last one; "23:45" stands as a first hour but is lowered to "23:00" as a last
    // one. An incomplete or empty hour gives the usual "06:00" and "22:00".
    for (const Hours& c :
         {Hours{"00:30", "01:00", "00:30"}, Hours{"23:45", "23:45", "23:00"}, Hours{"9 :00", "06:00", "22:00"},
          Hours{"", "06:00", "22:00"}, Hours{"12:00", "12:00", "12:00"}}) {
        EXPECT_EQ(schedule::saved_first_hour(c.typed), c.first) << c.typed;
        EXPECT_EQ(schedule::saved_last_hour(c.typed), c.last) << c.typed;
    }
    for (const int seconds : {60, 120, 300, 600, 1800}) EXPECT_EQ(schedule::refresh_choice(seconds), seconds);
    // 900 seconds is not among the choices offered, so it falls to 1800.
    EXPECT_EQ(schedule::refresh_choice(900), 1800);

    QString name = "UMOWA NAJMU";
    QStringList steps;
    // The result is fed back in as the next starting name, so four presses walk the whole cycle of
    // contract 5 and end at the name they began with.
    for (int press = 0; press < 4; ++press) steps << (name = schedule::next_contract_name(name, 5));
    EXPECT_EQ(steps, (QStringList{"UMOWA UŻYCZENIA", "KARTA PRZEGLĄDOWA", "DEPOZYT OPON", "UMOWA NAJMU"}));
    // Contracts 1 and 2 have a shorter cycle than contract 5. After "UMOWA UŻYCZENIA" contract 1
    // returns to "UMOWA NAJMU", and a name that contract 2 does not know leads there too.
    EXPECT_EQ(schedule::next_contract_name("UMOWA UŻYCZENIA", 1), "UMOWA NAJMU");
    EXPECT_EQ(schedule::next_contract_name("KARTA PRZEGLĄDOWA", 2), "UMOWA NAJMU");
}

TEST_F(ScheduleOptionsTest, ANewFileShowsTheBuiltInTextsAndSavingStoresThem) {
    open();
    EXPECT_EQ(user.title(), "Opcje grafika");
    user.photograph();
    for (int contract = 1; contract <= 5; ++contract) {
        const QString k = QString::number(contract);
        EXPECT_EQ(user.text("pole_umowa" + k), default_text::loan_contract);
        EXPECT_EQ(user.text("pole_um" + k), "UMOWA UŻYCZENIA");
        EXPECT_EQ(user.text("pole_lewy" + k), "UŻYCZAJĄCY");
        EXPECT_EQ(user.text("pole_prawy" + k), "BIORĄCY W UŻYCZENIE");
    }
    EXPECT_EQ(user.text("pole_opis5"), "Umowa typ piąty");
    EXPECT_EQ(user.text("pole_info"), default_text::schedule_data_notice);
    EXPECT_EQ(user.text("Text1_a"), "Adam");
    EXPECT_EQ(user.text("Text1_d"), "Stan.nr 67");
    user.click("page_umowy");
    user.photograph("umowy");

    // Sets two cases apart on saving: contract 1, left untouched, is stored with the built-in text
    // it showed, while contract 2, emptied by hand, is stored empty.
    user.fill("pole_umowa2", "");
    user.click("bt_zap");
    EXPECT_FALSE(user.is_open("opc_graf"));
    EXPECT_EQ(stored().grf_umu[1], default_text::loan_contract);
    EXPECT_EQ(stored().grf_umu[2], "");
    EXPECT_EQ(stored().grf_inf, default_text::schedule_data_notice);

    // A template stored empty shows the built-in text again.
    open();
    EXPECT_EQ(user.text("pole_umowa2"), default_text::loan_contract);
}

TEST_F(ScheduleOptionsTest, EachHelpClickOpensOneMoreWindowAndLeavesTheOthersOpen) {
    open();
    user.click("page_umowy");
    user.click("Command1");
    user.switch_to("opc_graf");
    user.click("Command1");
    EXPECT_EQ(user.text("lab_opis"), "Definiowanie umowy i oświadczenia");
    // Closes the second help window. The options form comes to the front, and the first help
    // window has to be open still.
    user.press("Esc");
    EXPECT_EQ(user.window(), "opc_graf");
    EXPECT_TRUE(user.is_open("xol_help"));
}

TEST_F(ScheduleOptionsTest, SavesEveryPageByItsNumbersWithTheCorrections) {
    // The first two values are not touched on the form and must come through the saving unchanged.
    // The third gives contract 2 a name that is outside its cycle.
    save_settings([](GrfSettings& grf) {
        grf.grf_old = "T";
        grf.grf_ref_html = 1800;
        grf.grf_um_naz[2] = "KARTA PRZEGLĄDOWA";
    });
    open();
    EXPECT_TRUE(user.checked("ch_old"));
    user.click("page_c");
    // Rows are numbered on from page to page. With 22 workstations a page, row 5 of page c is 2 *
    // 22 + 5 = 49; with 8 advisers a page, row 3 of page d is 3 * 8 + 3 = 27. The checks below
    // read those indexes.
    user.fill("Text5_c", "Podnośnik 5");
    // This form stores 150 as typed, while the older form lowers the same entry to 100.
    user.fill("pr5_c", "150");
    user.click("page_d");
    user.fill("tdor3_d", "Marek Wilk");
    user.click("page_umowy");
    user.fill("pole_od", "00:30");
    user.fill("pole_do", "25:10");  // past midnight: pulled to the last hour the schedule shows
    // Stored as twice the number typed, so 2 becomes 4 in grf_dlugosc.
    user.fill("pole_godz", "2");
    user.click("typ3");
    user.click("Command2_3");
    EXPECT_EQ(user.text("pole_um3"), "UMOWA NAJMU");
    // The typed party does not reach the settings. On saving, both parties follow the contract's
    // name, so "UMOWA NAJMU" gives "WYNAJMUJĄCY" and "NAJEMCA" although the box says "Firma".
    user.fill("pole_lewy3", "Firma");
    user.click("typ2");
    user.click("Command2_2");
    EXPECT_EQ(user.text("pole_um2"), "UMOWA NAJMU");  // a name outside the page's cycle starts it anew
    user.choose("opc_kolor", "białe tło");
    user.click("ch_html");
    user.click("bt_zap");

    const GrfSettings grf = stored();
    EXPECT_EQ(grf.grf_naz[49], "Podnośnik 5");
    EXPECT_EQ(grf.grf_prc[49], 150);
    EXPECT_EQ(grf.grf_dor_names[27], "Marek Wilk");
    EXPECT_EQ(grf.grf_od, "01:00");
    EXPECT_EQ(grf.grf_do, "23:00");
    EXPECT_EQ(grf.grf_dlugosc, 4);
    EXPECT_EQ(grf.grf_um_1[3], "WYNAJMUJĄCY");
    EXPECT_EQ(grf.grf_um_2[3], "NAJEMCA");
    EXPECT_EQ(grf.grf_um_1[1], "UŻYCZAJĄCY");
    EXPECT_EQ(grf.grf_old, "T");
    EXPECT_EQ(grf.grf_ref_html, 1800);
    EXPECT_EQ(grf.grf_kolor, "W");
    EXPECT_EQ(grf.grf_html, "T");
    EXPECT_EQ(grf.grf_graf, "DOR");
    EXPECT_EQ(ctx.settings.grf.grf_naz[49], "Podnośnik 5");  // this workstation works with them at once
}

TEST_F(ScheduleOptionsTest, CountsStayInRangeWorkAtOnceAndLeavingKeepsThemOutOfTheFile) {
    // Taken before the form opens, so that the comparison at the end covers whatever the form does
    // until it is left.
    const QByteArray before = file();
    open();
    user.fill("Spinner1_a", "30");
    EXPECT_EQ(user.text("Spinner1_a"), "22");  // a count beyond the bounds is brought within them
    user.fill("Spinner1_a", "0");
    EXPECT_EQ(user.text("Spinner1_a"), "1");
    user.fill("Spinner2_a", "9");
    EXPECT_EQ(user.text("Spinner2_a"), "8");
    user.fill("Spinner2_a", "4");
    user.fill("Spinner1_a", "21");
    user.focus("Spinner1_a");
    // Starts at 21 and presses three times, so the last two presses run against the upper bound of
    // 22.
    for (int up = 0; up < 3; ++up) user.press("Up");
    EXPECT_EQ(user.text("Spinner1_a"), "22");
    user.fill("Spinner1_a", "10");
    // Vehicles cannot outnumber places: lowering the places from 10 to 5 pulls the 8 vehicles in
    // the box down to 5 as well.
    user.fill("Spinner3_a", "8");
    user.fill("Spinner1_a", "5");
    EXPECT_EQ(user.text("Spinner3_a"), "5");
    EXPECT_TRUE(user.usable("p5_a"));
    EXPECT_FALSE(user.usable("Text6_a"));
    EXPECT_FALSE(user.usable("r6_a"));
    EXPECT_TRUE(user.usable("l6_a"));
    user.click("page_c");
    // Each page has counts of its own. Three advisers on page c shut its fourth row, while page a,
    // set to four above, keeps its fourth row usable.
    user.fill("Spinner2_c", "3");
    EXPECT_FALSE(user.usable("tdor4_c"));
    EXPECT_TRUE(user.usable("tdor4_a"));

    // The photo picker stands usable on every adviser's row, also above the count.
    EXPECT_FALSE(user.usable("pdor4_c"));
    const Path photo = site.scratch() / "jan.jpg";
    // The answer has to be queued before the click, because the picker takes it while the click is
    // being handled. An empty optional stands for leaving the picker without a choice.
    desktop.choices.push_back(photo);
    user.click("bts4_c");
    EXPECT_EQ(user.text("pdor4_c"), photo.native());

    // The photo picker left without a choice empties the field.
    user.fill("pdor1_c", "c:\\foto\\ewa.jpg");
    desktop.choices.push_back(std::nullopt);
    user.click("bts1_c");
    EXPECT_EQ(user.text("pdor1_c"), "");
    EXPECT_EQ(desktop.asked.back().title, "Wyszukiwanie pliku do zapisania w grafiku");
    EXPECT_EQ(desktop.asked.back().name_caption, "Nazwa pliku:");

    user.click("bt_end");
    EXPECT_EQ(file(), before);
    // The counts work at once, and stay in effect after leaving; the vehicles lowered with the places follow on
    // saving.
    EXPECT_EQ(ctx.settings.grf.grf_ile[1], 5);
    EXPECT_EQ(ctx.settings.grf.grf_poj[1], 8);
    EXPECT_EQ(ctx.settings.grf.grf_dor[3], 3);
}

TEST_F(ScheduleOptionsTest, ExportsTheRangesRowsAndClosesWithoutSaving) {
    // The bookings stand on the first and last day of the range and one day past it. The first two
    // must be exported, the cancelled one included, and the third left out.
    book(Date(2026, 1, 1), "FIRST");
    book(Date(2026, 12, 31), "LAST Ж", true);
    book(Date(2027, 1, 1), "AFTER");
    const QByteArray before = file();
    const Path folder = site.scratch() / "raporty z grafiku";
    open();
    // An unsaved change that the export must not write to the settings, although the form closes
    // after it.
    user.fill("Spinner1_a", "3");
    user.click("page_umowy");
    EXPECT_EQ(user.text("pole_d1"), "2026.01.01");
    user.fill("pole_pth", folder.native());
    user.click("bt_gen");
    const auto told = user.message();
    EXPECT_EQ(told.title, "Gotowe...");
    EXPECT_EQ(told.text, "Dane umieszczono w pliku: " + (folder / "SC_20260101_20261231.xls").shown());
    EXPECT_FALSE(user.is_open("opc_graf"));
    EXPECT_EQ(file(), before);

    const auto sheets = formats::read_excel(folder / "SC_20260101_20261231.xls");
    ASSERT_EQ(sheets.size(), 1U);
    // One heading row and two bookings. The size is asserted because the checks below index into
    // these rows.
    ASSERT_EQ(sheets[0].rows.size(), 3U);
    EXPECT_EQ(sheets[0].rows[0].size(), 36U);
    EXPECT_EQ(sheets[0].rows[0][11].text().toLower(), "oznaczenie");
    EXPECT_EQ(sheets[0].rows[1][11].text(), "FIRST");
    EXPECT_EQ(sheets[0].rows[2][11].text(), "LAST ?");  // a letter that the workbook's code page lacks, and says so
    ASSERT_EQ(notices.size(), 1u);
    // The notice counts bookings without the heading, so "wiersz 2" is the second booking. It
    // quotes the mark as it was before the letter was replaced.
    EXPECT_THAT(notices[0].text, HasText("\nwiersz 2, oznaczenie: \"LAST Ж\""));
}

TEST_F(ScheduleOptionsTest, TheDefaultRegistrationsAndGroupNamesAreShownWhole) {
    open();
    for (const char* control : {"r1_a", "op_1_a", "op_4_d"}) EXPECT_TRUE(shown_whole(control)) << control;
    user.press("Esc");
    user.start([this] { screens::opc_graf0(ctx); });
    for (const char* control : {"op_1", "op_4"}) EXPECT_TRUE(shown_whole(control)) << control;
}

TEST_F(ScheduleOptionsTest, AFolderThatCannotBeMadeStopsTheExport) {
    // An ordinary file stands where the export needs a parent folder, so the folder cannot be made
    // whatever rights the test runs with. Unlike a successful export, this one leaves the form
    // open.
    const Path blocker = site.scratch() / "plik";
    blocker.write("x");
    open();
    user.click("page_umowy");
    user.fill("pole_pth", (blocker / "raporty").native());
    user.click("bt_gen");
    const auto told = user.message();
    EXPECT_EQ(told.title, "Nic z tego");
    EXPECT_EQ(told.text, "Są problemy z wygenerowaniem pliku do podanej przez Ciebie lokalizacji...");
    EXPECT_TRUE(user.is_open("opc_graf"));
}

TEST_F(ScheduleOptionsTest, TheOlderFormKeepsProductivityWithinAHundredAndSavesOnlyWhatItShows) {
    save_settings([](GrfSettings& grf) {
        grf.grf_poj[1] = 2;
        // The rules for the refresh time would turn 900 into 1800. This form does not show the
        // setting, so 900 has to come back untouched.
        grf.grf_ref_html = 900;
    });
    user.start([this] { screens::opc_graf0(ctx); });
    user.photograph();
    // An empty list means that no text on the form is cut off.
    EXPECT_EQ(cut_texts(user.front_form()), QStringList());  // the vehicles' default texts too
    EXPECT_TRUE(user.usable("p8"));
    EXPECT_FALSE(user.usable("p9"));
    EXPECT_FALSE(user.usable("r10"));
    user.fill("Spinner1", "30");
    EXPECT_EQ(user.text("Spinner1"), "22");
    // Rows up to the count are usable and those above it are not, so going from 8 to 12 opens rows
    // 9 and 12.
    user.fill("Spinner1", "12");
    EXPECT_TRUE(user.usable("p9"));
    EXPECT_TRUE(user.usable("Text12"));
    user.fill("pr3", "150");
    user.fill("pole_od", "00:30");
    user.click("bt_zap");

    const GrfSettings grf = stored();
    EXPECT_EQ(grf.grf_prc[3], 100);
    EXPECT_EQ(grf.grf_ile[1], 12);
    EXPECT_EQ(grf.grf_od, "01:00");
    EXPECT_EQ(grf.grf_umu[1], default_text::loan_contract);
    EXPECT_EQ(grf.grf_umu[2], "");
    EXPECT_EQ(grf.grf_ref_html, 900);
}

TEST_F(ScheduleOptionsTest, TheOlderFormsCountsTakeEffectAtOnceAndLeavingKeepsThemOutOfTheFile) {
    save_settings([](GrfSettings& grf) { grf.grf_poj[1] = 2; });
    const QByteArray before = file();
    user.start([this] { screens::opc_graf0(ctx); });
    user.fill("Spinner3", "5");
    EXPECT_FALSE(user.usable("p9"));  // the vehicles' count leaves the enabling as it was
    EXPECT_EQ(ctx.settings.grf.grf_poj[1], 5);
    user.fill("Spinner1", "3");
    // The box follows the lowered places at once, but the vehicles in ctx.settings.grf stay at 5,
    // as the check two lines on shows.
    EXPECT_EQ(user.text("Spinner3"), "3");
    EXPECT_EQ(ctx.settings.grf.grf_ile[1], 3);
    EXPECT_EQ(ctx.settings.grf.grf_poj[1], 5);  // the lowered vehicles follow on saving
    user.fill("Spinner2", "7");
    EXPECT_TRUE(user.usable("tdor7"));
    EXPECT_FALSE(user.usable("tdor8"));
    user.press("Esc");
    EXPECT_EQ(file(), before);
    EXPECT_EQ(ctx.settings.grf.grf_dor[1], 7);
    EXPECT_EQ(ctx.settings.grf.grf_ile[1], 3);
}

// An hour box keeps an hour typed in part, blanks and all, and saving sets it to the day's usual first or last hour
// ("06:00", "22:00"); a whole hour stands. Both forms alike.
TEST_F(ScheduleOptionsTest, AnHourTypedInPartIsSavedAsTheUsualHour) {
    // Within one pass the form is opened three times, and each round starts from the hours that
    // the round before it saved.
    for (const bool older : {false, true}) {
        SCOPED_TRACE(older ? "older" : "newer");
        user.start([this, older] { older ? screens::opc_graf0(ctx) : screens::opc_graf(ctx); });
        user.fill("pole_od", "7");
        user.fill("pole_do", "2:3");
        // The box puts in the colon itself, so "7" shows as "7 :". Digits typed without a colon
        // work for the same reason: "0730" further down is saved as "07:30".
        EXPECT_EQ(user.text("pole_od"), "7 :");
        EXPECT_EQ(user.text("pole_do"), "2 :3");
        user.click("bt_zap");
        EXPECT_EQ(stored().grf_od, "06:00");
        EXPECT_EQ(stored().grf_do, "22:00");

        user.start([this, older] { older ? screens::opc_graf0(ctx) : screens::opc_graf(ctx); });
        user.fill("pole_od", "0730");
        user.fill("pole_do", "18:00");
        user.click("bt_zap");
        EXPECT_EQ(stored().grf_od, "07:30");
        EXPECT_EQ(stored().grf_do, "18:00");

        // Any four digits go into the last hour's box; past the day they are pulled back to the last hour shown.
        user.start([this, older] { older ? screens::opc_graf0(ctx) : screens::opc_graf(ctx); });
        user.fill("pole_do", "25:10");
        user.click("bt_zap");
        EXPECT_EQ(stored().grf_do, "23:00");
    }
}

// Opened from a small window at the screen's left, the older form stands in the middle of the screen all the same.
TEST_F(ScheduleOptionsTest, TheOlderFormIsCentredOnTheScreen) {
    struct Opener : Screen {
        explicit Opener(Context& ctx) : Screen(ctx, "opener", "Okno") {
            // Inside the lambda a plain ctx would mean the constructor's parameter, which is not
            // captured; this->ctx reaches the member.
            layout(Column{button("bt_go", "Opcje", [this] { screens::opc_graf0(this->ctx); })});
            set_size(240, 120);
            // Well away from the middle, so that centring on this window and centring on the
            // screen give different places.
            move(20, 60);
        }
    };
    user.start([this] { Opener(ctx).run(); });
    user.click("bt_go");
    const QWidget& form = *user.find<QWidget>("Spinner1").window();
    // Nearly as wide as the screen, it stands a pixel further left when it is centred on the window beneath.
    EXPECT_EQ(form.geometry().center().x(), form.screen()->availableGeometry().center().x());
}

TEST_F(ScheduleOptionsTest, TheOlderFormKeepsWhatAnotherWorkstationSavedMeanwhile) {
    save_settings([](GrfSettings& grf) { grf.grf_aut[2] = ""; });
    user.start([this] { screens::opc_graf0(ctx); });
    // Has to happen after the form is open: the form then holds the older values, and saving must
    // not put them back over these.
    second_workstation().ctx.change_settings(&Settings::grf, [](GrfSettings& grf) {
        grf.grf_aut[2] = "N";
        grf.grf_naz[2] = "Myjnia";
        grf.grf_inf = "Nasza informacja";
        grf.grf_umu[1] = "Nasza umowa";
        grf.grf_kolor = "W";
    });
    user.fill("Text1", "Podnośnik");
    user.click("bt_zap");
    const GrfSettings grf = stored();
    EXPECT_EQ(grf.grf_naz[1], "Podnośnik");
    // The form shows this name too, but the user left its box alone, so saving keeps the other
    // workstation's value. A box that was changed, such as Text1, is written.
    EXPECT_EQ(grf.grf_naz[2], "Myjnia");
    EXPECT_EQ(grf.grf_aut[2], "N");  // schedule B's switch, which this form does not show
    EXPECT_EQ(grf.grf_kolor, "W");
    // A built-in text left as it stood fills only an empty setting.
    EXPECT_EQ(grf.grf_inf, "Nasza informacja");
    EXPECT_EQ(grf.grf_umu[1], "Nasza umowa");
}

TEST_F(ScheduleOptionsTest, AnEmptyFirstDayExportsEverythingUpToTheLast) {
    book(Date(2020, 5, 5), "OLD");
    book(Date(2026, 12, 31), "LAST");
    book(Date(2027, 1, 1), "AFTER");
    // Works on the options without a form. export_to is not set at first and stands at 31 December
    // 2026, as the file name shows.
    schedule::ScheduleOptions options(ctx);
    options.export_from = Date();
    options.export_folder = site.scratch().native();
    // An empty day takes eight blanks in the file name, the width of a written date. The path
    // returned comes without the ".xls" ending.
    EXPECT_EQ(options.export_schedule(), (site.scratch() / "SC_        _20261231").shown());
    const auto sheets = formats::read_excel(site.scratch() / "SC_        _20261231.xls");
    ASSERT_EQ(sheets[0].rows.size(), 3U);
    EXPECT_EQ(sheets[0].rows[1][11].text(), "OLD");

    // A range that ends before it begins is no error: the workbook is still written, with the
    // heading as its one row.
    options.export_from = Date(2027, 1, 2);  // after the last day: no rows
    options.export_to = Date(2027, 1, 1);
    options.export_schedule();
    EXPECT_EQ(formats::read_excel(site.scratch() / "SC_20270102_20270101.xls")[0].rows.size(), 1U);
}

TEST_F(ScheduleOptionsTest, TheWallBoardsFolderAndPageNameAreShownWhole) {
    save_settings([](GrfSettings& grf) {
        grf.grf_pth_html = "d:\\serwer www\\strony serwisu\\grafik 2026";
        grf.grf_plk_html = "grafik_klienta_serwis_glowny";
    });
    open();
    user.click("page_umowy");
    EXPECT_TRUE(shown_whole("pole_pthh"));
    EXPECT_TRUE(shown_whole("pole_plkh"));
    // The export's folder, typed as a share of the server several folders deep, is seen whole too.
    user.fill("pole_pth",
              "\\\\SERWER-GLOWNY\\Udostepnione\\Raporty warsztatu\\Harmonogram serwisu\\"
              "Grafik serwisu Poznań\\eksport");
    EXPECT_TRUE(shown_whole("pole_pth"));
    EXPECT_EQ(cut_texts(user.front_form()), QStringList());
}

}  // namespace vuk::test
