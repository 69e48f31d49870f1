/*
 * Moves the showroom's requests from filed through order opened to finished, and keeps a running
 * log in `koment`. Linking an order and closing it change the status; acceptance leaves it alone
 * and shows only in the "vuk" stamp, and settling touches only `stat_zlec`. Comments, acceptance
 * and linking open their own write, while closing and settling join the caller's transaction, so
 * they stand or fall with the work on the order. Listing, counting, closing and settling first ask
 * handover_requests for the table and do without it when there is none.
 */
#include "exchange/rules/handover_requests.h"

#include "lib/codes.h"
#include "lib/stamps.h"
#include "lib/vehicle_cards.h"
#include "platform/base/text.h"

namespace vuk::exchange {

namespace {

using Request = HandoverRequest;

constexpr int all_stations = 9;
/// The other programs that show the log break its lines at a lone CR.
const QString entry_rule = "\r----------\r";

db::Condition pending() { return db::col(&Request::status).in({RequestStatus::Filed, RequestStatus::OrderOpened}); }

// An empty condition filters nothing. A request with no target station concerns every station;
// otherwise the station's digit is looked for inside the text, so "13" concerns both 1 and 3.
db::Condition concerns(int station) {
    if (station == 0 || station == all_stations) return {};
    return db::col(&Request::serwis_trg).empty() || db::col(&Request::serwis_trg).contains(str(station));
}

// The pairs must go first: "a\r\nb\nc" becomes "a\rb\rc", while replacing the single LF first
// would turn the pair into two breaks.
QString with_lone_returns(QString text) { return text.replace("\r\n", "\r").replace(u'\n', u'\r'); }

QString signature(const Context& ctx) { return ctx.user.full_name() + " - " + ctx.now().text(); }

void stamp_as(const Context& ctx, Request& request, const QString& ending) {
    stamp(Request::definition(), request, ending, ctx.user, ctx.now());
}

// What the showroom entered wins; our value only fills a gap.
void fill_if_blank(QString& field, const QString& value) {
    if (is_blank(field)) field = value;
}

}  // namespace

std::optional<db::Table<Request>> handover_requests(const Context& ctx) {
    const auto showroom = ctx.jaq();
    if (!showroom || !showroom->has_table("zam_wyd")) return std::nullopt;
    return showroom->table<Request>();
}

bool is_pending(const Request& request) {
    return request.status == RequestStatus::Filed || request.status == RequestStatus::OrderOpened;
}

bool is_paid(const Request& request) { return request.platne == OrderType::Paid; }

bool awaits_acceptance(const Request& request) { return is_pending(request) && request.time_vuk.empty(); }

bool can_have_order(const Request& request) { return request.pozycja != 0 && request.poz_vuk != 0; }

QString priority_text(const Request& request) {
    if (request.typ_zam == "S") return "Standard";
    if (request.typ_zam == "P") return "Pilne";
    return request.typ_zam == "E" ? "Ekspres" : "";
}

std::vector<Request> list_handover_requests(const Context& ctx, RequestRange range, int station) {
    const auto requests = handover_requests(ctx);
    if (!requests) return {};
    // Finished is the negation of pending, so a row with an unknown status still turns up in one
    // of the two lists.
    const db::Condition in_range = range == RequestRange::Pending ? pending() : !pending();
    // The index begins with the status, and "NEW" sorts after "AKT", so reading it backwards puts
    // the filed requests first.
    return requests->order_by(Request::by::zam_wyd2).reversed().where(in_range).where(concerns(station)).all();
}

std::optional<RequestCounts> count_handover_requests(const Context& ctx, int station) {
    const auto requests = handover_requests(ctx);
    if (!requests) return std::nullopt;
    const auto count = [&](const QString& status) {
        return requests->match(Request::by::zam_wyd2, {status}).where(concerns(station)).count();
    };
    return RequestCounts{count(RequestStatus::Filed), count(RequestStatus::OrderOpened)};
}

void comment_on_request(Context& ctx, const Request& request, const QString& comment) {
    if (comment.trimmed().isEmpty()) throw Refusal("Nie zauważyłem, żebyś cokolwiek napisał...", "Nic z tego...", 4s);
    ctx.write([&](db::Tx& tx) {
        // The entry is appended to `row`, not to the caller's `request`, which may have been read
        // before someone else wrote to the log.
        tx.change(request, [&](Request& row) {
            row.koment += entry_rule + with_lone_returns(comment) + "\r - " + signature(ctx);
            stamp_as(ctx, row, "upd");
        });
    });
}

void accept_request(Context& ctx, const Request& request, const QString& comment) {
    // Without a card the blank one stands in, and the fills below then change nothing.
    const Main card = find_vehicle(ctx, request.poz_vuk).value_or(Main());
    ctx.write([&](db::Tx& tx) {
        tx.change(request, [&](Request& row) {
            // Unlike in comment_on_request, a blank comment is allowed here; the acceptance line
            // is written either way.
            if (!comment.trimmed().isEmpty()) row.koment += entry_rule + with_lone_returns(comment);
            row.koment += "\rAkceptacja (" + ctx.glob_sys + ") - " + signature(ctx);
            // Of two workstations that accept at once, both stand in the log and the first keeps the stamp.
            if (row.time_vuk.empty()) stamp_as(ctx, row, "vuk");
            fill_if_blank(row.marka, card.marka);
            fill_if_blank(row.model, card.model);
            fill_if_blank(row.wersja, card.wersja);
            fill_if_blank(row.nr_podw, card.nr_nadwoz);
            fill_if_blank(row.nr_siln, card.nr_silnika);
        });
    });
}

void link_request_to_order(Context& ctx, const Request& request, int order_number) {
    ctx.write([&](db::Tx& tx) {
        // The number alone is not enough: the order must be among the open ones of the request's
        // own vehicle. Otherwise the request stays as it was, and the caller is not told.
        const auto order = open_orders_of(ctx, request.poz_vuk).where(&Zlecenia::zlecenie, order_number).first();
        if (!order) return;
        tx.change(request, [&](Request& row) {
            row.status = RequestStatus::OrderOpened;
            row.zlecenie = order->zlecenie;
            row.poz_vuk = order->pozycja;
            row.data = order->data;
            row.serwis = order->serwis;
            row.typ_zlec = order->typ_zlec;
            row.stat_zlec = OrderStatus::Open;
            // Opening an order counts as acceptance, so awaits_acceptance no longer holds
            // afterwards; a complete earlier stamp is kept.
            if (row.time_vuk.empty() || is_blank(row.user_vuk)) stamp_as(ctx, row, "vuk");
        });
    });
}

void close_handover_requests(const Context& ctx, db::Tx& tx, int order_number) {
    const auto requests = handover_requests(ctx);
    // Zero means no order, and matching it could reach requests that were never tied to one.
    if (!requests || order_number == 0) return;
    // Only pending requests are taken, so closing the same order again adds no second log entry
    // and leaves the "kon" stamp alone.
    tx.change_all(requests->match(Request::by::zam_wyd4, {order_number}).where(pending()), [&](Request& row) {
        row.status = RequestStatus::Finished;
        row.koment += entry_rule + "Zamówienie zamknął: " + signature(ctx);
        stamp_as(ctx, row, "kon");
    });
}

void settle_handover_request(const Context& ctx, db::Tx& tx, int order_number, int card_number) {
    const auto requests = handover_requests(ctx);
    if (!requests || order_number == 0) return;
    // No filter on pending here, since the request may already have been finished when its order
    // was closed. The card number narrows the match to the vehicle sold.
    tx.change_all(requests->match(Request::by::zam_wyd4, {order_number, card_number}),
                  [](Request& row) { row.stat_zlec = OrderStatus::Closed; });
}

}  // namespace vuk::exchange
