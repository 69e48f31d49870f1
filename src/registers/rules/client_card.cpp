#include "registers/rules/client_card.h"

#include "lib/codes.h"
#include "lib/parties.h"
#include "lib/stamps.h"
#include "platform/base/text.h"
#include "registers/rules/party_register.h"

namespace vuk::registers {

namespace {

/// A client's `forma` may also be "W": the closing of his orders then proposes an internal document.
QString known_payment_form(const QString& typed) {
    const QStringList known{PaymentForm::Cash, PaymentForm::Transfer,   PaymentForm::Offset,
                            PaymentForm::Card, PaymentForm::OnDelivery, DocumentKind::InternalPaid};
    return known.contains(typed) ? typed : PaymentForm::Cash;
}

/// The card's fields under their captions.
const std::vector<std::pair<QString Odbiorcy::*, QString>>& card_captions() {
    static const std::vector<std::pair<QString Odbiorcy::*, QString>> captions{
        {&Odbiorcy::nazwa, "Skrót"},
        {&Odbiorcy::nazwa_1, "Nazwisko / Nazwa-1"},
        {&Odbiorcy::nazwa_2, "Imię / Nazwa - 2"},
        {&Odbiorcy::nazwa_3, "Kod poczt./ Miasto"},
        {&Odbiorcy::nazwa_4, "Adres"},
        {&Odbiorcy::nip, "NIP"},
        {&Odbiorcy::tel_2, "Telefon"},
        {&Odbiorcy::e_mail, "E-mail"},
        {&Odbiorcy::forma, "Forma płatn."},
        {&Odbiorcy::no_r_hox, "Nie druk.rab. towary"},
        {&Odbiorcy::no_r_vuk, "Nie druk.rab. usługi"},
        {&Odbiorcy::kraj, "Kraj"},
        {&Odbiorcy::kod_lit, "kd."},
        {&Odbiorcy::kod_bis, "Kod karty klienta"},
        {&Odbiorcy::status, "Status"},
        {&Odbiorcy::status_vat, "Status VAT"},
        {&Odbiorcy::info, "Uwagi"}};
    return captions;
}

/// What the user changed that another workstation has changed otherwise since the card was filled.
QStringList changed_meanwhile(const Odbiorcy& loaded, const Odbiorcy& stored, const Odbiorcy& edited) {
    QStringList fields;
    const auto check = [&](const auto& before, const auto& now, const auto& typed, const QString& caption,
                           const QString& shown) {
        if (typed != before && now != before && now != typed) fields << caption + ": " + shown;
    };
    for (const auto& [member, caption] : card_captions()) {
        check(loaded.*member, stored.*member, edited.*member, caption, (stored.*member).trimmed());
    }
    check(loaded.rabat, stored.rabat, edited.rabat, "Rabat Towary", stored.rabat.text(2));
    check(loaded.rabat_2, stored.rabat_2, edited.rabat_2, "Usługi", stored.rabat_2.text(2));
    check(loaded.termin, stored.termin, edited.termin, "Termin płatn.", str(stored.termin));
    Odbiorcy marked;
    marked.vip = stored.vip;
    check(loaded.vip, stored.vip, edited.vip, "Oznaczenie", client_mark(marked));
    return fields;
}

}  // namespace

CardAccess card_access(const Context& ctx) {
    if (!ctx.user.has(Right::Sales)) {
        throw Refusal("Aby móc korygować dane klientów trzeba mieć uprawnienia 'S'-sprzedawca...", "Nic z tego...", 4s);
    }
    const auto open_at = [&](const QString& codes) {
        return ctx.user.has(Right::Administrator) || codes.contains(ctx.flags().client_name_editing());
    };
    return {.name_line_1 = open_at("3"),
            .name_line_2_and_tax_number = open_at("013"),
            .address = open_at("0134"),
            .terms = ctx.user.has(Right::Dispatcher)};
}

Decimal capped_discount(Decimal typed, Decimal stored, int cap) {
    return typed <= cap ? typed : std::max<Decimal>(cap, std::min(typed, stored));
}

Odbiorcy save_client_card(Context& ctx, Odbiorcy& loaded, Odbiorcy& card) {
    Odbiorcy edited = card;
    edited.nip_0 = tax_key(edited.nip);
    edited.forma = known_payment_form(edited.forma);
    edited.status = residence_of(edited);
    edited.kraj = edited.kraj.trimmed();
    edited.kod_lit = edited.kod_lit.trimmed();
    return ctx.write([&](db::Tx& tx) {
        const Odbiorcy stored = tx.fresh(loaded);
        if (stored.deleted) throw Refusal("Ten klient został tymczasem usunięty z kartoteki.");
        if (const QStringList fields = changed_meanwhile(loaded, stored, edited); !fields.isEmpty()) {
            for (const db::FieldDef& field : Odbiorcy::definition().fields) {
                if (field.fit(field.get(card)) == field.fit(field.get(loaded))) field.set(card, field.get(stored));
            }
            loaded = stored;
            throw Refusal("Te dane klienta zmieniono w międzyczasie na innym stanowisku:\n" + fields.join("\n") +
                              "\n\nKarta nie została zapisana. Sprawdź ją i naciśnij \"Zapisz\" jeszcze raz, "
                              "aby zapisać to, co wpisałeś.",
                          "Nic z tego...");
        }
        stamp_changed(ctx, edited);
        const auto cap = [&](Decimal Odbiorcy::*discount, int limit) {
            if (edited.*discount == loaded.*discount) return;
            edited.*discount = capped_discount(edited.*discount, stored.*discount, limit);
        };
        cap(&Odbiorcy::rabat, ctx.user.has_rabat_t);
        cap(&Odbiorcy::rabat_2, ctx.user.has_rabat_u);
        return tx.save(loaded, edited);
    });
}

QString next_residence(const QString& residence) {
    if (residence == Residence::Domestic) return Residence::Union;
    return residence == Residence::Union ? Residence::Foreign : Residence::Domestic;
}

QString priority_letters(const Odbiorcy& client, QChar beyond) {
    const QString letters = "-ABCD";
    QString text;
    for (const int priority : {client.prior_1, client.prior_2, client.prior_3}) {
        text += priority >= 0 && priority < letters.size() ? letters[priority] : beyond;
    }
    return text;
}

std::vector<Main> vehicles_of_client(const Context& ctx, int client) {
    if (client == ClientCode::None) return {};
    return ctx.table<Main>().match(Main::by::main6, {client}).all();
}

bool register_keeps_advances(const Context& ctx) {
    const QString& type = ctx.settings.kart_cen.cent_typ;
    return type == "HOX" || type == "XOL";
}

QString client_documents_folder(const Context& ctx) {
    const QString& own = ctx.settings.std_.std_pth_dok;
    return is_blank(own) ? ctx.settings.kart_cen.cent_pth : own;
}

}  // namespace vuk::registers
