// The invoicing program's books, as far as its export of ledger entries reads and marks them. They are plain
// values: the invoicing program reads them from its own database and stores the marks back.
#pragma once

#include <array>
#include <vector>

#include "platform/base/date.h"
#include "platform/base/decimal.h"

namespace vuk::exchange {

/// A client, supplier or employee.
struct LedgerParty {
    int kod = 0;
    QString nazwa;  ///< short name
    QString nazwa_1, nazwa_2, nazwa_3, nazwa_4;
    QString nip, regon;
    QString konto = "000-0000-000000";    ///< its own account
    QString konto_b = "000-0000-000000";  ///< its account for documents paid "BRT"
    QString do_zof;                       ///< "X": posted on a derived account, so due in the account plan
};

/// A revenue or cost category.
struct LedgerCategory {
    QString kod;
    QString kategoria;  ///< "Z" cost types, "K" cost kinds, any other letter sales classes
    QString konto_4, konto_5, konto_vat;
};

/// The marks that keep a row from being exported twice.
struct ExportMarks {
    Date data_dek;  ///< the day of the run that exported it
    Date data_zdj;  ///< the day its mark was last taken off
};

struct SaleLine {
    QString klasa;      ///< sales class
    QString kod_numer;  ///< item number
    Decimal ilosc;
    Decimal cenar;  ///< net unit price
};

struct SaleDocument : ExportMarks {
    Date data;
    int num_ewid = 0;
    DateTime time_rej;
    QString rodzaj;  ///< "V" VAT invoice
    int faktura = 0;
    int rok = 0;
    QString opis;  ///< number suffix
    Date termin;
    Decimal wartosc;  ///< gross
    /// `vat_22`, `vat_17`, `vat_12`, `vat_7`, `vat_4`, `vat_3`, `vat_2`
    std::array<Decimal, 7> vat{};
    int platnik = 0;
    QString platnosc;
    QString system;  ///< a document of another program, which is never exported
    std::vector<SaleLine> lines;

    // For the VAT register.
    Date datas;  ///< day of the sale
    /// `netto_np`, `netto_zw`, `netto_0`, `netto_2`, `netto_3`, `netto_4`, `netto_7`, `netto_12`, `netto_17`,
    /// `netto_22`
    std::array<Decimal, 10> netto{};
    Date data_rej;
    QString sprzedawca;  ///< the seller's user code
    Date dnia;           ///< day of payment
};

struct CashEntry : ExportMarks {
    int kasa = 0;  ///< desk 1 to 9
    Date data;
    QString opis;
    Decimal kwota;
    QString strona;  ///< the desk's side: "WN" or "MA"
    QString konto;
    int kontrahent = 0;
    QString typ_ktr;  ///< "O", "D", "P", or none
    QString symbol_k, dokument_k;
    Date z_dnia_k;
    QString karta;  ///< "T": paid by card
};

/// A further cost posting of a purchase that has an account of its own.
struct PurchaseCost {
    QString konto;
    Decimal kwota;
    QString opis;
};

struct Purchase : ExportMarks {
    Date data_kst;  ///< cost date
    int num_ewid = 0;
    int typ_zak = 1;  ///< 1-3 purchases, 4 never exported, 5 work paid to an employee
    QString typ_koszt, typ_rodz, typ_lok;
    QString dokument;
    Date data;  ///< received
    Date termin;
    Decimal wartosc_zl;
    /// `vat_22`, `vat_17`, `vat_12`, `vat_07`, `vat_05`, `vat_04`, `vat_03`, `vat_02`
    std::array<Decimal, 8> vat{};
    /// `netto_22` ... `netto_02`, `netto_00`, `netto_zw`, `netto_np`
    std::array<Decimal, 11> netto{};
    int kontrahent = 0;
    QString tresc;
    QString dok_pz;
    QString platnosc;
    int pracownik = 0;  ///< the employee who paid it
    QString konto;      ///< its own cost account, or empty
    std::vector<PurchaseCost> costs;

    // For the VAT register.
    Date z_dnia;  ///< issued
    int miesiac = 0;
    int rok = 0;
    Date data_rej;
    QString user;
    Date dnia;  ///< day of payment
};

/// A civil-law work contract, due for posting when its status is "L".
struct WorkContract : ExportMarks {
    QString status;
    Date data_lp;  ///< to be posted on
    int numer = 0;
    int kontrahent = 0;  ///< the employee
    QString umowa;       ///< the contract's number
    Date z_dnia;
    QString rodzaj_i;  ///< kind code
    QString kod_numer;
    Decimal wartosc;  ///< gross
    /// `podatek`, `ub_eme`, `ub_ren`, `ub_cho`, `ub_zdrp`, `ub_zdrn`
    std::array<Decimal, 6> deductions{};
};

/// The accounts of the contracts, which the invoicing program keeps in its own settings.
struct ContractAccounts {
    /// `um_kkod1` to `um_kkod12` and `um_kkon1` to `um_kkon12`: a kind code and its cost account.
    std::array<QString, 12> um_kkod, um_kkon;
    /// `um_knt_pod`, `um_knt_ub_eme`, `um_knt_ub_ren`, `um_knt_ub_cho`, `um_knt_zdrp`, `um_knt_zdrn`
    std::array<QString, 6> deductions;
};

/// A payment recorded against a sales document or a purchase.
struct Payment {
    int magazyn = 0;
    int num_ewid = 0;
    /// The document's day and time, which tell it apart.
    Date data_dok;
    QString godz_dok;
    Decimal kwota;
    Date data;  ///< paid
    Date data_rej;
    QString godzina;
    QString kierunek;  ///< direction
    QString podstawa;  ///< on what grounds
    QString user;      ///< who registered it
};

/// A service of the invoicing program's catalogues.
struct Service {
    int katalog = 0;
    QString kod;
    QString nazwa_1;
};

struct InvoicingBooks {
    std::vector<SaleDocument> faktury;
    std::vector<Purchase> kst;
    std::vector<CashEntry> opk;
    std::vector<LedgerCategory> tpk;
    std::vector<LedgerParty> odb, dst, prac;
    std::vector<WorkContract> umz;
    ContractAccounts um;
    std::vector<Payment> wpl;
    std::vector<Service> usl;
};

}  // namespace vuk::exchange
