/*
 * Lays a read-only text box over the middle of a window and hides it once it loses the focus; a
 * window keeps one box per name, made at the first call and filled anew at later ones.
 */
#include "platform/ui/text_viewer.h"

#include <QEvent>
#include <QPlainTextEdit>

namespace vuk::ui {

namespace {

class TextViewer : public QPlainTextEdit {
public:
    explicit TextViewer(QWidget* window) : QPlainTextEdit(window) {
        setReadOnly(true);
        setFrameShape(QFrame::Box);
        setLineWidth(2);
        setStyleSheet("QPlainTextEdit { background: rgb(255, 255, 225); border: 2px solid rgb(90, 90, 90); }");
    }

protected:
    void focusOutEvent(QFocusEvent* event) override {
        QPlainTextEdit::focusOutEvent(event);
        hide();
    }
};

}  // namespace

void show_text_over(QWidget& control, const QString& text, const QString& name) {
    QWidget* window = control.window();
    auto* viewer = window->findChild<TextViewer*>(name, Qt::FindDirectChildrenOnly);
    if (!viewer) {
        viewer = new TextViewer(window);
        viewer->setObjectName(name);
    }
    viewer->setPlainText(text);
    const QRect area = window->rect();
    // A sixth of the window stays free on each side: a window of 600 by 300 gets a box of 400 by
    // 200.
    viewer->setGeometry(area.adjusted(area.width() / 6, area.height() / 6, -area.width() / 6, -area.height() / 6));
    viewer->show();
    viewer->raise();
    viewer->setFocus(Qt::OtherFocusReason);
}

}  // namespace vuk::ui
