// The reception's client search of the month schedule: a telephone number, an e-mail address, a client's number or
// short name or a registration mark leads to the client, and one text tells what the desk needs of him: names and
// note, contact persons, recent and planned visits, and CRM tasks.
#pragma once

#include <vector>

#include "lib/context.h"

namespace vuk::schedule {

struct ClientChoice {
    int code = 0;
    QString name;

    bool operator==(const ClientChoice&) const = default;
};

struct ClientSearch {
    /// What was looked for: an e-mail, a telephone key (the last digit first) or a text in capitals; "" for a client
    /// number. It marks the contact persons that led to the client.
    QString sought;
    /// At most five, in the order found; a client number gives that one client whether it exists or not.
    std::vector<ClientChoice> clients;
    bool by_code = false;
    /// Keys matched, if only those of suppliers: then nothing else is looked for.
    bool matched_keys = false;
};

/// What the typed text means, and the clients it leads to.
ClientSearch find_clients(Context& ctx, const QString& typed);
/// Whether the search keys have to be built before the first search.
bool search_keys_missing(const Context& ctx);

/// The client's short name; "" when there is no such client.
QString client_short_name(const Context& ctx, int code);
/// The desk's text about the client. With `sought`, only the contact persons that it names are listed, marked.
QString client_summary(const Context& ctx, int code, const QString& sought);
QString client_note(const Context& ctx, int code);
/// Stores the text as the note of that client, and of no other.
void save_client_note(Context& ctx, int code, const QString& note);

/// The caller's number when the exchange's file holds one: exactly nine characters, read and never changed.
std::optional<QString> caller_number(const Path& file);

}  // namespace vuk::schedule
