// The vehicle's campaigns at a large site's values: as many as the form lists, every text filling its field.
#include "schema/vuk/aks_list.h"
#include "schema/vuk/aks_part.h"
#include "vehicle_fixture.h"

namespace vuk::test {

TEST_F(VehiclesTest, TheCampaignsShowFullWidthTextsWhole) {
    const QString vin = "WVWZZZ1KZAW12345678";
    for (int i = 1; i <= 9; ++i) {
        add<AksList>([&](AksList& campaign) {
            campaign.num_ewid = 999990 + i, campaign.data = Date(2026, 12, 31);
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
    EXPECT_EQ(cut_texts(user.front_form()), QStringList());
    EXPECT_LE(user.front_form().width(), 1350);
    EXPECT_LE(user.front_form().height(), 700);
    user.photograph("full-width");
}

}  // namespace vuk::test
