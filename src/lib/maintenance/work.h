// What the maintenance tools have in common: their progress line, and failures that name their table.
#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "platform/base/failure.h"

namespace vuk::maintenance {

/// Told what a tool is doing, also inside a transaction: it must wait for nobody.
using Progress = std::function<void(const QString&)>;
inline const Progress silently = [](const QString&) {};

/// The moment that the progress line stands before the tool goes on, so that what it names can be read.
inline void let_it_be_read(std::chrono::milliseconds moment = std::chrono::milliseconds(10)) {
    std::this_thread::sleep_for(moment);
}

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
