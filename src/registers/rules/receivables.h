// What a client has bought from the workshop and from the warehouse, and what he still owes for it. Only reads.
#pragma once

#include <array>

#include "lib/warehouse.h"

namespace vuk::registers {

/// The program that issued a document.
namespace Issuer {
inline const QString Workshop = "VUK";
inline const QString Warehouse = "HOX";
}  // namespace Issuer

struct Receivable {
    QString system;
    Date data;
    /// "000123/26/S-P".
    QString dokument;
    /// Never before the document's date.
    Date termin;
    /// The days since then; negative before it.
    int dni = 0;
    /// The gross value less the advances, and what is left of it to pay.
    Decimal kwota, pozostaje;
    /// With `data`, the key of the document's lines. `magazyn` is 0 for the workshop.
    int magazyn = 0;
    int num_ewid = 0;
    DateTime time_rej;

    /// That key as text.
    QString uwagi() const;
    bool operator==(const Receivable&) const = default;
};

inline constexpr int turnover_years = 4;

/// The net turnover of one month in each of the years, the present one last. Month 13 is the total.
struct MonthTurnover {
    int miesiac = 0;
    QString opis;
    std::array<Decimal, turnover_years> years;
};

class Receivables {
public:
    Receivables(const Context& ctx, int client);

    /// The invoices and receipts on which he is the buyer.
    void read_workshop();
    /// The documents of any kind on which he is the payer. False when the warehouse has no such table.
    bool read_warehouse(const Warehouse& warehouse);

    /// The latest due date first.
    std::vector<Receivable> documents() const;
    const std::vector<MonthTurnover>& turnover() const { return turnover_; }
    int first_year() const { return today_.year() - turnover_years + 1; }
    Decimal owed() const { return owed_; }
    Decimal overdue() const { return overdue_; }

private:
    template <class Document>
    void add(const QString& issuer, const Document& document, int store);

    const Context& ctx_;
    const int client_;
    const Date today_;
    std::vector<Receivable> documents_;
    std::vector<MonthTurnover> turnover_;
    Decimal owed_, overdue_;
};

struct SoldLine {
    QString oznaczenie;
    QString nazwa;
    Decimal ilosc;
    Decimal cena;
};

/// A corrected line comes as two: what was reversed, and what stands in its place.
std::vector<SoldLine> workshop_lines(const Context& ctx, const Receivable& document);
/// A Refusal when the document's store cannot be opened.
std::vector<SoldLine> warehouse_lines(const Context& ctx, const Warehouse& warehouse, const Receivable& document);

}  // namespace vuk::registers
