/*
 * Plays one worker of the load test against the shared database. A round may first correct a
 * document or close a waiting order, then opens a new order, fills it with labour and parts, and
 * closes it by issuing the parts and registering the sale. Choices are drawn from one generator
 * seeded for the worker. A Refusal ends only the step that met it and is counted; a lost
 * connection or a busy database ends the round and leads to recovery. Log lines are written after
 * the calls that store what they name.
 */
#include "stress/workstation.h"

#include <QThread>

#include "documents/rules/advance_dispositions.h"
#include "documents/rules/advances.h"
#include "documents/rules/sale_receipt.h"
#include "documents/rules/sale_registration.h"
#include "documents/rules/view/correction.h"
#include "lib/codes.h"
#include "lib/warehouse.h"
#include "orders/rules/closing/registration.h"
#include "orders/rules/closing/stores.h"
#include "orders/rules/edit_mark.h"
#include "orders/rules/editor/line_commands.h"
#include "orders/rules/editor/order_draft.h"
#include "orders/rules/lines/labour_draft.h"
#include "orders/rules/lines/parts_draft.h"
#include "platform/base/text.h"
#include "sample/order_making.h"
#include "sample/steps.h"
#include "schema/hox/wplaty.h"
#include "schema/mag/magazyn.h"
#include "schema/vuk/faktury.h"

namespace vuk::stress {

namespace {

using namespace orders;

/// The sample's cards that have no open order of their own at the start.
constexpr int first_card = 20;
constexpr int last_card = sample::vehicles_per_scale;

// The worker's number follows this prefix in the stored remark. close_anothers_order searches by
// the prefix alone, so it finds the test's orders of every worker and no others.
const QString order_remark = "Zlecenie stanowiska ";

QString order_kind(std::mt19937_64& dice) { return dice() % 4 == 0 ? OrderType::Quick : OrderType::Paid; }

}  // namespace

// The sessions must be logged in under exactly this text: recover looks for it in the edit marks,
// and correct_a_document looks for it as the seller.
QString worker_login(int worker) { return "W" + strzero(worker, 3); }

// The seed is multiplied so that workers below 1000 get different streams: seed 2 and worker 7
// give 2007.
Workstation::Workstation(const WorkOptions& options, Context& ctx)
    : options_(options), ctx_(ctx), dice_(options.seed * 1000 + options.worker) {
    log_file_ = options.root / "logs" / ("worker-" + strzero(options.worker, 3) + ".log");
    const Store store = require_store(ctx_, 1);
    // Workers walk the same index and stop at the same count, so on equal stock they arrive at the
    // same items and compete for them.
    for (const mag::Magazyn& stock : store.table<mag::Magazyn>().order_by(mag::Magazyn::by::magazyn1).all()) {
        if (stock.stan >= 1000) items_.push_back(stock.indeks);
        if (std::ssize(items_) == shared_items) break;
    }
    // add_lines draws from this list, and pick over an empty range would take a remainder by zero.
    if (items_.empty()) throw Failure(Fault::Internal, "The site was not prepared for the load test.");
}

void Workstation::note(const Refusal& refusal) {
    ++refused_;
    if (qEnvironmentVariableIsSet("VUK_STRESS_VERBOSE"))
        qWarning().noquote() << "refused:" << refusal.message.text << "/" << refusal.message.title;
}

// Both ends are included: pick(1, 3) adds a remainder of 0 to 2 to 1. `to` must not be below
// `from`, so callers check that a list has entries before they draw an index.
int Workstation::pick(int from, int to) { return from + static_cast<int>(dice_() % quint64(to - from + 1)); }

void Workstation::log(const QString& line) { log_file_.append((line + "\n").toUtf8()); }

// Finds only open orders that still carry this worker's edit mark. The old mark is cleared before
// close_order takes its own. A refused closing is counted and the loop goes on with the next
// order, but a Failure leaves to the caller.
void Workstation::recover() {
    const QString me = worker_login(options_.worker);
    const auto left = ctx_.table<Zlecenia>().where(&Zlecenia::status, OrderStatus::Open).where(&Zlecenia::edycja, me);
    for (const Zlecenia& order : left.all()) {
        clear_edit_mark(ctx_, order);
        try {
            close_order(order.zlecenie);
        } catch (const Refusal& refusal) {
            note(refusal);
        }
    }
}

bool Workstation::run_once() {
    // Keeps a refused step from ending the round. It catches Refusal only, so a Failure inside the
    // step still reaches the outer handler.
    const auto attempt = [this](const std::function<void()>& step) {
        try {
            step();
        } catch (const Refusal& refusal) {
            note(refusal);
        }
    };
    try {
        if (options_.extras && pick(1, 6) == 1) attempt([&] { correct_a_document(); });
        if (options_.extras && pick(1, 8) == 1) attempt([&] { close_anothers_order(); });
        bool closed = false;
        // `closed` stays false when a Refusal leaves either call, since the assignment is then
        // never reached.
        attempt([&] { closed = close_order(open_order()); });
        return closed;
    } catch (const Failure& failure) {
        // Just these two faults are expected under load; another one goes up to the caller.
        if (failure.fault != Fault::ConnectionLost && failure.fault != Fault::Busy) throw;
        ++failures_;
        if (qEnvironmentVariableIsSet("VUK_STRESS_VERBOSE")) qWarning().noquote() << "failed:" << failure.message();
    }
    // As the user does after the message: he tries again, and finds his orders where he left them.
    QThread::msleep(200);
    try {
        recover();
    } catch (const Failure& failure) {
        // The connection may fail again during recovery. That is not counted a second time, and
        // marks still standing wait for a later recover.
        if (failure.fault != Fault::ConnectionLost && failure.fault != Fault::Busy) throw;
    }
    return false;
}

int Workstation::open_order() {
    OrderDraft draft(ctx_, {.vehicle = pick(first_card, last_card)});
    draft.choose_type(order_kind(dice_));
    draft.header.depo_dr = YesNo::Yes;
    draft.header.uwagi = order_remark + str(options_.worker);
    // The order must be stored before its lines, because add_lines reads it back from the database
    // by the number taken here.
    draft.save();
    const int number = draft.header.zlecenie;
    log("order " + str(number));
    try {
        add_lines(number);
        if (options_.extras && pick(1, 3) == 1) change_a_part(number);
    } catch (...) {
        // The draft is finished for a refusal and a failure alike, and the exception then goes on
        // to run_once.
        draft.finish();
        throw;
    }
    if (options_.extras && pick(1, 3) == 1) announce_advance(draft.header.nabywca);
    draft.finish();
    return number;
}

void Workstation::add_lines(int number) {
    const Zlecenia order = find_open_order(ctx_, number).value();
    const Main card = ctx_.table<Main>().match(Main::by::main7, {order.pozycja}).require();
    // One count runs through labour and parts: a job with two operations takes 1 and 2, and its
    // first part gets 3.
    int line_number = 0;
    const auto& job = sample::jobs()[pick(0, int(sample::jobs().size()) - 1)];
    for (const QString& code : job.operations) {
        LabourDraft labour(ctx_, {.order = order,
                                  .model_type = card.model_typ,
                                  .rate_code = order.typ_cen,
                                  .discount = order.rabat,
                                  .line_number = ++line_number});
        labour.set_code(code);
        labour.set_mechanic(1, sample::mechanics[pick(0, int(sample::mechanics.size()) - 1)]);
        labour.save();
    }
    const int parts = pick(1, 3);
    for (int part = 0; part < parts; ++part) {
        PartsDraft draft(ctx_, {.order = order,
                                .buyer = order.nabywca,
                                .price_kind = order.kod_ceny,
                                .discount = order.rabat_2,
                                .order_type = order.typ_zlec,
                                .station = std::max(order.serwis, 1),
                                .line_number = ++line_number});
        draft.open();
        // Each line draws its item independently, so one order may hold the same item twice.
        draft.set_item(items_[pick(0, int(items_.size()) - 1)]);
        draft.set_quantity(pick(1, 4));
        draft.save();
    }
}

/// As the adviser does when the client wants more or fewer of a part, or none at all.
void Workstation::change_a_part(int number) {
    const Zlecenia order = find_open_order(ctx_, number).value();
    const std::vector<Rezerw> lines = parts_of(ctx_, order).all();
    if (lines.empty()) return;
    const Rezerw& line = lines[pick(0, int(lines.size()) - 1)];
    // One change in three deletes the line; the others give it a new quantity, which may equal the
    // old one.
    if (pick(1, 3) == 1) {
        delete_parts_line(ctx_, order, store_for_deletion(ctx_, line), line, KeepForLater::No);
        return;
    }
    // The record number makes the draft work on the stored line, so no item is set here, unlike in
    // add_lines.
    PartsDraft draft(ctx_, {.order = order,
                            .buyer = order.nabywca,
                            .price_kind = order.kod_ceny,
                            .discount = order.rabat_2,
                            .order_type = order.typ_zlec,
                            .station = std::max(order.serwis, 1),
                            .line = line.recno});
    draft.open();
    draft.set_quantity(pick(1, 6));
    draft.save();
}

/// Orders that a worker left open, as when it was killed before their closing.
void Workstation::close_anothers_order() {
    // An empty mark means that no workstation has the order in hand. The worker's own orders can
    // be drawn too, and another worker may take the order between this query and the closing.
    const auto left = ctx_.table<Zlecenia>()
                          .where(&Zlecenia::status, OrderStatus::Open)
                          .where(&Zlecenia::edycja, QString())
                          .where(db::col(&Zlecenia::uwagi).starts_with(order_remark))
                          .limit(20)
                          .all();
    if (!left.empty()) close_order(left[pick(0, int(left.size()) - 1)].zlecenie);
}

void Workstation::announce_advance(int buyer) {
    const Decimal amount = Decimal(pick(1, 20) * 10);
    const hox::Wplaty announced = documents::announce_advance(
        ctx_, buyer, {.date = ctx_.today(), .amount = amount, .currency = "PLN", .description = "Zaliczka na naprawę"});
    // What the warehouse program's cash desk does when the client pays: it gives the advance its invoice.
    const Warehouse warehouse = require_warehouse(ctx_);
    // The highest number is read in the same transaction that stores its successor with the
    // advance.
    const hox::Wplaty ready = ctx_.write([&](db::Tx& tx) {
        const int last = warehouse.table<hox::Wplaty>().max(&hox::Wplaty::f_zal_nr);
        return tx.change(announced, [&](hox::Wplaty& row) {
            row.status = documents::AdvanceStatus::Ready;
            row.f_zal_nr = last + 1;
            row.f_zal_rk = ctx_.today().year() % 100;
            row.f_zal_op = "ZAL";
            row.f_zal_dt = ctx_.today();
            row.f_zal_proc = ctx_.glob_vat_a;
            // The tax is contained in the amount, not added to it: 100 at a rate of 23 gives 100 *
            // 23 / 123, rounded to 18.70.
            row.f_zal_vat = (amount * ctx_.glob_vat_a / (100 + ctx_.glob_vat_a)).round(2);
            row.kurs = 1;
        });
    });
    log("advance " + str(int(ready.recno)));
}

// Returns false only when the parts could not be issued; other refusals leave as exceptions. The
// edit mark is held from the first line until the sale is registered and its receipt handled.
bool Workstation::close_order(int number) {
    EditMark mark = EditMark::for_closing(ctx_, number);
    closing::Draft draft(ctx_, mark.order(), closing::closing_warehouse(ctx_));
    draft.rebuild();
    if (pick(1, 3) == 1) draft.click_kind(closing::KindBox::Receipt, true);
    draft.set_payment(pick(1, 2) == 1 ? PaymentForm::Cash : PaymentForm::Card);
    draft.follow_up.rating = pick(3, 5);
    if (draft.needs_reason()) draft.follow_up.comment = "Za długo czekał na samochód.";
    if (draft.has_parts_to_issue()) {
        const closing::IssueReport report = closing::issue_order_parts(draft, [](const QString&) {});
        // Issuing changes what the draft was built from, so it is rebuilt before the registration
        // reads it.
        draft.rebuild();
        if (!report.success) {
            mark.release();
            // A failed issue comes back as a report, not as a Refusal, so it is counted here and
            // not in note.
            ++refused_;
            return false;
        }
    }
    closing::begin_registration(draft);
    closing::require_lines_ready(draft);
    closing::require_terms_settled(draft);
    documents::SaleDraft sale(ctx_, closing::sale_request(draft));
    // Advances are settled in list order while they fit into what remains to be paid. With a gross
    // of 300 and ready advances of 200, 150 and 100, the first leaves 100, the second is passed
    // over and the third brings it to 0.
    Decimal left = sale.gross;
    for (int row = 0; row < std::ssize(sale.advances.rows()); ++row) {
        const documents::Advance& advance = sale.advances.rows()[row];
        const bool settle = options_.extras && advance.is_ready() && advance.converted && *advance.converted <= left;
        // Advances that are not settled get an explicit choice as well, since
        // require_advances_decided follows below.
        sale.advances.choose(row, settle);
        if (settle) left -= *advance.converted;
    }
    // A receipt takes advances off one rate only; the adviser then keeps them for another sale.
    try {
        if (documents::is_receipt_due(ctx_, sale.request.kind, sale.request.buyer))
            documents::require_deductible(sale.request.lines, sale.advances.sums());
    } catch (const Refusal&) {
        // This refusal is not counted: the sale goes on with no advance settled.
        for (int row = 0; row < std::ssize(sale.advances.rows()); ++row) sale.advances.choose(row, false);
    }
    sale.set_handover(documents::ActiveHandover::Yes, true);
    sale.require_advances_decided();
    sale.require_complete(ctx_);
    documents::SaleResult sold = documents::register_sale(ctx_, sale);
    // Logged straight after the registration, so the document is on record even if a later step
    // fails.
    log("document " + str(sold.document.num_ewid) + " " + sold.document.data.text() + " " + str(sold.document.faktura) +
        "/" + str(sold.document.rok) + "/" + sold.document.opis + " " + sold.document.wartosc.text());
    for (const documents::Advance& advance : sale.advances.rows()) {
        if (advance.choice == documents::AdvanceChoice::Settle)
            log("settled " + str(int(advance.payment.recno)) + " " + str(sold.document.num_ewid));
    }
    closing::end_registration(draft, sold);
    (void)documents::fiscalise_sale(ctx_, sold);
    mark.release();
    return true;
}

void Workstation::correct_a_document() {
    const auto mine = ctx_.table<Faktury>()
                          .where(&Faktury::sprzedawca, worker_login(options_.worker))
                          .where(&Faktury::status, DocumentStatus::Regular);
    const std::vector<Faktury> documents = mine.all();
    if (documents.empty()) return;
    // Points into `documents`, and is read again at the end for the order's number.
    const Faktury* chosen = &documents[pick(0, int(documents.size()) - 1)];
    Faktury document;
    // Drawn before the kind of correction is known, so both branches use up the same draw.
    const bool reopen = pick(1, 2) == 1;
    if (pick(1, 3) == 1) {
        document = documents::register_correction(ctx_, documents::begin_storno(ctx_, *chosen),
                                                  {.reason = "Pomyłka w dokumencie", .reopen_order = reopen});
    } else {
        documents::Correction correction = documents::begin_correction(ctx_, *chosen, {});
        // Only the first line priced above 1 is changed, down by a tenth: 42.50 becomes 38.25. The
        // change is typed into a copy, so that correct_line receives the line as it was beside the
        // new values.
        for (OrderLine& line : correction.lines) {
            if (line.n_cenar <= 1) continue;
            OrderLine typed = line;
            typed.n_cenar = (line.n_cenar * 9 / 10).round(2);
            documents::correct_line(ctx_, line, typed);
            break;
        }
        documents::require_registrable(correction, {.reason = "Rabat po reklamacji"});
        document = documents::register_correction(ctx_, correction, {.reason = "Rabat po reklamacji"});
    }
    log("document " + str(document.num_ewid) + " " + document.data.text() + " " + str(document.faktura) + "/" +
        str(document.rok) + "/" + document.opis + " " + document.wartosc.text());
    // A cancelled sale whose order was opened again is sold anew.
    if (document.status == DocumentStatus::Cancellation && reopen && find_open_order(ctx_, chosen->zlecenie))
        close_order(chosen->zlecenie);
}

}  // namespace vuk::stress
