// The columns that every CRM list picks from: one caption and one way of showing a record, written once.
//
//   ui::Grid<Crm> list_{"Grid1"};
//   crm::add_columns(list_, {crm::Col::Marker, crm::Col::Status, crm::Col::Due, crm::Col::Task});
//   list_.colour([this](const Crm& row) { return crm::row_colour(row, ctx.now()); });
//
// A list that shows working copies (`czyt_crm`) uses the same columns: they read only the record itself.
#pragma once

#include <QColor>
#include <functional>
#include <initializer_list>

#include "platform/base/value.h"
#include "schema/vuk/crm.h"

namespace vuk::crm {

/// The room, in digits, that a text of this many characters takes in a list when it is written in capitals.
constexpr int capitals(int characters) { return characters * 6 / 5 + 2; }

enum class Col {
    Marker,          ///< "*": "X" for a remark, ":(" or ":)" for the satisfaction, "!!!" for a lost contact
    Status,          ///< "Status"
    Priority,        ///< "!"
    Destination,     ///< "Dla"
    DueOrDone,       ///< "termin": the completion day of a done record, else the due day and hour
    Due,             ///< "termin": the due day and hour
    DueDate,         ///< "termin": the due day alone
    DueTime,         ///< "Godzina"
    Employee,        ///< "Dla kogo"
    Party,           ///< "kontrahent": the code and, in brackets, the kind
    Consents,        ///< "zgoda": "A B C"
    ConsentsAB,      ///< "zgoda": "A B", without the follow-up
    Description,     ///< "opis"
    Category,        ///< "kategoria", noting an unclassified contact
    CategoryText,    ///< "kategoria", as stored
    Person,          ///< "Osoba kontakt."
    Phone,           ///< "Telefon kontakt."
    PersonAndPhone,  ///< "Osoba": the person, three blanks and the telephone
    Contract,        ///< "Kontrakt"
    Classes,         ///< "Klasa"
    Registered,      ///< "z dnia"
    Task,            ///< "zadanie": the text's first four lines
    TaskAndVin,      ///< "zadanie", followed by the VIN
    Completion,      ///< "komentarz końcowy"
    Remark,          ///< "komentarz"
    Predecessor,     ///< "Poprzednik"
    Successor,       ///< "Następnik"
};

struct ColumnSpec {
    QString caption;
    std::function<Value(const Crm&)> value;
    bool right = false;
    bool stretch = false;
    int width = 0;  ///< the least, in characters; 0 as wide as what it shows
};

const ColumnSpec& column(Col which);

/// Adds the columns to a ui::Grid<Crm>, in this order. A caption may be replaced by the list that needs another.
/// Each grows with its texts, its width being the least it takes, so that a name or a task that fills its field is
/// never cut short: the list scrolls sideways for it.
template <class Grid>
void add_columns(Grid& grid, std::initializer_list<Col> which) {
    for (const Col one : which) {
        const ColumnSpec& spec = column(one);
        auto& added = grid.column(spec.caption, spec.value).whole();
        if (spec.right) added.right();
        if (spec.stretch) added.stretch();
        if (spec.width > 0) added.width(spec.width);
    }
}

/// The colour of a record's row in every CRM list.
QColor row_colour(const Crm& record, DateTime now);

/// The first `count` lines of a memo, each trimmed and joined by one blank. A line ends at a line break, or wraps at
/// the last blank within 50 characters, so that no word is cut in two.
QString first_lines(const QString& text, int count = 4);
/// "X", ":(", ":)", "!!!" or "".
QString marker(const Crm& record);
/// "A B C": the letters of the consents given, and "C" while the follow-up is not refused.
QString consent_letters(const Crm& record, bool with_follow_up = true);
/// The classes of interest, each trimmed, joined by one blank.
QString classes(const Crm& record);

}  // namespace vuk::crm
