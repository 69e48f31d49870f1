/*
 * Brings operations, additional work and reserved parts into one common line, then prices labour
 * lines separately for the editing screen, for the sale and for the mechanic's pay, and books net
 * amounts into VAT totals. Conversion comes first, since the pricing functions work on the units,
 * rates and flags that it copies. A part arrives with its prices from its row, while labour gets
 * its value only from the pricing step. The last functions take apart comma-separated field
 * definitions.
 */
#include "lib/order_line.h"

#include "platform/base/text.h"

namespace vuk {

namespace {

/// What `zlec_op` and `zlec_dod` have in common.
template <class Row>
OrderLine labour_line(const Row& row) {
    OrderLine line;
    // A record number identifies a row only within its table, so typ_rek and zrodlo, which the
    // callers set, are needed with it.
    line.rekord = row.recno;
    line.licz_porz = row.licz_porz;
    line.doradca = row.doradca;
    line.typ_oper = row.typ_oper;
    line.jedn_miary = row.jedn_miary;
    line.ssl = row.ssl;
    line.jednostki = row.jednostki;
    line.stawka = row.stawka;
    line.wskaznik = row.wskaznik;
    line.ryczalt = row.ryczalt;
    line.rabat = row.rabat;
    line.rabat_dod = row.rabat_dod;
    line.stat_hd = row.stat_hd;
    line.stat_lak = row.stat_lak;
    line.ext_op = row.ext_op;
    line.tw = row.tw;
    copy_mechanics(row, line);
    line.jednost_m = row.jednost_m;
    line.jedn_m_m = row.jedn_m_m;
    line.stawka_m = row.stawka_m;
    return line;
}

/// The units of such a line are złoty.
bool is_amount(const QString& unit) { return unit == LineUnit::FixedAmount || unit == LineUnit::Correction; }

}  // namespace

QString OrderLine::description() const { return join_filled({opis_1, opis_2}); }

// The row brings only the operation's code; both descriptions come from the operation passed
// beside it, which the caller must have matched.
OrderLine order_line(const ZlecOp& row, const Operacje& operation) {
    OrderLine line = labour_line(row);
    line.typ_rek = LineSource::Operation;
    line.zrodlo = "ZLO";
    line.kod = row.kod;
    line.opis_1 = operation.opis_1;
    line.opis_2 = operation.opis_2;
    return line;
}

OrderLine order_line(const ZlecDod& row) {
    OrderLine line = labour_line(row);
    line.typ_rek = LineSource::Additional;
    line.zrodlo = "ZLOD";
    line.opis_1 = row.opis_1;
    line.opis_2 = row.opis_2;
    line.oper_mb = row.oper_mb;
    line.koszt_op = row.koszt_op;
    return line;
}

// Quantity and prices are taken as they stand in the reservation, so nothing is calculated here.
OrderLine order_line(const Rezerw& row) {
    OrderLine line;
    line.typ_rek = LineSource::Part;
    line.zrodlo = "REZ";
    line.rekord = row.recno;
    line.licz_porz = row.licz_porz;
    line.doradca = row.doradca;
    line.indeks = row.indeks;
    line.kod_prod = row.kod_prod;
    line.opis_1 = row.nazwa;
    line.jedn_miary = row.jedn_miary;
    line.kontr_kat = row.kat_1;
    line.ssl = row.ssl;
    line.ilosc = row.ilosc;
    line.cenas = row.cenas;
    line.rabat = row.rabat;
    line.rabat_dod = row.rabat_dod;
    line.cenar = row.cenar;
    line.cenaz = row.cenaz;
    line.cenab = row.cenab;
    line.system = row.system;
    line.magazyn = row.magazyn;
    line.firma = row.firma;
    line.lokal = row.lokal;
    line.rezerwacja = row.rezerwacja;
    line.gotowe = row.gotowe;
    line.realizacja = row.realizacja;
    line.stat_zam = row.stat_zam;
    line.zestaw = row.zestaw;
    line.stat_hd = row.stat_hd;
    line.stat_sp = row.stat_sp;
    line.ext_op = row.ext_op;
    line.tw = row.tw;
    return line;
}

QString kind_word(const QString& kind, const QString& outside_service_word, const QString& correction_word) {
    if (kind == LineKind::Material) return "materiał";
    if (kind == LineKind::OutsideService) return outside_service_word;
    if (kind == LineKind::Correction) return correction_word;
    return "usługa";
}

QString framed_code(const QString& code) { return ">" + code.trimmed() + "<"; }

// 15 percent off 19.99 is 16.9915, rounded to 16.99. A negative percent raises the amount.
Decimal discounted(Decimal amount, Decimal percent) { return (amount * (100 - percent) / 100).round(2); }

Decimal line_value(Decimal quantity, Decimal price) { return (quantity * price).round(2); }

// No discount is applied here. With 3 units of material at 2.346 the price becomes 2.35 and the
// value 7.05, where rounding only at the end would give 7.04.
void value_labour_for_editing(OrderLine& line, Decimal hourly_rate) {
    const bool by_unit_amount = line.jedn_miary == LineUnit::Material || is_amount(line.jedn_miary);
    // The unit amount is rounded to the grosz before it is multiplied, as the closing and the invoice do a material's.
    const Decimal price = by_unit_amount ? line.wskaznik.round(2) : hourly_rate;
    line.wartosc = line.is_flat_rate() ? line.wskaznik.round(2) : line_value(line.jednostki, price);
    // The unit price is worked back from the rounded value. A flat rate has none, and zero units
    // would divide by zero, so both get 0.
    line.cenar = line.is_flat_rate() || line.jednostki.is_zero() ? Decimal() : (line.wartosc / line.jednostki).round(2);
}

void value_labour_for_sale(OrderLine& line, Decimal hourly_rate) {
    if (line.is_flat_rate()) {
        // A flat rate is sold as one piece; its units are kept in rbg so that they are not lost.
        line.ilosc = 1;
        line.cenas = line.wskaznik;
        line.rbg = line.jednostki;
    } else if (is_amount(line.jedn_miary)) {
        line.ilosc = 1;
        // The units are the amount itself, so 150 units are sold as 1 at 150.
        line.cenas = line.jednostki;
    } else {
        line.ilosc = line.jednostki;
        line.cenas = line.jedn_miary == LineUnit::Material ? line.wskaznik : hourly_rate;
    }
    // The discount is rounded into the unit price before multiplying: 5 percent off 0.99 gives
    // 0.94, and 100 units cost 94.00, not 94.05.
    line.cenar = discounted(line.cenas, line.discount());
    line.wartosc = line_value(line.ilosc, line.cenar);
}

// Sets only quantity and price, without a discount, and leaves multiplying them to the caller.
void value_mechanic_pay(OrderLine& line, Decimal hourly_rate) {
    line.ilosc_m = line.jednost_m;
    if (line.jedn_m_m == LineUnit::Material) {
        line.cenar_m = line.wskaznik;
    } else if (line.jedn_m_m == LineUnit::FixedAmount || line.jedn_miary == LineUnit::Correction) {
        line.ilosc_m = 1;
        line.cenar_m = line.jednost_m;
    } else {
        line.cenar_m = hourly_rate;
    }
}

void add_line(VatTotals& totals, const OrderLine& line, SideRule rule, int code, Decimal net) {
    // Parts end here whatever the rule is, so they never enter the tallies of outside services and
    // materials below.
    if (line.is_part() || line.typ_rek == LineSource::Part) return totals.add(code, VatSide::Parts, net);

    const bool material_unit = line.jedn_miary == LineUnit::Material;
    const bool material_kind = line.typ_oper == LineKind::Material;
    // The rule decides whether the unit or the kind makes a line material; under any other rule
    // labour stays on the labour side.
    const bool as_parts = (rule == SideRule::ByUnit && material_unit) || (rule == SideRule::ByKind && material_kind);
    totals.add(code, as_parts ? VatSide::Parts : VatSide::Labour, net);

    if (line.typ_oper == LineKind::OutsideService) totals.outside_services += net;
    // Under ByKind neither corrections nor materials are tallied.
    if (rule == SideRule::ByKind) return;
    if (line.typ_oper == LineKind::Correction) totals.outside_services += net;
    // Under ByUnit a line that is material only by its kind is tallied here, although its VAT went
    // to the labour side.
    if (material_unit || (rule == SideRule::ByUnit && material_kind)) totals.materials += net;
}

QString fun_def(const QString& definition, int n) {
    constexpr int last = 4;
    const QStringList pieces = definition.split(u',');
    if (n < 1 || n > last || n > pieces.size()) return {};
    // The fourth piece keeps everything after the third comma: "a,N,8,2,x" gives "2,x".
    return n < last ? pieces[n - 1] : pieces.mid(last - 1).join(u',');
}

namespace {

/// The number at the start of `text`, after its blanks: "3,0" is 3, "x" is 0.
int leading_number(const QString& text) {
    const QString trimmed = text.trimmed();
    qsizetype digits = 0;
    while (digits < trimmed.size() && trimmed[digits].isDigit()) ++digits;
    // Without digits the text is empty and toInt gives 0. A minus is not a digit, so "-3" is 0 as
    // well.
    return trimmed.left(digits).toInt();
}

}  // namespace

// "kwota, N, 10,2" gives the name "kwota", the type "N", a width of 10 and 2 decimals; pieces that
// are absent become empty texts and zeros.
LineFieldDefinition read_field_definition(const QString& definition) {
    return {.name = fun_def(definition, 1).trimmed(),
            .type = fun_def(definition, 2).trimmed(),
            .width = leading_number(fun_def(definition, 3)),
            .decimals = leading_number(fun_def(definition, 4))};
}

void upd_dsp() {}

}  // namespace vuk
