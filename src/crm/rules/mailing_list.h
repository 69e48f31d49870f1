// The mailing list that a user gathers during a run of the program: clients, suppliers, employees and contact
// persons with their e-mail addresses. It lives as long as the program runs.
#pragma once

#include "lib/context.h"
#include "platform/db/definition.h"

namespace vuk::crm {

struct MailingEntry {
    QString e_mail;
    /// The surname, or a firm's first name line.
    QString nazwisko;
    /// The first name, or a firm's second name line.
    QString imie;
    /// The party's code; a contact person's owner.
    int kod = 0;
    /// "O" client, "D" supplier, "P" employee, "K" contact person.
    QString typ;
};

/// What the entry shows for a record of a kind's table; code 0 and nothing else for an unknown kind or record.
MailingEntry mailing_entry(const Context& ctx, const QString& kind, db::RecNo record);

/// The list gathered so far in this run.
std::vector<MailingEntry>& mailing_list(const Context& ctx);
/// Appends the entry, each value cut to the width that the list keeps.
void add_to_mailing_list(const Context& ctx, const MailingEntry& entry);

}  // namespace vuk::crm
