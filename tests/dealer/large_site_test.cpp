// The maker's catalogues and the dealer tools' forms at a large site's values: every text at its field's width and a
// hundred rows wherever a list has rows.
#include "kit/site/large_site.h"
#include "dealer/forms/campaign_export.h"
#include "dealer/forms/dictionary_form.h"
#include "dealer/forms/imports.h"
#include "dealer/forms/store_name_form.h"
#include "kit/site/order_site.h"
#include "schema/vuk/aks_list.h"
#include "schema/vuk/baumust.h"
#include "schema/vuk/dict.h"
#include "schema/vuk/jednost.h"
#include "schema/vuk/main.h"
#include "schema/vuk/operacje.h"
#include "schema/vuk/pakiety.h"
#include "schema/vuk/prac.h"
#include "schema/vuk/r_zeit.h"
#include "schema/vuk/std_text.h"
#include "screens/dealer.h"

namespace vuk::test {

namespace {

// The same long path fills the folder settings of the imports and, with a subfolder added, those
// of the gox exchange.
const QString long_folder = "/srv/serwer-dealera/dane/WIN_VUK/import/Mercedes-Benz/katalog czasów pracy 2026/źródło";

// Fills the site once per test with a hundred rows in each of seven tables, one vehicle, one
// order, and long user, folder and store names. The tests below refer to these records by number,
// so 999999 for vehicle and order and 99 for the store have to stay the same in both places.
struct LargeDealerSite : LargeSiteOn<OrderTest> {
    LargeDealerSite() {
        for (int row = 0; row < 100; ++row) {
            // Runs from 100 to 199, so the number has three digits in every row and the keys built
            // from it differ while keeping one length.
            const QString number = QString::number(100 + row);
            add<Baumust>([&](Baumust& model) {
                // Filling comes first in these blocks, because it would overwrite a key set before
                // it. The models end up as 638100 to 638199.
                fill_to_widths(model);
                model.baumuster = "638" + number;
            });
            add<StdText>([&](StdText& text) {
                fill_to_widths(text);
                text.arbeitnum = number;
            });
            add<RZeit>([&](RZeit& time) {
                fill_to_widths(time);
                time.arbeitnum = number;
            });
            add<Pakiety>([&](Pakiety& package) {
                fill_to_widths(package);
                package.pakiet = "PAK" + number, package.typ_rek = "U";
            });
            add<Operacje>([&](Operacje& operation) {
                fill_to_widths(operation);
                // The code has 11 fixed characters and the 3 digits of the number, 14 in all.
                // Status, category and rate are set back from their filled values to plain ones.
                std::tie(operation.kod, operation.status, operation.kategoria, operation.stawka) =
                    std::tuple("ŻÓŁ12345678" + number, "", "A", "1");
            });
            add<AksList>([&](AksList& campaign) {
                fill_to_widths(campaign);
                campaign.num_ewid = 999000 + row;
            });
            add<Dict>([&](Dict& entry) {
                fill_to_widths(entry);
                // Swaps the last three characters for the number, so the entries differ and still
                // have their full width.
                entry.tekst_brd = entry.tekst_brd.left(entry.tekst_brd.size() - 3) + number;
            });
        }
        add<Main>([](Main& card) {
            fill_to_widths(card);
            // The dialogs below open this vehicle by its number 999999, and some are also given
            // its chassis number.
            std::tie(card.pozycja, card.nr_nadwoz) = std::tuple(999999, "WDB9066331S123456");
            std::tie(card.marka, card.model) = std::tuple("MERCEDES-BENZ POLSKA", "SPRINTER 519 CDI/43K");
            card.wersja = "PODWOZIE Z KABINĄ BRYGADOWĄ, NAPĘD 4X4 S";
        });
        std::tie(ctx.user.has_imie, ctx.user.has_nazwisko, ctx.user.has_user) =
            std::tuple("Małgorzata", "Wiśniewska-Brzęczyszczyk", "MWIŚ");
        // These three folders are really created in the scratch area, unlike the long path used
        // for the imports.
        ctx.user.has_folder = (site.scratch() / "user").make_folder().native();
        ctx.user.has_down = (site.scratch() / "down").make_folder().native();
        ctx.user.has_downw = (site.scratch() / "jobs").make_folder().native();
        add_external_prices({"B9"});
        // The changed row is assigned back, so the member order carries the new numbers as well.
        order = change(order, [](Zlecenia& row) { std::tie(row.pozycja, row.zlecenie) = std::tuple(999999, 999999); });
        ctx.user.has_wis_user = "malgorzata.wisniewska-brzeczyszczykiewicz@autoserwis-wielkopolska.com.pl";
        ctx.change_settings(&Settings::stat_imp, [](StatImpSettings& stored) { stored.stat_pth = long_folder; });
        ctx.change_settings(&Settings::std_, [](StdSettings& stored) { stored.std_paki_pth = long_folder; });
        ctx.change_settings(&Settings::tab_baum, [](TabBaumSettings& pairs) {
            // The pairs count from 1 up to and including last, so no pair is left short.
            for (int pair = 1; pair <= pairs.bmz_.last; ++pair) pairs.bmz_[pair] = pairs.bmn_[pair] = "999999";
        });
        ctx.change_settings(&Settings::gox, [](GoxSettings& folders) {
            folders.gox_read = long_folder + "/zapytania";
            folders.gox_save = long_folder + "/odpowiedzi";
        });
        // Store names are changed with the data folder as an extra argument, unlike the other
        // settings here. Name 99 is the one that the mag_name dialog opens.
        ctx.change_settings(
            &Settings::magazyny,
            [](MagazynySettings& names) { names.nmg_[99] = "MAGAZYN CZĘŚCI ZAMIENNYCH FILIA PIASECZNO"; },
            ctx.data_folder);
    }
};

}  // namespace

// The maker's catalogues and the dictionaries, a hundred rows at their fields' full widths, show every text whole.
TEST_F(LargeDealerSite, EachPageShowsAHundredFullWidthRowsWhole) {
    // The pages are held as functions, so each is built when its turn comes and not all at once.
    const std::vector<std::pair<QString, std::function<std::unique_ptr<MainPage>()>>> pages{
        {"katalog_operacji", [this] { return screens::operations_page(ctx); }},
        {"operacje_mb", [this] { return screens::labour_times_page(ctx); }},
        {"operacje_pakietowe", [this] { return screens::packages_page(ctx); }},
        {"akcje_serwisowe", [this] { return screens::campaigns_page(ctx); }},
    };
    for (const auto& [name, page] : pages) {
        show_page(page());
        // An empty list means that no text on the page is cut; the name tells which page failed.
        EXPECT_EQ(cut_texts(user.front_form()), QStringList()) << name;
        user.photograph("large");
    }
}

// The dialogs of the catalogues and the dealer tools show a full-width vehicle, user, folder and store name whole.
TEST_F(LargeDealerSite, EachDialogShowsFullWidthTextsWhole) {
    // Each entry pairs a name with a call that opens the dialog, using the records made by the
    // fixture.
    shows_whole({
        {"bm_def", [this] { screens::bm_def(ctx); }},
        {"new_vin", [this] { screens::new_vin(ctx, 999999); }},
        {"ewis_has", [this] { screens::ewis_has(ctx); }},
        {"gox_test", [this] { screens::gox_test(ctx); }},
        {"ewis_asra", [this] { screens::ewis_asra(ctx, {.vehicle = 999999, .order = 999999, .rate_code = "0"}); }},
        {"ewis_epc",
         [this] {
             screens::ewis_epc(ctx, {.vehicle = 999999,
                                     .order = 999999,
                                     .price_kind = "D",
                                     .order_type = "P",
                                     .vin = "WDB9066331S123456",
                                     .station = 1});
         }},
        {"eks_aks",
         [this] {
             // A hundred vehicles built in memory, not stored in a table. The chassis number is
             // set after the filling, which would otherwise replace it.
             std::vector<dealer::CampaignVehicle> vehicles(100);
             for (int row = 0; row < 100; ++row) {
                 fill_to_widths(vehicles[row].entry);
                 std::tie(vehicles[row].entry.nr_nadwoz, vehicles[row].jaq, vehicles[row].vuk) =
                     std::tuple("WDB9066331S123456", 0, 999999);
             }
             // Taking value() needs at least one campaign, which the fixture's hundred rows
             // provide.
             dealer::eks_aks(ctx, ctx.table<AksList>().order_by(AksList::by::aks_l1).first().value(), vehicles);
         }},
        {"mag_name", [this] { dealer::mag_name(ctx, 99); }},
        {"slownik", [this] { dealer::slownik(ctx); }},
        {"stn_imp", [this] { dealer::stn_imp(ctx); }},
        {"dod_usl_mb",
         [this] {
             // The codes run from 0123-00 to 0123-99; the leading zero keeps them equally long.
             // The text has 54 characters, and dots rather than blanks fill it up to 60, so its
             // whole width is visible.
             std::vector<screens::MakerOperation> operations;
             for (int line = 0; line < 100; ++line)
                 operations.push_back(
                     {"0123-" + QString::number(line).rightJustified(2, '0'),
                      QString("Skrzynia biegów wymontować i zamontować, ŁOŻYSKO WAŁKA").leftJustified(60, u'.'),
                      9999.9_d, line});
             screens::dod_usl_mb(ctx, "27", "638074", operations);
         }},
    });
}

// The labour form names a mechanic at his names' full widths and a large site's rates whole.
TEST_F(LargeDealerSite, TheLabourFormShowsAFullWidthMechanicWhole) {
    // The mechanic is added here and not in the fixture, with the highest four-digit code and long
    // names.
    add<Prac>([](Prac& mechanic) {
        std::tie(mechanic.kod, mechanic.nazwisko, mechanic.imie) =
            std::tuple(9999, "Wiśniewska-Brzęczyszczykiewicz", "Małgorzata Anna Maria Józefina");
    });
    // Sets the rate at index 0, and the form below is opened with rate code "0".
    ctx.change_settings(&Settings::wskc, [](WskcSettings& rates) { rates.wskc_[0] = 9999.99_d; });
    user.start([this] {
        screens::ewis_asra(ctx, {.vehicle = 999999, .order = 999999, .discount = 99.99_d, .rate_code = "0"});
    });
    user.fill("pm1", "9999");  // the order keeps a mechanic in four digits
    // The label puts the first names before the surname with one blank between, 62 characters in
    // all, and must show them uncut.
    EXPECT_EQ(user.text("lab_pm1"), "Małgorzata Anna Maria Józefina Wiśniewska-Brzęczyszczykiewicz");
    EXPECT_EQ(cut_texts(user.front_form()), QStringList());
    user.photograph("large-mechanic");
}

}  // namespace vuk::test
