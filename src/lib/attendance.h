// The attendance register: users' entries and exits, which must alternate.
#pragma once

#include "lib/context.h"

namespace vuk {

/// One registration. Few sites keep this register, so its table is not in the catalogue: it is made in VUK.DBC when
/// it is first used.
struct Lob : db::Row {
    QString user;
    DateTime time_rej;
    QString dir;

    static const db::TableDef& definition();
};

namespace Passage {
inline constexpr char In[] = "I";
inline constexpr char Out[] = "O";
}  // namespace Passage

db::Table<Lob> attendance_table(Context& ctx);

struct AttendanceLine {
    db::RecNo recno = 0;
    QString name;
    /// One of the two is filled, as hh:mm:ss.
    QString entry, exit;
};

/// Today's registrations in time order.
std::vector<AttendanceLine> ref_ob(Context& ctx);

/// Registers a Passage of the logged-in user, if there is one. Gives the reason when it is refused, else "".
QString rej_ob(Context& ctx, const QString& direction);

}  // namespace vuk
