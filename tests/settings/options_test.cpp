/*
 * Works the options forms as a user does, by typing and clicking, then compares the outcome in
 * three places: ctx.settings, the running program's copy in memory; ctx.stored_settings, the group
 * as the file holds it; and a second workstation, which sees only what was really stored. The
 * first tests deal with two workstations saving at the same time and with cancelled forms. The
 * later ones follow the rules of single forms, and the last type the longest values and measure
 * whether the fields show them whole.
 */
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include "dealer/forms/imports.h"
#include "kit/site/screen_test.h"
#include "lib/numbering.h"
#include "orders/forms/prints/print_forms.h"
#include "platform/ui/picture.h"
#include "schema/vuk/deks.h"
#include "screens/crm.h"
#include "screens/dealer.h"
#include "screens/exchange.h"
#include "screens/orders.h"
#include "screens/settings.h"
#include "screens/vehicles.h"
#include "settings/rules/help.h"
#include "vehicles/forms/card/dialogs.h"

namespace vuk::test {

namespace {

struct Options : ScreenTest {
    // Takes a plain function, so it suits openers that need nothing but the context. Others, such
    // as stw_cen with its second argument, are started through a lambda.
    void open(void (*opener)(Context&)) {
        user.start([=, this] { opener(ctx); });
    }
    // Uses the number up: it is issued inside a write transaction of the given workstation, so a
    // second call for the same station and series returns the next one.
    DocumentNumber take_number(Context& workstation, int station, const QString& series = "P") {
        return workstation.write([&](db::Tx& tx) { return get_fnum(workstation, tx, station, series); });
    }
    // The text is checked because a refused save shows a message as well, one that says nothing
    // was stored.
    void save_numbers() {
        user.click("bt_save");
        EXPECT_EQ(user.message().text, "Nowa numeracja została zapamiętana...");
    }
    // Reads the table and not the form's grid, so it shows what a save has really written.
    Deks category(int code) { return ctx.table<Deks>().where(&Deks::kod, code).require(); }
};

}  // namespace

// An options form that was open while another workstation saved a setting of its file saves only what was typed
// into it, so the other workstation's setting stays.
TEST_F(Options, AnOptionsFormKeepsWhatAnotherWorkstationSavedMeanwhile) {
    // One form with its steps as functions, which the loop at the end runs in the order open,
    // other_saves, type_and_save, other_kept. The other workstation's save has to fall between the
    // opening and the saving, while the form still holds the older values; in any other order the
    // test would prove nothing.
    struct Case {
        const char* form;
        std::function<void()> open;
        std::function<void(Context&)> other_saves;
        std::function<void()> type_and_save;
        std::function<bool()> other_kept;
    };
    // Asks for the file's values, since the copy in memory alone would not show what a save has
    // written over. The parameter is `auto` because each group is a member of a different type.
    const auto stored = [this](auto group) { return ctx.stored_settings(group); };
    // Most forms are saved by typing into one field and pressing one button.
    const auto type_then_click = [this](QString field, QString text, QString button) {
        // The strings are captured by copy because the returned function runs later, when the
        // parameters no longer exist.
        return [=, this] {
            user.type(field, text);
            user.click(button);
        };
    };
    const Case cases[] = {
        {"stw_cen", [this] { screens::stw_cen(ctx, ""); },
         [](Context& other) { other.change_settings(&Settings::wskc, [](WskcSettings& s) { s.wskc_[5] = 55; }); },
         [this] {
             // This form is put into editing first and left by Esc after the save, because the
             // loop expects no window to remain.
             user.click("bt_edit");
             user.type("wskc_nb", "Mechanika ciężka");
             user.click("bt_save");
             user.press("Esc");
         },
         [&] { return stored(&Settings::wskc).wskc_[5] == 55; }},
        {"opc_loj", [this] { screens::opc_loj(ctx); },
         [](Context& other) { other.change_settings(&Settings::loj, [](LojSettings& s) { s.loj_pth = "d:\\listy"; }); },
         [this] {
             user.type("loj_tekst1", "olej");
             user.click("bt_save");
             user.message();
             user.press("Esc");
         },
         [&] { return stored(&Settings::loj).loj_pth == "d:\\listy"; }},
        {"zlec_opc", [this] { orders::prints::zlec_opc(ctx); },
         [](Context& other) { other.change_settings(&Settings::zdrk, [](ZdrkSettings& s) { s.zdrk_dtr = "T"; }); },
         [this] {
             // The field lies on the texts page, so that page is brought up before typing.
             user.click("page_texts");
             user.type("zdrk_plk_zal", "c:\\zal.pdf");
             user.click("bt_save");
         },
         [&] { return stored(&Settings::zdrk).zdrk_dtr == "T"; }},
        {"vuk_opct", [this] { screens::vuk_opct(ctx); },
         [](Context& other) {
             other.change_settings(&Settings::con_par, [](ConParSettings& s) { s.con_pth = "x:\\tab"; });
         },
         [this] {
             user.type("pole_fol", "tablet/");
             user.click("bt_save");
             user.message();
         },
         [&] { return stored(&Settings::con_par).con_pth == "x:\\tab"; }},
        {"def_kats", [this] { vehicles::def_kats(ctx); },
         [](Context& other) {
             other.change_settings(&Settings::kats, [](KatsSettings& s) { s.kats_n[1] = "Osobowe"; });
         },
         type_then_click("opis_2", "Dostawcze", "bt_save"),
         [&] { return stored(&Settings::kats).kats_n[1] == "Osobowe"; }},
        {"bm_def", [this] { screens::bm_def(ctx); },
         [](Context& other) {
             other.change_settings(&Settings::tab_baum, [](TabBaumSettings& s) { s.bmz_[1] = "124032"; });
         },
         type_then_click("bmz_02", "210015", "bt_save"),
         [&] { return stored(&Settings::tab_baum).bmz_[1] == "124032"; }},
        {"crm_par", [this] { screens::crm_par(ctx); },
         [](Context& other) {
             other.change_settings(&Settings::crm, [](CrmSettings& s) { s.crm_pth[3] = "d:\\jaq"; });
         },
         type_then_click("Text1", "c:\\hox", "bt_ok"), [&] { return stored(&Settings::crm).crm_pth[3] == "d:\\jaq"; }},
        {"hox_opc", [this] { screens::hox_opc(ctx); },
         [](Context& other) { other.change_settings(&Settings::hox, [](HoxSettings& s) { s.hox_n[2] = "Drugi"; }); },
         type_then_click("hox_n1", "Główny", "bt_save"), [&] { return stored(&Settings::hox).hox_n[2] == "Drugi"; }},
        {"par_cent", [this] { screens::par_cent(ctx); },
         [](Context& other) {
             other.change_settings(&Settings::kart_cen, [](KartCenSettings& s) { s.cent_pic = "g:\\foto"; });
         },
         [this] {
             user.choose("cent_ptyp", "XOL");
             user.click("bt_save");
         },
         [&] { return stored(&Settings::kart_cen).cent_pic == "g:\\foto"; }},
        {"def_pap", [this] { screens::def_pap(ctx); },
         [](Context& other) { other.change_settings(&Settings::logo, [](LogoSettings& s) { s.mb_logo5 = "stopka"; }); },
         type_then_click("mb_logo4", "Oddział", "bt_save"),
         [&] { return stored(&Settings::logo).mb_logo5 == "stopka"; }},
        {"vuk_opc", [this] { screens::vuk_opc(ctx); },
         [](Context& other) {
             // Both workstations write the vuk_n array, the other one element 3 and the form
             // element 2. The save therefore has to merge single elements: writing the whole array
             // back would put station 3's older name in place of "Lakiernia".
             other.change_settings(&Settings::vuk, [](VukSettings& s) { s.vuk_n[3] = "Lakiernia"; });
         },
         [this] {
             user.type("vuk_n2", "Blacharnia");
             save_numbers();
             user.press("Esc");
         },
         [&] { return stored(&Settings::vuk).vuk_n[3] == "Lakiernia"; }},
        {"stn_imp", [this] { dealer::stn_imp(ctx); },
         [](Context& other) {
             other.change_settings(&Settings::stat_imp, [](StatImpSettings& s) { s.stat_pth = "d:\\nowe"; });
         },
         type_then_click("pole_std", "P", "bt_save"),
         [&] { return stored(&Settings::stat_imp).stat_pth == "d:\\nowe"; }},
        {"gox_test", [this] { screens::gox_test(ctx); },
         [](Context& other) { other.change_settings(&Settings::gox, [](GoxSettings& s) { s.gox_save = "d:\\sbox"; }); },
         [this] {
             // There is no separate save button in these steps: bt_zmien is pressed once before
             // typing and once after it.
             user.click("bt_zmien");
             user.type("pole_read", "c:\\zapytania");
             user.click("bt_zmien");
             user.press("Esc");
         },
         [&] { return stored(&Settings::gox).gox_save == "d:\\sbox"; }},
    };
    Context& other = second_workstation().ctx;
    for (const Case& test : cases) {
        user.start(test.open);
        // Ends the test at the first form that does not open, since the steps below would type
        // into the wrong window.
        ASSERT_EQ(user.window(), test.form);
        test.other_saves(other);
        test.type_and_save();
        // Each case's own steps have to end the form; a window left over would be in the way of
        // the next case.
        EXPECT_EQ(user.window(), "") << test.form;
        EXPECT_TRUE(test.other_kept()) << test.form;
    }
}

// The rate table shows its type defaults without the blank that means "none", and a save of the rates writes back
// none that were not typed: the P default, only shown, keeps its blank, and one set meanwhile elsewhere stays.
TEST_F(Options, TheRateTableSavesOnlyTheTypeDefaultsThatWereTyped) {
    user.start([this] { screens::stw_cen(ctx, ""); });
    // Saved after the form was opened, so the form still shows the older wskc_zg when its own save
    // comes.
    second_workstation().ctx.change_settings(&Settings::wskc, [](WskcSettings& s) { s.wskc_zg = "1"; });
    user.click("bt_edit");
    EXPECT_EQ(user.text("wskc_zp"), "");
    user.type("wskc_zk", "2");
    user.type("wskc_nb", "Mechanika ciężka");
    user.click("bt_save");
    user.press("Esc");
    const WskcSettings stored = ctx.stored_settings(&Settings::wskc);
    EXPECT_EQ(stored.wskc_zg, "1");
    // One blank, not an empty text: an empty one here would mean that the save had written back
    // what the form merely showed.
    EXPECT_EQ(stored.wskc_zp, " ");
    EXPECT_EQ(stored.wskc_zk, "2");
    // What was typed into wskc_nb is kept as element 11 of the wskc_names array.
    EXPECT_EQ(stored.wskc_names[11], "Mechanika ciężka");
}

// Cancelling the order print options still leaves in memory what the file held when they were opened.
TEST_F(Options, CancelledPrintOptionsLeaveTheFilesValuesInMemory) {
    ctx.change_settings(&Settings::zdrk, [](ZdrkSettings& s) { s.zdrk_top = 3; });
    // Changes memory only, so that the two copies differ before the form opens: 3 in the file and
    // 7 in memory. With 9 typed and then cancelled, both have to be 3, so neither the 7 nor the 9
    // may survive.
    ctx.settings.zdrk.zdrk_top = 7;
    second_workstation().ctx.change_settings(&Settings::zdrk, [](ZdrkSettings& s) { s.zdrk_gw_mail = "gw@serwis"; });
    open(orders::prints::zlec_opc);
    user.type("zdrk_top", "9");
    user.click("bt_cancel");
    EXPECT_EQ(user.window(), "");
    EXPECT_EQ(ctx.settings.zdrk.zdrk_top, 3);
    // Only the other workstation set this address. Its arrival here shows that the opening read
    // the whole group again, not zdrk_top alone.
    EXPECT_EQ(ctx.settings.zdrk.zdrk_gw_mail, "gw@serwis");
    EXPECT_EQ(ctx.stored_settings(&Settings::zdrk).zdrk_top, 3);
}

TEST_F(Options, ASecondStationGetsItsOwnNumbering) {
    open(screens::vuk_opc);
    user.photograph();
    user.type("vp_suffix1", "xxx");  // typed on a page that is not saved
    user.type("vuk_n2", "Blacharnia");
    user.click("page_2");
    // Until ch_lok2 is ticked, station 2 has no numbering of its own, and both its counter and the
    // save button are locked.
    EXPECT_FALSE(user.usable("vp2"));
    EXPECT_FALSE(user.usable("bt_save"));
    user.click("ch_lok2");
    user.type("vp_suffix2", "b-p");
    user.type("vp2", "40");
    save_numbers();

    // The checks go through the second workstation, so they see what was stored and not what the
    // first one has in memory.
    Context& other = second_workstation().ctx;
    EXPECT_EQ(other.settings.vuk.vuk_n[2], "Blacharnia");
    EXPECT_EQ(other.settings.vuk.vuk_m[2], "1,2");
    // The counter holds the last number issued, so 40 typed means that 41 comes next. The suffix
    // typed in small letters comes out in capitals. Station 3, whose page was not touched, begins
    // at 1 with "S-P".
    EXPECT_EQ(take_number(other, 2), (DocumentNumber{41, 26, "B-P"}));
    EXPECT_EQ(take_number(other, 3), (DocumentNumber{1, 26, "S-P"}));
}

TEST_F(Options, StationStoresAreTypedBesideTheirExampleWhileTheyAreHonoured) {
    // The flag is set before the form opens, so that the form is built with the stores' fields in
    // use.
    set_flag(3);
    open(screens::vuk_opc);
    EXPECT_EQ(user.text("vuk_m6"), "1,2");
    EXPECT_TRUE(user.visible("lab_np5"));
    EXPECT_EQ(user.text("lab_np5"), "np.02,03,05,12");
    user.type("vuk_m6", "02,05");
    save_numbers();
    EXPECT_EQ(second_workstation().ctx.settings.vuk.vuk_m[6], "02,05");
}

TEST_F(Options, NumbersIssuedMeanwhileAreNeverIssuedAgain) {
    open(screens::vuk_opc);
    Context& other = second_workstation().ctx;
    // Number 1 goes out while the form is open, so the counter that the form read at its opening
    // is already out of date when it saves.
    take_number(other, 1);
    other.change_settings(&Settings::vuk, [](VukSettings& vuk) { vuk.vuk_n[3] = "Opony"; });
    // Only the G counter is typed. The save must leave the P counter alone, as the form's older
    // value would cause number 1 to be issued a second time.
    user.type("pg1", "7");
    save_numbers();
    EXPECT_EQ(take_number(other, 1).number, 2);
    EXPECT_EQ(ctx.settings.vuk.vuk_n[3], "Opony");

    // A counter of 0 would lie below the numbers 1 and 2 already issued. The save is refused as a
    // whole: the next number is 3, and the station's new name, typed along with it, is not stored
    // either.
    user.type("vp1", "0");
    user.type("vuk_n1", "Główny");
    user.click("bt_save");
    EXPECT_THAT(user.message().text, HasText("Niczego nie zapisano"));
    EXPECT_EQ(take_number(other, 1).number, 3);
    // The 7 typed before the first save did take effect, so the G series goes on with 8, apart
    // from the P series.
    EXPECT_EQ(take_number(other, 1, "G").number, 8);
    EXPECT_NE(ctx.settings.vuk.vuk_n[1], "Główny");
}

TEST_F(Options, CategoriesKeepTheirStoredTypesUntilTheUserTicks) {
    open(screens::vuk_opc);
    // Only the description changes here. The boxes for the types are left alone, so the stored
    // types have to come back unchanged, in the same order of letters.
    user.click("bt_kat_edit");
    user.type("kat_opis", "Ogólna");
    user.click("bt_kat_save");
    EXPECT_EQ(category(9999).typy_zl, "PSGCB");

    user.click("bt_kat_add");
    // Code 9999 exists already, so the first save is refused. The form keeps its entries, and the
    // second try needs only another code.
    user.type("kat_kod", "9999");
    user.type("kat_opis", "Akcje producenta");
    for (const QString box : {"ch_p", "ch_b", "ch_jaq", "ch_c", "ch_g", "ch_aks", "ch_koszt"}) user.click(box);
    // The boxes depend on one another: after the later clicks ch_jaq is locked, and the category
    // is stored with an empty sys_kst although ch_jaq was clicked too.
    EXPECT_FALSE(user.usable("ch_jaq"));
    user.photograph("kategorie");
    user.click("bt_kat_save");
    EXPECT_THAT(user.message().text, HasText("istniejący już kod"));
    user.type("kat_kod", "7");
    user.click("bt_kat_save");
    // Seven boxes were clicked, yet the record holds only the types "GC" and gwr_aks, so a click
    // does not simply add its own letter.
    const Deks added = category(7);
    EXPECT_EQ((QStringList{added.typy_zl, added.sys_kst, added.gwr_aks, added.to_koszt}),
              (QStringList{"GC", "", "T", ""}));

    // The deletion asks first, with the code padded to four places in the title. The category then
    // stays in the grid, marked as archived, instead of disappearing.
    user.click("bt_kat_del");
    EXPECT_EQ(user.answer(true).title, "USUWANIE KATEGORII (   7)");
    EXPECT_EQ(user.current("grid_kat", "Uwagi"), "kat.archiwalna, akcje serwisowe");
}

TEST_F(Options, TheDefaultIssueCategoriesCarryTheirNote) {
    open(screens::vuk_opc);
    user.click("page_kategorie");
    user.click("page_rw");
    // The note is the page's last text, and has four lines.
    const auto texts = user.find<QWidget>("page_rw").findChildren<QLabel*>();
    // Taking the last element of an empty list is undefined, so the test stops here if the page
    // has no labels.
    ASSERT_FALSE(texts.isEmpty());
    EXPECT_EQ(texts.back()->text(),
              "domyślne kategorie RW zostaną przydzielone tym\n"
              "zleceniom, których kategoria nie wymusza\n"
              "sztywnego kodu RW i będą mogły być zmienione\n"
              "przez magazyniera podczas wystawiania RW.");
    user.photograph("kategorie-rw");
}

TEST_F(Options, EachFirmButtonSavesItsOwnFieldsAndTheEuroAccountStillFallsBack) {
    open(screens::vuk_opc);
    // The blanks around the word are there to be trimmed. The field belongs to bt_foldery, so
    // after bt_nip its setting is still empty, and only the later click stores "centrala".
    user.type("std_slican", " centrala ");
    user.fill("std_konto", "12345678901234567890123456");
    user.photograph("firma");
    user.click("bt_nip");
    EXPECT_EQ(user.message().title, "Gotowe...");
    // Nothing was typed for the second account, so it takes the value of the first, with the 26
    // digits grouped as two and then six times four.
    EXPECT_EQ(ctx.settings.std_.std_konto2, "12 3456 7890 1234 5678 9012 3456");
    // The fallback works in the settings only: the field on the form goes on showing zeros.
    EXPECT_THAT(user.text("std_konto2"), HasText("00 0000"));
    EXPECT_EQ(ctx.settings.std_.std_slican, "");
    user.click("bt_foldery");
    EXPECT_EQ(ctx.settings.std_.std_slican, "centrala");

    // Opens the folder form from within this one, and that form stores its folder by its own save
    // button.
    user.click("bt_wis");
    user.type("pole_pth", "c:\\ewa");
    user.photograph();
    user.click("bt_save");
    EXPECT_EQ(ctx.settings.wis.wis_pth, "c:\\ewa");
}

TEST_F(Options, AWarehouseSlotTakesEffectAtOnce) {
    // A store is chosen beforehand, so that the test can see the save give that choice up:
    // glob_mag goes from 1 to 0.
    ctx.glob_mag = 1;
    open(screens::hox_opc);
    user.type("hox_n2", "Akcesoria");
    user.type("hox_p2", user.text("hox_p1"));
    user.type("hox_zfrm", "e");
    user.photograph();
    user.click("bt_save");
    // Found in the running program straight after the save, with no restart or new opening in
    // between.
    EXPECT_EQ(require_store(ctx, 2).name, "Akcesoria");
    // Nothing was typed for hox_zplk; after a save with the format "e" it holds this name.
    EXPECT_EQ(ctx.settings.hox.hox_zplk, "CENY_QY");
    EXPECT_EQ(ctx.glob_mag, 0);
}

TEST_F(Options, SuppliersAreProposedWithTheClientsAndALocalRegisterHasNoFolder) {
    ctx.change_settings(&Settings::kart_cen, [](KartCenSettings& places) {
        places.cent_typ = "HOX";
        places.cent_pth = "..\\..\\win_hox\\dane";
        // An empty type is what makes the form propose the clients' place for the suppliers.
        places.cent_dtyp = "";
    });
    open(screens::par_cent);
    // The form says nothing of its own beyond its three groups and their fields.
    QStringList shown;
    for (const QLabel* text : user.front_form().findChildren<QLabel*>()) shown << text->text();
    // The pattern matches a text that neither begins like a group's heading nor is exactly "Typ"
    // or "Folder". What the filter leaves is everything else the form says, which has to be
    // nothing.
    EXPECT_EQ(shown.filter(QRegularExpression("^(?!Położenie i typ kartoteki |Typ$|Folder$)")), QStringList());
    // The clients' register becomes local only after the proposal was made. It is saved as "VUK"
    // without a folder, while the suppliers keep the type and folder that the clients had when the
    // form opened.
    user.choose("cent_typ", "VUK - lokalna");
    EXPECT_FALSE(user.usable("cent_pth"));
    user.photograph();
    user.click("bt_save");
    const KartCenSettings& saved = ctx.settings.kart_cen;
    EXPECT_EQ((QStringList{saved.cent_typ, saved.cent_pth, saved.cent_dtyp, saved.cent_dpth}),
              (QStringList{"VUK", "", "HOX", "..\\..\\win_hox\\dane"}));
}

// Opening the register places settles the employee file and proposes the client register's place for the
// suppliers in the running program too, even when the form is then left without saving; the file stays as it was.
TEST_F(Options, TheRegisterPlacesProposedAtOpeningStandAfterCancel) {
    ctx.change_settings(&Settings::kart_cen, [](KartCenSettings& places) {
        places.cent_typ = "XOL";
        places.cent_pth = "x:\\xol";
        places.cent_dtyp = "";
        places.cent_dpth = "";
    });
    open(screens::par_cent);
    EXPECT_EQ(user.text("cent_dpth"), "x:\\xol");
    user.click("bt_cancel");
    const KartCenSettings& now = ctx.settings.kart_cen;
    EXPECT_EQ((QStringList{now.cent_dtyp, now.cent_dpth}), (QStringList{"XOL", "x:\\xol"}));
    // The memory already says "XOL" while the file still has the empty type, so the two copies
    // differ until somebody saves.
    EXPECT_EQ(ctx.stored_settings(&Settings::kart_cen).cent_dtyp, "");
}

TEST_F(Options, TheLetterheadShowsAStationsLogoForAMomentAndHasOneFormatD) {
    // The picture is written into the folder "loga" under the data folder, so the short name typed
    // into mb_logo_p2 below is enough to find it.
    QImage logo(120, 40, QImage::Format_RGB32);
    logo.fill(Qt::darkBlue);
    ASSERT_TRUE(logo.save(((ctx.data_folder / "loga").make_folder() / "logo1.jpg").native()));
    open(screens::def_pap);
    // With no folder typed for station 2 there is nothing to show, and its button is locked.
    EXPECT_FALSE(user.usable("bt_p2"));
    user.type("mb_logo_p2", "loga");
    user.click("bt_p2");
    EXPECT_FALSE(user.find<ui::Picture>("logo1").empty());
    user.photograph();
    // The form takes the logo away by itself, so the wait has to be longer than the time for which
    // it is shown.
    user.wait(3s);
    EXPECT_TRUE(user.find<ui::Picture>("logo1").empty());

    // The back-page picture and its caption come with the "D" layouts, and block 1 goes with them.
    EXPECT_FALSE(user.visible("lab_graf"));
    EXPECT_FALSE(user.visible("mb_logo_graf"));
    // The two "D" layouts exclude each other. The second click replaces the first, which is why
    // the save gives "T" for mb_logo_db and "N" for mb_logo_db2.
    user.click("mb_logo_db2");
    user.click("mb_logo_db");
    EXPECT_FALSE(user.visible("mb_logo2"));
    EXPECT_TRUE(user.visible("lab_graf"));
    user.type("mb_logo_graf", "owu.jpg");
    user.click("bt_save");
    const LogoSettings& saved = second_workstation().ctx.settings.logo;
    EXPECT_EQ((QStringList{saved.mb_logo_db, saved.mb_logo_db2, saved.mb_logo_graf, saved.mb_logo_p[2]}),
              (QStringList{"T", "N", "owu.jpg", "loga"}));
}

TEST_F(Options, HelpReplacesKeepsOrJoinsTheOpenWindow) {
    for (const QString& code : settings::help_codes()) EXPECT_GT(settings::help_topic(code).text.size(), 100) << code;
    // Returns the heading of the window in front after the call, which tells whether the asked
    // topic was opened or the earlier one brought back.
    const auto help = [&](const QString& topic, screens::OpenHelp open_help) {
        user.start([&] { screens::xol_help(ctx, topic, open_help); });
        return user.text("lab_opis");
    };
    // Codes are compared with their capitals, so this one names no topic and the heading stays
    // empty.
    EXPECT_EQ(help("grafik", screens::OpenHelp::Replace), "");
    EXPECT_EQ(help("VUK1", screens::OpenHelp::Replace), "Obsługa bieżących zleceń");
    user.photograph();
    // Keep goes back to the window that is already open: the heading is still that of VUK1, not of
    // MONIT.
    EXPECT_EQ(help("MONIT", screens::OpenHelp::Keep), "Obsługa bieżących zleceń");
    // Ignore opens a window beside the first one, so two are open now and Esc has to be pressed
    // twice before none is left.
    EXPECT_EQ(help("JAQ1", screens::OpenHelp::Ignore), "Definiowanie umowy i oświadczenia");
    user.press("Esc");
    user.press("Esc");
    EXPECT_EQ(user.window(), "");
}

// The options' numbers have the digits and the range that their fields give them: a minus sign or a digit too many
// cannot be typed into them.
TEST_F(Options, TheOptionsNumbersKeepToTheirDigits) {
    struct Case {
        void (*form)(Context&);
        const char* field;
        const char* typed;
        const char* taken;
    };
    // The minus sign is dropped and the digit after it taken, so "-7" becomes "7". The counter vp1
    // holds six digits, so the seventh of "1234567" is not accepted.
    const Case cases[] = {
        {screens::hox_opc, "hox_s1", "-1", "1"},        {screens::hox_opc, "hox_m1", "-5", "5"},
        {screens::vuk_opc, "std_ile", "-3", "3"},       {screens::vuk_opc, "vp1", "-7", "7"},
        {screens::vuk_opc, "vp1", "1234567", "123456"}, {screens::vuk_opc, "vuk_kat_p", "-1", "1"},
    };
    for (const Case& one : cases) {
        open(one.form);
        user.type(one.field, one.typed);
        EXPECT_EQ(user.text(one.field), QString(one.taken)) << one.field;
        user.close();
    }
}

namespace {

/// Whether the field's text fits between its margins.
bool shows_whole(const QLineEdit& edit) {
    // Works out the room for the text as the line edit itself does: the style's contents rectangle
    // without the text margins and the space for the cursor, compared with the text's width in the
    // field's own font. The size comes from the widget, so the field must already be laid out in
    // its window. A text exactly as wide as the room still counts as whole.
    QStyleOptionFrame frame;
    frame.initFrom(&edit);
    // initFrom does not set the frame's width. Left at 0, the frame itself would be counted as
    // room for the text.
    frame.lineWidth = edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, &edit);
    const QMargins margins = edit.textMargins();
    // QLineEdit keeps two pixels free on either side of its text. In a contents rectangle 104
    // wide, without text margins, a text may therefore take 100.
    constexpr int cursor_margins = 4;
    const int room = edit.style()->subElementRect(QStyle::SE_LineEditContents, &frame, &edit).width() - margins.left() -
                     margins.right() - cursor_margins;
    return edit.fontMetrics().horizontalAdvance(edit.text()) <= room;
}

}  // namespace

// Suffixes of the widest capitals and counters of six digits show whole on every station's page.
TEST_F(Options, NumberSuffixesAndCountersShowWhole) {
    open(screens::vuk_opc);
    for (const int station : {1, 8}) {
        const QString n = str(station);
        user.click("page_" + n);
        // Station 1 can be typed into at once; another station's numbering has to be switched on
        // first, or its fields stay locked.
        if (station != 1) user.click("ch_lok" + n);
        for (const QString suffix : {"vp_suffix", "kvp_suffix", "pb_suffix", "kpb_suffix"}) {
            user.type(suffix + n, "WWW");
            EXPECT_TRUE(shows_whole(user.find<QLineEdit>(suffix + n))) << suffix.toStdString() << station;
        }
        user.type("kws" + n, "999999");
        EXPECT_TRUE(shows_whole(user.find<QLineEdit>("kws" + n)));
    }
    user.click("page_1");
    user.type("kzb_g_suffix1", "WWW");
    EXPECT_TRUE(shows_whole(user.find<QLineEdit>("kzb_g_suffix1")));
}

// A list holding no category but code 0 gets the three basic ones, and the grid shows a fixed RW code of 0 as 0.
TEST_F(Options, AListWithoutCodesGetsTheBasicCategoriesShownWhole) {
    // Clears the list before the form opens, so that the form finds nothing but the row added
    // next.
    ctx.write([&](db::Tx& tx) {
        for (const Deks& row : ctx.table<Deks>().all()) tx.remove(row);
    });
    // The code is not set, so it stays 0. This row does not count as a category, but it is kept
    // and comes first in the grid, before 100, 200 and 300.
    add<Deks>([](Deks& row) { row.opis = "bez kodu"; });
    open(screens::vuk_opc);
    user.click("page_kategorie");
    EXPECT_EQ(user.column("grid_kat", "Kod"), (QStringList{"0", "100", "200", "300"}));
    EXPECT_EQ(user.column("grid_kat", "Typy zleceń"), (QStringList{"", "PS", "GC", "B"}));
    EXPECT_EQ(user.column("grid_kat", "Serwisy"), (QStringList{"", "12345678", "12345678", "12345678"}));
    EXPECT_EQ(user.column("grid_kat", "Kod RW"), (QStringList{"0", "0", "0", "0"}));
}

// A folder of a large site's network share, as long as such paths run, shows whole in every folder field of the
// options forms.
TEST_F(Options, AFolderOfANetworkShareShowsWhole) {
    const QString share =
        "\\\\serwer-glowny\\udzialy\\Warsztat_Wschod\\dokumenty_klientow\\archiwum_2026\\skany_dowodow";
    struct Case {
        std::function<void()> open;
        // What is clicked before typing: a page or, for the letterhead's picture, the option that
        // makes the field visible. An empty text means that the fields are there at once.
        const char* page;
        std::vector<const char*> fields;
    };
    const Case cases[] = {
        {[this] { screens::par_cent(ctx); }, "", {"cent_pth", "cent_dpth", "cent_ppth"}},
        {[this] { screens::hox_opc(ctx); }, "", {"hox_p1", "hox_p8", "hox_zpth"}},
        {[this] { screens::def_pap(ctx); }, "", {"mb_logo_pth", "mb_logo_p1", "mb_logo_p8"}},
        {[this] { screens::def_pap(ctx); }, "mb_logo_db", {"mb_logo_graf"}},
        {[this] { screens::wis_pth(ctx); }, "", {"pole_pth"}},
        {[this] { orders::prints::zlec_opc(ctx); }, "page_texts", {"zdrk_plk_graf", "zdrk_plk_zal"}},
        {[this] { screens::vuk_opct(ctx); }, "", {"pole_fol", "pole_pth"}},
        {[this] { screens::opc_loj(ctx); }, "", {"loj_pth"}},
        {[this] { screens::vuk_opc(ctx); }, "page_firma", {"std_paki_pth", "std_slican"}},
    };
    // Registers of other types than the local one, as a local register's folder field is locked
    // and could not be typed into.
    ctx.change_settings(&Settings::kart_cen, [](KartCenSettings& places) {
        places.cent_typ = places.cent_dtyp = "HOX";
        places.cent_ptyp = "XOL";
    });
    for (const Case& one : cases) {
        user.start(one.open);
        if (*one.page) user.click(one.page);
        for (const char* name : one.fields) {
            user.type(name, share);
            EXPECT_TRUE(shows_whole(user.find<QLineEdit>(name))) << user.window().toStdString() << " " << name;
        }
        user.photograph();
        while (!user.window().isEmpty()) user.close();
    }
}

// A station folder that lacks its main logo has nothing to show, whatever else it holds.
TEST_F(Options, AStationFolderWithoutItsMainLogoHasNothingToShow) {
    QImage logo(120, 40, QImage::Format_RGB32);
    logo.fill(Qt::darkBlue);
    ASSERT_TRUE(logo.save(((ctx.data_folder / "tylko2").make_folder() / "LOGO2.JPG").native()));
    // The folder "oba" receives LOGO1.JPG alone, and that is enough to unlock the button, while
    // LOGO2.JPG alone in "tylko2" is not.
    ASSERT_TRUE(logo.save(((ctx.data_folder / "oba").make_folder() / "LOGO1.JPG").native()));
    open(screens::def_pap);
    user.type("mb_logo_p3", "tylko2");
    EXPECT_FALSE(user.usable("bt_p3"));
    user.type("mb_logo_p3", "oba");
    EXPECT_TRUE(user.usable("bt_p3"));
    // Typed again after a folder that works, to see that the button is locked anew and does not
    // just begin that way.
    user.type("mb_logo_p3", "tylko2");
    EXPECT_FALSE(user.usable("bt_p3"));
    EXPECT_FALSE(user.usable("bt_p0"));
    user.click("bt_cancel");
}

// The letterhead's firm name heads two of its blocks, and a long one is shown whole there.
TEST_F(Options, TheLetterheadShowsALongFirmNameWhole) {
    ctx.change_settings(&Settings::installation, [](InstallationSettings& firm) {
        firm.line_adr1 = "Przedsiębiorstwo Handlowo-Usługowe MOTOR-SERWIS Wiśniewski i Wspólnicy Sp. j.";
    });
    open(screens::def_pap);
    for (const char* block : {"mb_logo1", "mb_logo3"}) {
        const QLabel& name = user.find<QLabel>(block);
        // A label that wraps can carry the name on to further lines; one that does not has to hold
        // all of it within its width.
        EXPECT_TRUE(name.wordWrap() || name.fontMetrics().horizontalAdvance(name.text()) <= name.contentsRect().width())
            << block;
    }
    user.photograph("dluga-nazwa");
}

// A hundred categories at their fields' full widths are read whole on the categories page.
TEST_F(Options, FullWidthCategoriesShowWhole) {
    for (int code = 9000; code < 9100; ++code) {
        add<Deks>([&](Deks& row) {
            row.kod = code, row.kod_rw = 9999;
            // Cut to 47 of its 50 characters, the description's full width.
            row.opis = QString("NAPRAWY GWARANCYJNE POJAZDÓW UŻYTKOWYCH - IMPORTER").left(47);
            std::tie(row.typy_zl, row.lista_sr) = std::tuple("PSGCB", "12345678");
        });
    }
    open(screens::vuk_opc);
    user.click("page_kategorie");
    // More than the hundred added, because the list already holds categories of its own, such as
    // 9999.
    EXPECT_GT(user.rows("grid_kat"), 100);
    EXPECT_EQ(cut_texts(user.front_form()), QStringList());
    user.photograph("full-width");
}

}  // namespace vuk::test
