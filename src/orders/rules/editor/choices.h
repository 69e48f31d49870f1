// What the lists in the order editor's header offer.
#pragma once

#include <QStringList>
#include <vector>

#include "lib/context.h"

namespace vuk::orders {

struct OfferedCategory {
    int code = 0;
    QString name;
};

/// The sales categories of an order type at a station, by code. Without any there is one, 9999, named `fallback`.
std::vector<OfferedCategory> offered_categories(const Context& ctx, const QString& order_type, int station,
                                                const QString& fallback);

/// The user's stations; station 1 when he has none.
std::vector<int> offered_stations(const Context& ctx);
QStringList offered_insurers(const Context& ctx);
/// What may be given as the reason for a rating below the best, in the editor and at the closing.
QStringList dissatisfaction_reasons(const Context& ctx);

/// "zlecenie płatne", "zlec.wewnętrzne".
QString order_type_description(const QString& order_type);

}  // namespace vuk::orders
