// "Pojazdy przewidziane w grafiku jazd testowych": the test-drive vehicles of a day with their bookings, from which
// the user picks the vehicle of a test drive.
#include "crm/rules/test_vehicles.h"
#include "platform/ui/time_bar.h"
#include "screens/jaq.h"
#include "screens/screen.h"

namespace vuk::crm {

namespace {

const QColor unused_place(240, 240, 240);
// A vehicle's model and version, joined by a blank.
constexpr int vehicle_description_width = 20 + 1 + 40;

class TestVehiclesForm : public Screen {
public:
    TestVehiclesForm(Context& ctx, Date day)
        : Screen(ctx, "poj_graf", "Pojazdy przewidziane w grafiku jazd testowych"),
          day_(day),
          places_(test_vehicles(ctx, day)) {
        // One row per place, one under another, so that each vehicle's model and version show whole beside its bar.
        std::vector<Item> rows;
        for (std::size_t i = 0; i < places_.size(); ++i) {
            const QString k = QString::number(places_[i].position);
            auto& bar = *bars_.emplace_back(std::make_unique<ui::TimeBar>("sh_" + k));
            // The first place carries the hours' captions above its bar.
            if (i == 0) {
                bar.caption_times({6 * 60, 12 * 60, 16 * 60, 19 * 60});
            } else {
                bar.compact();
            }
            const auto has_vehicle = [this, i] { return places_[i].vehicle != 0; };
            auto& number = field("pole_poz" + k, std::as_const(places_[i].vehicle)).width(6).visible_when(has_vehicle);
            // A hidden number keeps its room, so that the bars of all rows stand one under another.
            QSizePolicy keeps_room = number.widget()->sizePolicy();
            keeps_room.setRetainSizeWhenHidden(true);
            number.widget()->setSizePolicy(keeps_room);
            rows.push_back(Row{
                label("lab_" + k, k + ".").right().width(3),
                number,
                button("bt_" + k, "?", [this, i] { pick(places_[i].vehicle); }).small().enabled_when(has_vehicle),
                field("pole_opis" + k, std::as_const(places_[i].description)).width(vehicle_description_width).whole(),
                ui::grow(bar),
            });
        }
        // Close together, so that all 22 places fit on the screen.
        Column places(rows);
        places.layout->setSpacing(2);
        layout(Column{
            label("lab_dzien", day.text()).bold(),
            ui::grow(places),
            Stretch(),
            Buttons{Stretch(), cancel_button()},
        });
        set_size(1340, 560);
        without_close_box();
        show_bars();
        // The bookings change at other workstations meanwhile: each return to the form reads them again.
        on_coming_back([this] { read_again(); });
    }

    std::optional<int> picked() const { return picked_; }

private:
    void read_again() {
        std::vector<TestVehicle> fresh = test_vehicles(ctx, day_);
        // Element by element, so that the fields keep what they are bound to.
        for (std::size_t i = 0; i < places_.size() && i < fresh.size(); ++i) places_[i] = std::move(fresh[i]);
        show_bars();
    }

    void show_bars() {
        // The hours are marked above the first bar once some place has had a vehicle to show, and stay marked.
        ticks_drawn_ =
            ticks_drawn_ || std::ranges::any_of(places_, [](const TestVehicle& place) { return place.vehicle; });
        for (std::size_t i = 0; i < places_.size(); ++i) {
            DayBar day = places_[i].bar;
            day.ticks_above = ticks_drawn_ && i == 0;
            if (places_[i].vehicle == 0) day.bands.push_back({6 * 60, 16 * 60, unused_place});
            bars_[i]->set_day(day);
            // Each bar's tag names its booking and where the bar stands in the form.
            for (std::size_t j = 0; j < day.spans.size() && j < places_[i].bookings.size(); ++j) {
                const QPointF place = bars_[i]->place_of(day.spans[j]).topLeft();
                day.spans[j].tag = booking_tag(places_[i].bookings[j], qFloor(bars_[i]->mapTo(this, place).x()));
            }
            bars_[i]->set_day(std::move(day));
        }
    }

    void pick(int vehicle) {
        picked_ = vehicle;
        accept();
    }

    Date day_;
    std::vector<TestVehicle> places_;
    std::vector<std::unique_ptr<ui::TimeBar>> bars_;
    std::optional<int> picked_;
    bool ticks_drawn_ = false;
};

}  // namespace

}  // namespace vuk::crm

std::optional<int> vuk::screens::poj_graf(Context& ctx, Date day) {
    crm::TestVehiclesForm form(ctx, day);
    if (!form.run()) return std::nullopt;
    return form.picked();
}
