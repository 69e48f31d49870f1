/*
 * Loads the current order for the pages, lends its fields for typing and writes the corrections
 * back. show_details fills details_ with what is stored, typed_ with the copy being edited and
 * typed_stop_ with the stop moment as text. An edit button first adds its group to unlocked_, and
 * its next press saves typed_ for that group. Other writes go through change_order. After either
 * kind of successful write the order is reread before changed_ tells the owner.
 */
#include "orders/forms/board/detail_pane.h"

#include "exchange/rules/warranty_mail.h"
#include "orders/forms/board/board_colours.h"
#include "orders/rules/board/handling.h"
#include "platform/base/text.h"
#include "screens/hox.h"

namespace vuk::orders::board {

DetailPane::DetailPane(Context& ctx, std::function<void(const ExtraFilter&)> apply_filter, ui::Action changed)
    : Pane(ctx, "szczegoly"), filter_(ctx, std::move(apply_filter)), changed_(std::move(changed)) {
    layout(Column{
        pages("pg_det", {
                            {"pg_ogolne", pl_de("Ogólne", "Algem."), general_page()},
                            {"pg_uwagi", pl_de("Uwagi", "Hinweis."), remarks_page()},
                            {"pg_info", pl_de("Info.uzup.", "Zusatl."), reception_page()},
                            {"pg_uslugi", pl_de("Usługi i części", "Teile/Dienste"), lines_page()},
                            {"pg_czas", pl_de("Czas/opóźn.", "Zeit"), time_page()},
                            {"pg_filtr", pl_de("FILTR", "Filter"), Column{filter_}, [this] { filter_.show_choices(); }},
                        })});
}

void DetailPane::show_details(const Zlecenia& listed) {
    details_ = show_order(ctx, listed);
    // details_ must be assigned first, since order() reads from it. Callers in this class pass
    // order() itself, so `listed` may be the very record just overwritten.
    typed_ = details_to_edit(order(), details_.card);
    typed_stop_ = dashed_moment_text(order().data_stop, order().godz_stop);
}

void DetailPane::lock_groups() {
    unlocked_.clear();
    set_mode(ui::Mode::Browse);
    lock_fields();
}

ui::Button& DetailPane::edit_button(const QString& name, EditGroup group, const QString& first_field) {
    const ui::Predicate open = unlocked(group);
    const auto press = [=, this] {
        if (open()) return save(group);
        set_unlocked(group, true);
        focus(first_field);
    };
    return button(
               name, [open] { return QString(open() ? "zapisz" : "popraw"); }, press)
        .small()
        .background([open] { return colour_if(open(), chosen_green); })
        .enabled_when([=, this] { return open() || may_open(group, ctx.user, order()); });
}

/// The mode tells the main window not to reload the page over what is being typed.
void DetailPane::set_unlocked(EditGroup group, bool open) {
    if (open) {
        unlocked_.insert(group);
    } else {
        unlocked_.erase(group);
    }
    set_mode(unlocked_.empty() ? ui::Mode::Browse : ui::Mode::Correct);
}

ui::Predicate DetailPane::unlocked(EditGroup group) const {
    return [this, group] { return unlocked_.contains(group); };
}

/// A failure, unlike a refusal, leaves the group open for another try.
void DetailPane::save(EditGroup group) {
    try {
        save_group(ctx, group, typed_);
    } catch (const Refusal&) {
        set_unlocked(group, false);
        show_details(order());
        throw;
    }
    set_unlocked(group, false);
    // The reread replaces typed_ as a whole. With Remarks still open while Odometer is saved, the
    // diagnosis being typed would vanish, so the typed copy is put back as long as a group stays
    // open.
    const TypedDetails still_typed = typed_;
    show_details(order());
    if (!unlocked_.empty()) typed_ = still_typed;
    changed_();
}

void DetailPane::change_order(const ui::Action& write) {
    ui::run_action(this, write);
    show_details(order());
    changed_();
}

void DetailPane::press_handling() {
    HandlingStep step = next_step(order());
    // A "no" turns Restore into Stay, which still goes to take_step instead of leaving early.
    if (step == HandlingStep::Restore && !ui::ask("Czy rzeczywiście chcesz przywrócić zlecenie od bieżącej obsługi?",
                                                  "Usuwanie statusu zakończenia obsługi")) {
        step = HandlingStep::Stay;
    }
    const int stopped = take_step(ctx, order(), step, typed_.order.kontr_jako);
    if (stopped > 0) {
        ui::say("Zostały zatrzymane pewne czynności właśnie wykonywane w module rejestracji czasu rzeczywistego",
                "Ilość zatrzymanych czynności: " + str(stopped, 3));
    }
    if (step == HandlingStep::Start && ctx.flags().test_qy() && is_warranty(order().typ_zlec) &&
        ui::ask("Wysłać zgłoszenie mailem?", "Zgłoszenie naprawy")) {
        // take_step has run since the order was loaded, and change_order rereads it only after
        // this method, so the mail looks the order up anew. The loaded record serves if none is
        // found.
        exchange::info_qy(ctx, find_order(ctx, order().zlecenie).value_or(order()));
    }
}

void DetailPane::leave_stop_field() {
    // Text that DateTime::parse rejects reaches correct_stop as a default DateTime().
    change_order([this] { correct_stop(ctx, order(), DateTime::parse(typed_stop_).value_or(DateTime())); });
}

void DetailPane::request_parts() {
    screens::zam_cz(ctx, order().pozycja, order().zlecenie, ctx.today());
    parts_requested(order().zlecenie);
}

void DetailPane::open_material_card() { screens::kart_mat(ctx, order(), details_.buyer, details_.adviser); }

}  // namespace vuk::orders::board
