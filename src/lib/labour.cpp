/*
 * Answers questions about labour with ready text or a percentage. An operation's price comes from
 * its valuation and an hourly rate, and a discount from the tier for an age. A time-clock number
 * is named from a fixed table when it is a work-time code, and otherwise described through its
 * order and that order's vehicle card. A missing record gives a placeholder text.
 */
#include "lib/labour.h"

#include <map>

#include "lib/codes.h"
#include "lib/vehicle_cards.h"
#include "schema/vuk/jednost.h"

namespace vuk {

QString get_cu(const Context& ctx, const QString& operation, const QString& model_type, const QString& rate_code) {
    const auto valuation = ctx.table<Jednost>().match(Jednost::by::jednost, {operation, model_type}).first();
    if (!valuation) return "brak wyceny";
    if (valuation->jednostki.is_zero()) return {};
    const bool fixed = WskcSettings::is_code(valuation->stawka);
    // The valuation's own rate comes first, then the caller's, then "0", so the rate is looked up
    // by a recognised code or by "0". With 1.5 units at a rate of 200.00 the text ends in 300.00.
    const QString code = fixed ? valuation->stawka : WskcSettings::is_code(rate_code) ? rate_code : "0";
    const Decimal rate = ctx.settings.wskc.rate(code);
    return QString("%1 rbg  wg stawki: %2%3  x %4 zł / rbg = %5 zł")
        .arg(valuation->jednostki.text(3), code, fixed ? "(fix)" : "", rate.text(2),
             (valuation->jednostki * rate).text(2));
}

Decimal count_rbl(const Context& ctx, LoyaltyOn kind, int age) {
    const auto& tiers = kind == LoyaltyOn::Labour ? ctx.settings.loj.loj_u : ctx.settings.loj.loj_t;
    // An age beyond the last tier gets the last tier's discount.
    return tiers.value(std::min(age, tiers.last));
}

QString in_ops(int code) {
    static const std::map<int, QString> names{
        {999000, "początek / koniec pracy"},
        {999001, "aktywne wydanie"},
        {999002, "przerwa na papierosa"},
        {999003, "oczekiwanie na zlecenie"},
        {999004, "prace wskazane przez mistrza"},
        {999005, "śniadanie"},
        {999006, "pomoc stażystom i uczniom"},
        {999007, "reklamacje i poprawki"},
        {999008, "oczekiwanie na części"},
        {999009, "aktywne przyjęcie"},
        {999013, "oczekiwanie na zlecenie - odmowa wykonania"},
        {999023, "oczekiwanie na zlecenie - brak kwalifikacji"},
    };
    const auto name = names.find(code);
    return name == names.end() ? "???" : name->second;
}

QString fun_zlio(const Context& ctx, int order_number) {
    if (is_work_time_code(order_number)) return in_ops(order_number);
    const auto order = find_order(ctx, order_number);
    if (!order) return in_ops(order_number);
    const auto card = find_vehicle(ctx, order->pozycja);
    if (!card) return order->data.padded() + " ???";
    // All values go in by one call, so a "%1" within a vehicle's text is not taken for a
    // placeholder.
    return QString("%1 [%2] %3 %4 %5")
        .arg(order->data.padded(), card->nr_rej_pl.trimmed(), card->marka.trimmed(), card->model.trimmed(),
             card->wersja.trimmed());
}

}  // namespace vuk
