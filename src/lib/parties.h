// Clients, suppliers and employees: finding one by his code, and the texts that name him.
#pragma once

#include <optional>

#include "lib/context.h"
#include "schema/vuk/main.h"
#include "schema/vuk/odbiorcy.h"
#include "schema/vuk/prac.h"

namespace vuk {

/// `typ_kontr`, and the kind that the pickers take
namespace PartyKind {
inline const QString Client = "O";
inline const QString Supplier = "D";
inline const QString Employee = "P";
}  // namespace PartyKind

/// `vip` of a client, a contact person or a booking
namespace VipMark {
inline constexpr int None = 0;
inline constexpr int Vip = 1;
inline constexpr int Warning = -1;
}  // namespace VipMark

std::optional<Odbiorcy> find_client(const Context& ctx, int code);
std::optional<Odbiorcy> find_supplier(const Context& ctx, int code);
/// In our own employee file.
std::optional<Prac> find_employee(const Context& ctx, int code);
/// In the family's employee file; nothing when there is no such file.
std::optional<Prac> find_central_employee(const Context& ctx, int code);

/// False for nobody and for the one-off customer.
bool is_registered_client(int code);

/// The first two name lines: "Kowalski Jan".
QString client_name(const Odbiorcy& client);
/// All four name lines, joined by blanks.
QString client_name_and_address(const Odbiorcy& client);
/// Three lines: the name, the address, and "NIP: " with the tax number.
QString client_block(const Odbiorcy& client, const QString& line_break = "\n");
/// Five lines: each name line, and "NIP: " with the tax number.
QString client_lines(const Odbiorcy& client, const QString& line_break = "\n");

/// What the accountants say of a client (`test_2`).
enum class ClientStanding { Good, Warned, Blocked };
ClientStanding client_standing(const Odbiorcy& client);
/// "blokada", else "uwaga!", else "VIP" or "!", else nothing.
QString client_mark(const Odbiorcy& client);
/// The same, followed by "vat 0%" for a client who buys without VAT.
QString client_mark_with_vat(const Odbiorcy& client);

/// "Jan Kowalski" and "Kowalski Jan".
QString first_name_first(const Prac& employee);
QString surname_first(const Prac& employee);
/// "Jan Kowalski" from our own file; "" when he is not there.
QString employee_name(const Context& ctx, int code);
/// "[12]  -  Jan Kowalski".
QString employee_caption(const Context& ctx, int code);

/// A party's name for a grid column. Any kind but a client or a supplier is an employee. A one-off client is named by
/// `card`, the vehicle card of the grid's row.
QString fun_klio(const Context& ctx, const QString& kind, int code, const Main& card = {});
/// The same for a row that knows only its card's number; the card is read only when it is needed.
QString fun_klio(const Context& ctx, const QString& kind, int code, int card_number);

}  // namespace vuk
