// What the kinds of the ledger export share while a run goes on: the day's postings and the rows they mark.
#pragma once

#include <QSet>

#include "exchange/rules/ledger_export.h"
#include "platform/formats/dbase.h"
#include "schema/vuk/zof.h"

namespace vuk::exchange {

/// A document as its postings name it.
struct LedgerDocument {
    QString symbol;
    QString number;
    Date date;
};

class LedgerRun {
public:
    LedgerRun(const Context& ctx, InvoicingBooks& books) : ctx(ctx), zof(ctx.settings.zof), books(books) {}

    /// A row that another run exported sets `byly_puste`; one that is due is taken into the day's postings.
    bool due(ExportMarks& row);

    Zof& post(const LedgerDocument& document, const QString& side, Decimal amount, const QString& account,
              const QString& description, const QString& description_2 = {});
    /// Gives the posting its document as the corresponding one.
    static Zof& corresponds(Zof& entry, const LedgerDocument& document);

    /// Writes the day's postings, if any, and only then marks the rows they came from. Starts the next day afresh.
    void close_day(const Path& folder, const QString& prefix, Date day);

    LedgerParty* party(const QString& kind, int code);
    /// The account a counterparty is posted on: its own when valid, else the derived one, for which it is marked.
    QString counterparty_account(const QString& kind, int code);

    const Context& ctx;
    const ZofSettings& zof;
    InvoicingBooks& books;
    Date dt_dk;
    bool byly_puste = false;
    int il_dekr = 0;

private:
    std::vector<Zof> buffer_;
    std::vector<ExportMarks*> taken_;
};

/// A folder of the settings, made when missing. Nothing when it is not set or cannot be made.
std::optional<Path> export_folder(const Context& ctx, const QString& setting);

/// The invoicing program's container, "QIV.DBC" in the data folder. Nothing when there is none.
std::optional<db::Container> invoicing_container(const Context& ctx);

/// One of the invoicing program's tables, held by this workstation alone; null when another workstation holds it or
/// there is no invoicing container.
std::unique_ptr<db::Lock> hold_table(const Context& ctx, const QString& table);

/// The invoicing program's tables that an export empties and fills, held by this workstation alone while it writes
/// them. Nothing when another workstation holds any of them, or there is no invoicing container.
using HeldTables = std::vector<std::unique_ptr<db::Lock>>;
std::optional<HeldTables> hold_tables(const Context& ctx, const QStringList& tables);

/// The accounts of counterparties, each once, with their names and addresses: DEF_KNT and DEF_ADR.
class AccountPlan {
public:
    void add(const QString& account, const LedgerParty& party);
    /// Every row of the register, on the account that its kind gives it.
    void add_all(const ZofSettings& zof, const QString& kind, const std::vector<LedgerParty>& registers);
    void write(const Path& folder, formats::DbaseDialect dialect) const;

private:
    formats::Table accounts_{
        {formats::Column::text("konto", 15), formats::Column::text("opis", 60), formats::Column::text("rodzaj", 1)}};
    formats::Table addresses_{{formats::Column::text("konto", 15), formats::Column::text("nazwa_1", 60),
                               formats::Column::text("nazwa_2", 60), formats::Column::text("nazwa_3", 60),
                               formats::Column::text("nazwa_4", 60), formats::Column::text("nip", 20),
                               formats::Column::text("regon", 20)}};
    QSet<QString> known_;
};

/// A sales document's number: its number right-aligned in 5 characters, the year with 2 digits and the suffix. A
/// number of six digits or more keeps them all.
QString sale_number(const SaleDocument& document);

/// The characters of the account from the 1-based `position` on become `part`; nothing changes for position 0.
QString overwrite(QString account, int position, const QString& part);

void dekrs(LedgerRun& run, Date first, Date last, const Path& folder);
void dekrk(LedgerRun& run, Date first, Date last, const Path& folder);
void dekrz(LedgerRun& run, const ExportPeriod& period, const Path& folder);

}  // namespace vuk::exchange
