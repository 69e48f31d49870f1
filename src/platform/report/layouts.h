// Finds layout files: the installation's own first, then those compiled into the program from reports/.
#pragma once

#include <QStringList>

#include "platform/base/failure.h"
#include "platform/base/path.h"

namespace vuk::report {

class Layouts {
public:
    explicit Layouts(const Path& own_folder = {}) : own_folder_(own_folder) {}

    bool has(const QString& name) const;
    /// The layout's text with every `{{> partial}}` put in.
    QString source(const QString& name) const { return expand(name, 0); }
    QString stylesheet() const { return read("style.css"); }

    /// Says what is wrong with a layout, and which file to mend when it is the installation's own.
    Failure broken(const QString& name, const QString& reason) const;

private:
    QString expand(const QString& name, int depth) const;
    QString read(const QString& file_name) const;
    /// Empty when the installation has no such file.
    Path own_file(const QString& file_name) const;

    Path own_folder_;
};

/// The resource paths of all the built-in files.
QStringList built_in_files();

}  // namespace vuk::report
