// Keeps the registers of up to four branches in step, and pulls the branches' sales documents into the invoicing
// program's register. Nothing in this program calls it; the invoicing program passes its register in.
#pragma once

#include <array>
#include <vector>

#include "exchange/rules/ftp_transfers.h"
#include "lib/context.h"

namespace vuk::exchange {

/// A sales document of a branch's warehouse or service program, as the invoicing program registers it.
struct BranchDocument {
    int num_ewid = 0;
    int magazyn = 0;
    int odbiorca = 0;
    int platnik = 0;
    Decimal wartosc, netto_np, zal_kwt, wart_z, wart_s;
    Date data, termin, data_rej;
    DateTime time_rej;
    QString platnosc, sprzedawca, godzina, opis, rodzaj;
    int faktura = 0;
    int rok = 0;
    std::array<QString, 5> uwaga;
    QString system;   ///< "HOX" or "VUK"
    QString kod_sys;  ///< the branch's code
    // Of the service program only.
    int pozycja = 0;
    int zlecenie = 0;
    Decimal netto_22, netto_7, netto_0, netto_zw, vat_22, vat_7;
};

/// The name of a one-off buyer of a document.
struct OneOffBuyer {
    int num_ewid = 0;
    Date data;
    QString rodzaj;
    std::array<QString, 4> nazwa;
    QString nip;
};

struct InvoicingRegister {
    std::vector<BranchDocument> fakt;
    std::vector<OneOffBuyer> adr;
};

/// One run by `stp_syn`: the registers go out, and the branches' documents come in where the mode and the user's
/// rights say. The run's time is saved in STP.MEM. `progress` shows the wait notice while it runs.
void synchro(Context& ctx, InvoicingRegister& target, const Progress& progress = unwatched);
/// The three registers as whole tables, into the export folders that are set and there.
void syn_exp(const Context& ctx);
/// The import step of a run, kept under the names that the family's other programs call: here both do nothing.
void syn_imp(const Context& ctx);
void syn_imp2(const Context& ctx);
/// The documents of a branch's warehouse or service program that the register lacks. `access` is not used.
void get_hox(const Context& ctx, InvoicingRegister& target, const QString& folder, const QString& access,
             const QString& branch);
void get_vuk(const Context& ctx, InvoicingRegister& target, const QString& folder, const QString& access,
             const QString& branch);

/// Passes single register records between branches: "E" appends the record entered last to the export table of the
/// kind ("O" clients, "D" suppliers, "P" employees); any other direction adds the records of the import table whose
/// code the register lacks, and deletes that table.
void syn_online(Context& ctx, const QString& direction, const QString& kind);

}  // namespace vuk::exchange
