// The dictionaries' page "Akcje serwisowe": the maker's service campaigns and the VINs that each covers.
#include "dealer/forms/campaign_export.h"
#include "dealer/rules/campaigns.h"
#include "platform/base/text.h"
#include "screens/dealer.h"
#include "screens/main_page.h"
#include "screens/vehicles.h"

namespace vuk::dealer {

namespace {

/// Each line trimmed, an empty one too, joined by single blanks.
QString description(const AksList& campaign) {
    return join_trimmed({campaign.opis_1, campaign.opis_2, campaign.opis_3});
}

QString yes_when(int number) { return number != 0 ? "TAK" : ""; }

class CampaignsPage : public MainPage {
public:
    explicit CampaignsPage(Context& ctx) : MainPage(ctx, "akcje_serwisowe") {
        set_up_campaigns();
        set_up_vehicles();
        layout(Column{
            Row{grow(Column{field("pole_szukaj", sought_)
                                .width(20)
                                .upper()
                                .placeholder("szukaj oznaczenia akcji")
                                .steers(campaigns_)
                                .on_edit([this] { search(); }),
                            campaigns_},
                     3),
                grow(Column{details(), campaign_buttons()}, 2)},
            Row{grow(vehicles_, 3), grow(Column{vin_fields(), vin_buttons(), Stretch{}}, 2)},
        });
    }

    /// The list keeps its present order, the entry order after a new campaign's save too; at first it is by date.
    void activated() override {
        campaigns_.set_query(listed_ ? campaigns_.query() : campaigns(ctx));
        listed_ = true;
        campaigns_.select_first();
        show_campaign();
    }

private:
    void set_up_campaigns() {
        campaigns_.column("Data", &AksList::data).sorts_by(AksList::by::aks_l1);
        campaigns_.column("Oznaczenie", &AksList::oznaczenie).sorts_by(AksList::by::aks_l2);
        campaigns_.column("Opis", description).whole().stretch();
        campaigns_.column("Data od", &AksList::data_od);
        campaigns_.column("Data do", &AksList::data_do);
        campaigns_.column("Ilość", &AksList::ilosc);
        campaigns_.on_current([this] { show_campaign(); });
        campaigns_.on_click([this] { show_campaign(); });
    }

    void set_up_vehicles() {
        vehicles_.column("Nr nadwozia", [](const CampaignVehicle& row) { return row.entry.nr_nadwoz; });
        vehicles_.column("JAQ", [](const CampaignVehicle& row) { return yes_when(row.jaq); }).centred();
        vehicles_.column("VUK", [](const CampaignVehicle& row) { return yes_when(row.vuk); }).centred();
        vehicles_.column("Stat.rozliczenia", [](const CampaignVehicle& row) { return row.entry.rozliczono; })
            .whole()
            .stretch();
        vehicles_.column("Powiad.1", [](const CampaignVehicle& row) { return row.entry.data_1a; });
        vehicles_.column("Powiad.2", [](const CampaignVehicle& row) { return row.entry.data_1b; });
        vehicles_.column("Powiad.3", [](const CampaignVehicle& row) { return row.entry.data_1c; });
        vehicles_.column("Dat.rozl.", [](const CampaignVehicle& row) { return row.entry.data_3; });
        vehicles_.identify_by([](const CampaignVehicle& row) { return row.entry.recno; });
        vehicles_.on_current([this] { show_vehicle(); });
        vehicles_.on_click([this] { show_vehicle(); });
    }

    Item details() {
        return Fields{
            {"Data",
             field("pole_data", campaign_, &AksList::data).editable_when([this] { return mode() == ui::Mode::New; })},
            {"Oznaczenie", field("pole_ozn", campaign_, &AksList::oznaczenie).in_edit()},
            {"Opis", field("pole_opis1", campaign_, &AksList::opis_1).stretch().in_edit()},
            {"", field("pole_opis2", campaign_, &AksList::opis_2).stretch().in_edit()},
            {"", field("pole_opis3", campaign_, &AksList::opis_3).stretch().in_edit()},
            {"Czas trwania", field("pole_od", campaign_, &AksList::data_od).in_edit(),
             "do:", field("pole_do", campaign_, &AksList::data_do).in_edit()},
        };
    }

    Item campaign_buttons() {
        const auto browsing = [this] { return !editing(); };
        return Column{
            Row{button("bt_nowa", "&Nowa akcja", [this] { add(); }).enabled_when(browsing),
                button("bt_korekta", "&Korekta", [this] { correct(); }).enabled_when(browsing),
                button("bt_zapisz", "&Zapisz", [this] { save(); }).in_edit(),
                button("bt_usun", "&Usuń", [this] { remove(); }).enabled_when([this] {
                    return !editing() && ctx.user.has_any({Right::Administrator, Right::Dispatcher});
                })},
            Row{button("bt_pobierz", "&Pobierz z pliku", [this] { import_vins(); }),
                button("bt_eksport", "&Eksport danych", [this] { export_campaign(); })},
        };
    }

    Item vin_fields() {
        const auto adding = [this] { return adding_vin_; };
        return Fields{
            {"Num.VIN", field("pole_vin", vin_).width(20).upper().editable_when(adding)},
            // Drawn a little wider than it holds, so that a settlement written in capitals shows whole.
            {"Status rozliczenia",
             field("pole_stat", settlement_).width(30).shown_width(33).whole().editable_when(adding)},
        };
    }

    Item vin_buttons() {
        const auto adding = [this] { return adding_vin_; };
        const auto browsing = [this] { return !adding_vin_; };
        return Row{button("bt_vin_dodaj", "&Dodaj VIN", [this] { add_vin(); }).enabled_when(browsing),
                   button("bt_vin_zapisz", "Zapisz", [this] { save_vin(); }).enabled_when(adding),
                   button("bt_vin_usun", "Usuń", [this] { remove_vin(); }).enabled_when(browsing)};
    }

    void require_warranty() const { ctx.user.require(Right::Warranty, "Wymagane uprawnienia 'G'-gwarancje..."); }

    void show_campaign() {
        campaign_ = campaigns_.current().value_or(AksList());
        set_mode(ui::Mode::Browse);
        show_vehicles();
    }

    void show_vehicles() {
        adding_vin_ = false;
        const QString kept = vin_.trimmed();
        vehicles_.set_rows(campaign_vehicles(ctx, campaign_));
        campaign_.ilosc = std::min(vehicles_.row_count(), 9999);
        campaigns_.reload();  // the count was just written
        if (kept.isEmpty() ||
            !vehicles_.select_where([&](const CampaignVehicle& row) { return row.entry.nr_nadwoz.trimmed() == kept; }))
            vehicles_.select_first();
        show_vehicle();
    }

    void show_vehicle() {
        const CampaignVehicle row = vehicles_.current().value_or(CampaignVehicle());
        vin_ = row.entry.nr_nadwoz;
        settlement_ = row.entry.rozliczono;
        adding_vin_ = false;
    }

    void search() {
        const auto found = search_campaign(ctx, sought_);
        campaigns_.set_query(campaigns(ctx, true));
        if (!found) {
            campaigns_.select_none();
            campaign_ = AksList();
            vehicles_.set_rows({});
            return;
        }
        campaigns_.select(found);
        show_campaign();
    }

    void add() {
        require_warranty();
        campaign_ = AksList();
        campaign_.data = ctx.today();
        set_mode(ui::Mode::New);
        focus("pole_ozn");
    }

    void correct() {
        require_warranty();
        if (campaign_.recno == 0) return;
        set_mode(ui::Mode::Correct);
        focus("pole_ozn");
    }

    void save() {
        const AksList saved = mode() == ui::Mode::New ? add_campaign(ctx, campaign_) : correct_campaign(ctx, campaign_);
        if (mode() == ui::Mode::New) campaigns_.set_query(ctx.table<AksList>());  // in entry order until sorted
        campaigns_.reload();
        campaigns_.select(saved);
        show_campaign();
    }

    void remove() {
        if (campaign_.recno == 0) return;
        if (!ui::ask("Czy rzeczywiście chcesz całkowicie usunąć tę akcję serwisową?!", "Po co to robisz?!",
                     ui::Default::No))
            return;
        delete_campaign(ctx, campaign_);
        campaigns_.reload();
        show_campaign();
    }

    void add_vin() {
        require_warranty();
        if (campaign_.recno == 0) return;
        vin_.clear();
        settlement_.clear();
        adding_vin_ = true;
        focus("pole_vin");
    }

    void save_vin() {
        save_campaign_vin(ctx, campaign_, vin_, settlement_);
        vin_ = vin_.trimmed().toUpper();
        refresh_campaign();
    }

    void remove_vin() {
        require_warranty();
        const auto row = vehicles_.current();
        if (!row) return;
        if (!ui::ask("Czy na pewno chcesz usunąć ten wpis?!", row->entry.nr_nadwoz.leftJustified(20) + "   Hm...",
                     ui::Default::No))
            return;
        delete_campaign_vin(ctx, row->entry);
        refresh_campaign();
    }

    /// After a form or a change of its VINs the campaign is read again, with its count.
    void refresh_campaign() {
        if (const auto stored = find_campaign(ctx, campaign_.num_ewid, campaign_.data)) campaign_ = *stored;
        campaigns_.reload();
        campaigns_.select(campaign_);
        show_vehicles();
    }

    void import_vins() {
        require_warranty();
        if (campaign_.num_ewid == 0) return show_campaign();
        screens::get_aks(ctx, campaign_.num_ewid, campaign_.data);
        refresh_campaign();
    }

    void export_campaign() {
        if (campaign_.num_ewid == 0) return show_campaign();
        eks_aks(ctx, campaign_, vehicles_.rows());
        refresh_campaign();
    }

    ui::Grid<AksList> campaigns_{"Grid1"};
    ui::Grid<CampaignVehicle> vehicles_{"Grid2"};
    AksList campaign_;
    QString sought_;
    QString vin_;
    QString settlement_;
    bool adding_vin_ = false;
    bool listed_ = false;
};

}  // namespace

}  // namespace vuk::dealer

std::unique_ptr<vuk::MainPage> vuk::screens::campaigns_page(Context& ctx) {
    return std::make_unique<dealer::CampaignsPage>(ctx);
}
