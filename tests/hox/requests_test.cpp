/*
 * Follows a parts request from the adviser's form to the warehouse's, and tests the rules on the
 * request files beneath them. A request is a text file in one shared folder: the first digit of
 * its extension is the stage (0 waiting, 1 in work, 2 finished) and the other two are its number
 * within that stage. Taking or finishing a request therefore means adding a signed section and
 * renaming the file. The tests lay files in the folder, drive a form through `user` and then check
 * the names and the text left behind.
 */
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>

#include "hox/rules/requests.h"
#include "kit/site/order_site.h"
#include "kit/site/screen_test.h"
#include "platform/base/code_page.h"
#include "platform/ui/grid_view.h"
#include "schema/vuk/main.h"
#include "screens/hox.h"

namespace vuk::test {

// The number 1234 ties the files ZS001234 to the order, and through it to vehicle card 123, from
// which the lists take the VIN and the vehicle's name. The folder is not made here, since one test
// needs it missing.
class RequestsTest : public WithUser<OrderTest> {
public:
    RequestsTest() {
        order = change(order, [](Zlecenia& row) {
            row.zlecenie = 1234;
            row.data = Date(2026, 3, 14);
        });
        add<Main>([](Main& card) {
            std::tie(card.pozycja, card.marka, card.model, card.wersja) = std::tuple(123, "Skoda", "Fabia", "1.0 TSI");
            std::tie(card.nr_nadwoz, card.nr_silnika) = std::tuple("TMBEA6NJ1LZ000001", "DKL123");
        });
        ctx.user.has_imie = "Jan";
        ctx.user.has_nazwisko = "Kowalski";
    }

    /// The order's vehicle with a VIN at the card's full width and the make and model given, and the folder ready.
    void give_the_card_full_width(const QString& make, const QString& model) {
        change(table<Main>().where(&Main::pozycja, 123).require(), [&](Main& card) {
            std::tie(card.nr_nadwoz, card.marka, card.model) = std::tuple("WDB9066331S12345678X", make, model);
        });
        folder().make_folder();
    }

    Path folder() const { return hox::requisitions_folder(ctx); }
    QString read(const Path& file) const { return hox::read_request(file); }
    QString read_taken() const { return read(folder() / "ZS001234.102"); }
    // `text` must separate its lines with a lone '\r', as the request files do; `encode` turns it
    // into their code page.
    void put(const QString& name, const QString& text = "Filtr kabinowy\rZamawiający: Jan Kowalski") {
        (folder() / name).write(encode(text));
    }
    QStringList names() const {
        QStringList all;
        for (const Path& file : folder().files()) all << file.name();
        all.sort();
        return all;
    }
};

TEST_F(RequestsTest, SendsARequestUnderTheNextFreeNumberOfItsStage) {
    // Number 001 is free between 000 and 002, but the new request must be 003, one past the
    // highest of its stage. The .100 file is in another stage and does not count.
    folder().make_folder();
    put("ZS001234.000");
    put("ZS001234.002");
    put("ZS001234.100");
    user.start([&] { screens::zam_cz(ctx, 123, 1234, Date(2026, 3, 17), "09:30"); });
    EXPECT_EQ(user.text("lab_zlec"), "  1234  - planowane");
    EXPECT_EQ(std::tuple(user.text("lab_all0"), user.text("lab_own1")), std::tuple("2", "1"));
    user.click("bt_send");
    EXPECT_EQ(user.message().text, "Nie zauważyłem, żebyś cokolwiek napisał...");
    // Line breaks and spaces alone count as nothing written.
    user.type("pole_info", "\n  \n");
    user.click("bt_send");
    EXPECT_EQ(user.message().text, "Nie zauważyłem, żebyś cokolwiek napisał...");
    user.click("bt_p");
    user.type("pole_info", "Klocki hamulcowe\nfiltr oleju");
    user.photograph();
    user.click("bt_send");
    EXPECT_EQ(user.message().title, "GOTOWE...  - ZS001234.003");
    EXPECT_FALSE(user.is_open("zam_cz"));

    // The raw bytes are checked because the separator matters: the '\n' typed in the box must
    // reach the file as '\r', with none after the last line.
    const QByteArray bytes = (folder() / "ZS001234.003").read();
    EXPECT_FALSE(bytes.contains('\n'));
    EXPECT_FALSE(bytes.endsWith('\r'));
    const QStringList lines = decode(bytes).split(u'\r');
    // The VIN is padded to 20 characters, hence the three spaces after its 17. The line of "#1"
    // and 90 dashes stands between the heading and what the adviser typed.
    EXPECT_EQ(lines.mid(0, 9),
              (QStringList{"ZAPOTRZEBOWANIE NA CZĘŚCI - SERWIS NR: 1", "", "Zlecenie:   1234  - planowane",
                           "planowane na: 2026.03.17 godz.09:30", "Pojazd: [123]   Skoda Fabia 1.0 TSI",
                           "Numer VIN: TMBEA6NJ1LZ000001   ", "Numer silnika: DKL123              ",
                           "Typ zamówienia: Pilne", "#1 " + QString(90, u'-')}));
    EXPECT_EQ(lines.mid(9, 2), (QStringList{"Klocki hamulcowe", "filtr oleju"}));
    // The signature bears the site's clock, 16 March at 10:00, not the order's date of the 14th or
    // the planned 17th.
    EXPECT_EQ(lines.value(12), "Zamawiający: Jan Kowalski       2026.03.16 10:00:00");
    EXPECT_EQ(lines.size(), 13);
}

TEST_F(RequestsTest, TheWarehouseMustBeReadyForRequests) {
    // The folder has not been made, and that is what makes the warehouse not ready. The form must
    // stay open, so that the typed text is not lost.
    user.start([&] { screens::zam_cz(ctx, 123, 1234, ctx.today()); });
    EXPECT_EQ(user.text("lab_lista"), "W TRAKCIE REALIZACJI");
    user.type("pole_info", "Filtr");
    user.click("bt_send");
    EXPECT_TRUE(user.message().text.startsWith("Magazyn nie jest gotowy do przyjmowania zapotrzebowań"));
    EXPECT_TRUE(user.is_open("zam_cz"));

    user.close();
    user.start([&] { screens::zam_cz(ctx, 0, 0, ctx.today()); });
    EXPECT_FALSE(user.usable("bt_send"));
}

TEST_F(RequestsTest, TheWarehouseTakesCommentsOnAndFinishesARequest) {
    folder().make_folder();
    put("ZS001234.100");
    put("ZS001234.101");
    put("ZS001234.000", "Klocki hamulcowe przód, 1 kpl.\rZamawiający: Jan Kowalski");
    // With "HOX" here the form lists the requests of this folder; the test that leaves it unset is
    // asked for the showroom's data instead.
    ctx.glob_sys = "HOX";
    user.start([&] { screens::zam_czm(ctx); });
    EXPECT_EQ(user.text("lab_oczek"), "OCZEKUJĄCE - 1");
    EXPECT_EQ(user.cell("Grid1", 0, "Nr VIN"), "TMBEA6NJ1LZ000001");
    // Numbers 100 and 101 are in use, so the waiting 000 becomes 102, and its old name is gone.
    user.click("bt_take");
    EXPECT_EQ(names(), (QStringList{"ZS001234.100", "ZS001234.101", "ZS001234.102"}));
    EXPECT_TRUE(read_taken().endsWith("Przyjął do realizacji: Jan Kowalski       2026.03.16 10:00:00"));

    user.click_row("Grid2", 2);
    user.click("bt_kom");
    EXPECT_EQ(user.message().text, "Nie widzę żadnego komentarza do dopisania...");
    // Each comment adds its own "#5" section at the end of the file, so the first one must survive
    // the second.
    for (const QString comment : {"zamówione u dostawcy", "odłożone na półkę B3"}) {
        user.click_row("Grid2", 2);
        user.type("pole_kom", comment);
        user.click("bt_kom");
    }
    EXPECT_EQ(read_taken().count("#5 "), 2);
    EXPECT_LT(read_taken().indexOf("zamówione"), read_taken().indexOf("odłożone"));
    user.photograph();

    user.click_row("Grid2", 2);
    user.click("bt_done");
    user.answer(false);
    EXPECT_FALSE(read_taken().contains("Zrealizował"));
    user.click("bt_done");
    user.answer(true);
    // No finished request exists yet, so 102 becomes 200 and not 202.
    EXPECT_TRUE(names().contains("ZS001234.200"));
    EXPECT_FALSE(names().contains("ZS001234.102"));
    EXPECT_TRUE(read(folder() / "ZS001234.200").contains("#4 "));

    // The button turns the second list from requests in work to finished ones, where nothing more
    // may be signed.
    user.click("bt_zakres");
    EXPECT_EQ(user.text("lab_zakres"), "ZREALIZOWANE - 1");
    EXPECT_FALSE(user.usable("bt_done") || user.usable("bt_kom"));
    EXPECT_TRUE(user.usable("pole_kom")) << "the comment box takes typing at any time";
    user.click("bt_drk2");
    EXPECT_EQ(prints.last().layout, "zam_cz");
    EXPECT_TRUE(prints.last().text.contains("Klocki hamulcowe przód, 1 kpl. Zamawiający: Jan Kowalski"))
        << prints.last().text;
}

TEST_F(RequestsTest, ARequestGoneMeanwhileIsLateAndOnlyTakingNamesItsFile) {
    folder().make_folder();
    put("ZS001234.000");
    put("ZS001234.100");
    ctx.glob_sys = "HOX";
    user.start([&] { screens::zam_czm(ctx); });
    user.type("pole_kom", "zamówione");
    for (const Path& file : folder().files()) file.remove();
    const QString late = "Spóźniłeś się, naciśnij guzik 'odśwież'...";
    // Each signed section stays in the text that was shown, until the next listing.
    user.click("bt_kom");
    EXPECT_EQ(user.message(), (Message{late, "Nic z tego...", 4s}));
    EXPECT_TRUE(user.text("pole_info2").contains("\nzamówione\nKOMENTARZ: "));
    user.click("bt_done");
    user.answer(true);
    EXPECT_EQ(user.message(), (Message{late, "Nic z tego...", 4s}));
    EXPECT_TRUE(user.text("pole_info2").contains("\nZrealizował: "));
    user.click("bt_take");
    EXPECT_EQ(user.message().text, late + " (brak pliku: " + (folder() / "ZS001234.000").native() + ")");
    EXPECT_TRUE(user.text("pole_info1").contains("\n#3 " + QString(90, u'-') + "\nPrzyjął do realizacji: "));
    // A failed signature must not bring a file back under its old name or a new one.
    EXPECT_TRUE(folder().files().empty());
}

TEST_F(RequestsTest, ATakenRequestCannotBeTakenTwice) {
    folder().make_folder();
    put("ZS001234.000");
    const Path file = folder() / "ZS001234.000";
    hox::advance_request(file, hox::RequestStage::InWork, "\n#3");
    // The second call still names the .000 file, which the first one renamed to .100. It must
    // throw, and not leave a .101 beside it.
    EXPECT_THROW(hox::advance_request(file, hox::RequestStage::InWork, "\n#3"), Refusal);
    EXPECT_EQ(names(), QStringList{"ZS001234.100"});
}

TEST_F(RequestsTest, TheListSaysWhatBecameOfTheOrder) {
    folder().make_folder();
    // Order 1234 exists and is closed below; 9999 does not exist. The list puts "zamknięte" or
    // "skasowane" where the VIN would stand.
    put("ZS001234.200");
    put("ZS009999.200");
    change(order, [](Zlecenia& row) { row.status = "Z"; });
    const auto rows = hox::list_requests(ctx, folder(), hox::RequestStage::Finished);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(std::tie(rows[0].nr_nadwoz, rows[1].nr_nadwoz), std::tuple("zamknięte", "skasowane"));
}

// A VIN to the full width of the vehicle card, a long line of the request, and the vehicle's description cut to its 30
// characters, stand whole.
TEST_F(RequestsTest, TheFormShowsAFullWidthVinAndALongLineWhole) {
    give_the_card_full_width("Mercedes-Benz Trucks", "Sprinter 519 CDI");
    // A paragraph typed in one line is read whole, without scrolling sideways.
    const QString paragraph =
        "Klient prosi o sprawdzenie stuków w przednim zawieszeniu oraz wymianę klocków i tarcz hamulcowych przód, "
        "a także o uzupełnienie płynu do spryskiwaczy zimowego";
    put("ZS001234.000", paragraph + "\rZamawiający: Jan Kowalski");
    put("ZS001234.100");
    ctx.glob_sys = "HOX";
    user.start([&] { screens::zam_czm(ctx); });
    auto& text = user.find<QPlainTextEdit>("pole_info1");
    // If the paragraph were not wrapped, its end would lie to the right of the viewport, so the
    // cursor's place at the end of the block tells the two apart.
    QTextCursor end_of_paragraph(text.document()->firstBlock());
    end_of_paragraph.movePosition(QTextCursor::EndOfBlock);
    EXPECT_LE(text.cursorRect(end_of_paragraph).right(), text.viewport()->width());
    for (const char* name : {"Grid1", "Grid2"}) {
        const auto& grid = user.find<ui::GridView>(name);
        for (int column = 0; column < grid.column_count(); ++column)
            EXPECT_EQ(grid.cell_tooltip(0, column), "") << name << " " << grid.captions()[column].toStdString();
    }
    // "Mercedes-Benz Trucks" takes 20 characters, a space and "Sprinter" bring it to 29, and the
    // thirtieth is a space that is not shown.
    EXPECT_EQ(user.cell("Grid1", 0, "Pojazd"), "Mercedes-Benz Trucks Sprinter");
}

TEST_F(RequestsTest, TheShowroomsRequestsNeedTheShowroomsData) {
    // Without the showroom's folder the form still opens after the message, but it is empty and
    // nothing can be taken.
    ctx.change_settings(&Settings::kart_cen, [](KartCenSettings& places) { places.cent_jaq = ""; });
    user.start([&] { screens::zam_czm(ctx); });
    EXPECT_EQ(user.message().text, "Najpierw zdefiniuj położenie systemu WIN_JAQ (na zakładce 'pojazdy')...");
    EXPECT_EQ(user.rows("Grid1"), 0);
    EXPECT_FALSE(user.usable("bt_take"));
}

// The adviser's list of requests shows a VIN at the vehicle card's full width whole, as the warehouse's list does.
TEST_F(RequestsTest, TheRequisitionListShowsAFullWidthVinWhole) {
    change(table<Main>().where(&Main::pozycja, 123).require(),
           [](Main& card) { card.nr_nadwoz = "WDB9066331S12345678X"; });
    folder().make_folder();
    put("ZS001234.100");
    put("ZS009999.100");
    user.start([&] { screens::zam_cz(ctx, 123, 1234, ctx.today()); });
    EXPECT_EQ(user.column("Grid1", "Nr VIN"), (QStringList{"skasowane", "WDB9066331S12345678X"}));
    expect_whole(user.front_form());
}

// A vehicle's make and model in capitals at the card's full widths are read whole in both lists of requests.
TEST_F(RequestsTest, BothListsShowAFullWidthVehicleWhole) {
    give_the_card_full_width("MERCEDES-BENZ TRUCKS", "SPRINTER 519 CDI/43K");
    // One form's `Grid1` lists waiting requests and the other's those in work, so a file in each
    // of these stages gives both a row 0.
    put("ZS001234.000");
    put("ZS001234.100");
    ctx.glob_sys = "HOX";
    const std::vector<std::pair<QString, ui::Action>> forms{
        {"zam_cz", [this] { screens::zam_cz(ctx, 123, 1234, ctx.today()); }},
        {"zam_czm", [this] { screens::zam_czm(ctx); }},
    };
    for (const auto& [form, open] : forms) {
        user.start(open);
        ASSERT_EQ(user.window(), form);
        EXPECT_EQ(user.cell("Grid1", 0, "Pojazd"), "MERCEDES-BENZ TRUCKS SPRINTER") << form;
        EXPECT_EQ(cut_texts(user.front_form()), QStringList()) << form;
        // Every column stands in view, without scrolling the list sideways.
        for (const ui::GridView* grid : user.front_form().findChildren<ui::GridView*>())
            EXPECT_EQ(grid->horizontalScrollBar()->maximum(), 0) << form << " " << grid->objectName().toStdString();
        user.photograph("full-width");
        user.close();
    }
}

}  // namespace vuk::test
