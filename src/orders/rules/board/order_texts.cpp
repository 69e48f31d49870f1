/*
 * Words an order's fields for the lists and the detail captions, and converts its moments between
 * the stored day and hour and a DateTime. Both wordings of the type go through type_text, and both
 * written forms of a moment rest on moment_of. Nothing here changes a stored order; set_moment
 * only fills the fields that it is given.
 */
#include "orders/rules/board/order_texts.h"

#include "lib/codes.h"
#include "lib/parties.h"
#include "orders/rules/deadline.h"
#include "orders/rules/edit_mark.h"
#include "platform/base/text.h"

namespace vuk::orders::board {

namespace {

/// The lists and the details word only a warranty and an estimate differently.
QString type_text(const QString& type, const QString& warranty, const QString& estimate) {
    if (type == OrderType::Paid) return "płatne";
    if (type == OrderType::Quick) return "szybki serwis";
    if (type == OrderType::Internal) return "wewnętrzne";
    // The estimate is the fallback, so a type that none of the tests recognises is worded as one
    // too.
    return is_warranty(type) ? warranty : estimate;
}

}  // namespace

QString handling_cell(const Zlecenia& order) {
    if (order.stat_obs == HandlingState::InService) return "obs.";
    return order.stat_obs == HandlingState::Finished ? "zak." : "";
}

QString number_cell(const Zlecenia& order) {
    return order.zlec_main == 0 ? str(order.zlecenie) : "(" + str(order.zlecenie) + ")";
}

QString vehicle_cell(const Context& ctx, const Zlecenia& order) {
    return "[" + str(order.pozycja) + "]  " + fun_poj(ctx, order.pozycja, "O");
}

QString buyer_cell(const Context& ctx, const Zlecenia& order) {
    return "[" + str(order.nabywca) + "]  " + fun_klio(ctx, PartyKind::Client, order.nabywca, order.pozycja);
}

QString remarks_cell(const Zlecenia& order) {
    const QString type = type_text(order.typ_zlec, "gwaracyjne typu: " + order.typ_zlec, "kosztorys");
    return is_being_edited(order) ? type + " edycja:" + order.edycja : type;
}

QString type_caption(const Zlecenia& order) {
    return type_text(order.typ_zlec, "gwarancyjne (" + order.typ_zlec + ")", "KOSZTORYS");
}

DeadlineCaption deadline_caption(const Context& ctx, const Zlecenia& order) {
    // A deadline still to come, or one of an order no longer open, is never urgent and carries no
    // delay mark.
    if (order.termin > ctx.today() || !is_open(order)) return {order.termin.text()};
    const QString delay_mark = order.opoznienie.is_zero() ? "" : "!";
    if (order.termin < ctx.today()) return {order.termin.text() + delay_mark, true};
    // Today's deadline turns urgent by the monitor's third limit: if that is 30, an order with 25
    // minutes left is urgent and one with 45 is not.
    return {"dziś " + order.termin_g + delay_mark, minutes_left(order, ctx.now()) <= ctx.settings.mon.mon_st[2]};
}

DateTime moment_of(Date day, const QString& hour) {
    // The sum is in seconds: 09:05 is 545 minutes, so 32700 is added to midnight. An hour that
    // cannot be read counts as midnight, like an empty one.
    return day.empty() ? DateTime() : DateTime(day) + 60 * minutes_of_day(hour).value_or(0);
}

void set_moment(Date& day, QString& hour, DateTime moment) {
    day = moment.date();
    hour = moment.hhmm();
}

// The hour goes through moment_of, so one left behind without its day is not shown.
QString moment_text(Date day, const QString& hour) { return join_filled({day.text(), moment_of(day, hour).hhmm()}); }

// Replaces every dot in the text, which is right only while the hour is written with a colon.
QString dashed_moment_text(Date day, const QString& hour) { return moment_text(day, hour).replace(u'.', u'-'); }

}  // namespace vuk::orders::board
