/*
 * Turns one copy of a sales document into the named values that a report layout reads.
 * document_data builds a Sheet, whose constructor looks up the order, the buyer and the captions
 * and sums the totals; fill then adds one block of the page after another to a single Data that
 * already holds the letterhead. Three things steer the wording and the amounts throughout: the
 * language, whether the document is collective, and the screen that the print comes from. Totals
 * are summed from the lines passed in, while a few values are read from the document's header or
 * from the print's own lines. set_party and set_order_and_vehicle write into the caller's Data and
 * need no Sheet.
 */
#include "documents/rules/print_data.h"

#include "documents/rules/document_writer.h"
#include "documents/rules/print_captions.h"
#include "documents/rules/printed_lines.h"
#include "documents/rules/release_print.h"
#include "documents/rules/stored_document.h"
#include "lib/barcodes.h"
#include "lib/document_lines.h"
#include "lib/firm.h"
#include "lib/letterhead.h"
#include "lib/parties.h"
#include "lib/texts.h"
#include "lib/vehicle_cards.h"
#include "platform/base/text.h"
#include "platform/report/blocks.h"

namespace vuk::documents {

namespace {

using report::Data;

/// From this day on an invoice is no longer called "FAKTURA VAT".
const Date plain_invoice_since(2013, 1, 1);
const QString split_payment_note = " - mechanizm podzielonej płatności";

// Order 1234 of serwis 2 with typ_zlec "N" gives "1234 (2 - N)". An unregistered print shows this
// in place of a document number.
QString order_caption(const Zlecenia& order) {
    return str(order.zlecenie) + " (" + str(order.serwis) + " - " + order.typ_zlec + ")";
}

/// Fills the data of one copy, a block of the page at a time.
class Sheet {
public:
    // An order or a buyer that is not found becomes a default record, so the methods below read
    // its empty fields without testing for it. ctx, print and lines are held by reference and must
    // outlive the Sheet.
    Sheet(const Context& ctx, const DocumentPrint& print, const OrderLines& lines, int copy)
        : ctx_(ctx),
          print_(print),
          document_(print.document),
          lines_(lines),
          copy_(copy),
          german_(prints_in_german(ctx, document_)),
          collective_(is_collective(document_.status)),
          captions_(print_captions(german_)),
          order_(find_order(ctx, document_.zlecenie).value_or(Zlecenia())),
          buyer_(find_client(ctx, document_.nabywca).value_or(Odbiorcy())),
          totals_(document_totals(lines, document_.status)),
          data_(document_letterhead(ctx, print)) {}

    Data fill() {
        data_.set("t", captions_).set("fakt", document_).set("nr_kopi", copy_);
        set_heading();
        set_parties();
        set_lines();
        set_totals();
        set_payment();
        set_texts();
        set_plain_names();
        return data_;
    }

private:
    QString caption(const QString& name) const { return captions_.text(name); }
    QString pl_de(const QString& polish, const QString& german) const { return german_ ? german : polish; }

    // ---- Heading

    QString kind_name() const {
        // This test comes first, so an unregistered print is a proforma in both languages,
        // whatever its kind and even when it corrects another document.
        if (!print_.registered) return "PROFORMA";
        const bool correcting = is_correcting(document_);
        if (document_.rodzaj == DocumentKind::Invoice) {
            if (german_) return correcting ? "RECHNUNGSKORREKTUR" : "RECHNUNG";
            // The comparison is strict: a correction dated 31 December 2012 is a "FAKTURA VAT
            // KORYGUJĄCA", one dated 1 January 2013 a "FAKTURA KORYGUJĄCA".
            const QString fk_naz = document_.data < plain_invoice_since ? "FAKTURA VAT" : "FAKTURA";
            return correcting ? fk_naz + " KORYGUJĄCA" : fk_naz;
        }
        // Whatever is neither an invoice nor a receipt takes the confirmation's name, internal
        // paid documents included. The Polish name of a receipt comes from the flags, the German
        // one is fixed.
        const QString name = document_.rodzaj == DocumentKind::Receipt
                                 ? pl_de(ctx_.flags().glob_par(), "Kassenzettel")
                                 : pl_de("Potwierdz.Wewnętrzn.", "Innerbestätigung");
        return correcting ? name + pl_de(" - KOREKTA", " - KORREKTUR") : name;
    }

    // The itemised list is tested before the registration, so it keeps its own title even when
    // unregistered. The correction suffix follows the sign of the summed gross, not the status: a
    // gross of -0.01 gets it, a gross of 0 does not.
    QString collective_title() const {
        if (print_.collective_form == CollectiveForm::ItemisedList)
            return "SPECYFIKACJA - wtórnik do f-ry: " +
                   (is_blank(document_.num_dcap) ? "___________" : document_.num_dcap);
        if (!print_.registered) return "PROFORMA:" + document_number(document_, 5);
        return "FAKTURA VAT:" + document_number(document_, 5) + (totals_.gross() < 0 ? " - KOREKTA" : "");
    }

    // The order of the tests sets the precedence: the second copy of a duplicate is still marked
    // as a duplicate with today's date, not as a copy. The no_org flag silences the word for the
    // original and leaves the other marks alone.
    QString copy_mark() const {
        if (!print_.registered) return {};
        if (!print_.original) return caption("duplicate") + " " + caption("of_day") + " " + ctx_.today().text();
        if (copy_ > 1) return caption("copy");
        return ctx_.flags().no_org() ? QString() : caption("original");
    }

    /// The corrected document, or for the document view's prints also the document itself, with its number in six
    /// places there.
    QString source_document() const {
        const bool in_view = print_.origin == PrintOrigin::DocumentView;
        if (!is_correcting(document_))
            return in_view ? document_number(document_, 6) + pl_de(" z dnia: ", " vom ") + document_.data.text() : "";
        const auto source =
            ctx_.table<Faktury>().match(Faktury::by::faktury4, {document_.old_ne, document_.old_dt}).first();
        // The number noted in the correction itself is the fallback for when the table holds no
        // match. A match replaces it with the number that document_number forms from the record
        // found; the date is taken from old_dt in both cases.
        QString number = in_view ? document_.old_fak : document_.old_fak.trimmed();
        if (source) number = in_view ? document_number(*source, 6) : document_number(*source);
        return number + pl_de(" z dnia: ", " vom ") + document_.old_dt.text();
    }

    /// A collective document's list number; an itemised list without one shows a line to fill in.
    /// From the collective list only an itemised list names it.
    QString specification_number() const {
        const bool from_list = print_.origin == PrintOrigin::CollectiveList;
        // Origins other than the collective list and the document view pass the stored number on
        // as it is, without asking whether the document is collective.
        if (!from_list && print_.origin != PrintOrigin::DocumentView) return document_.num_dcap;
        const bool itemised = print_.collective_form == CollectiveForm::ItemisedList;
        if (!collective_ || (from_list && !itemised)) return {};
        return itemised && is_blank(document_.num_dcap) ? "___________" : document_.num_dcap;
    }

    void set_heading() {
        const QString name = kind_name() + ": ";
        // A proforma is identified by its order, as in "PROFORMA: 1234 (2 - N)". A collective
        // document leaves name and number out of its title, but dokum_opis and dokum_numer still
        // carry them.
        const QString number = print_.registered ? document_number(document_) : order_caption(order_);
        const QString title = collective_ ? collective_title() : name + number;
        const bool cancels = document_.status == DocumentStatus::Cancellation;
        report::set_title(data_,
                          {
                              .title = title,
                              .subtitle = join_filled({copy_mark(), cancels ? "STORNO" : ""}, "  ·  "),
                              .barcode = collective_ ? "" : order_barcode(document_.serwis, document_.zlecenie).code,
                          });
        data_.set("dokum_opis", name).set("dokum_numer", number).set("ff_fak_opis", title);
        // This has to follow the line above, because it sets dokum_opis and ff_fak_opis a second
        // time. The report's title set earlier keeps the fuller name from kind_name.
        if (print_.origin == PrintOrigin::DocumentView && !collective_) set_reprint_names();
        data_.set("ff_rejestr", print_.registered).set("org", print_.original).set("ff_id", document_.num_ewid);
        const bool lists_only = collective_ && print_.collective_form == CollectiveForm::ItemisedList;
        data_.set("glob_vdr", print_.registered && document_.rodzaj != DocumentKind::InternalPaid && !lists_only);
        data_.set("ff_data", document_.data).set("ff_datas", document_.datas).set("ff_termin", document_.termin);
        data_.set("ff_dok_src", source_document());
        data_.set("ff_pds", document_.info).set("ff_spec", specification_number());
    }

    /// A reprint names the document as the layouts of a duplicate read it: by its kind alone, and by a title line
    /// that states every sales document as an invoice, with its number in five places.
    void set_reprint_names() {
        // These names are Polish even where the captions are German, and dokum_opis has no
        // correction suffix, unlike kind_name. On a reprint only ff_fak_opis hints at a
        // correction, through a negative gross.
        const QString& kind = document_.rodzaj;
        const QString name = kind == DocumentKind::Invoice
                                 ? (document_.data < plain_invoice_since ? "FAKTURA VAT" : "FAKTURA")
                             : kind == DocumentKind::Receipt ? ctx_.flags().glob_par()
                                                             : "Potwierdz.Wewnętrzn.";
        data_.set("dokum_opis", name + ": ");
        data_.set("ff_fak_opis",
                  "FAKTURA VAT:" + document_number(document_, 5) + (totals_.gross() < 0 ? " - KOREKTA" : ""));
    }

    // ---- Parties

    void set_parties() {
        const StdSettings& firm = ctx_.settings.std_;
        // Either the document's own mark or a total under the code for "not subject" is enough to
        // print the second tax number. A confirmation keeps the first one regardless.
        const bool abroad = is_yes(document_.unia) || totals_.has(VatCode::NotSubject);
        data_.set("seller_nip", abroad && !is_confirmation(document_) ? firm.std_nip2 : firm.std_nip);
        data_.set("wub_cent_bdo", ctx_.settings.wub.wub_cent_bdo);

        // A payer who is also the buyer is replaced by None, so that set_party leaves the block
        // empty instead of repeating the address. The second payer is compared with the first
        // payer, not with the buyer: buyer 5, payer 5 and second payer 7 print just 7, while buyer
        // 5, payer 7 and second payer 5 print both.
        const int payer = document_.platnik != document_.nabywca ? document_.platnik : ClientCode::None;
        const int second_payer = document_.platnik_2 != document_.platnik ? document_.platnik_2 : ClientCode::None;
        set_party(ctx_, data_, "ktr", document_.nabywca);
        set_party(ctx_, data_, "plt", payer);
        set_party(ctx_, data_, "plt2", second_payer);
        data_.set("has_payers", payer != ClientCode::None || second_payer != ClientCode::None);

        set_order_and_vehicle(ctx_, data_, order_, document_.pozycja);
        data_.set("ff_pomin", print_.without_vehicle).set("odbi", document_.odbiera);
        // A duplicate is signed by whoever makes it.
        report::set_signatures(
            data_, {{caption("issuer_signs"), ctx_.user.full_name()}, {caption("receiver_signs"), document_.odbiera}});
    }

    // ---- Lines

    QString unit_of(const OrderLine& line) const {
        // A part keeps its own unit, and one with a blank unit falls through to the piece. Hours
        // are named only for labour that is neither at a flat rate nor printed as pieces; labour
        // in another unit counts as pieces as well.
        if (line.is_part() && !is_blank(line.jedn_miary)) return line.jedn_miary;
        const bool in_hours = line.jedn_miary == LineUnit::Hours && !line.is_flat_rate() && !print_.labour_as_pieces;
        return caption(in_hours ? "hours" : "piece");
    }

    // Restates labour in hours as one piece at the price of the whole line. The line is taken by
    // value, so the stored one keeps its hours. Parts, other units and prints without
    // labour_as_pieces pass through unchanged.
    OrderLine as_shown(OrderLine line) const {
        if (!print_.labour_as_pieces || line.is_part() || line.jedn_miary != LineUnit::Hours) return line;
        const auto sign = [](Decimal quantity) { return Decimal(quantity < 0 ? -1 : quantity > 0 ? 1 : 0); };
        // The list price needs the hours, so it must be worked out before ilosc is cut down to its
        // sign. The price paid then uses that sign to stay positive: an old side with ilosc -2.5
        // and wartosc -225 becomes quantity -1 at a price of -225 * -1 = 225. A quantity of 0
        // gives a price of 0.
        line.cenas = line_value(line.ilosc.abs(), line.cenas);
        line.ilosc = sign(line.ilosc);
        line.cenar = line.wartosc * line.ilosc;
        line.n_ilosc = sign(line.n_ilosc);
        line.n_cenar = line.n_wartosc * line.n_ilosc;
        return line;
    }

    /// The percentage between the list price and the price paid; 0 where none is to be shown. An amount discount or a
    /// minimum price makes it differ from the line's own.
    Decimal shown_discount(const OrderLine& line) const {
        // The buyer can have discounts withheld for parts and for labour separately, so one
        // document may show them on some lines and not on others.
        const bool withheld = is_yes(line.is_part() ? buyer_.no_r_hox : buyer_.no_r_vuk);
        // The test on cenas also keeps the division below from meeting a zero list price.
        if (withheld || line.cenas <= 0 || line.cenar < 0 || line.cenar >= line.cenas.round(2)) return 0;
        // When the line's own percentage reproduces the price, it is shown as stored, because
        // working back from a rounded price can miss it: 0.99 less 5% rounds to 0.94, from which
        // the formula below would give 5.05.
        if (discounted(line.cenas, line.discount()) == line.cenar) return line.discount();
        // A list price of 200 and a price paid of 150 give 100 - 150 * 100 / 200 = 25.
        return (100 - line.cenar * 100 / line.cenas).round(2);
    }

    // A price with a fraction finer than a hundredth, such as 12.345, is shown with three places;
    // 12.30 takes the number of places from the settings.
    QString price_text(Decimal price) const {
        return money(price, price == price.round(2) ? ctx_.settings.std_.glob_dklc() : 3);
    }

    Data line_data(const OrderLine& stored) const {
        const OrderLine line = as_shown(stored);
        // The discount is taken from the stored line, not from the one as_shown has restated, so
        // it agrees with the has_discounts flag, which set_lines also works out from stored lines.
        const Decimal discount = shown_discount(stored);
        const bool second_text = ctx_.flags().sec_line() || shows_summary(print_);
        // A correction shows its old side as it stood on the corrected document: the lines carry it with the
        // quantity turned negative, and a summary line with the price turned negative.
        const Decimal before = is_correcting(document_) ? -1 : 1;
        const bool summary = shows_summary(print_) && !collective_;
        // An old side with quantity -2, price 50 and value -100 prints as 2, 50 and 100. A summary
        // line with quantity 1, price -100 and value -100 prints as 1, 100 and 100. Turning both
        // factors in either case would put a minus back.
        const Decimal quantity_sign = summary ? 1 : before;
        const Decimal price_sign = summary ? before : 1;
        // The record's own fields go in first, with their signs as they are. The turned signs
        // reach only the names set below, so a layout that reads the raw fields sees the old side
        // negative.
        Data data(line);
        data.set("code", line.is_part() && !is_blank(line.kod_prod) ? line.kod_prod : line.kod);
        data.set("name", join_filled({line.opis_1, second_text ? line.opis_2 : QString()}));
        data.set("unit", unit_of(line)).set("quantity", (line.ilosc * quantity_sign).text());
        // Without a discount to show, the list price repeats the price paid, so this column does
        // not give away a discount that is withheld from the buyer.
        data.set("list_price", price_text((discount.is_zero() ? line.cenar : line.cenas) * price_sign));
        data.set("discount", discount.is_zero() ? QString() : discount.text() + "%");
        data.set("price", price_text(line.cenar * price_sign)).set_money("value", line.wartosc * before);
        data.set("rate", vat_caption(line.vat));
        data.set("n_quantity", line.n_ilosc.text()).set("n_price", price_text(line.n_cenar));
        data.set_money("n_value", line.n_wartosc).set("n_rate", vat_caption(line.n_vat));
        // The values are added, not subtracted, because the old side is already negative: -100 and
        // 80 give -20.
        data.set_money("difference", line.wartosc + line.n_wartosc);
        // On a collective document's lines these three fields hold the amounts for labour, outside
        // services and materials, not prices of one line; their sum is the line's value.
        return data.set_money("labour", line.cenar).set_money("outside", line.cenas).set_money("materials", line.cenaz);
    }

    /// The highest standard rate that the document's VAT holds; without VAT, whether it is not subject to it.
    int leading_rate() const {
        if (document_.vat.is_zero())
            return (document_.wart_r_np + document_.wart_m_np).is_zero() ? 0 : VatCode::NotSubject;
        // The rates are tried from the highest down, so VAT at both 23 and 22 gives 23. A document
        // whose VAT lies wholly at other rates, such as 8, ends at 0.
        for (const auto& [code, vat] :
             {std::pair(24, document_.vat_24), std::pair(23, document_.vat_23), std::pair(22, document_.vat_22)})
            if (!vat.is_zero()) return code;
        return 0;
    }

    void set_lines() {
        if (print_.origin != PrintOrigin::CollectiveList) data_.set("st_v", vat_caption(leading_rate()));
        data_.set_list("lines", lines_, [this](const OrderLine& line) { return line_data(line); });
        const auto has_discount = [this](const OrderLine& line) { return !shown_discount(line).is_zero(); };
        data_.set("has_discounts", std::ranges::any_of(lines_, has_discount));
        if (!collective_) return;

        // These sums run over the lines passed in. For a print in a currency, printed_lines has
        // already put the currency amounts into the same fields, so the sums are then in that
        // currency; set_collective_sums keeps both apart.
        Decimal labour, outside, materials;
        for (const OrderLine& line : lines_) {
            labour += line.cenar;
            outside += line.cenas;
            materials += line.cenaz;
        }
        data_.set_money("sum_labour", labour).set_money("sum_outside", outside).set_money("sum_materials", materials);
        // The collective list takes the rate of its last line instead of the leading rate, and the
        // test for an empty list must come before back().
        if (print_.origin == PrintOrigin::CollectiveList)
            data_.set("st_v", lines_.empty() ? QString() : vat_caption(lines_.back().vat));
        data_.set("invoice_text",
                  join_filled({document_.opis_1, document_.opis_2, document_.opis_3, document_.opis_4}, "\n"));
    }

    // ---- Totals and payment

    void set_totals() {
        // The footer always shows at least five rates, the unused ones with zeros.
        const std::vector<VatRow> footer = totals_.footer(ctx_.glob_vat_a, ctx_.glob_vat_b);
        data_.set_list("vat_stopka", footer, [](const VatRow& row) {
            Data data;
            data.set("rate", vat_caption(row.code)).set_money("net", row.net());
            return data.set_money("vat", row.vat).set_money("gross", row.gross());
        });
        data_.set_money("vat_sum_netto", totals_.net()).set_money("vat_sum_vat", totals_.vat());
        data_.set_money("vat_sum_brutto", totals_.gross());
        data_.set_money("ff_netto_u", totals_.labour()).set_money("ff_netto_m", totals_.parts());
        data_.set("has_both_sides", !collective_ && !totals_.labour().is_zero() && !totals_.parts().is_zero());
        data_.set_money("glob_rab_kw", document_.rabat_k);

        // A collective document in a currency leaves ff_wal empty. Its currency reaches the page
        // through the name currency in set_payment and through the VAT sentence in glob_vat_info.
        const bool foreign = is_in_currency(print_);
        data_.set("ff_wal", foreign && !collective_ ? document_.waluta : QString())
            .set_money("ff_wart_t", document_.wart_t);
        // The view's reprint of a document in złoty hands the layouts a rate of 1, without a table.
        if (print_.origin == PrintOrigin::DocumentView && !foreign) {
            data_.set_money("ff_wart_t", 0).set_number("ff_kurs", 1, 4);
            data_.set("ff_tabela", QString()).set("ff_tab_data", Date());
        } else {
            // Four places are used when they lose nothing, as for 4.2567; a rate such as 4.256712
            // gets six.
            data_.set_number("ff_kurs", document_.kurs, document_.kurs == document_.kurs.round(4) ? 4 : 6);
            data_.set("ff_tabela", document_.tabelav).set("ff_tab_data", document_.tab_datav);
        }
        data_.set("glob_vat_info", foreign && collective_ && print_.registered ? vat_in_zloty() : QString());
    }

    // Both VAT amounts are read from the document's header. Nothing is converted here, so the
    // printed rate explains the figures but does not produce them.
    QString vat_in_zloty() const {
        return "VAT: " + document_.waluta + " " + document_.vat_t.text(2) + " = złotych: " + document_.vat.text(2) +
               " (wg kursu: " + document_.kurs.text(6) + ", tabela: " + document_.tabelav + " z dn." +
               document_.tab_datav.text() + ")";
    }

    // The amounts must match exactly: a value of 500 less an advance of 100 is paid by 350 in
    // zaplacono and 50 in doplata, while paying more or less does not count. The comparison uses
    // the header's stored value, not the totals of the printed lines. Other forms of payment, a
    // transfer among them, do not count as paid.
    bool is_paid() const {
        const bool on_the_spot = document_.platnosc == PaymentForm::Cash || document_.platnosc == PaymentForm::Card;
        return print_.registered && on_the_spot &&
               document_.wartosc - document_.zal_kwt == document_.zaplacono + document_.doplata;
    }

    QString payment_text() const {
        const QString& form = document_.platnosc;
        // Payment on delivery shares the wording of the card, and a form that none of the tests
        // recognise is printed as cash.
        const bool card = form == PaymentForm::Card || form == PaymentForm::OnDelivery;
        QString text = card                            ? pl_de("Karta płatnicza", "Kartenzahlung")
                       : form == PaymentForm::Transfer ? pl_de("Przelew", "Überweisung")
                       : form == PaymentForm::Offset   ? pl_de("Kompensata", "Verrechnung")
                                                       : pl_de("Gotówka", "Barzahlung");
        // German stays as it is, since its nouns are written with capitals.
        if (print_.origin == PrintOrigin::DocumentView && !german_) text = text.toLower();
        // This note and the one for a paid document cannot meet: it needs a transfer, which
        // is_paid rules out.
        if (form == PaymentForm::Transfer && document_.format == split_payment_mark) text += split_payment_note;
        return is_paid() ? text + pl_de(" - zapłacono", " - bezahlt") : text;
    }

    QString printed_account() const {
        // The second account steps in only when the document names no account of its own; in the
        // other cases bank_account decides.
        const bool foreign = collective_ && is_in_currency(print_) && is_blank(document_.konto_bn);
        return foreign ? ctx_.settings.std_.std_konto2 : bank_account(ctx_, document_);
    }

    void set_payment() {
        // The home currency depends on whether the installation has German documents, not on this
        // document's language. A single document in a foreign currency therefore still states its
        // amount due in the home currency; only a collective one switches.
        const QString home = has_german_documents(ctx_) ? "EUR" : "PLN";
        const QString currency = collective_ && is_in_currency(print_) ? document_.waluta : home;
        // The sign moves into is_refund and the amount is printed without it: a gross of 100 with
        // 150 already advanced gives a refund of 50. The words below spell out the gross, not this
        // remainder.
        const Decimal due = totals_.gross() - document_.zal_kwt;
        data_.set("currency", currency).set("is_refund", due < 0).set_money("amount_due", due.abs());
        data_.set("in_words", slownie(ctx_, totals_.gross(), currency).trimmed());
        data_.set_money("ff_zal_kwt", document_.zal_kwt).set_money("ff_zal_vat", document_.zal_vat);
        data_.set("ff_zal_op", document_.zal_opis);
        data_.set("ff_forma", payment_text()).set("to_zapl", is_paid()).set("glob_bank", printed_account());
        data_.set_money("plt2_kw", SecondPayerShare{document_.typ_plat, document_.platn_2}.amount(totals_.vat()));
        // The reverse charge is stated on a summary line; a collective invoice states it as its form says.
        const bool summary = print_.origin == PrintOrigin::CollectiveList || shows_summary(print_);
        data_.set("ff_unia", summary && is_yes(document_.unia));
    }

    void set_texts() {
        // The page shows the firm's fixed remarks under the document's own; a reprint names the document's alone.
        const QString& fixed = ctx_.settings.std_.std_uwagi;
        const QString remarks = join_filled({document_.uwagi, fixed}, "\n");
        data_.set("remarks", remarks).set("std_uwagi", fixed);
        data_.set("ff_uwagi", print_.origin == PrintOrigin::DocumentView ? document_.uwagi : remarks);
        // The document view shows the order's recommendations beside a correction too, and prints them with it.
        const bool without_recommendations = is_correcting(document_) && print_.origin != PrintOrigin::DocumentView;
        // Recommendations supplied with the print win even when they are empty; the order's own
        // text is used only when none were supplied.
        data_.set("ff_zalecenia",
                  without_recommendations ? QString() : print_.recommendations.value_or(order_.info).trimmed());
        data_.set("uw_zlec", ctx_.flags().print_order_remarks() ? order_.uwagi : QString());
        const QString& picture = ctx_.settings.logo.mb_logo_graf;
        if (!is_blank(picture)) data_.set_picture("zlc_inf_dod", ctx_.path(picture));
        const FaultDeclaration faults = fault_declaration(order_);
        data_.set("uste_op1", faults.uste_op1).set("uste_op2", faults.uste_op2).set("uste_op3", faults.uste_op3);
        data_.set("ff_uw1", document_.uwagi_1).set("ff_uw2", document_.uwagi_2).set("ff_uw3", document_.uwagi_3);
    }

    // ---- The plain names

    /// The values under the flat names that an installation's own layouts read, beside the blocks above.
    void set_plain_names() {
        data_.set("ff_typ", document_.rodzaj).set("ff_numer", document_.faktura);
        data_.set("ff_rok", strzero(document_.rok, 2))
            .set("ff_litera", document_.opis)
            .set("ff_dop", document_.opis_dod);
        data_.set("ff_tpk", document_.status);
        // The closing tells its box, ticked or not; the document view the stored mark.
        if (print_.origin == PrintOrigin::Closing)
            data_.set("ff_zbiorcza", is_yes(document_.zbiorcza));
        else
            data_.set("ff_zbiorcza", document_.zbiorcza);
        data_.set_number("ff_rabat", document_.rabat, 1).set_number("ff_rabat_2", document_.rabat_2, 1);
        data_.set("ff_split", document_.format == split_payment_mark ? split_payment_note : QString());
        data_.set("dr_org", true).set("dr_kst", print_.with_cost_lines);
        data_.set("glob_der", document_.serwis == 0 ? document_.num_zam : QString());
        data_.set("pz", document_.pozycja).set("zl", document_.zlecenie);

        data_.set("ff_odb", document_.nabywca).set("ff_plt", document_.platnik).set("ff_plt2", document_.platnik_2);
        const std::array names{buyer_.nazwa_1, buyer_.nazwa_2, buyer_.nazwa_3, buyer_.nazwa_4};
        for (size_t i = 0; i < names.size(); ++i) data_.set("ff_odb_" + str(int(i) + 1), names[i]);
        data_.set("ff_nip", buyer_.nip);
        data_.set("no_rb_hox", is_yes(buyer_.no_r_hox)).set("no_rb_vuk", is_yes(buyer_.no_r_vuk));

        // The rate that the basic box holds follows the rates in force.
        const int basic = ctx_.glob_vat_a == 19 ? 19 : 22;
        const auto net = [this](int code) { return totals_.row(code).net(); };
        const auto vat = [this](int code) { return totals_.row(code).vat; };
        data_.set_money("ff_r22", net(basic)).set_money(ctx_.glob_vat_a == 19 ? "ff_r19" : "ff_r23", net(23));
        data_.set_money("ff_r8", net(8)).set_money("ff_r7", net(7)).set_money("ff_r0", net(0));
        data_.set_money("ff_rzw", net(VatCode::Exempt)).set_money("ff_rnp", net(VatCode::NotSubject));
        data_.set_money("ff_v22", vat(basic)).set_money("ff_v23", vat(23));
        data_.set_money("ff_v8", vat(8)).set_money("ff_v7", vat(7));
        if (print_.origin == PrintOrigin::Closing) {
            // The closing hands its layouts the standard and the reduced rates each as one, whatever their number.
            const auto sum = [](const auto& of, std::initializer_list<int> codes) {
                Decimal total;
                for (const int code : codes) total += of(code);
                return total;
            };
            // These set ff_r22 and ff_r7 again, so they must follow the separate rates above. With
            // nets of 100 at 23 and 50 at 22, ff_r22 becomes 150 while ff_r23 still holds 100; a
            // layout must not add the two.
            data_.set_money("ff_r22", sum(net, {24, 23, 22, 19})).set_money("ff_r7", sum(net, {9, 8, 7}));
            data_.set_money("ff_v22", sum(vat, {24, 23, 22, 19})).set_money("ff_v7", sum(vat, {9, 8, 7}));
        }
        data_.set("fk_naz", document_.data < plain_invoice_since ? "FAKTURA VAT" : "FAKTURA");
        data_.set("glob_szt", print_.labour_as_pieces);
        data_.set_money("ff_vat", totals_.vat()).set_money("ff_brutto", totals_.gross());
        set_collective_sums();
    }

    /// A collective document's labour, outside services and materials, and its gross, in złoty and in the currency.
    void set_collective_sums() {
        struct Sums {
            Decimal labour, outside, materials;
        };
        // For a document that is not collective these stay at zero, and the names below are still
        // set, so a layout finds them on every document.
        Sums zloty, foreign;
        int rate = 0;
        if (collective_) {
            // The print's own lines are read here, not lines_, because lines_ may already carry
            // currency amounts in the fields that are summed as złoty.
            for (const OrderLine& line : print_.lines) {
                zloty.labour += line.cenar, zloty.outside += line.cenas, zloty.materials += line.cenaz;
                foreign.labour += line.w_cenar, foreign.outside += line.w_cenas, foreign.materials += line.w_cenaz;
            }
            // The last line's rate stands for the whole document. The floor of 0 keeps a negative
            // code from being reckoned as a percentage.
            if (!print_.lines.empty()) rate = std::max(print_.lines.back().vat, 0);
            // Only the list's own print has the amounts in the currency; a stored one repeats those in złoty.
            if (print_.origin != PrintOrigin::CollectiveList) foreign = zloty;
        }
        // The rate is captured by value, so this must stay below the block that sets it. The VAT
        // is rounded once on the whole net: 150.55 at 23% gives 34.6265, rounded to 34.63, and a
        // gross of 185.18.
        const auto gross = [rate](const Sums& sums) {
            const Decimal net = (sums.labour + sums.outside + sums.materials).round(2);
            return (net + (net * rate / 100).round(2)).round(2);
        };
        // The names are put together from two endings, for example ff_wart_gw_r for labour in
        // złoty and ff_wart_tw_m for materials in the currency.
        for (const auto& [ending, sums] : {std::pair("gw", zloty), std::pair("tw", foreign)}) {
            const QString name = QString("ff_wart_") + ending;
            data_.set_money(name + "_r", sums.labour).set_money(name + "_o", sums.outside);
            data_.set_money(name + "_m", sums.materials);
        }
        data_.set_money("ff_razem", gross(zloty)).set_money("ff_trazem", gross(foreign));
        data_.set("tpwl", collective_ && !document_.wart_t.is_zero() ? "W" : "");
        const std::array lines{document_.opis_1, document_.opis_2, document_.opis_3, document_.opis_4};
        for (size_t i = 0; i < lines.size(); ++i)
            data_.set("ff_linia" + str(int(i) + 1), collective_ ? lines[i] : QString());
        if (print_.origin == PrintOrigin::CollectiveList) data_.set("il_max", print_.copies.value_or(1));
    }

    // Members are initialised in the order declared here, whatever the order of the constructor's
    // list. document_ must stay ahead of the fields worked out from it, and german_ ahead of
    // captions_.
    const Context& ctx_;
    const DocumentPrint& print_;
    const Faktury& document_;
    const OrderLines& lines_;
    const int copy_;
    const bool german_;
    const bool collective_;
    const Data captions_;
    const Zlecenia order_;
    const Odbiorcy buyer_;
    const VatTotals totals_;
    Data data_;
};

}  // namespace

// Confirmations and collective documents stay Polish even where German documents are in use.
bool prints_in_german(const Context& ctx, const Faktury& document) {
    return has_german_documents(ctx) && !is_confirmation(document) && !is_collective(document.status);
}

Data document_letterhead(const Context& ctx, const DocumentPrint& print) {
    const Faktury& document = print.document;
    Data data = letterhead_data(ctx, document.serwis);
    // toInt gives 0 for a blank or non-numeric text, which then counts as having no logo number.
    // The collective list asks for a header even with 0.
    const int logo_number = document.logo_nr.toInt();
    if (logo_number != 0 || print.origin == PrintOrigin::CollectiveList) {
        const DocumentHeader header = document_header(ctx, logo_number);
        set_document_header(data, header);
        set_logos(data, ctx.path(header.std_d_pth));
    } else if (print.origin == PrintOrigin::Closing && ctx.settings.std_.std_os_def == 1) {
        set_document_header(data, document_header(ctx, document.serwis));
    }
    return data;
}

Data document_data(const Context& ctx, const DocumentPrint& print, const OrderLines& lines, int copy) {
    return Sheet(ctx, print, lines, copy).fill();
}

void set_party(const Context& ctx, Data& data, const QString& ending, int client) {
    // None is not looked up at all. Both None and an unknown number lead to an empty party, and
    // its names are still set, so nothing of an earlier client remains under the same ending.
    const auto found = client == ClientCode::None ? std::nullopt : find_client(ctx, client);
    const Odbiorcy party = found.value_or(Odbiorcy());
    const QString address = join_filled({party.nazwa_3, party.nazwa_4});
    // Always three lines, an empty name line too, where the layouts expect the address.
    data.set("dane_" + ending,
             found ? QStringList{party.nazwa_1.trimmed(), party.nazwa_2.trimmed(), address}.join(u'\n') : QString());
    data.set("name_" + ending, client_name(party));
    data.set("address_" + ending, join_filled({party.nazwa_4, party.nazwa_3}, "\n"));
    data.set("kod_" + ending, found ? "[" + str(client) + "]" : QString()).set("nip_" + ending, party.nip);
}

void set_order_and_vehicle(const Context& ctx, Data& data, const Zlecenia& order, int vehicle_card) {
    const auto card = find_vehicle(ctx, vehicle_card);
    // A missing vehicle becomes an empty record, so the fields under car exist either way. Card 42
    // is described as "[000042]" and its text; an order number or a mileage of 0 counts as not
    // given and prints as blank.
    data.set("car", card.value_or(Main())).set("zlc", order);
    data.set("dane_poj", card ? "[" + strzero(vehicle_card, 6) + "]  " + vehicle_description(*card) : QString());
    data.set("zlc_nr", order.zlecenie != 0 ? order_caption(order) : QString());
    data.set("mileage", order.licznik != 0 ? money(order.licznik, 0) + " km" : QString());
}

}  // namespace vuk::documents
