// The export of ledger entries to the accounting program: day by day, the postings of sales, purchases, contracts and
// the cash desk go into one dBase file per kind and day, every exported row is marked, and the run can end with the
// plan of the counterparties' accounts. Only the invoicing program calls it, over its own books.
#pragma once

#include "exchange/rules/ledger_books.h"
#include "lib/context.h"

namespace vuk::exchange {

struct ExportPeriod {
    Date first, last;
    /// Purchases whose register number lies outside these are left out.
    int first_number = 0;
    int last_number = 999999;
};

struct ExportKinds {
    bool sales = false;
    bool purchases = false;
    bool cash = false;
    /// Only the removal of marks reaches contracts; the run has no such kind.
    bool contracts = false;
};

inline const QString zero_account = "000-0000-000000";

/// A register's own account counts when it is not the zero account and has no blank.
bool valid_account(const QString& account);

/// The account that a counterparty gets when its register gives none: "O" clients, "D" suppliers, "P" employees,
/// "Z" employees to whom a purchase's payment is passed over; the zero account for any other kind.
QString def_knt(const ZofSettings& zof, const QString& kind, int code);

/// The file of one kind ("FS", "FZ", "FK", "UM") and day: FS030314.ZOF for the sales of 14 March 2023.
QString entry_file_name(const ZofSettings& zof, const QString& prefix, Date day);

/// The run over the period. It reports through Context::notify and changes the marks in `books`. It runs only where
/// the data folder holds the invoicing program's container, whose tables it holds while it writes.
void deks_zof(const Context& ctx, InvoicingBooks& books, const ExportPeriod& period, const ExportKinds& kinds);

/// The postings of the contracts, which the run does not make. Gives the number of files written.
int dekru(const Context& ctx, InvoicingBooks& books, Date first, Date last, const Path& folder);

/// Takes the marks of the run of `day` off the chosen kinds, so that the rows go out again.
void deks_zof2(const Context& ctx, InvoicingBooks& books, Date day, const ExportKinds& kinds);

/// The plan of the chosen registers' accounts, every client included, in the plan folder.
void def_zof(const Context& ctx, const InvoicingBooks& books, bool clients, bool suppliers, bool employees);

/// The VAT registers of purchases and sales of one month, with their counterparties' addresses.
void gen_rejzak(const Context& ctx, const InvoicingBooks& books, int month, int year);

}  // namespace vuk::exchange
