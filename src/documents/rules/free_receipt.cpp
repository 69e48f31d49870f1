/*
 * Holds three typed lines, works out their gross amounts and sends the usable ones to the fiscal
 * printer, through the driver program or the print queue. `send` checks neither `can_be_sent` nor
 * the limit, so the caller asks both beforehand.
 */
#include "documents/rules/free_receipt.h"

#include "documents/rules/stored_document.h"
#include "lib/order_line.h"
#include "platform/base/text.h"

namespace vuk::documents {

FreeReceipt::FreeReceipt(Context& ctx) : description(ctx.glob_sys), ctx_(ctx) { lines.fill({.vat = ctx.glob_vat_a}); }

void FreeReceipt::set_text(FreeLine& line, const QString& text) const {
    // Amounts go back to 0 and the rate to `glob_vat_a`, so a cleared line no longer counts in
    // `total`.
    if (is_blank(text)) line = {.vat = ctx_.glob_vat_a};
    line.text = text;
}

bool FreeReceipt::is_sent(const FreeLine& line) const {
    return is_allowed_rate(ctx_, line.vat) && !is_blank(line.text) && !line.net.is_zero() && !line.quantity.is_zero();
}

Decimal FreeReceipt::gross(const FreeLine& line) const {
    return gross_of(line_value(line.quantity, line.net), line.vat);
}

Decimal FreeReceipt::total() const {
    Decimal sum;
    for (const FreeLine& line : lines) sum += gross(line);
    return sum;
}

bool FreeReceipt::can_be_sent() const {
    const bool any_sent = std::ranges::any_of(lines, [this](const FreeLine& line) { return is_sent(line); });
    return !is_blank(description) && any_sent && total() > 0;
}

void FreeReceipt::require_within_limit() const {
    // A line is sent as one piece, so its whole gross is the unit price. Exactly 999999.99 still
    // passes.
    if (std::ranges::any_of(lines, [this](const FreeLine& line) { return gross(line) > 999999.99_d; }))
        throw Refusal("Jednostkowa cena brutto nie może przekroczyć 999999.99...", "Nic z tego...", 4s);
}

FiscalResult FreeReceipt::send() const {
    FiscalReceipt receipt{.payment = payment, .note_1 = note_1.trimmed(), .note_2 = note_2.trimmed()};
    for (const FreeLine& line : lines) {
        if (!is_sent(line)) continue;
        // The quantity is multiplied in: 3 at 10.00 net goes out as 1 at 30.00.
        receipt.lines.push_back({pad_right(line.text.trimmed(), 40), 1, line_value(line.quantity, line.net), line.vat});
    }
    if (ctx_.settings.fisk.fisk_opc == FiscalMode::Driver) return fisk_hd(ctx_, receipt);
    receipt.text = description.trimmed();
    return fisk_fak(ctx_, receipt);
}

QString fiscal_printer_name(const FiskSettings& settings) {
    if (settings.fisk_opc != FiscalMode::Driver) return settings.fisk_d_name;
    // A COM number other than 0 wins over the network settings; 3 gives "POSNET COM-3".
    if (settings.fisk_com != 0) return "POSNET COM-" + str(settings.fisk_com);
    return QString(settings.fisk_tpd == "N" ? "Novitus HD" : "POSNET") + " " + settings.fisk_ip.trimmed() + " (" +
           str(settings.fisk_port) + ")";
}

}  // namespace vuk::documents
