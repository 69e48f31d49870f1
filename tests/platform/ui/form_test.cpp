/*
 * Drives real forms the way a user does and compares the screen with the variables behind it.
 * Driver::start runs code that opens a window and hands control back while the window is still
 * open; the test then types, clicks and reads, and a result set after run() stays empty until the
 * form closes. One sample form with many kinds of control serves the FormKit tests, and the others
 * build small forms for a single behaviour such as keyboard order, number formats or fitting to
 * the screen. The last tests check that cut texts are found and that the kit makes room for them.
 */
#include <QScreen>
#include <QScrollBar>

#include "kit/ui/driver.h"
#include "platform/db/database.h"
#include "platform/ui/kit.h"
#include "schema/vuk/main.h"

namespace vuk::test {

namespace {

/// A form with one of everything.
class Sampler : public ui::Form {
public:
    // The controls bind to members declared further down. That works because members are
    // initialised before a constructor's body runs, and the base class is given just a name and a
    // title.
    Sampler() : Form("kit_sampler", "Kartoteka pojazdu") {
        list.column("Marka", &Main::marka);
        list.column("Num.rej.", &Main::nr_rej_pl);
        list.column("Rabat", &Main::rabat_t);
        layout(Column{
            Row{Group{"Pojazd", vehicle()}, Group{"Usługa", service()}},
            pages("pg", {{"page_list", "&Lista", list},
                         {"page_notes", "Uwagi", memo("notes", card, &Main::info_1), [this] { ++page_shown; }}}),
            Buttons{button("bt_edit", "&Popraw", [this] { set_mode(ui::Mode::Correct); }).in_browse(), Stretch(),
                    button("bt_save", "&Zapisz", [this] { save(); }).primary(), cancel_button()},
        });
    }

    // The first argument of a control is the name by which the tests find it. The owner's
    // description is worked out from the stored code, so code 0 shows an empty text and code 7 a
    // name.
    Item vehicle() {
        return Fields{
            {"Num.rej.", field("rej", card, &Main::nr_rej_pl).upper(), "Data", field("date", card, &Main::dat_rej_pl)},
            {"Num.VIN", field("vin", card, &Main::nr_nadwoz).on_leave([this] { check_vin(); }), "Godzina",
             field("hour", hour).time()},
            {"Właściciel", field("owner", card, &Main::wlasciciel)
                               .picker("bt_owner", [this] { pick_owner(); })
                               .description("owner_name", [this] { return card.wlasciciel ? "Jan Żółw" : ""; })},
            {"Marka", field("make", card, &Main::marka).in_edit(), "Numer",
             field("number", card, &Main::pozycja).locked()},
            {"Rodzaj", choice("kind", card, &Main::rodzaj).options({{"O", "osobowy"}, {"C", "ciężarowy"}}), "",
             check("consent", "zgoda", card, &Main::zgoda).three_state()},
        };
    }

    // Value has no variable of its own: it is hours times 150, and it stays hidden while hours is
    // 0. The setter caps what is typed at 8, so 9 is stored as 8 and gives 1200.00.
    Item service() {
        return Fields{
            {"Ilość",
             field("hours", hours, [this](Decimal typed) { hours = std::min(typed, Decimal(8)); }).unit("rbg")},
            {"Wartość",
             field("value", [this] { return hours * 150; }).unit("zł").visible_when([this] { return hours > 0; })},
            {"Typ", radios("type", type).options({{1, "usługa"}, {2, "materiał"}})},
        };
    }

    // An empty number passes, so the field can be left unfilled; otherwise it is the length of 17
    // that counts. Throwing from the leave handler keeps the keyboard in the field.
    void check_vin() const {
        if (!card.nr_nadwoz.isEmpty() && card.nr_nadwoz.size() != 17) throw Refusal("Zły VIN");
    }
    // A cancelled prompt gives no value and leaves the owner as it was. Text that is no number
    // becomes 0, the code for which no name is shown.
    void pick_owner() {
        if (const auto code = ui::prompt("Kod klienta", "Wybór")) card.wlasciciel = code->toInt();
    }
    // The missing number is refused before the question is asked, and at("rej") names the field to
    // go back to. Answering no leaves the form open.
    void save() {
        if (card.nr_rej_pl.isEmpty()) throw Refusal("Brak numeru", "Nic z tego...", 4s).at("rej");
        if (ui::ask("Zapisać?")) accept();
    }

    Main card;
    QString hour;
    Decimal hours;
    int type = 1;
    int page_shown = 0;
    ui::Grid<Main> list{"list"};
};

struct FormKit : testing::Test {
    void SetUp() override {
        // The form is open when a test body starts. The assignment to result happens when run()
        // returns, so an empty result means that the form is still open.
        user.start([this] { result = form.emplace().run(); });
    }

    std::optional<Sampler> form;
    std::optional<bool> result;
    // Declared last and so destroyed first, before the form and the result that the code it
    // started refers to.
    Driver user;
};

}  // namespace

TEST_F(FormKit, EnterWalksTheFieldsAndTypingReachesTheRow) {
    // The line ends step through rej, date, vin, hour and owner: the vin is passed empty, 930
    // becomes 09:30, and the last one lands on kind.
    user.keys("wż 123\n20260314\n\n930\n7\n");
    EXPECT_EQ(form->card.nr_rej_pl, "WŻ 123");
    EXPECT_EQ(form->card.dat_rej_pl, Date(2026, 3, 14));
    EXPECT_EQ(user.text("hour"), "09:30");
    EXPECT_EQ(user.text("owner_name"), "Jan Żółw");
    EXPECT_EQ(user.focused(), "kind");

    user.choose("kind", "ciężarowy");
    user.choose("type", "materiał");
    user.type("hours", "1,5");
    form->list.set_rows({form->card});
    user.photograph();

    user.press("Alt+Z");
    EXPECT_EQ(user.answer(true).text, "Zapisać?");
    EXPECT_EQ(result, true);
    EXPECT_EQ(form->card.rodzaj, "C");
    EXPECT_EQ(form->type, 2);
}

// A test finds a control's name in the list of the front window's controls, without the form's source.
TEST_F(FormKit, TheControlsAreListedByNameKindAndText) {
    user.type("rej", "wgr 3084");
    // An entry is the name, the class and the quoted text, then the access key or a state such as
    // hidden, parted by two blanks.
    const QStringList controls = user.controls();
    EXPECT_TRUE(controls.contains(R"(rej  QLineEdit  "WGR 3084")")) << controls.join('\n').toStdString();
    EXPECT_TRUE(controls.contains(R"(bt_save  QPushButton  "Zapisz"  Alt+Z)")) << controls.join('\n').toStdString();
    EXPECT_TRUE(controls.contains(R"(page_list  QWidget  "Lista"  Alt+L)")) << controls.join('\n').toStdString();
    EXPECT_TRUE(controls.contains(R"(bt_owner  QPushButton  "?")")) << controls.join('\n').toStdString();
    // The patterns must match a whole entry. The order is that of the screen, so the field comes
    // before the save button at the bottom.
    EXPECT_LT(controls.indexOf(QRegularExpression("rej .*")), controls.indexOf(QRegularExpression("bt_save .*")));
    EXPECT_EQ(controls.filter(QRegularExpression("^rej ")).size(), 1);
    EXPECT_TRUE(controls.filter(QRegularExpression("^Scroll")).isEmpty());
    EXPECT_TRUE(controls.contains(R"(value  QLineEdit  ""  hidden)")) << "a field that is not shown";
    EXPECT_TRUE(controls.contains(R"(notes  QPlainTextEdit  "")")) << "a field on a page at the back is shown there";
    EXPECT_TRUE(controls.contains(R"(make  QLineEdit  ""  read-only)")) << "a field of the entry mode, while browsing";
    user.click("page_notes");
    user.type("notes", "Pierwsza linia\nDruga linia");
    EXPECT_TRUE(user.controls().contains(R"(notes  QPlainTextEdit  "Pierwsza linia…")")) << "one line a control";
    form->findChild<QWidget*>("consent")->setEnabled(false);
    EXPECT_TRUE(user.controls().contains(R"(consent  QCheckBox  "zgoda"  disabled)"));
}

// A picture of a list that has more rows than its view says so with a red edge, and one that shows them all does not.
TEST_F(FormKit, APictureOfAListCutShortIsMarked) {
    const auto red_under_the_list = [this](const QString& variant) {
        user.photograph(variant);
        const QImage picture(
            (source_folder() / QString("build/gallery/forms/kit_sampler-%1.png").arg(variant)).native());
        // Moves the list's rectangle into the form's coordinates, which serve as the picture's
        // too. The pixel tested lies just inside the lower left corner, where the red edge would
        // be.
        const QRect list(form->list.mapTo(&*form, QPoint(0, 0)), form->list.size());
        return picture.pixelColor(list.left() + 1, list.bottom() - 1) == QColor(220, 0, 0);
    };
    user.click("page_list");
    form->list.set_rows({form->card});
    EXPECT_FALSE(red_under_the_list("whole"));
    form->list.set_rows(std::vector<Main>(300, form->card));
    EXPECT_TRUE(red_under_the_list("cut"));
}

TEST_F(FormKit, ASetterCascadesWithoutDisturbingTheTyping) {
    EXPECT_FALSE(user.visible("value"));
    user.type("hours", "1,");
    // The comma is shown as a point at once, but the text is not yet rounded out to 1.00, or the 5
    // typed next would land in the wrong place. With it, 1.5 times 150 gives 225.00.
    EXPECT_EQ(user.text("hours"), "1.");
    user.keys("5");
    EXPECT_EQ(user.text("value"), "225.00");
    user.type("hours", "9");
    EXPECT_EQ(user.text("hours"), "8.00");
}

TEST_F(FormKit, ARefusalKeepsTheFormAndGoesToItsField) {
    user.click("bt_save");
    EXPECT_EQ(user.message(), (Message{"Brak numeru", "Nic z tego...", 4s}));
    EXPECT_EQ(user.focused(), "rej");

    user.fill("vin", "123");
    EXPECT_EQ(user.message().text, "Zły VIN");
    EXPECT_EQ(user.focused(), "vin");
    user.focus("hours");
    EXPECT_EQ(user.message().text, "Zły VIN");
    EXPECT_EQ(user.focused(), "vin");

    // Cancelling must work with a wrong number still in the field, or the user could not get out.
    user.click("bt_cancel");
    EXPECT_EQ(result, false);
}

TEST_F(FormKit, NoKeyPassesByAFieldsCheck) {
    // F2 accepts directly, without passing through save(), so the vin check has to run before the
    // shortcut's own action.
    form->shortcut(Qt::Key_F2, [this] { form->accept(); });
    user.type("rej", "WX 1");
    for (const QString key : {"Alt+Z", "F2"}) {
        // Typed anew for both keys. A single message proves that the refusal came first and that
        // the question whether to save did not follow.
        user.type("vin", "123");
        user.press(key);
        EXPECT_THAT(user.messages(), testing::ElementsAre("Zły VIN")) << key;
        ASSERT_EQ(user.window(), "kit_sampler") << key;
    }
}

TEST_F(FormKit, AWrongDateIsNeitherStoredNorLost) {
    user.type("rej", "WX 1");
    user.type("date", "2026.02.30");
    user.click("bt_save");
    EXPECT_THAT(user.message().text, HasText("nie jest poprawną datą"));
    // 30 February stays on the screen for the user to mend, while the row keeps its empty date.
    EXPECT_EQ(user.text("date"), "2026.02.30");
    EXPECT_EQ(user.focused(), "date");
    EXPECT_TRUE(form->card.dat_rej_pl.empty());
}

TEST_F(FormKit, APickerOpensOverTheFormAndEscLeavesEach) {
    user.focus("owner");
    user.press("F4");
    user.enter("answer", "42");
    EXPECT_EQ(user.text("owner"), "42");

    user.click("bt_owner");
    // The first Esc closes the prompt and changes nothing, the second closes the form. An empty
    // window name means that no window is left.
    user.press("Esc");
    EXPECT_EQ(user.text("owner"), "42");
    user.press("Esc");
    EXPECT_EQ(user.window(), "");
}

TEST_F(FormKit, ModesLocksPagesAndThreeStates) {
    EXPECT_FALSE(user.usable("make"));
    user.click("bt_edit");
    // The edit button switches the mode: make opens for typing, and the button itself, meant for
    // browsing, is switched off.
    EXPECT_TRUE(user.usable("make"));
    EXPECT_FALSE(user.usable("bt_edit"));

    user.start([this] { form->unlock("number"); });
    // Unlocking holds for one entry: Enter stores 15 and the field is locked again.
    user.keys("15\n");
    EXPECT_EQ(form->card.pozycja, 15);
    EXPECT_FALSE(user.usable("number"));

    // Typing into a field on a page at the back brings that page forward, which calls its handler
    // once. Of the 55 letters 50 are kept.
    user.type("notes", QString(55, u'x'));
    EXPECT_EQ(form->page_shown, 1);
    EXPECT_EQ(form->card.info_1.size(), 50);

    // The clicks go round the three states from empty through T and N back to empty.
    for (const QString expected : {"T", "N", ""}) {
        user.click("consent");
        EXPECT_EQ(form->card.zgoda, expected);
    }
}

/// A part of a form, as forms share them, on a page that the user may have left.
class DatePane : public ui::Panel {
public:
    DatePane() : Panel("date_pane") { layout(Fields{{"Termin", field("due", due)}}); }
    Date due;
};

class PagedForm : public ui::Form {
public:
    // The pane is a panel of its own, set on the second page; its checks must still count when
    // this form is accepted.
    PagedForm() : Form("kit_paged", "Strony") {
        layout(Column{
            pages("pg", {{"page_first", "Pierwsza", label("hello", "Dzień dobry")}, {"page_due", "Termin", pane}}),
            Buttons{button("bt_save", "&Zapisz", [this] { accept(); }).primary(), cancel_button()},
        });
    }
    DatePane pane;
};

TEST(PagedForm, ADateLeftBadOnABackPageStopsTheSave) {
    Driver user;
    std::optional<PagedForm> form;
    std::optional<bool> saved;
    user.start([&] { saved = form.emplace().run(); });
    // Month 13 is no date. Showing the first page then leaves the bad text behind, out of sight.
    user.type("due", "2026.13.40");
    user.start([&] { form->show_page("page_first"); });
    user.click("bt_save");
    EXPECT_FALSE(user.message().text.isEmpty());
    EXPECT_FALSE(saved.has_value());
    EXPECT_TRUE(form->page_is_shown("page_due"));
    user.type("due", "2026.12.24");
    user.click("bt_save");
    EXPECT_EQ(saved, true);
    EXPECT_EQ(form->pane.due, Date(2026, 12, 24));
}

TEST_F(FormKit, ACellThatRefusesWhatWasTypedStopsAnAccessKey) {
    form->list.column_named("Rabat").editable();
    form->list.set_rows({form->card});
    user.type("rej", "WZ 1");
    user.click_row("list", 0, "Rabat");
    // "5x" is no number, and the cell still holds it when the access key is pressed; the cell has
    // to be settled before the button acts.
    user.keys("5x");
    user.press("Alt+Z");
    EXPECT_EQ(user.messages().size(), 1);  // the cell's complaint, and no question whether to save
    EXPECT_EQ(user.window(), "kit_sampler");
    EXPECT_FALSE(result.has_value());
}

TEST_F(FormKit, TimersAndQuestionsThatTimeOut) {
    int ticks = 0;
    form->every(15s, [&] { ++ticks; });
    std::optional<bool> answer;
    user.start([&] { answer = ui::ask("Dalej?", "", ui::Default::Yes, 20s); });
    // The ticks come at 15 and 30 seconds, also while the question is open. The question closes at
    // 20 seconds and then counts as no, although Yes is its default button.
    user.wait(31s);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(answer, false);

    // While the program is busy only a timer that closes its own window fires, as a self-closing notice's does.
    int closed = 0;
    const ui::WaitNotice busy("C Z E K A J . . .");
    form->timer([&] { ++closed; }).even_while_busy().once(4s);
    // The 15-second timer would be due again at 45, and 31 and 16 make 47, but it is held back
    // while the notice is there. The other one is set for once and fires at 4 seconds.
    user.wait(16s);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(closed, 1);
}

TEST_F(FormKit, AFailureReachesTheHandlerAndInATransactionOnlyASelfClosingNoticeOpens) {
    std::optional<Fault> fault;
    ui::set_failure_handler([&](const Failure& failure) { fault = failure.fault; });
    // A notice that waits for the user would hold the transaction open, so it is refused as an
    // internal fault; one that closes itself after 4 seconds is let through below.
    user.start([] { db::Database().write([](db::Tx&) { ui::say("za wcześnie"); }); });
    EXPECT_EQ(fault, Fault::Internal);
    fault.reset();
    user.start([] { db::Database().write([](db::Tx&) { ui::say("Brak tabeli: X", "Pominięta...", 4s); }); });
    EXPECT_EQ(user.message(), (Message{"Brak tabeli: X", "Pominięta...", 4s}));
    EXPECT_FALSE(fault);
}

TEST(FormFocus, TabReachesAButtonThatHoldsALayout) {
    struct Tiles : ui::Form {
        Tiles() : Form("kit_tiles", "Kafelki") {
            ui::Button& tile = button("bt_tile", "Serwis\n\n", [] {});
            // The layout takes the button as its parent, which makes Qt delete it and the label in
            // it along with the button.
            auto* inside = new QVBoxLayout(tile.widget());
            inside->addWidget(new QLabel("system obsługi"));
            layout(Column{field("name", name), tile, Buttons{cancel_button()}});
        }
        QString name;
    };
    Driver user;
    user.start([] { Tiles().run(); });
    user.focus("name");
    user.press("Tab");
    // The label inside the button is no stop of its own: Tab goes from the name to the button and
    // on to cancel.
    EXPECT_EQ(user.focused(), "bt_tile");
    user.press("Tab");
    EXPECT_EQ(user.focused(), "bt_cancel");
    user.press("Esc");
}

TEST(FormFocus, TypingIntoTheFirstFieldReplacesWhatItHolds) {
    struct Odometer : ui::Form {
        Odometer() : Form("kit_odometer", "Przebieg") {
            layout(Column{field("km", km).unit("km"), field("note", note), Buttons{cancel_button()}});
        }
        int km = 0;
        QString note = "bez uwag";
    };
    Driver user;
    std::optional<Odometer> form;
    user.start([&] { form.emplace().run(); });
    EXPECT_EQ(user.focused(), "km");
    // The first key must replace the 0 that the form opens with; put in front of a 0 that stayed,
    // 85700 would read as 857000. The tab leaves the field.
    user.keys("85700\t");
    EXPECT_EQ(form->km, 85700) << "the 0 shown at the start is not kept beside the number typed";
    user.press("Esc");
}

TEST(FormFocus, TabAndEnterPassByAFieldSkippedByTabWhichAClickStillReaches) {
    struct Advance : ui::Form {
        Advance() : Form("kit_advance", "Zaliczka") {
            // The date lies between two fields that Tab and Enter visit, so a walk in either
            // direction shows whether it is passed by.
            layout(Column{field("amount", amount), field("date", date).skipped_by_tab(), field("note", note),
                          Buttons{cancel_button()}});
        }
        int amount = 0;
        Date date;
        QString note;
    };
    Driver user;
    std::optional<Advance> form;
    user.start([&] { form.emplace().run(); });
    EXPECT_EQ(user.focused(), "amount");
    user.press("Tab");
    EXPECT_EQ(user.focused(), "note");
    user.press("Shift+Tab");
    EXPECT_EQ(user.focused(), "amount");
    user.keys("\n");
    EXPECT_EQ(user.focused(), "note");
    user.fill("date", "20260314");
    EXPECT_EQ(form->date, Date(2026, 3, 14));
    user.press("Esc");
}

TEST(FormFocus, ARefusalAtAGroupOfOptionsPutsTheKeyboardOnItsFirstOption) {
    struct Rating : ui::Form {
        Rating() : Form("kit_rating", "Ocena") {
            layout(Column{
                radios("rating", rating).options({{1, "źle"}, {5, "dobrze"}}),
                Buttons{button("bt_ok", "&OK", [] { throw Refusal("Podaj ocenę").at("rating"); }), cancel_button()}});
        }
        // 0 is the value of neither option, so neither is chosen at the start.
        int rating = 0;
    };
    Driver user;
    std::optional<Rating> form;
    user.start([&] { form.emplace().run(); });
    user.press("Alt+O");
    EXPECT_EQ(user.message().text, "Podaj ocenę");
    EXPECT_TRUE(qobject_cast<QRadioButton*>(QApplication::focusWidget())) << "not on the group's frame";
    user.press("Esc");
}

// A small button stands lower than the taller ones of its row, and is still listed where it stands; a field whose
// label has an access key is listed with it.
TEST(FormControls, ASmallButtonIsListedInItsPlaceAndAFieldWithItsLabelsKey) {
    struct Bar : ui::Form {
        Bar() : Form("kit_bar", "Przyciski") {
            layout(Column{Fields{{"&Szukaj", field("pole_szukaj", sought)}},
                          Buttons{button("bt_first", "&Pierwszy", [] {}), button("bt_help", "?", [] {}).small(),
                                  button("bt_last", "&Ostatni", [] {}), button("bt_amp", "B&&R s&erwis", [] {}),
                                  button("bt_amp_only", "B&&R", [] {})}});
        }
        QString sought;
    };
    Driver user;
    std::optional<Bar> form;
    user.start([&] { form.emplace().run(); });
    const QStringList controls = user.controls();
    // Cutting from the first double blank on leaves the bare names, so this compares the order
    // alone.
    EXPECT_EQ(QStringList(controls).replaceInStrings(QRegularExpression("  .*"), ""),
              (QStringList{"pole_szukaj", "bt_first", "bt_help", "bt_last", "bt_amp", "bt_amp_only"}));
    EXPECT_EQ(controls.first(), R"(pole_szukaj  QLineEdit  ""  Alt+S)");
    EXPECT_EQ(controls.at(4), R"(bt_amp  QPushButton  "B&R serwis"  Alt+E)") << "a doubled ampersand is no key";
    EXPECT_EQ(controls.at(5), R"(bt_amp_only  QPushButton  "B&R")");
    user.type("pole_szukaj", QString(70, u'x'));
    EXPECT_EQ(user.controls().first(), "pole_szukaj  QLineEdit  \"" + QString(60, u'x') + "…\"  Alt+S")
        << "a long text is cut";
    user.press("Esc");
}

TEST(FormAmounts, AnAmountThatCannotBeTypedGroupsItsThousandsWhileOneTypedKeepsItsDigits) {
    struct Payment : ui::Form {
        Payment() : Form("kit_payment", "Wpłata") {
            // Most of the fields show one shared amount and differ in whether they can be typed
            // into: one that can shows plain digits, the others group thousands unless told not
            // to. The count is a whole number and stays plain.
            layout(Column{field("typed", amount), field("fixed", amount).read_only(),
                          field("plain", amount).read_only().ungrouped(), field("total", [this] { return amount * 2; }),
                          field("count", [] { return 12345; }), field("repair", amount).locked(),
                          Buttons{cancel_button()}});
        }
        Decimal amount;
    };
    Driver user;
    std::optional<Payment> form;
    user.start([&] { form.emplace().run(); });
    user.type("typed", "1234567,5");
    // While it is typed, the text is left alone save for the comma; Tab then rounds it out to two
    // places and renews the other fields.
    EXPECT_EQ(user.text("typed"), "1234567.5");
    user.press("Tab");
    EXPECT_EQ(form->amount.text(2), "1234567.50");
    EXPECT_EQ(user.text("plain"), "1234567.50") << "a screen may want the plain digits";
    EXPECT_EQ(user.text("typed") + "|" + user.text("fixed") + "|" + user.text("total") + "|" + user.text("count") +
                  "|" + user.text("repair"),
              "1234567.50|1 234 567.50|2 469 135.00|12345|1 234 567.50")
        << "whole numbers such as codes and counts stay plain";

    // Group blanks would be in the way of typing, so an unlocked field drops them; after Enter it
    // is locked again and shows 2 500.00, beside the plain 2500.00 of the field that stays open.
    user.start([&] { form->unlock("repair"); });
    EXPECT_EQ(user.text("repair"), "1234567.50") << "unlocked, it is typed into";
    user.keys("2500\n");
    EXPECT_EQ(form->amount.text(2), "2500.00");
    EXPECT_EQ(user.text("repair") + "|" + user.text("typed"), "2 500.00|2500.00");
    user.press("Esc");
}

TEST(FormNumbers, ARangeRefusesWhatLiesOutsideAndAFormMayLightItsFocusedField) {
    struct Rates : ui::Form {
        Rates() : Form("kit_rates", "Stawki") {
            layout(Column{field("rate", rate).width(7, 2).range(0, 9999.99_d), field("hint", note).skipped_by_tab(),
                          field("days", days).range(1, 99), memo("note", note), field("plain", note),
                          choice("kind", kind).options({{"O", "osobowy"}, {"C", "ciężarowy"}}),
                          Buttons{cancel_button()}});
            highlight_focus();
        }
        Decimal rate = 10;
        int days = 5;
        QString note;
        QString kind = "O";
    };
    Driver user;
    std::optional<Rates> form;
    user.start([&] { form.emplace().run(); });
    const auto base = [&](const QString& name) { return user.find<QWidget>(name).palette().color(QPalette::Base); };

    user.type("rate", "-85,5");
    EXPECT_EQ(user.text("rate"), "85.5") << "no minus sign in a field that starts at 0";
    EXPECT_EQ(base("rate"), QColor(255, 255, 0));
    user.press("Tab");
    EXPECT_EQ(form->rate.text(2), "85.50");
    EXPECT_EQ(base("rate"), QColor(255, 255, 255));
    EXPECT_EQ(std::tuple(user.focused(), base("days")), std::tuple("days", QColor(255, 255, 0)))
        << "Tab passes by a field that it skips";

    user.type("days", "0");
    user.press("Tab");
    // A value outside the range is not stored: days keeps its 5 and the keyboard stays. 99 is then
    // taken, so the upper bound belongs to the range.
    EXPECT_EQ(user.message().text, "\"0\" nie mieści się w zakresie od 1 do 99.");
    EXPECT_EQ(std::tuple(form->days, user.focused()), std::tuple(5, "days"));
    user.type("days", "99");
    user.press("Tab");
    EXPECT_EQ(form->days, 99);
    EXPECT_EQ(std::tuple(base("note"), base("days")), std::tuple(QColor(255, 255, 0), QColor(255, 255, 255)));
    // A drop-down list as well, drawn flat so that its colour is exactly that.
    const auto list_face = [&] {
        QWidget& list = user.find<QWidget>("kind");
        // Reads a painted pixel, since the palette does not tell how the style draws a drop-down
        // list. It lies near the left edge at half height.
        return list.grab().toImage().pixelColor(3, list.height() / 2);
    };
    EXPECT_EQ(list_face(), QColor(255, 255, 255));
    user.focus("kind");
    EXPECT_EQ(list_face(), QColor(255, 255, 0));
    user.focus("rate");
    EXPECT_EQ(list_face(), QColor(255, 255, 255));
    user.press("Esc");
}

TEST(FormNumbers, ASpinnersBoundsLeaveTheNumberItIsGiven) {
    struct Lengths : ui::Form {
        Lengths() : Form("kit_lengths", "Długości") {
            // A Qt spin box starts at 0, so a minimum of 14 moves it to 14; if that were written
            // back, the 17 in length would be lost.
            layout(Column{spinner("length", length).range(14, 20), Buttons{cancel_button()}});
        }
        int length = 17;
    };
    Driver user;
    std::optional<Lengths> form;
    user.start([&] { form.emplace().run(); });
    EXPECT_EQ(std::tuple(form->length, user.text("length")), std::tuple(17, "17"));
    user.press("Esc");
}

TEST(FormWindow, OneWithoutACloseBoxIsStillLeftByEsc) {
    Driver user;
    ui::Form form("kit_bez_x", "Bez zamykania");
    form.layout(ui::Column{form.cancel_button()});
    form.without_close_box();
    user.start([&] { form.run(); });
    EXPECT_EQ(user.window(), "kit_bez_x");
    EXPECT_FALSE(form.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    // Qt gives a window its usual buttons unless CustomizeWindowHint is set; the title bar then
    // has to be asked for by name.
    EXPECT_TRUE(form.windowFlags().testFlags(Qt::CustomizeWindowHint | Qt::WindowTitleHint));
    user.press("Esc");
    EXPECT_EQ(user.window(), "");
}

TEST(ModelessForm, IsFoundWhileOpenAndDeletedAfterClosing) {
    Driver user;
    user.start([] { ui::show_modeless(std::make_unique<Sampler>()); });
    // Showing hands over ownership, so the test keeps a QPointer, which turns null when the form
    // is deleted.
    const QPointer<Sampler> form = ui::find_window<Sampler>();
    ASSERT_TRUE(form);
    user.click("bt_cancel");
    EXPECT_FALSE(form);
}

TEST(FormFrame, AFormCanGoWithoutItsCloseBoxAndStayOnTop) {
    Driver user;
    user.start([] {
        auto plain = std::make_unique<Sampler>();
        plain->setObjectName("plain");
        ui::show_modeless(std::move(plain));
        auto bare = std::make_unique<Sampler>();
        bare->without_close_box();
        bare->stay_on_top();
        ui::show_modeless(std::move(bare));
    });
    const auto windows = ui::modeless_windows();
    ASSERT_EQ(windows.size(), 2u);
    EXPECT_TRUE(windows[0]->windowFlags().testFlag(Qt::WindowCloseButtonHint) ||
                !windows[0]->windowFlags().testFlag(Qt::CustomizeWindowHint));
    EXPECT_FALSE(windows[0]->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    const Qt::WindowFlags bare = windows[1]->windowFlags();
    EXPECT_TRUE(bare.testFlag(Qt::CustomizeWindowHint) && bare.testFlag(Qt::WindowTitleHint));
    EXPECT_FALSE(bare.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(bare.testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(windows[1]->isVisible());
    // What it opens beside itself would otherwise open beneath it.
    ui::run_action(windows[1], [] { ui::show_modeless(std::make_unique<Sampler>()); });
    ASSERT_EQ(ui::modeless_windows().size(), 3u);
    EXPECT_TRUE(ui::modeless_windows()[2]->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // Closed first, so that Esc goes to the window on top.
    ui::modeless_windows()[2]->close();
    // Esc still ends it; the kit deletes a closed window once its code has run, so it is watched through a QPointer.
    const QPointer<ui::Form> on_top = windows[1];
    user.press("Esc");
    EXPECT_TRUE(on_top.isNull() || on_top->is_closed());
    for (ui::Form* form : ui::modeless_windows()) form->close();
}

TEST(FormColours, AButtonGivenExactColoursIsPaintedInThem) {
    // Three buttons get the same salmon and differ in exactness and in being enabled, so a
    // difference in the painted face comes from those.
    class Swatches : public ui::Form {
    public:
        Swatches() : Form("swatches", "Kolory") {
            const auto salmon = [] { return QColor(250, 128, 114); };
            layout(Column{Buttons{button("exact", "", [] {}).small().background(salmon).exact_colours(),
                                  button("usual", "", [] {}).small().background(salmon),
                                  button("off", "", [] {}).small().background(salmon).exact_colours().enabled_when([] {
                                      return false;
                                  })}});
        }
    };
    Driver user;
    user.start([] { ui::show_modeless(std::make_unique<Swatches>()); });
    EXPECT_EQ(user.face("exact"), QColor(250, 128, 114));
    EXPECT_NE(user.face("usual"), QColor(250, 128, 114));  // the style lightens it
    // A disabled one keeps its colour, as a screen that locks a coloured button shows it; its caption is greyed.
    EXPECT_EQ(user.face("off"), QColor(250, 128, 114));
    user.press("Esc");
}

TEST(FormFrame, AWindowWithoutACloseBoxStaysModalAndOthersKeepTheirs) {
    Driver user;
    std::optional<Sampler> form;
    user.start([&] {
        form.emplace().without_close_box();
        form->run();
    });
    EXPECT_FALSE(form->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(form->isModal());
    user.click("bt_cancel");
    // Building the form anew destroys the closed one. The flag was set on that object, so the new
    // one has its close box.
    user.start([&] { form.emplace().run(); });
    EXPECT_TRUE(form->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    user.click("bt_cancel");
}

TEST(FormWindow, OneTallerThanTheScreenOpensWhollyInsideItWithEveryControlWithinReach) {
    Driver user;
    ui::Form form("kit_wysoki", "Wysoki");
    ui::Grid<Main> rows{"rows"};
    rows.column("Marka", &Main::marka);
    // Forty rows are meant to exceed the height of the screen, and the button comes below them,
    // out of sight at first.
    rows.min_rows(40);
    form.layout(ui::Column{rows, ui::Buttons{form.button("bt_ok", "&Dalej", [&] { form.accept(); })}});
    user.start([&] { form.run(); });
    const QRect area = form.screen()->availableGeometry();
    EXPECT_TRUE(area.contains(form.frameGeometry()));
    auto& bottom = user.find<QWidget>("bt_ok");
    EXPECT_TRUE(bottom.visibleRegion().isEmpty()) << "the list fills the window first";
    user.press("Tab");
    EXPECT_TRUE(bottom.hasFocus());
    EXPECT_FALSE(bottom.visibleRegion().isEmpty()) << "the button the keyboard reaches comes into view";

    // Where the window manager puts it lower, it comes back.
    form.move(form.x(), area.bottom() - 100);
    // That position leaves about 100 pixels above the lower edge, so the form must have moved
    // itself back up.
    EXPECT_TRUE(area.contains(form.frameGeometry()));
    user.photograph();
    user.press("Alt+D");
    EXPECT_TRUE(form.is_closed());
}

TEST(FormWindow, OneFitsItselfAgainWhenTheScreensFreeAreaShrinks) {
    // The screen is told of a smaller free area than it has, which a real window manager would not keep to.
    if (qEnvironmentVariable("VUK_TEST_SCREEN") == "real") GTEST_SKIP() << "the off-screen platform's test";
    Driver user;
    ui::Form form("kit_sredni", "Średni");
    ui::Grid<Main> rows{"rows"};
    rows.column("Marka", &Main::marka);
    rows.min_rows(12);
    form.layout(ui::Column{rows, ui::Buttons{form.button("bt_ok", "&Dalej", [&] { form.accept(); })}});
    user.start([&] { form.run(); });
    QScreen& screen = *form.screen();
    const QRect whole = screen.availableGeometry();
    ASSERT_LT(form.frameGeometry().height(), 500);
    // Placed at the lower edge, so the first panel, 300 high, must push it up.
    form.move(form.x(), whole.bottom() - form.frameGeometry().height());

    // A panel grows at the bottom of the screen, and then one at the top as well.
    for (const QRect area : {whole.adjusted(0, 0, 0, -300), whole.adjusted(0, 100, 0, -400)}) {
        // Raised by hand, so the screen itself still reports its old area; the form has to go by
        // the rectangle that comes with the signal. The second area loses 100 at the top and 400
        // at the bottom, 500 in height.
        Q_EMIT screen.availableGeometryChanged(area);
        QApplication::processEvents();
        EXPECT_TRUE(area.contains(form.frameGeometry()))
            << form.frameGeometry().y() << "+" << form.frameGeometry().height() << " in " << area.y() << "+"
            << area.height();
    }
    user.press("Tab");
    EXPECT_TRUE(user.find<QWidget>("bt_ok").hasFocus());
    EXPECT_FALSE(user.find<QWidget>("bt_ok").visibleRegion().isEmpty()) << "what no longer fits scrolls";
    user.press("Alt+D");
    EXPECT_TRUE(form.is_closed());
}

TEST(FormWindow, OneThatFitsOnceItsFrameIsKnownShowsNoScrollBar) {
    Driver user;
    ui::Form form("kit_prawie", "Prawie wysoki");
    // Declared after the form and so destroyed before it. The other way round the form would
    // delete, as its child, an object on the stack.
    QWidget block;
    block.setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    block.setMinimumSize(300, 600);
    form.layout(ui::Column{block, ui::Buttons{form.button("bt_ok", "&Dalej", [&] { form.accept(); })}});
    // Taller than the screen's free area less the room that the kit keeps for a frame before the window manager has
    // drawn it, and short enough for a frame of up to 30 pixels.
    const int room = form.screen()->availableGeometry().height();
    form.QWidget::layout()->setContentsMargins(10, 10, 10, 10);  // as the window has them
    // Adds to the block what the whole layout lacks to be 30 less than the room. With a room of
    // 800 and a layout minimum of 660 the block becomes 600 + 800 - 30 - 660 = 710, and the layout
    // 770.
    block.setMinimumHeight(600 + room - 30 - form.QWidget::layout()->totalMinimumSize().height());
    form.QWidget::layout()->activate();
    user.start([&] { form.run(); });
    const auto bars = form.findChildren<QScrollBar*>();
    EXPECT_TRUE(std::ranges::none_of(bars, &QWidget::isVisible)) << "the window is " << form.height() << " tall";
    user.press("Alt+D");
}

// The forms' checks find each way a text can be cut: a drop-down box too narrow for its choice, a wrapped word
// longer than its line, a title wider than its window, a description box that scrolls; and the form kit gives a
// window its title's width and a growing box its text's height.
TEST(FormChecks, FindEachKindOfCutTextAndTheKitAvoidsThem) {
    Driver user;
    QString kind = "C";
    const QString client = QString("Przedsiębiorstwo Handlowo-Usługowe AUTO-SERWIS Spółka Jawna\n").repeated(6);
    QString later = "Jan Nowak";
    ui::Form form("kit_sprawdz", "Zlecenie serwisowe - Przedsiębiorstwo Handlowo-Usługowe AUTO-SERWIS Spółka Jawna");
    form.layout(ui::Column{
        form.choice("kind", kind)
            .options({{"O", "osobowy"}, {"C", "ciężarowy powyżej 3,5 tony z naczepą i przyczepą"}})
            .shown_width(8),
        form.label("lab_folder", "\\\\SERWER-GLOWNY\\Udostepnione\\DaneProgramuWarsztatowego").wrapped(),
        form.memo("grows", std::as_const(later)).lines(2, true).taller_for_its_text(8),
        form.memo("scrolls", std::as_const(client)).lines(2, true),
        form.cancel_button(),
    });
    form.set_size(200, 300);
    user.start([&] { form.run(); });
    // A box that grows with its text grows too when it is given a longer one while it is shown.
    later = client;
    form.refresh();
    user.wait(50ms);
    const QStringList cut = cut_texts(form);
    EXPECT_TRUE(cut.filter("kind [ciężarowy").size() == 1) << cut.join("; ").toStdString();
    EXPECT_TRUE(cut.filter("title [").isEmpty()) << "the window takes its title's width: " << form.width();
    // Both boxes now hold the same six lines. The one that may grow to 8 lines shows them whole;
    // the one held at 2 scrolls.
    EXPECT_EQ(scrolling_boxes(form).size(), 1);
    EXPECT_TRUE(scrolling_boxes(form).front().startsWith("scrolls [")) << scrolling_boxes(form).front().toStdString();
    form.resize(300, form.height());
    EXPECT_TRUE(cut_texts(form).filter("title [").size() == 1) << "a window made narrower by hand cuts its title";
    // A label held to a narrower room than its longest word, as in a column of fixed width.
    form.findChild<QLabel*>("lab_folder")->setFixedWidth(200);
    EXPECT_TRUE(cut_texts(form).filter("lab_folder [").size() == 1) << cut_texts(form).join("; ").toStdString();
    user.press("Esc");
}

}  // namespace vuk::test

namespace vuk::test {

// A drop-down box whose options arrive after the window is first shown (a list read when the record is) keeps room
// for its longest option when the window is made as small as its layout allows: the box never shrinks below its text.
TEST(FormChecks, ADropDownFilledAfterItIsShownIsNotSqueezedBelowItsText) {
    Driver user;
    QString station = "1";
    std::vector<ui::Option> stations;
    ui::Form form("kit_lista", "Lista");
    form.layout(ui::Column{
        ui::Row{form.label("lab_ser", "Serwis:"),
                form.choice("opc_ser", station).options_from([&] { return stations; })},
        form.cancel_button(),
    });
    user.start([&] { form.run(); });
    // The options come after the window has taken its size, so the long one has to widen the box
    // on refresh.
    stations = {{"1", "AUTORYZOWANA STACJA OBSŁUGI POJAZDÓW TIR"}, {"2", "Serwis nr 2"}};
    form.refresh();
    user.wait(50ms);
    // The smallest size that the layout allows; the box must still count its longest option in
    // that.
    form.resize(form.minimumSizeHint());
    user.wait(50ms);
    EXPECT_EQ(user.find<QComboBox>("opc_ser").currentText(), "AUTORYZOWANA STACJA OBSŁUGI POJAZDÓW TIR");
    EXPECT_EQ(cut_texts(form), QStringList()) << "the window is " << form.width() << " wide";
    user.press("Esc");
}

}  // namespace vuk::test

namespace vuk::test {

// A stored text longer than its field takes (another program writes the column wider) is shown whole; typing is held
// to the field's width only where the text is no longer than it.
TEST(FormChecks, AStoredTextLongerThanItsFieldIsShownWhole) {
    Driver user;
    // The name has 59 characters and the field is set for 50, so the width must not cut a text
    // that is already there.
    QString name = QString("PRZEDSIĘBIORSTWO HANDLOWO-USŁUGOWE AUTO-SERWIS SPÓŁKA JAWNA").left(60);
    QString other;
    ui::Form form("kit_dlugi", "Długi");
    form.layout(
        ui::Column{form.field("pole_n1", name).width(50), form.field("pole_n2", other).width(5), form.cancel_button()});
    user.start([&] { form.run(); });
    EXPECT_EQ(user.text("pole_n1"), name);
    EXPECT_EQ(cut_texts(form), QStringList()) << "the field makes room for the text";
    user.type("pole_n2", "ABCDEFGH");
    // A field that starts empty is held to its width: of 8 letters the first 5 are stored.
    EXPECT_EQ(other, "ABCDE");
    user.press("Esc");
}

// A password field shows its mask, so the check of cut texts measures the mask, not the hidden letters.
TEST(FormChecks, APasswordFieldIsMeasuredByItsMask) {
    Driver user;
    // W is a wide letter in proportional fonts, so measuring the hidden text instead of the mask
    // could report a cut that nobody sees.
    QString secret = "WWWW";
    ui::Form form("kit_haslo", "Hasło");
    form.layout(ui::Column{form.field("pole_haslo", secret).width(4).password(), form.cancel_button()});
    user.start([&] { form.run(); });
    EXPECT_EQ(cut_texts(form), QStringList());
    user.press("Esc");
}

}  // namespace vuk::test
