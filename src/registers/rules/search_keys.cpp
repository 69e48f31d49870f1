/*
 * Fills the table of search keys from contact persons and looks firms up in it. add_search_keys
 * handles one person within the caller's transaction and passes over keys already there, so
 * build_search_keys can be run again after a break. key_holders has to trim and lower its text
 * just as keys_of does with addresses.
 */
#include "registers/rules/search_keys.h"

#include "lib/parties.h"
#include "lib/texts.h"

namespace vuk::registers {

namespace {

constexpr int persons_per_transaction = 200;

QStringList keys_of(const Kontakty& person) {
    QStringList keys{trans_9(person.telefon).trimmed(), trans_9(person.komorka).trimmed()};
    if (person.e_mail.contains(u'@')) keys.prepend(person.e_mail.trimmed().toLower());
    // A missing telephone number would otherwise become an empty key shared by many firms.
    keys.removeAll(QString());
    return keys;
}

}  // namespace

void add_search_keys(const Context& ctx, db::Tx& tx, const Kontakty& person, DateTime moment) {
    // Without an owner's code the key would lead to no firm.
    if (person.kod == 0) return;
    const auto keys = ctx.table<Klucze>();
    for (const QString& key : keys_of(person)) {
        if (keys.match(Klucze::by::klucze, {key, person.rodzaj, person.kod}).exists()) continue;
        Klucze row;
        row.klucz = key;
        row.rodzaj = person.rodzaj;
        row.kod_cent = person.kod;
        row.time_rej = moment;
        tx.insert(keys, row);
    }
}

void build_search_keys(Context& ctx) {
    const DateTime moment = ctx.now();
    const auto persons =
        ctx.table<Kontakty>().where(db::col(&Kontakty::rodzaj).in({PartyKind::Client, PartyKind::Supplier}));
    auto batch = persons.limit(persons_per_transaction).all();
    while (!batch.empty()) {
        ctx.write([&](db::Tx& tx) {
            for (const Kontakty& person : batch) add_search_keys(ctx, tx, person, moment);
        });
        // Goes on after the last row of the batch just written. With 450 persons the batches hold
        // 200, 200 and 50, and an empty one ends the loop.
        batch = persons.after(batch.back()).limit(persons_per_transaction).all();
    }
}

db::Query<Klucze> key_holders(const Context& ctx, const QString& key) {
    return ctx.table<Klucze>().match(Klucze::by::klucze, {key.trimmed().toLower()});
}

}  // namespace vuk::registers
