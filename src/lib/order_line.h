// The working line: one shape for labour, parts and document lines, so that a line passes from the editor to the
// closing, the sale and the prints without conversion. It is never stored; `typ_rek` and `rekord` lead back to its row.
//
// An order's lines are listed in orders/rules (editor_lines.h, closing_lines.h, shown_lines.h), and a stored document's
// in lib/document_lines.h.
#pragma once

#include <vector>

#include "lib/codes.h"
#include "lib/vat.h"
#include "schema/vuk/operacje.h"
#include "schema/vuk/rezerw.h"
#include "schema/vuk/zlec_dod.h"
#include "schema/vuk/zlec_op.h"

namespace vuk {

/// `typ_rek`
namespace LineSource {
inline const QString Operation = "1";   ///< `zlec_op`
inline const QString Additional = "2";  ///< `zlec_dod`
inline const QString Part = "3";        ///< `rezerw`
}  // namespace LineSource

/// `stat_hd`
namespace PackageMark {
inline const QString Collective = "ZB";  ///< carries the package's final price
inline const QString Hidden = "HD";      ///< a member of a package, which counts 0
}  // namespace PackageMark

/// `stat_sp`
namespace SaleMark {
inline const QString Cost = "K";         ///< issued, but not billed
inline const QString PriceLocked = "R";  ///< in the editor's list only: the price list allows no discount
}  // namespace SaleMark

/// Described like a table's row, so grids, form fields and `report::Data` take it as they take any row. A price or a
/// factor keeps all the decimals of its source.
struct OrderLine : db::Row {
    // Where the line comes from.
    QString typ_rek;    ///< a `LineSource`; empty on the lines of a stored document
    QString zrodlo;     ///< the source table: "ZLO", "ZLOD" or "REZ"
    int rekord = 0;     ///< `recno` of the row in that table, or in `obroty`
    int licz_porz = 0;  ///< line number
    int doradca = 0;    ///< adviser who entered the line

    // What it is.
    QString kod;             ///< operation code, kind word or part number
    QString kod_prod;        ///< maker's part number; at closing also the operation code
    QString oper_mb;         ///< operation of the maker's labour-time catalogue
    int indeks = 0;          ///< warehouse item; 0 on every line that is not a part
    QString opis_1, opis_2;  ///< description
    QString info;            ///< on a stored document, the first description again
    QString typ_oper;        ///< a `LineKind`; empty on parts
    QString jedn_miary;      ///< a `LineUnit`, or a part's own unit
    QString kategoria;       ///< operation category, in the vehicle's history
    QString kontr_kat;       ///< contract category
    QString ssl;             ///< damage code, or package id
    int ssl_num = 0;         ///< ordinal of the damage code on warranty prints

    // Labour as it is stored.
    Decimal jednostki;  ///< hours, quantity or amount, as the unit says
    QString stawka;     ///< labour-rate code
    Decimal wskaznik;   ///< unit price of a material, or the flat amount; otherwise 1
    QString ryczalt;    ///< "T" flat rate
    Decimal rbg;        ///< hours of a flat-rate line
    Decimal koszt_op;   ///< what an outside service cost us
    int czas_real = 0;  ///< minutes on the time clock, in the order's print

    // Quantity and value.
    Decimal ilosc;      ///< quantity
    Decimal cenas;      ///< list price; on a collective invoice the outside services
    Decimal rabat;      ///< discount, %
    Decimal rabat_dod;  ///< the line's own further discount, %
    Decimal cenar;      ///< net price after both; on a collective invoice the labour
    Decimal cenaz;      ///< purchase price; on a collective invoice the materials
    Decimal cenab;      ///< base price, as the reservation has it
    Decimal wartosc;    ///< net value; in the editor's lists before the discounts
    int vat = 0;        ///< VAT code

    // The part's store and its way out of it.
    int system = 0;      ///< the warehouse's system digit
    int magazyn = 0;     ///< store number
    int firma = 0;       ///< firm number
    QString lokal;       ///< shelf
    Decimal rezerwacja;  ///< reserved
    Decimal gotowe;      ///< issued and not yet sold
    Decimal realizacja;  ///< sold, or issued as cost
    QString stat_zam;    ///< how to order what is missing: "S", "P" or "E"
    QString zestaw;      ///< "Z" kit

    // Marks.
    QString stat_hd;   ///< a `PackageMark`
    QString stat_sp;   ///< a `SaleMark`
    QString stat_lak;  ///< "L" paintwork
    QString ext_op;    ///< "T" provisional until the client agrees
    QString akcept;    ///< "T" the client has agreed
    QString tw;        ///< "T" has the loyalty discount
    Decimal tw_prc;    ///< loyalty discount, %
    QString kod_zero;  ///< zero-price mark
    QString blok_r;    ///< in the order's print: "T" the price list allows no discount, else "N"
    QString status;    ///< at closing: "min", "min-D" or "min-G" when the price was below the minimum
    QString error;     ///< at closing: "T" the part could not be issued

    // The mechanics and their pay.
    int mechanik = 0, mech_2 = 0, mech_3 = 0, mech_4 = 0, mech_5 = 0;  ///< has the share that the others leave
    int udzial_2 = 0, udzial_3 = 0, udzial_4 = 0, udzial_5 = 0;        ///< shares, %
    Decimal jednost_m;                                                 ///< hours or amount for the mechanic's pay
    QString jedn_m_m;                                                  ///< their unit
    QString stawka_m;                                                  ///< their rate code
    Decimal ilosc_m, cenar_m;  ///< the same as a quantity and a price, at closing

    // The line after a correction; the fields above then take the old line back, with its quantity negated.
    Decimal n_ilosc, n_cenar, n_cenas, n_cenaz, n_wartosc;
    int n_vat = 0;
    QString n_opis_1, n_opis_2;
    Decimal n_cena;  ///< a part's net price, in the vehicle's history

    // On a stored document: labour (r), outside services (o), materials (m) and the rest (a).
    Decimal wart_gw_r, wart_gw_o, wart_gw_m, wart_gw_a;
    Decimal wrt_wgw_r, wrt_wgw_o, wrt_wgw_m, wrt_wgw_a;  ///< the same in the warranty currency
    Decimal w_cenar, w_cenas, w_cenaz;                   ///< the three prices in the warranty currency

    // Always blank. An installation's own print layouts may name them.
    QString opis_bis, sww, korekta, s_serwis, godz_rej, godz_upd, uzup, uwagi, bez_vat;
    Decimal wartosc_b, o_cenar, o_cenas, o_cenaz, cenaz_2, cenar_dod, zamowiono, wydano;
    Date data_rej, data_upd;

    bool is_part() const { return indeks != 0; }
    bool is_hidden() const { return stat_hd == PackageMark::Hidden; }
    bool is_collective() const { return stat_hd == PackageMark::Collective; }
    bool is_cost() const { return stat_sp == SaleMark::Cost; }
    bool is_flat_rate() const { return is_yes(ryczalt); }
    bool is_provisional() const { return is_yes(ext_op); }
    bool is_loyalty() const { return is_yes(tw); }

    /// Both discounts together, in percent. Nothing caps them: above 100 the price is negative.
    Decimal discount() const { return rabat + rabat_dod; }
    int first_mechanic_share() const { return 100 - udzial_2 - udzial_3 - udzial_4 - udzial_5; }
    /// What the store has yet to issue of a part.
    Decimal unissued() const { return ilosc - gotowe - realizacja; }
    /// The two descriptions on one line.
    QString description() const;

    static const db::TableDef& definition();
};

using OrderLines = std::vector<OrderLine>;

/// The stored fields of a line, not yet priced. `operation` is the line's entry in the catalogue, blank when it has
/// none.
OrderLine order_line(const ZlecOp& row, const Operacje& operation);
/// `kod` is left to the caller, because every screen words it differently: see `kind_word`.
OrderLine order_line(const ZlecDod& row);
/// With the name, number and unit that the reservation itself holds.
OrderLine order_line(const Rezerw& row);

/// Copies the five mechanics and their shares between any two of OrderLine, ZlecOp, ZlecDod and Obroty.
template <class From, class To>
void copy_mechanics(const From& from, To& to) {
    to.mechanik = from.mechanik;
    to.mech_2 = from.mech_2;
    to.mech_3 = from.mech_3;
    to.mech_4 = from.mech_4;
    to.mech_5 = from.mech_5;
    to.udzial_2 = from.udzial_2;
    to.udzial_3 = from.udzial_3;
    to.udzial_4 = from.udzial_4;
    to.udzial_5 = from.udzial_5;
}

/// What stands in place of a code on an additional line of this `LineKind`: "materiał", "usługa", or one of the two
/// words given.
QString kind_word(const QString& kind, const QString& outside_service_word, const QString& correction_word);
/// ">12345678<": how an operation of the maker's catalogue is told from our own.
QString framed_code(const QString& code);

/// `amount` less `percent`, rounded to the grosz.
Decimal discounted(Decimal amount, Decimal percent);
/// Quantity times price, rounded to the grosz.
Decimal line_value(Decimal quantity, Decimal price);

/// The editor's valuation of a labour line: `wartosc` before the discounts, and `cenar` as the value of one unit.
/// The editor then rounds the discounted value of the whole line.
void value_labour_for_editing(OrderLine& line, Decimal hourly_rate);
/// The valuation for prints and for the sale: `ilosc`, `cenas`, `rbg`, then `cenar` rounded, and `wartosc` from it.
/// The result can differ from the editor's by a few grosze.
void value_labour_for_sale(OrderLine& line, Decimal hourly_rate);
/// Sets `ilosc_m` and `cenar_m`. `hourly_rate` is that of `stawka_m`, or 0 when it is no rate code.
void value_mechanic_pay(OrderLine& line, Decimal hourly_rate);

/// The screens disagree on the side of the totals that a material on a labour line belongs to, and on what counts as an
/// outside service. A part from the store is always on the parts side.
enum class SideRule {
    /// Closing: the unit "mag" is parts. Outside services are the kinds "O" and "P"; materials the unit "mag" or kind
    /// "M".
    ByUnit,
    /// The editor, and a sale with an amount discount: all else is labour. Outside services are the kinds "O" and "P";
    /// materials the unit "mag".
    ByIndex,
    /// A stored document and its correction: the kind "M" is parts. Outside services are the kind "O"; materials are
    /// not
    /// counted.
    ByKind,
};

/// Adds `net` at the rate `code`, on the side that the rule gives the line.
void add_line(VatTotals& totals, const OrderLine& line, SideRule rule, int code, Decimal net);

/// Piece `n` of a field's definition line, written as name, type, width and decimals separated by commas: 1 the name,
/// 2 the type, 3 the width, 4 all that follows the third comma. Empty where the line has no such piece.
QString fun_def(const QString& definition, int n);

/// A field as its definition line gives it.
struct LineFieldDefinition {
    QString name, type;
    int width = 0, decimals = 0;
};
/// The name and the type trimmed; the width and the decimals read as numbers, so that blanks around them do not count
/// and a fourth piece "3,0" is 3 decimals.
LineFieldDefinition read_field_definition(const QString& definition);

/// Refreshes nothing: a hook kept for the line lists, which none of them calls.
void upd_dsp();

}  // namespace vuk
