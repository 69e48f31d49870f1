// The board's buttons that act on the current order.
#include <QPointer>

#include "orders/forms/board/board_forms.h"
#include "orders/forms/board/board_page.h"
#include "orders/rules/board/order_actions.h"
#include "orders/rules/edit_mark.h"
#include "platform/base/text.h"
#include "screens/exchange.h"
#include "screens/orders.h"
#include "screens/settings.h"

namespace vuk::orders::board {

namespace {

// The values are matched by position, so their order has to follow the members of SavedOrder.
screens::SavedOrder hand_over(const Zlecenia& order) { return {order.pozycja, order.zlecenie, order.kod_ceny}; }

void check_editor_is_free(const Context& ctx) {
    if (screens::order_editor_is_open(ctx))
        throw Refusal("Nie możesz obsługiwać dwóch zleceń jednocześnie...", "Nic z tego :)");
}

}  // namespace

// The enabling conditions look at the order in the details, while an action bound through on_order
// gets the record as it is stored at the click. The two can differ, so the actions check again
// before they change anything.
ui::Item BoardPage::action_bar() {
    return Buttons{
        button("bt_kor", pl_de("&Edytuj / ?", "Bearbeitung"), on_order(&BoardPage::edit))
            .primary()
            .tooltip("prawy klawisz otwiera zlecenie dodatkowe")
            .on_right_click(on_order(&BoardPage::add_additional))
            .enabled_when([this] { return can_edit(order()); }),
        button("bt_zam", pl_de("&Zamknij zlecenie", "Auftragschliessen"), on_order(&BoardPage::close_order))
            .enabled_when([this] { return can_close(order()); }),
        button("bt_dr", pl_de("&Drukuj", "Ausdruck"), [this] { print(); }),
        button("bt_del", pl_de("Skasuj zlecenie", "Auftragentwerfen"), on_order(&BoardPage::remove))
            .enabled_when([this] { return can_delete(ctx.user, order()); }),
        button("bt_ed", pl_de("Usuń.wskaz.edycji", "Bearb.Indik.entwerf."), on_order(&BoardPage::clear_mark))
            .enabled_when([this] { return can_clear_mark(ctx.user, order()); }),
        Stretch(),
        button("bt_mon", "&Monitor", [this] { monit(ctx); }),
        button("Command9", "opcje",
               [this] {
                   // The options may change what the page depends on, so it starts over as when it
                   // is entered: activated picks the station anew and loads.
                   screens::vuk_opc(ctx);
                   activated();
               })
            .on_right_click([this] { salvage(); }),
        button("Command104", "?", [this] { screens::xol_help(ctx, "VUK1"); }).small(),
    };
}

// Reads the record by recno at each click and not when the button is made. A record that has gone
// in the meantime reaches the action as a default Zlecenia. The action may also end with the page
// destroyed, as a logout can do, so the QPointer is tested before the list is touched.
ui::Action BoardPage::on_order(void (BoardPage::*action)(const Zlecenia&)) {
    return [this, action] {
        const Zlecenia stored = ctx.table<Zlecenia>().get(order().recno).value_or(Zlecenia());
        const QPointer<BoardPage> alive(this);
        // A refusal may be due to another workstation's change, which the list then shows.
        if (!ui::run_action(this, [&] { (this->*action)(stored); }) && alive) redraw_list();
    };
}

/// Into an editor that is open already, elsewhere, the user is only taken.
void BoardPage::edit(const Zlecenia& order) {
    // Nothing is remembered or reloaded on this path, because the open editor may hold another
    // order.
    if (screens::bring_order_editor_forward(ctx)) return;
    // A failure to open is dealt with by this inner run_action, so the lines below still run and
    // bring the list and the details up to date.
    ui::run_action(this, [&] { open_in_editor(order); });
    remembered_ = order.zlecenie;
    list_.reload();
    find_again(order.zlecenie);
    show_current();
}

// The check comes first and leaves by an exception, so the editor opens only for an order that
// passes it.
void BoardPage::open_in_editor(const Zlecenia& order) {
    check_editable(order);
    screens::new_zlec(ctx, {.vehicle = order.pozycja, .order = order.zlecenie});
}

/// The new order is listed whatever the list was narrowed to, its station's list being loaded when the board's
/// is another.
void BoardPage::add_additional(const Zlecenia& source) {
    // Tested before the question, so that no order is created that the editor could not then take.
    check_editor_is_free(ctx);
    if (!ui::ask("Czy rzeczywiście chcesz otworzyć dodatkowe zlecenie na bazie bieżącego?",
                 "Aktywne zlecenie nr: " + str(source.zlecenie))) {
        return;
    }
    // From here on the new order exists. Its editor therefore opens in a run_action of its own:
    // even when that fails, the steps after it still list the order.
    const Zlecenia added = add_additional_order(ctx, source);
    remembered_ = added.zlecenie;
    // The subset and its filter are set by hand, because show_subset would start a full load
    // before the editor opens. list_on_board_tag reads filter_, so both have to change together.
    subset_ = Subset::All;
    filter_ = subset_filter(ctx, subset_);
    filter_caption_.clear();
    ui::run_action(this, [&] { open_in_editor(added); });
    list_on_board_tag();
    if (!find_again(added.zlecenie)) {
        // The order is not among those of the station in view. Its source's station is taken
        // instead, and load finds the order through remembered_.
        station_ = source.serwis;
        return load();
    }
    show_current();
}

// The edit mark is held from before the closing screens until they are done, and zlec_zam gets the
// order as the mark holds it, not the one passed in. A refused right or a refused mark leaves by
// an exception before any screen opens.
void BoardPage::close_order(const Zlecenia& order) {
    check_right_to_close(ctx, order);
    EditMark mark = EditMark::for_closing(ctx, order.zlecenie);
    if (ctx.settings.akm.akm_wym == 1) screens::pok_akm(ctx, order.recno);
    screens::zlec_zam(ctx, hand_over(mark.order()));
    // Released before the lists are refreshed and before a possible logout, so neither happens
    // under the mark.
    mark.release();
    screens::ref_tabl(ctx);
    list_on_board_tag();
    remembered_ = order.zlecenie;
    // The last step: the main window may close with the logout.
    if (ctx.flags().log_out_after_closing()) log_out();
}

void BoardPage::remove(const Zlecenia& order) {
    check_right_to_delete(ctx);
    if (!ui::ask("Czy rzeczywiście chcesz usunąć to zlecenie?!",
                 "Zlecenie: [" + str(order.zlecenie) + "]   z dnia: " + order.data.text(), ui::Default::No)) {
        return;
    }
    delete_order(ctx, order.zlecenie);
    screens::ref_tabl(ctx);
    // The deleted order can no longer be found by the query, so the list ends with no row marked.
    list_on_board_tag();
}

// The right is checked before the question, which has No as its default answer. The list and the
// details are read again only after a Yes.
void BoardPage::clear_mark(const Zlecenia& order) {
    check_right_to_clear_mark(ctx);
    if (ui::ask("Jeśli ktoś właśnie edytuje to zlecenie to możesz nieźle namieszać - usunąć wskaźnik edycji?",
                "Operacja potencjalnie niebezpieczna", ui::Default::No)) {
        clear_edit_mark(ctx, order);
        redraw_list();
        show_current();
    }
}

// Works on the order in the details without reading it again, unlike the actions bound through
// on_order. The details are shown anew afterwards, since printing may have changed what they
// display.
void BoardPage::print() {
    remembered_ = order().zlecenie;
    screens::zlec_drk(ctx, hand_over(order()));
    details_.show_details(order());
}

// Without the right, or with no order in the details (number 0), the right click does nothing and
// says nothing.
void BoardPage::reassign() {
    if (!may_reassign(ctx.user) || order().zlecenie == 0) return;
    // The window is modeless and may outlive the page, so its callback holds a QPointer and not a
    // bare this.
    zm_num(ctx, order().zlecenie, [page = QPointer<BoardPage>(this)] {
        if (!page) return;
        ui::run_action(page, [&] {
            page->list_.reload();
            page->show_current();
        });
    });
}

void BoardPage::salvage() {
    {
        // The inner block ends the wait notice before the closing message appears.
        const ui::WaitNotice wait("Kopiowanie kartoteki zleceń, czekaj...");
        make_salvage_copy(ctx);
    }
    ui::say("gotowe");
}

}  // namespace vuk::orders::board
