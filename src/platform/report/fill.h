// Puts a job's values into a layout's Mustache tags.
#pragma once

#include <QImage>
#include <QStringList>
#include <map>

#include "platform/report/data.h"
#include "platform/report/layouts.h"

namespace vuk::report {

struct FilledPicture {
    QImage image;
    /// In the layout's pixels, 96 to the inch.
    QSizeF natural_size;
    /// Bars may be given any height; other pictures keep their proportions.
    bool stretches = false;
};

struct FilledLayout {
    QString html;
    /// By the name that stands in the HTML.
    std::map<QString, FilledPicture> pictures;
    /// Names that the layout asked for and the data lacks. They print as nothing.
    QStringList unknown_names;
};

FilledLayout fill_layout(const Layouts& layouts, const QString& name, const Data& data);

}  // namespace vuk::report
