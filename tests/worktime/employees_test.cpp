/*
 * Checks the employees' window: how boxes become a kind, how an employee is added, corrected,
 * unblocked and given a PIN, and how printed cards drive the time clock's terminal. Most tests put
 * employees in the table, open the window, act as a user would, and then compare the stored row
 * with what is on the screen. The kinds' rules are also tested without a window. The card test
 * joins the parts: barcodes read back from the prints are typed into the terminal, and the clock
 * records it leaves are checked at the end.
 */
#include "worktime/rules/employees.h"

#include <QLineEdit>
#include <QStyle>

#include "kit/site/barcode_reader.h"
#include "kit/site/screen_test.h"
#include "platform/ui/ending.h"
#include "schema/vuk/lista_zl.h"
#include "schema/vuk/prac.h"
#include "schema/vuk/zlecenia.h"
#include "screens/worktime.h"
#include "worktime/list_whole.h"
#include "worktime/rules/clock_records.h"

namespace vuk::test {

namespace {

struct Employees : ScreenTest {
    // Fills a row much as the form does: the mechanic's code equals the employee's code, and nazwa
    // is the surname in capitals.
    Prac add_employee(int code, const QString& surname, const QString& kind) {
        return add<Prac>([&](Prac& row) {
            row.kod = row.kod_mech = code;
            row.imie = "Jan";
            row.nazwisko = surname;
            row.nazwa = surname.toUpper();
            row.rodzaj = kind;
        });
    }
    void open() { show_page(screens::employees_page(ctx)); }
    // Reads the row from the table again, so a test sees what was saved and not what the form
    // still shows. The employee must exist.
    Prac stored(int code) const { return ctx.table<Prac>().where(&Prac::kod, code).require(); }

    QStringList scanned(const Print& print) { return barcodes_on(print, site.scratch()); }
};

}  // namespace

TEST_F(Employees, FullNamesAndAddressesAreShownWhole) {
    change(add_employee(9999, "Wierzbicka-Przybyszewska-Kowal", "M"), [](Prac& row) {
        row.imie = "Katarzyna-Małgorzata Aleksandr";
        std::tie(row.kod_poczt, row.miasto, row.adres) =
            std::tuple("61-001", "Kędzierzyn-Koźl", "ul. Generała Władysława Andersa 123/45 m");
        row.info = QString("Uwagi do umowy ").repeated(16).left(250);
    });
    open();
    expect_list_whole(user.find<QTableView>("Grid1"));
}

TEST(EmployeeKinds, FollowTheBoxes) {
    using worktime::KindBoxes;
    struct Case {
        KindBoxes boxes;
        QString kind;
    };
    const Case cases[] = {
        {{.mechanic = true, .adviser = true}, "D"},
        {{.mechanic = true, .adviser = true, .driver = true}, "U"},
        {{}, "X"},
        {{.driver = true}, "K"},
        {{.car_wash = true}, "J"},
    };
    for (const Case& c : cases) EXPECT_EQ(worktime::kind_of(c.boxes), c.kind);
    KindBoxes boxes{.mechanic = true, .adviser = true};
    // The car wash excludes the other kinds, in both directions: setting it clears mechanic and
    // adviser, and setting mechanic clears it again.
    boxes.set_car_wash(true);
    EXPECT_EQ(boxes, (KindBoxes{.car_wash = true}));
    boxes.set_mechanic(true);
    EXPECT_EQ(boxes, (KindBoxes{.mechanic = true}));
    EXPECT_EQ(worktime::boxes_of(""), (KindBoxes{.mechanic = true}));  // an unblocked one
}

TEST_F(Employees, EachKindIsPaintedInItsOwnColour) {
    const std::vector<std::pair<QString, QColor>> kinds{
        {"U", QColor()},  // the current row carries the selection
        {"D", QColor(255, 127, 0)},
        {"M", QColor(255, 255, 0)},
        {"K", QColor(0, 255, 255)},
        {"X", QColor(127, 127, 127)},
        {"J", QColor(240, 240, 240)},
        {"A", QColor(240, 240, 240)},
    };
    // Codes rise with the index, so grid row i holds kinds[i]; the surname is the same throughout
    // and cannot affect the order.
    for (std::size_t i = 0; i < kinds.size(); ++i) add_employee(static_cast<int>(i) + 1, "Nowak", kinds[i].first);
    open();
    // Starts at 1 because row 0 is current and painted as selected.
    for (int row = 1; row < static_cast<int>(kinds.size()); ++row) {
        EXPECT_EQ(user.painted("Grid1", row), kinds[row].second) << kinds[row].first.toStdString();
    }
}

TEST_F(Employees, ThePlannedTurnoverOpensForTheYearSpunTo) {
    open();
    // The expected years come from the context's day, so the test holds in whatever year that day
    // falls.
    EXPECT_EQ(user.text("pole_rok"), QString::number(ctx.today().year()));
    user.focus("pole_rok");
    user.press("Up");
    user.click("bt_plan");
    EXPECT_EQ(user.title(), "Planowane obroty doradców - rok: " + QString::number(ctx.today().year() + 1));
    user.press("Esc");
}

TEST_F(Employees, AddsTheFirstAsOneAndNeverOverwrites) {
    open();
    EXPECT_TRUE(user.usable("bt_pin"));  // no employee yet: a PIN may be asked for, and goes nowhere
    user.click("bt_nowy");
    user.click("bt_pin");
    EXPECT_EQ(user.text("lab_nazwisko"), "nieznany");
    // A PIN is entered twice, the second time to confirm it. Both entries agree here, so it is the
    // missing employee that keeps it from being stored.
    user.enter("pole_pin", "1234");
    user.enter("pole_pin", "1234");
    EXPECT_EQ(ctx.table<Prac>().count(), 0);  // a PIN for a code that nobody has yet is not stored
    EXPECT_TRUE(user.usable("bt_nowy"));
    user.click("bt_nowy");
    // With an empty table the proposed code is 1. It is only a proposal: 7 is typed over it, and
    // the mechanic's code follows.
    EXPECT_EQ(user.text("pole_kod"), "1");
    EXPECT_EQ(user.focused(), "pole_kod");
    user.type("pole_kod", "7");
    EXPECT_EQ(user.text("pole_kod_mech"), "7");
    user.type("pole_nazwisko", "Kowal");
    EXPECT_EQ(user.text("pole_nazwa"), "KOWAL");
    user.type("pole_imie", "Jan");
    user.click("ch_dor");
    user.photograph("new");
    user.click("bt_zapisz");
    EXPECT_EQ(stored(7).rodzaj, "D");
    EXPECT_EQ(stored(7).nazwa, "KOWAL");

    // Another workstation proposed the same code: the later save is refused, and what was typed stays. Writing over
    // the employee who has the code would be an obvious fault: his data would be lost.
    user.click("bt_nowy");
    // Typing 7 over the proposed code brings about the clash that two workstations would have.
    user.type("pole_kod", "7");
    user.type("pole_nazwisko", "Nowy");
    user.click("bt_zapisz");
    EXPECT_TRUE(user.message().text.contains("już istnieje"));
    EXPECT_EQ(user.text("pole_nazwisko"), "Nowy");
    EXPECT_TRUE(user.usable("bt_zapisz"));
    EXPECT_EQ(stored(7).nazwisko, "Kowal");
    EXPECT_EQ(ctx.table<Prac>().count(), 1);
}

// Taking the mark away by a correction would be an obvious fault: it needs only the right "D", while unblocking
// asks for "A".
TEST_F(Employees, ACorrectionKeepsTheArchiveMark) {
    add_employee(3, "Stary", "A");
    open();
    EXPECT_EQ(user.cell("Grid1", 0, "Rodzaj"), "ARCHIWALNY");
    EXPECT_EQ(user.text("bt_blok"), "Odblokuj");
    user.click("bt_popraw");
    // Ticking a box would normally give a new kind, but the archived employee stays "A" while the
    // remarks and the rate are saved.
    user.click("ch_mech");
    user.type("pole_info", "wrócił?");
    user.type("pole_stawka", "q");
    user.click("bt_st");
    user.press("Esc");  // nothing chosen: a letter that is no rate code goes
    EXPECT_EQ(user.text("pole_stawka"), "");
    user.click("bt_st");
    user.click("bt_b");
    EXPECT_EQ(user.text("pole_stawka"), "B");
    user.click("bt_zapisz");
    EXPECT_EQ(stored(3).rodzaj, "A");
    EXPECT_EQ(stored(3).info, "wrócił?");
    EXPECT_EQ(stored(3).stawka, "B");

    set_rights("D");
    user.click("bt_blok");
    EXPECT_EQ(user.message().text, "Wymagane uprawnienia 'A'-administrator...");
    set_rights("DA");
    user.click("bt_blok");
    EXPECT_EQ(user.answer(true).text, "Czy rzeczywiście chcesz zdjąć status 'A'-archiwalny?");
    // Unblocking stores an empty kind, not "M"; the window reads an empty kind as a mechanic, so
    // that box is ticked.
    EXPECT_EQ(stored(3).rodzaj, "");
    EXPECT_TRUE(user.checked("ch_mech"));
}

TEST_F(Employees, SetsAndRemovesAPinWithoutShowingIt) {
    // Code 5 is the lowest, so this employee is in row 0 and is current when the window opens.
    add_employee(5, "Pinowy", "M");
    for (const auto& [code, surname, kind] :
         {std::tuple(11, "Sikora", "M"), std::tuple(12, "Mazur", "M"), std::tuple(21, "Dudek", "D")}) {
        change(add_employee(code, surname, kind), [](Prac& row) {
            std::tie(row.kod_poczt, row.miasto, row.adres) = std::tuple("61-001", "Poznań", "ul. Lipowa 4");
        });
    }
    open();
    EXPECT_EQ(user.text("pole_pin"), "niezdefiniowany");
    user.photograph("list");
    user.click("bt_pin");
    EXPECT_EQ(user.window(), "get_pin");
    const auto& entry = user.find<QLineEdit>("pole_pin");
    EXPECT_EQ(entry.style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, &entry), '*');
    user.photograph();
    user.enter("pole_pin", "4321");
    EXPECT_EQ(user.text("lab_potw"), "Potwierdź podany PIN");
    // The confirmation differs by one digit, so neither entry is kept and the stored PIN stays 0.
    user.enter("pole_pin", "4322");
    EXPECT_EQ(user.message().text, "Podane kody PIN okazały się niezgodne, nie zostały zapamiętane...");
    EXPECT_EQ(stored(5).pin, 0);

    user.click("bt_pin");
    // 0 is what the row holds before a PIN is set, so it is refused as one. The window stays open
    // and takes the next two entries.
    user.enter("pole_pin", "0");
    EXPECT_TRUE(user.message().text.startsWith("Podałeś błędny kod PIN..."));
    user.enter("pole_pin", "4321");
    user.enter("pole_pin", "4321");
    EXPECT_EQ(stored(5).pin, 4321);
    EXPECT_EQ(user.text("pole_pin"), "jest");
    EXPECT_EQ(user.cell("Grid1", 0, "PIN").trimmed(), "jest,");

    // The right "A" does not include this one: removing a PIN asks for "D", whereas lifting the
    // archive mark asks for "A".
    set_rights("A");
    user.click("bt_pin_del");
    EXPECT_EQ(user.message().text, "Usunąc pin mechanika może jedynie 'D'-dyspozytor");
    set_rights("D");
    user.click("bt_pin_del");
    // A removed PIN is stored as -1, which differs from the 0 of an employee who never had one.
    EXPECT_EQ(stored(5).pin, -1);
    EXPECT_TRUE(user.usable("bt_pin"));
}

// The whole road of a card: printed, read by a scanner, and typed by it into the terminal. Each card's bars are a
// picture in doks that its sheet shows while it prints; none is left afterwards.
TEST_F(Employees, APrintedCardWorksTheTerminal) {
    add_employee(12, "Mazur", "M");
    add_employee(2, "Doradca", "D");
    add<Zlecenia>([](Zlecenia& row) {
        row.pozycja = 123;
        row.zlecenie = 4567;
        row.status = "N";
    });
    const Path doks = ctx.data_folder / "doks";
    const auto pictures = [&] {
        QStringList names;
        for (const Path& file : doks.files("tmp_*.jpg")) names << file.name();
        return names;
    };
    std::vector<QStringList> while_printed;
    // The pictures exist only while a sheet prints, so their names must be noted from inside the
    // printing, one list for each sheet.
    prints.on_print = [&](const Print&) { while_printed.push_back(pictures()); };
    open();
    user.click("bt_karty");
    ASSERT_EQ(prints.all().size(), 3u);
    EXPECT_EQ(prints.all()[0].destination, report::Destination::Ask);
    const QStringList codes = scanned(prints.all()[0]);
    const QStringList workers = scanned(prints.all()[1]);
    const QStringList operations = scanned(prints.all()[2]);
    EXPECT_EQ(codes.size(), 15);
    // Only the mechanic gets a bar here: code 12 padded to seven digits, 0000012, and the check
    // digit 3. The adviser has none.
    EXPECT_EQ(workers, QStringList{"00000123"});
    EXPECT_EQ(operations.size(), 11);
    EXPECT_TRUE(operations.contains("91000996"));
    for (size_t sheet = 0; sheet < 3; ++sheet) {
        QStringList shown;
        for (const QString& code : scanned(prints.all()[sheet])) shown << "tmp_" + code + ".jpg";
        // Barcodes come in the sheet's order, so they are sorted to compare with the folder's
        // list.
        shown.sort();
        EXPECT_EQ(while_printed.at(sheet), shown);
    }
    EXPECT_EQ(pictures(), QStringList());

    ctx.clock.set(DateTime(test_moment.date(), 7, 0));
    user.start([this] { screens::vuk_c(ctx, "C"); });
    user.wait(300ms);
    // Types a code and Enter as the reader would, then waits so that the terminal has dealt with
    // it before the next one.
    const auto scan = [&](const QString& code) {
        user.keys(code + "\n");
        user.wait(600ms);
    };
    // Finds a barcode by its first seven digits, whatever the last one is. The body must be on the
    // sheet, since indexOf gives -1 when nothing matches.
    const auto card = [](const QStringList& cards, const QString& body) {
        return cards[cards.indexOf(QRegularExpression("^" + body + ".$"))];
    };
    const QString day_code = card(codes, "9999000");
    // The worker's card goes first each time. With the day's code it opens the record of 999000;
    // with an order and an operation it opens that job, both at 07:00.
    scan(workers[0]);
    scan(day_code);
    scan(workers[0]);
    scan("10045675");  // the order's own barcode
    scan(card(operations, "9100003"));
    ctx.clock.set(DateTime(test_moment.date(), 9, 15));
    // Scanning the worker and the same order again closes the job at 09:15, with no operation's
    // code this time.
    scan(workers[0]);
    scan("10045675");
    // One second before 23:59, the waits carry the clock past it: the terminal then closes the
    // day's record, still open, and ends the program.
    ctx.clock.set(DateTime(test_moment.date(), 23, 58, 59));
    user.wait(3s);
    user.wait(3s);
    EXPECT_TRUE(ui::program_has_ended());

    const auto rows = ctx.table<ListaZl>().order_by(ListaZl::by::lista_z3).all();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ((std::tuple(rows[0].zlecenie, rows[0].start, rows[0].stop)), std::tuple(999000, "07:00:00", "23:59:00"));
    EXPECT_EQ((std::tuple(rows[1].zlecenie, rows[1].czynnosc, rows[1].stop)), std::tuple(4567, 3, "09:15:00"));
    // From 07:00 to 23:59 is 16 hours 59 minutes, or 16.98 h; from 07:00 to 09:15 is 2.25 h.
    EXPECT_EQ(worktime::record_comment(rows[0]), "= 16.98 h");
    EXPECT_EQ(worktime::record_comment(rows[1]), "= 2.25 h");
}

}  // namespace vuk::test
