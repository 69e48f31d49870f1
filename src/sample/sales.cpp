// The sample workshop's last days of sales: orders of the first vehicles, closed through the usual closing and sold
// on invoices and receipts, so that the archive, the history and the client's receivables have something to show.
#include "documents/rules/sale_registration.h"
#include "lib/numbers.h"
#include "lib/vehicle_cards.h"
#include "orders/rules/closing/registration.h"
#include "orders/rules/closing/stores.h"
#include "sample/order_making.h"
#include "schema/vuk/lista_zl.h"

namespace vuk::sample {

namespace {

using namespace orders::closing;

struct Sale {
    int card;
    int days_ago;
    /// Which of the boxes chooses the document; Receipt makes a named receipt.
    KindBox kind;
    const char* payment;
};

/// Cards below those that have open orders.
constexpr Sale sales[] = {
    {1, 9, KindBox::Usual, "P"}, {2, 8, KindBox::Receipt, "G"}, {3, 6, KindBox::Usual, "G"},
    {4, 5, KindBox::Usual, "P"}, {5, 3, KindBox::Receipt, "T"}, {6, 2, KindBox::Usual, "P"},
    {7, 1, KindBox::Usual, "G"},
};

/// The mechanic's time on the order that morning, as the terminal records it.
ListaZl time_on(const Zlecenia& order, int mechanic, const Sale& sale, Date day) {
    ListaZl row;
    row.zlecenie = row.kod_zlec = order.zlecenie;
    row.czynnosc = 1;
    row.mechanik = row.kod_mech = mechanic;
    row.dnia = day;
    const int start = 8 * 60 + 20 * sale.card;
    row.start = hhmm(start) + ":00";
    row.stop = hhmm(start + 50 + 10 * (sale.card % 4)) + ":00";
    return row;
}

Zlecenia open_order(Sample& sample, const Sale& sale, const Job& job) {
    Context& ctx = sample.ctx;
    const Main card = find_vehicle(ctx, sale.card).value();
    const Visit visit{1, "P", "Z", 3, -60};  // paid, finished
    Zlecenia order = order_header(sample, visit, job, card);
    ctx.write([&](db::Tx& tx) {
        order.zlecenie = next_number(tx, ctx.table<Zlecenia>(), &Zlecenia::zlecenie);
        tx.insert(ctx.table<Zlecenia>(), order);
        const int mechanic = mechanics[sale.card % mechanics.size()];
        add_operations(ctx, tx, order, job, card, mechanic);
        tx.insert(ctx.table<ListaZl>(), time_on(order, mechanic, sale, ctx.today()));
        for (const QString& name : job.parts) reserve_part(ctx, tx, order, name);
    });
    return ctx.table<Zlecenia>().match(Zlecenia::by::zlec2, {order.zlecenie}).require();
}

/// What an adviser does at the closing form, without the form.
void close(Context& ctx, const Zlecenia& order, const Sale& sale) {
    Draft draft(ctx, order, closing_warehouse(ctx));
    draft.rebuild();
    if (sale.kind == KindBox::Receipt) draft.click_kind(KindBox::Receipt, true);
    draft.set_payment(sale.payment);
    if (draft.has_parts_to_issue()) {
        const IssueReport report = issue_order_parts(draft, [](const QString&) {});
        if (!report.success) throw Failure(Fault::Internal, "Przykładowe zlecenie nie dostało swoich części.");
        draft.rebuild();
    }
    begin_registration(draft);
    require_lines_ready(draft);
    require_terms_settled(draft);
    const documents::SaleResult sold = documents::register_sale(ctx, documents::SaleDraft(ctx, sale_request(draft)));
    end_registration(draft, sold);
}

}  // namespace

void add_sales(Sample& sample) {
    Context& ctx = sample.ctx;
    const DateTime now = ctx.now();
    for (size_t at = 0; at < std::size(sales); ++at) {
        const Sale& sale = sales[at];
        ctx.clock.set(DateTime(working_days_before(now.date(), sale.days_ago), 15, 30, 0));
        close(ctx, open_order(sample, sale, jobs()[at % jobs().size()]), sale);
    }
}

}  // namespace vuk::sample
