// The options of the CRM forms' drop-down lists, made from their captions.
#pragma once

#include <QStringList>
#include <vector>

#include "platform/ui/controls.h"

namespace vuk::crm {

/// Numbered from 1, in the captions' order.
inline std::vector<ui::Option> numbered(const QStringList& captions) {
    std::vector<ui::Option> options;
    for (int i = 0; i < captions.size(); ++i) options.emplace_back(i + 1, captions[i]);
    return options;
}

/// The captions themselves, after an empty one.
inline std::vector<ui::Option> texts(const QStringList& captions) {
    std::vector<ui::Option> options{ui::Option("", "")};
    for (const QString& caption : captions) options.emplace_back(caption);
    return options;
}

}  // namespace vuk::crm
