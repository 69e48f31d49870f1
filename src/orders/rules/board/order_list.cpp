#include "orders/rules/board/order_list.h"

#include "lib/codes.h"
#include "orders/rules/deadline.h"
#include "platform/base/text.h"

namespace vuk::orders::board {

namespace {

using db::col;

constexpr int highest_order_number = 999999;
constexpr int offered_classes = 40;

bool belongs_to(Subset subset, const Zlecenia& order, int due_within) {
    // A cost estimate is no work in hand: it is counted among the open orders, and in no other row, its deadline's
    // included.
    if (order.typ_zlec == OrderType::Estimate) return subset == Subset::All;
    switch (subset) {
        case Subset::All: return true;
        case Subset::NotStarted:
            return order.stat_obs != HandlingState::InService && order.stat_obs != HandlingState::Finished;
        case Subset::InService: return order.stat_obs == HandlingState::InService;
        case Subset::Finished: return order.stat_obs == HandlingState::Finished;
        case Subset::Paid: return is_paid_or_quick(order.typ_zlec);
        case Subset::Warranty: return is_warranty(order.typ_zlec);
        case Subset::Internal: return order.typ_zlec == OrderType::Internal;
        case Subset::Due: return order.czas_tmp <= due_within;
    }
    return false;
}

db::Condition condition_of(Subset subset, int due_within) {
    const db::Column state = &Zlecenia::stat_obs, type = &Zlecenia::typ_zlec;
    switch (subset) {
        case Subset::All: break;
        case Subset::NotStarted: return state.empty();
        case Subset::InService: return state == HandlingState::InService;
        case Subset::Finished: return state == HandlingState::Finished;
        case Subset::Paid: return type.in({OrderType::Paid, OrderType::Quick});
        case Subset::Warranty: return type.in({OrderType::WarrantyG, OrderType::WarrantyC});
        case Subset::Internal: return type == OrderType::Internal;
        case Subset::Due: return col(&Zlecenia::czas_tmp) <= due_within;
    }
    return {};
}

}  // namespace

void ExtraFilter::set_kind(QChar kind, bool wanted) {
    QString kinds;
    for (const QChar each : QString(all_kinds)) {
        if (each == kind ? wanted : rodzaj.contains(each)) kinds += each;
    }
    rodzaj = kinds;
}

db::Condition ExtraFilter::condition() const {
    db::Condition all;
    if (rodzaj != all_kinds) {
        std::vector<Value> kinds;
        for (const QChar kind : rodzaj) kinds.emplace_back(QString(kind));
        all = col(&Zlecenia::rodz_poj).in(kinds);
    }
    if (klasa != any_class) all = all && col(&Zlecenia::klas_poj) == klasa;
    if (dor_1 != any_adviser) all = all && col(&Zlecenia::mechanik) == dor_1;
    if (dor_2 != any_adviser) all = all && col(&Zlecenia::doradca_2) == dor_2;
    return all;
}

QString ExtraFilter::caption() const {
    return "filtr dod." + rodzaj + " " + klasa + " " + str(dor_1, 4) + "/" + str(dor_2, 4);
}

QStringList vehicle_classes(const Context& ctx) {
    QStringList classes;
    for (int at = 1; at <= offered_classes; ++at) {
        if (const QString& text = ctx.settings.klasc.kls_[at]; !is_blank(text)) classes << text;
    }
    return classes;
}

bool is_station_offered(const Context& ctx, int station) {
    return ctx.user.may_use_station(station) && !is_blank(ctx.settings.vuk.vuk_n[station]);
}

int starting_station(const Context& ctx) {
    // A user bound to stations starts at his first one, even when it has no name and so no button; otherwise the
    // station chosen before stays while it is his, and the first station offered takes its place when it is not.
    int station = is_blank(ctx.user.has_serwis) ? ctx.glob_vuk : ctx.user.default_station();
    for (int offered = 1; offered <= last_station; ++offered) {
        if (is_station_offered(ctx, offered) && (station == 0 || !ctx.user.may_use_station(station))) station = offered;
    }
    return station;
}

db::Query<Zlecenia> station_orders(const Context& ctx, int station, ViewMode mode) {
    using by = Zlecenia::by;
    const auto orders = ctx.table<Zlecenia>();
    if (station == all_stations) return mode == ViewMode::AllOrders ? orders.order_by(by::zlec2) : open_orders(ctx);
    const std::array tags{by::zser1, by::zser2, by::zser3, by::zser4, by::zser5, by::zser6, by::zser7, by::zser8};
    return orders.order_by(tags.at(station - 1));
}

db::Condition subset_filter(const Context& ctx, Subset subset) {
    const db::Condition chosen = condition_of(subset, ctx.settings.mon.mon_st[2]);
    return ctx.flags().hide_internal_orders() ? chosen && col(&Zlecenia::typ_zlec) != OrderType::Internal : chosen;
}

std::optional<Zlecenia> search_orders(const db::Query<Zlecenia>& listed, const QString& typed) {
    const QString text = typed.trimmed().toUpper();
    if (const Decimal number = Decimal::leading(text); number > 0 && number <= highest_order_number) {
        if (auto order = listed.where(&Zlecenia::zlecenie, number.to_int()).first()) return order;
    }
    if (text.size() <= 3) return std::nullopt;
    const db::Column vin = &Zlecenia::nr_nadwoz, registration = &Zlecenia::nr_rej_pl;
    const QStringList both = text.split(u'/');
    if (both.size() != 2) return listed.where(vin.contains(text) || registration.contains(text)).first();
    // The end of the VIN and the start of the registration, with a stroke between: the query narrows the rows, and
    // the joined text decides, since a part of the VIN matches only where the VIN ends with it.
    const auto joined = [&](const Zlecenia& order) {
        return (order.nr_nadwoz.trimmed() + "/" + order.nr_rej_pl.trimmed()).contains(text);
    };
    const db::Condition near = vin.contains(both[0]) && registration.starts_with(both[1]);
    for (const Zlecenia& order : listed.where(vin.contains(text) || registration.contains(text) || near).all())
        if (joined(order)) return order;
    return std::nullopt;
}

Counters recount(Context& ctx, int station) {
    const std::vector<Zlecenia> stored = open_orders(ctx).all();
    std::vector<Zlecenia> orders = stored;
    // While another workstation is writing, each order counts with the minutes that it holds.
    if (!refresh_minutes_left(ctx, orders)) orders = stored;
    Counters counters;
    for (const Zlecenia& order : orders) {
        for (const Subset subset : subsets) {
            if (!belongs_to(subset, order, ctx.settings.mon.mon_st[2])) continue;
            ++counters[subset].everywhere;
            if (station == all_stations || order.serwis == station) ++counters[subset].here;
        }
    }
    return counters;
}

int urgency(const Context& ctx, const Zlecenia& order) {
    const auto& limits = ctx.settings.mon.mon_st;
    const auto limit = std::ranges::find_if(limits, [&](int minutes) { return order.czas_tmp <= minutes; });
    return static_cast<int>(limit - limits.begin()) + 1;
}

}  // namespace vuk::orders::board
