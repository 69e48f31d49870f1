/*
 * Builds the text that shows a mechanic his part of the invoiced labour in the current week or
 * month. Lines from the start of the period to today are filtered to his own, matched to their
 * document and work order, turned into hours and value, and cut down to his percentage. The shares
 * are gathered by order number, and fun_obrc prints them in that order with a total. Lines that
 * are not the workshop's own labour, or that lead to no order, drop out on the way.
 */
#include "exchange/rules/mechanic_turnover.h"

#include <algorithm>
#include <map>

#include "lib/codes.h"
#include "lib/dates.h"
#include "lib/parties.h"
#include "lib/vehicle_cards.h"
#include "platform/base/text.h"
#include "schema/vuk/faktury.h"
#include "schema/vuk/jednost.h"
#include "schema/vuk/obroty.h"

namespace vuk::exchange {

namespace {

constexpr int whole_share = 100;

/// The mechanic's part of one line.
struct Share {
    QString work;
    int percent = 0;
    Decimal hours;
    Decimal value;
};

// The heading is taken from the document of the first share, even if later shares of the order
// come from other documents.
struct OrderTurnover {
    QString heading;
    std::vector<Share> shares;
};

// Outside service is ruled out first, since such a line may be measured in hours too and would
// pass the second test.
bool is_own_labour(const Obroty& line) {
    if (line.typ_oper == LineKind::OutsideService) return false;
    return line.typ_oper == LineKind::Labour || line.jedn_miary == LineUnit::Hours;
}

// The first mechanic has no percentage of his own and gets what the others leave: with 30 and 20
// for two helpers he has 50. Someone entered in two places on a line gets two shares. Shares of
// zero or less are dropped, and none counts for more than 100.
std::vector<int> percents_of(const Obroty& line, int employee) {
    const std::pair<int, int> mechanics[] = {
        {line.mechanik, whole_share - line.udzial_2 - line.udzial_3 - line.udzial_4 - line.udzial_5},
        {line.mech_2, line.udzial_2},
        {line.mech_3, line.udzial_3},
        {line.mech_4, line.udzial_4},
        {line.mech_5, line.udzial_5},
    };
    std::vector<int> percents;
    for (const auto& [mechanic, percent] : mechanics) {
        if (mechanic == employee && percent > 0) percents.push_back(std::min(percent, whole_share));
    }
    return percents;
}

// The document registered at the line's own time is preferred; failing that, the first with the
// same num_ewid and date is taken.
std::optional<Faktury> document_of(const Context& ctx, const Obroty& line) {
    const auto documents = ctx.table<Faktury>().match(Faktury::by::faktury4, {line.num_ewid, line.data});
    if (auto exact = documents.where(&Faktury::time_rej, line.time_rej).first()) return exact;
    return documents.first();
}

// A line not measured in hours has its hours worked back from its price: 1 piece at 240 with a
// rate of 120 gives 2 hours.
Decimal worked_hours(const Context& ctx, const Obroty& line, const Zlecenia& order, Decimal quantity,
                     Decimal list_price) {
    if (line.jedn_miary == LineUnit::Hours) return quantity;
    const WskcSettings& rates = ctx.settings.wskc;
    // The line's own rate comes first. Without one, the order's typ_cen picks the rate if it is a
    // known code, and otherwise code "0" does.
    const Decimal rate =
        line.stawka.is_zero() ? rates.rate(rates.is_code(order.typ_cen) ? order.typ_cen : "0") : line.stawka;
    // With a zero rate the quantity itself stands for the hours, which also avoids dividing by
    // zero.
    return rate.is_zero() ? quantity : quantity * list_price / rate;
}

/// A correcting line takes the old line back and states the new one, so it counts by their difference.
Decimal hours_of(const Context& ctx, const Obroty& line, const Faktury& document, const Zlecenia& order) {
    // An order whose vehicle is not found looks up the catalogue with a blank model type.
    const QString model_type = find_vehicle(ctx, order.pozycja).value_or(Main()).model_typ;
    const Decimal catalogue =
        ctx.table<Jednost>().match(Jednost::by::jednost, {line.kod, model_type}).first_or_blank().jednostki;
    // Without catalogue hours both states of a correction are computed and added, so the old one
    // has to carry its own minus: -2 and 3 hours give 1.
    if (catalogue.is_zero()) {
        const Decimal after =
            is_correction(document.status) ? worked_hours(ctx, line, order, line.n_ilosc, line.n_cenas) : 0;
        return worked_hours(ctx, line, order, line.ilosc, line.cenas) + after;
    }
    if (!is_correction(document.status)) return catalogue;
    // Catalogue hours count once for the line, whatever its quantity. With 1.5 in the catalogue, a
    // correction that only changes the quantity gives 0, one that removes the line gives -1.5, and
    // one that brings it in gives 1.5.
    return (line.n_ilosc.is_zero() ? 0 : catalogue) - (line.ilosc.is_zero() ? 0 : catalogue);
}

// Hours keep three decimals and the value two: 30% of 2.5 hours worth 200 is 0.750 hours and
// 60.00.
Share fun_liczo(const Obroty& line, const Faktury& document, Decimal hours, int percent) {
    const Decimal value = line.ilosc * line.cenar + (is_correction(document.status) ? line.n_ilosc * line.n_cenar : 0);
    return {line.kod.trimmed() + " " + line.opis.trimmed(), percent, (hours * percent / whole_share).round(3),
            (value * percent / whole_share).round(2)};
}

QString order_heading(const Faktury& document) {
    return QString("%1 zlecenie: %2-%3  dokument: %4/%5/%6")
        .arg(document.data.text(), str(document.zlecenie), document.typ_zlec, str(document.faktura, 10),
             strzero(document.rok, 2), document.opis);
}

std::map<int, OrderTurnover> turnover_by_order(const Context& ctx, int employee, Date from) {
    const db::Condition his = db::col(&Obroty::mechanik) == employee || db::col(&Obroty::mech_2) == employee ||
                              db::col(&Obroty::mech_3) == employee || db::col(&Obroty::mech_4) == employee ||
                              db::col(&Obroty::mech_5) == employee;
    const auto lines = ctx.table<Obroty>().from(Obroty::by::obroty1, {from}).up_to(Obroty::by::obroty1, {ctx.today()});
    std::map<int, OrderTurnover> orders;
    for (const Obroty& line : lines.where(his).all()) {
        const auto document = is_own_labour(line) ? document_of(ctx, line) : std::nullopt;
        // The order is looked up only for a document that names one; zero means none.
        const auto order = document && document->zlecenie != 0 ? find_order(ctx, document->zlecenie) : std::nullopt;
        if (!order) continue;
        const Decimal hours = hours_of(ctx, line, *document, *order);
        for (const int percent : percents_of(line, employee)) {
            // The entry is created inside this loop, so an order in which he has no positive share
            // gets no heading.
            OrderTurnover& turnover = orders[order->zlecenie];
            if (turnover.shares.empty()) turnover.heading = order_heading(*document);
            turnover.shares.push_back(fun_liczo(line, *document, hours, percent));
        }
    }
    return orders;
}

}  // namespace

QString fun_obrc(const Context& ctx, TurnoverPeriod period, int employee) {
    const Date today = ctx.today();
    // The week is counted back from today's weekday number: on day 3 it starts two days earlier,
    // on day 1 today.
    const Date from = period == TurnoverPeriod::Week ? today - (today.weekday() - 1) : today.first_of_month();
    QString text = "Pracownik: " + employee_caption(ctx, employee) + "\r\rAnaliza obrotów w okresie:\r";
    text += " - od: " + from.text() + " " + dzien(from) + "\r - do: " + today.text() + " " + dzien(today) + "\r";
    // When turnover is withheld, the answer ends here, before any line is read.
    if (ctx.flags().turnover_withheld())
        return text + "\rinformacja o obrotach została zablokowana przez administratora\r";

    // Shared by the lines and the total, so hiding the amounts takes them out of both and leaves
    // the hours.
    const auto figures = [&](Decimal hours, const QString& amount) {
        return hours.text(1) + "h,   " + (ctx.flags().turnover_without_amounts() ? QString() : amount + "zł") + "\r";
    };
    Decimal hours;
    Decimal value;
    for (const auto& [number, turnover] : turnover_by_order(ctx, employee, from)) {
        text += "\r" + turnover.heading + "\r";
        for (const Share& share : turnover.shares) {
            text += "  - " + share.work + ",  " + str(share.percent, 3) + "%,  " +
                    figures(share.hours, share.value.text(2));
            // The totals add the rounded shares, but hours print with one decimal: three shares of
            // 0.333 show as 0.3 each, and the total of 0.999 as 1.0.
            hours += share.hours;
            value += share.value;
        }
    }
    return text + "\rRAZEM: " + figures(hours, money(value).replace(u' ', u','));
}

}  // namespace vuk::exchange
