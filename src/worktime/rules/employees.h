// The employee catalogue: kinds and their tick boxes, new codes, saving, PINs and the archive mark.
#pragma once

#include "lib/context.h"
#include "schema/vuk/prac.h"

namespace vuk::worktime {

/// `prac.rodzaj`
namespace Kind {
inline const QString Adviser = "D";
inline const QString Mechanic = "M";
inline const QString Driver = "K";
inline const QString Everything = "U";  ///< adviser, mechanic and driver
inline const QString CarWash = "J";
inline const QString None = "X";
inline const QString Archived = "A";
inline const QString Unblocked = "";  ///< an archived employee let back in; shown as a mechanic
}  // namespace Kind

/// The four boxes "mechanik", "doradca", "kierowca" and "myjnia".
struct KindBoxes {
    bool mechanic = false;
    bool adviser = false;
    bool driver = false;
    bool car_wash = false;

    /// Ticking the car wash clears the other three, and ticking the mechanic clears the car wash.
    void set_mechanic(bool ticked);
    void set_adviser(bool ticked) { adviser = ticked; }
    void set_driver(bool ticked) { driver = ticked; }
    void set_car_wash(bool ticked);

    bool operator==(const KindBoxes&) const = default;
};

KindBoxes boxes_of(const QString& kind);
QString kind_of(const KindBoxes& boxes);
/// The list's "Rodzaj".
QString kind_text(const QString& kind);
/// Only mechanics have worker cards.
bool has_worker_card(const Prac& employee);

/// `pin`: above 0 when set, -1 after removal, 0 never set. It is never shown.
inline bool has_pin(const Prac& employee) { return employee.pin > 0; }

/// Every employee, archived ones too, in code order.
db::Query<Prac> employee_list(const Context& ctx);
/// The highest code plus 1; 1 for an empty table.
int next_employee_code(const Context& ctx);

/// A new employee is only ever added: a code that is taken is refused, so that nobody is overwritten.
Prac add_employee(Context& ctx, const Prac& typed);
/// Writes what the page edits and keeps the PIN, the dates and an archive mark.
Prac correct_employee(Context& ctx, const Prac& typed);

/// Two entries that agree, or nothing is stored.
void set_pin(Context& ctx, int code, int pin);
void remove_pin(Context& ctx, int code);
/// The archive mark on or off; nothing happens when no employee has the code.
void toggle_archived(Context& ctx, int code);

}  // namespace vuk::worktime
