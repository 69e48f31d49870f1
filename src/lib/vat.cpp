/*
 * Works out tax by rate and carries totals between an invoice's lines and its header columns.
 * `VatTotals` holds one row per rate code; `set_net` computes the row's tax afresh, while
 * `set_vat` puts in a given one. `header_fields` ties codes to columns, so `put_totals` and
 * `header_totals` go through the same list in both directions.
 */
#include "lib/vat.h"

#include <algorithm>

namespace vuk {

namespace {

constexpr std::size_t least_footer_rows = 5;

struct RateFields {
    int code;
    Decimal Faktury::*labour;
    Decimal Faktury::*parts;
    Decimal Faktury::*vat;  ///< null where the rate carries no tax
};

// A rate that gets its own header columns needs a row here; `header_has_rate` answers from this
// table too.
constexpr RateFields header_fields[] = {
    {24, &Faktury::wart_r_24, &Faktury::wart_m_24, &Faktury::vat_24},
    {23, &Faktury::wart_r_23, &Faktury::wart_m_23, &Faktury::vat_23},
    {22, &Faktury::wart_r_22, &Faktury::wart_m_22, &Faktury::vat_22},
    {19, &Faktury::wart_r_19, &Faktury::wart_m_19, &Faktury::vat_19},
    {9, &Faktury::wart_r_9, &Faktury::wart_m_9, &Faktury::vat_9},
    {8, &Faktury::wart_r_8, &Faktury::wart_m_8, &Faktury::vat_8},
    {7, &Faktury::wart_r_7, &Faktury::wart_m_7, &Faktury::vat_7},
    {0, &Faktury::wart_r_0, &Faktury::wart_m_0, nullptr},
    {VatCode::Exempt, &Faktury::wart_r_zw, &Faktury::wart_m_zw, nullptr},
    {VatCode::NotSubject, &Faktury::wart_r_np, &Faktury::wart_m_np, nullptr},
};

// The codes for exempt and not subject are negative and count as 0%, which also keeps the divisor
// in `net_of` at 100 or more.
int percent_of(int code) { return std::max(code, 0); }

// The tax must come last, because each `set_net` computes it again and would overwrite the stored
// amount.
void put_row(VatTotals& totals, const VatRow& row) {
    totals.set_net(row.code, VatSide::Labour, row.labour);
    totals.set_net(row.code, VatSide::Parts, row.parts);
    totals.set_vat(row.code, row.vat);
}

}  // namespace

QString vat_text(int code) {
    if (code >= 0) return QString::number(code);
    return code == VatCode::Exempt ? "zw" : "np";
}

QString vat_caption(int code) { return code >= 0 ? vat_text(code) + "%" : vat_text(code); }

Decimal vat_on(Decimal net, int code) { return (net * percent_of(code) / 100).round(2); }

Decimal gross_of(Decimal net, int code) { return (net * (100 + percent_of(code)) / 100).round(2); }

// At 23%, a gross of 12.29 gives 1229 / 123 = 9.9918..., rounded to 9.99; `gross_of` leads from
// 9.99 back to 12.29.
Decimal net_of(Decimal gross, int code) { return (gross * 100 / (100 + percent_of(code))).round(2); }

// The tax is taken on the row's new sum, not added up from rounded parts. Twice 1.02 at 23% gives
// 0.47 on 2.04, where two separate taxes of 0.23 would make 0.46.
void VatTotals::add(int code, VatSide side, Decimal net) {
    const VatRow before = row(code);
    set_net(code, side, net + (side == VatSide::Labour ? before.labour : before.parts));
}

VatTotals& VatTotals::operator+=(const VatTotals& other) {
    // `rows` returns a copy, so adding totals to themselves does not disturb the loop. The nets
    // are added and the tax follows from them; a tax put in by `set_vat` is not carried over.
    for (const VatRow& added : other.rows()) {
        add(added.code, VatSide::Labour, added.labour);
        add(added.code, VatSide::Parts, added.parts);
    }
    outside_services += other.outside_services;
    materials += other.materials;
    return *this;
}

void VatTotals::set_net(int code, VatSide side, Decimal net) {
    VatRow& changed = at(code);
    (side == VatSide::Labour ? changed.labour : changed.parts) = net;
    changed.vat = vat_on(changed.net(), code);
}

void VatTotals::set_vat(int code, Decimal vat) { at(code).vat = vat; }

// Reading a missing rate gives zeros and, unlike `at`, creates no row.
VatRow VatTotals::row(int code) const {
    const auto found = rows_.find(code);
    return found == rows_.end() ? VatRow{.code = code} : found->second;
}

std::vector<VatRow> VatTotals::rows(const std::vector<int>& always) const {
    // The rows for `always` are made in a copy, so listing does not change the totals.
    VatTotals shown = *this;
    for (const int code : always) shown.at(code);
    std::vector<VatRow> listed;
    for (const auto& [code, amounts] : shown.rows_) listed.push_back(amounts);
    return listed;
}

std::vector<VatRow> VatTotals::footer(int standard_rate, int reduced_rate) const {
    VatTotals filled = *this;
    // Empty rows are added in this order until there are five. With 23 and 8 in use and as the two
    // rates, 0, "zw" and "np" follow; with 22 and 7 in use, 23, 8 and 0 fill it up and the last
    // two stay out.
    for (const int code : {standard_rate, reduced_rate, 0, VatCode::Exempt, VatCode::NotSubject})
        if (filled.rows_.size() < least_footer_rows) filled.at(code);
    return filled.rows();
}

VatRow& VatTotals::at(int code) { return rows_.try_emplace(code, VatRow{.code = code}).first->second; }

Decimal VatTotals::sum(Decimal VatRow::*amount) const {
    Decimal total;
    for (const auto& [code, amounts] : rows_) total += amounts.*amount;
    return total;
}

bool header_has_rate(int code) { return std::ranges::count(header_fields, code, &RateFields::code) > 0; }

void put_totals(Faktury& header, const VatTotals& totals) {
    // Rates missing from the totals are written as zeros, so amounts from an earlier save do not
    // linger in the header.
    for (const RateFields& fields : header_fields) {
        const VatRow row = totals.row(fields.code);
        header.*fields.labour = row.labour;
        header.*fields.parts = row.parts;
        if (fields.vat) header.*fields.vat = row.vat;
    }
    header.wart_r_obc = totals.outside_services;
    header.wart_m_pom = totals.materials;
    header.vat = totals.vat();
    header.wartosc = totals.gross();
}

VatTotals header_totals(const Faktury& header, const VatTotals& of_lines) {
    VatTotals totals;
    for (const RateFields& fields : header_fields) {
        const VatRow row{fields.code, header.*fields.labour, header.*fields.parts,
                         fields.vat ? header.*fields.vat : Decimal()};
        // Columns that are all zero make no row, so the result lists just the rates in use.
        if (row != VatRow{.code = fields.code}) put_row(totals, row);
    }
    totals.outside_services = header.wart_r_obc;
    totals.materials = header.wart_m_pom;
    // Columns that do not add up to `wartosc` point to a rate without columns of its own. Such
    // rows are taken from the lines; rates that have columns keep the header's figures.
    if (totals.gross() != header.wartosc) {
        for (const VatRow& row : of_lines.rows())
            if (!header_has_rate(row.code)) put_row(totals, row);
    }
    return totals;
}

}  // namespace vuk
