/*
 * Keeps the files from which the oil dispensers learn about work orders. Depending on the link's
 * variant, this is one text list rewritten whole or a small XML file for each order. Announcing an
 * order leads either to its XML file or, on the first save, to the list. Both ways end in one
 * writer that lets failures pass, so saving an order does not depend on the folder being
 * reachable.
 */
#include "exchange/rules/oil_orders.h"

#include "lib/codes.h"
#include "lib/vehicle_cards.h"
#include "platform/base/code_page.h"
#include "platform/base/text.h"

namespace vuk::exchange {

namespace {

void write_if_possible(const Path& file, const QByteArray& bytes) {
    try {
        file.parent().make_folder();
        file.write(bytes);
    } catch (const Failure&) {
        // The dispensers' computer is away; the next rewrite makes up for it.
    }
}

}  // namespace

void write_oil_order_list(const Context& ctx) {
    const auto& oil = ctx.settings.olej;
    if ((oil.olej_typ != OilLink::TextInLitres && oil.olej_typ != OilLink::TextInTenths) || is_blank(oil.olej_pth))
        return;
    QString list;
    for (const Zlecenia& order : open_orders(ctx).where(&Zlecenia::stat_obs, HandlingState::InService).all()) {
        // Numbers are filled up to six digits, so order 1234 is listed as "001234".
        list += strzero(order.zlecenie, 6) + "\r\n";
    }
    write_if_possible(ctx.path(oil.olej_pth) / "ZLECENIA.TXT", encode(list));
}

void announce_order_to_oil_system(const Context& ctx, const Zlecenia& order, bool first_save) {
    const auto& oil = ctx.settings.olej;
    if (oil.olej_typ != OilLink::XmlFiles) {
        // With the link off this call does nothing, as the list writer checks the variant itself.
        if (first_save) write_oil_order_list(ctx);
        return;
    }
    if (is_blank(oil.olej_pth)) return;
    const QString number = strzero(order.zlecenie, 6);
    const Path file = ctx.path(oil.olej_pth) / "IN" / (number + ".xml");
    // A later save leaves an existing file as it is, so a changed registration number does not
    // reach it.
    if (!first_save && file.exists()) return;
    const QString xml =
        R"(<?xml version="1.0" encoding="UTF-8" ?><order number="%1"><registrationnumber description="%2" /></order>)";
    // The registration number stands inside an XML attribute, where a quote, "<" or "&" would
    // break the file unless escaped.
    write_if_possible(file, xml.arg(number, order.nr_rej_pl.trimmed().toHtmlEscaped()).toUtf8());
}

}  // namespace vuk::exchange
