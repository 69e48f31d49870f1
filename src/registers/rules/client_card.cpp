/*
 * Works out which parts of a client's card open for the user and writes the corrected card back.
 * Saving first normalises the edited copy, then, inside the transaction, compares it with the row
 * as it stands now to limit both discounts. The remaining functions answer small questions for the
 * card: residence, priorities, vehicles and the documents folder.
 */
#include "registers/rules/client_card.h"

#include "lib/codes.h"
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
    // With a cap of 10 and 15 stored, typing 12 gives 12 and typing 20 gives 15. With 5 stored,
    // typing 20 gives 10.
    return typed <= cap ? typed : std::max<Decimal>(cap, std::min(typed, stored));
}

Odbiorcy save_client_card(Context& ctx, const Odbiorcy& loaded, Odbiorcy edited) {
    // The derived fields are set before the save, so that a change in them is written along with
    // the typed ones.
    edited.nip_0 = tax_key(edited.nip);
    edited.forma = known_payment_form(edited.forma);
    edited.status = residence_of(edited);
    edited.kraj = edited.kraj.trimmed();
    edited.kod_lit = edited.kod_lit.trimmed();
    stamp_changed(ctx, edited);
    return ctx.write([&](db::Tx& tx) {
        // Read again inside the transaction: the limits must start from the discount held now, not
        // from the one the card was opened with.
        const Odbiorcy stored = tx.fresh(loaded);
        if (stored.deleted) throw Refusal("Ten klient został tymczasem usunięty z kartoteki.");
        const auto cap = [&](Decimal Odbiorcy::*discount, int limit) {
            // An untouched discount is skipped. Had another user lowered it from 15 to 5
            // meanwhile, a cap of 10 would turn the 15 into 10 and write that over his 5.
            if (edited.*discount == loaded.*discount) return;
            edited.*discount = capped_discount(edited.*discount, stored.*discount, limit);
        };
        cap(&Odbiorcy::rabat, ctx.user.has_rabat_t);
        cap(&Odbiorcy::rabat_2, ctx.user.has_rabat_u);
        return tx.save(loaded, edited);
    });
}

QString next_residence(const QString& residence) {
    // Runs domestic, union, foreign and back to domestic, which is also where an unknown value
    // leads.
    if (residence == Residence::Domestic) return Residence::Union;
    return residence == Residence::Union ? Residence::Foreign : Residence::Domestic;
}

QString priority_letters(const Odbiorcy& client, QChar beyond) {
    const QString letters = "-ABCD";
    QString text;
    for (const int priority : {client.prior_1, client.prior_2, client.prior_3}) {
        // The priority is an index into `letters`: priorities 1, 0 and 7 give "A", "-" and
        // `beyond`.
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
