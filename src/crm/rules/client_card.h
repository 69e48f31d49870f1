// What the CRM's client card shows and keeps: the client, his contact persons and his CRM history.
#pragma once

#include "lib/context.h"
#include "schema/vuk/kontakty.h"

namespace vuk::crm {

/// The client as the running program's client file has him.
struct CardClient {
    bool found = false;
    QString short_name;
    QString surname, first_name, postal_code, town, address, nip;
    QString zgoda, zgoda_2;
    /// Under "JAQ": his code in the client register, his notes, and the second person of his record.
    int central_code = 0;
    QString notes;
    Kontakty second_person;
    /// The code under which his contact persons are kept: his own, or under "JAQ" the central one. 0 none.
    int owner = 0;
};
CardClient card_client(const Context& ctx, int client);

/// His contact persons in the order in which they were added.
std::vector<Kontakty> card_contacts(const Context& ctx, int owner);

/// Adds a contact person (`stored` empty) or corrects the one stored, with what the card edits of him. Nothing else of
/// the person changes, and no stamp but the entry time of a new one is written. Refuses an owner 0, and a person who is
/// gone from the register meanwhile.
Kontakty save_card_contact(Context& ctx, int owner, const std::optional<Kontakty>& stored, const Kontakty& edited);

/// All his CRM records, in progress, to do, done and deleted, each group latest first, as one text.
QString crm_history(const Context& ctx, int client);

}  // namespace vuk::crm
