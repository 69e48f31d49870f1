/*
 * Builds the mark boxes for the registers' forms, and turns a register row into the plain result
 * that a picker returns. Handing over also has an effect on the context: the name lines stay there
 * after the form has closed, where an entry form's buffer button can take them.
 */
#include "registers/forms/party_controls.h"

#include "lib/parties.h"

namespace vuk::registers {

ui::Item vip_boxes(ui::Panel& panel, int& vip, const ui::Predicate& editable, ui::Text mark, ui::Action clicked) {
    return ui::Row{
        panel.check("ch_vip", "VIP", vip)
            .values(VipMark::Vip, VipMark::None)
            .editable_when(editable)
            .on_change(clicked),
        panel.check("ch_warning", "@", vip)
            .values(VipMark::Warning, VipMark::None)
            .editable_when(editable)
            .on_change(clicked),
        panel.label("lab_mark", std::move(mark)).width(8).bold().colour(ui::colours::red),
    };
}

screens::ChosenParty hand_over(Context& ctx, const Odbiorcy& party) {
    // The buffer is overwritten whole, blank lines included. `ShowroomClientPicker::link` calls
    // this function for the assignment alone and drops the result.
    ctx.glob_nazwa_ = {{party.nazwa_1, party.nazwa_2, party.nazwa_3, party.nazwa_4}, QString()};
    return {.kod = party.kod,
            .nazwa_1 = party.nazwa_1,
            .nazwa_2 = party.nazwa_2,
            .nazwa_3 = party.nazwa_3,
            .nazwa_4 = party.nazwa_4,
            .nip = party.nip,
            .kod_ceny = party.kod_ceny,
            .recno = party.recno,
            .typ_prac = party.typ_prac,
            .regon = party.regon,
            .platnik = party.platnik,
            .termin = party.termin,
            .forma = party.forma,
            .rabat_2 = party.rabat_2};
}

}  // namespace vuk::registers
