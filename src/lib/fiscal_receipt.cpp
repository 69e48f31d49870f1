/*
 * Turns a receipt into the bytes for the driver program or for the print queue, without sending
 * them. Both ways go through sales_of, which takes either the receipt's own lines or one sum for
 * each VAT code, values them gross and deducts the advance. The sales are then written as records
 * between @ marks for the driver, or as framed payloads with check digits for the queue. The Road
 * is passed along because the two ways read gross prices and round net ones differently. An
 * unusable VAT letter ends the work with a Refusal, so a half-built request is not returned.
 */
#include "lib/fiscal_receipt.h"

#include "lib/codes.h"
#include "lib/settings/print_groups.h"
#include "lib/texts.h"
#include "lib/vat.h"
#include "platform/base/code_page.h"
#include "platform/base/failure.h"
#include "platform/base/text.h"

namespace vuk {

namespace {

constexpr int text_width = 40;
/// The last characters of a line's text, which give way to its quantity or to the mark of an advance.
constexpr int tail_width = 8;
const QString advance_mark = "-zalicz.";

enum class Road { Driver, Queue };

/// A line as it is rung up.
struct Sale {
    FiscalLine line;
    Decimal gross;
    bool less_advance = false;
};

// 32 characters of text and a tail of 8 make up the 40 of a name. Both tails in use, the advance
// mark and a quantity of width 8, have that length, and a new one must keep to it.
QString with_tail(const QString& text, const QString& tail) { return pad_right(text, text_width - tail_width) + tail; }

// Summing lets a line with a negative price be set off against others of its rate, and gives an
// advance one larger amount to be deducted from. The limit of 99 comes from the two digits that
// line_frame has for a line's number.
bool is_summed_by_rate(const FiscalReceipt& receipt, const FiskSettings& settings, Road road) {
    constexpr int most_numbered_frames = 99;
    const auto count = std::ssize(receipt.lines);
    return settings.fisk_zbi == 1 || count > settings.fisk_il_zb || receipt.advance > 0 ||
           (road == Road::Queue && count > most_numbered_frames) ||
           std::ranges::any_of(receipt.lines, [](const FiscalLine& line) { return line.price < 0; });
}

/// Through the queue, a gross price is already the whole line's.
Decimal amount_of(const FiscalLine& line, FiscalPrices prices, Road road) {
    // With a quantity of 3 and a gross price of 50, the driver's way gives 150 and the queue's way
    // 50.
    return prices == FiscalPrices::Gross && road == Road::Queue ? line.price : line.quantity * line.price;
}

std::vector<FiscalLine> sums_by_rate(const FiscalReceipt& receipt, Road road) {
    std::map<QString, FiscalLine> sums;  // in the order of the codes as text: " 8", "-1", "23"
    for (const FiscalLine& line : receipt.lines) {
        FiscalLine& sum = sums[str(line.vat, 2)];
        sum.text = pad_right((line.vat == 0 ? "0-" : "") + receipt.text, text_width);
        // The price collects whole amounts while the quantity stays at its default of 1. So when
        // gross_value later calls amount_of on the sum, it gets the same amount back on either
        // road.
        sum.price += amount_of(line, receipt.prices, road);
        sum.vat = line.vat;
        if (line.gross) sum.gross = sum.gross.value_or(0) + *line.gross;
    }
    std::vector<FiscalLine> lines;
    for (const auto& [code, sum] : sums) lines.push_back(sum);
    return lines;
}

// The queue rounds the net before it adds the tax; the driver rounds once.
Decimal gross_value(const FiscalLine& line, FiscalPrices prices, Road road) {
    // A net amount of 1.014 at 23 percent shows the difference: the queue's way rounds it to 1.01
    // and reaches 1.24, while the driver's way rounds 1.24722 to 1.25.
    if (line.gross) return *line.gross;
    const Decimal amount = amount_of(line, prices, road);
    if (prices == FiscalPrices::Gross) return amount.round(2);
    return gross_of(road == Road::Queue ? amount.round(2) : amount, line.vat);
}

/// Empty when there is nothing to fiscalise.
std::vector<Sale> sales_of(const FiscalReceipt& receipt, const FiscalTill& till, Road road) {
    const bool summed = is_summed_by_rate(receipt, till.settings, road);
    std::vector<Sale> sales;
    Decimal total;
    for (const FiscalLine& line : summed ? sums_by_rate(receipt, road) : receipt.lines) {
        sales.push_back({line, gross_value(line, receipt.prices, road)});
        total += sales.back().gross;
    }
    // A positive advance forces summing, so this test meets every receipt that has one. An advance
    // of 100 against a total of 100 leaves nothing to ring up.
    if (summed && (total < 0 || (receipt.advance > 0 && total <= receipt.advance))) return {};

    // The sale must be greater than the advance, not equal to it, so that something is left on it.
    // A sum of 123 with an advance of 23 is rung up as 100 and marked.
    const auto paid_for = std::ranges::find_if(sales, [&](const Sale& sale) {
        return sale.line.vat == receipt.advance_vat.value_or(till.standard_vat) && sale.gross > receipt.advance;
    });
    if (!receipt.advance.is_zero() && paid_for != sales.end()) {
        paid_for->gross -= receipt.advance;
        paid_for->less_advance = true;
    }
    return sales;
}

/// "" for a code that has no setting.
QString letter_setting(const FiskSettings& settings, int vat) {
    using S = FiskSettings;
    static const std::map<int, QString S::*> letters{
        {24, &S::fisk_ks24},
        {23, &S::fisk_ks23},
        {22, &S::fisk_ks22},
        {19, &S::fisk_ks19},
        {17, &S::fisk_ks17},
        {12, &S::fisk_ks12},
        {9, &S::fisk_ks9},
        {8, &S::fisk_ks8},
        {7, &S::fisk_ks7},
        {6, &S::fisk_ks6},
        {5, &S::fisk_ks5},
        {4, &S::fisk_ks4},
        {3, &S::fisk_ks3},
        {2, &S::fisk_ks2},
        {0, &S::fisk_ks0},
        {VatCode::Exempt, &S::fisk_kszw},
        {VatCode::NotSubject, &S::fisk_ksnp},
    };
    const auto found = letters.find(vat);
    return found == letters.end() ? QString() : (settings.*found->second).trimmed();
}

// Shows the letter as it was set, or the rate's caption when the letter is empty.
[[noreturn]] void refuse_letter(const QString& letter, int vat) {
    // No receipt is printed; the message closes by itself, as every one of fiscal printing does.
    throw Refusal("Niedopuszczalny kod stawki: (" + (letter.isEmpty() ? vat_caption(vat) : letter) + ")",
                  "Nic z tego...", 4s);
}

QString initials(const FiscalTill& till) {
    return till.first_name.trimmed().left(1) + "." + till.surname.trimmed().left(1);
}

// The driver program

QString driver_rate(const FiskSettings& settings, int vat) {
    const QString letter = letter_setting(settings, vat);
    // The length is tested first because indexOf would also find an empty string, at 0, and a run
    // such as "AB".
    const qsizetype place = letter.size() == 1 ? QString("ABCDEFG").indexOf(letter) : -1;
    if (place < 0) refuse_letter(letter, vat);
    const bool posnet = settings.fisk_tpd == "P";
    // With fisk_tpd "P" the letter's place, counted from 0, goes out instead of the letter, so B
    // becomes 1.
    return posnet ? QString::number(place) : letter;
}

QString driver_text(const Sale& sale, int width) {
    QString text = sale.less_advance ? with_tail(sale.line.text, advance_mark) : sale.line.text;
    text = without_polish_letters(text.remove(u'@').remove(u'"').trimmed());
    // Only the line's gross value is sent, so a quantity other than 1 is told in the text. It goes
    // in front, and the cut to the width comes after it, so that a long text loses its end and not
    // its quantity.
    if (sale.line.quantity != 1) text.prepend("x" + sale.line.quantity.text(1) + " ");
    return text.left(width).trimmed();
}

// A "@" would begin a record of its own.
QString note_record(const QString& key, QString note) {
    note.remove(u'@');
    return is_blank(note) ? QString() : "@BEG@" + key + note + "@END";
}

// The print queue

QByteArray frame(const QString& payload) { return "\033P" + encode(cnv_fisk(payload)) + "\033\\"; }
QByteArray frame_after_dc2(const QString& payload) { return "\022" + frame(payload); }

QString printable(const QString& text) { return only_asc(without_polish_letters(text).trimmed()).trimmed(); }

QString queue_letter(const FiscalTill& till, int vat, FiscalPrices prices) {
    static const std::set<int> rates_with_own_letter{19, 12, 9, 8, 7, 6, 5, 4, 3, 2, 0};
    const FiskSettings& settings = till.settings;
    const bool second_set = prices == FiscalPrices::NetSecondLetters;
    // These rates have a single letter each, whichever of the two sets the prices ask for.
    if (rates_with_own_letter.contains(vat)) return letter_setting(settings, vat);
    if (vat == VatCode::Exempt || vat == VatCode::NotSubject) {
        return second_set ? settings.fisk_ksm0 : letter_setting(settings, vat);
    }
    // Any code that gets this far counts as the standard rate. Its letter is chosen by the till's
    // day and not by the code itself.
    const Date standard_rate_raised(2011, 1, 1);
    if (till.today < standard_rate_raised) return second_set ? settings.fisk_ksm22 : settings.fisk_ks22;
    return second_set ? settings.fisk_ksm23 : settings.fisk_ks23;
}

// The printer is always sold one piece at the line's value; the true quantity stands in the name.
QByteArray line_frame(int number, const Sale& sale, const QString& letter) {
    // Stops before the frame is made. The empty letter passed on makes the message show the rate's
    // caption.
    if (is_blank(letter)) refuse_letter({}, sale.line.vat);
    const QString name =
        with_tail(printable(sale.line.text), sale.less_advance ? advance_mark : str(sale.line.quantity, tail_width, 2));
    const QString value = sale.gross.text(2);
    return frame(strzero(number, 2) + "$l" + name + "\r" + pad_right("x1.0", 16) + "\r" + letter + "/" + value + "/" +
                 value + "/");
}

}  // namespace

FiscalPayment fiscal_payment(const QString& payment_form) {
    if (payment_form == PaymentForm::Cash) return FiscalPayment::Cash;
    if (payment_form == PaymentForm::Card) return FiscalPayment::Card;
    return payment_form == PaymentForm::Transfer ? FiscalPayment::Transfer : FiscalPayment::Other;
}

std::optional<QByteArray> driver_request(const FiscalReceipt& receipt, const FiscalTill& till) {
    const std::vector<Sale> sales = sales_of(receipt, till, Road::Driver);
    if (sales.empty()) return std::nullopt;
    QString request;
    for (const Sale& sale : sales) {
        // The value goes out in hundredths without a decimal point, so 12.30 is written as 1230.
        request += "@BEG@OPS" + driver_text(sale, till.settings.fisk_line) + "@BRT" + (sale.gross * 100).text(0) +
                   "@VAT" + driver_rate(till.settings, sale.line.vat) + "@END";
    }
    // The enumerator's value is the character to be sent, so Card is written as 2. Renumbering
    // FiscalPayment would change the request.
    request += QString("@BEG@FRM") + static_cast<char>(receipt.payment) + "@END";
    // The notes are always the receipt's text and the cashier's initials, whatever the caller typed.
    request += note_record("UW1", receipt.text) + note_record("UW2", initials(till));
    return encode(request);
}

std::optional<QByteArrayList> receipt_frames(const FiscalReceipt& receipt, const FiscalTill& till) {
    const std::vector<Sale> sales = sales_of(receipt, till, Road::Queue);
    if (sales.empty()) return std::nullopt;
    const QString cancel = "0$e";
    const QString feed_paper = "3$d";
    const QString text = printable(receipt.text);

    QByteArrayList frames{frame_after_dc2(cancel), frame("0;3$h \r" + pad_right(text, text_width) + "\r \r")};
    Decimal total;
    int number = 0;
    for (const Sale& sale : sales) {
        frames << line_frame(++number, sale, queue_letter(till, sale.line.vat, receipt.prices));
        // Adds the same values that the line frames carry, after the advance, so that the closing
        // total agrees with the lines.
        total += sale.gross;
    }
    // The padding matters when a name is missing: without a first name ".K" becomes ".K.".
    const QString cashier = printable(pad_right(initials(till), 3, u'.'));
    const QString blank_line = QString(text_width, u' ') + "\r";
    const QString confirm =
        "1;0;3$e" + cashier + "\r" + text + "\r" + blank_line + blank_line + "0/" + total.text(2) + "/";
    // A total of zero or less closes with the cancel frame instead of a confirmation.
    return frames << frame(total > 0 ? confirm : cancel) << frame_after_dc2(feed_paper);
}

QByteArray daily_report_frame() { return frame_after_dc2("0#r"); }

QByteArray periodic_report_frame(Date from, Date to) {
    const auto fields = [](Date day) { return day.padded().mid(2).replace(u'.', u';'); };
    return frame_after_dc2(fields(from) + ";" + fields(to) + "#o");
}

QString cnv_fisk(const QString& payload) {
    int check = 255;
    // The payload "0#r" gives 9E and goes out as "0#r9E". The cast keeps bytes above 127 positive
    // where char is signed; a negative check would make btoh return blanks.
    for (const char byte : encode(payload)) check = numxor(check, static_cast<quint8>(byte));
    return payload + btoh(check);
}

QString btoh(int byte) {
    if (byte < 0 || byte > 255) return "  ";
    return QString::number(byte, 16).toUpper().rightJustified(2, u'0');
}

}  // namespace vuk
