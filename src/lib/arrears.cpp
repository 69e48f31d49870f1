/*
 * Finds a client in the central register by his converted tax number and builds a paragraph of his
 * overdue amounts, ending in a blank line.
 */
#include "lib/arrears.h"

#include "lib/context.h"
#include "lib/texts.h"
#include "platform/base/text.h"
#include "schema/vuk/odb_cent.h"

namespace vuk {

QString fun_zaleg(const Context& context, const QString& tax_number) {
    const QString key = rtrim(cnv_nip(tax_number));
    if (key.isEmpty()) return {};  // clients without a tax number are not one client
    const auto client = context.table<OdbCent>().match(OdbCent::by::odb_cent, {key}).first();
    if (!client) return {};

    QString text = "Centr.baz.dan.> " + client->nazwa_1.trimmed() + "   ";
    const Decimal overdue[] = {client->zalega_0, client->zalega_1, client->zalega_2, client->zalega_3,
                               client->zalega_4};
    Decimal total;
    for (int firm = 0; firm < std::ssize(overdue); ++firm) {
        // The number in brackets is the amount's place in the array, so zalega_1 shows as [1].
        // Firms with nothing overdue are passed over.
        if (!overdue[firm].is_zero()) text += "[" + str(firm) + "] " + overdue[firm].text(2) + " zł, ";
        total += overdue[firm];
    }
    if (total.is_zero()) text += " - brak zaległości płatniczych";
    return text + "\r\n\r\n";
}

}  // namespace vuk
