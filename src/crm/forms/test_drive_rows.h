// The test-drive rows that the service entry and the showroom's entry share: the vehicle and its four boxes, of which
// the first two and the last two exclude each other.
#pragma once

#include "platform/ui/panel.h"

namespace vuk::crm {

/// `Entry` has the members `vehicle`, `vehicle_description`, `real_drive`, `confirm_date`, `vip` and `flagged`.
template <class Entry>
ui::Column test_drive_rows(ui::Panel& form, Entry& entry, ui::Action pick_vehicle) {
    return ui::Column{
        ui::Row{"Pojazd",
                form.field("pole_pozycja", std::as_const(entry.vehicle))
                    .width(6)
                    .blank_zero()
                    .picker("bt_poj", std::move(pick_vehicle)),
                form.field("pole_poj_opis", std::as_const(entry.vehicle_description)).stretch()},
        ui::Row{form.check("ch_j", "właściwa jazda", entry.real_drive).on_change([&entry] {
                    entry.confirm_date = !entry.real_drive;
                }),
                form.check("ch_pj", "potwierdzenie terminu", entry.confirm_date).on_change([&entry] {
                    entry.real_drive = !entry.confirm_date;
                }),
                form.check("ch_vip", "VIP", entry.vip).on_change([&entry] {
                    if (entry.vip) entry.flagged = false;
                }),
                form.check("ch_lewus", "@", entry.flagged).on_change([&entry] {
                    if (entry.flagged) entry.vip = false;
                }),
                ui::Stretch()},
    };
}

}  // namespace vuk::crm
