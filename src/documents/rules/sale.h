// The hand-over between the closing of an order and the registration of its sale: what goes in and what comes back.
#pragma once

#include "documents/rules/second_payer.h"
#include "lib/order_line.h"
#include "lib/prices.h"
#include "schema/vuk/faktury.h"
#include "schema/vuk/zlecenia.h"

namespace vuk::documents {

/// `faktury.format` of an invoice under the split-payment mechanism.
inline const QString split_payment_mark = "S";

/// `zlecenia.uste_dec`
namespace FaultsLeftBy {
inline const QString Client = "K";
inline const QString Service = "S";
}  // namespace FaultsLeftBy

/// The telephone call to the client a few days after the visit.
struct FollowUp {
    bool wanted = false;  ///< `z_fup`
    int days = 0;         ///< `z_fupd`
    int rating = 0;       ///< `z_ocena`: the client's first rating, 1 to 5
    QString comment;      ///< `z_koment`
};

/// What the closing form has settled.
struct SaleRequest {
    /// Gives the key, the type, the three discounts and the consent to a call. The registration reads it afresh.
    Zlecenia order;
    /// `ROBD`, by line number. The totals are worked out from these, so that a header cannot disagree with its lines.
    OrderLines lines;
    QString kind = DocumentKind::Invoice;  ///< `z_rodzaj`
    DateTime time;                         ///< `z_tm`, shared with the parts issues of this closing; empty for now
    int category = 0;                      ///< `z_kat`
    bool loyalty = false;                  ///< `z_tw`

    int buyer = 0;           ///< `z_ktr`
    int payer = 0;           ///< `z_plt`
    int second_payer = 0;    ///< `z_plt2`
    SecondPayerShare share;  ///< `z_plt_typ`, `z_plt_kwt`

    Date sale_date;                       ///< `z_datas`
    Date due_date;                        ///< `z_termin`
    QString payment = PaymentForm::Cash;  ///< `z_frm`
    QString account;                      ///< `z_konto`
    bool reverse_charge = false;          ///< `z_unia`; the registration puts `std_unia` in front of the remarks
    /// `z_wal`, `z_kurs`, `z_tabela`, `z_tab_data`: the gross is also stated in this currency, unless the rate is 0.
    QString currency;
    ExchangeRate rate;

    QString vehicle_kind;           ///< `z_rodz_poj`
    QString vehicle_class;          ///< `z_klas_poj`
    QString vin;                    ///< `z_vin`
    bool labour_as_pieces = false;  ///< `z_szt`

    QString remarks;          ///< `lok_uw`
    QString recommendations;  ///< `lok_zal`
    QString faults;           ///< `lok_ust`
    /// `z_u1`, `z_u2`: the text proposed for an invoice that is printed as one summary line.
    QString summary_1, summary_2;

    bool survey_given = false;  ///< `z_f1`
    bool crm_note = false;      ///< `z_crm`
    FollowUp follow_up;
};

/// A registered sale.
struct SaleResult {
    /// As stored. Its number, gross, remarks (`uwagi`), receiving person (`odbiera`), summary mark and text
    /// (`zbiorcza`, `opis_1`, `opis_2`) and amount discount (`rabat_k`) are what the closing form takes back.
    Faktury document;
    /// The request's lines with the prices after an amount discount, and the parts issued as cost marked so.
    OrderLines lines;
    VatTotals totals;
    /// Closed, with the faults (`uste`) and the recommendations (`info`) as registered.
    Zlecenia order;
};

/// What the document bills of a line: all of the labour, and of a part what the store has issued for sale.
Decimal sold_quantity(const OrderLine& line);
/// False for a line with nothing sold, a hidden member of a package and a cost.
bool is_billed(const OrderLine& line);
/// The totals of the billed lines.
VatTotals sale_totals(const OrderLines& lines, SideRule sides = SideRule::ByUnit);

/// The header as far as the request decides it, dated today, without a number and without amounts.
Faktury sale_header(const Context& ctx, const SaleRequest& request);
/// `remarks` with the reverse-charge note `std_unia` in front, unless they hold it already.
QString with_reverse_charge_note(const Context& ctx, const QString& remarks);

}  // namespace vuk::documents
