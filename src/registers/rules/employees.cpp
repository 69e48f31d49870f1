/*
 * Describes the two employee files as registers that a picker can search, and adds people to the
 * central one. Our own file comes with its text columns and without archived rows; the central one
 * is optional, so whatever needs it goes through central_employees, which refuses when it is
 * absent.
 */
#include "registers/rules/employees.h"

#include "lib/numbers.h"
#include "platform/base/text.h"

namespace vuk::registers {

Register<Prac> own_employees(const Context& ctx) {
    return {.rows = ctx.table<Prac>().where(db::col(&Prac::rodzaj) != EmployeeKind::Archived),
            .by_code = Prac::by::prac1,
            .by_short_name = Prac::by::prac2,
            .texts = {&Prac::nazwa, &Prac::imie, &Prac::nazwisko, &Prac::kod_poczt, &Prac::miasto, &Prac::adres}};
}

Register<jaq::Prac> central_employees(const Context& ctx) {
    const auto file = ctx.central_employees();
    if (!file) throw Refusal("Brak dostępu do centralnej kartoteki pracowników...");
    return {.rows = *file, .by_code = jaq::Prac::by::prac1, .by_short_name = jaq::Prac::by::prac2};
}

Odbiorcy as_party(const Prac& employee) {
    Odbiorcy party = as_name_lines(employee);
    party.info = employee.info;
    party.typ_prac = employee.typ_prac;
    return party;
}

Refusal too_little_data() { return Refusal("Nie założyłem, za mało danych", "Ble..."); }

jaq::Prac add_central_employee(Context& ctx, const Prac& typed) {
    // Checked first, so incomplete data is refused before the central file is even asked for.
    if (is_blank(typed.nazwisko) || is_blank(typed.nazwa)) throw too_little_data();
    const auto file = central_employees(ctx).rows;
    return ctx.write([&](db::Tx& tx) {
        jaq::Prac employee;
        // The code is drawn in the same transaction that inserts the row, so the number and its
        // row succeed or fail together.
        employee.kod = next_number(tx, file, &jaq::Prac::kod);
        employee.nazwisko = typed.nazwisko;
        employee.imie = typed.imie;
        employee.nazwa = plain_short_name(typed.nazwa);
        return tx.insert(file, employee);
    });
}

}  // namespace vuk::registers
