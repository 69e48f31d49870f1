#include "kit/site/screen_test.h"
#include "lib/dates.h"
#include "platform/ui/time_bar.h"
#include "schema/jaq/crm.h"
#include "schema/vuk/odbiorcy.h"
#include "screens/jaq.h"

namespace vuk::test {

namespace {

struct Agenda : ScreenTest {
    const Date today = ctx.today();

    Crm task(Date day, const QString& status, const QString& time = "09:00", int client = 0) {
        return add<Crm>([&](Crm& row) {
            row.status = status, row.pracownik = 7, row.termin = day, row.termin_g = time, row.czas = 30;
            row.kontrahent = client, row.osoba = "Anna Nowak", row.tel_osoba = "600100200";
            if (client != 0) row.ktr_opis = "Kowalski Jan";
            row.tresc = "Oddzwonić do klienta\rw sprawie oferty", row.kat_opis = " [ 2]  kontakt";
        });
    }
    void open(Date day) {
        user.start([=, this] { screens::crm_old(ctx, day, 7); });
    }
    QColor colour_of(int row) { return user.find<ui::GridView>("grid_dni").row_colour(row); }
};

}  // namespace

TEST_F(Agenda, OpensOnTheDayAskedForAndColoursTheDays) {
    task(today - 3, "NEW");  // overdue
    task(today - 2, "OLD");
    task(today - 2, "DEL");
    task(today - 1, "AKT");
    task(today, "NEW", "11:00", 5);
    task(today, "AKT", "08:00");
    task(today + 5, "NEW");
    add<Odbiorcy>([](auto& c) { c.kod = 5, c.nazwa_1 = "Kowalski", c.nazwa_2 = "Jan"; });
    open(today);

    EXPECT_EQ(user.text("lab_g"), today.text() + " (nr: 7)  " + ctx.user.has_imie + "  " + ctx.user.has_nazwisko);
    EXPECT_EQ(user.column("grid_zad", "Godzina"), (QStringList{"08:00", "11:00"}));
    EXPECT_EQ(user.column("grid_zad", "Ktr."), (QStringList{"0", "5"}));  // a task without a client shows its 0
    EXPECT_EQ(user.current("grid_dni", "Data"), (today.text() + " " + dzien(today)).trimmed());
    EXPECT_EQ(user.rows("grid_dni"), 5);
    const std::vector<QColor> colours{{0, 255, 0}, {0, 255, 0}, {0, 255, 255}, {200, 200, 200}, {255, 0, 0}};
    for (int row = 0; row < 5; ++row) EXPECT_EQ(colour_of(row), colours[row]) << row;
    EXPECT_EQ(user.find<ui::TimeBar>("sh_g").day().spans.size(), 2U);
    EXPECT_EQ(user.text("lab_gr"), "");
    EXPECT_EQ(user.text("pole_opis"), "08:00 - Anna Nowak\n600100200\nOddzwonić do klienta\nw sprawie oferty\n\n");
    EXPECT_FALSE(user.usable("bt_kontr"));
    user.click_row("grid_zad", 1);
    EXPECT_TRUE(user.usable("bt_kontr"));
    user.photograph();

    user.click("ch_tylko");
    EXPECT_EQ(user.rows("grid_dni"), 4);  // the day of done and deleted tasks is left out
    user.click("bt_prev");                // every day is listed again, although the box stays ticked
    EXPECT_EQ(user.rows("grid_dni"), 5);
    EXPECT_TRUE(user.checked("ch_tylko"));
    EXPECT_EQ(user.current("grid_dni", "Data"), ((today - 1).text() + " " + dzien(today - 1)).trimmed());
}

TEST_F(Agenda, PaintsTheDaysAndTheTasksInTheirOwnColours) {
    task(today - 3, "NEW");
    task(today - 1, "AKT");
    task(today, "NEW", "21:00");
    task(today, "AKT", "08:00");
    open(today);
    // Today's row is current; the other days show their colours as they are.
    EXPECT_EQ(user.painted("grid_dni", 1), QColor(0, 255, 255));
    EXPECT_EQ(user.painted("grid_dni", 2), QColor(255, 0, 0));
    EXPECT_EQ(user.painted("grid_zad", 1), QColor(255, 255, 0));  // due today, later than now

    // On the bar the task due at 21:00 is plain green inside a black frame, in a band inside the bar, and the
    // full hours are marked across the bar's top.
    auto& bar = user.find<ui::TimeBar>("sh_g");
    const QImage image = bar.grab().toImage();
    const QPoint inside = bar.point_of(21 * 60 + 15);
    EXPECT_EQ(image.pixelColor(inside), QColor(0, 255, 0));
    int top = inside.y();
    while (top > 0 && image.pixelColor(inside.x(), top) == QColor(0, 255, 0)) --top;
    EXPECT_EQ(image.pixelColor(inside.x(), top), QColor(Qt::black));
    const int tick_x = bar.point_of(9 * 60).x();
    int first_dark = 0;
    while (first_dark < image.height() && image.pixelColor(tick_x, first_dark).lightness() > 60) ++first_dark;
    EXPECT_LT(first_dark, top - 3);  // the tick stands above the band, at the bar's top
}

// A shape is as wide as its length at the bar's scale, rounded; where the scale is not whole pixels, the distance
// between its rounded ends would make some shapes a pixel wider or narrower than others of the same length.
TEST_F(Agenda, EveryShapeIsItsLengthAtTheScaleRounded) {
    for (int i = 0; i < 14; ++i) change(task(today, "NEW", hhmm(7 * 60 + i * 67)), [](Crm& row) { row.czas = 0; });
    open(today);
    auto& bar = user.find<ui::TimeBar>("sh_g");
    const qreal drawn = 10 * bar.pixels_per_minute();  // ten minutes, the shortest planned length
    ASSERT_NE(drawn, std::floor(drawn)) << "the scale should not be whole here";
    const QImage image = bar.grab().toImage();
    const QColor fill(0, 255, 0);
    for (int i = 0; i < 14; ++i) {
        const QPoint middle = bar.point_of(7 * 60 + i * 67 + 5);
        ASSERT_EQ(image.pixelColor(middle), fill) << i;
        int left = middle.x(), right = middle.x();
        while (image.pixelColor(left, middle.y()) == fill) --left;
        while (image.pixelColor(right, middle.y()) == fill) ++right;
        EXPECT_EQ(right - left, qRound(drawn)) << "the shape at " << hhmm(7 * 60 + i * 67).toStdString();
    }
}

// Under the showroom's code our own tasks stand beside the showroom's only while the showroom reaches our data.
TEST_F(Agenda, UnderTheShowroomOurTasksJoinOnlyWhileOurDataAreReachable) {
    jaq::Crm own;
    own.status = "NEW", own.pracownik = 7, own.termin = today, own.termin_g = "12:00";
    insert(own);
    task(today, "AKT", "08:00");
    task(today + 2, "NEW");
    ctx.glob_sys = "JAQ";
    for (const bool reachable : {false, true}) {
        ctx.test_vuk = reachable;
        open(today);
        EXPECT_EQ(user.column("grid_zad", "Godzina"),
                  reachable ? QStringList({"12:00", "08:00"}) : QStringList{"12:00"});
        EXPECT_EQ(user.find<ui::TimeBar>("sh_g").day().spans.size(), reachable ? 2U : 1U);
        EXPECT_EQ(user.rows("grid_dni"), reachable ? 2 : 1) << "the days counted";
        user.press("Esc");
    }
}

TEST_F(Agenda, ADayWithoutTasksShowsOnlyTheBar) {
    task(today, "NEW");
    open(today);
    user.click("bt_next");
    EXPECT_EQ(user.text("lab_g").left(10), (today + 1).text());
    EXPECT_EQ(user.rows("grid_zad"), 0);
    EXPECT_EQ(user.text("lab_gr"), "brak zapisów w grafiku...");
    EXPECT_TRUE(user.find<ui::TimeBar>("sh_g").day().spans.empty());
    EXPECT_EQ(user.current("grid_dni", "Data"), "");
    EXPECT_FALSE(user.usable("bt_kontr"));
    user.click("bt_rozwin");
    EXPECT_EQ(user.message().text, "Brak zapisów...");
    user.click_row("grid_dni", 0);
    EXPECT_EQ(user.rows("grid_zad"), 1);
}

TEST_F(Agenda, AskedAgainItComesForwardOrIsReplaced) {
    task(today, "NEW");
    open(today);
    EXPECT_EQ(user.focused(), "grid_zad");  // a new agenda starts on the day's tasks
    user.start([&] { screens::crm_old(ctx, today + 3, 7); });
    EXPECT_EQ(user.text("lab_g").left(10), today.text());
    EXPECT_EQ(user.focused(), "bt_cancel");
    user.start([&] { screens::crm_old(ctx, today + 3, 7, true); });
    EXPECT_EQ(user.text("lab_g").left(10), (today + 3).text());
    user.press("Esc");
    EXPECT_FALSE(user.is_open("crm_old"));
}

TEST_F(Agenda, UnfoldsTheDayOnTheSelectedTaskAndComesBackToTheDaysFirst) {
    task(today, "NEW", "08:00");
    change(task(today, "NEW", "10:30"), [](Crm& row) { row.tresc = "Wysłać ofertę"; });
    open(today);
    user.click_row("grid_zad", 1);
    user.click("bt_rozwin");
    ASSERT_EQ(user.window(), "crm_one");
    EXPECT_EQ(user.rows("grid_crm"), 2);
    EXPECT_EQ(user.current("grid_crm", "zadanie"), "Wysłać ofertę");
    user.press("Esc");
    EXPECT_EQ(user.current("grid_zad", "Godzina"), "08:00");  // the day is shown anew, from its first task
}

TEST_F(Agenda, ShowsALargeSitesDayWhole) {
    ctx.clock.set(DateTime(Date(2026, 12, 31), 10));
    const QString line = "Klient prosi o kontakt w sprawie przeglądu i opon.";  // fifty characters
    for (int i = 0; i < 30; ++i) {
        add<Crm>([&](Crm& row) {
            row.status = "NEW", row.pracownik = 7, row.termin = Date(2026, 12, 31), row.czas = 30;
            row.termin_g = hhmm(6 * 60 + i * 32), row.kontrahent = 123456, row.klasa_1 = "AAA";
            row.ktr_opis = "Przedsiębiorstwo Handlowo-Usługowe Wielkopolska Motoryzacja";
            row.osoba = "Wiśniewska-Kowalczyk Małgorzata Przybyszewska-Nowa";
            row.tel_osoba = "+48 61 123 45 67 wew. 1234";
            row.kat_opis = QString("Kontakt telefoniczny z klientem").left(30);
            row.tresc = line + "\r" + line + "\r" + line + "\r" + line;
        });
    }
    // The last minutes of the day: the shape reaches past the bar's end and is still drawn whole, frame included.
    task(Date(2027, 1, 1), "NEW", "21:58");
    open(Date(2026, 12, 31));
    EXPECT_EQ(user.rows("grid_zad"), 30);
    const auto& grid = user.find<ui::GridView>("grid_zad");
    for (int row : {0, 29}) {
        for (int column = 0; column < grid.column_count(); ++column)
            EXPECT_EQ(grid.cell_tooltip(row, column), "") << grid.captions()[column].toStdString() << " is cut";
    }
    user.photograph("large");

    user.click("bt_next");
    auto& bar = user.find<ui::TimeBar>("sh_g");
    const QImage image = bar.grab().toImage();
    const int y = bar.point_of(21 * 60 + 59).y();
    int right = image.width() - 1;
    while (right > 0 && image.pixelColor(right, y) != QColor(255, 0, 0) &&
           image.pixelColor(right, y) != QColor(0, 255, 0))
        --right;
    ASSERT_GT(right, bar.point_of(22 * 60).x());
    EXPECT_EQ(image.pixelColor(right + 1, y), QColor(Qt::black));
}

}  // namespace vuk::test
