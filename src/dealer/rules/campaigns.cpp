/*
 * Keeps the campaigns and their VIN entries, which are tied to each other by the campaign's date
 * and number. Reading a campaign's vehicles joins each entry to a workshop card and a showroom
 * card, and can also write, because the stored count of VINs is brought up to date on the way.
 * Changes run inside ctx.write, so that a campaign and its entries are deleted together.
 */
#include "dealer/rules/campaigns.h"

#include "lib/vehicle_cards.h"
#include "platform/base/text.h"
#include "schema/vuk/main.h"
#include "vehicles/rules/showroom.h"

namespace vuk::dealer {

namespace {

// The index continues with the VIN, as the key in save_campaign_vin shows; leaving the VIN out
// selects the whole campaign.
db::Query<AksPart> entries_of(const Context& ctx, const AksList& campaign) {
    return ctx.table<AksPart>().match(AksPart::by::aks_p1, {campaign.data, campaign.num_ewid});
}

/// A blank key matches nothing, so that a card without a VIN never gets the letter of a VIN that is missing too.
int card_with_vin(const Context& ctx, const QString& vin) {
    if (is_blank(vin)) return 0;
    return ctx.table<Main>().match(Main::by::main3, {vin.trimmed()}).first_or_blank().pozycja;
}

}  // namespace

db::Query<AksList> campaigns(const Context& ctx, bool by_marker) {
    return ctx.table<AksList>().order_by(by_marker ? AksList::by::aks_l2 : AksList::by::aks_l1);
}

std::optional<AksList> search_campaign(const Context& ctx, const QString& typed) {
    return ctx.table<AksList>().seek(AksList::by::aks_l2, {typed.trimmed().toUpper()}).first();
}

// The key follows the index, date before number, which is the reverse of the parameters.
std::optional<AksList> find_campaign(const Context& ctx, int number, Date date) {
    return ctx.table<AksList>().match(AksList::by::aks_l1, {date, number}).first();
}

std::vector<CampaignVehicle> campaign_vehicles(Context& ctx, const AksList& campaign) {
    std::vector<CampaignVehicle> vehicles;
    // Without a record number there is no stored campaign to read entries for or to write a count
    // to.
    if (campaign.recno == 0) return vehicles;
    for (const AksPart& entry : entries_of(ctx, campaign).all()) {
        CampaignVehicle vehicle{.entry = entry};
        const QString vin = entry.nr_nadwoz.trimmed();
        vehicle.vuk = card_with_vin(ctx, vin);
        // The short form is tried when no card has the full VIN, so a full match wins. A VIN of
        // three characters or fewer is not shortened.
        if (vehicle.vuk == 0 && vin.size() > 3) vehicle.vuk = card_with_vin(ctx, short_vin(vin));
        if (const auto sold = vehicles::find_showroom_vehicle(ctx, vin)) vehicle.jaq = sold->pozycja;
        vehicles.push_back(vehicle);
    }
    std::ranges::sort(vehicles, [](const CampaignVehicle& a, const CampaignVehicle& b) {
        return a.entry.nr_nadwoz < b.entry.nr_nadwoz;
    });
    // The stored count stops at 9999 while the list stays whole: 12000 entries store 9999 and
    // return 12000. A count that already agrees causes no write.
    const int count = std::min(static_cast<int>(vehicles.size()), 9999);
    if (campaign.ilosc != count) {
        ctx.write([&](db::Tx& tx) { tx.change(campaign, [&](AksList& row) { row.ilosc = count; }); });
    }
    return vehicles;
}

AksList add_campaign(Context& ctx, const AksList& draft) {
    return ctx.write([&](db::Tx& tx) {
        AksList row = draft;
        row.num_ewid = ctx.table<AksList>().last().value_or(AksList()).num_ewid + 1;
        return tx.insert(ctx.table<AksList>(), row);
    });
}

AksList correct_campaign(Context& ctx, const AksList& draft) {
    return ctx.write([&](db::Tx& tx) {
        // The date and number are not copied from the draft: the entries are found by them, and a
        // change here would cut the campaign off from its VINs.
        return tx.change(draft, [&](AksList& row) {
            row.oznaczenie = draft.oznaczenie;
            row.opis_1 = draft.opis_1;
            row.opis_2 = draft.opis_2;
            row.opis_3 = draft.opis_3;
            row.data_od = draft.data_od;
            row.data_do = draft.data_do;
        });
    });
}

void delete_campaign(Context& ctx, const AksList& campaign) {
    ctx.write([&](db::Tx& tx) {
        tx.remove_all(entries_of(ctx, campaign));
        tx.remove(campaign);
    });
}

AksPart save_campaign_vin(Context& ctx, const AksList& campaign, const QString& vin, const QString& settlement) {
    const QString key = vin.trimmed().toUpper();
    if (key.isEmpty()) throw Refusal("Podaj numer VIN...", "Nic z tego...", 4s).at("pole_vin");
    return ctx.write([&](db::Tx& tx) {
        // A VIN entered again keeps its entry and registration date; its settlement text alone is
        // replaced.
        auto entry = ctx.table<AksPart>().match(AksPart::by::aks_p1, {campaign.data, campaign.num_ewid, key}).first();
        if (!entry) {
            AksPart added;
            added.num_ewid = campaign.num_ewid;
            added.data = campaign.data;
            added.nr_nadwoz = key;
            added.data_rej = ctx.today();
            entry = tx.insert(ctx.table<AksPart>(), added);
        }
        return tx.change(*entry, [&](AksPart& row) { row.rozliczono = settlement; });
    });
}

void delete_campaign_vin(Context& ctx, const AksPart& entry) {
    ctx.write([&](db::Tx& tx) { tx.remove(entry); });
}

}  // namespace vuk::dealer
