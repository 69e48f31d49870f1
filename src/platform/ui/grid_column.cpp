/*
 * Turns a column's values into the text of its cells, and typed text back into values. Both
 * directions use the same `decimals`, so a typed number is rounded to what the cell will show.
 * Text that cannot be read, or a number too wide for its field, ends in a Refusal that the caller
 * has to handle.
 */
#include "platform/ui/grid_column.h"

#include "platform/base/text.h"
#include "platform/ui/grid_view.h"

namespace vuk::ui {
namespace {

template <class Parsed>
Parsed or_refuse(const std::optional<Parsed>& parsed, const QString& complaint) {
    if (!parsed) throw Refusal(complaint);
    return *parsed;
}

}  // namespace

void GridColumnSpec::describe_by(const db::TableDef& table, std::ptrdiff_t offset) {
    const auto found = std::ranges::find(table.fields, offset, &db::FieldDef::offset);
    if (found == table.fields.end()) return;
    // Points into `table.fields`, so the table definition must outlive the column. Without a match
    // the spec stays as it was.
    field = &*found;
    name = field->name;
    if (field->is_number()) decimals = field->decimals;
}

QString GridColumnSpec::text_of(const Value& shown) const {
    if (shown.kind() != Value::Kind::Number) {
        constexpr int longest = 500;
        QString text = shown.text().left(longest);
        if (!keeps_blanks) text = rtrim(text);
        return text.replace("\r\n", " ").replace(u'\r', u' ').replace(u'\n', u' ').replace(u'\t', u' ');
    }
    if (blank_zero && shown.empty()) return {};
    if (decimals < 0) return shown.text();
    return grouped ? money(shown.number(), decimals) : shown.number().text(decimals);
}

Qt::AlignmentFlag GridColumnSpec::alignment_of(std::optional<Value::Kind> shown) const {
    if (alignment) return *alignment;
    if (shown == Value::Kind::Flag) return Qt::AlignHCenter;
    return shown == Value::Kind::Number ? Qt::AlignRight : Qt::AlignLeft;
}

Value GridColumnSpec::parse(const QString& typed, Value::Kind wanted) const {
    if (wanted == Value::Kind::Date) return or_refuse(Date::parse(typed), "Wpisz datę w postaci rrrr.mm.dd.");
    if (wanted == Value::Kind::DateTime) {
        return or_refuse(DateTime::parse(typed), "Wpisz datę i godzinę w postaci rrrr.mm.dd gg:mm.");
    }
    if (wanted != Value::Kind::Number) return rtrim(typed);

    // An empty entry counts as 0. Blanks between thousands are dropped first, so "1 234" is read
    // as 1234.
    Decimal number = is_blank(typed) ? 0 : or_refuse(Decimal::parse(QString(typed).remove(u' ')), "Wpisz liczbę.");
    if (decimals >= 0) number = number.round(decimals);
    // Checked after rounding, since the rounded number is what has to fit; `str` marks one that
    // does not fit with asterisks.
    if (field && str(number, field->width).contains(u'*')) throw Refusal("Ta liczba jest za duża.");
    return number;
}

GridColumnBase::GridColumnBase(GridView& grid, GridColumnSpec spec) : spec_(std::move(spec)), grid_(grid) {}

GridColumnBase::~GridColumnBase() = default;

void GridColumnBase::changed() { grid_.columns_changed(); }

}  // namespace vuk::ui
