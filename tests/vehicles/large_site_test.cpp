// The vehicle register's forms at a large site's values: as many rows as a form lists, every text filling its field.
#include <QScrollBar>

#include "kit/site/large_site.h"
#include "kit/ui/shown_whole.h"
#include "platform/ui/grid_view.h"
#include "schema/vuk/aks_list.h"
#include "schema/vuk/aks_part.h"
#include "schema/vuk/kierowcy.h"
#include "schema/vuk/prac.h"
#include "schema/vuk/typy_mdl.h"
#include "vehicle_fixture.h"
#include "vehicles/forms/card/dialogs.h"

namespace vuk::test {

// Nine campaigns are matched to one vehicle: an AksList row and an AksPart row share num_ewid and
// date, and the AksPart rows carry the vin that the form is opened with.
TEST_F(VehiclesTest, TheCampaignsShowFullWidthTextsWhole) {
    const QString vin = "WVWZZZ1KZAW12345678";
    for (int i = 1; i <= 9; ++i) {
        add<AksList>([&](AksList& campaign) {
            campaign.num_ewid = 999990 + i, campaign.data = Date(2026, 12, 31);
            // Cutting at 20 characters drops the last dash and the number:
            // "AKCJA-SERWISOWA-2026-1" becomes "AKCJA-SERWISOWA-2026" for all nine, so the
            // campaigns are told apart by num_ewid, 999991 to 999999.
            campaign.oznaczenie = QString("AKCJA-SERWISOWA-2026-%1").arg(i).left(20).toUpper();
            campaign.opis_1 = QString("KONTROLA PRZEWODU PALIWOWEGO SILNIKA WYSOKOPRĘŻNEGO").left(40);
            campaign.opis_2 = QString("Wymiana oprogramowania sterownika skrzyni biegów").left(40);
            campaign.opis_3 = QString("Sprawdzenie mocowań wahaczy zawieszenia przedniego").left(40);
        });
        add<AksPart>([&](AksPart& entry) {
            entry.num_ewid = 999990 + i, entry.data = Date(2026, 12, 31), entry.nr_nadwoz = vin;
            entry.rozliczono = QString("zlecenie 999999 z dnia 31.12.2026 r.").left(30);
        });
    }
    user.start([&] { screens::pok_aks(ctx, vin); });
    // Comparing with an empty list, rather than asking whether the result is empty, lets a failure
    // print what was cut.
    EXPECT_EQ(cut_texts(user.front_form()), QStringList());
    // A form could pass the check above by growing without limit, so its size is bounded too.
    EXPECT_LE(user.front_form().width(), 1350);
    EXPECT_LE(user.front_form().height(), 700);
    user.photograph("full-width");
}

// The model types and the vehicle categories, named in capitals at their full widths.
TEST_F(VehiclesTest, TheModelTypesAndCategoriesShowFullWidthTextsWhole) {
    for (int i = 1; i <= 100; ++i) {
        add<TypyMdl>([&](TypyMdl& type) {
            // The number is padded with zeros to four digits: 1 gives S0001X and 100 gives S0100X,
            // the code that get_mdl is opened on below.
            type.kod = QString("S%1X").arg(i, 4, 10, QChar('0'));
            type.opis = QString("FURGON DŁUGI WYSOKI DACH PODWÓJNA KABINA BRYGADOWA").left(40);
            type.model = QString("SPRINTER 519 CDI KASTEN").left(20);
            type.wersja = QString("AVANTGARDE LINE 4MATIC KOMFORT PLUS").left(30);
            type.nr_nadwoz = "WDB9066331S1234567", type.nr_silnika = "6519129999", type.paliwo = "DIESEL";
            type.pojemnosc = 99999, type.kod_silnik = "OM651DE", type.jednostki = 99999999.999_d;
        });
    }
    ctx.change_settings(&Settings::kats, [](KatsSettings& kats) {
        for (int slot = 1; slot <= 30; ++slot) {
            // Slots count from 1, and slot + 69 gives 70 to 99, so two digits stand in each of the
            // thirty.
            kats.kats_[slot] = QString::number(slot + 69), kats.kats_c[slot] = "WW";
            // The name is free text: a name of forty capitals.
            kats.kats_n[slot] = "SAMOCHODY CIĘŻAROWE POWYŻEJ 3,5 TONY DMC";
        }
    });
    // Nothing is opened here: the actions are handed to shows_whole after the types and settings
    // have been stored.
    const std::vector<std::pair<QString, ui::Action>> forms{
        {"get_mdl", [this] { screens::get_mdl(ctx, "S0100X"); }},
        {"def_kats", [this] { vehicles::def_kats(ctx); }},
    };
    shows_whole(user, forms, "full-width");
}

// A long history of drivers, named in capitals at the full widths of their columns.
TEST_F(VehiclesTest, TheDriverHistoryShowsNamesInCapitalsWhole) {
    for (int i = 1; i <= 100; ++i) {
        add<Kierowcy>([&](Kierowcy& row) {
            // i % 9 yields the codes 999990 to 999998, while the employees below take 999991 to
            // 999999. The employee sought at the end, 999999, therefore has no row in this
            // history.
            row.pozycja = 1, row.kod = 999'990 + i % 9, row.user_rej = "ADMI";
            row.opis = QString("MAŁGORZATA-KRYSTYNA ALEKSANDRA WIŚNIEWSKA-KOWALCZYK").left(40);
            row.data = Date(2026, 12, 31), row.time_rej = DateTime(Date(2026, 12, 31), 23, 59, 59);
        });
    }
    for (int i = 1; i <= 9; ++i) {
        add<Prac>([&](Prac& employee) {
            employee.kod = 999'990 + i, employee.rodzaj = "K";
            employee.imie = QString("MAŁGORZATA-KRYSTYNA ALEKSANDRA").left(30);
            employee.nazwisko = QString("WIŚNIEWSKA-KOWALCZYK-SZCZEPAŃ").left(30);
            employee.nazwa = QString("WIŚNIEWSKA-KOW%1").arg(i);
        });
    }
    user.start([&] { vehicles::kier_ch(ctx, 1); });
    // The search text is in lower case and the stored nazwa in capitals, Ś included, so the match
    // has to ignore case. The digit 9 singles out the employee with code 999999.
    user.type("pole_seek", "wiśniewska-kow9");
    EXPECT_EQ(user.text("pole_kod"), "999999");
    EXPECT_EQ(cut_texts(user.front_form()), QStringList());
    EXPECT_EQ(cut_texts(user, "Grid1"), QStringList());
    EXPECT_EQ(cut_texts(user, "Grid2", {"pole_kod", "pole_opis", "pole_data"}), QStringList());
    for (const char* list : {"Grid1", "Grid2"}) {  // every column in view, none beyond a scroll
        // This must run while the form is still open, since isVisible() is also false for a widget
        // in a closed window.
        EXPECT_FALSE(user.find<ui::GridView>(list).horizontalScrollBar()->isVisible()) << list;
    }
    EXPECT_LE(user.front_form().width(), 1350);
    user.photograph("full-width");
}

}  // namespace vuk::test
