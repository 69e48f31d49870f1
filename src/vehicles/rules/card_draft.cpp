/*
 * Keeps one vehicle card while it is displayed, entered or corrected, together with the facts and
 * party descriptions shown beside it. A draft starts with `show` or `begin_new`; edits then change
 * `card`, while `stored_` and the holder's lines as last shown remain as the baseline. `save`
 * compares the card with that baseline to tell typed contact data from data that was merely
 * displayed, and writes client and card in one transaction. The free functions at the end check a
 * vehicle before an order is opened and supply lists and texts for the form.
 */
#include "vehicles/rules/card_draft.h"

#include "lib/codes.h"
#include "lib/parties.h"
#include "lib/stamps.h"
#include "lib/vehicle_campaigns.h"
#include "platform/base/text.h"
#include "schema/vuk/kontakty.h"
#include "schema/vuk/spady.h"
#include "vehicles/rules/card_register.h"
#include "vehicles/rules/model_types.h"

namespace vuk::vehicles {

namespace {

// The two constants share a letter but belong to different fields, `rodzaj` and `um_ser`, so
// neither can stand in for the other.
const QString machine_kind = "U";
const QString with_contract = "U";
constexpr int longest_history = 4000;

QString order_history(const std::vector<Zlecenia>& orders) {
    if (orders.empty()) return "\nbrak historii zleceń tego pojazdu...\n";
    QString text;
    for (const Zlecenia& order : orders) {
        text += "\n" + order.data.padded() + "  " + str(order.zlecenie) + "/" + str(order.serwis) + " (" +
                order.typ_zlec + ")  " + str(order.licznik, 10) + " km  ";
        if (order.status == OrderStatus::Open) text += "aktywne";
        if (order.status == OrderStatus::Deleted) text += "skasowane";
    }
    // The cut keeps the beginning, so in a long history the orders that come last in the given
    // list are lost.
    return QString(text + "\n").left(longest_history);
}

CardFacts facts_of(const Context& ctx, const Main& card) {
    CardFacts facts{.order_history = order_history({})};
    // A card without a record number is not stored yet, so it keeps the "no history" text and zero
    // counts, and no table is searched for it.
    if (card.recno == 0) return facts;
    const auto orders = ctx.table<Zlecenia>().match(Zlecenia::by::zlec1, {card.pozycja}).all();
    facts.order_history = order_history(orders);
    facts.has_open_order = std::ranges::count(orders, OrderStatus::Open, &Zlecenia::status) > 0;
    facts.has_declined_work = ctx.table<Spady>().match(Spady::by::spady1, {card.pozycja}).exists();
    // Orders and declined work are found by the card's number, but campaigns by its VIN, so a
    // changed VIN changes these counts.
    for (const AksPart& entry : campaign_entries(ctx, card.nr_nadwoz)) {
        ++facts.campaigns;
        if (!is_settled(entry)) ++facts.unsettled_campaigns;
    }
    if (card.kierowca != 0) facts.driver = employee_name(ctx, card.kierowca);
    // Counts the started years since registration: 800 days give 800 / 365 = 2, plus 1, so
    // "pr.loj.-3". Without a registration date the text stays empty even for a member.
    if (is_yes(card.tw) && !card.dat_rej_pl.empty())
        facts.loyalty = "pr.loj.-" + str((ctx.today() - card.dat_rej_pl) / 365 + 1);
    return facts;
}

/// A client is represented by his chief contact person, when he has one. Only the chief's telephone and e-mail are
/// shown when the card is displayed; a client picked or typed meanwhile shows his own until then.
VehicleHolder shown_holder(const Context& ctx, const Main& card, bool displayed) {
    VehicleHolder holder = holder_of(ctx, card);
    if (holder.client == ClientCode::None) return holder;
    const auto chief = ctx.table<Kontakty>()
                           .match(Kontakty::by::kont1, {PartyKind::Client, holder.client})
                           .where(&Kontakty::prezes, YesNo::Yes)
                           .first();
    if (!chief) {
        // Name and address remain the client's own here; only the telephone and e-mail are
        // blanked.
        if (displayed) holder.telephone = holder.e_mail = QString();
        return holder;
    }
    // The mobile and the telephone are joined only when both are there: the phone goes back into the client's card.
    return {holder.client,          chief->nazwisko.trimmed(),
            chief->imie.trimmed(),  chief->miasto.trimmed(),
            chief->adres.trimmed(), join_filled({chief->komorka, chief->telefon}, ", "),
            chief->e_mail};
}

/// The form in which the boxes and codes are stored.
Main normalised(Main card) {
    for (QString* box : {&card.zgoda, &card.zgoda_2, &card.tw, &card.wlasny}) *box = yes_no(is_yes(*box));
    // The contract may be held as the letter or as a yes; both are stored as the letter, anything
    // else as empty.
    card.um_ser = card.um_ser == with_contract || is_yes(card.um_ser) ? with_contract : "";
    // The comparison is between texts, so a blank source sorts before "1" and becomes "0".
    if (card.car_src < "1" || card.car_src > "3") card.car_src = "0";
    if (!QString("DH123456789").contains(card.kod_cen_t)) card.kod_cen_t.clear();
    if (!WskcSettings::is_code(card.kod_cen_u)) card.kod_cen_u.clear();
    return card;
}

}  // namespace

void CardDraft::show(const Main& stored) {
    // The showroom is searched by VIN before anything is kept, because a match changes the card
    // that becomes both the draft and its baseline.
    const auto in_showroom = find_showroom_vehicle(ctx_, stored.nr_nadwoz);
    card = stored_ = in_showroom ? mark_as_from_showroom(ctx_, stored) : stored;
    is_new_ = false;
    facts = facts_of(ctx_, card);
    if (in_showroom) facts.sales_state = sales_state(*in_showroom);
    // The box follows the computed text, not `card.tw`: a member without a registration date shows
    // unticked.
    loyalty_ticked = !facts.loyalty.isEmpty();
    // Set after `stored_` was taken, so the forced kind is in the draft but not in the baseline.
    if (holds_machines(ctx_)) card.rodzaj = machine_kind;
    describe_parties();
    show_holder(true);
}

void CardDraft::begin_new() {
    const Main highest = ctx_.table<Main>().order_by(Main::by::main7).last().value_or(Main());
    // `show` resets the whole draft, including `is_new_`, so the flag and the defaults must come
    // after it. The last card by number is read for its make and fuel only.
    show({});
    is_new_ = true;
    card.marka = highest.marka;
    card.paliwo = highest.paliwo;
    card.rok_prod = ctx_.today().year();
    if (!holds_machines(ctx_)) card.rodzaj = VehicleKind::Passenger;
    card.zgoda = card.zgoda_2 = YesNo::Yes;
}

void CardDraft::describe_parties() {
    owner_description = describe_client(ctx_, card.wlasciciel);
    // A user code that is not a registered client's is described as code 0.
    user_description = describe_client(ctx_, is_registered_client(card.uzytkownik) ? card.uzytkownik : 0);
    const bool nobody = card.wlasciciel == ClientCode::None || card.wlasciciel == ClientCode::OneOffShort;
    const auto owner = nobody ? std::nullopt : find_client(ctx_, card.wlasciciel);
    // The vehicle's "own" box wins over the owner's mark.
    owner_mark = is_yes(card.wlasny) ? "własny" : owner ? client_mark(*owner) : "";
}

// Replaces the name, address and contact lines on the card, so anything typed there is lost unless
// the caller saves it first. `holder_` keeps what was shown, which may be the chief contact's
// data, while `client_phone_` and `client_mail_` keep the client's own values; the write-back
// needs both.
void CardDraft::show_holder(bool displayed) {
    holder_ = shown_holder(ctx_, card, displayed);
    const auto client = holder_.client == ClientCode::None ? std::nullopt : find_client(ctx_, holder_.client);
    client_phone_ = client ? client->tel_2 : QString();
    client_mail_ = client ? client->e_mail : QString();
    card.nazwisko = holder_.surname;
    card.imie = holder_.first_name;
    card.miasto = holder_.town;
    card.adres = holder_.address;
    card.telefon = holder_.telephone;
    card.e_mail = holder_.e_mail;
}

// The owner also becomes the user, so a different user has to be chosen after the owner.
void CardDraft::choose_owner(int code) {
    card.wlasciciel = code;
    choose_user(code);
}

void CardDraft::choose_user(int code) {
    card.uzytkownik = code;
    describe_parties();
    show_holder();
}

// Saving takes the membership from `loyalty_ticked`, so changing `card.tw` alone would have no
// effect on the stored card.
void CardDraft::set_loyalty(bool member) {
    loyalty_ticked = member;
    card.tw = yes_no(member);
}

bool CardDraft::has_contract() const { return card.um_ser == with_contract || is_yes(card.um_ser); }

void CardDraft::set_contract(bool has) { card.um_ser = has ? with_contract : ""; }

// Any value other than "Z", a blank one included, turns into "Z" first.
void CardDraft::toggle_licence() { card.licencja = card.licencja == "Z" ? "K" : "Z"; }

// Fills the card only while its model is blank, so a model already entered is not overwritten. The
// result tells whether the type is known, even when nothing was filled in.
bool CardDraft::apply_model_type() {
    const auto type = find_model_type(ctx_, card.model_typ.trimmed());
    if (type && is_blank(card.model)) {
        card.model = type->model;
        card.wersja = type->wersja;
        card.paliwo = type->paliwo;
        card.pojemnosc = type->pojemnosc;
    }
    return type.has_value();
}

std::optional<ShowroomVehicle> CardDraft::check_new_vin() {
    // The VIN is taken off the card during the checks and put back, untrimmed, only after them. If
    // a check throws, the field stays empty.
    const QString typed = std::exchange(card.nr_nadwoz, {});
    const QString vin = typed.trimmed();
    const bool whole = vin.size() == full_vin_length;
    require_new_vin(ctx_, vin);
    // A full VIN is also checked in its short form, so that a card entered under the short number
    // is considered too.
    if (whole) require_new_vin(ctx_, short_vin(vin));
    card.nr_nadwoz = typed;
    return whole ? find_showroom_vehicle(ctx_, vin) : std::nullopt;
}

void CardDraft::take_over(const ShowroomVehicle& vehicle) {
    copy_identity(vehicle, card);
    card.start_gwar = vehicle.data_spr;
    card.kod_bis = strzero(vehicle.pozycja, 6);
    // Category "2" gives "*2"; one outside the range leaves the dealer code as it was.
    if (vehicle.kategoria >= "1" && vehicle.kategoria <= "3") card.kod_dealer = "*" + vehicle.kategoria;
    if (const auto buyer = register_buyer(ctx_, vehicle)) {
        // Only the owner is set in this step, not the user as in `choose_owner`.
        card.wlasciciel = *buyer;
        describe_parties();
        show_holder();
    }
}

/// A client code typed by hand leaves the last client's lines on the card; they must not pass to the new one.
void CardDraft::follow_typed_codes() {
    // `holder_.client` is the client whose lines are on the card now; when the codes still lead to
    // him there is nothing to replace.
    if (client_of(card) == holder_.client) return;
    // Copies are needed because `show_holder` overwrites both the card's lines and `holder_`. If
    // "111" was shown, "222" typed and the new client has "333", the card ends with "222"; had
    // "111" been left untouched, it would end with "333".
    const Main typed = card;
    const VehicleHolder before = holder_;
    show_holder();
    if (typed.telefon != before.telephone) card.telefon = typed.telefon;
    if (typed.e_mail != before.e_mail) card.e_mail = typed.e_mail;
}

void CardDraft::write_back_contact(db::Tx& tx) const {
    const auto client = holder_.client == ClientCode::None ? std::nullopt : find_client(ctx_, holder_.client);
    if (!client) return;
    // What the user typed goes back to the client; what was only shown does so while nobody has changed the
    // client's own value since.
    tx.change(tx.fresh(*client), [&](Odbiorcy& row) {
        // A typed value is written even when it is blank, so clearing the field clears the
        // client's telephone. A value that was only shown, such as the chief contact's number, is
        // written if it is not blank and `tel_2` still equals what was read for display.
        const bool phone_typed = card.telefon != holder_.telephone;
        if (phone_typed || (!is_blank(card.telefon) && row.tel_2 == client_phone_)) row.tel_2 = card.telefon;
        const bool mail_typed = card.e_mail != holder_.e_mail;
        if (mail_typed || (!is_blank(card.e_mail) && row.e_mail == client_mail_)) row.e_mail = card.e_mail;
    });
}

Main CardDraft::save() {
    if (lacks_required_category(ctx_, card))
        throw Refusal("Uzupełnij kategorię CFC pojazdu...", "Zbyt mało danych...", 4s).at("pole_kat");
    if (is_blank(card.nr_nadwoz))
        throw Refusal("Uzupełnij pole z numerem nadwozia...", "Zbyt mało danych...", 4s).at("pole_vin");
    // Has to run before the card is copied and the contact written back, or the previous client's
    // lines would go to the new one.
    follow_typed_codes();
    return ctx_.write([&](db::Tx& tx) {
        // The stored form is built on a copy, so the draft keeps what the user entered if the
        // write fails.
        Main edited = normalised(card);
        // A card whose age cannot be told shows its box unticked, and is stored as it was shown.
        edited.tw = yes_no(loyalty_ticked);
        write_back_contact(tx);
        if (is_new_) {
            stamp_new(ctx_, edited);
            edited.system = "VUK";
            return store_card(ctx_, tx, std::nullopt, edited);
        }
        stamp_changed(ctx_, edited);
        return store_card(ctx_, tx, card_to_correct(tx, stored_), edited);
    });
}

void check_before_order(const Context& ctx, const Main& card, const std::function<void(const Message&)>& warn) {
    if (card.pozycja == 0) throw Refusal("Wskaż najpierw jakiś pojazd...", "Nic z tego :)", 4s);
    if (lacks_required_category(ctx, card))
        throw Refusal("Pojazd ma niezdefiniowaną kategorię CFC - nie można otworzyć zlecenia...", "Nic z tego...", 5s);
    // Shared by both passes, so an owner and a user who are both marked, or are the same client,
    // give one warning. The owner comes first: his warning may appear before a blocked user stops
    // the order.
    bool warned = false;
    for (const int code : {card.wlasciciel, card.uzytkownik}) {
        const auto client = find_client(ctx, code);
        // A code with no client behind it counts as good and does not hold up the order.
        const ClientStanding standing = client ? client_standing(*client) : ClientStanding::Good;
        if (standing == ClientStanding::Blocked) {
            throw Refusal("Kontrahent został zablokowany przez księgowość - nie można otworzyć zlecenia...",
                          "Nic z tego...", 5s);
        }
        // Any mark that does not block warns here, whatever the client's list calls it.
        if (client && !is_blank(client->test_2) && !std::exchange(warned, true))
            warn({"Z tym klientem są jakieś problemy, dobrze byłoby wyjaśnić to z księgowością...", "UWAGA !!!..."});
    }
}

QStringList vehicle_classes(const Context& ctx) {
    QStringList classes;
    for (const QString& text : ctx.settings.klasc.kls_) {
        // Blank settings and those containing "..." are not offered.
        if (!is_blank(text) && !text.contains("...")) classes << text;
    }
    return classes;
}

QStringList insurers(const Context& ctx) {
    // Stored cards hold these spellings.
    QStringList names{"PZU", "Warta", "Hestia", "Axa", "Aviva", "Alianz", "Link4", "Libert Direct", "Gothaer"};
    // Names from the settings follow the fixed ones and are not compared with them, so a repeated
    // name appears twice.
    for (const QString& name : ctx.settings.ub.ub_) {
        if (!is_blank(name)) names << name;
    }
    return names;
}

QString stamp_text(const QString& caption, DateTime moment, const QString& login) {
    // An empty moment gives an empty text, without caption or login.
    return moment.empty() ? QString() : caption + " " + moment.text() + " [" + login + "]";
}

}  // namespace vuk::vehicles
