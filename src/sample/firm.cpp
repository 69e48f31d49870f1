// The sample firm: its name and letterhead, stations, stores and order categories.
#include "lib/new_site.h"
#include "sample/sample_site.h"
#include "sample/steps.h"
#include "schema/vuk/deks.h"

namespace vuk::sample {

namespace {

// Gives the sample site its identity: the firm's name, address and accounts, its stations and a
// further store, and its order categories. The constants here feed several settings, so the
// letterhead and the standard data stay in agreement when one of them is changed. The settings are
// changed group by group, and the categories then go in as rows in a transaction of their own.
const QString firm_name = "Auto Centrum Dąbrowa Sp. z o.o.";
const QString town = "05-500 Piaseczno";
const QString street = "ul. Warsztatowa 12";
const QString telephone = "22 555 01 20";
const QString account = "78 9999 0004 0000 0012 3456 0001";

void set_identity(Context& ctx) {
    ctx.change_settings(&Settings::installation, [](InstallationSettings& firm) {
        firm.line_adr1 = firm_name;
        firm.line_adr2 = town;
        firm.line_adr3 = street;
        firm.line_haslo = {general_password};
    });
    ctx.change_settings(&Settings::std_, [](StdSettings& firm) {
        firm.std_nip = "123-456-32-18";
        // The number of std_nip with the country prefix and without dashes. Both are typed out, so
        // a change to one has to be made in the other.
        firm.std_nip2 = "PL1234563218";
        firm.std_konto = account;
        firm.std_konto2 = "51 9999 0004 0000 0012 3456 0002";
        firm.std_stel = telephone;
        firm.std_gwr[1] = warranty_payer;
    });
    ctx.change_settings(&Settings::logo, [](LogoSettings& paper) {
        paper.mb_logo2 = town + "\n" + street + "\ntel. " + telephone + "\nserwis@dabrowa.example";
        paper.mb_logo4 = town + "\n" + street + "\nKonto bankowe: " + account;
        paper.mb_logo5 = firm_name + "\n" + town + "\n" + street + "\ntel. " + telephone;
    });
    ctx.change_settings(&Settings::aks, [](AksSettings& letters) { letters.aks_miasto = "Piaseczno"; });
}

void set_stations(Context& ctx) {
    ctx.change_settings(&Settings::vuk, [](VukSettings& workshop) {
        workshop.vuk_n = {{"Mechanika", "Blacharnia"}, ""};
        workshop.vuk_m = {{}, "01,02"};
    });
    ctx.change_settings(&Settings::kats, [](KatsSettings& categories) {
        categories.kats_n[1] = "Marka własna";
        categories.kats_n[2] = "Inne marki";
    });
    ctx.change_settings(&Settings::hox, [](HoxSettings& link) { link.hox_n[1] = "Części"; });
    add_store(ctx, 2, "Oleje i akcesoria");
}

// Only 300 and 310 fill sys_kst; the paid, accident and warranty categories leave it empty.
void add_order_categories(Context& ctx) {
    static const std::tuple<int, const char*, const char*, const char*> categories[] = {
        {100, "Przeglądy i naprawy płatne", "PS", ""},
        {110, "Naprawy powypadkowe", "P", ""},
        {200, "Naprawy gwarancyjne", "GC", ""},
        {300, "Koszty własne serwisu", "B", "VUK"},
        {310, "Przygotowanie pojazdów do sprzedaży", "B", "JAQ"}};
    ctx.write([&](db::Tx& tx) {
        for (const auto& values : categories) {
            Deks category;
            // The tuple is assigned by position, so the columns of the table have to keep the
            // order kod, opis, typy_zl, sys_kst.
            std::tie(category.kod, category.opis, category.typy_zl, category.sys_kst) = values;
            category.lista_sr = "12345678";
            tx.insert(ctx.table<Deks>(), category);
        }
    });
}

}  // namespace

void add_firm(Sample& sample) {
    set_identity(sample.ctx);
    set_stations(sample.ctx);
    add_order_categories(sample.ctx);
}

}  // namespace vuk::sample
