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

/// The quick choices of a due date: days from today.
inline std::vector<ui::Option> due_in_days() {
    return {{0, "dziś"},    {1, "jutro"},    {3, "3 dni"},     {7, "tydzień"},
            {14, "14 dni"}, {30, "miesiąc"}, {180, "pół roku"}};
}

}  // namespace vuk::crm
