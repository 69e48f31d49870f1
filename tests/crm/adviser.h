// The adviser that the CRM's tests work as, and a task whose party texts fill their fields.
#pragma once

#include "lib/user.h"
#include "schema/vuk/crm.h"
#include "schema/vuk/kody.h"

namespace vuk::test {

/// Ewa Lis, employee 7, logged in as "EWA".
inline void log_in_adviser(User& user) {
    user.has_user = "EWA", user.has_imie = "Ewa", user.has_nazwisko = "Lis", user.has_prac = 7;
}

/// Her row in the users' table, so that her code shows her name.
inline void adviser_row(Kody& user) { user.kod = "EWA", user.imie = "Ewa", user.nazwisko = "Lis"; }

/// The party, contact and employee of a task at their fields' full widths.
inline void full_width_party(Crm& row) {
    row.ktr_opis = "Przedsiębiorstwo Handlowo-Usługowe Wielkopolska Motoryzacja";
    row.osoba = "Wiśniewska-Kowalczyk Małgorzata Przybyszewska-Nowa";
    row.tel_osoba = "+48 61 123 45 67 wew. 1234";
    row.prac_opis = "Grzegorz Brzęczyszczykiewicz W";
}

}  // namespace vuk::test
