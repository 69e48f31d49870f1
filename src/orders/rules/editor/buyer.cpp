/*
 * Reads an order's buyer together with the state of his CRM tasks, and carries contact data
 * between orders and the register of contact persons. `read_buyer` only reads. `first_contact` may
 * add a person in a transaction of its own, whereas `store_order_contact` works inside the
 * caller's, so that its changes stand or fall with the saved order.
 */
#include "orders/rules/editor/buyer.h"

#include <algorithm>

#include "lib/codes.h"
#include "lib/parties.h"
#include "lib/texts.h"
#include "registers/rules/contacts.h"
#include "schema/vuk/crm.h"

namespace vuk::orders {

namespace {

constexpr int compared_digits = 9;

Kontakty new_contact(int client, const QString& mobile) {
    Kontakty person;
    person.rodzaj = PartyKind::Client;
    person.kod = client;
    person.komorka = mobile;
    return person;
}

// Lets differently written numbers match: "601-234-567" and "601 234 567" both give 601234567.
QString phone_key(const QString& phone) { return only_dig(phone).left(compared_digits); }

}  // namespace

QString OrderBuyer::description() const { return client ? client_block(*client) : "niezdefiniowany"; }

QString OrderBuyer::mark() const { return client ? client_mark_with_vat(*client) : QString(); }

OrderBuyer read_buyer(const Context& ctx, int code) {
    OrderBuyer buyer{code, code == ClientCode::None ? std::nullopt : find_client(ctx, code)};
    // A code that is None or missing from the register ends here, with `tasks` still None.
    if (!buyer.client) return buyer;
    if (const auto task = ctx.table<Crm>().match(Crm::by::crm3, {CrmStatus::Waiting, code}).first())
        buyer.tasks = task->termin < ctx.today() ? BuyerTasks::Overdue : BuyerTasks::InTime;
    return buyer;
}

Kontakty first_contact(Context& ctx, int client, const QString& name, const Main& card) {
    const auto contacts = registers::contacts_of(ctx, PartyKind::Client, client);
    if (const auto person = contacts.first()) return *person;
    return ctx.write([&](db::Tx& tx) {
        // Asked again inside the transaction, because another workstation may have added a contact
        // since the first look, and the client would then get two.
        if (const auto added_meanwhile = contacts.first()) return *added_meanwhile;
        Kontakty person = new_contact(client, card.telefon);
        person.nazwisko = name;
        person.e_mail = card.e_mail;
        return tx.insert(ctx.table<Kontakty>(), person);
    });
}

void store_order_contact(const Context& ctx, db::Tx& tx, const Zlecenia& order) {
    if (const auto client = find_client(ctx, order.nabywca)) {
        tx.change(*client, [&](Odbiorcy& row) {
            row.kontakt = order.osoba;
            row.tel_2 = order.tel_osoba;
            row.zgoda = order.zgoda_a;
            row.zgoda_2 = order.zgoda_b;
            row.zgoda_3 = order.zgoda_c;
        });
    }

    const std::vector<Kontakty> people = registers::contacts_of(ctx, PartyKind::Client, order.nabywca).all();
    const auto known = std::ranges::find(people, phone_key(order.tel_osoba),
                                         [](const Kontakty& person) { return phone_key(person.komorka); });
    const Kontakty person =
        known != people.end() ? *known : tx.insert(ctx.table<Kontakty>(), new_contact(order.nabywca, order.tel_osoba));
    // Runs for a found person and for one just inserted, so a new row gets its e-mail and consents
    // here.
    tx.change(person, [&](Kontakty& row) {
        row.e_mail = order.em_osoba;
        copy_consents(order, row);
    });
}

}  // namespace vuk::orders
