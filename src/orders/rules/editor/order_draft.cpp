// The draft's setters: what else changes when the user changes one thing.
#include "orders/rules/editor/order_draft.h"

#include <algorithm>

#include "lib/vehicle_cards.h"
#include "platform/base/text.h"
#include "registers/rules/contacts.h"
#include "vehicles/rules/model_types.h"

namespace vuk::orders {

namespace {

// Both the card and the header get this mark, but `has_service_contract` accepts any text that is
// not blank.
const QString service_contract_mark = "U";
const QString basic_rate_code = "0";
constexpr int days_in_year = 365;

// The smallest of the three wins. With a limit of 15, a typed 30 becomes 15; with a limit of 120,
// a typed 110 becomes 100.
Decimal within(Decimal percent, Decimal limit) { return std::min({percent, limit, Decimal(100)}); }

}  // namespace

// The size has to be tested too, because `contains` looks for a substring: an empty text and "12"
// would both be found.
bool is_order_price_kind(const QString& kind) { return kind.size() == 1 && QString("DH123456789").contains(kind); }

// For the loyalty variants the larger percentage counts, so the programme does not lower what the
// order already grants: `rabat` 5 with a loyalty 8 gives 8, and `rabat` 10 stays 10.
EditorTerms OrderDraft::terms() const {
    return {.order = header,
            .order_type = header.typ_zlec,
            .rate_code = header.typ_cen,
            .buyer = buyer_.code,
            .zero_rated = buyer_.zero_rated(),
            .loyalty = in_loyalty_programme(),
            .labour_discount = header.rabat,
            .loyalty_labour_discount = std::max(header.rabat, loyalty_labour_),
            .goods_discount = header.rabat_2,
            .loyalty_goods_discount = std::max(header.rabat_2, loyalty_goods_)};
}

// Replaces the contact person, and blanks the three contact fields when there is no client record.
// Prices and discounts stay, which is why `load_order` can use it for a stored order.
void OrderDraft::set_buyer(int code) {
    buyer_ = read_buyer(ctx_, code);
    header.nabywca = code;
    show_contact(buyer_.client ? first_contact(ctx_, code, card_.nr_rej_pl, card_) : Kontakty());
    may_have_dtr_ = buyer_.client && header.pozycja != 0 && is_stored();
    if (!may_have_dtr_) header.dtr = YesNo::No;
}

// `set_buyer` has to come first, since the price kind and the discounts are read from `buyer_`.
// Discounts typed before are overwritten. Without a client record the blank kind becomes
// `PriceKind::Retail`.
void OrderDraft::choose_buyer(int code) {
    set_buyer(code);
    set_price_kind(buyer_.client ? buyer_.client->kod_ceny : QString());
    header.rabat = buyer_.labour_discount();
    header.rabat_2 = buyer_.goods_discount();
}

// Leaves the consents alone; `choose_contact` copies them separately, so a mere change of buyer
// does not touch them.
void OrderDraft::show_contact(const Kontakty& person) {
    header.osoba = join_filled({person.nazwisko, person.imie});
    header.tel_osoba = registers::contact_phone(person);
    header.em_osoba = person.e_mail;
}

void OrderDraft::choose_contact(const Kontakty& person) {
    if (is_blank(person.nazwisko) && is_blank(person.imie)) return;
    show_contact(person);
    copy_consents(person, header);
}

bool OrderDraft::may_pay_by_transfer() const {
    return buyer_.client && (ctx_.user.has(Right::Dispatcher) || buyer_.client->forma == PaymentForm::Transfer);
}

// The part of a type change that is also right for a stored order: no rate, discount or category
// is replaced here. The contract mark goes from the header, not from the card.
void OrderDraft::set_type(const QString& type) {
    header.typ_zlec = type;
    if (!may_have_service_contract()) header.um_ser.clear();
    if (type != OrderType::Estimate) category_type_ = type;
}

// `set_type` runs first because it sets `category_type_`, by which the categories are listed.
// Whether the user may change the type is not tested here; the caller asks `may_change_type`.
void OrderDraft::choose_type(const QString& type) {
    set_type(type);
    list_categories("Sprzedaż podstawowa - brak definicji szczegółowej");

    // A stored order keeps its rate code. For a new paid order the model's code comes first, then
    // the default of the type, then the code already in the header.
    if (!is_stored()) {
        const QString of_type = ctx_.settings.wskc.default_code(type);
        if (type == OrderType::Paid) {
            set_rate_code(model_rate_code().value_or(is_blank(of_type) ? header.typ_cen : of_type));
        } else {
            set_rate_code(of_type);
        }
    }

    // Types that the client does not pay for, and an order without a buyer, get no discount. A
    // buyer code without a client record leaves both discounts as they stand.
    const bool client_pays = is_paid_or_quick(type) || type == OrderType::Estimate;
    if (!client_pays || buyer_.code == ClientCode::None) {
        header.rabat = header.rabat_2 = 0;
    } else if (buyer_.client) {
        header.rabat = buyer_.labour_discount();
        header.rabat_2 = buyer_.goods_discount();
    }
}

bool OrderDraft::may_change_type() const {
    return !is_stored() || !ctx_.flags().order_type_guarded() ||
           ctx_.user.has_any({Right::Administrator, Right::Dispatcher});
}

void OrderDraft::choose_station(int station) {
    header.serwis = station;
    list_categories(basic_sale_name);
}

// Replaces the chosen category with the first one offered. It relies on the list having at least
// one entry, and a caller that wants to keep `kod_sp` must set it again afterwards, as
// `load_order` does.
void OrderDraft::list_categories(const QString& fallback) {
    categories_ = offered_categories(ctx_, category_type_, header.serwis, fallback);
    header.kod_sp = categories_.front().code;
}

std::optional<QString> OrderDraft::model_rate_code() const {
    const auto type = is_blank(card_.model_typ) ? std::nullopt : vehicles::find_model_type(ctx_, card_.model_typ);
    if (type && WskcSettings::is_code(type->stawka)) return type->stawka;
    return std::nullopt;
}

// The code goes into the context as well as the header. Writing `header.typ_cen` directly would
// let the two differ; the same holds for `set_price_kind` and `glob_cen`.
void OrderDraft::set_rate_code(const QString& code) {
    ctx_.glob_st_k = header.typ_cen = WskcSettings::is_code(code) ? code : basic_rate_code;
}

void OrderDraft::set_price_kind(const QString& kind) {
    ctx_.glob_cen = header.kod_ceny = is_order_price_kind(kind) ? kind : PriceKind::Retail;
}

Decimal OrderDraft::labour_discount_limit() const {
    return std::max<Decimal>(buyer_.labour_discount(), ctx_.user.has_rabat_u);
}

Decimal OrderDraft::goods_discount_limit() const {
    return std::max<Decimal>(buyer_.goods_discount(), ctx_.user.has_rabat_t);
}

void OrderDraft::type_labour_discount(Decimal percent) { header.rabat = within(percent, labour_discount_limit()); }

void OrderDraft::type_goods_discount(Decimal percent) { header.rabat_2 = within(percent, goods_discount_limit()); }

// The first 365 days are year 1: after 364 days the result is 1, after 365 it is 2, and after 800
// it is 800 / 365 + 1 = 3.
int OrderDraft::loyalty_year() const {
    if (!in_loyalty_programme() || card_.dat_rej_pl.empty()) return 0;
    // A mistyped year must not overflow the two digits of `tw_ile`.
    return std::clamp((ctx_.today() - card_.dat_rej_pl) / days_in_year + 1, 0, 99);
}

// Writes the card's row, if there is one, and then the copy in memory. `edit` can therefore run
// more than once, so it must assign values and not add to them.
void OrderDraft::change_card(const std::function<void(Main&)>& edit) {
    if (card_.recno != 0) ctx_.write([&](db::Tx& tx) { tx.change(card_, edit); });
    edit(card_);
}

void OrderDraft::set_first_registration(Date date) {
    change_card([&](Main& card) { card.dat_rej_pl = date; });
}

void OrderDraft::set_next_inspection(Date date) {
    change_card([&](Main& card) { card.nast_przeg = date; });
}

// A card that already has the mark is not written again.
void OrderDraft::set_service_contract(bool on) {
    if (on && card_.um_ser != service_contract_mark)
        change_card([](Main& card) { card.um_ser = service_contract_mark; });
    header.um_ser = on ? service_contract_mark : QString();
}

void OrderDraft::set_service_contract_end(Date date) {
    change_card([&](Main& card) { card.um_ser_dat = date; });
}

bool OrderDraft::has_service_contract() const { return !is_blank(header.um_ser); }

// When the card is not found, the copy in hand stays. Without a card the order keeps its own VIN.
void OrderDraft::reread_card() {
    card_ = find_vehicle(ctx_, header.pozycja).value_or(card_);
    if (card_.recno != 0) header.nr_nadwoz = card_.nr_nadwoz;
}

void OrderDraft::set_damage_claim(bool on) {
    header.szkoda = yes_no(on);
    if (!on) header.ubezp.clear();
}

// The clock is read once, so both moments are equal. `check` refuses a deadline that is not later
// than the reception, unless `test_qy` is set, so the deadline must then be moved on before the
// save.
void OrderDraft::stamp_dates() {
    const DateTime now = ctx_.now();
    header.data_przyj = header.termin = now.date();
    header.godz_przyj = header.termin_g = now.hhmm();
}

// The record is compared with the stored row, so unsaved edits do not hold it back. A reading that
// is absent leaves the header's value, while the remarks are replaced. Nothing is stored until
// `save`.
void OrderDraft::take_reception(const exchange::ReceptionRecord& record) {
    if (!record.supersedes(stored_)) return;
    header.licznik = record.odometer.value_or(header.licznik);
    header.paliwo = record.fuel.value_or(header.paliwo);
    if (record.test_drive) header.jazd_pr = yes_no(*record.test_drive);
    header.uwagi = record.remarks();
}

void OrderDraft::note_declined_work(const QString& description) {
    header.uste = description + "\n" + header.uste.trimmed();
}

}  // namespace vuk::orders
