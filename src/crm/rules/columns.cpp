/*
 * Holds a single catalogue that maps each `Col` to its caption and to a function that reads the
 * value from a record. `add_columns` fetches entries through `column` and copies them into a grid,
 * so changing one here changes it in every list that uses it. The functions below the catalogue
 * compute the cell texts that combine several fields, and the row colour.
 */
#include "crm/rules/columns.h"

#include <map>

#include "crm/rules/records.h"
#include "lib/codes.h"
#include "lib/colours.h"
#include "lib/memo_lines.h"
#include "platform/base/text.h"

namespace vuk::crm {

namespace {

QString due_text(const Crm& record) { return record.termin.text() + " (" + record.termin_g + ")"; }

QString category_text(const Crm& record) {
    QString text = record.kat_opis.trimmed();
    // Subcategory 0 means that the contact was not classified, and only for the contact category
    // is this noted.
    if (record.kategoria == CrmCategory::Contact && record.sub_kat == 0) text += " nieklasyfikowany";
    return text;
}

std::map<Col, ColumnSpec> catalogue() {
    // Makes a getter from a pointer to member, for columns that show a field just as stored,
    // without trimming.
    const auto text = [](auto member) { return [member](const Crm& row) -> Value { return row.*member; }; };
    // After caption and getter come `right`, `stretch` and `width`, by position. The `false,
    // false, 30` entries exist only to reach the width, and a lone `true` aligns the column to the
    // right.
    return {
        {Col::Marker, {"*", [](const Crm& row) -> Value { return marker(row); }}},
        {Col::Status, {"Status", text(&Crm::status)}},
        {Col::Priority, {"!", text(&Crm::priorytet)}},
        {Col::Destination, {"Dla", text(&Crm::przeznacz)}},
        {Col::DueOrDone,
         {"termin",
          [](const Crm& row) -> Value {
              // A done record shows the day it was completed, without an hour; any other status
              // shows when it is due.
              return row.status == CrmStatus::Done ? row.time_kon.date().text() : due_text(row);
          }}},
        {Col::Due, {"termin", [](const Crm& row) -> Value { return due_text(row); }}},
        {Col::DueDate, {"termin", [](const Crm& row) -> Value { return row.termin; }}},
        {Col::DueTime, {"Godzina", text(&Crm::termin_g)}},
        {Col::Employee, {"Dla kogo", text(&Crm::prac_opis)}},
        {Col::Party,
         {"kontrahent", [](const Crm& row) -> Value { return str(row.kontrahent, 6) + " (" + row.typ_kontr + ")"; },
          true}},
        {Col::Consents, {"zgoda", [](const Crm& row) -> Value { return consent_letters(row); }}},
        {Col::ConsentsAB, {"zgoda", [](const Crm& row) -> Value { return consent_letters(row, false); }}},
        {Col::Description, {"opis", text(&Crm::ktr_opis), false, false, 30}},
        {Col::Category, {"kategoria", [](const Crm& row) -> Value { return category_text(row); }}},
        {Col::CategoryText, {"kategoria", text(&Crm::kat_opis)}},
        {Col::Person, {"Osoba kontakt.", text(&Crm::osoba), false, false, 20}},
        {Col::Phone, {"Telefon kontakt.", text(&Crm::tel_osoba)}},
        {Col::PersonAndPhone,
         {"Osoba", [](const Crm& row) -> Value { return row.osoba.trimmed() + "   " + row.tel_osoba.trimmed(); }, false,
          false, 30}},
        {Col::Contract, {"Kontrakt", text(&Crm::kontr_kat)}},
        {Col::Classes, {"Klasa", [](const Crm& row) -> Value { return classes(row); }}},
        {Col::Registered, {"z dnia", [](const Crm& row) -> Value { return row.time_rej; }}},
        {Col::Task, {"zadanie", [](const Crm& row) -> Value { return first_lines(row.tresc); }, false, false, 40}},
        {Col::TaskAndVin,
         {"zadanie", [](const Crm& row) -> Value { return first_lines(row.tresc) + " " + row.vin; }, false, false, 40}},
        {Col::Completion,
         {"komentarz końcowy", [](const Crm& row) -> Value { return first_lines(row.tresc_kon); }, false, false, 40}},
        {Col::Remark,
         {"komentarz", [](const Crm& row) -> Value { return first_lines(row.komentarz); }, false, false, 30}},
        {Col::Predecessor, {"Poprzednik", [](const Crm& row) -> Value { return row.time_prev; }}},
        {Col::Successor, {"Następnik", [](const Crm& row) -> Value { return row.time_next; }}},
    };
}

}  // namespace

const ColumnSpec& column(Col which) {
    // Built at the first call and kept until the program ends, so the returned references stay
    // valid. A new `Col` value needs an entry in the catalogue, or `at` throws `std::out_of_range`
    // when a list asks for it.
    static const std::map<Col, ColumnSpec> all = catalogue();
    return all.at(which);
}

QColor row_colour(const Crm& record, DateTime now) {
    // The colour depends on `now` as well as on the record, so the same row can change colour as
    // time passes.
    return fun_kol_stat(record.status, record.termin, record.termin_g, record.system, now);
}

// The `vuk::` qualifier is essential: without it the name would resolve to this very function and
// recurse without end.
QString first_lines(const QString& text, int count) { return vuk::first_lines(text, count); }

QString marker(const Crm& record) {
    // The first match wins, so a remark hides the satisfaction and the satisfaction hides a lost
    // contact: a lost contact with `poziom` "1" shows ":(", not "!!!". A `poziom` of "3" or an
    // empty one falls through to the last test.
    if (!record.komentarz.trimmed().isEmpty()) return "X";
    if (record.poziom == "1" || record.poziom == "2") return ":(";
    if (record.poziom == "4" || record.poziom == "5") return ":)";
    if (record.sub_kat == lost_contact) return "!!!";
    return {};
}

QString consent_letters(const Crm& record, bool with_follow_up) {
    // The separating blanks stay when a letter is missing: consent B alone gives " B" here, and A
    // with the follow-up gives "A  C".
    QString letters = QString(record.zgoda == YesNo::Yes ? "A" : "") + " " + (record.zgoda_2 == YesNo::Yes ? "B" : "");
    // The logic is reversed for C: the field records a refusal, so every value except `Yes` shows
    // the letter.
    if (with_follow_up) letters += QString(" ") + (record.not_flup == YesNo::Yes ? "" : "C");
    return letters;
}

QString classes(const Crm& record) {
    // Empty classes are not dropped, so "AB", "", "CD" followed by two empty ones gives "AB  CD"
    // with two blanks after it.
    return QStringList{record.klasa_1.trimmed(), record.klasa_2.trimmed(), record.klasa_3.trimmed(),
                       record.klasa_4.trimmed(), record.klasa_5.trimmed()}
        .join(' ');
}

}  // namespace vuk::crm
