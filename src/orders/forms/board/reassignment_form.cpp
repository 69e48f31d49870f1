// "UWAGA - OPERACJA GROŹNA": moves an order to another vehicle, day or client, and runs the order file's repairs.
#include "orders/forms/board/board_forms.h"
#include "orders/rules/board/order_actions.h"
#include "orders/rules/board/reassignment.h"
#include "screens/screen.h"

namespace vuk::orders::board {

namespace {

// The order as read at opening stands on the left, and a copy of its day, vehicle and client on
// the right. Edits go into that copy, wanted_, and no reassignment is written until save() hands
// both to reassign_order.
class ReassignmentForm : public Screen {
public:
    ReassignmentForm(Context& ctx, int number, ui::Action changed)
        : Screen(ctx, "zm_num", "UWAGA - OPERACJA GROŹNA"),
          number_(number),
          order_(find_order(ctx, number).value_or(Zlecenia())),
          wanted_(assignment_of(order_)),
          changed_(std::move(changed)) {
        layout(Column{
            label("lab_1", "UWAGA: operacja groźna - nie rób tego jeśli nie musisz").bold().colour(ui::colours::red),
            label("lab_2", "a jeśli musisz to dobrze to przemyśl").colour(ui::colours::red),
            Group{Fields{
                {Item(), label("lab_jest", "Jest").bold(), label("lab_ma", "Ma być").bold()},
                {"Zlecenie", field("pole_zlec", number_), field("pole_new_zlec", number_)},
                {"Data", field("pole_data", order_.data), field("pole_new_data", wanted_.data)},
                {"Pojazd", field("pole_poj", order_.pozycja), field("pole_new_poj", wanted_.pozycja).range(0, 999999)},
                {"Klient", field("pole_kli", order_.nabywca), field("pole_new_kli", wanted_.nabywca).range(0, 999999)},
            }},
            Buttons{
                button("bt_test1", "Test nr: 1",
                       [this] {
                           repair(restore_headers_of_parts,
                                  "Czy rzeczywiście chcesz przeprowadzić test spójności kartoteki zleceń?",
                                  "Na pewno?!");
                       }),
                button("bt_test2", "Test nr: 2V",
                       [this] {
                           repair(rebuild_lost_orders,
                                  "Czy rzeczywiście chcesz przeprowadzić test (V) spójności kartoteki zleceń?",
                                  "Najpierw zrób test nr.1");
                       })
                    .visible_when([this] { return may_rebuild_lost_orders(this->ctx.user); }),
                Stretch(),
                button("bt_save", "&Zapisz zmiany", [this] { save(); }).primary(),
                cancel_button(),
            },
        });
    }

private:
    /// The window may outlast the login that opened it.
    void check_rights() const {
        if (!may_reassign(ctx.user)) throw Refusal("Do tej operacji trzeba mieć uprawnienia 'O', 'A' i 'D'...");
    }

    // The rights come before the question, so a login without them gets the refusal and is asked
    // nothing. If reassign_order throws, neither changed_ nor accept() is reached.
    void save() {
        check_rights();
        if (!ui::ask("Czy jesteś przekonany, że wiesz co robisz?", "Czy na pewno?", ui::Default::No)) return;
        reassign_order(ctx, order_, wanted_);
        changed_();
        accept();
    }

    // Both tests pass the same gate as save(): the rights, then a question whose default answer is
    // No. Unlike save(), this leaves the window open afterwards.
    void repair(void (*work)(Context&), const QString& question, const QString& title) {
        check_rights();
        if (!ui::ask(question, title, ui::Default::No)) return;
        {
            // The notice lives as long as this block, so it is gone before changed_ runs and
            // before the closing message, also when the work throws.
            const ui::WaitNotice wait("Trwa analiza, czekaj...");
            work(ctx);
        }
        changed_();
        ui::say("Gotowe...", "Już...", 4s);
    }

    const int number_;
    // Must stay declared above wanted_, which is built from it: members are initialised in the
    // order of their declaration. A number that finds no order gives a default Zlecenia here.
    const Zlecenia order_;
    Assignment wanted_;
    ui::Action changed_;
};

}  // namespace

void zm_num(Context& ctx, int order_number, ui::Action changed) {
    // The call returns while the window is still open, so the caller learns of a change through
    // the callback, which must stay callable until the window is gone.
    ui::show_modeless(std::make_unique<ReassignmentForm>(ctx, order_number, std::move(changed)));
}

}  // namespace vuk::orders::board
