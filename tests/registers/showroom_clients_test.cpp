/*
 * Checks the showroom clients' window, opened by screens::get_odb, and the table of ShowroomClient
 * rows behind it. The tests search by either code, by name or by note, enter a client with data
 * fetched from the arrears register, and link a client to a central register through kart_cent.
 * That central register is named by the vehicle-sales program's STD.MEM and can differ from the
 * one where this program keeps its clients, so the linking tests set up both places before they
 * open the window.
 */
#include "registers/rules/showroom_clients.h"

#include "registers_test.h"

namespace vuk::test {

namespace {

using registers::ShowroomClient;

struct ShowroomClients : RegistersTest {
    // A central_code of 0 means a buyer who is not linked yet, as the linking tests need him.
    ShowroomClient add_buyer(int code, const QString& surname, int central_code = 0) {
        return add<ShowroomClient>([&](ShowroomClient& row) {
            row.kod = code;
            row.kart_cent = central_code;
            row.nazwa = surname.toUpper();
            row.nazwisko = surname;
            row.imie = "Adam";
            row.kod_poczt = "61-001";
            row.miasto = "Poznań";
        });
    }
    void open() {
        user.start([this] { chosen = screens::get_odb(ctx); });
    }

    std::optional<screens::ChosenParty> chosen;
};

}  // namespace

TEST_F(ShowroomClients, FindsByEitherCodeByNameOrByANote) {
    change(add_buyer(1, "Wójcik"), [](auto& row) {
        row.inf_dod = "Szuka kombi na wiosnę";
        std::tie(row.adres, row.nip) = std::tuple("ul. Głogowska 112", "783-120-44-51");
        std::tie(row.nazwisko2, row.imie2, row.telefon2) = std::tuple("Wójcik", "Ewa", "61 855 20 14");
        std::tie(row.kod_poczt2, row.miasto2, row.adres2) = std::tuple("61-001", "Poznań", "ul. Głogowska 112");
        std::tie(row.komorka2, row.email2) = std::tuple("602 114 280", "ewa.wojcik@poczta.example");
    });
    change(add_buyer(2, "Nowak", 500), [](auto& row) { row.adres = "ul. Dąbrowskiego 7"; });
    open();
    user.type("pole_seek", "wój");
    EXPECT_EQ(user.text("pole_kod"), "1");
    // The word stands in the note alone. Typing looks through codes and names and finds no row;
    // bt_search is what reads the notes.
    user.type("pole_seek", "kombi");
    EXPECT_EQ(user.text("pole_nazwisko"), "");
    user.click("bt_search");
    EXPECT_EQ(user.text("pole_kod"), "1");
    user.photograph();
    // No buyer has 500 as his own code: it is the kart_cent of buyer 2.
    user.type("pole_seek", "500");
    user.click("bt_ok");
    EXPECT_EQ(chosen.value().kart_cent, 500);
    EXPECT_EQ(chosen->nazwa_3, "61-001 Poznań");
}

TEST_F(ShowroomClients, EntersAClientOnce) {
    add_central_entry();
    open();
    user.click("bt_new");
    user.type("pole_nazwisko", "Lis");
    user.type("pole_kod_poczt", "61001");
    // A surname and a postcode are not enough to save. The fetch below brings the missing name.
    user.click("bt_save");
    EXPECT_EQ(user.message().title, "Nic z tego");
    user.type("pole_nip", "779");
    user.click("bt_fetch");
    user.photograph("new");
    user.click("bt_save");

    const ShowroomClient saved = table<ShowroomClient>().require();
    // The fetch replaces the town with the firm's, but what was typed before survives in the
    // fields of the second person: the surname, and the postcode 61001 written as 61-001.
    EXPECT_EQ((QStringList{saved.nazwa, saved.miasto, saved.nip_0, saved.nazwisko2, saved.kod_poczt2, saved.system}),
              (QStringList{"TRANSBUD", "Swarzędz", "7790001122", "Lis", "61-001", "JAQ"}));
    EXPECT_TRUE(saved.inf_dod.contains("oddz.3 kod: 208"));
    EXPECT_EQ(saved.prac_jaqu, ctx.user.has_prac);

    // The same firm a second time is refused, and the form shows the client it already is.
    user.click("bt_new");
    user.type("pole_nip", "779");
    user.click("bt_fetch");
    EXPECT_EQ(user.message().title, "Przycisk odmawia współpracy");
    EXPECT_EQ(user.text("pole_kod"), "1");
}

// A number that the arrears register does not know empties the box, a typed note too, and offers nothing to take.
TEST_F(ShowroomClients, ANumberNobodyHasEmptiesTheInformation) {
    add_central_entry();
    open();
    user.click("bt_new");
    user.type("pole_nip", "779");
    EXPECT_TRUE(user.visible("bt_fetch"));
    user.type("pole_info", "Dzwonić po 16");
    // The known number starts with 7790, so 779 matches it and the fourth digit here breaks the
    // match.
    user.type("pole_nip", "7791");
    EXPECT_EQ(user.text("pole_info"), "");
    EXPECT_FALSE(user.visible("bt_fetch"));
}

TEST_F(ShowroomClients, LinksAClientToTheCentralRegisterOnlyOnce) {
    const ShowroomClient buyer = add_buyer(1, "Nowak");
    ctx.settings.kart_cen.cent_pth = ctx.settings.hox.hox_p[1];
    ctx.settings.kart_cen.cent_typ = "HOX";
    ctx.forget_containers();
    open();
    // The vehicle-sales program's own settings say where its central register is, and the folder must hold it.
    const Path showroom_settings = ctx.path(ctx.settings.kart_cen.cent_jaq) / "STD.MEM";
    const auto name_register = [&](const QString& type) {
        showroom_settings.write(
            QString("std_pth_cent = '%1'\nstd_typ_cent = '%2'\n").arg(ctx.settings.hox.hox_p[1], type).toUtf8());
    };
    // The empty type has to come first: no settings file has been written for it, and the later
    // rounds leave one behind. XOL and WIN_XOL are named in the file but lead to no register in
    // that folder, so the message is the same.
    for (const QString type : {"", "XOL", "WIN_XOL"}) {
        if (!type.isEmpty()) name_register(type);
        user.click("bt_cent");
        EXPECT_EQ(user.message().title, "Niezdefiniowane położenie kartoteki") << type;
    }
    name_register("WIN_HOX");
    // Code 70 makes the link. With 71 the field shows the new choice, but the stored row keeps 70.
    for (const int code : {70, 71}) {
        add_client(code, "Nowak");
        user.click("bt_cent");
        user.enter("pole_seek", QString::number(code));
        EXPECT_EQ(user.text("pole_cent"), QString::number(code));
        EXPECT_EQ(fresh(buyer).kart_cent, 70);
    }
    EXPECT_EQ(fresh(buyer).user_cnt, "ADM");
}

// The vehicle-sales program's central register need not be where this program keeps its clients: the link finds the
// client in the former, and this program's register is its own again afterwards.
TEST_F(ShowroomClients, LinksInTheRegisterThatTheVehicleSalesProgramNames) {
    const ShowroomClient buyer = add_buyer(1, "Nowak");
    // Client 71 goes to this program's own register. The settings then point to the store while
    // client 70 is added there, and are put back before the window opens. Each switch needs
    // forget_containers() to take effect.
    add_client(71, "Zieliński");
    ctx.settings.kart_cen.cent_pth = ctx.settings.hox.hox_p[1];
    ctx.settings.kart_cen.cent_typ = "HOX";
    ctx.forget_containers();
    add_client(70, "Nowak");
    ctx.settings.kart_cen.cent_pth.clear();
    ctx.settings.kart_cen.cent_typ = "VUK";
    ctx.forget_containers();
    (ctx.path(ctx.settings.kart_cen.cent_jaq) / "STD.MEM")
        .write(QString("std_pth_cent = '%1'\nstd_typ_cent = 'WIN_HOX'\n").arg(ctx.settings.hox.hox_p[1]).toUtf8());

    open();
    user.click("bt_cent");
    user.enter("pole_seek", "70");
    EXPECT_EQ(user.text("pole_cent"), "70");
    EXPECT_EQ(fresh(buyer).kart_cent, 70);
    // Had the window left the context on the other register, 70 would be found here and 71 would
    // not.
    EXPECT_TRUE(find_client(ctx, 71).has_value());
    EXPECT_FALSE(find_client(ctx, 70).has_value());
}

// A large site: twenty clients, every name, town, street, phone and e-mail at the width that the file keeps.
TEST_F(ShowroomClients, ShowsTwentyClientsAtTheirFullWidthWhole) {
    const QString name = QString("WIŚNIEWSKA-ZAWADZKA MAŁGORZATA PRZEDSIĘBIORSTWO HANDLOWE ").repeated(3);
    for (int n = 0; n < 20; ++n) {
        add<ShowroomClient>([&](ShowroomClient& row) {
            row.kod = 999980 + n, row.kart_cent = 999999;
            // 23 letters and a two-digit number from 10 to 29 make 25 characters and keep the
            // twenty short names apart.
            row.nazwa = name.left(23).toUpper() + QString::number(n + 10);
            row.nazwisko = row.imie = row.miasto = row.adres = name.left(50);
            row.nazwisko2 = row.imie2 = row.miasto2 = row.adres2 = name.left(50);
            row.kod_poczt = row.kod_poczt2 = "00-950", row.nip = "123-456-78-90x";
            row.komorka2 = QString(30, u'8');
            row.email2 = QString("malgorzata.wisniewska-zawadzka@przedsiebiorstwo-handlowe.com.pl").left(60);
        });
    }
    open();
    // The last of the twenty rows, so the form is measured with the list at its end.
    user.click_row("Grid1", 19);
    user.photograph("long");
    expect_whole(user.front_form());
}

}  // namespace vuk::test
