/*
 * Gives the application its style, palette, font and the Polish translation of Qt's own texts, and
 * lets single widgets depart from that look afterwards. apply_theme needs the QApplication to
 * exist already. A colour given through set_colour goes into the widget's Active and Inactive
 * palette groups; for a push button marked with exact_face_property the style reads the Active
 * group when it paints the face, even while the button is locked.
 */
#include "platform/ui/theme.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QTranslator>
#include <QWidget>

namespace vuk::ui {

namespace {

/// Fusion, with the family's mask of a password: a "*" for each character typed.
class ThemeStyle : public QProxyStyle {
public:
    ThemeStyle() : QProxyStyle("Fusion") {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        if (hint == SH_LineEdit_PasswordCharacter) return u'*';
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        // A button of a fixed colour keeps it while it is locked too; its greyed caption tells that it is.
        const bool locked = !(option->state & State_Enabled);
        // Anything but a marked button face goes to Fusion. So does a locked button that is not a
        // QPushButton, which therefore gets the usual locked look.
        if (element != PE_PanelButtonCommand || !widget || !widget->property(exact_face_property).toBool() ||
            (locked && !qobject_cast<const QPushButton*>(widget))) {
            return QProxyStyle::drawPrimitive(element, option, painter, widget);
        }
        const QColor face = option->palette.color(QPalette::Active, QPalette::Button);
        const bool pressed = option->state & (State_Sunken | State_On);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->setPen(option->state & State_HasFocus ? option->palette.color(QPalette::Highlight)
                                                       : face.darker(pressed ? 170 : 140));
        painter->setBrush(pressed ? face.darker(112) : face);
        // The half pixel puts the one-pixel outline on pixel centres, so that antialiasing does
        // not smear it over two rows.
        painter->drawRoundedRect(QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
        painter->restore();
    }
};

}  // namespace

void apply_theme() {
    QApplication::setStyle(new ThemeStyle);

    QPalette palette(QColor(0xf4, 0xf6, 0xf8), colours::window);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText}) {
        // This sets the role in every group, so the Disabled colour has to follow it, not precede
        // it; Base below relies on the same order.
        palette.setColor(role, colours::text);
        palette.setColor(QPalette::Disabled, role, QColor(0x8c, 0x94, 0x9e));
    }
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Disabled, QPalette::Base, colours::read_only);
    palette.setColor(QPalette::AlternateBase, QColor(0xf6, 0xf8, 0xfa));
    palette.setColor(QPalette::Highlight, colours::accent);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::PlaceholderText, QColor(0xa5, 0xac, 0xb5));
    QApplication::setPalette(palette);

    // The forms are drawn up for fonts of these measures.
    QFont font = QApplication::font();
    for (const QString family : {"Liberation Sans", "Segoe UI"}) {
        // The loop does not stop at a match, so Segoe UI wins where both families are installed;
        // with neither, the application's own family stays.
        if (QFontDatabase::hasFamily(family)) font.setFamily(family);
    }
    font.setPixelSize(13);
    QApplication::setFont(font);

    // Qt's own dialogs and menus.
    auto* polish = new QTranslator(qApp);
    if (polish->load("qtbase_pl", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(polish);
    }
}

void set_colour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget->palette();
    // Setting a palette makes Qt send a change event, so an unchanged colour ends here. The
    // Disabled group is left as it was, which keeps the locked look.
    if (palette.color(QPalette::Active, role) == colour) return;
    palette.setColor(QPalette::Active, role, colour);
    palette.setColor(QPalette::Inactive, role, colour);
    widget->setPalette(palette);
}

void set_bold(QWidget* widget, bool bold) {
    QFont font = widget->font();
    font.setBold(bold);
    widget->setFont(font);
}

}  // namespace vuk::ui
