/*
 * Prepares what the archive of documents displays: which documents are listed, the short texts of
 * a row, and the details of the selected one. archived_documents() gives the base query, and the
 * two search functions at the end work on whatever query they are handed, so its filter holds for
 * their results too. ArchiveDetail gathers its texts from several tables, with a substitute text
 * or an empty value where a row is not found. Nothing here writes to the database.
 */
#include "documents/rules/archive/archive_list.h"

#include "documents/rules/archive/settlement.h"
#include "lib/document_lines.h"
#include "lib/parties.h"
#include "lib/vehicle_cards.h"
#include "platform/base/text.h"
#include "schema/vuk/deks.h"
#include "schema/vuk/kody.h"

namespace vuk::documents {

namespace {

QString kind_caption(const QString& kind) {
    if (kind == DocumentKind::Invoice) return "Faktura VAT";
    if (kind == DocumentKind::Receipt) return "Paragon imienny";
    if (kind == DocumentKind::Warranty) return "Potwierdzenie gwarancyjne";
    return kind == DocumentKind::InternalPaid || kind == DocumentKind::InternalFree ? "Potwierdzenie wewnętrzne" : "";
}

QString vehicle_text(const Context& ctx, const Faktury& document) {
    // Position 0 means no vehicle; then, as with a card that is not found, only num_zam is shown.
    const auto card = document.pozycja != 0 ? find_vehicle(ctx, document.pozycja) : std::nullopt;
    if (!card) return document.num_zam;
    // nr_komis is preferred, filled with zeros to ten places; num_opg stands in when it is 0.
    const QString reference = card->nr_komis != 0 ? strzero(card->nr_komis, 10) : card->num_opg;
    return join_filled({vehicle_name(*card), card->wersja, card->nr_rej_pl + "   " + reference, document.num_zam},
                       "\n");
}

}  // namespace

bool is_sale_to_client(const Faktury& document) {
    return document.rodzaj == DocumentKind::Invoice || document.rodzaj == DocumentKind::Receipt;
}

db::Query<Faktury> archived_documents(const Context& ctx) {
    const auto all = ctx.table<Faktury>();
    if (!ctx.flags().hide_internal_orders()) return all;
    return all.where(db::col(&Faktury::rodzaj) != DocumentKind::InternalFree);
}

QString checking_state(const Faktury& document) {
    // time_dek outranks time_chk, so a document with both times shows "ok".
    return !document.time_dek.empty() ? "ok" : !document.time_chk.empty() ? "+" : "";
}

QString short_number(const Faktury& document) {
    // Number 123 of year 7 with the mark "AB" reads "123/07/AB".
    return str(document.faktura) + "/" + strzero(document.rok, 2) + "/" + document.opis.trimmed();
}

QString archive_remark(const Faktury& document) {
    QString remark = document.num_dcap;
    // A text in num_dcap takes precedence; the settlement state fills in only when that is blank
    // and the document is settled later. The survey mark and zal_opis are appended in either case.
    if (is_blank(remark) && is_settled_later(document)) {
        if (settlement_of(document) == Settlement::Open) remark = "nierozliczone";
        if (settlement_of(document) == Settlement::Listed) remark = "pobrane na listę";
    }
    return (remark + (is_yes(document.f1) ? "  ankieta" : "") + " " + document.zal_opis).trimmed();
}

QString overdue_text(const Faktury& document, Date today) {
    // Empty once the payments cover the value exactly: 1000 against 600 paid and 400 in doplata.
    if (!is_sale_to_client(document) || document.wartosc == document.zaplacono + document.doplata) return {};
    return "po term. " + str(today - document.termin) + " dni";
}

QString payment_name(const QString& form) {
    if (form == PaymentForm::Transfer) return "przelew";
    if (form == PaymentForm::Card) return "karta";
    if (form == PaymentForm::OnDelivery) return "pobranie";
    // An unknown form is also shown as cash.
    return form == PaymentForm::Offset ? "kompensata" : "gotówka";
}

QString next_payment_form(const QString& form) {
    using namespace PaymentForm;
    const QStringList ring{Cash, Transfer, Card, OnDelivery, Offset};
    // The default closes the ring: after Offset, index 5 lies outside and gives Cash. An unknown
    // form has index -1, so it leads to index 0, which is Cash too.
    return ring.value(ring.indexOf(form) + 1, Cash);
}

ArchiveDetail::ArchiveDetail(const Context& ctx, const Faktury& document)
    : kind(kind_caption(document.rodzaj)), vehicle(vehicle_text(ctx, document)) {
    if (document.status == DocumentStatus::Correction) status = "KOREKTA";
    if (document.status == DocumentStatus::Cancellation) status = "STORNO";
    if (is_yes(document.tw)) loyalty = "pr.loj-" + str(document.tw_ile);
    // A service contract replaces the loyalty text set just before.
    if (document.um_ser == service_contract_mark) loyalty = "umowa serw.";

    const VatTotals totals = stored_totals(ctx.table<Obroty>(), document);
    labour = totals.labour();
    parts = totals.parts();
    vat = totals.vat();

    const auto client = document.nabywca != 0 ? find_client(ctx, document.nabywca) : std::nullopt;
    buyer = client ? client_block(*client) : "???";
    const auto deks = ctx.table<Deks>().match(Deks::by::deks, {document.kod_sp}).first();
    // Code 0 counts as no category, even if the table has a row for it.
    category = deks && document.kod_sp != 0 ? deks->opis : "???";
    const auto user = ctx.table<Kody>().match(Kody::by::kody, {document.sprzedawca}).first();
    author = user ? join_filled({user->imie, user->nazwisko}) : "użytkownik nieznany";

    // Without an order the recommendations, the adviser and the category type keep their initial
    // values.
    if (document.zlecenie == 0) return;
    // An order that is not found is treated as an empty one, so the fields below are still filled,
    // from its defaults.
    const Zlecenia order = find_order(ctx, document.zlecenie).value_or(Zlecenia());
    recommendations = order.info;
    adviser = "[" + str(order.mechanik) + "] " + surname_first(find_employee(ctx, order.mechanik).value_or(Prac()));
    if (is_paid_or_quick(order.typ_zlec) || is_warranty(order.typ_zlec) || order.typ_zlec == OrderType::Internal)
        category_type = order.typ_zlec;
}

// Takes the first row that `from` yields for this key in the order of `tag`; nothing when there is
// none.
std::optional<Faktury> nearest_document(const db::Query<Faktury>& listed, db::Tag tag, const Value& key) {
    return listed.from(tag, {key}).first();
}

std::optional<Faktury> first_document_of(const db::Query<Faktury>& listed, int buyer) {
    return listed.match(Faktury::by::faktury2, {buyer}).first();
}

}  // namespace vuk::documents
