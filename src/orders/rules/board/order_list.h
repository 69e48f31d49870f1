// Which orders the board lists, how it counts them, and how it finds one among them.
#pragma once

#include <array>

#include "orders/rules/order.h"

namespace vuk::orders::board {

inline constexpr int last_station = 8;
/// In place of a station's number.
inline constexpr int all_stations = 9;

enum class ViewMode { Orders, Deadlines, AllOrders };

/// The sets of open orders that the board counts. Each but the first is also a one-click filter.
enum class Subset { All, NotStarted, InService, Finished, Paid, Warranty, Internal, Due };
inline constexpr std::array subsets{Subset::All,  Subset::NotStarted, Subset::InService, Subset::Finished,
                                    Subset::Paid, Subset::Warranty,   Subset::Internal,  Subset::Due};

/// The choices of the filter page.
struct ExtraFilter {
    static constexpr char all_kinds[] = "ODCI";
    static constexpr char any_class[] = "???";
    static constexpr int any_adviser = 9999;

    QString rodzaj = all_kinds;
    QString klasa = any_class;
    int dor_1 = any_adviser;  ///< who opened the order
    int dor_2 = any_adviser;  ///< who closed it

    void set_kind(QChar kind, bool wanted);
    db::Condition condition() const;
    QString caption() const;
};

/// The vehicle classes that the filter page offers; the first three characters of each are its code.
QStringList vehicle_classes(const Context& ctx);

/// A station that has a name and that the user may work at.
bool is_station_offered(const Context& ctx, int station);
/// The station that the board shows when the user turns to it; 0 when the user has no station bound to him and none
/// is offered.
int starting_station(const Context& ctx);

/// A station's open orders by number. Only all stations together list the closed and deleted ones too.
db::Query<Zlecenia> station_orders(const Context& ctx, int station, ViewMode mode);
/// It also leaves out the internal orders where the firm hides them.
db::Condition subset_filter(const Context& ctx, Subset subset);

/// By the order's number; a text of more than three characters also by a part of the VIN or the registration.
std::optional<Zlecenia> search_orders(const db::Query<Zlecenia>& listed, const QString& typed);

struct Count {
    int everywhere = 0;
    int here = 0;
};

class Counters {
public:
    Count& operator[](Subset subset) { return counts_[static_cast<size_t>(subset)]; }
    const Count& operator[](Subset subset) const { return counts_[static_cast<size_t>(subset)]; }

private:
    std::array<Count, subsets.size()> counts_;
};

/// Counts the open orders, and brings their minutes left up to date.
Counters recount(Context& ctx, int station);

/// 1 to 4: the first of the monitor's limits that the stored minutes left do not exceed, else 4.
int urgency(const Context& ctx, const Zlecenia& order);

}  // namespace vuk::orders::board
