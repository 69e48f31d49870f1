/*
 * Drives the time clock's form as a card reader and a keyboard would, and checks the prompts, the
 * waiting times and the rows written. A registration is a chain of scans: the worker, then the
 * order or a code, then the operation if an order was given. Between registrations the form resets
 * itself after a delay, so the tests wait a little longer than that delay before they go on. The
 * waits move the test clock as well, which the end of the day depends on.
 */
#include "kit/site/rows.h"
#include "kit/site/screen_test.h"
#include "lib/barcodes.h"
#include "platform/ui/ending.h"
#include "schema/vuk/faktury.h"
#include "schema/vuk/lista_zl.h"
#include "schema/vuk/obroty.h"
#include "schema/vuk/prac.h"
#include "schema/vuk/zlecenia.h"
#include "screens/worktime.h"

namespace vuk::test {

namespace {

// One mechanic and one open order are enough for a full registration. Nobody is clocked in at
// first, so a test that registers work has to scan 9999000 before the order.
struct TerminalForm : ScreenTest {
    TerminalForm() {
        add_employee(*this, 12, "Tomasz", "Mazur", "M");
        add<Zlecenia>([](Zlecenia& row) {
            row.pozycja = 123;
            row.zlecenie = 4567;
            row.status = "N";
            row.data = Date(2026, 3, 14);
        });
    }
    // The short wait lets the form settle before the first scan. With the default switch the
    // closing button is hidden, and with an empty one it is visible.
    void open(const QString& start_switch = "C") {
        user.start([=, this] { screens::vuk_c(ctx, start_switch); });
        user.wait(300ms);
    }
    // Takes the seven digits of a card without the check digit, which gen_ean8 adds. The line end
    // stands for the one a reader sends after a code.
    void scan(const QString& body) { user.keys(gen_ean8(body).code + "\n"); }
    std::vector<ListaZl> rows() const { return ctx.table<ListaZl>().order_by(ListaZl::by::lista_z3).all(); }
};

}  // namespace

TEST_F(TerminalForm, RegistersWorkFromTheReader) {
    ctx.clock.set(DateTime(test_moment.date(), 7, 0));
    open();
    EXPECT_EQ(user.text("lab_info"), "podaj swój kod...  ('Alt+X' lub '-'  wyjście z programu)");
    EXPECT_EQ(user.focused(), "pole_read");
    EXPECT_FALSE(user.visible("bt_koniec"));

    scan("0000012");
    EXPECT_EQ(user.text("lab_info"), "podaj numer zlecenia lub wciśnij esc...");
    scan("9999000");
    EXPECT_EQ(user.text("lab_info"), "zapis...");
    // The recorded work is followed by a reset after half a second, and the next scan should meet
    // a terminal that waits for a worker.
    user.wait(600ms);
    // The waits move the clock on, so the seconds are left out of the comparison.
    EXPECT_TRUE(user.text("edit_info").contains("[12]  Mazur Tomasz  od: 07:0")) << user.text("edit_info");
    user.photograph();

    scan("0000012");
    scan("1004567");
    EXPECT_EQ(user.text("lab_info"), "podaj numer czynności lub wciśnij esc...");
    user.photograph("order");
    scan("9100001");
    user.wait(600ms);
    EXPECT_EQ(user.text("lab_info"), "podaj swój kod...  ('Alt+X' lub '-'  wyjście z programu)");
    // The first row is the working day from the clock-in and the second is the order with its
    // operation.
    ASSERT_EQ(rows().size(), 2u);
    EXPECT_EQ(rows()[1].czynnosc, 1);
    EXPECT_EQ(user.focused(), "pole_read");
}

// A wrong card followed by the right one: the right one is not undone by the wrong one's reset, and what is being
// typed when a reset comes stays in the field.
TEST_F(TerminalForm, KeepsTheScanThatFollowsAMistake) {
    open();
    scan("0000099");
    EXPECT_EQ(user.text("lab_info"), "nieznany kod pracownika");
    scan("0000012");
    // Long enough for the reset due after the wrong card to have come, had the right card not
    // cancelled it.
    user.wait(3500ms);
    EXPECT_EQ(user.text("lab_info"), "podaj numer zlecenia lub wciśnij esc...");

    user.press("Esc");
    EXPECT_EQ(user.text("lab_info"), "restart programu...");
    // Half of a card is typed before the reset and the other half after it. Together they are
    // 00000127, the card of worker 12, so a field cleared in between would spoil the number.
    user.keys("0000");
    user.wait(600ms);
    EXPECT_EQ(user.text("pole_read"), "0000");
    user.keys("0127\n");
    EXPECT_EQ(user.text("lab_info"), "podaj numer zlecenia lub wciśnij esc...");
}

// The turnover waits for a key, or a minute, then says "reset..." and resets half a second later; the key is spent.
TEST_F(TerminalForm, TheTurnoverEndsWithAKeyOrAMinute) {
    open();
    // The empty string stands for no key at all, where the minute has to run out.
    for (const char* ending : {"5", "Esc", ""}) {
        scan("0000012");
        scan("1999101");
        EXPECT_EQ(user.text("lab_info"), "wciśnij dowolny klawisz...");
        if (QString(ending) == "Esc") {
            user.press("Esc");
        } else if (*ending) {
            user.keys(ending);
        } else {
            user.wait(60s);
        }
        EXPECT_EQ(user.text("lab_info"), "reset...") << ending;
        // The key that ends the display must not stay in the field, or the 5 would become the
        // first digit of the next code.
        EXPECT_EQ(user.text("pole_read"), "");
        user.wait(600ms);
        EXPECT_EQ(user.text("lab_info"), "podaj swój kod...  ('Alt+X' lub '-'  wyjście z programu)");
    }
}

// Labour is a line of kind "U" or in hours, whatever else it carries; an outside service never is.
TEST_F(TerminalForm, TheTurnoverCountsEveryLineOfLabourInHours) {
    // The invoice ties the sale lines to the order through its number 7. The lines carry today's
    // date, so that they fall within the period shown.
    add<Faktury>(
        [](Faktury& f) { f.num_ewid = f.faktura = 7, f.rok = 26, f.data = test_moment.date(), f.zlecenie = 4567; });
    const auto sell = [&](const QString& code, const QString& kind, int index) {
        add<Obroty>([&](Obroty& line) {
            line.num_ewid = 7, line.data = test_moment.date(), line.kod = code, line.typ_oper = kind,
            line.indeks = index;
            line.jedn_miary = "rbg", line.ilosc = 2, line.cenar = 100, line.mechanik = 12;
        });
    };
    // This line has no kind and does have an index, so its unit of hours alone makes it labour: 2
    // hours at 100 give 200.00. The other has the same unit and is left out for its kind O.
    sell("INDEKS", "", 5);
    sell("OBCA", "O", 0);
    open();
    scan("0000012");
    scan("1999102");
    EXPECT_TRUE(user.text("edit_rej").contains("  - INDEKS ,  100%,  2.0h,   200.00zł")) << user.text("edit_rej");
    EXPECT_FALSE(user.text("edit_rej").contains("OBCA"));
}

// A car-wash worker who gives another operation than 99 is told so in a box of its own, then the terminal resets.
TEST_F(TerminalForm, TheCarWashIsToldInABox) {
    add<Prac>([](Prac& row) { row.kod = 30, row.nazwisko = "Myjka", row.rodzaj = "J"; });
    open();
    scan("0000030");
    // The worker must be clocked in first, or the order would be refused for that reason and the
    // operation never asked for.
    scan("9999000");
    user.wait(600ms);
    scan("0000030");
    scan("1004567");
    scan("9100005");
    EXPECT_EQ(user.message(), (Message{"Dopuszczalny dla myjni kod czynności to '99'", "Nic z tego...", 2s}));
    EXPECT_EQ(user.text("lab_info"), "reset...");
    // The clock-in is the only row, so the refused operation has written nothing.
    EXPECT_EQ(rows().size(), 1u);
}

TEST_F(TerminalForm, EndsTheDayAt2359) {
    add<ListaZl>([&](ListaZl& row) {
        row.zlecenie = 999000;
        row.mechanik = 12;
        row.dnia = test_moment.date();
        row.start = "07:00:00";
    });
    // With the 300 ms of opening and the 2200 ms below, the clock passes 23:59:00 by half a
    // second. The row is closed with 23:59:00 exactly, and the program ends only some seconds
    // later, after the message has been shown.
    ctx.clock.set(DateTime(test_moment.date(), 23, 58, 58));
    open("");
    EXPECT_TRUE(user.visible("bt_koniec"));
    user.wait(2200ms);
    EXPECT_EQ(user.text("lab_info"), "jednominutowa przerwa techniczna...");
    EXPECT_FALSE(user.visible("pole_read"));
    user.wait(1s);
    EXPECT_EQ(rows()[0].stop, "23:59:00");
    EXPECT_FALSE(ui::program_has_ended());
    user.wait(2s);
    EXPECT_TRUE(ui::program_has_ended());
}

TEST_F(TerminalForm, TheStarAndTheMinusEndTheProgram) {
    for (const QString key : {"*", "-"}) {
        // Each round starts the program afresh, so that the end brought about by the first key is
        // not taken for the work of the second.
        ui::begin_program();
        open();
        user.keys(key);
        EXPECT_TRUE(ui::program_has_ended()) << key.toStdString();
    }
}

}  // namespace vuk::test
