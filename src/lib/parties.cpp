/*
 * Finds clients, suppliers and employees by code and turns their records into the texts that name
 * them. The finders return an empty optional for an unknown code, and the texts built from a code
 * put a blank record in its place, so a grid or caption gets blanks and not an error. Suppliers
 * are read into the client's record type, which lets one set of name functions serve both.
 * `fun_klio` sits on top, choosing the finder and the wording by the kind of party.
 */
#include "lib/parties.h"

#include "lib/codes.h"
#include "lib/vehicle_cards.h"
#include "platform/base/text.h"
#include "schema/jaq/prac.h"
#include "schema/vuk/dostawcy.h"

namespace vuk {

namespace {

// The blank is added even when a piece is empty: two empty names give " " and not "". Code that
// tests such a text for emptiness has to trim it first.
QString with_blank(const QString& first, const QString& second) { return first.trimmed() + " " + second.trimmed(); }

QString tax_number_line(const Odbiorcy& client) { return "NIP: " + client.nip.trimmed(); }

}  // namespace

std::optional<Odbiorcy> find_client(const Context& ctx, int code) {
    return ctx.table<Odbiorcy>().match(Odbiorcy::by::odbior1, {code}).first();
}

// The search uses the supplier table's own key, but the row comes back as an `Odbiorcy`.
std::optional<Odbiorcy> find_supplier(const Context& ctx, int code) {
    return ctx.table_as<Odbiorcy, Dostawcy>().match(Dostawcy::by::dostaw1, {code}).first();
}

std::optional<Prac> find_employee(const Context& ctx, int code) {
    return ctx.table<Prac>().match(Prac::by::prac1, {code}).first();
}

std::optional<Prac> find_central_employee(const Context& ctx, int code) {
    const auto file = ctx.central_employees();
    if (!file) return std::nullopt;
    // That file's rows are longer than ours, so they are read as they are and cut down afterwards.
    return file->match(jaq::Prac::by::prac1, {code}).first();
}

bool is_registered_client(int code) { return code != ClientCode::None && !is_one_off_client(code); }

QString client_name(const Odbiorcy& client) { return join_filled({client.nazwa_1, client.nazwa_2}); }

QString client_name_and_address(const Odbiorcy& client) {
    return with_blank(client.nazwa_1, client.nazwa_2) + " " + with_blank(client.nazwa_3, client.nazwa_4);
}

// The number of lines is fixed: an empty name or address still takes its line, and "NIP: " stays
// without a number after it.
QString client_block(const Odbiorcy& client, const QString& line_break) {
    return QStringList{with_blank(client.nazwa_1, client.nazwa_2), with_blank(client.nazwa_3, client.nazwa_4),
                       tax_number_line(client)}
        .join(line_break);
}

QString client_lines(const Odbiorcy& client, const QString& line_break) {
    return QStringList{client.nazwa_1.trimmed(), client.nazwa_2.trimmed(), client.nazwa_3.trimmed(),
                       client.nazwa_4.trimmed(), tax_number_line(client)}
        .join(line_break);
}

// `test_2` is compared as text: "2" or a letter sorts after "1" and blocks, while an empty value
// or "0" sorts before it and leaves the client good.
ClientStanding client_standing(const Odbiorcy& client) {
    if (client.test_2 > "1") return ClientStanding::Blocked;
    return client.test_2 == "1" ? ClientStanding::Warned : ClientStanding::Good;
}

// Only the first mark that applies is shown, so a blocked VIP reads "blokada" and his VIP mark is
// not seen.
QString client_mark(const Odbiorcy& client) {
    const ClientStanding standing = client_standing(client);
    if (standing == ClientStanding::Blocked) return "blokada";
    if (standing == ClientStanding::Warned) return "uwaga!";
    if (client.vip == VipMark::Vip) return "VIP";
    return client.vip == VipMark::Warning ? "!" : "";
}

// Nothing separates the two parts: a VIP with status "NV" reads "VIPvat 0%".
QString client_mark_with_vat(const Odbiorcy& client) {
    return client_mark(client) + (client.status_vat == "NV" ? "vat 0%" : "");
}

QString first_name_first(const Prac& employee) { return join_filled({employee.imie, employee.nazwisko}); }

QString surname_first(const Prac& employee) { return join_filled({employee.nazwisko, employee.imie}); }

QString employee_name(const Context& ctx, int code) {
    return first_name_first(find_employee(ctx, code).value_or(Prac()));
}

// The number is shown even when the employee is not found; only the name is then missing.
QString employee_caption(const Context& ctx, int code) { return "[" + str(code) + "]  -  " + employee_name(ctx, code); }

QString fun_klio(const Context& ctx, const QString& kind, int code, const Main& card) {
    // 9999 and 999999 are the one-off client's codes; an employee's 9999 is a code like any other.
    if (is_one_off_client(code) && kind == PartyKind::Client)
        return with_blank(card.nazwisko, card.imie) + " " + with_blank(card.miasto, card.adres);
    // Returns before any lookup, and the text is truly empty, whereas a supplier who is not found
    // gives a text of blanks.
    if (is_one_off_client(code) && kind == PartyKind::Supplier) return {};
    if (kind == PartyKind::Client) return client_name_and_address(find_client(ctx, code).value_or(Odbiorcy()));
    if (kind == PartyKind::Supplier) return client_name_and_address(find_supplier(ctx, code).value_or(Odbiorcy()));
    const Prac employee = find_employee(ctx, code).value_or(Prac());
    return with_blank(employee.nazwisko, employee.imie);
}

QString fun_klio(const Context& ctx, const QString& kind, int code, int card_number) {
    // The call with three arguments goes to the overload above with a blank card, which is enough
    // because only a one-off client's name is taken from the card.
    if (!is_one_off_client(code) || kind != PartyKind::Client) return fun_klio(ctx, kind, code);
    return fun_klio(ctx, kind, code, find_vehicle(ctx, card_number).value_or(Main()));
}

}  // namespace vuk
