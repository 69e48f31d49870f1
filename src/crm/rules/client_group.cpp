/*
 * Turns pasted text into a list of clients: each line is resolved to a client code, then completed
 * with the client's name and a contact person. `find_by_line` signals failure by client 0, and
 * `decode_group` drops such lines before `describe` runs. `decoded_text` and `member_of` then work
 * from the finished line without reading the database again.
 */
#include "crm/rules/client_group.h"

#include "lib/texts.h"
#include "platform/base/text.h"
#include "registers/rules/contacts.h"
#include "schema/vuk/main.h"
#include "schema/vuk/odbiorcy.h"

namespace vuk::crm {

namespace {

constexpr int vin_length = 17;
constexpr int tax_number_length = 10;

/// The client found by the line, with what the line says of itself; client 0 when none.
GroupLine find_by_line(const Context& ctx, const QString& line) {
    GroupLine found;
    // Length alone decides. A line of exactly 17 characters is looked up only as a VIN, and any
    // other length is tried as a tax number: "123-456-78-90" has 13 characters and passes once
    // reduced to its ten digits.
    if (line.size() == vin_length) {
        found.info = line;
        // Several cards may carry the same VIN; ordering by record number makes the earliest one
        // win every time.
        const auto card = ctx.table<Main>().where(&Main::nr_nadwoz, line).order_by(db::Column::recno()).first();
        if (card) found.client = card->wlasciciel;
    } else {
        found.info = cnv_nip(line).trimmed();
        if (found.info.size() != tax_number_length) return {};
        const auto holder = ctx.table<Odbiorcy>().where(&Odbiorcy::nip_0, found.info).order_by(&Odbiorcy::kod).first();
        if (holder) found.client = holder->kod;
    }
    return found;
}

void describe(const Context& ctx, GroupLine& line) {
    if (const auto client = ctx.table<Odbiorcy>().where(&Odbiorcy::kod, line.client).first()) {
        line.name_1 = client->nazwa_1.trimmed(), line.name_2 = client->nazwa_2.trimmed();
    }
    for (const Kontakty& person : registers::contacts_of(ctx, "O", line.client).all()) {
        // Contacts with neither first name nor surname are passed over, and the first one with a
        // name is taken. If there is none, the contact fields stay empty but the client remains in
        // the group.
        if (person.imie.trimmed().isEmpty() && person.nazwisko.trimmed().isEmpty()) continue;
        line.first_name = person.imie.trimmed(), line.surname = person.nazwisko.trimmed();
        line.mobile = person.komorka.trimmed(), line.email = person.e_mail.trimmed();
        break;
    }
}

}  // namespace

std::vector<GroupLine> decode_group(const Context& ctx, const QString& text) {
    std::vector<GroupLine> group;
    for (const QString& raw : split_lines(text)) {
        GroupLine line = find_by_line(ctx, raw.trimmed());
        // Only lines without a client are dropped. Two lines that lead to the same client give two
        // entries.
        if (line.client <= 0) continue;
        describe(ctx, line);
        group.push_back(line);
    }
    return group;
}

QString decoded_text(const GroupLine& line) {
    return line.info + " - [" + QString::number(line.client) + "] - " + line.name_1 + " " + line.name_2 +
           ", osoba: " + line.first_name + " " + line.surname + ", telefon: " + line.mobile + ", email: " + line.email;
}

// Surname and first name are cut separately before joining, so a long surname cannot push out the
// first name; the result has at most 100 + 1 + 50 = 151 characters. Trimming removes the blank
// left when one of them is missing.
GroupMember member_of(const GroupLine& line) {
    // The group keeps each value at its own width: surname 100, first name 50, mobile 20, e-mail 60.
    return {line.client, (line.surname.left(100) + " " + line.first_name.left(50)).trimmed(), line.mobile.left(20),
            line.email.left(60)};
}

}  // namespace vuk::crm
