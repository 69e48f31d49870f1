// An order that is ready to be closed, with its buyer and vehicle.
#pragma once

#include "kit/site/order_site.h"
#include "kit/site/rows.h"
#include "schema/hox/tab_kur.h"
#include "schema/vuk/main.h"
#include "schema/vuk/odbiorcy.h"
#include "schema/vuk/prac.h"

namespace vuk::test {

// Builds on the order of OrderTest: the member initialisers store buyer and vehicle first, then
// the constructor body fills the settings, ties the order to both and adds two mechanics. The line
// helpers use round prices, so a test's expected totals can be worked out by hand.
class ClosingSite : public OrderTest {
public:
    ClosingSite() {
        ctx.change_settings(&Settings::wskc, [](WskcSettings& rates) { rates.wskc_[0] = 150; });
        // The papers that print the letterhead's blocks name the same firm as the rest.
        ctx.change_settings(&Settings::logo, [](LogoSettings& paper) {
            paper.mb_logo2 = "00-950 Warszawa\nul. Próbna 1";
            paper.mb_logo4 = "00-950 Warszawa\nul. Próbna 1\nKonto bankowe: 12 1020 1013 0000 0102 0304 0506";
            paper.mb_logo5 = "Serwis Testowy Sp. z o.o.\n00-950 Warszawa\nul. Próbna 1\ntel. 22 123 45 67";
        });
        ctx.change_settings(&Settings::std_, [](StdSettings& firm) {
            firm.std_nip = "525-100-20-30";
            firm.std_konto = "12 1020 1013 0000 0102 0304 0506";
        });
        // buyer and vehicle already exist here, because default member initialisers run before the
        // constructor body. The result is assigned back so that order carries the new values too.
        order = change(order, [&](Zlecenia& row) {
            row.nabywca = buyer.kod;
            row.data = Date(2026, 3, 13);
            row.licznik = 148200;
            row.nr_nadwoz = vehicle.nr_nadwoz;
        });
        for (const auto& [code, first, surname] :
             {std::tuple(11, "Marek", "Sikora"), std::tuple(12, "Paweł", "Baran")}) {
            add<Prac>([&](Prac& mechanic) {
                std::tie(mechanic.kod, mechanic.imie, mechanic.nazwisko) = std::tuple(code, first, surname);
                mechanic.rodzaj = "M";
            });
        }
    }

    Odbiorcy buyer = add_client(501, "Transbud Sp. z o.o.");
    Main vehicle = add_vehicle(*this, 123, "Falcon", "Cargo 316", "PO 4821K", "XFA9066331S123456",
                               [](Main& card) { card.rodzaj = "D"; });

    // Also runs while buyer is being initialised, so it may use the OrderTest base but not
    // vehicle, which comes later.
    Odbiorcy add_client(int code, const QString& name) {
        return add<Odbiorcy>([&](Odbiorcy& client) {
            client.kod = code;
            client.nazwa = client.nazwa_1 = name;
            client.nazwa_3 = "60-101 Poznań";
            client.nazwa_4 = "ul. Składowa 12";
            client.nip = "7792345678";
            client.status = "K";
        });
    }
    void add_rate(const QString& currency, Date day, Decimal rate) {
        add<hox::TabKur>([&](hox::TabKur& row) {
            row.waluta = currency;
            row.data = day;
            row.kurs_sr = rate;
            // The table is named after the day of the month, so a test can tell which day's rate
            // was picked: 12 March gives "T12". The same day in two months would share a name.
            row.tabela = "T" + QString::number(day.day());
        });
    }
    /// Hours at 150 zł.
    ZlecDod add_work(Decimal hours, int number = 1, const QString& text = "Wymiana klocków hamulcowych") {
        return add_labour("rbg", hours, [&](ZlecDod& row) {
            row.opis_1 = text;
            row.licz_porz = number;
        });
    }
    /// Two pieces at 100 zł, of which the store has `in_stock`, bought at 60 zł.
    Rezerw add_stocked_part(int index, Decimal in_stock = 5, int slot = 1, int vat = 23) {
        add_goods({.index = index,
                   .book = in_stock,
                   .available = in_stock,
                   .value = in_stock * 60,
                   .retail = 100,
                   .vat = vat},
                  slot);
        // The 2 pieces make 200 net, 246 with the default VAT of 23 %, or 120 at the purchase
        // price.
        return add_part(index, 2, [&](Rezerw& row) {
            // Uses the slot the goods were put in, so that the line draws on that store.
            row.system = ctx.settings.hox.hox_s[slot];
            row.cenas = 100;
            row.cenaz = 60;
            row.licz_porz = index;
        });
    }
};

}  // namespace vuk::test
