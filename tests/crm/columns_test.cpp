/*
 * Checks the short texts that lists and detail views build from a CRM record. Most tests fill a
 * Crm row in memory and call the rule on it, with no table involved. Only the history needs a site
 * with stored rows, because it looks up the names behind user codes.
 */
#include "crm/rules/columns.h"
#include "crm/adviser.h"

#include "crm/rules/details.h"
#include "kit/site/site.h"
#include "schema/vuk/kody.h"

namespace vuk::crm {
namespace {

TEST(CrmColumns, TheMarkerPutsARemarkFirst) {
    struct Case {
        QString remark, level;
        int sub;
        QString shown;
    };
    // A remark wins over a poor rating of 2. Without a remark, 2 gives a sad face, 3 gives
    // exclamation marks and 5 with sub-category 0 a smile; without a rating the marker is empty.
    for (const auto& [remark, level, sub, shown] : std::vector<Case>{
             {"uwaga", "2", -1, "X"}, {"", "2", -1, ":("}, {"", "5", 0, ":)"}, {"", "3", -1, "!!!"}, {"", "", 0, ""}}) {
        Crm row;
        row.komentarz = remark, row.poziom = level, row.sub_kat = sub;
        EXPECT_EQ(marker(row), shown) << remark << level << sub;
    }
}

TEST(CrmColumns, ShowsConsentsCategoriesAndTheFirstLinesOfATask) {
    Crm row;
    // The letters have fixed places, and a missing consent leaves a blank. The third works in
    // reverse: not_flup "T" withholds the C and "N" grants it.
    row.zgoda = "T", row.zgoda_2 = "N", row.not_flup = "T";
    EXPECT_EQ(consent_letters(row), "A  ");
    row.not_flup = "N";
    EXPECT_EQ(consent_letters(row), "A  C");
    row.kategoria = 2, row.kat_opis = "kontakt - ";
    EXPECT_EQ(column(Col::Category).value(row).text(), "kontakt - nieklasyfikowany");
    // With a sub-category set, the word for an unclassified contact is no longer added, and the
    // blank left at the end is trimmed.
    row.sub_kat = 3;
    EXPECT_EQ(column(Col::Category).value(row).text(), "kontakt -");

    const QString long_line(60, 'a');
    // The lines are jeden, dwa, fifty letters and the remaining ten. That makes four, so "pięć" is
    // dropped.
    EXPECT_EQ(first_lines("jeden \r dwa\r\n" + long_line + "\rpięć"), "jeden dwa " + QString(50, 'a') + " aaaaaaaaaa");
    // A paragraph longer than a line wraps at a blank: the list does not cut a word in two.
    EXPECT_EQ(first_lines("Potwierdzić wizytę i przygotować samochód zastępczy."),
              "Potwierdzić wizytę i przygotować samochód zastępczy.");
    row.status = "OLD", row.time_kon = DateTime(Date(2026, 5, 4), 10), row.termin = Date(2026, 5, 1);
    row.termin_g = "09:00";
    // A finished task shows the day it was completed, not its due date. Any earlier "(09:00)" goes
    // with the due date only.
    EXPECT_EQ(column(Col::DueOrDone).value(row).text(), "2026.05.04");
    row.status = "NEW";
    EXPECT_EQ(column(Col::DueOrDone).value(row).text(), "2026.05.01 (09:00)");
}

TEST(CrmDetails, ShowsTheDurationInHoursAboveAnHour) {
    EXPECT_EQ(duration_part(0), "");
    EXPECT_EQ(duration_part(60), "   Czas trwania: 60 min");
    // Sixty minutes are still given in minutes. From 61 on the value is in hours with one decimal,
    // so 61 / 60 = 1.02 reads 1.0.
    EXPECT_EQ(duration_part(61), "   Czas trwania: 1.0 h");
    EXPECT_EQ(duration_part(90), "   Czas trwania: 1.5 h");
}

class CrmHistory : public test::SiteTest {};

TEST_F(CrmHistory, NamesEachStepAndAnUnknownUserByAPlaceholder) {
    add<Kody>(test::adviser_row);
    Crm row;
    row.time_rej = DateTime(Date(2026, 5, 1), 9), row.user_rej = "EWA";
    row.time_akt = DateTime(Date(2026, 5, 2), 10), row.user_akt = "XYZ";
    // Steps are listed in order of time, one to a line. The unknown code XYZ gets the placeholder
    // from user_name(), which must not be a mere blank.
    EXPECT_EQ(history(ctx, row),
              "2026.05.01 09:00:00  Rejestrował: Ewa Lis\n2026.05.02 10:00:00 Prowadzący: " + user_name(ctx, "XYZ"));
    EXPECT_NE(user_name(ctx, "XYZ"), " ");
    row.status = "OLD", row.zgoda = "T", row.not_flup = "T", row.poziom = "4", row.sub_poz = "05", row.tresc_kon = "ok";
    // The rating is shown as a word unless the caller asks for the digit; the rest of the box is
    // the same either way.
    EXPECT_EQ(completion_box(row), "Zgoda: A, f-up brak zgody\nWskaźnik realizacji: zadowolony  (05)\nok");
    EXPECT_EQ(completion_box(row, SatisfactionShown::Digit),
              "Zgoda: A, f-up brak zgody\nWskaźnik realizacji: 4  (05)\nok");
}

}  // namespace
}  // namespace vuk::crm
