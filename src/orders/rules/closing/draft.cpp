/*
 * Holds the choices for an order's sales document and keeps the dependent ones in step. The
 * constructor fills them from the order, its buyer and the settings but lists no lines, so
 * `rebuild` has to run before lines and totals mean anything. `set_buyer`, `set_reverse_charge`
 * and `set_at_purchase_prices` end in a `rebuild`, which also stores the parts' prices. Once
 * `sale` is filled, `rebuild` does nothing and the lines stay as they are.
 */
#include "orders/rules/closing/draft.h"

#include <algorithm>

#include "lib/parties.h"
#include "orders/rules/closing_lines.h"
#include "platform/base/text.h"
#include "schema/hox/tab_kur.h"
#include "schema/vuk/kody.h"

namespace vuk::orders::closing {

namespace {

/// `odbiorcy.status`
const QString from_the_union = "U";
const QString from_abroad = "Z";
/// `odbiorcy.status_vat`
const QString zero_rated = "NV";
/// `zlecenia.um_ser`
const QString service_contract = "U";
const QString blank_station_account = "00 0000 0000 0000 0000 0000 0000";

Payer payer_of(const Context& ctx, int code) {
    const auto client = find_client(ctx, code);
    return {code, client ? client_name_and_address(*client) + " NIP: " + client->nip.trimmed() : QString()};
}

// The text for the vehicle's kind wins over the station's, but only when `uws_g` lets it through
// and the text is filled. With both switches at "F" and a blank `uws_c`, a truck gets its
// station's text.
QString default_remarks(const UwsSettings& texts, int station, const QString& vehicle_kind) {
    const auto goes_to_closing = [](const QString& where) { return where == "F" || where == "W"; };
    const std::map<QString, QString> by_kind{{VehicleKind::Passenger, texts.uws_o},
                                             {VehicleKind::Van, texts.uws_d},
                                             {VehicleKind::Truck, texts.uws_c},
                                             {VehicleKind::Motorcycle, texts.uws_m},
                                             {VehicleKind::Other, texts.uws_i}};
    if (goes_to_closing(texts.uws_g) && by_kind.contains(vehicle_kind) && !is_blank(by_kind.at(vehicle_kind)))
        return by_kind.at(vehicle_kind).trimmed();
    return goes_to_closing(texts.uws_w) ? texts.uws_.value(station).trimmed() : QString();
}

// The first account goes in even when blank, so the list is never empty; `next_account` divides by
// its size.
QStringList firm_accounts(const Settings& settings) {
    QStringList accounts{settings.std_.std_konto.trimmed()};
    if (!is_blank(settings.std_.std_konto2)) accounts << settings.std_.std_konto2.trimmed();
    for (const QString& account : settings.konta.knt_ser_)
        if (!is_blank(account) && account.trimmed() != blank_station_account) accounts << account.trimmed();
    // Stepping through the list would never get past an account that stands in it twice.
    accounts.removeDuplicates();
    return accounts;
}

QString employee_label(int number, const QString& first_name, const QString& surname) {
    return "[" + str(number) + "] " + join_filled({first_name, surname});
}

}  // namespace

// The later steps override the earlier ones.
Draft::Draft(Context& ctx, const Zlecenia& order, Warehouse warehouse)
    : ctx(ctx),
      order(order),
      vehicle(find_vehicle(ctx, order.pozycja).value_or(Main())),
      category(ctx.table<Deks>().match(Deks::by::deks, {order.kod_sp}).first_or_blank()),
      date(ctx.today()),
      sale_date(date),
      due_date(date),
      recommendations(order.info),
      faults(order.uste),
      without_vehicle(ctx.glob_igla != 0),
      with_cost_lines(ctx.glob_igla != 0),
      contact{order.osoba, order.tel_osoba, order.em_osoba},
      warehouse_(std::move(warehouse)),
      warranty_invoice_(is_warranty(order.typ_zlec) && ctx.flags().warranty_as_invoice()) {
    ctx.glob_st_k = order.typ_cen;
    const bool planned = order.plan_form == PaymentForm::Card || order.plan_form == PaymentForm::Transfer;
    set_payment(warranty_invoice_ ? PaymentForm::Transfer : planned ? order.plan_form : PaymentForm::Cash);
    // Comes before `take_follow_up`, because an empty or free kind switches the follow-up off and
    // the order's own setting is applied after that.
    set_kind(usual_kind());
    if (!kind.isEmpty()) ticked = KindBox::Usual;
    take_station();
    take_follow_up();

    // `take_buyers_terms` reads `buyer`, so it has to come second. The order's own payer then
    // replaces only the first payer; the second one stays the buyer.
    take_buyer(order.nabywca);
    take_buyers_terms();
    if (order.platnik != ClientCode::None) payer = payer_of(ctx, order.platnik);
    if (is_warranty(order.typ_zlec) || order.typ_zlec == OrderType::Internal) {
        at_purchase_prices = ctx.settings.std_.std_typ_cen != PriceKind::Retail;
        markup = ctx.settings.std_.std_proc_n;
    }
    // The last step that sets the kind, so a contract beats both the order's type and the buyer's
    // terms.
    if (is_under_contract()) make_internal();

    ctx.reread_settings(&Settings::def);
    remarks = default_remarks(ctx.settings.uws, order.serwis, vehicle.rodzaj);
    accounts_ = firm_accounts(ctx.settings);
}

void Draft::take_station() {
    account = ctx.settings.std_.std_konto;
    if (ctx.settings.glob_konta) account = ctx.settings.konta.knt_ser_.value(order.serwis, account);
    ctx.reread_settings(&Settings::std_);
    labour_as_pieces = ctx.flags().labour_as_pieces(order.serwis);
}

void Draft::take_follow_up() {
    const Flags flags = ctx.flags();
    follow_up.wanted = is_yes(order.tel_po) || flags.always_follow_up();
    follow_up.days = is_warranty(order.typ_zlec)             ? flags.follow_up_days_warranty()
                     : order.typ_zlec == OrderType::Internal ? flags.follow_up_days_internal()
                                                             : flags.follow_up_days_paid();
    follow_up.rating = Decimal::leading(order.lev).to_int();
    follow_up.comment = order.lev_opis;
}

// A transfer buyer gets his own term and leaves at once: closed on 10 May with a `termin` of 14,
// the document falls due on 24 May. Anybody else pays in cash, with no deferring, if the user is
// no dispatcher or `test_2` is filled.
void Draft::take_buyers_terms() {
    if (buyer.forma == PaymentForm::Transfer) {
        set_payment(PaymentForm::Transfer);
        due_date = date + buyer.termin;
        return;
    }
    if (buyer.forma == DocumentKind::InternalPaid) make_internal();
    if (!ctx.user.has(Right::Dispatcher) || !is_blank(buyer.test_2)) {
        may_defer_payment = false;
        set_payment(PaymentForm::Cash);
    }
}

void Draft::rebuild() {
    if (is_registered()) return;
    align_reverse_charge_note();
    // No mark-up and a mark-up of zero are different terms: the first is passed when purchase
    // prices are off.
    const ClosingTerms terms{
        .kind = kind,
        .reverse_charge = reverse_charge,
        .zero_rated = buyer.status_vat == zero_rated,
        .parts_as_cost = issues_parts_as_cost(),
        .purchase_markup = at_purchase_prices ? std::optional(markup) : std::nullopt,
        .minimum_price = !warranty_invoice_,
    };
    lines = closing_lines(ctx, order, terms);
    totals = closing_totals(lines);
    lines_changed();
    to_first_line();
    store_closing_prices(ctx, order, lines);
}

bool Draft::has_parts_to_issue() const {
    return !is_registered() &&
           std::ranges::any_of(lines, [](const OrderLine& line) { return line.is_part() && line.unissued() > 0; });
}

bool Draft::can_register() const {
    return !is_registered() && !has_parts_to_issue() && !lines.empty() && ticked != KindBox::None;
}

// A sale is tested first, so a warranty order settled by invoice gets an invoice and not a
// warranty document.
QString Draft::usual_kind() const {
    if (is_for_sale()) return DocumentKind::Invoice;
    if (is_warranty(order.typ_zlec)) return DocumentKind::Warranty;
    return order.typ_zlec == OrderType::Internal ? DocumentKind::InternalFree : QString();
}

bool Draft::is_under_contract() const { return order.um_ser == service_contract || is_yes(order.um_ser); }

// Does not price the lines; `click_kind` does that where it is needed. A warranty keeps its
// follow-up, and nothing here takes `crm_note` back.
void Draft::set_kind(const QString& new_kind) {
    kind = new_kind;
    if (kind.isEmpty() || kind == DocumentKind::InternalFree) {
        set_follow_up(false);
    } else {
        crm_note = true;
    }
}

void Draft::make_internal() {
    ticked = KindBox::Internal;
    set_kind(DocumentKind::InternalPaid);
}

void Draft::click_kind(KindBox box, bool tick) {
    ticked = tick ? box : KindBox::None;
    // The action buttons are refreshed after each click, which goes back to the first line.
    to_first_line();
    if (box != KindBox::Usual) {
        set_kind(box == KindBox::Receipt ? DocumentKind::Receipt : DocumentKind::InternalPaid);
        may_reverse_charge = false;
        return set_reverse_charge(false);
    }
    // Has to be read before the kind changes. A warranty order going from the internal box back to
    // the usual one turns unpaid and is priced again. A quick order going from receipt to invoice
    // stays paid, so for a buyer outside the union only the note is aligned.
    const bool was_unpaid = is_unpaid();
    set_kind(usual_kind());
    if (is_paid_or_quick(order.typ_zlec) && buyer.status == from_the_union) {
        may_reverse_charge = true;
        set_reverse_charge(true);
    } else if (is_unpaid() != was_unpaid) {
        rebuild();
    } else {
        align_reverse_charge_note();
    }
}

void Draft::set_at_purchase_prices(bool on) {
    at_purchase_prices = on;
    rebuild();
}

// A client who is not found leaves a blank buyer that still carries the code. On an order for
// sale, status "U" turns the reverse charge on and "Z" only allows it. The payment terms are not
// taken here, so `set_buyer` leaves them as they were.
void Draft::take_buyer(int code) {
    buyer = find_client(ctx, code).value_or(Odbiorcy());
    buyer.kod = code;
    may_reverse_charge = is_for_sale() && (buyer.status == from_the_union || buyer.status == from_abroad);
    take_reverse_charge(may_reverse_charge && buyer.status == from_the_union);
    payer = payer_of(ctx, code);
    set_second_payer(payer);
}

void Draft::set_buyer(int code) {
    take_buyer(code);
    rebuild();
}

QString Draft::buyer_description() const {
    if (buyer.suma_punkt == 0) return client_block(buyer);
    return client_block(buyer) + "       ILOŚĆ PUNKTÓW: " + str(buyer.suma_punkt);
}

void Draft::set_second_payer(const Payer& chosen) {
    second_payer = chosen;
    may_choose_share = payer.code != second_payer.code;
}

void Draft::take_reverse_charge(bool on) {
    reverse_charge = on;
    if (on && ctx.flags().eu_sale_in_currency()) set_in_currency(true);
}

void Draft::set_reverse_charge(bool on) {
    take_reverse_charge(on);
    rebuild();
}

// May run repeatedly, as the note is added only where it is missing. Removing it leaves the line
// break behind, which the trimming takes away when the note comes back.
void Draft::align_reverse_charge_note() {
    const QString note = ctx.settings.std_.std_unia.trimmed();
    const qsizetype at = remarks.indexOf(note);
    if (reverse_charge && at < 0) remarks = note + "\n" + remarks.trimmed();
    if (!reverse_charge && at >= 0) remarks.remove(at, note.size());
}

void Draft::set_sale_date(Date day) {
    sale_date = day;
    look_up_rate();
}

// Any form but a transfer falls due on the closing day, an offset too. For a transfer the date is
// left alone, and `take_buyers_terms` sets it afterwards.
void Draft::set_payment(const QString& form) {
    payment = form;
    if (form != PaymentForm::Transfer) due_date = date;
}

// An account that is not in the list has index -1 and so leads to the first one. From the last of
// three, (2 + 1) % 3 = 0 leads back to the first as well.
void Draft::next_account() { account = accounts_[(accounts_.indexOf(account.trimmed()) + 1) % accounts_.size()]; }

void Draft::set_in_currency(bool on) {
    currency.wanted = on;
    if (on) set_currency_code("EUR");
}

// When a new code has no table, the old currency's rate has to go, or the document would be
// converted with it. Setting the same code again keeps the rate that is there.
void Draft::set_currency_code(const QString& code) {
    const bool changed = std::exchange(currency.code, code) != code;
    if (!look_up_rate() && changed) currency.rate = {};
}

// A document takes the rate of the day before it, so a table of the same day does not count.
bool Draft::look_up_rate() {
    // The earlier of the two dates sets the limit. Closing on 10 May with a sale on 8 May looks at
    // tables up to 7 May; a sale date of 15 May looks up to 9 May. Without a match the rate is not
    // touched.
    const auto row = warehouse_.table<hox::TabKur>()
                         .match(hox::TabKur::by::tab_kur1, {currency.code})
                         .where(db::col(&hox::TabKur::data) < std::min(date, sale_date))
                         .last();
    if (row) currency.rate = {row->kurs_sr, row->tabela, row->data};
    return row.has_value();
}

void Draft::require_buyer_for_contact() const {
    if (buyer.kod == ClientCode::None || buyer.kod == ClientCode::OneOffShort)
        throw Refusal("Najpierw wskaż kontrahenta, dopiero potem osobę do kontaktów...", "Nic z tego...", 4s);
}

// `order` is a constant copy and keeps the old contact, so later steps read `contact`. That is set
// after the write, so a failed write leaves the draft as it was.
void Draft::set_contact(const Contact& chosen) {
    ctx.write([&](db::Tx& tx) {
        tx.change(order, [&](Zlecenia& row) {
            if (is_open(row)) chosen.put_into(row);
        });
    });
    contact = chosen;
}

void Contact::put_into(Zlecenia& order) const {
    order.osoba = person;
    order.tel_osoba = phone;
    order.em_osoba = e_mail;
}

void Draft::set_follow_up(bool wanted) {
    follow_up.wanted = wanted;
    if (wanted) {
        crm_note = true;
    } else {
        follow_up.rating = 0;
    }
}

QString margin_note(const Draft& draft) {
    if (draft.is_warranty_invoice()) return "bez kontroli marży";
    const PunktySettings& points = draft.ctx.settings.punkty;
    return is_yes(points.pkt_vuk_on) ? "1 punkt = " + points.pkt_vuk1.text(0) + " zł" : QString();
}

QString closing_employee(const Context& ctx) {
    return employee_label(ctx.user.has_prac, ctx.user.has_imie, ctx.user.has_nazwisko);
}

QString opening_employee(const Context& ctx, const Zlecenia& order) {
    const auto opener =
        ctx.table<Kody>().where(&Kody::nr_dor, order.mechanik).where(db::col(&Kody::nr_prac) != 0).first();
    // Number 0 means that no adviser is known, yet it could match a card whose `nr_dor` is 0 too,
    // so the number is tested along with the find.
    if (order.mechanik == 0 || !opener) return closing_employee(ctx);
    return employee_label(opener->nr_prac, opener->imie, opener->nazwisko);
}

}  // namespace vuk::orders::closing
