// What a fiscal printer is told: a receipt's lines, and the bytes of the two ways to it. lib/fiscal.h sends them.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

#include "platform/base/date.h"
#include "platform/base/decimal.h"

namespace vuk {

struct FiskSettings;

struct FiscalLine {
    QString text;
    Decimal quantity = 1;
    Decimal price;
    /// The rate in percent, or a VatCode.
    int vat = 0;
    /// What the line is rung up for, where a document has fixed that. Otherwise it is worked out from the price.
    std::optional<Decimal> gross = {};
};

enum class FiscalPrices : char {
    Net = 'N',
    NetSecondLetters = 'M',  ///< through the queue, with the VAT letters `fisk_ksm*`
    Gross = 'B',             ///< through the queue, `price` is the whole line's value
};

enum class FiscalPayment : char { Cash = '0', Card = '2', Transfer = '5', Other = '6' };

/// For a document's `platnosc`.
FiscalPayment fiscal_payment(const QString& payment_form);

struct FiscalReceipt {
    /// The document's number. It also names the lines when they are summed by rate.
    QString text;
    std::vector<FiscalLine> lines;
    FiscalPrices prices = FiscalPrices::Net;
    /// The gross amount already paid and fiscalised, and its VAT code: the standard rate unless given.
    Decimal advance;
    std::optional<int> advance_vat;

    /// Taken and not sent: the driver program's notes are always `text` and the cashier's initials.
    FiscalPayment payment = FiscalPayment::Other;
    QString note_1;
    QString note_2;
};

/// Who rings a receipt up, when, and on what.
struct FiscalTill {
    const FiskSettings& settings;
    int standard_vat = 0;
    QString first_name;
    QString surname;
    Date today;
};

// Both give nothing when there is nothing to fiscalise: no lines, a negative sum, or an advance that covers it all.
// A rate without a usable VAT letter is a Refusal.

/// The content of the driver program's request file.
std::optional<QByteArray> driver_request(const FiscalReceipt& receipt, const FiscalTill& till);
/// The frames for the print queue, one to a line.
std::optional<QByteArrayList> receipt_frames(const FiscalReceipt& receipt, const FiscalTill& till);

QByteArray daily_report_frame();
QByteArray periodic_report_frame(Date from, Date to);

/// The payload followed by its two check digits.
QString cnv_fisk(const QString& payload);
constexpr int numxor(int a, int b) { return a ^ b; }
/// Two upper-case hexadecimal digits; two blanks for a number that is no byte.
QString btoh(int byte);

}  // namespace vuk
