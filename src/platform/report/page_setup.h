// What a layout says about its pages through the tags <page>, <footer>, <style> and <page-break>.
#pragma once

#include <QMarginsF>
#include <QSizeF>
#include <QStringList>

#include "platform/report/layouts.h"

namespace vuk::report {

struct PageSetup {
    bool landscape = false;
    /// In millimetres. The wide left one leaves room for punching.
    QMarginsF margins{18, 12, 12, 10};
    bool german = false;
    bool numbered = true;
    QString footer;
    QString stylesheet;
    /// The HTML between the forced page breaks, without the tags above.
    QStringList sections;

    QSizeF paper_mm() const { return landscape ? QSizeF(297, 210) : QSizeF(210, 297); }
};

/// `html` is the layout `name` with its values filled in.
PageSetup read_page_setup(const Layouts& layouts, const QString& name, QString html);

}  // namespace vuk::report
