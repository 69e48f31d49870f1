/*
 * Turns a document, its order and the registers' records into the ready texts that the document
 * view shows. The constructor works them all out at once, so they stay as they were when the
 * document or the order changes later, and new ones need a new object. Small helpers choose the
 * wording from codes, while names come from lookups that may find nothing. The mechanics' totals
 * and names are worked out separately from the order lines.
 */
#include "documents/rules/view/view_texts.h"

#include "documents/rules/stored_document.h"
#include "lib/parties.h"
#include "lib/vehicle_cards.h"
#include "platform/base/text.h"

namespace vuk::documents {

namespace {

constexpr size_t most_mechanics = 10;

QString kind_text(const Faktury& document) {
    const QString& kind = document.rodzaj;
    // Only an invoice is told apart as collective; the other kinds ignore the status.
    if (kind == DocumentKind::Invoice) return is_collective(document.status) ? "Faktura VAT - zbiorcza" : "Faktura VAT";
    if (kind == DocumentKind::Receipt) return "Paragon imienny";
    if (kind == DocumentKind::InternalPaid) return "Potwierdzenie wewnętrzne - płatne";
    if (kind == DocumentKind::Warranty) return "Potwierdzenie gwarancyjne";
    return kind == DocumentKind::InternalFree ? "Potwierdzenie wewnętrzne - bezpłatne" : "???";
}

QString payment_text(const QString& form) {
    if (form == PaymentForm::Transfer) return "przelew";
    if (form == PaymentForm::Card || form == PaymentForm::OnDelivery) return "karta płatnicza";
    // Cash is the fallback: a blank or unlisted form of payment reads "gotówka" too.
    return form == PaymentForm::Offset ? "kompensata" : "gotówka";
}

QString payer_text(const Context& ctx, int code) {
    // No separate payer gives "jak wyżej", while a code that finds no client gives an empty text.
    if (code == ClientCode::None) return "jak wyżej";
    const auto payer = find_client(ctx, code);
    return payer ? client_block(*payer, " ") : QString();
}

QString advisers_text(const Context& ctx, const Zlecenia& order) {
    // A record number of 0 marks a blank order, as in the title below.
    if (order.recno == 0) return "Otwierał";
    QString text = "Zlecenie: ";
    if (order.mechanik != 0) text += "Otworzył: " + employee_name(ctx, order.mechanik) + ",  ";
    if (order.doradca_2 != 0) text += "Zamknął: " + employee_name(ctx, order.doradca_2);
    return text;
}

}  // namespace

ViewTexts::ViewTexts(const Context& ctx, const Faktury& document, const Zlecenia& order)
    : title(order.recno == 0
                ? "Zawartość dokumentu"
                : "Zlecenie nr.[" + str(order.zlecenie) + "]  z dnia: " + order.data.text() + "  " + order.typ_zlec),
      kind(kind_text(document)),
      payment(payment_text(document.platnosc)),
      net_payer(payer_text(ctx, document.platnik)),
      vat_payer(payer_text(ctx, document.platnik_2)),
      advisers(advisers_text(ctx, order)),
      account(bank_account(ctx, document)) {
    // Without a matching client or vehicle card these texts stay empty.
    if (const auto client = find_client(ctx, document.nabywca)) buyer = client_block(*client);
    if (const auto card = find_vehicle(ctx, document.pozycja)) {
        registration = card->nr_rej_pl;
        vehicle = vehicle_description(*card);
    }
}

std::vector<MechanicTotal> mechanic_totals(const OrderLines& lines) {
    std::vector<MechanicTotal> totals;
    for (const OrderLine& line : lines)
        if (!line.is_part() && line.typ_oper != LineKind::Material) add_mechanic_shares(totals, line);
    // The size is tested first because resize() would pad a shorter list with empty entries up to
    // ten.
    if (totals.size() > most_mechanics) totals.resize(most_mechanics);
    return totals;
}

QString mechanic_name(const Context& ctx, int code) {
    const auto employee = code != 0 ? find_employee(ctx, code) : std::nullopt;
    return employee ? surname_first(*employee) : QString();
}

}  // namespace vuk::documents
