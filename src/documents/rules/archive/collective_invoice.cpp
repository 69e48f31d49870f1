/*
 * Prepares one collective invoice from the confirmations on a stored list and registers it. The
 * constructor takes the list and loads the choices remembered for its kind. The setters change the
 * header, the VAT code or the rate, and recount then rereads the list and brings the złoty
 * amounts, the currency amounts and the totals into step. Printing and registration both build
 * their data from that state. Registration writes the invoice, settles the sources and empties the
 * list in one transaction, after which the rows and totals stay frozen.
 */
#include "documents/rules/archive/collective_invoice.h"

#include "documents/rules/document_writer.h"
#include "documents/rules/stored_document.h"
#include "lib/dates.h"
#include "lib/parties.h"
#include "platform/base/text.h"
#include "schema/hox/tab_kur.h"

namespace vuk::documents {

namespace {

const Date last_day_at_22(2010, 12, 31);
const QString reverse_charge_note = "Odwrotne obciążenie. Podatek od wartości dodanej odprowadza nabywca";
/// `odbiorcy.status`
const QString in_european_union = "U", abroad = "Z";
/// `obroty.typ_oper`
const QString collective_line_kind = "G";

constexpr std::array note_fields{&Faktury::uwagi_1, &Faktury::uwagi_2, &Faktury::uwagi_3};
constexpr std::array text_fields{&Faktury::opis_1, &Faktury::opis_2, &Faktury::opis_3, &Faktury::opis_4};

/// Calls `pair(setting, field)` for each text that is remembered for the kind.
template <class Zbi, class Pair>
void pair_texts(Zbi& settings, bool warranty, Faktury& header, Pair pair) {
    for (int n = 1; n <= 3; ++n) pair((warranty ? settings.zbi_uwg : settings.zbi_uwp)[n], header.*note_fields[n - 1]);
    for (int n = 1; n <= 4; ++n) pair((warranty ? settings.zbi_trg : settings.zbi_trp)[n], header.*text_fields[n - 1]);
    pair(settings.zbi_dealer, header.num_zam);
}

}  // namespace

// The currency and a rate of 1 are set before load_choices, whose set_buyer already recounts the
// rows left on the list; a rate of zero there would leave their currency amounts unfilled.
CollectiveInvoice::CollectiveInvoice(Context& ctx, const Faktury& confirmation) : ctx_(ctx), list_(ctx, confirmation) {
    header.waluta = "PLN";
    header.kurs = 1;
    header.konto_bn = ctx.settings.std_.std_konto;
    ctx.reread_settings(&Settings::info_d);
    load_choices();
}

void CollectiveInvoice::load_choices() {
    const ZbiSettings& settings = ctx_.reread_settings(&Settings::zbi);
    const bool warranty = list_.is_for_warranty();
    if (warranty) form = static_cast<CollectiveForm>(std::clamp(settings.zbi_typ, 1, 3));
    copies = warranty ? settings.zbi_ilg : settings.zbi_ilp;
    // The texts go in before set_buyer below, which can then drop a remembered reverse-charge note
    // when the buyer is not in the Union.
    pair_texts(settings, warranty, header, [](const QString& setting, QString& field) { field = setting; });
    header.opis = peek_fnum(ctx_, 1, warranty ? Series::CollectiveWarranty : Series::CollectivePaid).suffix;
    set_date(ctx_.today());
    set_buyer(warranty ? settings.zbi_odb_g : settings.zbi_odb_p);
}

void CollectiveInvoice::save_choices() {
    const bool warranty = list_.is_for_warranty();
    ctx_.change_settings(&Settings::zbi, [&](ZbiSettings& settings) {
        // Kept as a number of days, which set_date adds back: an invoice of 1 March due on 15
        // March stores 14.
        settings.zbi_dni = header.termin - header.data;
        if (warranty) settings.zbi_typ = static_cast<int>(form);
        (warranty ? settings.zbi_odb_g : settings.zbi_odb_p) = header.nabywca;
        (warranty ? settings.zbi_ilg : settings.zbi_ilp) = copies;
        pair_texts(settings, warranty, header, [](QString& setting, const QString& field) { setting = field; });
    });
}

// A global rate of 19 wins over the date. Otherwise the last day still counts: 31 December 2010
// gives 22, 1 January 2011 gives 23, and so does an empty date.
int CollectiveInvoice::standard_rate(Date date) const {
    if (ctx_.glob_vat_a == 19) return 19;
    return !date.empty() && date <= last_day_at_22 ? 22 : 23;
}

// Code 0 and the one-off client are not looked up. Like a code that is not found, they leave the
// placeholder text, no reverse charge and the global VAT code.
void CollectiveInvoice::set_buyer(int code) {
    const auto client = code == 0 || code == ClientCode::OneOffShort ? std::nullopt : find_client(ctx_, code);
    const bool in_union = client && client->status == in_european_union;
    header.nabywca = code;
    buyer_text_ = client ? client_block(*client) : "niezdefiniowany";
    buyer_abroad_ = in_union || (client && client->status == abroad);
    header.unia = in_union ? YesNo::Yes : QString();
    // The note that the last invoice left behind must not stand on a taxed one.
    if (!in_union && header.uwagi_3 == reverse_charge_note) header.uwagi_3.clear();
    vat_code_ = in_union ? VatCode::NotSubject : ctx_.glob_vat_a;
    recount();
}

// The mark in header.unia is set first because take_rate_of reads it to choose the VAT code. The
// third note is overwritten either way.
void CollectiveInvoice::set_reverse_charge(bool on) {
    header.unia = on ? YesNo::Yes : QString();
    header.uwagi_3 = on ? reverse_charge_note : QString();
    take_rate_of(header.data);
}

void CollectiveInvoice::set_date(Date date) {
    header.data = header.datas = date;
    header.termin = date + ctx_.settings.zbi.zbi_dni;
}

void CollectiveInvoice::take_rate_of(Date date) {
    vat_code_ = is_yes(header.unia) ? VatCode::NotSubject : standard_rate(date);
    recount();
}

bool CollectiveInvoice::in_currency() const { return !is_home_currency(header.waluta); }

void CollectiveInvoice::use_currency(bool foreign) {
    // Priority goes off before the currency changes. Left on, a row of 100 EUR at 4.00 would be
    // recounted at the złoty rate of 1 and its 400 zł would become 100 zł; with it off the 400 zł
    // stand.
    set_currency_first(false);
    header.waluta = foreign ? "EUR" : "PLN";
    look_up_exchange_rate();
}

void CollectiveInvoice::look_up_exchange_rate() {
    // A currency that the table does not know keeps the rate that it had, also one typed by hand.
    std::optional<ExchangeRate> found;
    if (!in_currency()) found = ExchangeRate{1};
    if (const auto warehouse = in_currency() ? find_warehouse(ctx_) : std::nullopt) {
        const auto rates = warehouse->table<hox::TabKur>().match(hox::TabKur::by::tab_kur1, {header.waluta.trimmed()});
        // The rate has to be dated strictly before the invoice, so one of the same day is passed
        // over. When nothing is earlier, the last rate of the currency serves instead.
        const auto earlier = rates.where(db::col(&hox::TabKur::data) < header.data).last();
        if (const auto row = earlier ? earlier : rates.last()) found = {row->kurs_sr, row->tabela, row->data};
    }
    if (found) {
        header.kurs = found->rate;
        header.tabelav = found->table;
        header.tab_datav = found->date;
    }
    recount();
}

void CollectiveInvoice::set_currency_first(bool first) {
    if (first == currency_first_) return;
    // The amounts that lead from now on are those that the user sees.
    const AmountFields& leading = first ? currency_fields : zloty_fields;
    // The recount rereads the stored rows, so the amounts shown have to be stored first. If a row
    // holds an old 90 EUR but shows 100 EUR for 400 zł at 4.00, switching without this would turn
    // the 90 into 360 zł. At a rate of zero nothing was converted, so nothing is stored.
    if (!header.kurs.is_zero()) {
        ctx_.write([&](db::Tx& tx) {
            for (const Faktury& shown : rows_)
                tx.change(shown, [&](Faktury& row) { put_amounts(row, leading, amounts_in(shown, leading)); });
        });
    }
    currency_first_ = first;
    recount();
}

void CollectiveInvoice::recount() {
    // Registration has emptied the stored list, and reading it again would lose the rows that the
    // printout needs.
    if (registered_) return;
    rows_ = list_.rows().all();
    zloty_ = foreign_ = {};
    correcting_ = false;
    for (Faktury& row : rows_) {
        for (size_t i = 0; i < settled_amounts.size(); ++i) {
            Decimal &zloty = row.*zloty_fields[i], &foreign = row.*currency_fields[i];
            // Decided amount by amount: with priority, 100.00 EUR at 4.00 gives 400.00 zł, while
            // an amount of 50.00 zł with none in the currency gives 12.50 EUR. The second test
            // keeps a zero rate out of the division.
            if (currency_first_ && !foreign.is_zero()) {
                zloty = to_zloty(foreign);
            } else if (!header.kurs.is_zero()) {
                foreign = to_currency(zloty);
            }
            zloty_.*settled_amounts[i] += zloty;
            foreign_.*settled_amounts[i] += foreign;
            correcting_ |= zloty < 0;
        }
    }
}

void CollectiveInvoice::toggle(const Faktury& document) {
    if (registered_) throw Refusal("Faktura zbiorcza jest już zarejestrowana - najpierw zamknij jej okno...");
    list_.toggle(document);
    recount();
}

void CollectiveInvoice::take_off(const Faktury& row) {
    list_.take_off(row);
    recount();
}

void CollectiveInvoice::correct(const Faktury& typed) {
    const auto copy_typed = [&](Faktury& row) {
        put_amounts(row, zloty_fields, amounts_in(typed, zloty_fields));
        // In złoty the amounts in the currency are the złoty ones, at the rate of 1.
        put_amounts(row, currency_fields, amounts_in(typed, in_currency() ? currency_fields : zloty_fields));
        row.wns_nr = typed.wns_nr;
        row.wns_data = typed.wns_data;
    };
    ctx_.write([&](db::Tx& tx) {
        tx.change(list_.source_of(typed), copy_typed);
        tx.change(typed, [&](Faktury& row) {
            // Compared before copy_typed changes the claim number, which is part of the automatic
            // text. An untouched text is thus recognised and built again: claim 12 corrected to 15
            // turns (12) into (15).
            const bool own_text = !is_blank(typed.info) && rtrim(typed.info) != rtrim(collective_line_text(row));
            copy_typed(row);
            row.info = own_text ? typed.info : collective_line_text(row);
        });
    });
    recount();
}

std::pair<SettledAmounts, SettledAmounts> CollectiveInvoice::registered_totals() const {
    SettledAmounts zloty = zloty_, foreign = foreign_;
    if (!in_currency()) return {zloty, foreign};
    // With priority the currency totals stand and the złoty ones are turned from them as wholes; a row without an
    // amount in the currency keeps its złoty one, as the recount leaves it. Without it the currency totals stay the
    // sums of the rows, which are what the lines and the printout add up to.
    if (!currency_first_) return {zloty, foreign};
    for (size_t i = 0; i < settled_amounts.size(); ++i) {
        Decimal kept;
        for (const Faktury& row : rows_)
            if ((row.*currency_fields[i]).is_zero()) kept += row.*zloty_fields[i];
        // Rounding once on the whole can differ from the sum of the rows: two rows of 10.00 EUR at
        // 4.1234 are 41.23 zł each, 82.46 together, but 20.00 EUR gives 82.47.
        zloty.*settled_amounts[i] = to_zloty(foreign.*settled_amounts[i]) + kept;
    }
    return {zloty, foreign};
}

Faktury CollectiveInvoice::document() const {
    // Works on a copy, so the text lines blanked below for the other forms stay in the header,
    // where save_choices still finds them.
    Faktury invoice = header;
    invoice.rodzaj = DocumentKind::Invoice;
    invoice.status = invoice.typ_zlec = list_.kind();
    invoice.rozl_gw = SettlementMark::ByHand;
    invoice.odbiorca = invoice.platnik = header.nabywca;
    invoice.platnosc = PaymentForm::Transfer;
    invoice.logo_nr = str(letterhead);
    invoice.rok = ctx_.today().year() % 100;
    if (!correcting_) invoice.info.clear();
    if (form != CollectiveForm::OneLineWithAttachment)
        for (const auto text : text_fields) (invoice.*text).clear();

    const auto [zloty, foreign] = registered_totals();
    const Decimal net = in_currency() ? foreign.sum() : zloty.sum();
    const Decimal vat = vat_on(net, vat_code_);
    // The VAT is worked out in the invoice's currency and then converted, not taken anew from the
    // złoty net: 23.00 EUR at 4.1234 is stored as 94.84 zł.
    const Decimal vat_in_zloty = in_currency() ? to_zloty(vat) : vat;
    VatTotals totals;
    totals.add(vat_code_, VatSide::Labour, zloty.sum() - zloty.materials);
    totals.add(vat_code_, VatSide::Parts, zloty.materials);
    totals.set_vat(vat_code_, vat_in_zloty);
    put_totals(invoice, totals);
    // The gross is what the per-rate fields add up to, so that the stored document agrees with itself.
    invoice.wartosc = zloty.sum() + vat_in_zloty;
    if (in_currency()) {
        invoice.wart_t = net + vat;
        invoice.vat_t = vat;
    }
    return invoice;
}

std::vector<Obroty> CollectiveInvoice::document_lines() const {
    std::vector<Obroty> lines;
    for (const Faktury& row : rows_) {
        Obroty& line = lines.emplace_back();
        line.kod = str(row.num_ewid, 6) + sdat(row.data);
        line.opis = row.info.left(db::field_of(&Obroty::opis).width);
        line.ilosc = 1;
        line.typ_oper = collective_line_kind;
        line.kontrahent = header.nabywca;
        line.cenar = row.wart_gw_r + row.wart_gw_a;
        line.cenas = row.wart_gw_o;
        line.cenaz = row.wart_gw_m;
        line.w_cenar = row.wrt_wgw_r + row.wrt_wgw_a;
        line.w_cenas = row.wrt_wgw_o;
        line.w_cenaz = row.wrt_wgw_m;
        line.vat = vat_code_;
        line.wns_nr = row.wns_nr;
    }
    return lines;
}

// Stops at the first gap. Either of the first two text lines is enough for the one-line form. The
// rate must be above zero because to_currency divides by it.
void CollectiveInvoice::require_complete() const {
    const auto refuse = [](const QString& why, const QString& at) { throw Refusal(why, "Nic z tego...", 4s).at(at); };
    if (form == CollectiveForm::ItemisedList && is_blank(header.num_dcap))
        refuse("Podaj numer specyfikacji lub zmień typ dokumentu...", "pole_spec");
    if (form == CollectiveForm::OneLineWithAttachment && is_blank(header.opis_1 + header.opis_2))
        refuse("W przypadku faktury jednopozycyjnej musisz podać jej treść...", "pole_tr1");
    if (header.kurs <= 0) refuse("Brak kursu waluty - podaj kurs większy od zera...", "pole_kurs");
    if (header.data.empty()) refuse("Podaj datę faktury...", "pole_data");
}

void CollectiveInvoice::settle_sources(db::Tx& tx, const Faktury& invoice) const {
    for (const Faktury& row : rows_) {
        // Read again inside the transaction, because the document may have changed since it was
        // listed. The refusal below also undoes the invoice that the same transaction has just
        // written.
        const Faktury source = list_.source_of(row);
        if (source.deleted || settlement_of(source) != Settlement::Listed) {
            throw Refusal("Dokument " + document_number(row) +
                          " został w międzyczasie rozliczony lub usunięty - usuń go z listy...");
        }
        tx.change(source, [&](Faktury& settled) {
            // The mark has to go, since settlement_of looks at it before the date; with the mark
            // left, the document would still read as listed.
            settled.rozl_gw.clear();
            settled.rozl_ne = invoice.num_ewid;
            settled.rozl_dat = invoice.data;
            settled.num_dcap = invoice.num_dcap;
            if (is_blank(settled.info)) settled.info = invoice.info;
        });
    }
}

// The sources are settled with the invoice as write_document returns it, because they store its
// num_ewid. The choices are remembered after the transaction, so a refused registration leaves the
// earlier ones in place.
void CollectiveInvoice::register_invoice() {
    require_complete();
    registered_ = ctx_.write([&](db::Tx& tx) {
        Faktury invoice = document();
        const QString& series = list_.is_for_warranty() ? Series::CollectiveWarranty : Series::CollectivePaid;
        if (form != CollectiveForm::ItemisedList) invoice.faktura = get_fnum(ctx_, tx, 1, series).number;
        invoice = write_document(ctx_, tx, invoice, document_lines());
        settle_sources(tx, invoice);
        tx.clear(list_.rows());
        return invoice;
    });
    save_choices();
}

DocumentPrint CollectiveInvoice::print() const {
    // Before registration this is a draft built from the current choices, and it goes out without
    // the suffix because no number has been taken yet.
    Faktury invoice = registered_.value_or(document());
    if (!registered_) invoice.opis.clear();
    return collective_print(invoice, document_lines(), form, copies);
}

}  // namespace vuk::documents
