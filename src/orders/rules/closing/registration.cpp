/*
 * Takes a draft through its last checks to the registered and printed document.
 * `begin_registration` prices the lines afresh and settles the time, the checks refuse by throwing
 * or return a question for the user, and `sale_request` packs the draft's choices.
 * `end_registration` takes the outcome back, with or without a sale. `print_closing` prints the
 * registered document if there is one and a proforma otherwise, both with the texts and options
 * that the draft has at that moment.
 */
#include "orders/rules/closing/registration.h"

#include <algorithm>

#include "documents/rules/claim_print.h"
#include "documents/rules/document_print.h"
#include "exchange/rules/handover_requests.h"
#include "exchange/rules/warranty_mail.h"
#include "lib/parties.h"
#include "lib/printer_list.h"
#include "platform/base/text.h"
#include "schema/vuk/lista_rw.h"

namespace vuk::orders::closing {

namespace {

// Sums are compared instead of single lines. A new part at price 0 leaves the value alone but
// still shows in the quantity.
struct PartsSum {
    Decimal quantity, value;

    void add(Decimal units, Decimal price) {
        quantity += units;
        value += line_value(units, price);
    }
    bool operator==(const PartsSum&) const = default;
};

// A rating of 0 counts as not given; 1 to 4 also need a comment, 5 does not.
void require_follow_up_data(const Draft& draft) {
    const auto refusal = [](const QString& text) { return Refusal(text, "Rejestracja niemożliwa..."); };
    const Contact& contact = draft.contact;
    if (is_blank(contact.person + contact.phone + contact.e_mail))
        throw refusal("Określ dane osoby kontaktowej lub zrezygnuj z follow-upu...").at("pole_osoba");
    if (draft.follow_up.rating < 1) throw refusal("Musisz podać wstępną ocenę zadowolenia klienta...").at("opc_ocena");
    if (draft.needs_reason() && is_blank(draft.follow_up.comment))
        throw refusal("Musisz określić przyczynę braku pełnej satysfakcji klienta...").at("cb_koment");
}

void stamp_store_documents(const Draft& draft, db::Tx& tx) {
    const Zlecenia& order = draft.order;
    const auto issues = draft.ctx.table<ListaRw>().match(ListaRw::by::lista_r1, {order.pozycja, order.zlecenie});
    tx.change_all(issues, [&](ListaRw& row) {
        row.kat_z_sp = order.kod_sp;
        // When the order's category has no `kod_rw`, each issue document falls back on its own
        // `kategoria`.
        row.kat_z_rw = draft.category.kod_rw != 0 ? draft.category.kod_rw : row.kategoria;
        row.ser_zam = order.serwis;
        row.time_zam = draft.time_rej;
        row.user_zam = draft.ctx.user.has_user;
        if (is_blank(row.nr_nadwoz)) row.nr_nadwoz = order.nr_nadwoz;
        row.typ_zam = order.typ_zlec;
        row.rodz_zam = draft.vehicle.rodzaj;
        row.klas_zam = draft.vehicle.klasa;
    });
}

void take_back(Draft& draft, const documents::SaleResult& sale) {
    // With `sale` filled, `rebuild` no longer lists anything, so the lines and totals set below
    // are the ones that stay.
    draft.sale = sale;
    draft.remarks = sale.document.uwagi;
    draft.recommendations = sale.order.info;
    draft.faults = sale.order.uste;
    draft.lines = sale.lines;
    draft.totals = sale.totals;
    draft.lines_changed();
    draft.to_first_line();
}

/// The stored document under the print options that the form has now.
documents::DocumentPrint registered_print(const Draft& draft) {
    // A copy, so that the choices for one print do not change the result kept in the draft.
    documents::SaleResult sale = *draft.sale;
    sale.lines = draft.lines;
    sale.document.uwagi = draft.remarks;
    sale.document.konto_bn = draft.account;
    // The second payer may be picked again after the registration, for the prints only.
    sale.document.platnik_2 = draft.second_payer.code;
    sale.document.typ_plat = draft.share.plt_typ;
    sale.document.platn_2 = draft.share.plt_kwt;
    // So may the currency and its rate.
    if (draft.currency.is_stated()) {
        Faktury& document = sale.document;
        document.waluta = draft.currency.code;
        std::tie(document.kurs, document.tabelav, document.tab_datav) =
            std::tie(draft.currency.rate.rate, draft.currency.rate.table, draft.currency.rate.date);
        // The rate cannot be zero here, as `is_stated` tests for that. A `wartosc` of 1000 at a
        // rate of 4.25 gives 235.29.
        document.wart_t = (document.wartosc / document.kurs).round(2);
    } else {
        // A currency that is switched off is dropped from the print even when the document was
        // registered with one.
        sale.document.waluta.clear();
        sale.document.wart_t = 0;
    }
    return documents::sale_print(sale);
}

}  // namespace

std::optional<Message> missing_vehicle_dates(const Draft& draft) {
    const Context& ctx = draft.ctx;
    const bool inspection = ctx.flags().inspection_date_required();
    const bool insurance = ctx.flags().insurance_date_required();
    // Read again, because `draft.vehicle` is a copy from the draft's making and would miss dates
    // entered since. A date equal to today passes, yesterday's does not. The message names each
    // required date, also one that is in order.
    const Main card = find_vehicle(ctx, draft.order.pozycja).value_or(Main());
    if (!(inspection && card.nast_przeg < ctx.today()) && !(insurance && card.data_oc < ctx.today()))
        return std::nullopt;

    QString text = "Nie można zarejestrować faktury bez zdefiniowania następujących informacji:\n";
    if (inspection) text += "- data następnego przeglądu rejestracyjnego\n";
    if (insurance) text += "- data ważności polisy OC\n";
    text += "\nPowyższe musi być zdefiniowane i nie mniejsze niż 'dziś' - chcesz wpisać teraz?";
    return Message{text, "Brak ważnych informacji"};
}

void begin_registration(Draft& draft) {
    draft.rebuild();
    // Set once only: a parts issue before the sale may already have given the time, and the
    // document shares it.
    if (draft.time_rej.empty()) draft.time_rej = draft.ctx.now();
}

std::optional<Message> doubt_about_kind(const Draft& draft) {
    if (draft.kind == DocumentKind::InternalPaid)
        return Message{
            "Czy rzeczywiście chcesz zamknąć zlecenie potwierdzeniem wewnętrznym a nie fakturą lub paragonem?",
            "Jesteś pewien?"};
    // Picks the one kind that does not fit the buyer: an invoice without a tax number, or a
    // receipt with one. Other kinds that get this far pass without a question. Under
    // `strict_tax_number` the misfit is refused instead of asked about.
    if (draft.kind != (is_blank(draft.buyer.nip) ? DocumentKind::Invoice : DocumentKind::Receipt)) return std::nullopt;
    if (draft.ctx.flags().strict_tax_number())
        throw Refusal("Nie wolno ci wystawiać faktur VAT bez NIP-u ani paragonów z NIP-em");
    return Message{
        "Czy rzeczywiście chcesz wystawić fakturę VAT kontrahentowi nieposiadającemu NIP-u lub paragon z NIP-em?",
        "Nie ma w tym nic niestosownego ale na wszelki wypadek pytam..."};
}

// Judges the lines as the draft last listed them, so a `rebuild` has to come before it.
void require_lines_ready(const Draft& draft) {
    const auto refusal = [](const QString& text) { return Refusal(text, "Nic z tego...", 3s); };
    const auto any_line = [&](auto test) { return std::ranges::any_of(draft.lines, test); };
    if (draft.has_parts_to_issue()) throw refusal("Nie na wszystkie pozycje magazynowe zostało wystawione RW...");
    if (any_line([](const OrderLine& line) { return !line.is_part() && line.is_provisional(); }))
        throw refusal("Zlecenie obejmuje operacje o statusie 'wymaga akceptacji klienta' - wróć do edycji...");
    if (!any_line([](const OrderLine& line) { return documents::sold_quantity(line) > 0; }))
        throw refusal("Nie bardzo jest co rejestrować...");
}

// Compares the draft's parts with the stored ones, to catch reservations that changed since the
// listing. A draft with 2 pieces at 10 and 1 at 5 sums to 3 and 25; another piece at 8 stored
// meanwhile makes 4 and 33, and the message shows 1 and 8. Costs count by quantity but at price 0,
// and that 0 is also written to the draft's lines and the rows.
std::optional<Message> cross_check_parts(Draft& draft) {
    PartsSum listed, stored;
    for (OrderLine& line : draft.lines) {
        if (!line.is_part()) continue;
        if (line.is_cost()) line.cenar = 0;
        listed.add(line.ilosc, line.cenar);
    }
    draft.ctx.write([&](db::Tx& tx) {
        if (!is_open(tx.fresh(draft.order))) {
            // Somebody else's sale has the last word on the prices, and the next check tells of it.
            stored = listed;
            return;
        }
        tx.change_all(parts_of(draft.ctx, draft.order), [&](Rezerw& row) {
            if (row.indeks == 0) return;
            if (row.stat_sp == SaleMark::Cost || draft.issues_parts_as_cost()) row.cenar = 0;
            stored.add(row.ilosc, row.cenar);
        });
    });
    if (stored == listed) return std::nullopt;
    return Message{
        "Powtórz procedurę zamykania zlecenia, bo w międzyczasie pojawiły się nowe rezerwacje lub któraś z pozycji ma zerową cenę...",
        "Różnica: ilość: " + (stored.quantity - listed.quantity).text(3) +
            "  wartość: " + (stored.value - listed.value).text(3),
        6s};
}

void require_terms_settled(const Draft& draft) {
    if (!is_registered_client(draft.buyer.kod))
        throw Refusal("Niezdefiniowany kontrahent, rejestracja niemożliwa...", "Coś się...");
    if (draft.follow_up.wanted) require_follow_up_data(draft);
    // Looked up anew, since another user may have closed the order while the draft was open.
    if (!find_open_order(draft.ctx, draft.order.zlecenie))
        throw Refusal("Wygląda na to, że ktoś był od Ciebie szybszy, rejestracja niemożliwa...");

    const bool deferred = draft.payment == PaymentForm::Transfer || draft.payment == PaymentForm::Offset;
    // The block is read from the client's stored record and not from `draft.buyer`, so one set in
    // the meantime counts. Unpaid kinds are exempt, whatever payment is chosen.
    const bool blocked = !is_blank(find_client(draft.ctx, draft.buyer.kod).value_or(Odbiorcy()).test_2);
    if (!draft.is_unpaid() && deferred && blocked)
        throw Refusal("Kontrahent zablokowany przez księgowość, możliwa wyłącznie płatność gotówkowa...");
}

// Also serves the proforma, for which `time_rej` may still be empty.
documents::SaleRequest sale_request(const Draft& draft) {
    documents::SaleRequest request{
        .order = draft.order,
        .lines = draft.lines,
        .kind = draft.kind,
        .time = draft.time_rej,
        .category = draft.order.kod_sp,
        .loyalty = std::ranges::any_of(draft.lines, &OrderLine::is_loyalty),
        .buyer = draft.buyer.kod,
        .payer = draft.payer.code,
        .second_payer = draft.second_payer.code,
        .share = draft.share,
        .sale_date = draft.sale_date,
        .due_date = draft.due_date,
        .payment = draft.payment,
        .account = draft.account,
        .reverse_charge = draft.reverse_charge,
        .vehicle_kind = draft.vehicle.rodzaj,
        .vehicle_class = draft.vehicle.klasa,
        .vin = draft.order.nr_nadwoz,
        .labour_as_pieces = draft.labour_as_pieces,
        .remarks = draft.remarks,
        .recommendations = draft.recommendations,
        .faults = draft.faults,
        .summary_1 = "Naprawa pojazdu: " + draft.vehicle.nr_rej_pl.trimmed(),
        .summary_2 = vehicle_description(draft.vehicle),
        .survey_given = draft.survey_given,
        .crm_note = draft.crm_note,
        .follow_up = draft.follow_up,
    };
    // The draft's `order` never changes, so a contact chosen later has to be put into the
    // request's copy.
    draft.contact.put_into(request.order);
    request.follow_up.days = std::max(draft.follow_up.days, 0);
    // Without a rate the currency is left out altogether, even if it was asked for.
    if (draft.currency.is_stated()) {
        request.currency = draft.currency.code;
        request.rate = draft.currency.rate;
    }
    return request;
}

void end_registration(Draft& draft, std::optional<documents::SaleResult> result) {
    draft.sale_date_fixed = true;
    // First, so that the form knows of the document even if what follows fails.
    if (result) take_back(draft, *result);
    draft.ctx.write([&](db::Tx& tx) {
        // Without a sale, parts may still have been issued, so their documents are stamped as long
        // as the order is open.
        if (!result && !is_open(tx.fresh(draft.order))) return;
        stamp_store_documents(draft, tx);
        tx.change(draft.order, [&](Zlecenia& row) { draft.contact.put_into(row); });
        if (result) exchange::close_handover_requests(draft.ctx, tx, draft.order.zlecenie);
    });
    // After a sale this does nothing; without one it lists and prices the lines afresh.
    draft.rebuild();
}

void print_closing(const Draft& draft, const std::function<bool(const Message&)>& confirm) {
    Context& ctx = draft.ctx;
    documents::DocumentPrint print =
        draft.is_registered() ? registered_print(draft) : documents::proforma_print(ctx, sale_request(draft));
    print.recommendations = draft.recommendations;
    print.without_vehicle = draft.without_vehicle;
    print.with_cost_lines = draft.with_cost_lines;
    print.details = draft.details;
    print.labour_as_pieces = draft.labour_as_pieces;
    // Refers to the draft and to `confirm`, so it must not be called after this function returns.
    // The claim is printed whatever the answer; only the mail waits for a yes.
    print.warranty_claim = [&](int) {
        // The damage codes take their numbers as they first come in the list's line order.
        const OrderLines& lines = draft.lines;
        const report::Part claim = documents::warranty_claim_page(ctx, draft.order, draft.buyer.kod, lines);
        print_through(ctx, PrintSlot::Other, {.parts = {claim}});
        if (confirm(documents::mail_claim_question)) exchange::wns_send(ctx, draft.order, lines);
    };
    documents::print_document(ctx, print);
}

}  // namespace vuk::orders::closing
