// The contact persons of a client or supplier, and their consents.
#pragma once

#include "lib/context.h"
#include "schema/vuk/kontakty.h"

namespace vuk::registers {

/// `kontakty.plec`
namespace Gender {
inline const QString Woman = "K";
inline const QString Man = "M";
}  // namespace Gender

/// In the order in which they were added.
db::Query<Kontakty> contacts_of(const Context& ctx, const QString& kind, int code);

/// The mobile number, or else the landline.
QString contact_phone(const Kontakty& person);
/// A guess from the last letter.
QString gender_by_first_name(const QString& first_name);

/// What the entry of a person begins with.
Kontakty blank_contact(const QString& kind, int code);

/// Each is the complaint about a field that is filled in but cannot be right.
std::optional<Message> landline_fault(const Kontakty& person);
std::optional<Message> mobile_fault(const Kontakty& person);
std::optional<Message> e_mail_fault(const Kontakty& person);

/// Adds the person or, when `loaded` is a stored row, writes what was changed in him. His search keys are added, and
/// his consents A, B and C become his owner's.
Kontakty save_contact(Context& ctx, const Kontakty& loaded, Kontakty edited);
/// His search keys and his owner's consents stay.
void delete_contact(Context& ctx, const Kontakty& person);

/// The variant of the consent form that is offered first.
QString preferred_consent_variant(Context& ctx);
/// Prints the person's consent form and, unless the user cancelled, notes on him when and by whom.
void print_contact_consents(Context& ctx, const Kontakty& person, const QString& variant);

}  // namespace vuk::registers
