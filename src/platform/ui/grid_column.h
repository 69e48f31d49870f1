// A column of the grid: what it shows, how it looks and what a click on it does.
#pragma once

#include <QColor>
#include <functional>
#include <memory>
#include <optional>

#include "platform/db/definition.h"
#include "platform/ui/action.h"

namespace vuk::ui {

class GridView;

/// A row of any struct. Whoever holds it keeps it alive, also when the grid is reloaded meanwhile.
using GridRow = std::shared_ptr<const void>;
/// Is given null when there is no current row.
using GridHandler = std::function<void(const void* row)>;

/// A handler that takes the row runs only when there is one; a handler without arguments always runs.
template <class T, class F>
GridHandler grid_handler(F handler) {
    return [handler]([[maybe_unused]] const void* row) {
        if constexpr (std::is_invocable_v<const F&>) {
            handler();
        } else if (row) {
            handler(*static_cast<const T*>(row));
        }
    };
}

/// Turns a function of T into a function of a row of any struct.
template <class T, class Result, class F>
std::function<Result(const void*)> grid_reader(F read) {
    return [read](const void* row) -> Result { return std::invoke(read, *static_cast<const T*>(row)); };
}

/// All that GridView knows about a column. Forms set it through GridColumn.
struct GridColumnSpec {
    QString caption;
    QString name;
    QString header_tip;
    /// Known when the column's C++ type tells it.
    std::optional<Value::Kind> kind;
    const db::FieldDef* field = nullptr;
    int chars = 0;
    /// A width in pixels that neither the contents nor the spare room change; 0 leaves it to them.
    int pixels = 0;
    /// Negative: as many as the number has.
    int decimals = -1;
    bool grouped = false;
    bool blank_zero = false;
    /// A text is shown with its blanks on the right.
    bool keeps_blanks = false;
    bool stretch = false;
    /// A text column as wide as its longest text seen, however long.
    bool whole = false;
    bool bold = false;
    bool visible = true;
    std::optional<Qt::AlignmentFlag> alignment;
    std::optional<db::Tag> tag;

    std::function<Value(const void*)> value;
    std::function<QString(const void*)> tooltip;
    std::function<QColor(const void*)> colour;
    std::function<QColor(const void*)> text_colour;
    /// Writes the member that the column shows.
    std::function<void(void*, const Value&)> assign;
    /// Set when the user may change the cell.
    std::function<void(void*, const Value&)> commit;
    std::function<bool(const void*)> may_edit;
    GridHandler click;
    Action header_click;

    /// Takes the width and decimals from the table's field at `offset`, when there is one.
    void describe_by(const db::TableDef& table, std::ptrdiff_t offset);
    /// The value as a cell shows it, on one line.
    QString text_of(const Value& shown) const;
    Qt::AlignmentFlag alignment_of(std::optional<Value::Kind> shown) const;
    /// What the user typed, as a value of that kind; a Refusal when it is none.
    Value parse(const QString& typed, Value::Kind wanted) const;
};

class GridColumnBase {
public:
    GridColumnBase(GridView& grid, GridColumnSpec spec);
    virtual ~GridColumnBase();

    const GridColumnSpec& spec() const { return spec_; }

protected:
    void changed();

    GridColumnSpec spec_;

private:
    GridView& grid_;
};

/// Any of these may also be called later, while the grid is shown.
template <class T>
class GridColumn : public GridColumnBase {
public:
    using GridColumnBase::GridColumnBase;

    GridColumn& caption(const QString& text) { return set(spec_.caption, text); }
    /// For Grid::column_named.
    GridColumn& name(const QString& text) { return set(spec_.name, text); }
    GridColumn& visible(bool shown) { return set(spec_.visible, shown); }
    /// In characters. Without it the column is as wide as what it shows. A number or a date is never cut short.
    GridColumn& width(int chars) { return set(spec_.chars, chars); }
    /// Exactly this wide, for a list whose columns are known by their size.
    GridColumn& pixels(int width) { return set(spec_.pixels, width); }
    /// Takes the spare width. Without any such column the text columns share it.
    GridColumn& stretch() { return set(spec_.stretch, true); }
    /// Grows with its texts as they come into view, past the usual limit (or past `pixels`), so that none is cut
    /// short.
    GridColumn& whole() { return set(spec_.whole, true); }
    /// Also groups the thousands. A Decimal has its field's decimals, or two, until this is called.
    GridColumn& decimals(int count) { return set(spec_.grouped, true).set(spec_.decimals, count); }
    /// Plain digits, for an amount whose screen shows it without grouping.
    GridColumn& ungrouped() { return set(spec_.grouped, false); }
    GridColumn& blank_zero() { return set(spec_.blank_zero, true); }
    /// For a text whose blanks on the right are part of what it says.
    GridColumn& keep_blanks() { return set(spec_.keeps_blanks, true); }
    GridColumn& left() { return set(spec_.alignment, Qt::AlignLeft); }
    GridColumn& centred() { return set(spec_.alignment, Qt::AlignHCenter); }
    GridColumn& right() { return set(spec_.alignment, Qt::AlignRight); }
    GridColumn& bold() { return set(spec_.bold, true); }
    GridColumn& header_tooltip(const QString& text) { return set(spec_.header_tip, text); }

    /// `read(row)` gives a QString.
    template <class F>
    GridColumn& tooltip(F read) {
        return set(spec_.tooltip, grid_reader<T, QString>(read));
    }
    /// `read(row)` gives a QColor; `QColor()` leaves the row's colour.
    template <class F>
    GridColumn& colour(F read) {
        return set(spec_.colour, grid_reader<T, QColor>(read));
    }
    template <class F>
    GridColumn& text_colour(F read) {
        return set(spec_.text_colour, grid_reader<T, QColor>(read));
    }

    /// A click on the header puts the grid's query in this order. `on_header_click` runs after that.
    GridColumn& sorts_by(db::Tag tag) { return set(spec_.tag, tag); }
    GridColumn& on_header_click(const Action& action) { return set(spec_.header_click, action); }
    /// A click on a cell of this column.
    template <class F>
    GridColumn& on_click(F handler) {
        return set(spec_.click, grid_handler<T>(handler));
    }

    /// Lets the user type into the cell, or tick it when it shows a bool. `commit(T& row, const Value& typed)` gets a
    /// copy of the row and may throw a Refusal. After it a query or a source is read again, while in rows given by
    /// `set_rows` the copy replaces the row.
    template <class F>
    GridColumn& editable(F commit) {
        return set(spec_.commit, [commit](void* row, const Value& typed) { commit(*static_cast<T*>(row), typed); });
    }
    /// For a member column of rows given by `set_rows`: the member takes what was typed or ticked.
    GridColumn& editable() { return set(spec_.commit, spec_.assign); }
    /// `editable` for a tick box: `toggle(T& row, bool ticked)`. A click or the space bar calls it.
    template <class F>
    GridColumn& on_toggle(F toggle) {
        return editable([toggle](T& row, const Value& ticked) { toggle(row, ticked.flag()); });
    }
    template <class F>
    GridColumn& editable_when(F allowed) {
        return set(spec_.may_edit, grid_reader<T, bool>(allowed));
    }

private:
    template <class Property, class New>
    GridColumn& set(Property& property, const New& value) {
        property = value;
        changed();
        return *this;
    }
};

}  // namespace vuk::ui
