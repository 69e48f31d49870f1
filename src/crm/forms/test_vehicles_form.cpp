// "Pojazdy przewidziane w grafiku jazd testowych": the test-drive vehicles of a day with their bookings, from which
// the user picks the vehicle of a test drive.
#include "crm/rules/test_vehicles.h"
#include "platform/ui/time_bar.h"
#include "screens/jaq.h"
#include "screens/screen.h"

namespace vuk::crm {

namespace {

const QColor unused_place(240, 240, 240);

class TestVehiclesForm : public Screen {
public:
    TestVehiclesForm(Context& ctx, Date day)
        : Screen(ctx, "poj_graf", "Pojazdy przewidziane w grafiku jazd testowych"),
          day_(day),
          places_(test_vehicles(ctx, day)) {
        // Two columns of eleven places, so that all 22 fit on the screen.
        std::vector<Item> left, right;
        for (TestVehicle& place : places_) {
            const QString k = QString::number(place.position);
            auto& bar = *bars_.emplace_back(std::make_unique<ui::TimeBar>("sh_" + k));
            if (place.vehicle == 0) place.bar.bands.push_back({6 * 60, 16 * 60, unused_place});
            bar.set_day(place.bar);
            // The first place of each column carries the hours' captions above its bar.
            if (place.position == 1 || place.position == test_drive_places / 2 + 1) {
                bar.caption_times({6 * 60, 12 * 60, 16 * 60, 19 * 60});
            } else {
                bar.compact();
            }
            const bool has_vehicle = place.vehicle != 0;
            (place.position <= test_drive_places / 2 ? left : right)
                .push_back(Row{
                    label("lab_" + k, k.rightJustified(2, u'\u2007') + "."),
                    field("pole_poz" + k, std::as_const(place.vehicle)).width(6).blank_zero(),
                    button("bt_" + k, "?", [this, vehicle = place.vehicle] { pick(vehicle); })
                        .small()
                        .enabled_when([has_vehicle] { return has_vehicle; }),
                    field("pole_opis" + k, std::as_const(place.description)).width(18),
                    ui::grow(bar),
                });
        }
        layout(Column{
            label("lab_dzien", day.text()).bold(),
            Row{ui::grow(Column(left)), ui::grow(Column(right))},
            Stretch(),
            Buttons{Stretch(), cancel_button()},
        });
        set_size(1340, 560);
    }

    std::optional<int> picked() const { return picked_; }

private:
    void pick(int vehicle) {
        picked_ = vehicle;
        accept();
    }

    Date day_;
    std::vector<TestVehicle> places_;
    std::vector<std::unique_ptr<ui::TimeBar>> bars_;
    std::optional<int> picked_;
};

}  // namespace

}  // namespace vuk::crm

std::optional<int> vuk::screens::poj_graf(Context& ctx, Date day) {
    crm::TestVehiclesForm form(ctx, day);
    if (!form.run()) return std::nullopt;
    return form.picked();
}
