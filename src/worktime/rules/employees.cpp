/*
 * Keeps the employee catalogue: turns a stored kind into tick boxes and back, proposes codes, and
 * saves employees, PINs and the archive mark. Adding and correcting both pass through copy_edited,
 * so what the page may change is decided in one place. A write looks the employee up by code
 * inside its own transaction. The dispatcher's or administrator's right, where one is required, is
 * checked before the transaction begins.
 */
#include "worktime/rules/employees.h"

#include "lib/parties.h"
#include "lib/user.h"

namespace vuk::worktime {

namespace {

constexpr char needs_dispatcher[] = "Wymagane uprawnienia 'D'-dyspozytor...";

/// What the page edits. The code, the PIN and the dates stay.
void copy_edited(const Prac& typed, Prac& row) {
    // The name is stored in capitals whatever was typed; the other fields go over unchanged. A
    // field missing from this list is silently not saved, by either adding or correcting.
    row.nazwa = typed.nazwa.toUpper();
    row.nazwisko = typed.nazwisko;
    row.imie = typed.imie;
    row.kod_poczt = typed.kod_poczt;
    row.miasto = typed.miasto;
    row.adres = typed.adres;
    row.grupa = typed.grupa;
    row.kategoria = typed.kategoria;
    row.stawka = typed.stawka;
    row.info = typed.info;
    row.rodzaj = typed.rodzaj;
    row.kod_mech = typed.kod_mech;
    row.baza_kwt = typed.baza_kwt;
    row.baza_godz = typed.baza_godz;
}

}  // namespace

void KindBoxes::set_mechanic(bool ticked) {
    mechanic = ticked;
    if (ticked) car_wash = false;
}

void KindBoxes::set_car_wash(bool ticked) {
    car_wash = ticked;
    if (ticked) mechanic = adviser = driver = false;
}

// The kind is trimmed for the unblocked case, so one stored as spaces also ticks the mechanic. An
// archived or unknown kind ticks nothing.
KindBoxes boxes_of(const QString& kind) {
    if (kind == Kind::Adviser) return {.adviser = true};
    if (kind == Kind::Mechanic || kind.trimmed() == Kind::Unblocked) return {.mechanic = true};
    if (kind == Kind::Driver) return {.driver = true};
    if (kind == Kind::Everything) return {.mechanic = true, .adviser = true, .driver = true};
    if (kind == Kind::CarWash) return {.car_wash = true};
    return {};
}

// All three boxes are tested first, because any of the later tests would also match them. Below
// that one kind has to win: adviser and driver without mechanic give "D", mechanic and driver give
// "M".
QString kind_of(const KindBoxes& boxes) {
    if (boxes.adviser && boxes.mechanic && boxes.driver) return Kind::Everything;
    if (boxes.adviser) return Kind::Adviser;
    if (boxes.mechanic) return Kind::Mechanic;
    if (boxes.driver) return Kind::Driver;
    if (boxes.car_wash) return Kind::CarWash;
    return Kind::None;
}

QString kind_text(const QString& kind) {
    if (kind == Kind::Adviser) return "doradca";
    if (kind == Kind::Mechanic) return "mechanik";
    if (kind == Kind::Driver) return "kierowca";
    if (kind == Kind::Archived) return "ARCHIWALNY";
    return {};
}

bool has_worker_card(const Prac& employee) {
    return employee.rodzaj == Kind::Mechanic || employee.rodzaj == Kind::Everything;
}

db::Query<Prac> employee_list(const Context& ctx) { return ctx.table<Prac>().order_by(Prac::by::prac1); }

int next_employee_code(const Context& ctx) {
    // Gaps are not filled: codes 1, 2 and 7 propose 8.
    const auto last = employee_list(ctx).last();
    return last ? last->kod + 1 : 1;
}

Prac add_employee(Context& ctx, const Prac& typed) {
    ctx.user.require(Right::Dispatcher, needs_dispatcher);
    return ctx.write([&](db::Tx& tx) {
        if (typed.kod <= 0) throw Refusal("Podaj kod pracownika...", "Nic z tego...", 4s);
        // The check runs in the same transaction as the insert, and throwing leaves before
        // anything is inserted.
        if (find_employee(ctx, typed.kod)) {
            throw Refusal(
                "Pracownik o kodzie " + QString::number(typed.kod) +
                    " już istnieje - podaj inny kod (proponowany: " + QString::number(next_employee_code(ctx)) + ")...",
                "Nic z tego...", 4s);
        }
        // Starts from a blank row instead of inserting the typed one, so a PIN or date carried in
        // by the caller is not stored.
        Prac row;
        row.kod = typed.kod;
        copy_edited(typed, row);
        return tx.insert(ctx.table<Prac>(), row);
    });
}

Prac correct_employee(Context& ctx, const Prac& typed) {
    ctx.user.require(Right::Dispatcher, needs_dispatcher);
    return ctx.write([&](db::Tx& tx) {
        const auto row = find_employee(ctx, typed.kod);
        if (!row) throw Refusal("Tego pracownika usunięto w międzyczasie...", "Nic z tego...", 4s);
        return tx.change(*row, [&](Prac& changed) {
            // Must be read before copy_edited, which overwrites the kind with the typed one.
            const bool archived = changed.rodzaj == Kind::Archived;
            copy_edited(typed, changed);
            // Only unblocking, which needs the right "A", takes the mark away.
            if (archived) changed.rodzaj = Kind::Archived;
        });
    });
}

void set_pin(Context& ctx, int code, int pin) {
    // Zero and negative numbers are ignored without a message, since they stand for "never set"
    // and "removed"; has_pin counts on that.
    if (pin <= 0 || pin > 999999) return;
    ctx.write([&](db::Tx& tx) {
        if (const auto row = find_employee(ctx, code)) tx.change(*row, [&](Prac& changed) { changed.pin = pin; });
    });
}

void remove_pin(Context& ctx, int code) {
    ctx.user.require(Right::Dispatcher, "Usunąc pin mechanika może jedynie 'D'-dyspozytor");
    ctx.write([&](db::Tx& tx) {
        if (const auto row = find_employee(ctx, code)) tx.change(*row, [&](Prac& changed) { changed.pin = -1; });
    });
}

void toggle_archived(Context& ctx, int code) {
    ctx.user.require(Right::Administrator, "Wymagane uprawnienia 'A'-administrator...");
    ctx.write([&](db::Tx& tx) {
        if (const auto row = find_employee(ctx, code)) {
            tx.change(*row, [](Prac& changed) {
                // The former kind is not remembered: a driver "K" becomes "A", and the next toggle
                // gives the unblocked kind, for which boxes_of ticks the mechanic.
                changed.rodzaj = changed.rodzaj == Kind::Archived ? Kind::Unblocked : Kind::Archived;
            });
        }
    });
}

}  // namespace vuk::worktime
