// Two of the maker's service campaigns, with some of the sample vehicles' VINs, one of them settled already.
#include "lib/vehicle_campaigns.h"
#include "sample/steps.h"
#include "schema/vuk/main.h"

namespace vuk::sample {

// Writes both campaigns and their vehicles in one transaction, so a failure leaves neither. With
// fewer than twelve vehicle cards, or none, the campaigns are still stored, with fewer entries.
void add_campaigns(Sample& sample) {
    Context& ctx = sample.ctx;
    const Date today = ctx.today();
    const std::vector<Main> cards = ctx.table<Main>().order_by(Main::by::main7).limit(12).all();
    ctx.write([&](db::Tx& tx) {
        const struct {
            const char* marker;
            const char* text;
            int days_ago;
        } campaigns[] = {{"AS-2026-014", "Kontrola mocowania przewodów hamulcowych", 40},
                         {"AS-2026-021", "Aktualizacja oprogramowania sterownika silnika", 9}};
        int number = 0;
        for (const auto& [marker, text, days_ago] : campaigns) {
            AksList campaign;
            campaign.num_ewid = ++number;
            campaign.data = today + (-days_ago);
            campaign.oznaczenie = marker;
            campaign.opis_1 = text;
            campaign.data_od = campaign.data;
            // The campaign begun 40 days ago runs for another 140 days, so both are open today.
            campaign.data_do = campaign.data + 180;
            tx.insert(ctx.table<AksList>(), campaign);
            // The first campaign takes the cards 0, 2, 4 and so on, the second 1, 3, 5, so no card
            // serves both.
            for (size_t at = number - 1; at < cards.size(); at += 2) {
                if (cards[at].nr_nadwoz.trimmed().size() != full_vin_length) continue;
                AksPart entry;
                entry.num_ewid = campaign.num_ewid;
                entry.data = campaign.data;
                entry.nr_nadwoz = cards[at].nr_nadwoz;
                // Card 0 belongs to the first campaign alone, and is settled 33 days before today.
                // If its VIN is not of full length, no entry is settled.
                if (at == 0) {
                    entry.rozliczono = "wykonano przy przeglądzie";
                    entry.data_3 = campaign.data + 7;
                }
                tx.insert(ctx.table<AksPart>(), entry);
            }
        }
    });
}

}  // namespace vuk::sample
