/*
 * Tests the parts tool's form from its start to the saved result. A shell script takes the tool's
 * place, writes a prepared answer into the user's exchange folder, and the form reads it into a
 * grid, matches the parts with a store and saves them. Depending on the calling system, the parts
 * end as order lines with reserved stock or in a list that the caller owns. Other tests cover
 * idling, price kinds and stores that will not open, and a few call the matching, saving and
 * listing rules without the form.
 */
#include "dealer/rules/tool_parts.h"

#include <QApplication>
#include <QScreen>
#include <QThread>

#include "dealer/forms/tool_waiting.h"
#include "hox/rules/price_list.h"
#include "kit/site/order_site.h"
#include "kit/site/screen_test.h"
#include "platform/base/code_page.h"
#include "platform/os/programs.h"
#include "platform/ui/ending.h"
#include "schema/vuk/main.h"
#include "schema/vuk/odbiorcy.h"
#include "screens/dealer.h"

namespace vuk::test {

namespace {

constexpr char vin[] = "WDB9066331S123456";

// Sets up what the tests share: vehicle card 123, one stocked item, the user's folders and tool
// login, and an outside price for B9. No tool is installed here, so a test that needs an answer
// calls install_tool before it opens the form.
struct ToolParts : WithUser<OrderTest> {
    ToolParts() {
        add<Main>([](Main& card) { std::tie(card.pozycja, card.nr_nadwoz) = std::tuple(123, vin); });
        // The numbers are chosen to tell the cases apart: a value of 50 over 5 on the books gives
        // a cost of 10, and with 2 available a request for 3 can be reserved only in part.
        add_goods({.index = 7, .book = 5, .available = 2, .value = 50, .retail = 40});
        ctx.user.has_folder = (site.scratch() / "user").make_folder().native();
        ctx.user.has_down = (site.scratch() / "down").make_folder().native();
        ctx.user.has_wis_user = "jan kowalski";
        // The blank, the quotation mark and the Polish letters would show up any splitting or
        // re-encoding of the argument on its way to the tool.
        ctx.user.has_wis_pass = "ta jna\"hasło";
        add_external_prices({"B9"});
    }

    /// A script in the tool's place: it notes its arguments, one a line, and answers with `answer`.
    Path install_tool(const QString& answer) {
        const Path folder = (site.scratch() / "ewa pth").make_folder();
        (folder / "answer.txt").write(answer.toUtf8());
        const Path script = folder / "ewanapi.exe";
        // The script notes its arguments first, because the loop then shifts them away while
        // looking for the path after -S. It copies the answer under a .part name and renames it,
        // so that the awaited file appears only when its content is complete.
        script.write(
            "#!/bin/sh\n"
            "here=$(dirname \"$0\")\n"
            "printf '%s\\n' \"$@\" > \"$here/args.txt\"\n"
            "while [ $# -gt 0 ]; do [ \"$1\" = -S ] && out=$2; shift; done\n"
            "cp \"$here/answer.txt\" \"$out.part\" && mv \"$out.part\" \"$out\"\n");
        // Without the owner's execute right the script could not be started as a program.
        QFile::setPermissions(script.native(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        ctx.change_settings(&Settings::wis, [&](WisSettings& tools) { tools.wis_pth = folder.native(); });
        real_programs = os::system_programs();
        // Starts go to the system's real programs instead of being simulated, and a start that
        // fails is reported as NotStarted. The lambda runs after this method has returned, which
        // is why real_programs is a member and not a local.
        programs.behaviour = [this](const os::Command& command) {
            return real_programs->start(command) ? os::RunResult{} : os::RunResult{os::RunResult::End::NotStarted};
        };
        // Callers use the folder to read args.txt after the run or to replace answer.txt before
        // it.
        return folder;
    }

    /// Opens the form for the test order's parts and lets it read the tool's answer.
    void open_and_read_answer() {
        user.start([this] {
            screens::ewis_epc(ctx, {.vehicle = 123,
                                    .order = order.zlecenie,
                                    .price_kind = "D",
                                    .order_type = "P",
                                    .vin = vin,
                                    .station = 1});
        });
        // The script runs as a process of its own, so its file is awaited first. Only then does
        // the form get a second in which to look for it.
        wait_for_file(site.scratch() / "user" / "epc_wis" / "ew004567.txt");
        user.wait(1s);
    }

    static void wait_for_file(const Path& file) {
        // Gives up after 100 looks 50 ms apart, about five seconds, without failing. A missing
        // answer shows in the checks that follow.
        for (int tries = 0; tries < 100 && !file.exists(); ++tries) QThread::msleep(50);
    }

    // The same two parts without a form or a script: the first line holds the captions, the codes
    // start with a blank, and the fields after the quantity may be absent.
    std::vector<dealer::ToolPart> answer_parts() {
        return dealer::read_parts_answer("Nr|Nazwa|Ilość\r\n A7|Pompa|3|i1|i2|i3\r\n b9|Uszczelka|2\r\n");
    }

    /// The first slot's warehouse and store, copied into the data folder, where the warehouse program keeps its own.
    Store warehouse_in_data_folder() {
        const Store first = store();
        first.warehouse.container.file().copy_to(ctx.data_folder / "HOX.DBC");
        // The store's folder has to exist before its file can be copied into it.
        store_file(ctx.data_folder, first.number).parent().make_folder();
        first.container.file().copy_to(store_file(ctx.data_folder, first.number));
        return first;
    }

    std::unique_ptr<os::Programs> real_programs;
};

}  // namespace

TEST_F(ToolParts, TakesTheToolsAnswerIntoTheOrderWithTheStockReserved) {
    const Path tool = install_tool("Nr|Nazwa|Ilość\r\n A7|Pompa|3|i1|i2|i3\r\n b9|Uszczelka|2\r\n");
    open_and_read_answer();
    // A7 is known to the store and takes its name from there, not "Pompa" from the answer. The
    // other part keeps the answer's name.
    EXPECT_EQ(user.column("Grid1", "Nazwa"), (QStringList{part_name(7), "Uszczelka"}));
    // 3 wanted less 2 available leaves 1 to order.
    EXPECT_EQ(user.cell("Grid1", 0, "Do zam."), "1.00");
    EXPECT_TRUE((site.scratch() / "user" / "epc_wis" / "ew004567.txt").exists()) << "erased half a second later";
    user.wait(500ms);
    EXPECT_FALSE((site.scratch() / "user" / "epc_wis" / "ew004567.txt").exists());
    user.photograph();

    const QStringList arguments = QString::fromUtf8((tool / "args.txt").read()).split('\n', Qt::SkipEmptyParts);
    // The arguments at positions 2 to 5 are not compared. The login is expected from position 6
    // on, with each value as one whole argument.
    EXPECT_EQ(arguments.mid(0, 2), (QStringList{"-V", vin}));
    EXPECT_EQ(arguments.mid(6),
              (QStringList{"-application", "EPC-Net", "-userid", "jan kowalski", "-userpwd", "ta jna\"hasło"}));

    user.type("pole_kod_u", "ab-12 x");
    user.click("bt_save");
    EXPECT_FALSE(user.is_open("ewis_epc"));
    const auto lines = ctx.table<Rezerw>().order_by(db::Column::recno()).all();
    ASSERT_EQ(lines.size(), 2u);
    // Of the 3 pieces ordered 2 are reserved, which takes the available stock from 2 to 0.
    EXPECT_EQ(std::tie(lines[0].indeks, lines[0].ilosc, lines[0].rezerwacja), std::tuple(7, 3, 2));
    EXPECT_EQ(lines[0].ssl, "ab-12 x");  // the damage code as typed
    EXPECT_EQ(stock_of(7).stan_dp, 0);
    EXPECT_EQ(lines[1].kod_prod, "b9");  // as the answer wrote it
    // The second part was added to the store's catalogue on saving. Its code is in capitals there,
    // while the order line keeps the small letter.
    const auto added = store().table<hox::Cennik>().where(&hox::Cennik::indeks, lines[1].indeks).require();
    EXPECT_EQ(std::tie(added.kod_prod, added.uzup, added.jedn_miary), std::tuple("B9", "  GR", "szt."));
    EXPECT_EQ(lines[1].rezerwacja, 0);
}

TEST_F(ToolParts, TheTimeLeftShrinksAndChangesColourAsTheUserIdles) {
    install_tool("Nr|Nazwa|Ilość\r\n A7|Pompa|3\r\n");
    user.start([this] { screens::ewis_epc(ctx, {.vehicle = 123, .order = order.zlecenie, .vin = vin, .station = 1}); });
    const auto& bar = user.find<dealer::TimeLeftBar>("sh_czas");
    EXPECT_EQ(bar.filled_height(), 0) << "before the first look";
    // Moves the clock by idle - 1 seconds and lets the last second pass in the form, so that the
    // bar is drawn again for the new time. The share comes back in whole per cent.
    const auto looked = [&](int idle) {
        ctx.clock.advance(idle - 1);
        user.wait(1s);
        return std::tuple(bar.filled_height() * 100 / bar.full_height(), bar.fill_colour());
    };
    // The idle times add up: 1, 301 and 501 of 600 seconds leave about 99.8, 49.8 and 16.5 per
    // cent.
    const auto [full, green] = looked(1);
    const auto [half, yellow] = looked(300);
    const auto [little, red] = looked(200);
    // The filled share of the bar is the share of the ten minutes that is left, to a pixel.
    EXPECT_NEAR(full, 100, 3);
    EXPECT_NEAR(half, 50, 3);
    EXPECT_NEAR(little, 17, 3);
    // Three different values prove that the colour changes at both steps. The two checks below tie
    // the first to green and the last to red without fixing exact shades.
    EXPECT_EQ(QSet<QRgb>({green.rgb(), yellow.rgb(), red.rgb()}).size(), 3);
    EXPECT_GT(green.green(), green.red());
    EXPECT_GT(red.red(), red.green());
    user.press("Esc");
}

TEST_F(ToolParts, ThePriceKindLeavesOutTheBuyersOwnKindWithoutTheDispatchersRight) {
    // The buyer's own price kind is "3", and the order is given that buyer. This is what locks
    // bt_3 in the picker below, while bt_d stays usable.
    add<Odbiorcy>([](Odbiorcy& client) { std::tie(client.kod, client.kod_ceny) = std::tuple(5, "3"); });
    change(order, [](Zlecenia& row) { row.nabywca = 5; });
    set_rights("S");
    install_tool("Nr|Nazwa|Ilość\r\n A7|Pompa|3\r\n");
    user.start(
        [this] { screens::ewis_epc(ctx, {.vehicle = 123, .order = order.zlecenie, .price_kind = "D", .vin = vin}); });
    wait_for_file(site.scratch() / "user" / "epc_wis" / "ew004567.txt");
    user.wait(1s);
    // Measured before the click, while the tool's form is still the front window.
    const QPoint corner = user.find<QWidget>("bt_cena").mapToGlobal(QPoint());
    user.click("bt_cena");
    EXPECT_EQ(user.window(), "get_cen");
    // Below the button and to its left, as far as the screen lets it.
    const QWidget& picker = *QApplication::activeModalWidget();
    const QRect area = picker.screen()->availableGeometry();
    const QPoint beside = corner + QPoint(-200, 60);
    // The wanted place is 200 to the left of the button and 60 below its top, moved only as far as
    // needed to stay on the screen. QRect::right() and bottom() name the last pixel inside, hence
    // the + 1. std::clamp needs a picker no larger than the free area.
    EXPECT_EQ(picker.pos(),
              QPoint(std::clamp(beside.x(), area.left(), area.right() + 1 - picker.frameGeometry().width()),
                     std::clamp(beside.y(), area.top(), area.bottom() + 1 - picker.frameGeometry().height())));
    // The picker is now the active window, so the form behind it is looked up by its object name
    // among all top-level windows.
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto tools = std::ranges::find(windows, "ewis_epc", &QWidget::objectName);
    ASSERT_NE(tools, windows.end());
    EXPECT_FALSE((*tools)->findChild<QWidget*>("bt_cena")->isEnabled()) << "while its picker is open";
    EXPECT_TRUE(user.usable("bt_d"));
    EXPECT_FALSE(user.usable("bt_3"));
    user.press("Esc");
    EXPECT_EQ(user.text("bt_cena"), "D");
}

TEST_F(ToolParts, TakesTheVinFromTheCardForThisProgramAndAsHandedOverForAnother) {
    // Both calls hand over the same number, with blanks around it. For VUK the number on card 123
    // wins, for HOX the one handed over is shown with its blanks removed.
    for (const auto& [system, shown] : {std::pair("VUK", vin), std::pair("HOX", "WDD2040011A000001")}) {
        user.start([this, system] {
            screens::ewis_epc(
                ctx, {.system = system, .vehicle = 123, .order = order.zlecenie, .vin = " WDD2040011A000001 "});
        });
        EXPECT_EQ(user.text("pole_vin"), shown) << system;
        user.press("Esc");
    }
}

TEST_F(ToolParts, AfterTenIdleMinutesTheStatusBoxSaysSoAndTheFormClosesFiveSecondsLater) {
    user.start([this] { screens::ewis_epc(ctx, {.vehicle = 123, .order = order.zlecenie, .vin = vin}); });
    // One second past the ten minutes: the form has given up but is still open, so its last status
    // line can be read. It asks nothing in a message box, and saving is already locked.
    user.wait(601s);
    ASSERT_TRUE(user.is_open("ewis_epc"));
    EXPECT_TRUE(user.text("pole_status").endsWith("\n...znudziło mi się...")) << user.text("pole_status");
    EXPECT_TRUE(user.messages().isEmpty());
    EXPECT_FALSE(user.usable("bt_save"));
    user.photograph("idle");
    user.wait(5s);
    EXPECT_FALSE(user.is_open("ewis_epc"));
}

TEST_F(ToolParts, WithoutAnExchangeFolderTheStatusBoxSaysSoAndTheFormCloses) {
    // A plain file stands where the user's folder should be, so the epc_wis folder cannot be made
    // inside it. The tool must then not be started at all.
    const Path blocked = site.scratch() / "plik";
    blocked.write("not a folder");
    ctx.user.has_folder = blocked.native();
    user.start([this] { screens::ewis_epc(ctx, {.vehicle = 123, .order = order.zlecenie, .vin = vin}); });
    ASSERT_TRUE(user.is_open("ewis_epc"));
    EXPECT_EQ(user.text("pole_status"), "brak foldera użytkownika: " + (blocked / "epc_wis").shown());
    EXPECT_TRUE(programs.started.empty());
    user.wait(5s);
    EXPECT_FALSE(user.is_open("ewis_epc"));
}

TEST_F(ToolParts, AnUnknownPriceKindBecomesTheRetailPrice) {
    user.start(
        [this] { screens::ewis_epc(ctx, {.vehicle = 123, .order = order.zlecenie, .price_kind = "X", .vin = vin}); });
    EXPECT_EQ(user.text("bt_cena"), "D");
    user.press("Esc");
    // The replaced kind also reaches the session's glob_cen, not just the button's caption.
    EXPECT_EQ(ctx.glob_cen, "D");
}

TEST_F(ToolParts, ASlotWhoseStoreWillNotOpenTakesNoSave) {
    // The files of the second slot exist but hold plain text, so the slot can be chosen and fails
    // only when its data is opened.
    const Path broken = site.scratch() / "broken_hox";
    (broken / "MAG_01").make_folder();
    (broken / "HOX.DBC").write("to nie jest baza");
    (broken / "MAG_01" / "HOX_01.DBC").write("ani to");
    ctx.change_settings(&Settings::hox, [&](HoxSettings& link) {
        link.hox_p[2] = broken.native();
        link.hox_n[2] = "Zepsuty";
    });
    const Path tool = install_tool("Nr|Nazwa|Ilość\r\n A7|Pompa|3\r\n");
    open_and_read_answer();
    user.click("bt_mag2");
    const Message refused = user.message();
    EXPECT_EQ(std::tie(refused.text, refused.title),
              std::tuple("Uruchom program ponownie...", "Błąd otwarcia danych... HOX.DBC"));
    // The failed slot stays chosen after the message, so saving is refused and writes no line.
    // Going back to the first slot is enough to save the same answer.
    user.click("bt_save");
    EXPECT_TRUE(user.message().text.endsWith("nie jest otwarty - wybierz inny..."));
    EXPECT_FALSE(ctx.table<Rezerw>().exists());
    user.click("bt_mag1");
    user.click("bt_save");
    EXPECT_EQ(ctx.table<Rezerw>().count(), 1);
}

TEST_F(ToolParts, InsideTheWarehouseProgramItOffersThatProgramsOwnStores) {
    const Store first = warehouse_in_data_folder();
    (ctx.data_folder / "MAG_05").make_folder();  // a store folder without its data gives no button
    // Set before the form opens, which then shows the bt_mg buttons of the data folder's stores in
    // place of the bt_mag slots.
    ctx.glob_sys = "HOX";
    install_tool("Nr|Nazwa|Ilość\r\n A7|Pompa|3\r\n c4|Filtr|1\r\n");
    user.start(
        [this] { screens::ewis_epc(ctx, {.vehicle = 123, .order = order.zlecenie, .price_kind = "D", .vin = vin}); });
    wait_for_file(site.scratch() / "user" / "epc_wis" / "ew004567.txt");
    user.wait(1s);
    EXPECT_FALSE(user.visible("bt_mag1"));
    EXPECT_EQ(user.text("bt_mg1"), strzero(first.number, 2));
    EXPECT_FALSE(user.visible("bt_mg2"));

    user.right_click("bt_mg1");
    EXPECT_EQ(user.text("lab_nr"), "Magazyn nr: " + str(first.number, 2));  // the number in two places
    EXPECT_EQ(user.text("pole_nazwa"), "Magazyn nr: " + strzero(first.number, 2));
    user.photograph();
    user.fill("pole_nazwa", "Części MB");
    user.click("bt_ok");
    // The name is kept under the store's number, not under the position of its button.
    EXPECT_EQ(ctx.stored_settings(&Settings::magazyny, ctx.data_folder).nmg_[first.number], "Części MB");

    user.click("bt_save");
    const auto lines = ctx.table<Rezerw>().order_by(db::Column::recno()).all();
    ASSERT_EQ(lines.size(), 2u);
    // The line records the number of the store it was saved from.
    EXPECT_EQ(lines[0].magazyn, first.number);
    // The new item is numbered from the warehouse's own counter, and the first slot's store is left alone.
    EXPECT_EQ(ctx.stored_settings(&Settings::ind_fir, ctx.data_folder).ind_fir, lines[1].indeks);
    EXPECT_FALSE(store().table<hox::Cennik>().where(&hox::Cennik::indeks, lines[1].indeks).exists());
}

TEST_F(ToolParts, InsideTheWarehouseProgramAStoreThatWillNotOpenEndsTheProgram) {
    const Store first = warehouse_in_data_folder();
    const int broken = first.number + 1;
    store_file(ctx.data_folder, broken).parent().make_folder();
    // Unlike an empty store folder, a store whose file exists gets a button even if that file is
    // no database. The failure comes when the button is clicked.
    store_file(ctx.data_folder, broken).write("to nie jest baza");
    ctx.glob_sys = "HOX";
    user.start([this] { screens::ewis_epc(ctx, {.vehicle = 123, .order = order.zlecenie, .vin = vin}); });
    EXPECT_FALSE(ui::program_has_ended()) << "its first store opens";
    user.click("bt_mg2");
    EXPECT_EQ(user.message().text, "Uruchom program ponownie...");
    EXPECT_TRUE(ui::program_has_ended());
    EXPECT_FALSE(user.is_open("ewis_epc"));
}

TEST_F(ToolParts, TheWarehouseProgramsPartsOrderAndInvoiceTakeThePartsIntoTheirOwnList) {
    // A rate unlike the items' own shows which one is handed over: the part below must carry 8.
    ctx.glob_vat_a = 8;  // the items have 23 %
    struct Case {
        QString system;
        bool list_open;
        QString flag, priority, order_kind;
    };
    // The third case names no flag, priority or order kind, because without a list nothing is
    // handed over to compare.
    for (const Case& caller : {Case{"ZMO", true, " ", "1", "P"}, Case{"FV", true, "", "", ""}, Case{"ZMO", false}}) {
        SCOPED_TRACE(caller.system + (caller.list_open ? " with its list" : " without a list"));
        install_tool("Nr|Nazwa|Ilość\r\n A7|Pompa|3\r\n b9|Uszczelka|0\r\n");
        std::vector<dealer::HandedPart> impt(1);  // a line that the document had already
        user.start([&] {
            screens::ewis_epc(ctx, {.system = caller.system,
                                    .vehicle = 123,
                                    .order = order.zlecenie,
                                    .price_kind = "D",
                                    .vin = vin,
                                    .impt = caller.list_open ? &impt : nullptr});
        });
        wait_for_file(site.scratch() / "user" / "epc_wis" / "ew004567.txt");
        user.wait(1s);
        ASSERT_EQ(user.column("Grid1", "Ilosć").size(), 2);
        user.click("bt_p");
        user.click("bt_save");
        EXPECT_FALSE(ctx.table<Rezerw>().exists()) << "no order line";
        EXPECT_EQ(stock_of(7).stan_dp, 2) << "nothing reserved";
        // With no list to take the parts, saving leaves the form open and the vector at its one
        // line, so Esc has to close the form before the next case.
        if (!caller.list_open) {
            EXPECT_TRUE(user.is_open("ewis_epc"));
            EXPECT_EQ(impt.size(), 1u);
            user.press("Esc");
            continue;
        }
        EXPECT_FALSE(user.is_open("ewis_epc"));
        ASSERT_EQ(impt.size(), 2u) << "the part of quantity 0 is left out";
        // New parts are appended, so the line that was there keeps position 0.
        const dealer::HandedPart& part = impt[1];
        EXPECT_EQ(std::tie(part.indeks, part.kod_prod, part.nazwa, part.ilosc), std::tuple(7, "A7", part_name(7), 3));
        EXPECT_EQ(std::tie(part.cenas, part.cenar, part.vat), std::tuple(40, 40, 8));
        EXPECT_EQ(part.cenaz, 10) << "the stock value over the book stock";
        EXPECT_EQ(std::tie(part.flaga, part.priorytet, part.stat_zam),
                  std::tie(caller.flag, caller.priority, caller.order_kind));
    }
}

TEST_F(ToolParts, ACostEstimateReservesNothingAndNewItemsTakeTheNextFreeIndex) {
    // The counter lags behind the catalogue: after 120 comes 121, but that item exists too, so the
    // new part gets 122 and the counter is moved up to it.
    ctx.change_settings(
        &Settings::ind_fir, [](IndFirSettings& counter) { counter.ind_fir = 120; },
        ctx.path(ctx.settings.hox.hox_p[1]));
    add_goods({.index = 120});
    add_goods({.index = 121});
    std::vector<dealer::ToolPart> parts = answer_parts();
    dealer::match_parts(ctx, store(), "D", 0, parts);
    EXPECT_EQ(parts[1].indeks, 122);
    EXPECT_EQ(parts[1].cen_z, 12.5_d);
    EXPECT_EQ(hox::last_catalogue_index(ctx), 122);

    // Order type "K" writes both order lines but leaves the 2 available pieces of item 7 alone,
    // where type "P" in the first test reserved them.
    dealer::save_parts(ctx, store(), {.vehicle = 123, .order = order.zlecenie, .order_type = "K", .price_kind = "D"},
                       parts);
    EXPECT_EQ(stock_of(7).stan_dp, 2);
    EXPECT_EQ(ctx.table<Rezerw>().count(), 2);
    EXPECT_TRUE(dealer::order_has_item(ctx, 123, order.zlecenie, 122));
}

// The first row's 100.00 at 23 % becomes 123.00 and the second, whose rate of -1 marks it exempt,
// adds its plain 50.00. That makes 150.00 net and 173.00 gross.
TEST_F(ToolParts, TheListingAddsVatPerRowAndExemptRowsAsTheyAre) {
    std::vector<dealer::ToolPart> parts(2);
    parts[0].kod = " a7";
    std::tie(parts[0].indeks, parts[0].nazwa, parts[0].jedn_miary) = std::tuple(12, "Filtr", "szt.");
    std::tie(parts[0].ilosc, parts[0].cenas, parts[0].kwota) = std::tuple(2, 50, 100);
    parts[0].vat = 23;
    parts[1].kod = " B9";
    parts[1].kwota = 50;
    parts[1].vat = -1;
    const QString listing = dealer::parts_listing(parts);
    EXPECT_TRUE(listing.startsWith("12    A7   Filtr   2.00 szt. x 50.00 = 100.00 zł\r\n")) << listing;
    EXPECT_TRUE(listing.endsWith("\r\n\r\nRAZEM\r\nnetto: 150.00 zł\r\nbrutto: 173.00 zł\r\n")) << listing;
}

// A large answer: a hundred parts, each with a code and a name at the store's full widths and a large quantity,
// every one shown whole, with the seven-digit totals under the list.
TEST_F(ToolParts, AHundredFullWidthPartsAreShownWhole) {
    change(add_goods({.index = 8, .book = 99999999.999_d, .available = 99999999.999_d, .retail = 99999.99_d}),
           [](hox::Cennik& item) {
               item.kod_prod = "WDB9066331S123456780";
               item.nazwa = "ZESTAW NAPRAWCZY ŁOŻYSKA WAŁKA ŚRODKOWEGO WZMOCNI";
           });
    QString answer = "Nr|Nazwa|Ilość\r\n";
    for (int line = 0; line < 100; ++line) {
        const QString code = line == 0 ? "WDB9066331S123456780" : "WDB9066331S1234" + QString::number(56700 + line);
        answer += " " + code + "|Przewód hamulcowy elastyczny tylny lewy, wzmocniony|9999|KATALOG 2026/12|" +
                  "ZASTĘPUJE A0004201220|UWAGA NA WERSJĘ\r\n";
    }
    // The tool writes its answer in the Windows code page.
    (install_tool("") / "answer.txt").write(encode(answer));
    open_and_read_answer();
    EXPECT_EQ(user.rows("Grid1"), 100);
    // An empty list means that no text on the form is cut off.
    EXPECT_EQ(cut_texts(user.front_form()), QStringList());
    user.photograph("full-width");
}

}  // namespace vuk::test
