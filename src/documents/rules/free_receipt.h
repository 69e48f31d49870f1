// A fiscal receipt of up to three typed lines that belong to no work order.
#pragma once

#include "lib/context.h"
#include "lib/fiscal.h"

namespace vuk::documents {

struct FreeLine {
    QString text;
    Decimal net, quantity;
    int vat = 0;
};

class FreeReceipt {
public:
    explicit FreeReceipt(Context& ctx);

    QString description;
    std::array<FreeLine, 3> lines;
    /// These three reach only the driver program.
    FiscalPayment payment = FiscalPayment::Cash;
    QString note_1, note_2;

    /// A line without a text starts afresh.
    void set_text(FreeLine& line, const QString& text) const;
    /// Also of a line that will not be sent, which counts in the total all the same.
    Decimal gross(const FreeLine& line) const;
    Decimal total() const;
    /// Some line is sent, and the total is above 0.
    bool can_be_sent() const;

    /// Refuses a line that is too dear for the printer.
    void require_within_limit() const;
    FiscalResult send() const;

private:
    bool is_sent(const FreeLine& line) const;

    Context& ctx_;
};

/// The make and the port of the printer that the driver program talks to; otherwise the print queue's name.
QString fiscal_printer_name(const FiskSettings& settings);

}  // namespace vuk::documents
