#include <QImage>
#include <QLabel>
#include <QTabWidget>

#include "exchange/rules/handover_requests.h"
#include "kit/base/own_postgres.h"
#include "kit/sample/sample_site.h"
#include "kit/site/screen_test.h"
#include "lib/vehicle_cards.h"
#include "lib/vehicle_outlines.h"
#include "mainwin/picture_bundle.h"
#include "mainwin/status.h"
#include "platform/ui/ending.h"
#include "schema/vuk/faktury.h"
#include "schema/vuk/kody.h"
#include "schema/vuk/kontakty.h"
#include "schema/vuk/log_par.h"
#include "schema/vuk/main.h"
#include "schema/vuk/odbiorcy.h"
#include "schema/vuk/zlecenia.h"
#include "screens/mainwin.h"

namespace vuk::test {
namespace {

using testing::ElementsAre;

template <class Fixture>
struct InMainWindow : Fixture {
    using Fixture::Fixture;

    void open() {
        this->ctx.user.has_prac = 0;  // no task list comes first
        ui::begin_program();
        this->user.start([&] { screens::main_window(this->ctx); });
    }
    /// Another page points the vehicles page at a card and turns to it.
    void turn_to_vehicle_from_another_page(int vehicle) {
        this->user.click("Page6");
        auto& dictionaries = this->user.template find<MainPage>("slowniki");
        this->user.start([&] {
            dictionaries.point_at_vehicle(vehicle);
            dictionaries.turn_to_vehicles();
        });
    }
    QStringList log() {
        QStringList entries;
        for (const LogPar& entry : this->ctx.template table<LogPar>().all()) entries << entry.rodzaj + " " + entry.user;
        return entries;
    }
};
using MainWindowTest = InMainWindow<ScreenTest>;

/// Another of the program's windows, open beside the main window.
class OtherWindow : public Screen {
public:
    explicit OtherWindow(Context& ctx) : Screen(ctx, "inne", "Inne okno") {
        layout(Column{label("lab_x", "inne okno"), Buttons{cancel_button()}});
    }
};
using SampleMainWindowTest = InMainWindow<WithUser<SampleSiteTest>>;

/// On a server of the test's own, which the test crashes and starts again.
struct MainWindowOnItsServer : HoldsOwnPostgres, MainWindowTest {
    MainWindowOnItsServer() : MainWindowTest(Site::OnPostgres{server.conninfo()}) {}
};

TEST_F(SampleMainWindowTest, ShowsEveryPageAndLogsTheDaysWork) {
    open();
    // The clock names the day alone until its first tick adds the time.
    EXPECT_EQ(user.text("lab_czas").toLower(), "2026.03.16 - poniedziałek ");
    user.photograph();
    for (const char* page : {"Page2", "Page3", "Page4", "Page5", "Page6", "pg_pracownicy", "Page1"}) user.click(page);
    user.press("Esc");
    user.wait(60s);
    EXPECT_EQ(user.text("lab_czas").toLower(), "2026.03.16 - poniedziałek - 10:01");

    user.click("bt_end");
    EXPECT_TRUE(ui::program_has_ended());
    EXPECT_THAT(log(), ElementsAre("IVK ADM", "OVK ADM"));
}

TEST_F(SampleMainWindowTest, AnotherPageLeadsToAVehicleWhoseCorrectionHoldsTheUser) {
    open();
    turn_to_vehicle_from_another_page(17);
    EXPECT_EQ(user.text("lab_id"), "17");

    const auto& tabs = user.find<QTabWidget>("pg_vuk");
    user.click("bt_kor");
    EXPECT_FALSE(tabs.isTabEnabled(1));
    user.click("bt_save");
    EXPECT_TRUE(tabs.isTabEnabled(1));
}

TEST_F(SampleMainWindowTest, ComingBackFromAnotherWindowLeavesTheUserWhereHeWas) {
    open();
    user.click_row("Grid1", 3);
    const QString card = user.text("lab_id");
    user.start([&] { ui::show_modeless(std::make_unique<OtherWindow>(ctx)); });
    user.switch_to("inne");
    user.switch_to("main");
    EXPECT_EQ(user.focused(), "Grid1");
    EXPECT_EQ(user.text("lab_id"), card);

    user.type("pole_seek", "kr");
    user.switch_to("inne");
    user.switch_to("main");
    EXPECT_EQ(user.focused(), "pole_seek");
    EXPECT_EQ(user.text("pole_seek"), "KR");
}

// Coming back to the window shows the card again, and its note with it; the return from the note itself does not.
TEST_F(SampleMainWindowTest, ComingBackShowsTheCardsNoteAgain) {
    set_flag(2);
    change(*find_vehicle(ctx, 17), [](Main& card) { card.info = "Klient prosi o telefon przed naprawą."; });
    open();
    turn_to_vehicle_from_another_page(17);
    ASSERT_EQ(user.text("lab_id"), "17");
    user.wait(1s);
    ASSERT_TRUE(user.is_open("pok_info"));
    user.wait(3s);
    ASSERT_FALSE(user.is_open("pok_info"));
    user.wait(1s);
    EXPECT_FALSE(user.is_open("pok_info")) << "the window's return from the note";
    user.start([&] { ui::show_modeless(std::make_unique<OtherWindow>(ctx)); });
    user.switch_to("inne");
    user.switch_to("main");
    user.wait(1s);
    EXPECT_TRUE(user.is_open("pok_info"));
}

// A photo of an order opens over the window, and coming back from it finds the same order chosen in the history, so
// that the viewer can be handed the order's next photo.
TEST_F(MainWindowTest, ComingBackFromAPhotoKeepsTheOrderChosenInTheHistory) {
    const QString photo = (outline_folder(ctx) / "pic_ost.jpg").native();
    add<Main>([](Main& card) {
        card.pozycja = 1;
        card.marka = "OPEL";
        card.nr_nadwoz = "W0L0AHL4885123456";
    });
    for (const int number : {100, 101}) {
        add<Zlecenia>([&](Zlecenia& order) {
            order.pozycja = 1;
            order.zlecenie = number;
            order.status = "Z";
            order.data = Date(2026, 1, 12);
            order.pic_1 = order.pic_2 = number == 101 ? photo : QString();
        });
    }
    open();
    user.click("ph");
    user.click_row("grid_zlecenia", 1);
    user.click("pic_1");
    EXPECT_EQ(user.title(), "Zlecenie: (101) z dnia: 2026.01.12       Zdjęcie nr: 1");
    user.switch_to("main");
    EXPECT_EQ(user.current("grid_zlecenia", "Zlecenie"), "101");
    user.click("pic_2");
    EXPECT_EQ(user.title(), "Zlecenie: (101) z dnia: 2026.01.12       Zdjęcie nr: 2");
    EXPECT_EQ(user.focused(), "bt_cancel");
    user.switch_to("main");
    EXPECT_EQ(user.text("pole_zlec"), "101");
    EXPECT_TRUE(desktop.asked.empty());
    // Another row chosen in the list lets the next return show the card again.
    user.click_row("grid_zlecenia", 0);
    user.switch_to("pok_pic");
    user.switch_to("main");
    user.click_row("grid_zlecenia", 1);
    user.switch_to("pok_pic");
    user.switch_to("main");
    EXPECT_EQ(user.current("grid_zlecenia", "Zlecenie"), "100");
}

TEST_F(SampleMainWindowTest, ANewUserKeepsNothingThatThePreviousUsersRightsOpened) {
    add<Kody>([](Kody& account) {
        account.kod = "JK";
        account.imie = "Jan";
        account.nazwisko = "Kowalski";
        account.pasword = "zima";
        account.acc_mod = "S";
        account.magazyn = "02";
    });
    ctx.write([&](db::Tx& tx) { tx.remove(ctx.table<Faktury>().order_by(Faktury::by::faktury1).require()); });
    const auto may_define_categories = [&] {
        return user.find<QWidget>("pd2").findChild<QWidget*>("Command1")->isEnabled();
    };
    const auto log_in_as = [&](const QString& login, const QString& password) {
        user.click("bt_log");
        user.enter("pole_ident", login);
        user.enter("pole_haslo", password);
    };
    open();
    user.click("pd2");
    EXPECT_TRUE(may_define_categories());
    user.click("Page5");
    EXPECT_EQ(ctx.glob_mag, 1);
    user.click("Page4");
    const int listed = user.rows("Grid1");
    user.right_click("bt_end");
    EXPECT_EQ(user.rows("Grid1"), listed + 1);

    log_in_as("JK", "zima");
    EXPECT_EQ(user.text("lab_nazwisko"), "Jan Kowalski");
    EXPECT_EQ(user.rows("Grid1"), listed);
    user.right_click("bt_end");
    EXPECT_EQ(user.rows("Grid1"), listed);
    user.click("Page5");
    EXPECT_FALSE(user.usable("bt_1"));
    EXPECT_EQ(ctx.glob_mag, 2);

    user.click("Page1");
    user.click("pd2");
    EXPECT_FALSE(may_define_categories());
    user.click("bt_kor");
    EXPECT_EQ(user.text("lab_stan"), "edycja");
    log_in_as(admin_login, admin_password);
    EXPECT_EQ(user.text("lab_stan"), "");
    EXPECT_TRUE(user.usable("bt_kor"));
    EXPECT_TRUE(user.find<QTabWidget>("pg_vuk").isTabEnabled(1));
    EXPECT_TRUE(may_define_categories());
}

// The closing row names the last user who worked in the window: a cancelled login leaves nobody logged in, and a row
// that named nobody would lose who closed it, an obvious fault.
// A contact person chosen while the card is only viewed stays on the screen when the main window comes back.
TEST_F(MainWindowTest, AContactChosenWhileViewingStaysShown) {
    add<Odbiorcy>([](Odbiorcy& client) {
        client.kod = 12;
        client.nazwa_1 = "NOWAK";
    });
    add<Kontakty>([](Kontakty& person) {
        person.rodzaj = "O";
        person.kod = 12;
        person.nazwisko = "KOT";
        person.imie = "JAN";
        person.komorka = "601 200 300";
    });
    add<Main>([](Main& card) {
        card.pozycja = 1;
        card.marka = "OPEL";
        card.nr_nadwoz = "W0L0AHL4885123456";
        card.wlasciciel = 12;
    });
    open();
    user.click("pd2");
    user.click("bt_knt");
    user.click_row("Grid1", 0);
    user.click("bt_ok");
    user.switch_to("main");
    EXPECT_EQ(user.text("pole_os"), "KOT JAN");
    EXPECT_EQ(user.text("pole_tel_os"), "601 200 300");
}

// A long oil-link folder shows whole in the status line, on a second line where it needs one.
TEST_F(MainWindowTest, TheStatusLineShowsALongPathWhole) {
    ctx.settings.olej.olej_typ = 1;
    ctx.settings.olej.olej_pth =
        "\\\\serwer-warsztatu\\dystrybucja_oleju\\stanowisko_numer_1\\eksport\\wydania_biezace\\2026";
    open();
    user.photograph("dluga_sciezka");
    for (const char* name : {"lab_fold", "lab_inne"}) {
        const auto& shown = user.find<QLabel>(name);
        const QRect needed = shown.fontMetrics().boundingRect(shown.contentsRect(), Qt::TextWordWrap, shown.text());
        EXPECT_LE(needed.width(), shown.contentsRect().width()) << name;
        EXPECT_LE(needed.height(), shown.contentsRect().height()) << name;
        EXPECT_EQ(QString(shown.text()).remove(QChar(0x200B)), user.text(name).remove(QChar(0x200B))) << name;
    }
    EXPECT_TRUE(user.text("lab_inne").remove(QChar(0x200B)).endsWith("wydania_biezace\\2026"));
}

// Nobody is logged in after a cancelled login, so the closing row names nobody.
TEST_F(MainWindowTest, ACancelledLoginClosesIt) {
    open();
    user.click("bt_log");
    user.press("Esc");
    EXPECT_FALSE(screens::main_window_is_open(ctx));
    EXPECT_THAT(log(), ElementsAre("IVK ADM", "OVK "));
}

TEST_F(MainWindowTest, CountsTheShowroomsRequestsAtMostOnceAMinute) {
    open();
    for (const char* status : {"NEW", "NEW", "NEW", "AKT", "AKT", "OLD"})
        add<exchange::HandoverRequest>([&](auto& request) { request.status = status; });
    user.wait(30s);
    user.press("Shift+F9");
    EXPECT_EQ(user.text("bt_zs"), "zamówienia-salon");
    user.wait(31s);
    user.press("Shift+F9");
    EXPECT_EQ(user.text("bt_zs"), "zam.salon - 5 / 3");

    ctx.settings.kart_cen.cent_jaq = "nigdzie";
    user.right_click("lab_czas");
    EXPECT_EQ(user.message().text, "Brak dostępu do systemu JAQ...");
    EXPECT_FALSE(user.usable("bt_zs"));
}

TEST_F(MainWindowOnItsServer, GoesOnWithTheServerThatCameBack) {
    open();
    for (const char* page : {"Page2", "Page3", "Page2"}) user.click(page);
    server.crash();
    server.start();
    user.click("Page3");
    EXPECT_THAT(user.message().text, HasText("Brak połączenia z serwerem bazy danych."));
    for (const char* page : {"Page2", "Page3", "Page1"}) user.click(page);
    user.click("bt_end");
    EXPECT_TRUE(ui::program_has_ended());
    EXPECT_THAT(log(), ElementsAre("IVK ADM", "OVK ADM"));
}

TEST_F(MainWindowTest, TellsOfTheInstallation) {
    ctx.settings.fisk.fisk_opc = "HD";
    ctx.settings.wub.wub_cent_adr = "Oddział Północ";
    (ctx.data_folder / "BLOK.3").write("");
    open();
    EXPECT_EQ(user.title(), "(Tebral-VUK)   > Oddział Północ <");
    EXPECT_EQ(user.text("lab_fisk"), "Drukarka fiskalna: POSNET HD 192.168.0.100 (6666)");
    EXPECT_EQ(user.find<QWidget>("lab_czas").window()->palette().color(QPalette::Window), QColor(200, 200, 200));
    user.click("bt_mgrf");
    EXPECT_EQ(user.message().title, "Opcja niedostępna...");
}

// The responder runs until it is ended; asked for again meanwhile, it gives the focus to its end button, and no second
// one opens.
TEST_F(MainWindowTest, TheResponderIsAskedForAgainWhileItRuns) {
    ctx.settings.installation.line_adr1 = "Auto-Test Sp. z o.o.";
    open();
    user.click("Command2");
    ASSERT_EQ(user.window(), "gox_test");
    user.focus("ch_blok");
    user.switch_to("main");
    user.click("Command2");
    user.switch_to("gox_test");
    EXPECT_EQ(user.focused(), "bt_koniec");
    user.click("bt_koniec");
    EXPECT_FALSE(user.is_open("gox_test"));
    EXPECT_EQ(user.window(), "main");
}

TEST_F(MainWindowTest, DrawsAMissingOutlineUnlessAServerIsSet) {
    ASSERT_TRUE(has_vehicle_outlines(ctx));
    const Path van = outline_folder(ctx) / "pic_dot.jpg";
    van.remove();
    ctx.settings.installation.picture_server = "127.0.0.1:1";
    open();
    EXPECT_EQ(user.answer(false).text, "Czy mam je pobrać ze strony 127.0.0.1?");
    EXPECT_FALSE(van.exists());

    ctx.settings.installation.picture_server.clear();
    mainwin::check_outlines(ctx);
    EXPECT_FALSE(QImage::fromData(van.read()).isNull());
}

// Every entry whose name begins with "pic" is written into the pictures' folder, whatever it holds; a name that would
// reach outside that folder is input handled unsafely, so it is skipped.
TEST_F(MainWindowTest, TakesOnlyPicturesWithBareNamesFromABundle) {
    const QByteArray picture = (outline_folder(ctx) / "pic_ost.jpg").read().toBase64();
    const auto entry = [](const QByteArray& name, const QByteArray& content) -> QByteArray {
        return "<p><n>" + name + "</n><t><![CDATA[" + content + "]]></t></p>";
    };
    const QByteArray bundle = "<r>" + entry("PIC_new.jpg", picture) + entry("pic\\..\\..\\x.jpg", picture) +
                              entry("pic_run.exe", picture) + entry("pic_text.jpg", "dGV4dA==") +
                              entry("logo.jpg", picture) + "</r>";
    EXPECT_FALSE(mainwin::unpack_picture_bundle(ctx, bundle.chopped(3)));
    EXPECT_TRUE(mainwin::unpack_picture_bundle(ctx, bundle));
    EXPECT_TRUE((outline_folder(ctx) / "PIC_new.jpg").exists());
    EXPECT_EQ((outline_folder(ctx) / "pic_text.jpg").read(), "dGV4dA==");
    EXPECT_TRUE((outline_folder(ctx) / "pic_run.exe").exists());
    EXPECT_EQ(outline_folder(ctx).files().size(), 6u);
    EXPECT_FALSE((ctx.data_folder / "x.jpg").exists());
}

}  // namespace
}  // namespace vuk::test
