/*
 * Shows the current line of a document and hands the user's edits to ShownDocument. The fields are
 * bound to members of line_ and repair_, the panel's own copies, so typing reaches the document
 * only when a commit, a button or leaving a field calls a method of shown_. Those stores then run
 * changed_, except the override of quantity or price, which closes the window. show_line refills
 * the copy and ends a running edit, so it has to run when another line becomes current. Locked
 * fields open on a double click, under conditions that differ by field.
 */
#include "documents/forms/view/line_panel.h"

#include "documents/rules/view/view_texts.h"
#include "platform/base/text.h"
#include "screens/documents.h"

namespace vuk::documents {

// Keeps a reference to `shown`, which therefore has to outlive the panel.
DocumentLinePanel::DocumentLinePanel(Context& ctx, ShownDocument& shown, ui::Action changed, ui::Action pick_category)
    : Pane(ctx, "pozycja"), shown_(shown), changed_(std::move(changed)), pick_category_(std::move(pick_category)) {
    // The boxes share the page by state: a repair takes the place of the correction, and the
    // mechanics stand beside them for labour lines alone.
    layout(Row{
        ui::grow(Column{
            Row{label("lab_opis", [this] { return shown_.shows_correction() ? "Korekta:" : "Opis"; }),
                label("lab_czyn", [this] { return line_.description(); }).bold().wrapped()},
            amounts(),
            Row{"Kategoria",
                field("pole_kontr1", line_.kontr_kat)
                    .width(7)
                    .shown_width(screens::contract_code_width)
                    .read_only()
                    .picker("Command3", pick_category_, [this] { return line_.rekord != 0; }),
                "Koszt własny zł",
                field("p_kw", line_.koszt_op)
                    .locked()
                    .visible_when([this] { return line_.typ_oper == LineKind::OutsideService; })
                    .on_double_click([this] {
                        // The cost field is seen on outside services only, and opens only once the
                        // line has a record that the cost can be stored to.
                        if (is_stored_labour()) unlock("p_kw");
                    })
                    .on_commit([this] { store(&ShownDocument::store_own_cost); })},
            box(correction()).visible_when([this] { return shown_.shows_correction() && !repairing_; }),
            box(repair()).visible_when([this] { return repairing_; }),
            Stretch{},
        }),
        box(Column{mechanics(), Stretch{}}).visible_when([this] { return line_.typ_oper == LineKind::Labour; }),
    });
}

// Ties one field to two members: `shown` is where the panel's copy holds the typed value, `stored`
// the column of Obroty that receives it. A double click notes both for the button in amounts()
// before it unlocks the field.
ui::Field& DocumentLinePanel::overridable(const QString& name, Decimal OrderLine::*shown, Decimal Obroty::*stored) {
    return field(name, line_.*shown).locked().on_double_click([=, this] {
        // Nothing opens without a current line, without the corrections right, or while a document
        // is being prepared.
        if (line_.rekord == 0 || !ctx.user.has(Right::Corrections) || shown_.is_preparing()) return;
        typed_override_ = shown;
        overridden_ = stored;
        unlock(name);
    });
}

ui::Item DocumentLinePanel::amounts() {
    return Row{"Ilość", overridable("pole_ilosc", &OrderLine::ilosc, &Obroty::ilosc).width(10, 3), "Cena",
               overridable("pole_cena", &OrderLine::cenar, &Obroty::cenar),
               button("bt_zapisz", "zapisz", [this] {
                   // typed_override_ is not null here, since the button shows only while
                   // overridden_ is set and both are set together.
                   shown_.override_line(line_, overridden_, line_.*typed_override_);
                   window()->close();
               }).visible_when([this] { return overridden_ != nullptr; })};
}

// Two conditions apart: a storno keeps the texts, quantity and price closed, while the button asks
// whether the document is correctable and a line is current.
ui::Item DocumentLinePanel::correction() {
    const auto open = [this] { return shown_.is_preparing() && !shown_.is_storno(); };
    const auto may_store = [this] { return shown_.is_preparing() && shown_.is_correctable() && line_.rekord != 0; };
    return Fields{
        // Each description on a line of its own, at its full width.
        {"Ma być:", field("pole_n_opis1", line_.n_opis_1).width(60).whole().stretch().editable_when(open)},
        {Item(), field("pole_n_opis2", line_.n_opis_2).width(60).whole().stretch().editable_when(open)},
        // The new quantity and price are wide enough for their largest negative values with the thousands' blanks.
        {"Ilość",
         Row{field("pole_n_ilosc", line_.n_ilosc).width(10, 3).shown_width(12).editable_when(open), "Cena",
             field("pole_n_cena", line_.n_cenar).width(11, 2).shown_width(14).editable_when(open), "VAT",
             // The rate takes typing in every correction; only one being prepared stores it.
             field("pole_n_vat", line_.n_vat).width(2),
             button("bt_popraw", "p&opraw", [this] { store(&ShownDocument::correct_line); }).enabled_when(may_store)}},
    };
}

ui::Item DocumentLinePanel::repair() {
    const auto extended = [this] { return repair_.extended; };
    // The fields stay bound to this row because begin_repair() assigns into repair_ instead of
    // replacing the object.
    Obroty& row = repair_.row;
    return Fields{
        {"Kod", Row{field("pole_e_kod", row, &Obroty::kod), "Ilość",
                    field("pole_e_ilosc", row, &Obroty::ilosc).shown_width(7).visible_when(extended), "Cena",
                    field("pole_e_cena", row, &Obroty::cenar).width(11, 2).shown_width(9).visible_when(extended),
                    check("ch_del", "delete", repair_.remove).visible_when(extended)}},
        // Each description on a line of its own, at its full width.
        {"Opis", field("pole_e_opis1", row, &Obroty::opis).whole().stretch()},
        {Item(), field("pole_e_opis2", row, &Obroty::opis_2)
                     .whole()
                     .stretch()
                     .tooltip("Wyjście z tego pola zapisuje zmiany")
                     .on_leave([this] {
                         // show_line() may have ended the repair before the focus leaves the
                         // field; without this test the abandoned entries would be stored.
                         if (!repairing_) return;
                         shown_.store_repair(repair_);
                         changed_();
                     })},
    };
}

// Builds the row of one mechanic, with `slot` counted from 1. The first mechanic has no share
// member: `share` is null, and the percentage is calculated by first_mechanic_share() and cannot
// be opened.
ui::Fields::Line DocumentLinePanel::mechanic_row(int slot, int OrderLine::*code, int OrderLine::*share) {
    const QString code_name = "pole_m" + str(slot), share_name = "pole_u" + str(slot);
    ui::Field& mechanic = field(code_name, line_.*code).blank_zero().locked();
    mechanic.on_double_click([=, this] {
        if (is_stored_labour() && ctx.user.has(Right::Administrator)) unlock(code_name);
    });
    // Stores a code of 0 too, which is how a mechanic is taken off the line.
    mechanic.on_commit([this] { store(&ShownDocument::store_mechanics); });

    ui::Field& percent = share ? field(share_name, line_.*share).blank_zero().locked()
                               : field(share_name, [this] { return line_.first_mechanic_share(); });
    percent.width(3).unit("%").on_double_click([=, this] {
        if (share && is_stored_labour()) unlock(share_name);
    });
    percent.on_commit([=, this] {
        // A share without a mechanic is not stored, but changed_ still runs, so that the view
        // shows the line again as it stands.
        if (line_.*code != 0) shown_.store_mechanics(line_);
        changed_();
    });
    return {mechanic, label("lab_m" + str(slot), [=, this] { return mechanic_names_[slot - 1]; }).wrapped(), percent};
}

ui::Item DocumentLinePanel::mechanics() {
    return Fields(std::vector<Fields::Line>{
        {label("lab_mech", "Mechanik"), Item(), label("lab_udzial", "Udział")},
        mechanic_row(1, &OrderLine::mechanik, nullptr),
        mechanic_row(2, &OrderLine::mech_2, &OrderLine::udzial_2),
        mechanic_row(3, &OrderLine::mech_3, &OrderLine::udzial_3),
        mechanic_row(4, &OrderLine::mech_4, &OrderLine::udzial_4),
        mechanic_row(5, &OrderLine::mech_5, &OrderLine::udzial_5),
    });
}

// changed_ comes last because it makes the view show the line anew, which overwrites line_ with
// its typed values.
void DocumentLinePanel::store(void (ShownDocument::*change)(const OrderLine&)) {
    (shown_.*change)(line_);
    changed_();
}

void DocumentLinePanel::show_line(const OrderLine& line) {
    line_ = line;
    repairing_ = false;
    // Hides the button for storing an override; typed_override_ may keep its old value, as it is
    // read only while this one is set.
    overridden_ = nullptr;
    lock_fields();
    // The order has to follow the slots of mechanics(): the name at index 0 belongs to slot 1, the
    // one at index 4 to slot 5.
    const std::array codes{line.mechanik, line.mech_2, line.mech_3, line.mech_4, line.mech_5};
    std::ranges::transform(codes, mechanic_names_.begin(), [this](int code) { return mechanic_name(ctx, code); });
}

void DocumentLinePanel::begin_repair() {
    // A second call during a repair returns here, so it does not overwrite what has been typed.
    if (repairing_ || !ctx.user.has_any({Right::Administrator, Right::Dispatcher})) return;
    repair_ = shown_.begin_repair(line_);
    repairing_ = true;
    // The code field stands in a box that is visible only while repairing_ is set, so the flag,
    // the page and the refresh come before the focus.
    show_page("pg_pozycja");
    refresh();
    focus("pole_e_kod");
}

}  // namespace vuk::documents
