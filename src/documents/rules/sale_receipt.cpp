/*
 * Decides whether a sale needs a fiscal receipt, builds it from the billed lines and sends it.
 * Each line gets its own rounded gross, which is then adjusted for each VAT rate to match the
 * document's totals. The document is marked only after the printer has reported success.
 */
#include "documents/rules/sale_receipt.h"

#include "documents/rules/document_writer.h"
#include "lib/parties.h"
#include "platform/base/text.h"

namespace vuk::documents {

namespace {

constexpr int line_text_width = 40;

// The gross is taken from the line's value before a negative quantity is turned round, so it holds
// for both forms. A quantity of -2 at 50.00 becomes 1 at -100.00.
FiscalLine receipt_line(const OrderLine& line) {
    const QString text = line.kod.trimmed() + " " + line.opis_1.trimmed();
    const Decimal value = line_value(sold_quantity(line), line.cenar);
    FiscalLine rung{pad_right(text, line_text_width, u'.'), sold_quantity(line), line.cenar, line.vat};
    rung.gross = gross_of(value, line.vat);
    // A printer sells no negative quantity. As a negative price it is netted off, as any discount line is.
    if (rung.quantity < 0) {
        rung.quantity = 1;
        rung.price = value;
    }
    return rung;
}

/// The document rounds its VAT once for each rate, the receipt on each line. The dearest line takes the odd grosze.
void agree_with(const VatRow& rate, std::vector<FiscalLine>& lines) {
    // Three lines of 10.03 net at 23% come to 12.34 each, 37.02 together, while the document has
    // 30.09 + 6.92 = 37.01. The dearest line drops to 12.33. Among equals the first one is taken,
    // and a rate without lines is passed over. Every line must have its gross set by now.
    FiscalLine* dearest = nullptr;
    Decimal rung_up;
    for (FiscalLine& line : lines) {
        if (line.vat != rate.code) continue;
        rung_up += *line.gross;
        if (!dearest || *line.gross > *dearest->gross) dearest = &line;
    }
    if (dearest) *dearest->gross += rate.gross() - rung_up;
}

}  // namespace

QString fiscal_printer_caption(const FiskSettings& settings) {
    if (!has_fiscal_printer(settings)) return "drukarka fiskalna - brak";
    if (settings.fisk_opc == FiscalMode::Queue) return "dr.fisk: " + settings.fisk_d_name.trimmed() + "   ";
    // A COM port other than 0 takes precedence over the network address.
    const QString port = settings.fisk_com != 0 ? "COM-" + str(settings.fisk_com)
                                                : settings.fisk_ip.trimmed() + " (" + str(settings.fisk_port) + ")";
    return QString("dr.fisk: ") + (settings.fisk_tpd == "N" ? "NOVITUS HD" : "POSNET HD") + " " + port;
}

bool is_receipt_due(const Context& ctx, const QString& kind, int buyer) {
    const FiskSettings& settings = ctx.settings.fisk;
    const bool invoice = kind == DocumentKind::Invoice;
    if (!has_fiscal_printer(settings) || (!invoice && kind != DocumentKind::Receipt)) return false;
    if (is_yes(settings.fisk_all)) return true;

    // An unknown buyer counts as one without a tax number.
    const bool has_tax_number = !is_blank(find_client(ctx, buyer).value_or(Odbiorcy()).nip);
    const bool firms_only = settings.fisk_all == "S";
    if (firms_only) return invoice && has_tax_number;
    // In the remaining mode a receipt document is always due. An invoice is due only for a buyer
    // without a tax number, and not while `VIP.TXT` lies in the data folder.
    return !invoice || (!has_tax_number && !(ctx.data_folder / "VIP.TXT").exists());
}

void require_deductible(const OrderLines& lines, const AdvanceSums& advances) {
    // Hidden package members are not compared. With an advance at 23, visible lines at 23 and 8
    // lead to a refusal.
    const auto differs = [&](const OrderLine& line) { return !line.is_hidden() && line.vat != advances.rate; };
    if (advances.total.is_zero() || std::ranges::none_of(lines, differs)) return;
    throw Refusal(
        "Nie mogę sfiskalizować faktury, z różnymi stawkami VAT razem z zaliczką - zwróć zaliczkę a potem rejestruj "
        "fakturę...",
        "Nic z tego, problem z zaliczkami...", 4s);
}

FiscalReceipt sale_receipt(const SaleResult& sale) {
    const Faktury& document = sale.document;
    FiscalReceipt receipt;
    receipt.text = "F" + document.rodzaj + " " + document_number(document) + " VUK";
    receipt.payment = fiscal_payment(document.platnosc);
    receipt.advance = document.zal_kwt;
    if (!receipt.advance.is_zero()) receipt.advance_vat = document.zal_proc;
    for (const OrderLine& line : sale.lines)
        if (is_billed(line)) receipt.lines.push_back(receipt_line(line));
    // `sale_totals` picks its lines with `is_billed` too, so both sides of this adjustment cover
    // the same lines.
    for (const VatRow& rate : sale.totals.rows()) agree_with(rate, receipt.lines);
    return receipt;
}

FiscalResult fiscalise_sale(Context& ctx, SaleResult& sale) {
    if (!is_receipt_due(ctx, sale.document.rodzaj, sale.document.nabywca)) return {};
    const FiscalResult result = fiscalise(ctx, sale_receipt(sale));
    // The mark gets a write of its own, after the registration's transaction. When printing fails
    // the document stays registered and unmarked.
    if (result) {
        sale.document =
            ctx.write([&](db::Tx& tx) { return tx.change(sale.document, [](Faktury& row) { row.stat_fisk = "F"; }); });
    }
    return result;
}

}  // namespace vuk::documents
