/*
 * Builds two HTML drafts for the warranty mailbox, a claim with its lines and sums and a shorter
 * notice, and opens them in the mail program. Both are composed through `Body` and share the
 * writers for the sender, the vehicle, the dates and the remarks. In the claim the lines are
 * sorted by damage code first, and each is added to `ClaimTotals` while its text is made, so the
 * sums can be written only after the lines. A vehicle card that is not found is replaced by an
 * empty one, and the draft is still made.
 */
#include "exchange/rules/warranty_mail.h"

#include <algorithm>

#include "exchange/rules/tablet_link.h"
#include "lib/parties.h"
#include "lib/texts.h"
#include "lib/vehicle_cards.h"
#include "platform/base/text.h"

namespace vuk::exchange {

namespace {

constexpr int description_width = 70;
const QString rule(40, u'-');

/// Takes plain text, and gives HTML.
class Body {
public:
    // From here on one font element is open at any time: `set_face` closes the one before it, and
    // `html` closes the last. The fixed-width face set after the title is what lets the claim's
    // lines stand in columns.
    explicit Body(const QString& title) {
        set_face("Tahoma", 3);
        *this << title << "";
        set_face("Courier", 2);
    }

    Body& operator<<(const QString& line) {
        // Line ends inside a line (a memo's, or the one before the diagnosis) stay as they are.
        html_ += line.toHtmlEscaped() + "<br>";
        return *this;
    }
    void set_face(const QString& face, int size) {
        html_ += QString(R"(%1<font face="%2" size="%3">)").arg(html_.isEmpty() ? "" : "</font>", face, str(size));
    }
    QString html() const { return "<HTML><BODY>" + html_ + "</font></BODY></HTML>"; }

private:
    QString html_;
};

// Labour counted in hours is kept apart from labour claimed as an amount, because only the hours
// are multiplied by the rate, and that not before `write_totals`.
struct ClaimTotals {
    Decimal hours;
    /// Labour that is claimed as an amount.
    Decimal fixed_labour;
    Decimal outside_services;
    Decimal parts;
};

QString bracketed_number(const Zlecenia& order) { return "[" + strzero(order.zlecenie, 6) + "]"; }

void write_sender_and_vehicle(Body& body, const Context& ctx, const QString& role, const Main& card) {
    const auto& firm = ctx.settings.installation;
    body << role << join_filled({firm.line_adr1, firm.line_adr2})
         << join_filled({firm.line_adr3, ctx.settings.wub.wub_cent_adr}) << ""
         << "Pojazd: [" + str(card.pozycja) + "] " + vehicle_description(card) << "Numer VIN: " + card.nr_nadwoz
         << "Numer silnika: " + card.nr_silnika;
}

void write_dates_and_order(Body& body, const Context& ctx, const Main& card, const Zlecenia& order) {
    body << "Data pocz.gwar. " + card.start_gwar.text() << "Ostatni przegląd: " + card.data_prz.text() << ""
         << QString("Zlecenie numer: %1 (%2 - %3)  z dnia: %4   Doradca: %5")
                .arg(str(order.zlecenie), str(order.serwis), order.typ_zlec, order.data.text(),
                     employee_caption(ctx, order.mechanik))
         << "Start obsługi: " + order.data_start.text() + " " + order.godz_start;
}

void write_remarks(Body& body, const Zlecenia& order) {
    // The plus binds tighter than the stream operator, so the remarks, the dashes and the
    // diagnosis go out as one line of the body. The remarks end with CR, which puts the dashes at
    // the start of a line of their own.
    body << ""
         << "Uwagi: " << order.uwagi + "---\r" + order.diagnoza << ""
         << "";
}

QString description_of(const OrderLine& line, int number) {
    QString text =
        QString("%1.  [%2%3]  %4")
            .arg(QString::number(number).rightJustified(2, u'0'), line.kod.trimmed(), line.kod_prod.trimmed(),
                 without_polish_letters(line.opis_1.trimmed() + " " + line.opis_2.trimmed()));
    // Only the first of each sign becomes a dash; a later one is left to the escaping in `Body`.
    for (const QChar frame : {u'<', u'>'}) {
        if (const qsizetype at = text.indexOf(frame); at >= 0) text[at] = u'-';
    }
    // Short descriptions are filled with dots to 70 characters, so that the amounts begin in one
    // column. Escaping comes later, so a sign such as an ampersand still counts as the one
    // character it shows.
    return pad_right(text.trimmed(), description_width, u'.');
}

/// What the line claims, which is also added to the totals. A stored document's line (it names no source table) holds
/// its quantity in its units, so its amount is its valuation.
QString claim_of(const OrderLine& line, ClaimTotals& totals) {
    // Parts and materials are settled first, whatever their unit, and share one total.
    if (line.is_part() || line.typ_oper == LineKind::Material) {
        const Decimal value = line_value(line.ilosc, line.cenar);
        totals.parts += value;
        return " = " + line.ilosc.text(1) + " szt, wart. " + value.text(2) + " zł";
    }
    const bool outside = line.typ_oper == LineKind::OutsideService;
    // An outside service is claimed as an amount whatever its unit, and goes to its own total even
    // when that unit is FixedAmount.
    if (outside || line.jedn_miary == LineUnit::FixedAmount || line.jedn_miary == LineUnit::Correction) {
        const bool stored = line.typ_rek.isEmpty();
        const Decimal amount = stored ? line_value(line.ilosc, line.cenas) : line.jednostki;
        (outside ? totals.outside_services : totals.fixed_labour) += amount;
        return " = " + amount.text(2) + " zł";
    }
    // The quantity stands in for the hours only when the units are zero and no source table is
    // named: units 0 and quantity 1.5 then give 1.500 hours. With a source table named, units of 0
    // stay 0.
    const Decimal hours = line.jednostki.is_zero() && line.typ_rek.isEmpty() ? line.ilosc : line.jednostki;
    totals.hours += hours;
    return " = " + hours.text(3) + " rbg";
}

ClaimTotals write_lines(Body& body, const OrderLines& lines) {
    ClaimTotals totals;
    int group = 0;
    int number = 0;
    const OrderLine* previous = nullptr;
    for (const OrderLine& line : lines) {
        if (!previous || previous->ssl != line.ssl)
            body << rule << str(++group) + " - Kod uszkodzenia: " + line.ssl << rule;
        body << description_of(line, ++number) + claim_of(line, totals);
        previous = &line;
    }
    return totals;
}

// A sum of zero is left out. With 2.5 hours at a rate of 100 and 50 of fixed labour, the value of
// labour is 2.5 * 100 + 50 = 300.00.
void write_totals(Body& body, const ClaimTotals& totals, Decimal rate) {
    if (!totals.hours.is_zero() || !totals.fixed_labour.is_zero()) {
        body.set_face("Tahoma", 2);
        body << QString("Ilość godzin: %1  Stawka: %2 zł/rbg   Wartość usług: %3 zł")
                    .arg(totals.hours.text(3), rate.text(2), (totals.hours * rate + totals.fixed_labour).text(2));
    }
    if (!totals.outside_services.is_zero())
        body << "Wartość usług obcych (netto): " + totals.outside_services.text(2) + " zł";
    if (!totals.parts.is_zero()) body << "Wartość części razem (netto): " + totals.parts.text(2) + " zł";
}

os::MailDraft to_warranty_desk(const Context& ctx, const QString& subject, const Body& body) {
    return {.to = ctx.settings.zdrk.zdrk_gw_mail.trimmed(), .subject = subject, .html = body.html()};
}

// The file is named after the mail and the order, such as wniosek_000123.eml, so an order's claim
// and notice do not share a file, while a repeated claim uses the same name again.
void show(const Context& ctx, const os::MailDraft& draft, const QString& name) {
    if (os::show_draft(ctx.desktop(), draft, working_folder(ctx) / (name + ".eml"))) return;
    ctx.notify({"Brak dostępu do programu Outlook...", "Przykro mi, nic z tego...", 4s});
}

}  // namespace

os::MailDraft warranty_claim(const Context& ctx, const Zlecenia& order, OrderLines lines) {
    const Main card = find_vehicle(ctx, order.pozycja).value_or(Main());
    Body body("WNIOSEK GWARANCYJNY LUB KULANCYJNY NR: " + bracketed_number(order));
    write_sender_and_vehicle(body, ctx, "Wystawiający:", card);
    body << "Stan licznika: " + str(order.licznik) + " km"
         << "Data rej. " + card.dat_rej_pl.text() + ", Numer rejestracyjny: " + card.nr_rej_pl;
    write_dates_and_order(body, ctx, card, order);
    body << "Koniec obsługi: " + order.data_stop.text() + " " + order.godz_stop;
    write_remarks(body, order);

    // The sort puts equal damage codes side by side for `write_lines`, and being stable it keeps
    // the order of the lines within a code. `lines` is a copy, so the caller's list is not
    // reordered.
    std::ranges::stable_sort(lines, {}, &OrderLine::ssl);
    const ClaimTotals totals = write_lines(body, lines);
    body << rule << "";
    const WskcSettings& rates = ctx.settings.wskc;
    // An order whose rate code is not among the settings is valued at the rate of code "0".
    write_totals(body, totals, rates.rate(rates.is_code(order.typ_cen) ? order.typ_cen : "0"));
    body << ""
         << "Sporządził: " + ctx.user.full_name();
    return to_warranty_desk(ctx, "WNIOSEK GWARANCYJNY NR: " + bracketed_number(order), body);
}

os::MailDraft repair_notice(const Context& ctx, const Zlecenia& order) {
    const Main card = find_vehicle(ctx, order.pozycja).value_or(Main());
    Body body("ZGŁOSZENIE NAPRAWY GWARANCYJNEJ NR: " + bracketed_number(order));
    write_sender_and_vehicle(body, ctx, "Zgłaszający:", card);
    body << "Numer rejestracyjny: " + card.nr_rej_pl;
    write_dates_and_order(body, ctx, card, order);
    write_remarks(body, order);
    body << rule << ""
         << "Zgłaszający: " + ctx.user.full_name();
    return to_warranty_desk(ctx, "ZGŁOSZENIE NAPRAWY NR: " + bracketed_number(order), body);
}

void wns_send(Context& ctx, const Zlecenia& order, const OrderLines& lines) {
    // The claim does not depend on this: `warranty_claim` takes the rate code from the order
    // itself.
    ctx.glob_st_k = order.typ_cen;
    show(ctx, warranty_claim(ctx, order, lines), "wniosek_" + strzero(order.zlecenie, 6));
}

void info_qy(const Context& ctx, const Zlecenia& order) {
    show(ctx, repair_notice(ctx, order), "zgloszenie_" + strzero(order.zlecenie, 6));
}

}  // namespace vuk::exchange
