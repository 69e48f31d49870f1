/*
 * Keeps the contact persons of a party: blank entries, checks of single fields, saving, and
 * printing of consents. A save runs in one transaction that writes the person, adds his search
 * keys and copies three consents to the owner, so these change together. The field checks only
 * return a message; saving does not call them. Printing stamps the person only after the form has
 * really gone out.
 */
#include "registers/rules/contacts.h"

#include "lib/codes.h"
#include "lib/stamps.h"
#include "lib/texts.h"
#include "platform/base/text.h"
#include "registers/rules/consent_form.h"
#include "registers/rules/party_register.h"
#include "registers/rules/search_keys.h"

namespace vuk::registers {

namespace {

constexpr int full_phone_digits = 9;

Message field_fault(const QString& text) { return {text, "Popraw lub wyczyść pole...", 4s}; }

std::optional<Message> phone_fault(const QString& number, const QString& complaint) {
    // What counts is the length of what trans_9 leaves of the number. A blank number is no fault,
    // and 7 remaining characters end the complaint with "7...".
    const auto digits = static_cast<int>(trans_9(number).trimmed().size());
    if (is_blank(number) || digits >= full_phone_digits) return std::nullopt;
    return field_fault(complaint + str(digits) + "...");
}

std::optional<Odbiorcy> owner_of(const Context& ctx, const Kontakty& person) {
    // The person's kind selects the register and his code the row in it; the result is empty when
    // that register has no such party.
    return party_register(ctx, person.rodzaj).find(person.kod);
}

/// Others know a person by his registration time, so one who was entered without it gets it from nobody in particular.
void stamp_correction(const Context& ctx, Kontakty& person) {
    stamp_changed(ctx, person);
    // A registration that is already there must survive every correction.
    if (!person.time_rej.empty()) return;
    person.time_rej = ctx.now();
    person.user_rej = "S_AUT";
    person.prac_rej = -1;
}

}  // namespace

db::Query<Kontakty> contacts_of(const Context& ctx, const QString& kind, int code) {
    return ctx.table<Kontakty>().match(Kontakty::by::kont1, {kind, code});
}

QString contact_phone(const Kontakty& person) {
    return (is_blank(person.komorka) ? person.telefon : person.komorka).trimmed();
}

QString gender_by_first_name(const QString& first_name) {
    // "Anna" gives a woman and "Piotr" a man; an empty name also falls to man.
    const QString ending = first_name.trimmed().right(1).toLower();
    return ending == "a" || ending == "e" ? Gender::Woman : Gender::Man;
}

Kontakty blank_contact(const QString& kind, int code) {
    Kontakty person;
    person.rodzaj = kind;
    person.kod = code;
    person.plec = Gender::Man;
    person.zgoda_a = person.zgoda_t = person.zgoda_s = person.zgoda_e = person.zgoda_p = YesNo::No;
    return person;
}

std::optional<Message> landline_fault(const Kontakty& person) {
    return phone_fault(person.telefon,
                       "Telefon stacjonarny powinien mieć wraz z prefiksem co najmniej 9 znaków a ma tylko: ");
}

std::optional<Message> mobile_fault(const Kontakty& person) {
    return phone_fault(person.komorka, "Telefon komórkowy powinien mieć co najmniej 9 znaków a ma tylko: ");
}

std::optional<Message> e_mail_fault(const Kontakty& person) {
    if (is_blank(person.e_mail) || person.e_mail.contains(u'@')) return std::nullopt;
    return field_fault("Adres e-mail powinien zawierać znak '@'...");
}

Kontakty save_contact(Context& ctx, const Kontakty& loaded, Kontakty edited) {
    // Record number 0 means that `loaded` was never stored, which decides between insert and
    // change below.
    const bool is_new = loaded.recno == 0;
    // Anything but the woman's code is stored as man, so the field holds one of two values.
    if (edited.plec != Gender::Woman) edited.plec = Gender::Man;
    edited.prezes = yes_no(is_yes(edited.prezes));
    if (is_new) {
        stamp_new(ctx, edited);
    } else {
        stamp_correction(ctx, edited);
    }
    return ctx.write([&](db::Tx& tx) {
        // Tested inside the transaction, so that a row deleted since it was loaded is not written
        // to. A new person has no row to reread.
        if (!is_new && tx.fresh(loaded).deleted) throw Refusal("Ten kontakt został tymczasem usunięty z kartoteki.");
        const Kontakty saved = is_new ? tx.insert(ctx.table<Kontakty>(), edited) : tx.save(loaded, edited);
        // Made from the saved row, which has its final contents by now.
        add_search_keys(ctx, tx, saved, ctx.now());
        // A person whose owner cannot be found is still saved. When an owner has several contacts,
        // his consents are those of the person saved last.
        if (const auto owner = owner_of(ctx, saved)) {
            tx.change(*owner, [&](Odbiorcy& row) {
                row.zgoda = saved.zgoda_a;
                row.zgoda_2 = saved.zgoda_b;
                row.zgoda_3 = saved.zgoda_c;
            });
        }
        return saved;
    });
}

void delete_contact(Context& ctx, const Kontakty& person) {
    ctx.write([&](db::Tx& tx) { tx.remove(person); });
}

QString preferred_consent_variant(Context& ctx) {
    // Only "S" is offered as it stands; any other setting, "Z" included, leads to the firm's
    // variant.
    const bool standard = ctx.reread_settings(&Settings::rodo).rodo_typ == ConsentVariant::Standard;
    return standard ? ConsentVariant::Standard : ConsentVariant::Firm;
}

void print_contact_consents(Context& ctx, const Kontakty& person, const QString& variant) {
    // Without a stored owner the form still prints, with the person's code and an otherwise blank
    // party.
    Odbiorcy owner = owner_of(ctx, person).value_or(Odbiorcy());
    owner.kod = person.kod;
    if (!print_consent_form(ctx, {.variant = variant, .person = person, .owner = owner})) return;
    ctx.write([&](db::Tx& tx) {
        tx.change(person, [&](Kontakty& row) {
            // "rod" keeps the first printing and "rdr" the latest, so the first printing sets both
            // and a later one only "rdr".
            if (row.time_rod.empty()) stamp(Kontakty::definition(), row, "rod", ctx.user, ctx.now());
            stamp(Kontakty::definition(), row, "rdr", ctx.user, ctx.now());
        });
    });
}

}  // namespace vuk::registers
