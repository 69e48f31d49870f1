#include "lib/summaries.h"

#include "lib/warehouse.h"
#include "platform/base/text.h"
#include "schema/hox/depozyty.h"

namespace vuk {

QString stat_rozl(Decimal amount, Decimal paid, Decimal extra_payment, Date due, int settled_by, Date today) {
    if (settled_by != 0) return "rozliczone [" + str(settled_by) + "]";
    const Decimal owed = amount - paid - extra_payment;
    if (owed < 0) return "nadpłata !!!";
    if (owed.is_zero()) return {};
    const int days = due - today;
    if (days > 0) return "termin mija za dni: " + str(days);
    return days < 0 ? "dni po terminie: " + str(-days) : "termin mija dzisiaj";
}

QString get_deps(const Context& ctx, const QString& vin) {
    using hox::Depozyty;
    const auto warehouse = find_warehouse(ctx);
    if (!warehouse) return {};
    const QString in_store = "A";
    const auto deposits = warehouse->table<Depozyty>().match(Depozyty::by::depozyty2, {vin.trimmed().toUpper()});
    QStringList entries;
    for (const Depozyty& deposit : deposits.where(&Depozyty::status, in_store).all()) {
        entries << QString("\r%1    %2 %3   (%4 %5)\rMagazyn: [%6]   Lokalizacja: [%7]")
                       .arg(deposit.nazwa.trimmed(), str(deposit.ilosc, 5, 1), deposit.jedn_miary, deposit.data.text(),
                            deposit.godzina.left(5), deposit.magazyn, deposit.lokal);
    }
    return entries.join(u'\r');
}

}  // namespace vuk
