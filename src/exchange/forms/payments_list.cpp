// "lista_wpl": the payments recorded against one document of the invoicing program.
#include "exchange/rules/payments_list.h"
#include "screens/exchange.h"
#include "screens/screen.h"

namespace vuk::exchange {

namespace {

class PaymentsListForm : public Screen {
public:
    PaymentsListForm(Context& ctx, const InvoicingBooks& books, const PaymentsOf& document)
        : Screen(ctx, "lista_wpl", payments_caption(books, document)) {
        stay_on_top();
        // Plain digits: a seven-digit amount, grouped, would not fit the column. The amount and the kind grow for what
        // the grid's font and margins cannot hold in their pixels; the ground and the name keep their 200 pixels, and a
        // longer one is cut short there.
        list_.column("Kwota", &Payment::kwota).ungrouped().pixels(80).whole().right();
        list_.column("Dnia", &Payment::data).pixels(80).right();
        list_.column("Data rej.", &Payment::data_rej).pixels(80).right();
        list_.column("Godz.rej.", &Payment::godzina).pixels(80).right();
        list_.column("Rodz.", &Payment::kierunek).pixels(20).whole().left();
        list_.column("Podstawa", &Payment::podstawa).pixels(200).left();
        list_.column("Rejestrował", [this](const Payment& payment) { return def_user(this->ctx, payment.user); })
            .pixels(200)
            .left();
        list_.set_rows(payments_of(books, document));
        layout(Column{list_, Buttons{cancel_button("&Zamknij")}});
        set_size(980, 360);
    }

private:
    ui::Grid<Payment> list_{"grid1"};
};

}  // namespace

}  // namespace vuk::exchange

void vuk::screens::pok_wpl(Context& ctx, const exchange::InvoicingBooks& books, const exchange::PaymentsOf& document) {
    exchange::PaymentsListForm(ctx, books, document).run();
}
