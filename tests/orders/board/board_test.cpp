// The order board, worked through its page.
#include <QAbstractButton>

#include "exchange/rules/handover_requests.h"
#include "kit/sample/sample_site.h"
#include "kit/site/order_site.h"
#include "kit/site/rows.h"
#include "kit/site/screen_test.h"
#include "orders/rules/board/order_actions.h"
#include "orders/rules/board/order_details.h"
#include "orders/rules/board/order_list.h"
#include "schema/vuk/crm.h"
#include "schema/vuk/deks.h"
#include "schema/vuk/lista_zl.h"
#include "schema/vuk/odbiorcy.h"
#include "schema/vuk/prac.h"
#include "schema/vuk/schedul.h"
#include "screens/exchange.h"
#include "screens/orders.h"

namespace vuk::test {

namespace {

using namespace orders::board;
using testing::ElementsAre;

class BoardTest : public WithUser<OrderTest> {
public:
    MainPage& open() { return show_page(screens::board_page(ctx)); }
    QStringList listed() const { return user.column("Grid1", "Zlecenie"); }
    void edit_order(const std::function<void(Zlecenia&)>& edit) { order = change(order, edit); }
    Zlecenia add_at(int number, int station, const QString& type, const QString& state) {
        return change(add_order(number), [&](Zlecenia& row) {
            row.serwis = station;
            row.typ_zlec = type;
            row.stat_obs = state;
            row.termin = ctx.today() + 1;
        });
    }
};

using SampleBoardTest = WithUser<SampleSiteTest>;

TEST_F(SampleBoardTest, ShowsTheWorkshopsDay) {
    show_page(screens::board_page(ctx));
    EXPECT_EQ(user.rows("Grid1"), 14);
    user.click_row("Grid1", 3);
    EXPECT_EQ(user.text("lab_termin"), "dziś 09:30!");
    EXPECT_EQ(user.text("lab_czesci"), "części ok");
    user.photograph();
    for (const QString page : {"uwagi", "info", "uslugi", "czas", "filtr"}) {
        user.click("pg_" + page);
        user.photograph(page);
    }
}

TEST_F(BoardTest, CountsAndFiltersByStationStateAndDeadline) {
    add_at(4568, 1, "G", "O");
    add_at(4569, 2, "B", "Z");
    change(add_at(4570, 1, "P", "Z"), [](Zlecenia& row) { row.status = "Z"; });
    const MainPage& page = open();
    EXPECT_THAT(listed(), ElementsAre("4567", "4568"));
    EXPECT_EQ(user.text("all_s") + "/" + user.text("akt_s"), "3/2");
    EXPECT_FALSE(user.usable("bt_sb"));

    user.click("bt_t");
    EXPECT_THAT(user.column("Grid1", "Pozost"), ElementsAre("-999999"));
    EXPECT_THAT(user.column("Grid1", "Opóźn."), ElementsAre("0")) << "no delay is a delay of 0 minutes";
    user.click("bt_sg");
    user.click("bt_2");
    EXPECT_THAT(listed(), ElementsAre());
    EXPECT_FALSE(user.usable("bt_kor"));
    user.click("bt_dr");
    EXPECT_EQ(std::tuple(user.window(), user.message().text), std::tuple("board", "")) << "no order, no print form";
    user.click("bt_ref");
    EXPECT_THAT(listed(), ElementsAre("4569"));

    (ctx.data_folder / "BLOK.1").write("");
    user.click("bt_1");
    EXPECT_THAT(listed(), ElementsAre("4569"));

    user.right_click("bt_tryb");
    EXPECT_THAT(listed(), ElementsAre("4567", "4568", "4569", "4570"));
    EXPECT_EQ(page.caption(), "Wszystkie zlecenia");
    EXPECT_EQ(user.text("all_s"), "");
    set_flag(40);
    user.click("bt_9");
    EXPECT_THAT(listed(), ElementsAre("4567", "4568"));
    EXPECT_EQ(page.caption(), "zlecenia bieżące");
}

TEST_F(BoardTest, CostEstimatesCountOnlyAmongAllOpenOrders) {
    change(add_at(4571, 1, "K", ""), [](Zlecenia& row) { row.termin = {}; });
    add_at(4572, 1, "K", "O");
    add_at(4573, 1, "P", "O");
    open();
    const auto counted = [&](const QString& row) { return user.text("all_" + row) + "/" + user.text("akt_" + row); };
    EXPECT_EQ(counted("s"), "4/4");
    EXPECT_EQ(counted("s1a"), "1/1") << "of the orders not started, only the paid one";
    EXPECT_EQ(counted("s1b"), "1/1");
    EXPECT_EQ(counted("sp"), "2/2");
    EXPECT_EQ(counted("t"), "1/1") << "the paid order without a deadline; the estimate without one is not counted";
}

TEST_F(BoardTest, StartsAtTheUsersStationOrSaysThatHeHasNone) {
    add_at(4568, 3, "P", "");
    ctx.user.has_serwis = "3";
    MainPage& page = open();
    EXPECT_THAT(listed(), ElementsAre("4568"));
    // A load leaves the keyboard on the refresh button, and the refresh hands it to the list.
    EXPECT_EQ(user.focused(), "bt_ref");
    user.click("bt_ref");
    EXPECT_EQ(user.focused(), "Grid1");
    // Stations that are not his stand in the bar as blank buttons that cannot be pressed.
    EXPECT_TRUE(user.visible("bt_1"));
    EXPECT_FALSE(user.usable("bt_1"));
    EXPECT_EQ(user.text("bt_1"), "");
    EXPECT_TRUE(user.usable("bt_3"));

    // His only station has no name: it is still his board, with its button blank and disabled.
    ctx.settings.vuk.vuk_n[3].clear();
    user.start([&] { page.activated(); });
    EXPECT_THAT(listed(), ElementsAre("4568"));
    EXPECT_FALSE(user.usable("bt_3"));
    EXPECT_EQ(user.text("bt_3"), "");

    // Bound to no station, with none named, he is told so and the board is empty.
    ctx.user.has_serwis.clear();
    ctx.glob_vuk = 0;
    for (QString& name : ctx.settings.vuk.vuk_n) name.clear();
    user.start([&] { page.activated(); });
    EXPECT_EQ(user.message().title, "Jest problem...");
    EXPECT_THAT(listed(), ElementsAre());
}

TEST_F(BoardTest, TheListStandsOnLightGreyAndItsRefreshHasNoCaption) {
    open();
    QWidget& paper = *user.find<ui::GridView>("Grid1").viewport();
    const QImage shot = paper.grab().toImage();
    EXPECT_EQ(shot.pixelColor(shot.width() / 2, shot.height() - 3), QColor(240, 240, 240)) << "under the last row";
    EXPECT_EQ(user.text("bt_ref"), "");
    EXPECT_FALSE(user.find<QAbstractButton>("bt_ref").icon().isNull());
}

// A large site's row is shown whole: a vehicle, a client's name and address at their full width, order 999999 as an
// additional order, and counters of four digits.
TEST_F(BoardTest, ShowsALargeSitesListWhole) {
    add_full_width_client(*this, 999998);
    add_vehicle(*this, 123, "MERCEDES-BENZ TRUCKS", "SPRINTER 519 CDI 4X4", "WPI 12345 ABCDE", "WDB9066331S123456789");
    ctx.write([&](db::Tx& tx) {
        for (int number = 990000; number < 991234; ++number) {
            Zlecenia row = order;
            row.zlecenie = number;
            tx.insert(table<Zlecenia>(), row);
        }
    });
    edit_order([](Zlecenia& row) {
        row.zlecenie = 999999;
        row.zlec_main = 999998;
        row.nabywca = 999998;
    });
    open();
    EXPECT_EQ(user.text("all_s") + "/" + user.text("akt_s"), "1235/1235");
    user.click("pole_seek");
    user.type("pole_seek", "999999");
    EXPECT_EQ(user.current("Grid1", "Zlecenie"), "(999999)");
    const auto& grid = user.find<ui::GridView>("Grid1");
    const int row = user.rows("Grid1") - 1;
    for (int column = 0; column < grid.column_count(); ++column) {
        if (grid.isColumnHidden(column)) continue;
        EXPECT_EQ(grid.cell_tooltip(row, column), "") << grid.captions()[column].toStdString() << " is cut";
    }
}

// The details of a large site's order are shown whole: a make and model, a buyer, an adviser, a category, a contact
// person in capitals and a telephone at their full widths, and a stored seven-digit estimate.
TEST_F(BoardTest, ShowsALargeSitesDetailsWhole) {
    const auto full = [](const QString& text, int width) { return text.leftJustified(width, u'X'); };
    change(add_full_width_client(*this, 999998), [](Odbiorcy& client) { client.nip = "PL1234567890"; });
    add<Main>([&](Main& card) {
        card.pozycja = 123;
        card.marka = full("MERCEDES-BENZ", 20);
        card.model = full("Sprinter", 20);
    });
    add<Prac>([&](Prac& adviser) {
        adviser.kod = 999999;
        adviser.nazwisko = full("Brzęczyszczykiewicz", 30);
        adviser.imie = full("Grzegorz", 30);
    });
    add<Deks>([&](Deks& category) {
        category.kod = 9998;
        category.opis = full("Przegląd okresowy", 47);
    });
    edit_order([&](Zlecenia& row) {
        row.mechanik = 999999;
        row.kod_sp = 9998;
        row.koszt_nap = row.koszt_dmax = 9999999.99_d;
        row.nabywca = 999998;
        row.osoba = "WŁADYSŁAW WAWRZYNIAK-MĘŻYK, WARSZTAT MOKOTÓW, W-WA";
        row.tel_osoba = "+48 601 234 567 601234567";
    });
    open();
    for (const QString page : {"ogolne", "info", "czas"}) {
        user.click("pg_" + page);
        for (const char* name : {"lab_model", "lab_nabywca", "lab_doradca", "lab_kat"}) {
            const auto& label = user.find<QLabel>(name);
            if (!label.isVisible()) continue;
            const int needed = label.wordWrap() ? label.heightForWidth(label.width()) : 0;
            EXPECT_LE(needed, label.height()) << name << " is cut";
            if (!label.wordWrap()) ADD_FAILURE() << name << " does not break into lines";
        }
        for (const char* name : {"pole_koszt", "pole_dmax", "pole_osoba", "pole_tel", "pole_osoba2", "pole_tel2"}) {
            const auto& field = user.find<QLineEdit>(name);
            if (!field.isVisible()) continue;
            EXPECT_LE(field.fontMetrics().horizontalAdvance(field.text()), field.contentsRect().width() - 6)
                << name << " is cut";
        }
    }
}

// The label names the station's stores as its list is written.
TEST_F(BoardTest, NamesTheStationsStores) {
    set_flag(3);
    ctx.change_settings(&Settings::vuk, [](VukSettings& vuk) { vuk.vuk_m[1] = "1,3"; });
    open();
    EXPECT_EQ(user.text("lab_mag"), "Ograniczenie listy dostępnych magazynów do: 1,3");
}

TEST_F(BoardTest, SearchesAndFiltersByVehicle) {
    change(add_order(4568), [](Zlecenia& row) {
        row.nr_rej_pl = "WN1234A";
        row.rodz_poj = "D";
    });
    change(add_order(4569), [](Zlecenia& row) {
        row.nr_nadwoz = "WDB9066331S567890";
        row.nr_rej_pl = "KR5AB01";
    });
    open();
    // A stroke joins the end of the VIN to the start of the registration.
    for (const auto& [typed, found] : {std::pair("1234", "4568"),
                                       {"123", ""},
                                       {"4567", "4567"},
                                       {"wn12", "4568"},
                                       {"7890/kr5", "4569"},
                                       {"9066/kr5", ""}}) {
        user.type("pole_seek", typed);
        EXPECT_EQ(user.current("Grid1", "Zlecenie"), found) << typed;
    }
    EXPECT_EQ(user.find<QComboBox>("lista_klas").maxVisibleItems(), 30) << "the class list shows 30 rows";
    user.click("ch_o");
    user.click("bt_flt");
    EXPECT_THAT(listed(), ElementsAre("4568"));
    EXPECT_EQ(user.text("lab_flt"), "filtr dod.DCI ??? 9999/9999");
    for (const char* kind : {"ch_d", "ch_c", "ch_i"}) user.click(kind);
    user.click("bt_flt");
    EXPECT_THAT(listed(), ElementsAre());
}

TEST_F(BoardTest, StartsStopsAndRestoresTheHandling) {
    const ListaZl running = add<ListaZl>([&](ListaZl& row) {
        row.zlecenie = 4567;
        row.dnia = ctx.today();
        row.start = "10:00:00";
    });
    const ListaZl left_yesterday = add<ListaZl>([&](ListaZl& row) {
        row.zlecenie = 4567;
        row.mechanik = 12;
        row.dnia = ctx.today() - 1;
        row.start = "14:00:00";
    });
    open();
    user.click("bt_s1a");
    user.click("bt_czas");
    EXPECT_THAT(listed(), ElementsAre());
    EXPECT_EQ(user.text("pole_przyj"), "2026-03-16 10:00");
    EXPECT_EQ(user.text("lab_termin"), "dziś 10:00");
    EXPECT_FALSE(user.usable("bt_zam"));

    ctx.clock.advance(135 * 60);
    user.click("ch_rekl");
    user.click("bt_czas");
    EXPECT_EQ(user.message().title, "Ilość zatrzymanych czynności:   2");
    EXPECT_EQ(fresh(running).stop, "12:15:00");
    // An obvious fault kept from the stop: a record of an earlier day stopped at today's hour would end before it
    // began; it ends with its own day instead.
    EXPECT_EQ(fresh(left_yesterday).stop, "23:59:59");
    EXPECT_EQ(fresh(order).kontr_jako, "X");
    EXPECT_EQ(user.text("pole_czas"), "2.3");
    EXPECT_THAT(user.text("pole_zegar"), HasText("Stop: 12:15:00 = 135.0 min"));
    EXPECT_TRUE(user.text("pole_zegar").startsWith("\ndnia: 2026.03.1")) << "each record begins with a line break";
    EXPECT_TRUE(user.usable("bt_zam"));

    set_flag(17);
    for (const auto& [typed, stored] : {std::pair("2026.03.16 13:00", "12:15"), {"2026.03.16 11:30", "11:30"}}) {
        user.right_click("pole_stop");
        user.fill("pole_stop", typed);
        EXPECT_EQ(fresh(order).godz_stop, stored);
    }
    EXPECT_EQ(user.text("pole_stop"), "2026-03-16 11:30");

    user.click("bt_czas");
    user.answer(true);
    EXPECT_EQ(fresh(order).stat_obs, "O");
    EXPECT_EQ(user.text("pole_stop"), "");
}

// An obvious fault kept from the press: a button captioned by a state that another workstation has since changed would
// take the other step (a stop stopping the mechanics' clocks); it is refused instead.
TEST_F(BoardTest, AStartDoesNotStopWhatAnotherWorkstationStarted) {
    open();
    edit_order([](Zlecenia& row) { row.stat_obs = "O"; });
    user.click("bt_czas");
    EXPECT_THAT(user.message().text, HasText("w międzyczasie"));
    EXPECT_EQ(fresh(order).stat_obs, "O");
    EXPECT_EQ(user.text("bt_czas"), "stop obs.");
}

TEST_F(BoardTest, DeletesOnlyAFreeOrderWithoutHangingParts) {
    const Rezerw part = add_part(7, 2, [](Rezerw& line) { line.realizacja = 1; });
    open();
    user.click("bt_del");
    user.answer(true);
    EXPECT_THAT(user.message().text, HasText("'wiszące'"));

    change(part, [](Rezerw& line) { line.realizacja = 2; });
    user.click("bt_del");
    edit_order([](Zlecenia& row) { row.edycja = "EWA"; });
    user.answer(true);
    // An obvious fault kept from the delete: an order that another user has just opened in the editor would be deleted
    // under his hands, and his save would write over the deletion; the delete re-tests the edit mark too.
    EXPECT_THAT(user.message().text, HasText("edytuje"));
    EXPECT_EQ(user.current("Grid1", "Uwagi"), "płatne edycja:EWA");
    EXPECT_FALSE(user.usable("bt_ed")) << "a refusal redraws the list, and the details wait for a click";

    user.click_row("Grid1", 0);
    user.click("bt_ed");
    user.answer(true);
    user.click("bt_del");
    user.answer(true);
    EXPECT_EQ(fresh(order).status + fresh(order).user_del, "SADM");
    EXPECT_THAT(listed(), ElementsAre());
}

// After an action the list shows the orders as stored and stands on the order again; only a load counts them.
TEST_F(BoardTest, AnActionRedrawsTheListAndCountsNothing) {
    edit_order([](Zlecenia& row) { row.stat_obs = "Z"; });
    open();
    const auto added_meanwhile = [&](int number) {
        add_order(number);
        return QString::number(number);
    };
    QStringList numbers{"4567"};

    numbers << added_meanwhile(4568);
    user.click("bt_kor");
    EXPECT_EQ(user.window(), "new_zlec");
    user.close();
    user.answer(true);
    EXPECT_EQ(std::tuple(listed(), user.current("Grid1", "Zlecenie"), user.text("lab_zlec")),
              std::tuple(numbers, "4567", "4567"));
    EXPECT_EQ(user.text("all_s"), "1") << "after the edit";

    numbers << added_meanwhile(4569);
    user.click("bt_zam");
    EXPECT_EQ(user.window(), "zlec_zam");
    user.close();
    EXPECT_EQ(listed(), numbers);
    EXPECT_EQ(user.text("all_s"), "1") << "after the closing";

    edit_order([](Zlecenia& row) { row.edycja = "EWA"; });
    user.click_row("Grid1", 0);
    numbers << added_meanwhile(4570);
    user.click("bt_ed");
    user.answer(true);
    EXPECT_EQ(listed(), numbers);
    EXPECT_TRUE(user.usable("bt_kor")) << "the details shown afresh";
    EXPECT_EQ(user.text("all_s"), "1") << "after the edit mark's removal";

    user.right_click("bt_kor");
    user.answer(true);
    user.close();
    user.answer(true);
    EXPECT_EQ(user.current("Grid1", "Zlecenie"), "(4571)");
    EXPECT_EQ(user.text("all_s"), "1") << "after the additional order";

    user.click("bt_ref");
    EXPECT_EQ(user.text("all_s"), "5");
}

// The all-orders mode lists every order; a deletion puts the list back on the open ones, as the orders mode lists them.
TEST_F(BoardTest, ADeletionListsTheOpenOrdersAgain) {
    change(add_order(4568), [](Zlecenia& row) { row.status = "Z"; });
    MainPage& page = open();
    user.right_click("bt_tryb");
    EXPECT_THAT(listed(), ElementsAre("4567", "4568"));
    user.click("bt_del");
    user.answer(true);
    EXPECT_THAT(listed(), ElementsAre());
    EXPECT_EQ(page.caption(), "Zlecenia bieżące");
}

// The recount waits for nobody: while another workstation is writing, each order counts with the minutes it holds.
// The kit opens no window during a write, so the recount is called as the board's load calls it.
TEST_F(BoardTest, CountsTheStoredMinutesWhileAnotherWorkstationWrites) {
    edit_order([&](Zlecenia& row) {
        std::tie(row.termin, row.termin_g, row.czas_tmp) = std::tuple(ctx.today(), "09:00", 500);
    });
    const auto due = [&] { return recount(ctx, 1)[Subset::Due].here; };
    second_workstation().ctx.write([&](db::Tx&) { EXPECT_EQ(due(), 0); });
    EXPECT_EQ(fresh(order).czas_tmp, 500);
    open();
    EXPECT_EQ(std::tuple(user.text("akt_t"), fresh(order).czas_tmp), std::tuple("1", -60));
}

// The editor may be open over another window, such as the handover requests: the board's edit then only takes the
// user into it.
TEST_F(BoardTest, EditingGoesIntoTheEditorThatIsOpenElsewhere) {
    add<exchange::HandoverRequest>([&](exchange::HandoverRequest& request) {
        std::tie(request.status, request.pozycja, request.poz_vuk) = std::tuple("NEW", 310, 123);
        request.time_rej = ctx.now();
    });
    open();
    user.start([&] { screens::zam_sa(ctx); });
    user.click("bt_zlec");
    user.answer(true);
    EXPECT_EQ(user.window(), "new_zlec");
    user.switch_to("board");
    user.click("bt_kor");
    EXPECT_EQ(std::tuple(user.window(), user.focused(), user.messages()),
              std::tuple("new_zlec", "pole_info", QStringList()));
}

TEST_F(BoardTest, ClosingAWarrantyOrderNeedsTheRight) {
    edit_order([](Zlecenia& row) {
        row.typ_zlec = "G";
        row.stat_obs = "Z";
    });
    set_rights("S");
    open();
    user.click("bt_zam");
    EXPECT_THAT(user.message().text, HasText("'G'-gwarancje"));
    EXPECT_EQ(fresh(order).edycja, "");
}

TEST_F(SampleBoardTest, ReturnsToAnOrderWhosePartsWereRequested) {
    show_page(screens::board_page(ctx));
    user.click_row("Grid1", 3);
    const QString requested = user.current("Grid1", "Zlecenie");
    user.click("bt_zam_cz");
    EXPECT_EQ(user.window(), "zam_cz");
    user.close();
    user.click("bt_ref");
    EXPECT_EQ(user.current("Grid1", "Zlecenie"), requested);
}

TEST_F(SampleBoardTest, HoldsTheEditMarkWhileTheClosingIsOpen) {
    set_flag(9);
    int logouts = 0;
    show_page(screens::board_page(ctx)).log_out = [&] { ++logouts; };
    user.click("bt_zam");
    EXPECT_EQ(user.window(), "zlec_zam");
    EXPECT_EQ(find_order(ctx, 1)->edycja, "ADM");
    user.close();
    EXPECT_EQ(find_order(ctx, 1)->edycja, "");
    EXPECT_EQ(logouts, 1);
}

// With the switch on, the closing first offers the marketing actions of the order, which is already held.
TEST_F(SampleBoardTest, TheClosingOffersTheMarketingActionsFirstWhenTheSwitchIsOn) {
    ctx.settings.akm.akm_[2] = "Opony zimowe";
    show_page(screens::board_page(ctx));
    user.click("bt_zam");
    EXPECT_EQ(user.window(), "zlec_zam");
    user.close();

    ctx.settings.akm.akm_wym = 1;
    user.click("bt_zam");
    EXPECT_EQ(std::tuple(user.window(), find_order(ctx, 1)->edycja), std::tuple("pok_akm", "ADM"));
    user.click("ch_2");
    user.click("bt_save");
    EXPECT_EQ(std::tuple(user.window(), find_order(ctx, 1)->akc_mark), std::tuple("zlec_zam", "02|"));
    user.close();
}

TEST_F(SampleBoardTest, OpensAnAdditionalOrderInTheEditorAndReturnsToIt) {
    const int next = ctx.table<Zlecenia>().max(&Zlecenia::zlecenie) + 1;
    show_page(screens::board_page(ctx));
    user.right_click("bt_kor");
    EXPECT_EQ(user.answer(true).title, "Aktywne zlecenie nr: 1");
    EXPECT_EQ(user.window(), "new_zlec");
    user.close();
    user.answer(true);
    EXPECT_EQ(user.current("Grid1", "Zlecenie"), QString("(%1)").arg(next));
    EXPECT_EQ(user.text("lab_main"), "zlecenie dodatk.do: 1");
}

TEST_F(BoardTest, AnAdditionalOrderPointsToTheMainOneAndStartsAfresh) {
    edit_order([&](Zlecenia& row) {
        row.stat_obs = "Z";
        row.data_start = row.data_stop = ctx.today();
        row.suma_rw = 50;
        row.uwagi = "Stuki";
    });
    const Zlecenia added = add_additional_order(ctx, add_additional_order(ctx, order));
    EXPECT_EQ(number_cell(added), "(4569)");
    EXPECT_EQ(added.zlec_main, 4567);
    EXPECT_EQ(added.uwagi, "Stuki");
    // An obvious fault kept from the copy: a new order not yet started would show the source's end of handling.
    EXPECT_TRUE(added.stat_obs.isEmpty() && added.data_stop.empty() && added.suma_rw.is_zero());
    EXPECT_EQ(fresh(order).stat_obs, "Z");
}

TEST_F(BoardTest, MakesTheSalvageCopyAgainAndAgain) {
    add_order(4568);
    open();
    user.right_click("Command9");
    user.right_click("Command9");
    EXPECT_THAT(user.messages(), ElementsAre("gotowe", "gotowe"));
    db::TableDef copy = Zlecenia::definition();
    copy.name = "new_zlec";
    EXPECT_EQ(ctx.own_container().table(copy).count(), 2);
    EXPECT_THAT(listed(), ElementsAre("4567", "4568"));
}

TEST_F(BoardTest, SummarisesTheLinesAndCountsTheYearsOfLoyalty) {
    add<Main>([&](Main& card) {
        card.pozycja = 123;
        card.dat_rej_pl = ctx.today() - 400;
    });
    edit_order([](Zlecenia& row) { row.tw = "T"; });
    add_labour("###", 250);
    add_part(7, 3, [](Rezerw& line) {
        line.gotowe = line.rezerwacja = 1;
        line.cenar = 10;
        line.doradca = 12;
    });
    add_part(8, 2, [](Rezerw& line) { line.cenar = 5; });
    const OrderDetails details = show_order(ctx, order);
    EXPECT_THAT(details.labour, HasText("1.000 x 250.00zł = 250.00zł"));
    EXPECT_THAT(details.parts, HasText("3.000 x 10.00zł = 30.00zł   -  wystawiono RW\nDoradca nr: 12"));
    EXPECT_THAT(details.parts, HasText("2.000 x 5.00zł = 10.00zł   \n"));
    EXPECT_FALSE(details.parts_in_order);
    EXPECT_EQ(details.loyalty, "pr.loj. - 2");
    EXPECT_EQ(fresh(order).tw_ile, 2);
}

// The two sums stand right-aligned in ten characters without grouping; a seven-digit negative correction is shown
// whole, where ten characters would hold only asterisks (a plainly wrong result).
TEST_F(BoardTest, ThePageOfLinesShowsItsSumsInTenCharacters) {
    add_labour("###", -12299999.99_d);
    add_part(7, 2, [](Rezerw& line) { line.cenar = 617.25_d; });
    open();
    user.click("pg_uslugi");
    EXPECT_EQ(user.text("lab_suma_usl"), "-12299999.99 zł");
    EXPECT_EQ(user.text("lab_suma_cz"), "   1234.50 zł");
    EXPECT_EQ(cut_texts(user.front_form()), QStringList());
}

// The client's remarks and the vehicle state, locked for a user without "O", are not written back with the values
// shown: that would put back what another workstation has changed meanwhile (lost data).
TEST_F(BoardTest, SavesOnlyTheFieldsThatWereOpen) {
    set_rights("A");
    open();
    user.click("bt_uwagi");
    EXPECT_FALSE(user.usable("pole_uwagi"));
    user.type("pole_diag", "Luz na drążku");
    edit_order([](Zlecenia& row) { row.uwagi = "z innego stanowiska"; });
    user.click("bt_uwagi");
    EXPECT_EQ(fresh(order).diagnoza, "Luz na drążku");
    EXPECT_EQ(fresh(order).uwagi, "z innego stanowiska");

    edit_order([](Zlecenia& row) { row.koszt_nap = 2500; });
    user.click("bt_uwagi");
    user.click("bt_uwagi");
    EXPECT_EQ(user.text("pole_koszt"), "2500.00") << "the amount's picture has no separators";
    user.click("bt_info");
    user.choose("op_paliwo", "75 %");
    user.choose("op_oc", "NIE");
    user.click("bt_info");
    order = fresh(order);
    EXPECT_EQ(order.paliwo, 75);
    EXPECT_EQ(order.depo_oc + order.depo_dr + order.old_parts + order.plan_dok + order.plan_form, "NTNVG");
}

// Page 2's save writes whatever became of the order since its button was pressed: the typed diagnosis is not lost.
TEST_F(BoardTest, ThePageOfRemarksIsWrittenThoughTheOrderClosedMeanwhile) {
    set_rights("S");
    open();
    user.click("pg_uwagi");
    user.click("bt_uwagi");
    user.type("pole_diag", "LUZ NA DRĄŻKU");
    edit_order([](Zlecenia& row) { row.status = "Z"; });
    user.click("bt_uwagi");
    EXPECT_EQ(user.messages(), QStringList());
    EXPECT_EQ(fresh(order).diagnoza, "LUZ NA DRĄŻKU");
}

// -1 and 999999 are the monitor's marks in the same column: a typed delay is a count of minutes of up to five digits.
TEST_F(BoardTest, APlannedDelayIsFiveDigitsOfMinutesAndStandsOutOnlyWhenSet) {
    open();
    user.click("pg_czas");
    const auto pixels = [&] { return user.find<QWidget>("pole_opoz").font().pixelSize(); };
    const int usual = pixels();
    user.click("bt_opoz");
    for (const auto& [typed, taken] : {std::pair("-1", "1"), {"999999", "99999"}}) {
        user.type("pole_opoz", typed);
        EXPECT_EQ(user.text("pole_opoz"), taken);
    }
    user.type("pole_opoz", "45");
    user.click("bt_opoz");
    EXPECT_EQ(fresh(order).opoznienie, 45);
    EXPECT_GT(pixels(), usual);

    user.click("bt_opoz");
    user.type("pole_opoz", "0");
    user.click("bt_opoz");
    EXPECT_EQ(fresh(order).opoznienie, 0);
    EXPECT_EQ(pixels(), usual) << "no delay is shown at the usual size";

    // The monitor's mark stands while the user only passes through the field.
    edit_order([](Zlecenia& row) { row.opoznienie = 999999; });
    user.click_row("Grid1", 0);
    user.click("pg_czas");
    user.click("bt_opoz");
    EXPECT_EQ(user.text("pole_opoz"), "999999");
    user.press("Tab");
    EXPECT_EQ(user.focused(), "bt_opoz");
    user.click("bt_opoz");
    EXPECT_EQ(fresh(order).opoznienie, 999999);
}

TEST_F(BoardTest, TheFirstPagesContactGoesToTheWholeVisit) {
    const auto of_visit = [](auto& row) { row.wizyta = "2026031636000"; };
    edit_order(of_visit);
    const Schedul booking = add<Schedul>(of_visit);
    const Crm task = add<Crm>(of_visit);
    open();
    user.click("bt_osoba");
    user.type("pole_osoba", "Anna Lis");
    user.click("bt_osoba");
    user.click("bt_osoba2");
    user.type("pole_osoba2", "Jan Lis");
    user.click("bt_osoba2");
    EXPECT_THAT((QStringList{fresh(order).osoba, fresh(booking).osoba, fresh(task).osoba}),
                ElementsAre("Jan Lis", "Anna Lis", "Anna Lis"));
}

TEST_F(BoardTest, ItsButtonsOpenTheFormsOfTheOtherModules) {
    open();
    user.click("Command9");
    EXPECT_EQ(user.window(), "vuk_opc");
    user.press("Esc");
    user.click("pg_uslugi");
    user.click("bt_kart");
    EXPECT_EQ(user.title(), "KARTA MATERIAŁOWA - ZLECENIE NR: 4567");
    user.press("Esc");

    // The help and the parts requisition stay open beside the board, and each exists once.
    for (int press = 0; press < 2; ++press) {
        user.click("Command104");
        EXPECT_EQ(user.window(), "xol_help");
        user.switch_to("board");
        user.click("pg_ogolne");
        user.click("bt_zam_cz");
        EXPECT_EQ(user.window(), "zam_cz");
        user.switch_to("board");
    }
    EXPECT_TRUE(user.is_open("xol_help") && user.is_open("zam_cz"));
    EXPECT_EQ(fresh(order).edycja, "");
}

// The list load that follows a parts request only clears the request's mark; the one after it loads, and stands on
// the order whose parts were requested.
TEST_F(BoardTest, TheLoadAfterAPartsRequestIsSkippedOnce) {
    open();
    user.click("pg_ogolne");
    user.click("bt_zam_cz");
    user.close();
    add_at(4568, 1, "P", "");
    user.click("bt_ref");
    EXPECT_THAT(listed(), ElementsAre("4567"));
    user.click("bt_ref");
    EXPECT_THAT(listed(), ElementsAre("4567", "4568"));
    EXPECT_EQ(user.current("Grid1", "Zlecenie"), "4567");
}

// Open requisitions keep their order: the board's button takes the user into them, whichever order it points at.
TEST_F(BoardTest, ThePartsRequestGoesToTheOpenRequisitionsWhateverTheirOrder) {
    add_at(4568, 1, "P", "");
    open();
    user.click("pg_ogolne");
    user.click("bt_zam_cz");
    EXPECT_EQ(user.text("lab_zlec"), "  4567");
    user.switch_to("board");
    user.click_row("Grid1", static_cast<int>(listed().indexOf("4568")));
    user.click("bt_zam_cz");
    EXPECT_EQ(std::tuple(user.window(), user.text("lab_zlec"), user.focused()),
              std::tuple("zam_cz", "  4567", "pole_info"));
}

// A save that writes nothing says so: locking the group over the typed values without a word would be a failure
// reported as success.
TEST_F(BoardTest, ARefusedSaveSaysSoAndShowsWhatIsStored) {
    set_rights("S");
    open();
    user.click("bt_licznik");
    user.type("pole_licznik", "12000");
    edit_order([](Zlecenia& row) { row.status = "Z"; });
    user.click("bt_licznik");
    EXPECT_EQ(user.message().title, "Nic nie zapisano");
    EXPECT_EQ(user.text("pole_licznik"), "0");
    EXPECT_EQ(fresh(order).licznik, 0);
}

}  // namespace

}  // namespace vuk::test
