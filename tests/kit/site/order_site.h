// A site with one open order, and short ways to give it parts and labour.
#pragma once

#include "kit/site/site.h"
#include "platform/formats/dbase.h"
#include "schema/hox/cennik.h"
#include "schema/mag/magazyn.h"
#include "schema/vuk/rezerw.h"
#include "schema/vuk/zlec_dod.h"
#include "schema/vuk/zlecenia.h"

namespace vuk::test {

/// An item of the price list with its stock.
struct Goods {
    int index = 0;
    Decimal book, available, value;
    Decimal retail;
    int vat = 23;
    QString status;
    Decimal own_margin;
};

/// The name that the test site's price list gives an item, so that forms and prints read as a workshop's would. The
/// substitutes that tests give items 1 and 7 are named as such.
inline QString part_name(int index) {
    static const QStringList names{{},
                                   "Klocki hamulcowe przód",
                                   "Klocki hamulcowe przód - zamiennik",
                                   "Tarcza hamulcowa przód",
                                   "Płyn hamulcowy DOT4",
                                   "Olej silnikowy 5W-30",
                                   "Pióro wycieraczki",
                                   "Filtr oleju",
                                   "Filtr oleju - zamiennik",
                                   "Wkład filtra oleju"};
    return index > 0 && index < names.size() ? names[index] : "Część " + QString::number(index);
}

class OrderTest : public SiteTest {
public:
    OrderTest() = default;
    explicit OrderTest(const Site::OnPostgres& server) : SiteTest(server) {}

    /// Paid order 4567 of vehicle card 123 at station 1.
    Zlecenia order = add_order(4567);

    Zlecenia add_order(int number) {
        return add<Zlecenia>([&](Zlecenia& row) {
            row.pozycja = 123;
            row.zlecenie = number;
            row.serwis = 1;
            row.status = "N";
            row.typ_zlec = "P";
            row.typ_cen = "0";
        });
    }

    /// Item 7 is named by `part_name`, has the part number "A7" and is sold by the piece.
    hox::Cennik add_goods(const Goods& goods, int slot = 1) {
        mag::Magazyn stock;
        stock.indeks = goods.index;
        stock.stan = goods.book;
        stock.stan_dp = goods.available;
        stock.stan_wz = goods.value;
        stock.cenas = goods.retail;
        insert(store(slot).table<mag::Magazyn>(), stock);
        hox::Cennik item;
        item.indeks = goods.index;
        item.nazwa = part_name(goods.index);
        item.kod_prod = "A" + QString::number(goods.index);
        item.jedn_miary = "szt";
        item.vat = goods.vat;
        item.status_1 = goods.status;
        item.marza_2 = goods.own_margin;
        return insert(store(slot).table<hox::Cennik>(), item);
    }
    mag::Magazyn stock_of(int index, int slot = 1) const {
        return store(slot).table<mag::Magazyn>().where(&mag::Magazyn::indeks, index).require();
    }

    /// A parts line of the order from slot 1's store, named and measured as `add_goods` names its item. The stock stays
    /// as it is.
    Rezerw add_part(int index, Decimal quantity, const std::function<void(Rezerw&)>& edit = {}) {
        return add<Rezerw>([&](Rezerw& row) {
            row.pozycja = order.pozycja;
            row.zlecenie = order.zlecenie;
            row.system = ctx.settings.hox.hox_s[1];
            row.magazyn = ctx.settings.hox.hox_m[1];
            row.indeks = index;
            row.nazwa = part_name(index);
            row.kod_prod = "A" + QString::number(index);
            row.jedn_miary = "szt";
            row.ilosc = quantity;
            if (edit) edit(row);
        });
    }
    /// An additional labour line of the order.
    ZlecDod add_labour(const QString& unit, Decimal units, const std::function<void(ZlecDod&)>& edit = {}) {
        return add<ZlecDod>([&](ZlecDod& row) {
            row.pozycja = order.pozycja;
            row.zlecenie = order.zlecenie;
            row.typ_oper = "U";
            row.jedn_miary = unit;
            row.jednostki = units;
            row.wskaznik = 1;
            if (edit) edit(row);
        });
    }

    /// An external price list "MB" in the scratch folder, in which each of these parts costs 12.50.
    void add_external_prices(const QStringList& codes) {
        using formats::Column;
        formats::Table table{{Column::text("kod_prod", 20), Column::text("nazwa", 40), Column::text("kod", 1),
                              Column::text("grupa", 4), Column::number("cena_d", 10, 2)},
                             {}};
        for (const QString& code : codes) table.rows.push_back({code, "Uszczelka", "K", "GR12", 12.5_d});
        formats::write_dbase(site.scratch() / "MB.DBF", table);
        (site.scratch() / "MB.IDX").write({});
        ctx.change_settings(&Settings::hox, [&](HoxSettings& link) {
            link.hox_zpth = site.scratch().native();
            link.hox_zplk = "MB";
            link.hox_zfrm = "M";
        });
    }
    /// Puts a copy of slot 1's warehouse and store into slot 2, under the system digit 2. Call it before adding goods.
    void add_second_warehouse() {
        const Store first = store();
        const Path folder = site.root() / "second_hox";
        store_file(folder, first.number).parent().make_folder();
        first.warehouse.container.file().copy_to(folder / "HOX.DBC");
        first.container.file().copy_to(store_file(folder, first.number));
        ctx.change_settings(&Settings::hox, [&](HoxSettings& link) {
            link.hox_p[2] = folder.native();
            link.hox_s[2] = 2;
            link.hox_m[2] = first.number;
        });
    }
};

}  // namespace vuk::test
