// The print preview: a job's pages one under another, with zoom, printing and saving as PDF.
#pragma once

#include <QDialog>
#include <functional>

#include "platform/report/pages.h"

class QComboBox;
class QGraphicsView;
class QHBoxLayout;
class QLabel;

namespace vuk::report {

/// Accepted when the pages were printed from it.
class Preview : public QDialog {
public:
    /// `print` asks for a printer and says whether it printed.
    Preview(QWidget* parent, const QString& title, std::vector<Sheet> sheets, std::function<bool()> print);
    ~Preview() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QHBoxLayout* make_tool_bar(const std::function<bool()>& print);
    void add_pages();
    void apply_zoom();
    void step_zoom(int direction);
    int current_page() const;
    void show_page(int page);
    void show_page_number();
    void save_pdf();

    QString title_;
    std::vector<Sheet> sheets_;
    /// Where each page lies in the scene, in millimetres.
    std::vector<QRectF> places_;
    QGraphicsView* view_;
    QComboBox* zoom_;
    QLabel* page_number_;
};

}  // namespace vuk::report
