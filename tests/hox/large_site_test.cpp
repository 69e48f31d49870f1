// The warehouse's forms at a large site's values: a hundred items, lines and categories, each with its texts at
// their fields' full widths and its stock and prices at the largest a large site holds.
#include "kit/site/large_site.h"
#include "hox/rules/requests.h"
#include "kit/site/order_site.h"
#include "kit/site/rows.h"
#include "platform/base/code_page.h"
#include "schema/hox/rab_gr.h"
#include "schema/hox/zamien.h"
#include "schema/hox/zof_dek.h"
#include "schema/mag/zmp_o.h"
#include "schema/vuk/main.h"
#include "screens/hox.h"

namespace vuk::test {

namespace {

const QString part_name = "ZESTAW NAPRAWCZY ŁOŻYSKA WAŁKA ŚRODKOWEGO wzmocni";  // fifty characters

// The constructor lays out everything that both tests read: a vehicle, a client and their order,
// the store's rows, the order's reservations and two request files. The tests themselves only open
// forms and look at them.
struct LargeHoxSite : LargeSiteOn<OrderTest> {
    LargeHoxSite() {
        ctx.user.has_magazyn = "";
        ctx.change_settings(&Settings::hox, [](HoxSettings& link) { link.hox_n[1] = "FILIA PIASECZNO1"; });
        add_vehicle(*this, 123, "MERCEDES-BENZ TRUCKS", "SPRINTER 519 CDI/43K", "WPI 12345678901",
                    "WDB9066331S12345678X");
        add_full_width_client(*this, 999999);
        // The order is tied to the wide vehicle and client by their numbers, 123 and 999999, which
        // therefore have to match the two calls above.
        order = change(order, [](Zlecenia& row) {
            std::tie(row.zlecenie, row.pozycja, row.nabywca, row.data) = std::tuple(4567, 123, 999999, year_end);
        });
        const Warehouse warehouse = store().warehouse;
        ctx.write([&](db::Tx& tx) {
            // One index joins the rows of a pass: the stock, the item, the substitute and the
            // client's line numbered 7 all concern item 7.
            for (int index = 1; index <= 100; ++index) {
                mag::Magazyn stock;
                std::tie(stock.indeks, stock.stan, stock.stan_dp) = std::tuple(index, 9999999.999_d, 9999999.999_d);
                std::tie(stock.stan_wz, stock.cenaz, stock.cenas, stock.cenar) =
                    std::tuple(9999999.99_d, 9999999.99_d, 9999999.99_d, 9999999.99_d);
                tx.insert(store().table<mag::Magazyn>(), stock);
                hox::Cennik item;
                // The filler has to come first. The assignments below replace it in the fields
                // that need a value of their own; filling afterwards would overwrite the index and
                // the codes that tie the rows together.
                fill_to_widths(item);
                std::tie(item.indeks, item.nazwa, item.kod_prod) = std::tuple(index, part_name, code(index));
                std::tie(item.producent, item.jedn_miary, item.uzup, item.vat) =
                    std::tuple("MERCEDES-B", "kpl.", "", 23);
                // Each item names the next one's code as its substitute: item 1 has
                // WDB9066331S123450002. The hundredth names code(101), for which no item is made.
                std::tie(item.kod_dostaw, item.zamiennik, item.dostawca) =
                    std::tuple("0 986 494 055-ZEST12", code(index + 1), 999999);
                // The filler is taken out of these fields again, so they are empty in each of the
                // hundred items.
                std::tie(item.status_1, item.zestaw, item.blok_typ, item.blok_min, item.blok_licz) =
                    std::tuple("", "", "", "", "");
                tx.insert(store().table<hox::Cennik>(), item);
                hox::Zamien pair;
                // The hundred pairs belong to item 1, for which zamien and zamien_pok are opened
                // below. The first pair names item 1 as its own substitute.
                std::tie(pair.indeks, pair.kod_prod, pair.indeks_z, pair.kod_prod_z) =
                    std::tuple(1, code(1), index, code(index));
                std::tie(pair.nazwa_z, pair.dostawca, pair.cenaz) = std::tuple(part_name, 999999, 9999999.99_d);
                tx.insert(store().table<hox::Zamien>(), pair);
                mag::ZmpO line;
                // The lines are of client 999999, the one that zam_kl is opened for.
                std::tie(line.kontrahent, line.indeks, line.data) = std::tuple(999999, index, year_end);
                std::tie(line.ilosc, line.rezerwacja, line.realizacja) =
                    std::tuple(999999.999_d, 999999.999_d, 999999.999_d);
                tx.insert(store().table<mag::ZmpO>(), line);
                hox::ZofDek category;
                // The symbol RW is the one get_kat is opened with; the codes run from 9001 to
                // 9100.
                std::tie(category.symbol, category.kod, category.kontrahent) = std::tuple("RW", 9000 + index, 999999);
                // The text has 66 characters, and left(60) cuts it to end in "Z IMPO", so the name
                // takes up sixty characters.
                category.nazwa = QString("NAPRAWY GWARANCYJNE POJAZDÓW UŻYTKOWYCH - ROZLICZENIE Z IMPORTEREM").left(60);
                std::tie(category.konto, category.konto_4, category.konto_5) =
                    std::tuple("201-2-1-999999", "402-ABCD-EFGHIJ", "501-ABCD-EFGHIJ");
                // Categories and discount groups go into the warehouse's tables, while the stock,
                // items, pairs and client's lines go into those of its store.
                tx.insert(warehouse.table<hox::ZofDek>(), category);
                hox::RabGr group;
                fill_to_widths(group);
                std::tie(group.kontrahent, group.indeks, group.oznaczenie) =
                    std::tuple(999999, index, "FILTRY-OLEJU-POWIETR");
                group.nazwa = "Filtry oleju, powietrza, paliwa i kabinowe XL-PLUS";
                tx.insert(warehouse.table<hox::RabGr>(), group);
            }
        });
        // The order reserves each of the hundred items once, with the same name and code as in the
        // price list, so the forms opened for the order have a hundred lines too.
        for (int index = 1; index <= 100; ++index) {
            add_part(index, 999999.999_d, [&](Rezerw& line) {
                std::tie(line.nazwa, line.kod_prod) = std::tuple(part_name, code(index));
                std::tie(line.cenaz, line.cenar, line.cenas) = std::tuple(9999999.99_d, 9999999.99_d, 9999999.99_d);
            });
        }
        // The file names carry the order's number padded to six digits, 004567, so they have to
        // follow the number given to the order above. Both files hold the same text, whose two
        // lines are parted by a bare carriage return.
        const Path requests = hox::requisitions_folder(ctx).make_folder();
        const QString request =
            "Klient prosi o sprawdzenie stuków w przednim zawieszeniu oraz wymianę klocków\r"
            "Zamawiający: Małgorzata Wiśniewska-Brzęczyszczyk";
        (requests / "ZS004567.000").write(encode(request));
        (requests / "ZS004567.100").write(encode(request));
    }

    /// A part code at its full twenty characters.
    static QString code(int index) { return "WDB9066331S12345" + QString::number(index).rightJustified(4, '0'); }
};

}  // namespace

// The store page lists a hundred full-width items whole, their stock and prices at a large site's values.
TEST_F(LargeHoxSite, TheStorePageShowsAHundredFullWidthItemsWhole) {
    show_page(screens::store_page(ctx));
    // The count comes before the check for cut texts, since an empty grid would have nothing cut
    // and would pass it.
    EXPECT_EQ(user.rows("Grid1"), 100);
    EXPECT_EQ(cut_texts(user.front_form()), QStringList());
    user.photograph("large");
    // The item's last reservation names the full-width vehicle and a large site's quantities.
    user.click("bt_pok");
    EXPECT_TRUE(user.text("pole_info").contains("MERCEDES-BENZ TRUCKS SPRINTER 519 CDI/43K"));
    EXPECT_EQ(cut_texts(user.front_form()), QStringList());
    user.photograph("large-history");
}

// Each of the warehouse's dialogs shows the hundred full-width items, lines and categories whole.
TEST_F(LargeHoxSite, EachFormShowsFullWidthItemsWhole) {
    ctx.glob_sys = "HOX";
    // Each entry pairs the name of a form with the call that opens it. The two can differ: get_kat
    // is opened by znajdz_kat.
    shows_whole({
        {"get_cen", [this] { screens::get_cen(ctx, QPoint(600, 300), "D", -1); }},
        {"pok_stany", [this] { screens::pok_stany(ctx, 1); }},
        {"zam_kl", [this] { screens::zam_kl(ctx, store(), 999999); }},
        {"zamien", [this] { screens::zamien(ctx, store(), 1, code(1)); }},
        {"zamien_pok", [this] { screens::zamien_pok(ctx, store(), 1, code(1), 999999); }},
        {"zam_imp", [this] { screens::zam_imp(ctx, store().warehouse); }},
        {"gr_rab", [this] { screens::gr_rab(ctx, store().warehouse, "R", 999999); }},
        {"get_kat", [this] { screens::znajdz_kat(ctx, "RW"); }},
        {"kart_mat",
         [this] {
             // The client and the person are handed over as ready texts, so their length is set
             // here and not by the site's rows.
             screens::kart_mat(ctx, fresh(order), "[999999]  PRZEDSIĘBIORSTWO HANDLOWO-USŁUGOWE AUTO-SERWIS",
                               "7  Wiśniewska-Brzęczyszczyk Małgorzata");
         }},
        {"zam_cz", [this] { screens::zam_cz(ctx, 123, 4567, year_end, "23:30"); }},
        {"zam_czm", [this] { screens::zam_czm(ctx); }},
    });
}

}  // namespace vuk::test
