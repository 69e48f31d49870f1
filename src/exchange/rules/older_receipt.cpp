/*
 * Prints a fiscal receipt by building the whole exchange with the printer as one run of bytes and
 * sending it in one go. The job cancels what may be open, starts a receipt with the heading, adds
 * a numbered frame for each line, and closes with the sum or cancels. Each command travels in its
 * own frame, and free text is first stripped of characters that could break one. The settings
 * decide whether the job goes to a print queue or to a port.
 */
#include "exchange/rules/older_receipt.h"

#include <map>

#include "lib/codes.h"
#include "lib/texts.h"
#include "lib/vat.h"
#include "platform/base/code_page.h"
#include "platform/base/text.h"
#include "platform/os/ports.h"
#include "platform/os/printers.h"

namespace vuk::exchange {

namespace {

constexpr int text_width = 40;
constexpr int quantity_width = 8;
const QByteArray dc2 = "\022";
// Used twice: to clear an unfinished receipt before a new one, and to drop a receipt whose sum is
// not above 0.
const QString cancel = "0$e";

// A frame opens with ESC P and closes with ESC and a backslash; only the body is converted for the
// printer.
QByteArray frame(const QString& body) { return "\033P" + encode(cnv_fisk(body)) + "\033\\\r\n"; }

/// A control character would end the field, or the frame.
QString printable(const QString& text) {
    return without_polish_letters(text).removeIf([](QChar c) { return c < u' '; });
}

// A rate without an entry here gets the letter "A".
QString vat_letter(const StdSettings& s, int vat) {
    const std::map<int, QString> letters{{17, s.std_ks17},
                                         {12, s.std_ks12},
                                         {7, s.std_ks7},
                                         {4, s.std_ks4},
                                         {3, s.std_ks3},
                                         {2, s.std_ks2},
                                         {0, s.std_ks0},
                                         {VatCode::Exempt, s.std_kszw},
                                         {VatCode::NotSubject, s.std_ksnp}};
    return letters.contains(vat) ? letters.at(vat) : "A";
}

// The quantity is printed in the name, because the line itself is sent as one piece. The name
// takes 32 characters and the quantity 8, which fills the 40 of the receipt's width.
QString name_of(const FiscalLine& line) {
    const QString prefix = line.vat == 0                     ? "0-"
                           : line.vat == VatCode::Exempt     ? "ZW-"
                           : line.vat == VatCode::NotSubject ? "NP-"
                                                             : "";
    return pad_right(prefix + printable(line.text), text_width - quantity_width) +
           str(line.quantity, quantity_width, 2);
}

// The value is rounded before VAT is added: 3 at 3.333 make 9.999, so VAT is reckoned on 10.00.
Decimal gross_value(const FiscalLine& line, FiscalPrices prices) {
    const Decimal value = (line.quantity * line.price).round(2);
    return prices == FiscalPrices::Gross ? value : gross_of(value, line.vat);
}

}  // namespace

bool fak_fisk(const Context& ctx, FiscalPrices prices, const QString& heading, const std::vector<FiscalLine>& lines) {
    const StdSettings& settings = ctx.settings.std_;
    // With the printer switched off nothing is sent, and the caller is told that all went well.
    if (settings.std_fisk == 0) return true;
    const QString title = pad_right(printable(heading), text_width);
    QByteArray job = dc2 + frame(cancel) + frame("0;3$h \r" + title + "\r \r");
    Decimal sum;
    int number = 0;
    for (const FiscalLine& line : lines) {
        const Decimal value = gross_value(line, prices);
        // Price and value are the same figure, as the quantity sent is 1.00: two pieces at 5.00
        // gross go out as 10.00 and 10.00.
        job += frame(strzero(++number, 2) + "$l" + name_of(line) + "\r" + pad_right("x1.00", 16) + "\r" +
                     vat_letter(settings, line.vat) + "/" + value.text(2) + "/" + value.text(2) + "/");
        sum += value;
    }
    // Initials cut to three characters, "A.B" for A and B; the extra dots fill the place of a
    // missing initial.
    const QString cashier = printable(ctx.user.has_imie.left(1) + "." + ctx.user.has_nazwisko.left(1) + "...").left(3);
    const QString blank_line = QString(text_width, u' ') + "\r";
    job +=
        frame(sum > 0 ? "1;0;3$e" + cashier + "\r" + title + "\r" + blank_line + blank_line + "0/" + sum.text(2) + "/"
                      : cancel);
    job += dc2 + frame("3$d");
    // "W" sends the raw bytes to the named printer; any other value is itself the name of the
    // port.
    if (settings.std_tp_fisk == "W") return ctx.printers().send_raw(settings.std_dr_fisk.trimmed(), job);
    return os::write_to_port(settings.std_tp_fisk.trimmed(), job);
}

}  // namespace vuk::exchange
