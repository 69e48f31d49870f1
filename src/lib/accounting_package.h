// The ".cZOF" file in which ledger entries go to the finance program.
#pragma once

#include <QString>
#include <span>

#include "platform/base/date.h"
#include "platform/base/decimal.h"
#include "platform/base/path.h"

namespace vuk {

/// One side of a posting. The entries of a document follow each other, and the first gives the document's own values.
struct PackageEntry {
    int nr_dok = 0;  ///< ties the document to its VAT rows
    QString symbol;
    QString dokument;
    Date z_dnia;
    QString wskaznik;
    Date data_plat;
    QString forma_plat;
    Decimal kurs;
    QString dok_id;

    QString konto;
    QString strona;
    Decimal kwota;
    Decimal ilosc;
    QString waluta;
    QString opis;
    QString opis_2;
    QString kat_1;
    QString kat_2;

    /// The counterpart document.
    QString symbol_k;
    QString dokument_k;
    Date z_dnia_k;

    /// The client or supplier.
    QString nazwa;
    QString nazwa_1;
    QString nazwa_2;
    QString nazwa_3;
    QString nazwa_4;
    QString nip;
};

struct PackageVat {
    int nr_dok = 0;
    int stawka = 0;
    Decimal netto;
    Decimal vat;
    Decimal netto_pln;
    Decimal vat_pln;
};

/// Writes the package beside `file`, under its stem (two letters and yymmdd) and ".cZOF", and returns that path.
/// `compact` leaves out the optional lines that have no value.
Path gen_cZOF(std::span<const PackageEntry> entries, const Path& file, bool compact = true,
              std::span<const PackageVat> vat = {});

}  // namespace vuk
