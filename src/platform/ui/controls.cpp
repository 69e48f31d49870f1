/*
 * Implements labels, buttons, check boxes, drop-down lists, radio groups and tabbed pages on top
 * of Qt's widgets. For the controls with a binding, data goes round in a circle: show_value reads
 * the bound value into the widget, the user's choice is written back through the binding inside
 * run, and the refresh that follows shows what was really stored. They listen to signals that
 * setting a value from code does not send, so show_value can fill a widget without starting an
 * action. Tabs do send theirs from code, so Pages checks for itself whether to react.
 */
#include "platform/ui/controls.h"

#include <QApplication>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextLayout>
#include <QtMath>

#include "platform/base/text.h"
#include "platform/ui/focus.h"
#include "platform/ui/panel.h"
#include "platform/ui/theme.h"

namespace vuk::ui {

namespace {

// A label with two extra ways to deal with text that is too wide: breaking it anywhere, or cutting
// its lines with an ellipsis. Where both are set, breaking wins in each method; with neither it
// behaves as a QLabel.
class PlainLabel : public QLabel {
public:
    bool elides = false;
    bool breaks_words = false;

    QSize minimumSizeHint() const override {
        if (breaks_words) {
            // At most ten average characters are demanded, so that one long word cannot force the
            // whole window wide.
            const int narrowest = std::min(QLabel::minimumSizeHint().width(), 10 * fontMetrics().averageCharWidth());
            return {narrowest, QLabel::minimumSizeHint().height()};
        }
        return elides ? QSize(40, sizeHint().height()) : QLabel::minimumSizeHint();
    }
    QSize sizeHint() const override {
        const QSize natural = QLabel::sizeHint();
        if (breaks_words) return {natural.width(), heightForWidth(natural.width())};
        // A text 500 pixels wide asks for 320 and one of 60 asks for 120; an elided label gets
        // more only from spare room in the layout.
        return elides ? QSize(std::clamp(natural.width(), 120, 320), natural.height()) : natural;
    }
    int heightForWidth(int width) const override {
        if (!breaks_words) return QLabel::heightForWidth(width);
        const QMargins margins = contentsMargins();
        // Without a painter the lines are only measured. The margins are taken off the width first
        // and added to the height afterwards, so that this agrees with what paintEvent draws
        // inside contentsRect.
        return qCeil(lay_out_lines(width - margins.left() - margins.right(), nullptr, {})) + margins.top() +
               margins.bottom();
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        if (breaks_words) {
            QPainter painter(this);
            // Drawing by hand bypasses the style, so the paler colour of a disabled label has to
            // be picked here.
            painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
            const QRect room = contentsRect();
            const qreal height = lay_out_lines(room.width(), nullptr, {});
            // A text 40 high in a room of 100 starts 30 pixels down. One that is higher than its
            // room starts at the top, so its beginning remains visible.
            const qreal top = alignment() & Qt::AlignVCenter ? std::max(0.0, (room.height() - height) / 2) : 0;
            lay_out_lines(room.width(), &painter, QPointF(room.left(), room.top() + top));
            return;
        }
        if (!elides) return QLabel::paintEvent(event);
        QStringList lines = text().split(u'\n');
        // Each line is cut by itself, because elidedText treats what it gets as a single line.
        for (QString& line : lines) line = fontMetrics().elidedText(line, Qt::ElideRight, contentsRect().width());
        QPainter(this).drawText(contentsRect(), static_cast<int>(alignment()), lines.join(u'\n'));
    }

private:
    /// The height of the text's lines at `width`, each line drawn at `origin` when there is a painter.
    qreal lay_out_lines(int width, QPainter* painter, QPointF origin) const {
        QTextOption option(alignment() & Qt::AlignHorizontal_Mask);
        // Lines end between words where possible, and inside a word only when it is longer than
        // the line.
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        qreal y = 0;
        // QTextLayout lays out one paragraph and does not break at a newline, hence the split. y
        // runs on through the paragraphs, because their line positions all count from the same
        // origin.
        for (const QString& paragraph : text().split(u'\n')) {
            QTextLayout layout(paragraph, font());
            layout.setTextOption(option);
            layout.beginLayout();
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(std::max(width, 1));
                line.setPosition({0, y});
                y += line.height();
            }
            layout.endLayout();
            if (painter) layout.draw(painter, origin);
        }
        return y;
    }
};

// A button whose size follows from its caption alone. A caption of 40 by 16 pixels gives 76 by 28,
// or 52 by 24 when tight. The "&" of an access key takes no width, and the smallest size equals
// the wanted one, so a layout does not squeeze the caption.
class PushButton : public QPushButton {
public:
    bool tight = false;

    QSize minimumSizeHint() const override { return sizeHint(); }
    QSize sizeHint() const override {
        const QSize caption = fontMetrics().size(Qt::TextShowMnemonic, text());
        if (tight) return {std::max(22, caption.width() + 12), caption.height() + 8};
        return {std::max(76, caption.width() + 22), caption.height() + 12};
    }
};

/// The wheel scrolls the form; it must not change a value in passing.
class ComboBox : public QComboBox {
public:
    // Qt keeps the smallest size a box sized to its contents had when first asked (of an empty list, often) and does
    // not renew it as options arrive, so a window short of room would squeeze the box below its text.
    QSize minimumSizeHint() const override {
        const QSize least = QComboBox::minimumSizeHint();
        if (sizeAdjustPolicy() != AdjustToContents) return least;
        return least.expandedTo(sizeHint());
    }

protected:
    // An ignored event is passed on by Qt to the parent widget, which can then scroll.
    void wheelEvent(QWheelEvent* event) override { event->ignore(); }
};

bool is_enter(const QEvent& event) {
    if (event.type() != QEvent::KeyPress) return false;
    const int key = static_cast<const QKeyEvent&>(event).key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// Compares texts without their trailing blanks, so a value padded to its field's width still finds
// its option. The first match counts; -1, which Qt takes as no selection, means that there is
// none.
int index_of(const std::vector<Option>& options, const Value& value) {
    const auto found = std::ranges::find_if(
        options, [&](const Option& option) { return rtrim(option.value.text()) == rtrim(value.text()); });
    return found == options.end() ? -1 : static_cast<int>(found - options.begin());
}

}  // namespace

// The result is for showing only: with the added characters it no longer names the same file.
QString breakable_path(const QString& path) {
    const QChar space(0x200B);  // zero width: it shows nothing, and a line may end after it
    return QString(path).replace(u'\\', QString(u'\\') + space).replace(u'/', QString(u'/') + space);
}

Label::Label(Panel& panel, const QString& name, Text text)
    : ControlOf(panel, new PlainLabel, name), label_(static_cast<QLabel*>(widget_)), text_(std::move(text)) {
    // Otherwise Qt would guess the format, and data that looks like markup would be shown as such.
    label_->setTextFormat(Qt::PlainText);
}

Label& Label::wrapped() {
    label_->setWordWrap(true);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Layouts ask for the height at a given width only when the size policy says that it matters.
    policy.setHeightForWidth(true);
    label_->setSizePolicy(policy);
    return *this;
}

Label& Label::breaks_long_words() {
    static_cast<PlainLabel*>(label_)->breaks_words = true;
    // Told to the forms' checks, which otherwise find a word longer than the line cut.
    label_->setProperty("breaks_words", true);
    return wrapped();
}

Label& Label::elided() {
    static_cast<PlainLabel*>(label_)->elides = true;
    // Expanding lets the label take spare room, so that no more is cut than necessary.
    label_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    return *this;
}

Label& Label::centred() {
    label_->setAlignment(Qt::AlignCenter);
    return *this;
}

Label& Label::right() {
    label_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return *this;
}

// The width is counted in zeros of the font in use at this moment, so a font set afterwards does
// not change it.
Label& Label::width(int characters) {
    label_->setMinimumWidth(characters * label_->fontMetrics().horizontalAdvance(u'0'));
    return *this;
}

// The pair is replaced first; the other way round, one "\r\n" would become two line breaks. The
// label's own drawing splits at "\n" alone.
void Label::show_value() { label_->setText(text_().replace("\r\n", "\n").replace(u'\r', u'\n')); }

Button::Button(Panel& panel, const QString& name, Text caption, Action action)
    : ControlOf(panel, new PushButton, name),
      button_(static_cast<QPushButton*>(widget_)),
      caption_(std::move(caption)) {
    connect(button_, &QPushButton::clicked, this, [this, action = std::move(action)] {
        // Read at the time of the click, since cancels() is called after the constructor.
        const bool cancels = button_->property(cancels_property).toBool();
        // An access key must leave the field being typed in, as a click does, or it would pass by the field's checks.
        if (!cancels && (button_->focusPolicy() & Qt::ClickFocus)) {
            button_->setFocus(Qt::ShortcutFocusReason);
            // A grid cell that refused what was typed has taken the focus back: the action must wait for it.
            if (button_->window()->focusWidget() != button_) return;
        }
        run([&] {
            // Committing inside run means that an exception from a field is reported like one from
            // the action, and the action is then not reached. A cancelling button leaves the
            // fields uncommitted.
            if (!cancels) panel_.commit_fields();
            if (action) action();
        });
    });
}

// Sets the bold font now; the accent face and white caption come from show_colour, where a
// declared colour takes precedence.
Button& Button::primary() {
    primary_ = true;
    return bold();
}

Button& Button::small() {
    static_cast<PushButton*>(button_)->tight = true;
    button_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    button_->setProperty(minor_property, true);
    return *this;
}

Button& Button::exact_colours() {
    button_->setProperty(exact_face_property, true);
    return *this;
}

// A click on such a button neither moves the focus nor commits the fields, so half-typed input
// cannot stand in the way of leaving.
Button& Button::cancels() {
    button_->setProperty(cancels_property, true);
    return *this;
}

Button& Button::grown_when(Predicate condition, int pixels) {
    grown_ = std::move(condition);
    growth_ = pixels;
    // The room is made once; a further call changes just the condition and the growth.
    if (!room_) {
        room_ = new QWidget;
        auto* holder = new QHBoxLayout(room_);
        holder->setSpacing(0);
        // The button stands in the middle of its room, so that it grows by as much on every side. A margin would
        // keep it at its top left corner once it is larger than the space inside.
        holder->setContentsMargins(0, 0, 0, 0);
        holder->addWidget(button_, 0, Qt::AlignCenter);
        room_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        // The room is hidden along with the button, or an empty gap would stay in the layout.
        companions_.push_back(room_);
    }
    return *this;
}

// Once there is a room, the layout must receive it in place of the button inside it. So grown_when
// has to be called before the control is put into a layout.
Item Button::item() { return room_ ? Item(*room_) : Item(*button_); }

void Button::show_value() {
    button_->setText(caption_());
    if (grown_) {
        // The caption is set before this, because the size depends on it.
        const QSize usual = button_->sizeHint();
        const int by = grown_() ? growth_ : 0;
        button_->setFixedSize(usual + QSize(2 * by, 2 * by));
        // The room has the grown size at all times. With a growth of 4, a button of 76 by 28
        // stands in a room of 84 by 36 and fills it when grown, so its neighbours do not move.
        room_->setFixedSize(usual + QSize(2 * growth_, 2 * growth_));
    }
    // Control::refresh colours only the parts for which a colour was declared; for the others the
    // usual look, or that of a primary button, is set here.
    if (!colour_) show_colour(Part::Text, colours::usual);
    if (!background_) show_colour(Part::Background, colours::usual);
}

// Buttons have palette roles of their own for caption and face. An invalid colour means the usual
// one, which for a primary button is white on the accent colour.
void Button::show_colour(Part part, const QColor& colour) {
    const auto role = part == Part::Text ? QPalette::ButtonText : QPalette::Button;
    QColor usual = QApplication::palette().color(role);
    if (primary_) usual = part == Part::Text ? QColor(Qt::white) : colours::accent;
    set_colour(button_, role, colour.isValid() ? colour : usual);
}

bool Button::eventFilter(QObject* watched, QEvent* event) {
    // The common filter comes first, so an action declared for Return with on_key replaces the
    // click.
    if (Control::eventFilter(watched, event)) return true;
    // click() does nothing on a disabled button. The key is used up in either case, so it does not
    // also reach the window.
    if (is_enter(*event)) button_->click();
    return is_enter(*event);
}

Check::Check(Panel& panel, const QString& name, Text caption, Binding binding)
    : ControlOf(panel, new QCheckBox, name),
      box_(static_cast<QCheckBox*>(widget_)),
      caption_(std::move(caption)),
      binding_(std::move(binding)) {
    // A text binding keeps this pair; flags and numbers replace it just below. A later call of
    // values() overrides them all.
    values("T", "N");
    if (binding_.kind == Value::Kind::Flag) values(true, false);
    if (binding_.kind == Value::Kind::Number) values(1, 0);
    // Without a setter the box is disabled, so the handler below is not reached with an empty
    // binding_.set.
    if (!binding_.set) read_only();
    connect(box_, &QCheckBox::clicked, this, [this] {
        // Not asked, then yes, then no.
        const Value now = binding_.get();
        // The next value follows from the bound one, not from the tick that Qt has already
        // changed. With an unknown value the order is ticked, unticked, unknown and ticked again;
        // without one the first two alternate. Any other value leads to ticked. If the setter
        // throws, the refresh puts the old tick back.
        const Value next = now == ticked_ ? unticked_ : now == unticked_ && unknown_ ? *unknown_ : ticked_;
        run([&] {
            binding_.set(next);
            if (on_change_) on_change_();
        });
    });
}

Check& Check::values(Value ticked, Value unticked) {
    return set(ticked_, std::move(ticked)).set(unticked_, std::move(unticked));
}

Check& Check::three_state(Value unknown) { return set(unknown_, std::move(unknown)); }

void Check::show_value() {
    box_->setText(caption_());
    const Value value = binding_.get();
    // With an unknown value declared, whatever is neither ticked nor unticked shows as
    // half-checked, even if it is not that very value. Otherwise it shows as unticked.
    const auto off = unknown_ && value != unticked_ ? Qt::PartiallyChecked : Qt::Unchecked;
    box_->setCheckState(value == ticked_ ? Qt::Checked : off);
}

void Check::show_colour(Part part, const QColor& colour) {
    Control::show_colour(part, colour);
    if (part != Part::Text) return;
    const auto role = box_->foregroundRole();
    // The palette keeps a separate colour for disabled boxes, so a declared colour would vanish on
    // a read-only one. Without a declared colour the application's usual disabled colour is
    // restored.
    const QColor wanted = colour.isValid() ? colour : QApplication::palette().color(QPalette::Disabled, role);
    QPalette palette = box_->palette();
    // Setting an equal palette would only cause needless updates with every refresh.
    if (palette.color(QPalette::Disabled, role) == wanted) return;
    palette.setColor(QPalette::Disabled, role, wanted);
    box_->setPalette(palette);
}

Choice::Choice(Panel& panel, const QString& name, Binding binding)
    : ControlOf(panel, new ComboBox, name), box_(static_cast<QComboBox*>(widget_)), binding_(std::move(binding)) {
    box_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    box_->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    // Unlike the default for a combo box, this does not let the wheel bring the focus here.
    box_->setFocusPolicy(Qt::StrongFocus);
    box_->setMaxVisibleItems(20);
    if (!binding_.set) read_only();
    // The index counts in shown_, the list as last put on the screen. The value is copied because
    // a refresh may replace shown_ while the action is still running.
    connect(box_, &QComboBox::activated, this, [this](int index) { chosen(Value(shown_.at(index).value)); });
}

Choice& Choice::options(std::vector<Option> fixed) {
    // A fixed list is a source that returns the same options each time, so show_value has one way
    // to get them.
    return options_from([fixed = std::move(fixed)] { return fixed; });
}

Choice& Choice::editable() {
    // This must come first, since the line edit used below does not exist until the box is
    // editable.
    box_->setEditable(true);
    // Typed text must not become an entry, or the box's rows would no longer match shown_.
    box_->setInsertPolicy(QComboBox::NoInsert);
    box_->setCompleter(nullptr);
    if (binding_.width > 0) box_->lineEdit()->setMaxLength(binding_.width);
    // Sent for the user's typing but not for setEditText, so showing a value does not write it
    // back. The binding is set with every letter, not just on leaving the box.
    connect(box_->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) { chosen(text); });
    return *this;
}

Choice& Choice::shown_width(int characters) {
    box_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // Ten characters of 7 pixels give 104. The width no longer follows the options, however long
    // they are.
    box_->setFixedWidth(characters * box_->fontMetrics().horizontalAdvance(u'0') + 34);
    return *this;
}

Choice& Choice::rows_shown(int rows) {
    box_->setMaxVisibleItems(rows);
    return *this;
}

// Shared by picking from the list and typing. on_change_ runs after the value is stored, so it can
// read the new one, and is skipped when the setter throws.
void Choice::chosen(const Value& value) {
    run([&] {
        binding_.set(value);
        if (on_change_) on_change_();
    });
}

bool Choice::eventFilter(QObject* watched, QEvent* event) {
    if (Control::eventFilter(watched, event)) return true;
    // The focus changes without an action, so no refresh would come to update the colour.
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) show_focus();
    return false;
}

void Choice::show_focus() {
    if (!panel_.highlights_focus()) return;
    // Flat, since the style would shade the colour of a list that cannot be typed into; white as a field is, when the
    // list has not the focus.
    box_->setProperty(exact_face_property, true);
    for (const auto role : {QPalette::Button, QPalette::Base})
        set_colour(box_, role, box_->hasFocus() ? colours::focused : QColor(Qt::white));
}

void Choice::show_value() {
    show_focus();
    std::vector<Option> options = source_ ? source_() : std::vector<Option>();
    const Value value = binding_.get();
    // A text that is in none of the options, such as X with options A and B, is added as an entry
    // of its own, so the user sees what is stored. Once another is chosen, the next refresh drops
    // it. An editable box shows it in its field instead, and an unmatched value of another kind
    // leaves the list without a selection.
    const bool foreign = index_of(options, value) < 0 && value.kind() == Value::Kind::Text && !value.empty();
    if (foreign && !box_->isEditable()) options.emplace_back(value.text());
    // Refilling empties the selection and the typed text, so it is done only when the options
    // differ; what was lost is set again below.
    if (options != shown_) {
        shown_ = std::move(options);
        box_->clear();
        for (const Option& option : shown_) box_->addItem(option.caption);
    }
    if (!box_->isEditable()) {
        box_->setCurrentIndex(index_of(shown_, value));
    } else if (rtrim(box_->currentText()) != rtrim(value.text())) {
        // Setting the text moves the cursor to the end, and every typed letter leads back here, so
        // equal text is left alone. Ignoring trailing blanks lets the user type a space before the
        // next word even if the stored value has lost it.
        box_->setEditText(value.text());
    }
}

Radios::Radios(Panel& panel, const QString& name, Binding binding)
    : ControlOf(panel, new QWidget, name), group_(new QButtonGroup(widget_)), binding_(std::move(binding)) {
    (new QHBoxLayout(widget_))->setContentsMargins({});
    widget_->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    if (!binding_.set) read_only();
    connect(group_, &QButtonGroup::idClicked, this, [this](int index) {
        run([&] {
            binding_.set(options_.at(index).value);
            if (on_change_) on_change_();
        });
    });
}

Radios& Radios::options(std::vector<Option> options) {
    options_ = std::move(options);
    for (int index = 0; const Option& option : options_) {
        auto* button = new QRadioButton(option.caption);
        // The id is the option's place in options_; the click handler, show_value and
        // option_enabled_when all depend on that.
        group_->addButton(button, index++);
        widget_->layout()->addWidget(button);
    }
    // The keyboard sent to the group (a refusal naming it, say) goes to its first option, whence the arrows move.
    if (!group_->buttons().isEmpty()) widget_->setFocusProxy(group_->buttons().front());
    return *this;
}

Radios& Radios::vertical() {
    // The constructor made a horizontal box layout, which can be turned without adding the buttons
    // again.
    static_cast<QBoxLayout*>(widget_->layout())->setDirection(QBoxLayout::TopToBottom);
    widget_->layout()->setSpacing(2);
    return *this;
}

Radios& Radios::option_enabled_when(int index, Predicate condition) {
    // The index is looked up at each refresh without a check, so the option must exist by the
    // first one. Of several conditions for one option the last decides; they do not add up as
    // those of a whole control do.
    return add(conditions_, std::pair(index, std::move(condition)));
}

void Radios::show_value() {
    const int on = index_of(options_, binding_.get());
    // An exclusive group does not let its checked button be unchecked, so a value that matches no
    // option could not be shown as no choice at all.
    group_->setExclusive(false);
    for (QAbstractButton* button : group_->buttons()) button->setChecked(group_->id(button) == on);
    group_->setExclusive(true);
    for (const auto& [index, usable] : conditions_) group_->button(index)->setEnabled(usable());
}

Pages::Pages(Panel& panel, const QString& name, std::vector<Page> pages)
    : ControlOf(panel, new QTabWidget, name), tabs_(static_cast<QTabWidget*>(widget_)), pages_(std::move(pages)) {
    for (const Page& page : pages_) {
        QWidget* sheet = Column{page.content}.to_widget();
        sheet->layout()->setContentsMargins(6, 6, 6, 6);
        sheet->setObjectName(page.name);
        // The caption is left empty here because it may be computed; show_value fills it in.
        tabs_->addTab(sheet, "");
    }
    // Connected after the pages are added, since adding the first one already changes the current
    // tab.
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) {
        // The index is -1 when no tab is left. Changes before the window is visible come from
        // setting it up, not from the user, so they run nothing.
        if (index < 0 || !tabs_->window()->isVisible()) return;
        run([&] {
            if (pages_[index].on_show) pages_[index].on_show();
            if (on_change_) on_change_();
        });
    });
}

Item Pages::item() {
    Item item(*tabs_);
    // The tabs stretch downwards as soon as one page has content that does.
    item.down = std::ranges::any_of(pages_, [](const Page& page) { return page.content.down > 0; });
    return item;
}

void Pages::show_value() {
    for (int index = 0; const Page& page : pages_) {
        if (const QString caption = page.caption(); caption != tabs_->tabText(index)) tabs_->setTabText(index, caption);
        if (page.enabled) tabs_->setTabEnabled(index, page.enabled());
        // Hiding the current tab makes Qt switch to another, which sends currentChanged and so may
        // run that page's on_show.
        if (page.visible && page.visible() != tabs_->isTabVisible(index)) tabs_->setTabVisible(index, page.visible());
        ++index;
    }
}

}  // namespace vuk::ui
