#include "platform/ui/field.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProxyStyle>
#include <QRegularExpressionValidator>
#include <QTimer>

#include "platform/base/text.h"
#include "platform/ui/focus.h"
#include "platform/ui/panel.h"
#include "platform/ui/theme.h"

namespace vuk::ui {

namespace {

/// A line edit as wide as its content, which can give way when a form is short of room.
class Edit : public QLineEdit {
public:
    int characters = 20;
    bool digits = false;
    bool whole = false;

    QSize sizeHint() const override { return room_for_text(size_for(whole ? characters : std::min(characters, 40))); }
    QSize minimumSizeHint() const override {
        return room_for_text(size_for(digits || whole ? characters : std::min(characters, 10)));
    }

    /// A stored text longer than the field takes is shown whole, so the field makes room for it.
    QSize room_for_text(QSize size) const {
        if (text().size() <= characters) return size;
        return size.expandedTo({fontMetrics().horizontalAdvance(text()) + 14, size.height()});
    }

    QSize size_for(int count) const {
        // Short codes and names are mostly capitals, which are wider than the letters of a sentence.
        const int digit = fontMetrics().horizontalAdvance(u'0');
        const int capitals = digits ? 0 : std::min(count, 20) * digit / 5 + digit / 2;
        return {count * digit + capitals + 10, fontMetrics().height() + 8};
    }
};

/// Digits typed in a row get the separators of `picture`: "20260" becomes "2026.0".
QString with_separators(QString text, const QString& picture) {
    for (qsizetype at = 0; at < std::min(text.size(), picture.size()); ++at) {
        if (picture[at] == u'9') {
            if (!text[at].isDigit()) break;
        } else if (text[at].isDigit()) {
            text.insert(at, picture[at]);
        }
    }
    return text;
}

/// An hour typed in part, in the places of HH:MM with the rest blank; empty when it is whole.
QString with_blanks(QString text) {
    text.replace(u'.', u':').replace(u',', u':');
    const qsizetype colon = text.indexOf(u':');
    const QString hours = colon < 0 ? text.left(2) : text.left(colon);
    const QString minutes = colon < 0 ? text.mid(2) : text.mid(colon + 1);
    const QString placed = hours.leftJustified(2, u' ') + ":" + minutes.leftJustified(2, u' ');
    return placed.contains(u' ') || placed.size() > 5 ? placed : QString();
}

std::optional<Value> typed_time(QString text, bool late_hours, bool keeps_blanks) {
    if (text.isEmpty()) return Value("");
    if (keeps_blanks) {
        if (const QString placed = with_blanks(text); !placed.isEmpty()) {
            if (placed.size() > 5) return std::nullopt;
            return Value(placed);
        }
    }
    text.replace(u'.', u':').replace(u',', u':');
    if (!text.contains(u':')) text += ":00";
    if (text.size() == 4 && text[2] == u':')
        text = text.left(1) + ":" + text[1] + text[3];  // "930" was shown as "93:0"
    const auto minutes = text == "24:00" ? 24 * 60 : minutes_of_day(text);
    if (minutes) return Value(hhmm(*minutes));
    static const QRegularExpression two_and_two("^[0-9]{2}:[0-9]{2}$");
    if (late_hours && text > "23:59" && two_and_two.match(text).hasMatch()) return Value(text);
    return std::nullopt;
}

bool is_same(const Value& a, const Value& b) {
    return a.kind() == Value::Kind::Text ? rtrim(a.text()) == rtrim(b.text()) : a == b;
}

}  // namespace

Field::Field(Panel& panel, const QString& name, Binding binding)
    : ControlOf(panel, new Edit, name), edit_(static_cast<QLineEdit*>(widget_)), binding_(std::move(binding)) {
    if (binding_.kind == Value::Kind::Number) format_ = Format::Number;
    if (binding_.kind == Value::Kind::Date) format_ = Format::Date;
    if (binding_.kind == Value::Kind::DateTime) format_ = Format::DateTime;
    reshape();
    connect(edit_, &QLineEdit::textEdited, this, [this] { edited(); });
}

Field& Field::width(int characters, int decimals) {
    binding_.width = characters;
    binding_.decimals = decimals;
    return reshape();
}

Field& Field::shown_width(int characters) { return set(shown_width_, characters).reshape(); }
Field& Field::stretch() { return set(stretch_, true).reshape(); }
Field& Field::time() { return set(format_, Format::Time).reshape(); }
Field& Field::range(Decimal lowest, Decimal highest) { return set(range_, std::pair(lowest, highest)).reshape(); }

Field& Field::accepts(const QString& pattern) {
    delete edit_->validator();
    edit_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption), edit_));
    return *this;
}

namespace {

/// The house style, with another character in place of a hidden letter.
class PasswordCharacter : public QProxyStyle {
public:
    PasswordCharacter(QChar shown_as, QObject* owner) : shown_as_(shown_as) { setParent(owner); }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* answer) const override {
        if (hint == SH_LineEdit_PasswordCharacter) return shown_as_.unicode();
        return QProxyStyle::styleHint(hint, option, widget, answer);
    }

private:
    QChar shown_as_;
};

}  // namespace

Field& Field::password(QChar shown_as) {
    edit_->setEchoMode(QLineEdit::Password);
    if (!shown_as.isNull()) edit_->setStyle(new PasswordCharacter(shown_as, edit_));
    return *this;
}

Field& Field::placeholder(const QString& text) {
    edit_->setPlaceholderText(text);
    return *this;
}

Field& Field::in_edit() {
    in_edit_ = true;
    return ControlOf::in_edit();
}

/// An amount that is only shown groups its thousands, as a grid does; while it can be typed into, it shows the
/// plain digits that the user types.
bool Field::groups_thousands() const {
    return format_ == Format::Number && binding_.decimals > 0 && edit_->isReadOnly() && !ungrouped_;
}

Field& Field::reshape() {
    auto* edit = static_cast<Edit*>(edit_);
    const auto accept = [&](const QString& pattern, int characters) {
        delete edit->validator();
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), edit));
        edit->characters = characters;
    };
    const int width = binding_.width;
    const int decimals = binding_.decimals;
    switch (format_) {
        case Format::Text:
            edit->setMaxLength(width > 0 ? width : 32767);
            edit->characters = width > 0 ? width : 30;
            break;
        case Format::Number: {
            const int whole = decimals > 0 ? std::max(width - decimals - 1, std::min(width, 3)) : width;
            const QString fraction = decimals > 0 ? QString("([.,][0-9]{0,%1})?").arg(decimals) : "";
            const QString sign = range_ && range_->first >= 0 ? "" : "-?";
            accept(sign + QString("[0-9]{0,%1}").arg(whole) + fraction, std::clamp(width, 2, 12));
            edit->setAlignment(Qt::AlignRight);
            break;
        }
        case Format::Date: accept("[-0-9./]{0,10}", 10); break;
        case Format::DateTime: accept("[-0-9./: ]{0,19}", 18); break;
        case Format::Time: accept("[0-9:.,]{0,5}", 5); break;
    }
    edit->digits = format_ != Format::Text;
    edit->whole = whole_;
    if (shown_width_ > 0) edit->characters = shown_width_;
    const bool grows = stretch_ || (edit->characters > 40 && shown_width_ == 0);
    edit->setSizePolicy(grows ? QSizePolicy::Expanding : QSizePolicy::Maximum, QSizePolicy::Fixed);
    return *this;
}

Field& Field::picker(const QString& name, Action pick, Predicate usable) {
    pick_ = std::move(pick);
    if (!usable) usable = [this] { return edit_->isEnabled() && (!in_edit_ || panel_.editing()); };
    Button& button = panel_.button(name, "?", [this] {
        revert();
        pick_();
    });
    button.small().cancels().enabled_when(std::move(usable)).tooltip("Wybierz z listy (F4)");
    picker_ = button.widget();
    companions_.push_back(picker_);
    return add(trailing_, Item(button));
}

Field& Field::unit(const QString& text) {
    const Item label(text);
    companions_.push_back(label.widget);
    return add(trailing_, label);
}

Field& Field::description(const QString& name, Text text) {
    Label& label = panel_.label(name, std::move(text)).elided();
    companions_.push_back(label.widget());
    return add(trailing_, Item(label));
}

Item Field::item() { return trailed(*edit_, trailing_); }

void Field::show_value() {
    const Value value = binding_.get();
    if (!shown_ || !is_same(value, *shown_)) display(value);
    if (!background_) show_colour(Part::Background, colours::usual);
}

void Field::display(const Value& value) {
    shown_ = value;
    unwritten_ = false;
    QString text = rtrim(value.text());
    if (format_ == Format::Number) {
        const Decimal number = value.number();
        text = groups_thousands() ? money(number, binding_.decimals) : number.text(binding_.decimals);
        if (blank_zero_ && value.empty()) text.clear();
    }
    if (format_ == Format::Time) text = text.left(5);
    if (text == edit_->text()) return;
    // A stored text longer than the field takes (another program writes the column wider) is shown whole; the limit
    // holds typing to the field's width where the text is no longer.
    const bool longer = format_ == Format::Text && binding_.width > 0 &&
                        (text.size() > binding_.width || edit_->text().size() > binding_.width);
    if (format_ == Format::Text && binding_.width > 0)
        edit_->setMaxLength(std::max(binding_.width, static_cast<int>(text.size())));
    edit_->setText(text);
    if (longer) edit_->updateGeometry();
    if (!edit_->hasFocus()) edit_->setCursorPosition(0);
    if (edit_->hasFocus() && !changed_) edit_->selectAll();
}

void Field::show_state(bool enabled, bool editable) {
    editable = editable && binding_.set && (!lockable_ || unlocked_);
    edit_->setEnabled(enabled);
    const bool was_read_only = edit_->isReadOnly();
    edit_->setReadOnly(!editable);
    if (format_ == Format::Number && shown_ && was_read_only != !editable && !unwritten_) display(*shown_);
    edit_->setFocusPolicy(editable && !skipped_by_tab_ ? Qt::StrongFocus : Qt::ClickFocus);
    if (!enabled || !editable) revert();
    if (format_ == Format::Date) edit_->setPlaceholderText(editable && enabled ? "rrrr.mm.dd" : "");
}

void Field::show_colour(Part part, const QColor& colour) {
    if (part == Part::Text) return set_colour(edit_, QPalette::Text, colour.isValid() ? colour : colours::text);
    QColor base = colour.isValid() ? colour : edit_->isReadOnly() ? colours::read_only : QColor(Qt::white);
    if (unwritten_ && !edit_->hasFocus() && !typed_value()) base = colours::invalid;
    if (edit_->hasFocus() && highlights_focus()) base = colours::focused;
    set_colour(edit_, QPalette::Base, base);
}

bool Field::highlights_focus() const { return highlight_focus_ || panel_.highlights_focus(); }

std::optional<Value> Field::typed_value() const {
    const QString text = edit_->text();
    switch (format_) {
        case Format::Text: return text;
        case Format::Number: {
            const auto number = Decimal::leading(QString(text).remove(u' '));
            // A value that the program put there, such as a status code kept in the same column, stands.
            if (range_ && unwritten_ && (number < range_->first || number > range_->second)) return std::nullopt;
            return number;
        }
        case Format::Date: return Date::parse(text);
        case Format::DateTime: return DateTime::parse(text);
        default: return typed_time(text, late_hours_, keeps_blanks_);
    }
}

QString Field::complaint() const {
    const QString typed = "\"" + edit_->text() + "\"";
    if (format_ == Format::Number && range_) {
        const int decimals = binding_.decimals;
        return typed + " nie mieści się w zakresie od " + range_->first.text(decimals) + " do " +
               range_->second.text(decimals) + ".";
    }
    if (format_ == Format::Time) return typed + " nie jest poprawną godziną (gg:mm).";
    return typed + " nie jest poprawną datą " + (format_ == Format::Date ? "(rrrr.mm.dd)." : "(rrrr.mm.dd gg:mm).");
}

void Field::edited() {
    QString picture;
    if (format_ == Format::Date) picture = "9999.99.99";
    if (format_ == Format::DateTime) picture = "9999.99.99 99:99:99";
    if (format_ == Format::Time) picture = "99:99";

    const int from_end = static_cast<int>(edit_->text().size()) - edit_->cursorPosition();
    QString text = from_end == 0 ? with_separators(edit_->text(), picture) : edit_->text();
    if (upper_) text = text.toUpper();
    if (format_ == Format::Number) text.replace(u',', u'.');
    if (text != edit_->text()) {
        edit_->setText(text);
        edit_->setCursorPosition(static_cast<int>(text.size()) - from_end);
    }

    changed_ = unwritten_ = true;
    left_ = false;
    const auto value = typed_value();
    if (set_on_leave_ || !value || (!text.isEmpty() && text.size() < picture.size())) return;
    run([&] {
        commit();
        if (on_edit_) on_edit_();
    });
}

void Field::commit() {
    if (!unwritten_) return;
    const auto value = typed_value();
    if (!value) throw Refusal(complaint()).at(edit_->objectName());
    unwritten_ = false;
    shown_ = value;
    binding_.set(*value);
}

void Field::revert() {
    if (unwritten_) display(binding_.get());
}

void Field::leave() {
    const bool changed = changed_;
    try {
        // What is not a value stays in the field, marked, and stops the form's buttons.
        if (!typed_value()) return;
        const bool late = unwritten_;
        commit();
        if (late && on_edit_) on_edit_();
        changed_ = false;
        if (changed && on_commit_) on_commit_();
        if (on_leave_ && (leaves_when_read_only_ || !edit_->isReadOnly())) on_leave_();
    } catch (Refusal& refusal) {
        changed_ = changed;
        if (refusal.control.isEmpty()) refusal.control = edit_->objectName();
        throw;
    }
    unlocked_ = false;
    display(binding_.get());
}

void Field::lost_focus() {
    if (std::exchange(left_, false)) return;
    after_leaving(edit_, [this] {
        const QWidget* next = edit_->window()->focusWidget();
        if (!next || !next->property(cancels_property).toBool()) leave();
    });
}

bool Field::key_pressed(QKeyEvent& key) {
    switch (key.key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown: return steered_ && QApplication::sendEvent(steered_, &key);
        case Qt::Key_F4:
            if (!picker_ || !picker_->isEnabled() || key.modifiers()) return false;
            run(pick_);
            return true;
        case Qt::Key_Backspace:
            if (!backspace_moves_on_ || !edit_->text().isEmpty()) return false;
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Tab: break;
        default: return false;
    }
    if (key.modifiers() & ~Qt::KeypadModifier) return false;
    const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
    left_ = true;
    const bool done = run([&] {
        if (!typed_value()) commit();
        leave();
        if (enter && on_enter_) on_enter_();
    });
    const bool still_here = edit_->window()->focusWidget() == edit_;
    if (done && still_here && !(enter && on_enter_)) move_focus(edit_->window(), enter ? Move::Enter : Move::Forward);
    left_ = false;
    return true;
}

bool Field::eventFilter(QObject* watched, QEvent* event) {
    if (Control::eventFilter(watched, event)) return true;
    if (event->type() == QEvent::KeyPress) return key_pressed(*static_cast<QKeyEvent*>(event));
    if (event->type() == QEvent::FocusOut && is_users_move(*static_cast<QFocusEvent*>(event))) lost_focus();
    if ((event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) && highlights_focus())
        show_colour(Part::Background, background_ ? background_() : colours::usual);
    // A click into a number means to type a new one.
    if (event->type() == QEvent::FocusIn && format_ == Format::Number &&
        static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason) {
        QTimer::singleShot(0, edit_, &QLineEdit::selectAll);
    }
    return false;
}

}  // namespace vuk::ui
