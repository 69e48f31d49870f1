// VAT: the tax on one amount, and the totals of an order or a document, which are rounded once per rate.
//
// A VAT code is the rate in percent, or one of the two negative codes of `VatCode`.
#pragma once

#include <QString>
#include <functional>
#include <map>
#include <vector>

#include "lib/codes.h"
#include "platform/base/decimal.h"
#include "schema/vuk/faktury.h"

namespace vuk {

/// "23", "0", "zw" or "np".
QString vat_text(int code);
/// As `vat_text`, with "%" after a rate: "23%", "zw".
QString vat_caption(int code);

/// These three round to the grosz. The negative codes carry no tax.
Decimal vat_on(Decimal net, int code);
Decimal gross_of(Decimal net, int code);
Decimal net_of(Decimal gross, int code);

/// The two columns of every totals panel and of a document's header.
enum class VatSide { Labour, Parts };

/// What stands at one rate.
struct VatRow {
    int code = 0;
    Decimal labour;
    Decimal parts;
    Decimal vat;

    Decimal net() const { return labour + parts; }
    Decimal gross() const { return net() + vat; }
    bool operator==(const VatRow&) const = default;
};

/// Net amounts by rate and side. A rate's VAT is its whole net times the rate, rounded once; so it can differ by a few
/// grosze from the sum of the lines' own VAT. Every rate is taxed as itself, whether or not the header has fields for
/// it.
class VatTotals {
public:
    /// Adds a line's net, already rounded to the grosz, and works out the rate's VAT afresh.
    void add(int code, VatSide side, Decimal net);
    /// Adds the nets of `other`, as when an order's labour and parts are joined. VAT is rounded on the joined nets.
    VatTotals& operator+=(const VatTotals& other);
    friend VatTotals operator+(VatTotals a, const VatTotals& b) { return a += b; }

    /// Replaces one net and works out the rate's VAT afresh.
    void set_net(int code, VatSide side, Decimal net);
    /// A VAT amount that was stored or typed. It stands until a net of its rate changes.
    void set_vat(int code, Decimal vat);

    /// Whether anything was put at this rate, even a line worth 0. A panel shows a rare rate's row only then.
    bool has(int code) const { return rows_.contains(code); }
    /// All zeros for a rate that is not there.
    VatRow row(int code) const;
    /// The rates that are there, from the highest down to 0, "zw" and "np"; and those of `always`, with zeros.
    std::vector<VatRow> rows(const std::vector<int>& always = {}) const;
    /// The summary at the foot of a print: `rows`, filled up to five with empty rows for the standard rate, the reduced
    /// rate, 0, "zw" and "np", as many of them as it takes.
    std::vector<VatRow> footer(int standard_rate, int reduced_rate) const;

    Decimal labour() const { return sum(&VatRow::labour); }
    Decimal parts() const { return sum(&VatRow::parts); }
    Decimal net() const { return labour() + parts(); }
    Decimal vat() const { return sum(&VatRow::vat); }
    Decimal gross() const { return net() + vat(); }

    bool operator==(const VatTotals&) const = default;

    /// Two "of which" amounts, already counted in the rates: outside services, and auxiliary materials.
    Decimal outside_services;
    Decimal materials;

private:
    VatRow& at(int code);
    Decimal sum(Decimal VatRow::*amount) const;

    std::map<int, VatRow, std::greater<>> rows_;
};

/// Whether a document's header has fields for this rate: 24, 23, 22, 19, 9, 8, 7, 0, "zw" and "np".
bool header_has_rate(int code);

/// Writes every per-rate field, `wart_r_obc`, `wart_m_pom`, `vat` and `wartosc`. A rate without fields (5 %) counts in
/// the last two only.
void put_totals(Faktury& header, const VatTotals& totals);

/// The header's per-rate fields with their VAT as stored. The rates without fields are taken from `of_lines`, the
/// totals of the document's lines, unless the fields alone already make up `wartosc`: older documents hold such lines
/// under the standard rate. `stored_totals` in lib/document_lines.h reads the lines for you.
VatTotals header_totals(const Faktury& header, const VatTotals& of_lines);

}  // namespace vuk
