// What the maintenance tools have in common: their progress line, and failures that name their table.
#pragma once

#include <functional>

#include "platform/base/failure.h"

namespace vuk::maintenance {

/// Told what a tool is doing, also inside a transaction: it must wait for nobody.
using Progress = std::function<void(const QString&)>;
inline const Progress silently = [](const QString&) {};

/// Runs `work`; a Failure that it throws goes on with the table's name before its message.
inline void on_table(const QString& table, const std::function<void()>& work) {
    try {
        work();
    } catch (const Failure& failure) {
        throw Failure(failure.fault, "Tabela " + table.toUpper() + ": " + failure.message(), failure.where);
    }
}

inline const QString data_in_use = "Z danych korzysta inna kopia programu. Zakończ pracę na wszystkich stanowiskach.";

}  // namespace vuk::maintenance
